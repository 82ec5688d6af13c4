#include "exchange/ImportarCLog.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <memory>

#include "core/Texto8Bits.h"
#include "core/Textos.h"
#include "db/Error.h"
#include "exchange/CarpetasImportacion.h"
#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/WImport2.h"
#include "platform/Error.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"
#include "radio/Locators.h"

QStringList ConcursosCLog(const QString& carpeta) {
    return FicherosCoincidentes(carpeta, QStringLiteral("*.clg")) + FicherosCoincidentes(carpeta, QStringLiteral("*.klg"));
}

void ListarConcursosCLog(WImport2& w) {
    for (const QString& f : ConcursosCLog(w.Path)) w.AnyadirLinea(f);
}

QDateTime FechaHoraCLog(const QString& linea) {
    if (linea.size() < 5) return {};
    const QChar a = linea[0];
    if (!a.isDigit() || a.unicode() > '9') return {};
    const int anyo = (a < QLatin1Char('3') ? 2000 : 1990) + (a.unicode() - '0');
    auto valor = [&linea](int i) { return int(linea[i].unicode()) - 48; };
    const QDate fecha(anyo, valor(1), valor(2));
    const int hora = valor(3), minuto = valor(4);
    if (!fecha.isValid() || hora < 0 || hora > 23 || minuto < 0 || minuto > 59) return {};
    return QDateTime(fecha, QTime(hora, minuto), Qt::UTC);
}

double FrecuenciaCLog(QChar banda) {
    static constexpr double kMHz[] = {50, 144, 432, 1296, 2300, 3400, 5700, 10000, 24000, 47000, 76000};
    const int i = int(banda.unicode()) - 'A';
    return i >= 0 && i < int(std::size(kMHz)) ? kMHz[i] : 0.0;
}

namespace {

const QString kMarca = QStringLiteral("XX0XAAAm");
// No line of a log is longer; what a line holds past this is not read, so
// that a file of another kind without line ends takes no memory.
constexpr qint64 kLargoLinea = 1024;

// The contact lines of a log in file order, with the own call and locator
// of the header line above each. Header lines, lines too short to hold a
// date and a last line that holds no contact (the closing line some logs
// end with) are passed over.
class FuenteCLog : public importacion::Fuente {
public:
    explicit FuenteCLog(const QString& ruta) : fichero_(ruta) {
        if (!fichero_.open(QIODevice::ReadOnly))
            throw vb::Error::FromText(db::ErrFileNotFound, QStringLiteral("ImportacionFicheroIlegible"),
                                      {ruta, fichero_.errorString()});
    }
    // No contact line: an empty file, or one of header lines alone.
    bool Vacia() override {
        Primera();
        return Fin();
    }
    void Primera() override {
        fichero_.seek(0);
        numero_ = 0;
        indicativo_ = locator_ = QString("");
        siguiente_.reset();
        Siguiente();
    }
    bool Fin() const override { return fin_; }
    void Siguiente() override {
        for (;;) {
            std::optional<QString> l = Leer();
            if (!l) {
                fin_ = true;
                return;
            }
            if (l->startsWith(kMarca.left(2))) {
                if (l->startsWith(kMarca)) {
                    indicativo_ = vb::Trim(vb::Mid(*l, 9, 14));
                    locator_ = vb::Trim(vb::Mid(*l, 37, 6));
                }
                continue;
            }
            if (vb::Trim(*l).size() < 5) continue;
            // The last line counts only when it holds a contact.
            if (!FechaHoraCLog(*l).isValid() && !Hay()) {
                fin_ = true;
                return;
            }
            linea_ = *l;
            fin_ = false;
            return;
        }
    }
    double Maximo() override { return double(fichero_.size()); }
    double Posicion() const override { return double(posicion_); }

