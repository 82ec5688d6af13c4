/*
 * Builds the yearly Activity DX contest log from the contact log. ResumenActivityDX selects the
 * year's contacts for the band and class. It drops the ones that do not qualify and stores one row
 * per duplicate key in a scratch table. For the map it hands over the distinct worked squares;
 * otherwise it reads the rows back grouped by own square. It writes one sheet per own square
 * through EscribirHoja. The sheets share a page counter, the set of multipliers already met and
 * the running totals, so a square counts as a new multiplier only once in the whole log. A summary
 * sheet with the same header block ends the output.
 */
#include "reports/ActivityDX.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QVector>

#include <algorithm>

#include "core/Configuracion.h"
#include "core/Estado.h"
#include "core/Globales.h"
#include "core/Utilidades.h"
#include "core/WEstado.h"
#include "db/CaseBlind.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "maps/ResumenRapido.h"
#include "platform/VB.h"
#include "radio/Bandas.h"
#include "radio/Contadores.h"
#include "radio/Locators.h"
#include "reports/Iniciales.h"
#include "reports/Resumen.h"

namespace {

// Positions in the column list that ConsultaResumen is given in ResumenActivityDX; the order must
// match it.
enum Columna { cFechaHora, cEstacion, cModo, cSWL, cTipoPropa, cLocator, cCompletado, cMiLocator, cIndUsado };

// The header takes lines 1 to 8; a contact takes two lines, and a page
// ends before line 61.
constexpr int kLineaTrasCabecera = 9;
constexpr int kLineaDeSalto = 61;

QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }

// One row of the scratch table.
struct Fila {
    // Field order matches the SELECT that reads the scratch table back, because Fila is filled
    // there by aggregate initialisation.
    QString locPro4, estacion, loc4, locPropio, locator, fecha, modo, propa, indUsado;
};

// What every page header of the run shows but the own calls and squares.
struct Cabecera {
    QString anyo;
    QString banda;
    QString clase;
};

// The six bold lines shared by every sheet and by the summary; only the call list and the locator
// text differ between them.
void EscribirBloque(SalidaResumen& salida, const Cabecera& c, const QString& indicativos, const QString& locators) {
    salida.Negrita(true);
    salida.EscribirLinea(Blancos(9) + QStringLiteral("A c t i v i t y") + Blancos(14) + QStringLiteral("Callsign  : ") +
                         indicativos);
    salida.EscribirLinea(Blancos(38) + QStringLiteral("Locator   : ") + locators);
    salida.EscribirLinea(Blancos(7) + QStringLiteral("D X - C O N T E S T") + Blancos(12) +
                         QStringLiteral("Year      : ") + c.anyo);
    salida.EscribirLinea(Blancos(38) + QStringLiteral("Band      : ") + c.banda);
    salida.EscribirLinea(Blancos(6) + QStringLiteral("VHF-DX-Gruppe DL-West") + Blancos(11) +
                         QStringLiteral("Class     : ") + c.clase);
    salida.EscribirLinea(Guiones(80));
    salida.Negrita(false);
}

// The sheet header; returns the number of the next line.
int EscribirCabeceraTabla(SalidaResumen& salida, int& pagina, const Cabecera& c, const QString& indicativos,
                          const QString& locator) {
    EscribirBloque(salida, c, indicativos, locator);
    salida.Negrita(true);
    salida.EscribirLinea(
        QStringLiteral("CALLSIGN        LOCATOR   DATE      MODE  TYPE-OF-PROP.  POINTS   MULTIPLIER"));
    salida.EscribirLinea(Guiones(80));
    salida.Negrita(false);
    // The page number rises after the header, so with pagina starting at 0 the first footer shows
    // page 1.
    ++pagina;
    return kLineaTrasCabecera;
}

void EscribirPie(SalidaResumen& salida, int pagina, int puntos, int multiplicadores) {
    salida.EscribirLinea(QString());
    // The page number text is padded to 58 characters; the page's points follow, right-aligned in
    // 3, and its multipliers in 10, so they sit under the POINTS and MULTIPLIER headings.
    salida.EscribirLinea(
        Rellenar(Blancos(4) + QStringLiteral("Page") + vb::Str(pagina) + QStringLiteral(" of     pages"), 58) +
        AlinearDerecha(vb::Str(puntos), 3) + AlinearDerecha(vb::Str(multiplicadores), 10));
}

// The class of the log: its own phone group, without AM.
Condicion CondicionClase(const OpcionesResumen& o) {
    // The phone class takes SSB and FM, and mixed adds CW; any other mode is matched exactly
    // through a bound parameter.
    if (o.Modo == o.TextoFonia) return {QStringLiteral("AND Modo IN ('SSB', 'FM') "), {}};
    if (o.Modo == o.TextoMixto) return {QStringLiteral("AND Modo IN ('SSB', 'FM', 'CW') "), {}};
    return {QStringLiteral("AND Modo = ? "), {o.Modo}};
}

