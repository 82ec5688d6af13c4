#include <QDir>
#include <QTime>

#include <cmath>
#include <memory>

#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/ImportacionesDbf.h"
#include "exchange/LectorDbf.h"
#include "exchange/ValoresImportacion.h"
#include "platform/Error.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"

// The VHF logging program keeps a band's log as two tables in one folder:
// the first with locators and cards (and on 2 m names and district codes),
// the second with the other contacts. Both come in, one after the other, as
// one source.

namespace {

struct Banda {
    const char* primera;
    const char* segunda;
    const char* campoEntidad;  // the first table's first field
    double frecuencia;
    bool seisMetros;
};

constexpr Banda kDosMetros{"calls.dat", "calls.qso", "WAE", 144, false};
constexpr Banda kSeisMetros{"6mcalls.dat", "6mcalls.qso", "DXCC", 50, true};

// The two tables one after the other. The look-up of the first rows stays
// in the first.
class FuentePareja : public importacion::Fuente {
public:
    FuentePareja(std::unique_ptr<importacion::FuenteDbf> primera, std::unique_ptr<importacion::FuenteDbf> segunda)
        : partes_{std::move(primera), std::move(segunda)} {}
    QStringList Campos() const override { return partes_[0]->Campos(); }
    bool Vacia() override { return partes_[0]->Vacia() && partes_[1]->Vacia(); }
    void Primera() override {
        parte_ = 0;
        partes_[0]->Primera();
        Saltar();
    }
    bool Fin() const override { return parte_ == 1 && partes_[1]->Fin(); }
    bool FinDePrueba() const override { return parte_ != 0; }
    void Siguiente() override {
        partes_[size_t(parte_)]->Siguiente();
        Saltar();
    }
    double Maximo() override { return partes_[0]->Maximo() + partes_[1]->Maximo(); }
    double Posicion() const override {
        return parte_ == 0 ? partes_[0]->Posicion() : partes_[0]->Maximo() + partes_[1]->Posicion();
    }
    // The table the current row is of.
    const LectorDbf& Lector() const { return partes_[size_t(parte_)]->Lector(); }
    bool EnSegunda() const { return parte_ == 1; }

private:
    void Saltar() {
        if (parte_ == 0 && partes_[0]->Fin()) {
            parte_ = 1;
            partes_[1]->Primera();
        }
    }
    std::unique_ptr<importacion::FuenteDbf> partes_[2];
    int parte_ = 0;
};

// "AE", "AU" and "EM" as this program writes them; any other code as it is.
QVariant TipoPropa(const QVariant& prop) {
    const QString p = prop.toString();
    if (p == QLatin1String("AE")) return QStringLiteral("AUE");
    if (p == QLatin1String("AU")) return QStringLiteral("AUR");
    if (p == QLatin1String("EM")) return QStringLiteral("EME");
    return prop;
}

// The contact's date; 1 January 2000 for a contact without one.
QDate Fecha(const LectorDbf& f, DestinoImportacion& d) {
    const QVariant datum = f.field(QStringLiteral("Datum"));
    if (datum.isNull()) return QDate(2000, 1, 1);
    const QDate fecha = datum.toDate();
    if (!fecha.isValid()) d.ValorNoValido(QStringLiteral("Datum"), datum.toString());
    return fecha;
}

// The start: the date at 00:00, on 6 m at its time (a number hhmm), 2400
// being the next day's midnight and a number that is no time of day
// giving 00:00.
QDateTime Inicio(const LectorDbf& f, const Banda& banda, const QDate& fecha) {
    const QVariant tiempo = banda.seisMetros ? f.field(QStringLiteral("Time")) : QVariant();
    if (!tiempo.isNull()) {
        const double n = std::round(vb::Val(importacion::ComoTexto(tiempo).toString()));
        if (n == 2400) return QDateTime(fecha.addDays(1), QTime(0, 0), Qt::UTC);
        const QTime hora = n >= 0 && n < 2400 ? QTime(int(n) / 100, int(n) % 100) : QTime();
        if (hora.isValid()) return QDateTime(fecha, hora, Qt::UTC);
    }
    return QDateTime(fecha, QTime(0, 0), Qt::UTC);
}

void Mapear(const FuentePareja& fuente, const Banda& banda, DestinoImportacion& d) {
    const LectorDbf& f = fuente.Lector();
    const QVariant llamada = f.field(QStringLiteral("Call"));
    // A row without a call holds no contact.
    if (llamada.isNull()) {
        d.Omitir();
        return;
    }
    QString estacion = NormalizarIndicativo(importacion::ComoTexto(llamada).toString());
    if (const qsizetype doble = estacion.indexOf(QLatin1String("//")); doble >= 0) estacion.truncate(doble);
    const QDate fecha = Fecha(f, d);
    const QDateTime inicio = Inicio(f, banda, fecha);
    const bool primera = !fuente.EnSegunda();
    auto texto = [&f](const char* campo) { return importacion::ComoTexto(f.field(QLatin1String(campo))); };

    d.Poner(QStringLiteral("FechaHora"), inicio);
    d.Poner(QStringLiteral("Estacion"), estacion);
    d.Poner(QStringLiteral("Frecuencia"), banda.frecuencia);
    d.Poner(QStringLiteral("FrecDown"), 0.0);
    d.Poner(QStringLiteral("Modo"), texto("Mode"));
    d.Poner(QStringLiteral("SWL"), false);
    d.Poner(QStringLiteral("TipoPropa"), TipoPropa(texto("Prop")));
    d.Poner(QStringLiteral("HoraFin"), QDateTime(fecha, QTime(0, 0), Qt::UTC));
    d.Poner(QStringLiteral("Random"), false);
    if (!primera) return;
    const QString qsl = texto("QSL").toString() == QLatin1String("QSL") ? QStringLiteral("B") : QString("");
    d.Poner(QStringLiteral("QSLE"), qsl);
    d.Poner(QStringLiteral("QSLR"), qsl);
    d.Poner(QStringLiteral("Locator"), texto("Loc"));
    if (banda.seisMetros) return;
    d.Poner(QStringLiteral("Nombre"), texto("Name"));
    const QVariant dok = texto("Dok");
    if (!dok.isNull()) d.Poner(QStringLiteral("Observacio"), QStringLiteral("DOK: ") + dok.toString());
}

// A table of the pair, refused with its name when it is not there.
std::unique_ptr<importacion::FuenteDbf> Abrir(const QString& carpeta, const char* nombre) {
    const QString ruta = carpeta + QLatin1Char('/') + QLatin1String(nombre);
    if (!BuscarFichero(ruta))
        throw vb::Error::FromText(vb::ErrTypeMismatch, QStringLiteral("FaltaTablaVHF"), {QDir::toNativeSeparators(ruta)});
    return std::make_unique<importacion::FuenteDbf>(ruta);
}

void ComprobarCampos(const importacion::FuenteDbf& tabla, const QStringList& campos) {
    for (const QString& c : campos)
        if (tabla.Lector().fieldIndex(c) < 0)
            throw vb::Error::FromText(vb::ErrTypeMismatch, QStringLiteral("ImportacionFaltaCampo"),
                                      {QDir::toNativeSeparators(tabla.Lector().path()), c});
}

}  // namespace

