/*
 * Imports StnMst contest logbooks, each an Access database with a LogFile table. ConcursosStnMst
 * and ListarConcursosStnMst fill the contest list window with a folder's logbooks.
 * ImportarLogStnMst takes the logbook on the chosen line and reads the station's own call and
 * locator from the StnMst.ini that IniStnMst finds. It opens LogFile through AbrirTablaAccess and
 * runs importacion::ImportarFuente over a FuenteAccess built on those rows. MapeoStnMst reads the
 * same FilasAccess for each contact, using FechaHoraStnMst for its number date and times and
 * RSTStnMst for its reports.
 */
#include "exchange/ImportarStnMst.h"

#include <QDate>
#include <QFileInfo>
#include <QTime>

#include <cmath>

#include "exchange/CarpetasImportacion.h"
#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/LectorAccess.h"
#include "exchange/ValoresImportacion.h"
#include "exchange/WImport2.h"
#include "platform/IniFile.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"
#include "radio/Locators.h"

QStringList ConcursosStnMst(const QString& carpeta) {
    QStringList libros;
    for (const QString& f : FicherosCoincidentes(carpeta, QStringLiteral("*.mdb")))
        if (f.toUpper() != QLatin1String("COUNTRY.MDB")) libros << f;
    return libros;
}

void ListarConcursosStnMst(WImport2& w) {
    for (const QString& f : ConcursosStnMst(w.Path)) w.AnyadirLinea(f);
}

QDateTime FechaHoraStnMst(qint32 fecha, qint32 hora) {
    // Padding keeps a year below 10 in two digits. For example, 50312 becomes "050312", which
    // gives 12/03/2005.
    const QString f = QString::number(fecha).rightJustified(6, QLatin1Char('0'));
    // Years 29 and below fall in 2000-2029 and years 30 and above in 1900s, so "29" gives 2029 and
    // "30" gives 1930.
    const QString siglo = f.left(2).toInt() < 30 ? QStringLiteral("20") : QStringLiteral("19");
    const QDate dia = QDate::fromString(f.right(2) + QLatin1Char('/') + f.mid(2, 2) + QLatin1Char('/') + siglo + f.left(2),
                                        QStringLiteral("dd/MM/yyyy"));
    // A time of 905 becomes "0905", which gives 09:05. The date and time are parsed strictly, so a
    // month of 13 or a minute of 75 leaves them invalid.
    const QString h = QString::number(hora).rightJustified(4, QLatin1Char('0'));
    const QTime momento = QTime::fromString(h.left(2) + QLatin1Char(':') + h.right(2), QStringLiteral("HH:mm"));
    // If either the day or the time is invalid, the result is a null QDateTime, which the caller
    // reports.
    if (!dia.isValid() || !momento.isValid()) return {};
    return QDateTime(dia, momento, Qt::UTC);
}

QString RSTStnMst(const QString& rst) {
    QString s = vb::Trim(vb::Left(rst, 3));
    // A report of one character, or one whose second character is not a slash (such as "599"), is
    // returned trimmed as it is.
    if (s.size() <= 1 || s[1] != QLatin1Char('/')) return s;
    // The first and last characters of the trimmed three are kept, so "5/9" gives "59". The "A" is
    // then looked for at the end of the whole text, so "5/9 A" gives "59A".
    s = QString(s[0]) + s[s.size() - 1];
    if (vb::Right(rst, 1).toUpper() == QLatin1String("A")) s += QLatin1Char('A');
    return s;
}

namespace {

// A number column's value as decimal text: a single-precision number to
// its 7 significant digits, so that 14.025 is 14.025 and not 14.0249996.
QString NumeroComoTexto(const QVariant& v) {
    if (v.typeId() == QMetaType::Float) return QString::number(double(v.toFloat()), 'g', 7);
    return importacion::ComoTexto(v).toString();
}

// The card codes: "C" and any other text mark a card, "D" a direct one,
// blanks none (exact comparison, letter case included).
QString Tarjeta(const QString& codigo) {
    if (codigo == QLatin1String("D")) return QStringLiteral("D");
    if (vb::Trim(codigo).isEmpty()) return QString("");
    return QStringLiteral("B");
}

// Maps the row that the FilasAccess it refers to stands on. It puts the station's own call and
// locator, fixed when the logbook is opened, on every contact.
class MapeoStnMst {
public:
    MapeoStnMst(const FilasAccess& f, QString indicativo, QString locator)
        : f_(f), indicativo_(std::move(indicativo)), locator_(std::move(locator)) {}