QString TextoClase(const OpcionesResumen& o) {
    if (o.Modo == o.TextoFonia) return QStringLiteral("Phone");
    if (o.Modo == o.TextoMixto) return QStringLiteral("Mixed");
    return o.Modo;
}

// The key of the duplicate rule: one row per own square, station and
// square, letter case not counting.
QString ClaveDuplicado(const Fila& f) {
    // Only the station is uppercased here, because locPro4 and loc4 are already uppercase when the
    // key is built; stations "dl1abc" and "DL1ABC" in the same two squares give one key.
    return f.locPro4 + QLatin1Char('|') + f.estacion.toUpper() + QLatin1Char('|') + f.loc4;
}

// The sheet of one own square: its rows in call order, each listed when it
// scores a point or a new multiplier.
void EscribirHoja(SalidaResumen& salida, const QVector<Fila>& filas, const QString& indicativos, int& pagina,
                  const Cabecera& c, const QString& banda, Claves& multiplicadores, qint64& puntosRun,
                  qint64& multiplicadoresRun) {
    // Callers pass only non-empty groups, so first() exists; all rows of the group share this own
    // square.
    const QString locPro4 = filas.first().locPro4;
    int linea = EscribirCabeceraTabla(salida, pagina, c, indicativos, locPro4);
    int puntosPagina = 0, multiplicadoresPagina = 0;
    for (const Fila& f : filas) {
        // The set of multipliers outlives the sheet, so a square already met on an earlier sheet
        // is not new here.
        const bool nuevo = !multiplicadores.ExisteClave(f.loc4);
        if (nuevo) multiplicadores.Anyadir(f.loc4);
        const float distancia =
            EsLocatorValido(f.locPropio) ? CalcularDistancia(f.locator.toUpper(), f.locPropio.toUpper()) : 0.0f;
        const bool punto = PuntoActivityDX(distancia, banda);
        // A contact with neither a point nor a new multiplier is not printed and uses no lines or
        // totals.
        if (!punto && !nuevo) continue;
        // The page break is checked before writing: the full page gets its footer, a new page and
        // header follow, and only the page subtotals restart; the run totals go on.
        if (linea >= kLineaDeSalto) {
            EscribirPie(salida, pagina, puntosPagina, multiplicadoresPagina);
            salida.NuevaPagina();
            linea = EscribirCabeceraTabla(salida, pagina, c, indicativos, locPro4);
            puntosPagina = multiplicadoresPagina = 0;
        }
        salida.EscribirLinea(Rellenar(f.estacion, 16) + Rellenar(f.locator, 7) +
                             Rellenar(FechaDeGuardada(f.fecha), 10) + Blancos(3) + Rellenar(f.modo, 11) +
                             Rellenar(f.propa, 13) + (punto ? QLatin1Char('1') : QLatin1Char('0')) + Blancos(9) +
                             (nuevo ? QLatin1Char('1') : QLatin1Char('0')));
        salida.EscribirLinea(Guiones(80));
        linea += 2;
        if (punto) {
            ++puntosPagina;
            ++puntosRun;
        }
        if (nuevo) {
            ++multiplicadoresPagina;
            ++multiplicadoresRun;
        }
    }
    // Each sheet ends with a footer and a new page, so the next sheet or the summary starts on a
    // fresh page.
    EscribirPie(salida, pagina, puntosPagina, multiplicadoresPagina);
    salida.NuevaPagina();
}

// Distinct texts in ascending order, letter case not counting (the first
// spelling met stays).
QStringList Distintos(const QStringList& textos) {
    // Stable sort and then unique, both ignoring case, keep the first spelling of each group; for
    // example {"dl1abc", "DK2XY", "DL1ABC"} gives {"DK2XY", "dl1abc"}.
    QStringList lista = textos;
    std::stable_sort(lista.begin(), lista.end(),
                     [](const QString& a, const QString& b) { return db::compareCaseBlind(a, b) < 0; });
    lista.erase(std::unique(lista.begin(), lista.end(),
                            [](const QString& a, const QString& b) { return db::compareCaseBlind(a, b) == 0; }),
                lista.end());
    return lista;
}

}  // namespace

bool PuntoActivityDX(float distancia, const QString& banda) {
    // The limit itself counts; for example 499.9 km on 2 m scores nothing, while 300 km on 70 cm
    // scores.
    return distancia >= (banda == QLatin1String("70 cm.") ? 300.0f : 500.0f);
}