importacion::Resultado ImportarLogXX5XD(const QString& carpeta) {
    const Banda& banda = BuscarFichero(carpeta + QStringLiteral("/calls.dat")) ? kDosMetros : kSeisMetros;
    std::unique_ptr<importacion::FuenteDbf> primera = Abrir(carpeta, banda.primera);
    // An empty first table: nothing is read of the pair.
    if (primera->Vacia()) return importacion::Resultado::Vacio;
    const QString fichero = primera->Lector().path();
    std::unique_ptr<importacion::FuenteDbf> segunda = Abrir(carpeta, banda.segunda);
    QStringList comunes{QStringLiteral("Datum"), QStringLiteral("Mode"), QStringLiteral("Prop")};
    if (banda.seisMetros) comunes << QStringLiteral("Time");
    ComprobarCampos(*segunda, QStringList{QStringLiteral("Call")} + comunes);

    importacion::Importador imp;
    imp.primerosCampos = {QLatin1String(banda.campoEntidad), QStringLiteral("CALL")};
    imp.claveFormatoMal = QStringLiteral("FormatoLogVHFMal");
    imp.columnas = importacion::ColumnasEstandar();
    imp.pruebaConModo = false;
    imp.frecuenciaPrueba = banda.frecuencia;
    imp.camposLeidos = comunes + QStringList{QStringLiteral("QSL"), QStringLiteral("Loc")};
    if (!banda.seisMetros) imp.camposLeidos << QStringLiteral("Name") << QStringLiteral("Dok");
    FuentePareja fuente(std::move(primera), std::move(segunda));
    return importacion::ImportarFuente(
        imp, fichero, fuente, [&](DestinoImportacion& d) { Mapear(fuente, banda, d); }, {}, false);
}