    const QString& Linea() const { return linea_; }
    const QString& Indicativo() const { return indicativo_; }
    const QString& Locator() const { return locator_; }
    qint64 Numero() const { return numero_; }

private:
    // The next line of the file (its line end removed), read ahead by one
    // so that the last line is known.
    std::optional<QString> Leer() {
        if (!siguiente_) siguiente_ = LeerLinea();
        std::optional<QString> l = *siguiente_;
        posicion_ = fichero_.pos();
        if (l) {
            ++numero_;
            siguiente_ = LeerLinea();
        }
        return l;
    }
    // Whether a line follows the one just read.
    bool Hay() const { return siguiente_ && siguiente_->has_value(); }
    std::optional<QString> LeerLinea() {
        if (fichero_.atEnd()) return std::nullopt;
        QByteArray b = fichero_.readLine(kLargoLinea + 1);
        if (!b.endsWith('\n'))
            while (!fichero_.atEnd() && fichero_.read(4096).indexOf('\n') < 0) {
            }
        while (b.endsWith('\n') || b.endsWith('\r')) b.chop(1);
        return Texto8BitsAUnicode(b.left(kLargoLinea));
    }

    QFile fichero_;
    std::optional<std::optional<QString>> siguiente_;
    QString linea_;
    QString indicativo_ = QString("");
    QString locator_ = QString("");
    qint64 numero_ = 0;
    qint64 posicion_ = 0;
    bool fin_ = true;
};

void MapearCLog(const FuenteCLog& f, DestinoImportacion& d) {
    const QString& l = f.Linea();
    const QDateTime inicio = FechaHoraCLog(l);
    if (!inicio.isValid())
        d.ValorNoValido(ObtenerTexto(QStringLiteral("CLogCampoInicio")).arg(f.Numero()), l.left(5));
    const bool cw = vb::Mid(l, 8, 1) == QLatin1String("1");
    const int largoRST = cw ? 3 : 2;
    const bool qsl = vb::Mid(l, 48, 3) == QLatin1String("QSL");
    const QString locator = vb::Mid(l, 37, 6);

    d.Poner(QStringLiteral("FechaHora"), inicio);
    d.Poner(QStringLiteral("Estacion"), NormalizarIndicativo(vb::Mid(l, 9, 14)));
    d.Poner(QStringLiteral("Modo"), cw ? QStringLiteral("CW") : QStringLiteral("SSB"));
    d.Poner(QStringLiteral("SuRST"), vb::Trim(vb::Mid(l, 23, 7)).left(largoRST));
    d.Poner(QStringLiteral("MiRST"), vb::Trim(vb::Mid(l, 30, 7)).left(largoRST));
    d.Poner(QStringLiteral("Frecuencia"), FrecuenciaCLog(l.size() >= 7 ? l[6] : QChar()));
    d.Poner(QStringLiteral("FrecDown"), 0.0);
    d.Poner(QStringLiteral("SWL"), false);
    d.Poner(QStringLiteral("QSLE"), qsl ? QStringLiteral("B") : QString(""));
    d.Poner(QStringLiteral("Observacio"), qsl ? QString("") : vb::Mid(l, 48, 6));
    // A valid locator is kept as typed ones are: trimmed, in capitals.
    d.Poner(QStringLiteral("Locator"), EsLocatorValido(locator) ? vb::Trim(locator).toUpper() : locator);
    for (const char* vacio : {"QSLR", "TipoPropa", "Nombre", "Poblacion", "Completado", "QSLManager", "OutPwr", "Rig"})
        d.Poner(QLatin1String(vacio), QString(""));
    d.Poner(QStringLiteral("IndUsado"), f.Indicativo());
    d.Poner(QStringLiteral("MiLocator"), f.Locator());
    d.Poner(QStringLiteral("HoraFin"), importacion::FinContacto(inicio, QString()));
    d.Poner(QStringLiteral("Random"), false);
}

}  // namespace

bool ImportarCLog(WImport2& w, int linea) {
    const QString ruta = w.RutaLinea(linea);
    importacion::Importador imp;
    imp.pruebaConModo = true;
    imp.columnas = importacion::ColumnasEstandar();
    FuenteCLog fuente(ruta);
    // The look-up of the first contacts, and the question, keep a log from
    // coming in twice.
    importacion::Pregunta pregunta;
    pregunta.nombre = QFileInfo(ruta).fileName();
    pregunta.antesDelNombre = QStringLiteral("  (");
    return SeguirTrasEntrada(
        w, importacion::ImportarFuente(
               imp, ruta, fuente, [&](DestinoImportacion& d) { MapearCLog(fuente, d); }, pregunta, false));
}
