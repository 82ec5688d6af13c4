/*
 * Imports an EA-Log logbook, a single dBase table, by configuring the shared dBase importer with
 * its file, expected fields and field list, and passing Mapear as the mapping for each row. Mapear
 * turns the numeric band and mode codes into a frequency and a mode through two tables indexed by
 * code. It derives the card routes from VIA and adds the state and the route to the remarks.
 */
#include "exchange/ImportarEALog.h"

#include <cmath>

#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/LectorDbf.h"
#include "exchange/ValoresImportacion.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"

namespace {

// The frequency of each of EA-Log's band codes: nominal band names in MHz.
constexpr double kBandas[] = {0, 28, 24, 21, 18, 14, 10, 7, 3.7, 1.8, 50, 144, 432, 1296};
// Indexed by MODO code the way kBandas is by BANDA code: 2 gives CW, and 0 gives the empty mode.
constexpr const char* kModos[] = {"", "SSB", "CW", "RTTY", "AMT", "PACT", "GET", "ASCI", "FAX", "SSTV"};

// A code field: the number at the start of its text, to the nearest whole
// number (a half to the even one); -1 without a value.
int Codigo(const LectorDbf& f, const char* campo) {
    const QVariant v = f.field(QLatin1String(campo));
    if (v.isNull()) return -1;
    // A value outside 0 to 999 becomes -1, which the callers' range checks then report. Example:
    // BANDA 8.5 rounds to 8 and maps to 3.7 MHz, while 9.5 rounds to 10 and maps to 50 MHz.
    const double n = std::nearbyint(vb::Val(v.toString()));
    return n >= 0 && n < 1000 ? int(n) : -1;
}

// The card's route: "D" through a manager or the other bureau, "B" through
// the bureau otherwise; nothing when no card went.
QString Tarjeta(const LectorDbf& f, const char* campo, const QString& via) {
    // A null sent or received field means no card. Example: QSL_S set with VIA "CBA" gives "D",
    // and with VIA "URE" gives "B".
    if (f.isNull(QLatin1String(campo))) return QString();
    return via == QLatin1String("CBA") || via == QLatin1String("MANAGE") ? QStringLiteral("D") : QStringLiteral("B");
}

void Mapear(const LectorDbf& f, DestinoImportacion& d) {
    const QVariant fecha = f.field(QStringLiteral("FECHA"));
    const QString hora = f.text(QStringLiteral("HORA"));
    // InicioContacto joins the date with the HORA text. When the result is invalid, the date is
    // reported only if it is missing or invalid itself, but HORA is reported every time, since
    // either may be the cause.
    const QDateTime inicio = importacion::InicioContacto(fecha.toDate(), hora);
    if (!inicio.isValid()) {
        if (fecha.isNull() || !fecha.toDate().isValid()) d.ValorNoValido(QStringLiteral("FECHA"), fecha.toString());
        d.ValorNoValido(QStringLiteral("HORA"), hora);
    }
    // Codes are checked against the sizes of their tables: 0 to 13 for bands and 0 to 9 for modes.
    const int banda = Codigo(f, "BANDA");
    if (banda < 0 || banda >= int(std::size(kBandas)))
        d.ValorNoValido(QStringLiteral("BANDA"), f.text(QStringLiteral("BANDA")));
    const int modo = Codigo(f, "MODO");
    if (modo < 0 || modo >= int(std::size(kModos))) d.ValorNoValido(QStringLiteral("MODO"), f.text(QStringLiteral("MODO")));

    const QVariant via = f.field(QStringLiteral("VIA"));
    const QString textoVia = via.toString();
    QString observaciones = vb::Trim(f.text(QStringLiteral("OBSERVA")));
    // ESTADO is added after the trimmed OBSERVA text with its own prefix. VIA follows, with the
    // "QSL Via: " prefix only for URE, CBA or MANAGE and with no prefix otherwise.
    AnyadirAObservaciones(observaciones, QStringLiteral("WAS-TPEA: "), f.text(QStringLiteral("ESTADO")));
    const bool viaConocida = textoVia == QLatin1String("URE") || textoVia == QLatin1String("CBA") ||
                             textoVia == QLatin1String("MANAGE");
    AnyadirAObservaciones(observaciones, viaConocida ? QStringLiteral("QSL Via: ") : QString(), textoVia);

    d.Poner(QStringLiteral("FechaHora"), inicio);
    d.Poner(QStringLiteral("Estacion"), NormalizarIndicativo(f.text(QStringLiteral("INDICATIVO"))));
    d.Poner(QStringLiteral("SuRST"), importacion::ComoTexto(f.field(QStringLiteral("TX"))));
    d.Poner(QStringLiteral("MiRST"), importacion::ComoTexto(f.field(QStringLiteral("RX"))));
    d.Poner(QStringLiteral("Frecuencia"), kBandas[banda]);
    d.Poner(QStringLiteral("FrecDown"), 0.0);
    d.Poner(QStringLiteral("Modo"), QString::fromLatin1(kModos[modo]));
    d.Poner(QStringLiteral("SWL"), false);
    d.Poner(QStringLiteral("QSLE"), Tarjeta(f, "QSL_S", textoVia));
    d.Poner(QStringLiteral("QSLR"), Tarjeta(f, "QSL_R", textoVia));
    for (const char* vacio : {"TipoPropa", "Locator", "Nombre", "Poblacion", "Completado", "IndUsado", "MiLocator",
                              "QSLManager", "OutPwr", "Rig"})
        d.Poner(QLatin1String(vacio), QString(""));
    d.Poner(QStringLiteral("Observacio"), observaciones);
    d.Poner(QStringLiteral("HoraFin"), importacion::FinContacto(inicio, QString()));
    d.Poner(QStringLiteral("Random"), false);
}

}  // namespace

void ImportarEALog_Click() {
    importacion::Importador imp;
    imp.habitual = QStringLiteral("\\EALog\\Log.dbf");
    imp.extension = QStringLiteral("dbf");
    imp.claveFiltro = QStringLiteral("FicherosDbf");
    imp.programa = QStringLiteral("EALog");
    imp.primerosCampos = {QStringLiteral("INDICATIVO"), QStringLiteral("FECHA")};
    imp.claveFormatoMal = QStringLiteral("FormatoEALogMal");
    imp.columnas = importacion::ColumnasEstandar();
    // camposLeidos lists exactly the twelve fields that Mapear reads.
    imp.camposLeidos = {QStringLiteral("INDICATIVO"), QStringLiteral("FECHA"), QStringLiteral("HORA"),
                        QStringLiteral("BANDA"), QStringLiteral("MODO"), QStringLiteral("TX"),
                        QStringLiteral("RX"), QStringLiteral("QSL_S"), QStringLiteral("QSL_R"),
                        QStringLiteral("VIA"), QStringLiteral("OBSERVA"), QStringLiteral("ESTADO")};
    importacion::ImportarDbf(imp, Mapear);
}
