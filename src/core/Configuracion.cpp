/*
 * Reads the settings and the look-up lists into the program's global variables. The sources are
 * the settings row of config.mdb, the comma lists of the tables database, the own station's
 * columns and the chosen printer. CargarConfiguracion reads columns both by position and by name,
 * turning numbers and Yes/No values through Entero and SiNo. The list functions split comma
 * strings into lists numbered from 1.
 */
#include "core/Configuracion.h"

#include "core/Globales.h"
#include "core/Programa.h"
#include "db/Recordset.h"
#include "db/Statement.h"
#include "platform/Impresoras.h"
#include "platform/MsgBox.h"

namespace {

// A Null setting reads as 0 / No, as a new settings row would hold.
int Entero(const QVariant& v) { return static_cast<qint16>(v.toLongLong()); }
// True for any non-zero number or a bool true; Null, 0 and false read as No.
bool SiNo(const QVariant& v) { return v.toLongLong() != 0 || (v.typeId() == QMetaType::Bool && v.toBool()); }

// Reads the column from the first row of Configuracion; with no row it shows the given message and
// ends the program. The column name goes into the SQL as written, so callers pass fixed names.
QString LeerColumnaEstacion(const char* columna, const char* mensaje) {
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT %1 FROM Configuracion").arg(QLatin1String(columna)));
    if (!st.step()) {
        vb::MsgBox(QLatin1String(mensaje), vb::vbCritical, QStringLiteral("Configuration error"));
        TerminarPrograma();
    }
    return st.value(0).toString();
}

}  // namespace

void CargarConfiguracion() {
    db::Recordset rs = BDConfig.openRecordset(QStringLiteral(
        "SELECT SenyalAcustica, ConfirmacionAlAnyadir, ConfirmacionAlModificar, ConfirmacionAlBorrar, "
        "CamposAArrastrar, ArrFecha, ArrHora, ArrIndic, ArrRST_E, ArrRST_R, ArrFrec, ArrFrecDown, ArrModo, ArrSWL, "
        "ArrQSL_E, ArrQSL_R, ArrPropa, ArrLoc, ArrNom, ArrPob, ArrObs, ArrQSO_C, ArrHoraFin, ArrRnd, ArrMiIndic, "
        "ArrMiLoc, MargenPapel, HoraUTC, DiferenciaUTC, HorarioVerano, AsumirNombre, AsumirPoblacion, AsumirLocator, "
        "AsumirMiIndicativo, AsumirMiLocator, AsumirHora, ArrQSLManager, ArrOutPwr, ArrRig FROM Configuracion"));
    // With no settings row, the globals keep their earlier values.
    if (rs.eof()) return;
    SenyalAcustica = Entero(rs.field(0));
    ConfirmacionAlAnyadir = SiNo(rs.field(1));
    ConfirmacionAlModificar = SiNo(rs.field(2));
    ConfirmacionAlBorrar = SiNo(rs.field(3));
    CamposAArrastrar = Entero(rs.field(4));
    // These 21 flags match SELECT columns 5 to 25 in order, from ArrFecha to ArrMiLoc. A column
    // added to or moved within the SELECT must move here too.
    bool* const arrastre[] = {&ArrFecha, &ArrHora, &ArrIndic, &ArrRST_E,   &ArrRST_R, &ArrFrec,    &ArrFrecDown,
                              &ArrModo,  &ArrSWL,  &ArrQSL_E, &ArrQSL_R,   &ArrPropa, &ArrLoc,     &ArrNom,
                              &ArrPob,   &ArrObs,  &ArrQSO_C, &ArrHoraFin, &ArrRnd,   &ArrMiIndic, &ArrMiLoc};
    for (int i = 0; i < 21; ++i) *arrastre[i] = SiNo(rs.field(5 + i));
    const struct {
        bool* variable;
        const char* columna;
    } porNombre[] = {{&ArrQSLManager, "ArrQSLManager"},
                     {&ArrOutPwr, "ArrOutPwr"},
                     {&ArrRig, "ArrRig"},
                     {&HoraUTC, "HoraUTC"},
                     {&HorarioVerano, "HorarioVerano"},
                     {&AsumirNombre, "AsumirNombre"},
                     {&AsumirPoblacion, "AsumirPoblacion"},
                     {&AsumirLocator, "AsumirLocator"},
                     {&AsumirMiIndicativo, "AsumirMiIndicativo"},
                     {&AsumirMiLocator, "AsumirMiLocator"},
                     {&AsumirHora, "AsumirHora"},
                     {&MargenPapel, "MargenPapel"}};
    // The remaining values are read by column name, so their place in the SELECT does not matter.
    // MargenPapel is read as Yes/No like the others.
    for (const auto& c : porNombre) *c.variable = SiNo(rs.field(QLatin1String(c.columna)));
    DiferenciaUTC = Entero(rs.field(QStringLiteral("DiferenciaUTC")));
}