QStringList LineasTotalesActivityDX(qint64 puntos, qint64 multiplicadores) {
    const QString m = QString::number(multiplicadores);
    // Each label is 12 or 13 characters long and the padding makes up the rest. For example, 42
    // points and 7 multipliers give "Multipliers:   x 7" and a total of 294.
    return {QStringLiteral("QSO points : ") + AlinearDerecha(QString::number(puntos), 5),
            QStringLiteral("Multipliers: ") + Blancos(std::max<int>(0, 3 - static_cast<int>(m.size()))) +
                QStringLiteral("x ") + m,
            Blancos(12) + QStringLiteral("-------"),
            QStringLiteral("Total      :") + AlinearDerecha(vb::Str(static_cast<double>(puntos * multiplicadores)), 6)};
}

bool ResumenActivityDX(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas) {
    CierreEstado cierre;
    EstadoMostrar(QStringLiteral("ResumenEnCurso"));
    // The map list is emptied first, so it receives only this run's squares.
    cuadriculas.Vaciar();

    // An empty or short year box reads as leaving the box would make it.
    const QString anyo = CompletarAnyo(o.Anyo);
    const int y = static_cast<int>(vb::Val(anyo));
    Condicion donde =
        CondicionFechas(QDateTime(QDate(y, 1, 1), QTime(0, 0, 0)), QDateTime(QDate(y, 12, 31), QTime(23, 59, 59)));
    donde += CondicionClase(o);
    donde += Condicion{QStringLiteral("AND Frecuencia >= ? AND Frecuencia <= ? "),
                       {ObtenerQRGInicio(o.Banda), ObtenerQRGFin(o.Banda)}};
    // EME and SAT contacts never count; a NULL propagation type is compared as empty and so is
    // kept.
    donde += Condicion{QStringLiteral("AND IFNULL(TipoPropa, '') NOT IN ('EME', 'SAT') "), {}};
    // Blank locators are dropped in SQL; the ones that remain are still checked row by row below.
    donde += Condicion{QStringLiteral("AND Locator <> '' AND Locator <> '      ' "), {}};
    ConsultaResumen q(
        QStringLiteral("FechaHora, Estacion, Modo, SWL, TipoPropa, Locator, Completado, MiLocator, IndUsado"), donde,
        QStringLiteral("rowid"));
    // An empty selection ends the report here through AvisarSinRegistros.
    if (q.Filas() == 0) return AvisarSinRegistros();
    AvanceResumen avance(q.Filas());
    // Fallbacks for contacts without their own locator or call used, cut to 6 and 20 characters.
    const QString locatorHabitual = vb::Trim(LeerLocatorHabitual()).left(6);
    const QString indicativoPrincipal = vb::Trim(LeerIndicativoPrincipal()).left(20);

    TablaDeTrabajo tabla(QStringLiteral("ActivityDX"));
    db::Database& bd = tabla.Base();
    SalidaResumen salida(o, destino);
    {
        db::Statement insertar(bd.connection(),
                               QStringLiteral("INSERT INTO ActivityDX (LocPro4, Estacion, Loc4, LocPropio, Locator, "
                                              "Fecha, Modo, Propa, IndUsado) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // Rows arrive in rowid order, so for each duplicate key the first contact in the log is
        // the one stored; the later ones are skipped before insertion.
        QSet<QString> vistos;
        while (q.Siguiente()) {
            avance.Avanzar();
            const QString locator = vb::Trim(q.Texto(cLocator)).toUpper();
            // SWL entries, incomplete contacts and locators that fail the check are skipped; the
            // locator is trimmed and uppercased before the check.
            if (q.Verdadero(cSWL) || !EsQSOCompleto(q.Texto(cCompletado)) || !EsLocatorValido(locator)) continue;
            Fila f;
            f.locPropio = vb::Trim(q.Texto(cMiLocator));
            if (f.locPropio.isEmpty()) f.locPropio = locatorHabitual;
            f.indUsado = vb::Trim(q.Texto(cIndUsado));
            if (f.indUsado.isEmpty()) f.indUsado = indicativoPrincipal;
            // The own square comes from the own locator, or from the usual one when the row has
            // none.
            f.locPro4 = f.locPropio.left(4).toUpper();
            f.estacion = q.Texto(cEstacion);
            f.loc4 = locator.left(4);
            const QString clave = ClaveDuplicado(f);
            if (vistos.contains(clave)) continue;
            vistos.insert(clave);
            // One prepared INSERT is reused; it is reset before each new set of bindings.
            insertar.reset();
            insertar.bind(1, db::nonNullText(f.locPro4));
            insertar.bind(2, db::nonNullText(f.estacion));
            insertar.bind(3, db::nonNullText(f.loc4));
            insertar.bind(4, db::nonNullText(f.locPropio));
            insertar.bind(5, db::nonNullText(locator));
            insertar.bind(6, q.Texto(cFechaHora));
            insertar.bind(7, db::nonNullText(q.Texto(cModo)));
            insertar.bind(8, db::nonNullText(q.Texto(cTipoPropa)));
            insertar.bind(9, db::nonNullText(f.indUsado));
            insertar.run();
        }
    }
    // The inserted rows are committed before the reads below query the same table.
    tabla.Confirmar();

    if (salida.EsMapa()) {
        // The map receives every distinct worked square of the kept rows, whether or not it
        // scored, in ascending order.
        db::Statement st(bd.connection(), QStringLiteral("SELECT DISTINCT Loc4 FROM ActivityDX ORDER BY Loc4"));
        while (st.step()) cuadriculas.Anyadir(st.raw(0).toString());
        salida.CerrarSalida();
        return true;
    }

    // The rows of each own square, in call order.
    QStringList propias;
    QHash<QString, QVector<Fila>> filasDe;
    QHash<QString, QStringList> indicativosDe;
    QStringList todosIndicativos;
    {
        // Ordering by LocPro4 first keeps each own square's rows together, and Estacion then rowid
        // puts them in call order, as EscribirHoja lists them.
        db::Statement st(bd.connection(),
                         QStringLiteral("SELECT LocPro4, Estacion, Loc4, LocPropio, Locator, Fecha, Modo, Propa, "
                                        "IndUsado FROM ActivityDX ORDER BY LocPro4, Estacion, rowid"));
        while (st.step()) {
            Fila f{st.raw(0).toString(), st.raw(1).toString(), st.raw(2).toString(),
                   st.raw(3).toString(), st.raw(4).toString(), st.raw(5).toString(),
                   st.raw(6).toString(), st.raw(7).toString(), st.raw(8).toString()};
            // Because equal own squares are adjacent, comparing with the last entry adds each one
            // once, in ascending order.
            if (propias.isEmpty() || propias.last() != f.locPro4) propias << f.locPro4;
            indicativosDe[f.locPro4] << f.indUsado;
            todosIndicativos << f.indUsado;
            filasDe[f.locPro4] << std::move(f);
        }
    }
    const Cabecera cabecera{anyo, o.Banda, TextoClase(o)};
    qint64 puntos = 0, multiplicadores = 0;
    QStringList cuadros;
    if (!propias.isEmpty()) {
        // The main own square, with the most rows (the first of equals),
        // comes first; the others follow in ascending order.
        QString principal = propias.first();
        // Only a strictly larger group replaces the main square. For example, JO30 with 12 rows,
        // JO31 with 20 and JO40 with 20 give the order JO31, JO30, JO40.
        for (const QString& p : propias)
            if (filasDe.value(p).size() > filasDe.value(principal).size()) principal = p;
        QStringList orden{principal};
        for (const QString& p : propias)
            if (p != principal) orden << p;
        int pagina = 0;
        // One set of multipliers for all sheets; after the loop it holds every square in the order
        // it was first met.
        Claves claves;
        for (const QString& p : orden)
            EscribirHoja(salida, filasDe.value(p), Distintos(indicativosDe.value(p)).join(QLatin1Char(',')), pagina,
                         cabecera, o.Banda, claves, puntos, multiplicadores);
        // The set is indexed from 1.
        for (int i = 1; i <= claves.Cuenta(); ++i) cuadros << claves.Clave(i);
    }

    // The summary sheet. A year with no qualifying contact is signed with
    // the main call and the usual own square.
    const QString indicativos =
        propias.isEmpty() ? indicativoPrincipal : Distintos(todosIndicativos).join(QLatin1Char(','));
    const QString locators = propias.isEmpty() ? locatorHabitual.left(4).toUpper() : propias.join(QLatin1Char(','));
    EscribirBloque(salida, cabecera, indicativos, locators);
    salida.EscribirLinea(QString());
    for (const QString& l : LineasTotalesActivityDX(puntos, multiplicadores)) salida.EscribirLinea(l);
    salida.EscribirLinea(QString());
    salida.EscribirLinea(QStringLiteral(" SUMMARY OF WORKED SQUARES (MULTIPLIERS)"));
    salida.EscribirLinea(QString(80, QLatin1Char('=')));
    // The squares are sorted before they become summary lines, so the listing does not follow the
    // order in which they were met.
    std::sort(cuadros.begin(), cuadros.end());
    for (const QString& l : LineasCuadriculas(cuadros)) salida.EscribirLinea(l);
    salida.CerrarSalida();
    return true;
}