    void operator()(DestinoImportacion& d) const {
        const QDateTime inicio = Momento(d, "DATE", "START");
        // Without an end, the start's day at 00:00; an end before the start
        // is on the next day, as for typed contacts.
        QDateTime fin = importacion::FinContacto(inicio, QString());
        // A null END keeps the value from FinContacto. Otherwise the end is built from DATE and
        // END.
        if (!f_.Valor(QStringLiteral("END")).isNull()) {
            fin = Momento(d, "DATE", "END");
            // Start 2350 with end 0010 gives an end on the same DATE, earlier than the start, so
            // the end moves to the next day at 00:10.
            if (fin < inicio) fin = fin.addDays(1);
        }

        const QString enviado = Texto("RST_SENT");
        const QString qslEnviada = Texto("QSL_SENT");
        const QString nombreYPoblacion = Texto("NAME/QTH");
        // The first blank splits the name from the town, so "JOHN NEW YORK" gives name "JOHN" and
        // town "NEW YORK". Text without a blank is all name.
        const qsizetype blanco = nombreYPoblacion.indexOf(QLatin1Char(' '));
        QString observaciones = vb::Trim(Texto("COMMENT"));
        for (const char* c : {"SPECIAL1", "SPECIAL2", "SPECIAL3", "SPECIAL4"}) {
            const QString especial = Texto(c);
            // Each non-blank special field is added after " / ", even when the comment is empty.
            // For example, an empty comment with SPECIAL1 "X" gives " / X".
            if (!vb::Trim(especial).isEmpty()) observaciones += QStringLiteral(" / ") + especial;
        }
        const QString locator = Texto("LOCATOR");
        double frecuencia = 0;
        const QVariant mhz = f_.Valor(QStringLiteral("FREQUENCY"));
        // A null FREQUENCY stores 0 with no report. Any other value goes through its 7-digit text
        // before it is read as a number.
        if (!mhz.isNull() && !NumeroDeCampo(QVariant(NumeroComoTexto(mhz)), frecuencia))
            d.ValorNoValido(QStringLiteral("FREQUENCY"), mhz.toString());

        d.Poner(QStringLiteral("FechaHora"), inicio);
        d.Poner(QStringLiteral("Estacion"), NormalizarIndicativo(Texto("CALLSIGN")));
        d.Poner(QStringLiteral("SuRST"), RSTStnMst(enviado));
        d.Poner(QStringLiteral("MiRST"), RSTStnMst(Texto("RST_RECEIVED")));
        d.Poner(QStringLiteral("Frecuencia"), frecuencia);
        d.Poner(QStringLiteral("FrecDown"), 0.0);
        d.Poner(QStringLiteral("Modo"), Texto("MODE").left(4));
        d.Poner(QStringLiteral("SWL"), false);
        d.Poner(QStringLiteral("QSLE"), Tarjeta(qslEnviada));
        // A QSL_SENT of exactly "C" marks the card as received too, whatever QSL_RECEIVED holds.
        d.Poner(QStringLiteral("QSLR"), qslEnviada == QLatin1String("C") ? QStringLiteral("B") : Tarjeta(Texto("QSL_RECEIVED")));
        // Any capital A in the sent report as read, such as "59A", marks the contact as aurora.
        d.Poner(QStringLiteral("TipoPropa"), enviado.contains(QLatin1Char('A')) ? QStringLiteral("AUR") : QString(""));
        // A valid locator is kept as typed ones are: trimmed, in capitals.
        d.Poner(QStringLiteral("Locator"), EsLocatorValido(locator) ? vb::Trim(locator).toUpper() : locator);
        d.Poner(QStringLiteral("Nombre"), blanco < 0 ? nombreYPoblacion : nombreYPoblacion.left(blanco));
        d.Poner(QStringLiteral("Poblacion"), blanco < 0 ? QString("") : nombreYPoblacion.mid(blanco + 1));
        d.Poner(QStringLiteral("Observacio"), observaciones);
        d.Poner(QStringLiteral("IndUsado"), indicativo_);
        d.Poner(QStringLiteral("MiLocator"), locator_);
        d.Poner(QStringLiteral("HoraFin"), fin);
        d.Poner(QStringLiteral("Random"), false);
        // POWER is kept as text. A single-precision value gets the same 7-digit rounding as the
        // frequency.
        d.Poner(QStringLiteral("OutPwr"), vb::Trim(NumeroComoTexto(f_.Valor(QStringLiteral("POWER")))));
        for (const char* vacio : {"Completado", "QSLManager", "Rig"}) d.Poner(QLatin1String(vacio), QString(""));
    }

private:
    QString Texto(const char* columna) const { return importacion::ComoTexto(f_.Valor(QLatin1String(columna))).toString(); }