int ContarElementos(const QString& lista) {
    if (lista.isEmpty()) return 0;
    // Example: "a,b," has two commas, and one is dropped for the trailing comma, giving 2. "a,,b"
    // gives 3, because the empty middle item counts.
    int comas = static_cast<int>(lista.count(QLatin1Char(',')));
    if (lista.endsWith(QLatin1Char(','))) --comas;
    return comas + 1;
}

QStringList DividirLista(const QString& lista) {
    const int n = ContarElementos(lista);
    // Element 0 is an empty placeholder, so items are numbered from 1. Example: "a,b," gives n = 2
    // and the list "", "a", "b"; the trailing comma adds nothing.
    QStringList elementos{QString()};
    int inicio = 0;
    for (int i = 1; i <= n; ++i) {
        const int coma = static_cast<int>(lista.indexOf(QLatin1Char(','), inicio));
        // No comma is left, so the rest of the string is the last item.
        if (coma < 0) {
            elementos << lista.mid(inicio);
            inicio = static_cast<int>(lista.size());
        } else {
            elementos << lista.mid(inicio, coma - inicio);
            inicio = coma + 1;
        }
    }
    return elementos;
}

void CargarListasTablas() {
    db::Statement st(BDTablas.connection(),
                     QStringLiteral("SELECT Modos, YdQSL, TiposPropa, YdQSOCompleto, YdQSOCompletoE FROM Tablas"));
    // Without a row in Tablas, the lists keep their earlier contents.
    if (!st.step()) return;
    ListaModos = DividirLista(st.value(0).toString());
    ListaYdQSL = DividirLista(st.value(1).toString());
    ListaTiposPropa = DividirLista(st.value(2).toString());
    // Idioma 2 takes YdQSOCompletoE from column 4; any other language takes YdQSOCompleto from
    // column 3.
    ListaYdQSOCompleto = DividirLista(st.value(Idioma == 2 ? 4 : 3).toString());
}

QString LeerIndicativoPrincipal() { return LeerColumnaEstacion("IndicativoPrincipal", "Callsign not found"); }

QString LeerIndicativo50() { return LeerColumnaEstacion("Indicativo50", "Callsign not found"); }

QString LeerLocatorHabitual() { return LeerColumnaEstacion("Locator", "Own locator not found"); }

void EstablecerImpresora() {
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT Impresora FROM Configuracion"));
    // Surrounding spaces are trimmed. No row or a blank name leaves Impresora empty and the
    // current printer as it is.
    Impresora = st.step() ? st.value(0).toString().trimmed() : QString();
    if (Impresora.isEmpty()) return;
    // The PDF value is set without looking at the installed printers. Any other name must match an
    // installed printer exactly; otherwise Impresora keeps the stored name while the current
    // printer is left unchanged.
    if (Impresora == vb::kImpresoraPdf) {
        vb::EstablecerImpresoraActual(Impresora);
        return;
    }
    for (const QString& nombre : vb::ListaImpresoras()) {
        if (nombre == Impresora) {
            vb::EstablecerImpresoraActual(nombre);
            return;
        }
    }
}
