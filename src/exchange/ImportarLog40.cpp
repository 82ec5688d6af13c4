/*
 * Imports a Log40 logbook kept as a dBase table. Importarlog40_Click sets up the generic dBase
 * import with the fields it reads and hands each row to MapeoLog40. The mapping builds start and
 * end from DATUM, Z_VON and Z_BIS, shortens the reports with AcortarRST and maps the emission
 * designator in ART to a mode. It gathers the extra fields into the notes and, when the main call
 * is the newer of the two calls below, sets the call used on each contact's day.
 */
#include "exchange/ImportarLog40.h"

#include "core/Configuracion.h"
#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/LectorDbf.h"
#include "exchange/ValoresImportacion.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"

QString AcortarRST(const QString& rst) {
    // Three characters are kept when the third is a digit or "+", otherwise only two, and two as
    // well when the whole report is five long: "599" and "59+" stay, "59A" gives "59", "59912"
    // gives "59". An empty report stays empty.
    QString r = rst.left(3);
    const bool ultimoValido = !r.isEmpty() && (r.back().isDigit() || r.back() == QLatin1Char('+'));
    if (rst.size() == 5 || !ultimoValido) r.truncate(2);
    return r;
}

namespace {

QString Modo(const QString& art) {
    // Compared in upper case, and any other designator is returned upper-cased: "a1a" is CW, "f1b"
    // becomes "F1B".
    const QString a = art.toUpper();
    if (a == QLatin1String("A1A")) return QStringLiteral("CW");
    if (a == QLatin1String("F3E")) return QStringLiteral("FM");
    if (a == QLatin1String("J3E")) return QStringLiteral("SSB");
    if (a == QLatin1String("PR")) return QStringLiteral("PKT");
    return a;
}

// The station whose own call changed on 20 April 1998: its contacts carry
// the call it had on their day.
constexpr const char* kIndicativoNuevo = "XX2XJ";
constexpr const char* kIndicativoAnterior = "XX3XK";

// propio_ is fixed when the mapping is built, so each row of one import gets the same answer.
class MapeoLog40 {
public:
    // The main call is read once for the import.
    MapeoLog40() : propio_(LeerIndicativoPrincipal() == QLatin1String(kIndicativoNuevo)) {}

    void operator()(const LectorDbf& f, DestinoImportacion& d) const {
        const QDate fecha = f.field(QStringLiteral("DATUM")).toDate();
        if (!fecha.isValid()) d.ValorNoValido(QStringLiteral("DATUM"), f.text(QStringLiteral("DATUM")));
        const QString von = f.text(QStringLiteral("Z_VON"));
        const QDateTime inicio = importacion::InicioContacto(fecha, von);
        if (!inicio.isValid()) d.ValorNoValido(QStringLiteral("Z_VON"), von);
        const QString bis = f.text(QStringLiteral("Z_BIS"));
        // A time of only ":" between blanks means no end, and FinContacto gets an empty text; an
        // unusable end is reported under Z_BIS.
        const QDateTime fin = importacion::FinContacto(inicio, vb::Trim(bis) == QLatin1String(":") ? QString() : bis);
        if (!fin.isValid()) d.ValorNoValido(QStringLiteral("Z_BIS"), bis);
        if (f.isNull(QStringLiteral("CALL"))) d.ValorNoValido(QStringLiteral("CALL"), QString());

        // The notes start from ANMERKUNG, then QSL_VIA, DIG and DOK are appended, each with its
        // prefix.
        QString observaciones = importacion::ComoTexto(f.field(QStringLiteral("ANMERKUNG"))).toString();
        AnyadirAObservaciones(observaciones, QStringLiteral("QSL Via: "), f.text(QStringLiteral("QSL_VIA")));
        AnyadirAObservaciones(observaciones, QStringLiteral("DIG: "), f.text(QStringLiteral("DIG")));
        AnyadirAObservaciones(observaciones, QStringLiteral("DOK: "), f.text(QStringLiteral("DOK")));
        const QVariant art = f.field(QStringLiteral("ART"));
        QString indUsado("");
        // Contacts after the eve of the changeover get the newer call and earlier ones the older;
        // for any other main call the used call stays empty.
        if (propio_)
            indUsado = QLatin1String(fecha > QDate(1998, 4, 19) ? kIndicativoNuevo : kIndicativoAnterior);

        d.Poner(QStringLiteral("FechaHora"), inicio);
        d.Poner(QStringLiteral("Estacion"), NormalizarIndicativo(f.text(QStringLiteral("CALL"))));
        d.Poner(QStringLiteral("SuRST"), AcortarRST(f.text(QStringLiteral("RPT_AB"))));
        d.Poner(QStringLiteral("MiRST"), AcortarRST(f.text(QStringLiteral("RPT_AN"))));
        d.Poner(QStringLiteral("Frecuencia"), f.field(QStringLiteral("FREQUENZ")).toDouble());
        d.Poner(QStringLiteral("FrecDown"), 0.0);
        // A null ART leaves the mode unset rather than empty.
        if (!art.isNull()) d.Poner(QStringLiteral("Modo"), Modo(art.toString()));
        d.Poner(QStringLiteral("SWL"), false);
        // A card mark "J" means sent or received by bureau; any other value is none.
        d.Poner(QStringLiteral("QSLE"), f.text(QStringLiteral("QSL_AB")) == QLatin1String("J") ? QStringLiteral("B") : QString(""));
        d.Poner(QStringLiteral("QSLR"), f.text(QStringLiteral("QSL_AN")) == QLatin1String("J") ? QStringLiteral("B") : QString(""));
        d.Poner(QStringLiteral("Locator"), importacion::ComoTexto(f.field(QStringLiteral("LOCATOR"))));
        d.Poner(QStringLiteral("Nombre"), importacion::ComoTexto(f.field(QStringLiteral("NAME"))));
        d.Poner(QStringLiteral("Poblacion"), importacion::ComoTexto(f.field(QStringLiteral("QTH"))));
        d.Poner(QStringLiteral("Observacio"), observaciones);
        d.Poner(QStringLiteral("IndUsado"), indUsado);
        d.Poner(QStringLiteral("HoraFin"), fin);
        d.Poner(QStringLiteral("Random"), false);
    }

private:
    bool propio_;
};

}  // namespace

void Importarlog40_Click() {
    importacion::Importador imp;
    imp.habitual = QStringLiteral("\\Log40\\Logb40.dbf");
    imp.extension = QStringLiteral("dbf");
    imp.claveFiltro = QStringLiteral("FicherosDbf");
    imp.programa = QStringLiteral("Log40");
    imp.primerosCampos = {QStringLiteral("CALL"), QStringLiteral("DATUM")};
    imp.claveFormatoMal = QStringLiteral("FormatoLog40Mal");
    imp.columnas = importacion::ColumnasEstandar();
    for (const char* c : {"CALL", "DATUM", "Z_VON", "Z_BIS", "RPT_AB", "RPT_AN", "FREQUENZ", "ART", "QSL_AB", "QSL_AN",
                          "LOCATOR", "NAME", "QTH", "ANMERKUNG", "QSL_VIA", "DIG", "DOK"})
        imp.camposLeidos << QLatin1String(c);
    // The mapping is built here, so the main call is read once as the import starts.
    importacion::ImportarDbf(imp, MapeoLog40());
}
