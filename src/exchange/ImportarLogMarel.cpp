#include <QDate>
#include <QTime>

#include <cmath>

#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/ImportacionesDbf.h"
#include "exchange/LectorDbf.h"
#include "exchange/ValoresImportacion.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"

// The earlier version kept its log in log.dbf: times as numbers hhmm (930 is
// 09:30, 2400 the midnight that ends the day), the completion letters S, Y
// and N, and the heard stations as contacts of mode "SWL".

namespace {

// A time field read as a number hhmm.
struct HoraLeida {
    bool veinticuatro = false;  // 2400
    QTime hora;                 // invalid when the number is no time of day
};

HoraLeida LeerHora(const QVariant& valor) {
    double n = 0;
    if (valor.isNull() || !NumeroDeCampo(valor, n)) return {};
    if (n == 2400) return {true, {}};
    if (!(n >= 0 && n < 2400)) return {};
    const long long hhmm = std::llround(n);
    return {false, QTime(int(hhmm / 100), int(hhmm % 100))};
}

// The day a contact without a date is filed under.
const QDate kSinFecha(2000, 1, 1);

QDateTime En(const QDate& dia, const QTime& hora) { return QDateTime(dia, hora, Qt::UTC); }

// The start: 2400 is the next day's midnight; a time that is no time, the
// day's; a contact without a date goes to 1 January 2000 without its time.
QDateTime Inicio(const QDate& fecha, const HoraLeida& h) {
    if (!fecha.isValid()) return En(kSinFecha, QTime(0, 0));
    if (h.veinticuatro) return En(fecha.addDays(1), QTime(0, 0));
    return En(fecha, h.hora.isValid() ? h.hora : QTime(0, 0));
}

// The end, on the contact's date (1 January 2000 without one, the time
// kept); an end earlier than the start is on the next day.
QDateTime Fin(const QDate& fecha, const HoraLeida& h, const QDateTime& inicio) {
    const QDate dia = fecha.isValid() ? fecha : kSinFecha;
    if (h.veinticuatro) return En(dia.addDays(1), QTime(0, 0));
    if (!h.hora.isValid()) return En(dia, QTime(0, 0));
    QDateTime fin = En(dia, h.hora);
    if (fin < inicio) fin = fin.addDays(1);
    return fin;
}

QDate Fecha(const LectorDbf& f, DestinoImportacion& d) {
    const QVariant v = f.field(QStringLiteral("FECHA"));
    if (v.isNull()) return {};
    const QDate fecha = v.toDate();
    if (!fecha.isValid()) d.ValorNoValido(QStringLiteral("FECHA"), v.toString());
    return fecha;
}

void Mapear(const LectorDbf& f, DestinoImportacion& d) {
    const QVariant estacion = f.field(QStringLiteral("ESTACION"));
    // A row without a call holds no contact.
    if (estacion.isNull()) {
        d.Omitir();
        return;
    }
    const QDate fecha = Fecha(f, d);
    const QDateTime inicio = Inicio(fecha, LeerHora(f.field(QStringLiteral("HORA"))));
    const QDateTime fin = Fin(fecha, LeerHora(f.field(QStringLiteral("HORA_FIN"))), inicio);
    double frecuencia = 0;
    if (!NumeroDeCampo(f.field(QStringLiteral("FRECUENCIA")), frecuencia))
        d.ValorNoValido(QStringLiteral("FRECUENCIA"), f.text(QStringLiteral("FRECUENCIA")));
    const QString modo = f.text(QStringLiteral("MODO"));
    const bool swl = modo == QLatin1String("SWL");
    QVariant completado = importacion::ComoTexto(f.field(QStringLiteral("COMPLETADO")));
    if (completado == QLatin1String("N"))
        completado = QStringLiteral("NO");
    else if (completado == QLatin1String("S") || completado == QLatin1String("Y"))
        completado = QStringLiteral("SI");

    auto texto = [&f](const char* campo) { return importacion::ComoTexto(f.field(QLatin1String(campo))); };
    d.Poner(QStringLiteral("FechaHora"), inicio);
    d.Poner(QStringLiteral("Estacion"), NormalizarIndicativo(importacion::ComoTexto(estacion).toString()));
    d.Poner(QStringLiteral("SuRST"), texto("SU_RST"));
    d.Poner(QStringLiteral("MiRST"), texto("MI_RST"));
    d.Poner(QStringLiteral("Frecuencia"), frecuencia);
    d.Poner(QStringLiteral("FrecDown"), 0.0);
    d.Poner(QStringLiteral("Modo"), swl ? QVariant(QString("")) : texto("MODO"));
    d.Poner(QStringLiteral("SWL"), swl);
    d.Poner(QStringLiteral("QSLE"), texto("QSL_E"));
    d.Poner(QStringLiteral("QSLR"), texto("QSL_R"));
    d.Poner(QStringLiteral("TipoPropa"), texto("TIPO_PROPA"));
    d.Poner(QStringLiteral("Locator"), texto("LOCATOR"));
    d.Poner(QStringLiteral("Nombre"), texto("NOMBRE"));
    d.Poner(QStringLiteral("Poblacion"), texto("POBLACION"));
    d.Poner(QStringLiteral("Observacio"), texto("OBSERVACIO"));
    d.Poner(QStringLiteral("Completado"), completado);
    d.Poner(QStringLiteral("IndUsado"), texto("IND_USADO"));
    d.Poner(QStringLiteral("MiLocator"), texto("MI_LOCATOR"));
    d.Poner(QStringLiteral("HoraFin"), fin);
    d.Poner(QStringLiteral("Random"), false);
}

}  // namespace

importacion::Resultado ImportarLogMarel(const QString& carpeta) {
    importacion::Importador imp;
    imp.primerosCampos = {QStringLiteral("QSL_E"), QStringLiteral("QSL_R")};
    imp.claveFormatoMal = QStringLiteral("FormatoLogMal");
    imp.columnas = importacion::ColumnasEstandar();
    imp.pruebaConModo = true;
    for (const char* c : {"QSL_E", "QSL_R", "FECHA", "HORA", "HORA_FIN", "ESTACION", "SU_RST", "MI_RST", "FRECUENCIA",
                          "MODO", "TIPO_PROPA", "LOCATOR", "NOMBRE", "POBLACION", "OBSERVACIO", "COMPLETADO",
                          "IND_USADO", "MI_LOCATOR"})
        imp.camposLeidos << QLatin1String(c);
    const QString fichero = carpeta + QStringLiteral("/log.dbf");
    importacion::FuenteDbf fuente(fichero);
    const LectorDbf& f = fuente.Lector();
    // The look-up starts at the first row with a date.
    imp.filaDePrueba = [&f] { return !f.isNull(QStringLiteral("FECHA")); };
    return importacion::ImportarFuente(imp, f.path(), fuente, [&f](DestinoImportacion& d) { Mapear(f, d); }, {}, false);
}