    // The date column with a time column; a value that is no number, or
    // numbers that name no moment, stop the import.
    QDateTime Momento(DestinoImportacion& d, const char* fecha, const char* hora) const {
        const QVariant vf = f_.Valor(QLatin1String(fecha));
        const QVariant vh = f_.Valor(QLatin1String(hora));
        double nf = 0, nh = 0;
        // Both columns must hold whole numbers below 1e9 in size, so that the casts to qint32 stay
        // in range.
        const bool numeros = !vf.isNull() && !vh.isNull() && NumeroDeCampo(vf, nf) && NumeroDeCampo(vh, nh) &&
                             nf == std::floor(nf) && nh == std::floor(nh) && std::abs(nf) < 1e9 && std::abs(nh) < 1e9;
        const QDateTime m = numeros ? FechaHoraStnMst(qint32(nf), qint32(nh)) : QDateTime();
        // The report names both columns, such as "DATE/START", and shows both values read.
        if (!m.isValid())
            d.ValorNoValido(QLatin1String(fecha) + QLatin1Char('/') + QLatin1String(hora), vf.toString() + QLatin1Char(' ') + vh.toString());
        return m;
    }

    // A reference only: the FilasAccess must outlive the mapping. ImportarLogStnMst keeps it alive
    // until the import returns.
    const FilasAccess& f_;
    QString indicativo_;
    QString locator_;
};

}  // namespace

QString IniStnMst(const QString& carpetaLibro) {
    QString ini = BuscarSinMayusculas(carpetaLibro, QStringLiteral("StnMst.ini"));
    // The isFile test turns away a folder that happens to carry the file's name.
    if (!ini.isEmpty() && QFileInfo(ini).isFile()) return ini;
    // Drive roots are tried in the order RaicesDeUnidad gives them, and the first StnMst.ini found
    // is used.
    for (const QString& raiz : RaicesDeUnidad()) {
        ini = BuscarSinMayusculas(raiz, QStringLiteral("StnMst/StnMst.ini"));
        if (!ini.isEmpty() && QFileInfo(ini).isFile()) return ini;
    }
    return {};
}

bool ImportarLogStnMst(WImport2& w, int linea) {
    const QString ruta = w.RutaLinea(linea);
    const QString ini = IniStnMst(QFileInfo(ruta).absolutePath());
    // Without an ini file, or without the key, the own call and locator are written empty on every
    // contact.
    const QString indicativo = ini.isEmpty() ? QString("") : vb::GetPrivateProfileString(QStringLiteral("Main"), QStringLiteral("CallDft"), QString(""), ini);
    const QString locator = ini.isEmpty() ? QString("") : vb::GetPrivateProfileString(QStringLiteral("Main"), QStringLiteral("HomeLoc"), QString(""), ini);

    importacion::Importador imp;
    // DATE and START are the columns LogFile is expected to begin with.
    imp.primerosCampos = {QStringLiteral("DATE"), QStringLiteral("START")};
    imp.claveFormatoMal = QStringLiteral("FormatoStnMstMal");
    imp.pruebaConModo = true;
    imp.columnas = importacion::ColumnasEstandar();
    // These are the columns MapeoStnMst reads.
    for (const char* c : {"DATE", "START", "END", "CALLSIGN", "MODE", "FREQUENCY", "RST_SENT", "RST_RECEIVED", "QSL_SENT",
                          "QSL_RECEIVED", "LOCATOR", "NAME/QTH", "COMMENT", "SPECIAL1", "SPECIAL2", "SPECIAL3", "SPECIAL4",
                          "POWER"})
        imp.camposLeidos << QLatin1String(c);
    // Read-only: another program's logbook is never written.
    const std::unique_ptr<FilasAccess> filas = AbrirTablaAccess(ruta, QStringLiteral("LogFile"));
    // The source and the mapping share the same rows, and filas holds them until this function
    // returns.
    importacion::FuenteAccess fuente(*filas);
    const MapeoStnMst mapeo(*filas, indicativo, locator);
    // The import's result, passed through SeguirTrasEntrada, decides whether the run goes on.
    return SeguirTrasEntrada(w,
                             importacion::ImportarFuente(
                                 imp, ruta, fuente, [&](DestinoImportacion& d) { mapeo(d); }, {}, false),
                             /*noDetiene=*/false);
}
