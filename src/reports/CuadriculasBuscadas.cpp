/*
 * Lists the most-wanted squares: squares from the range tables that lie within the chosen distance
 * of a reference locator and are still needed on 2 m by terrestrial propagation. ResumenMWS reads
 * the range rows and expands each row eastwards into squares with CuadriculasDeTramo. It measures
 * each square against the reference and checks it in a hash of 2 m confirmations read once,
 * keeping each square once in the order it was found. The squares then go to the map, or are
 * sorted and written as lines. EscribirLineaMWS then counts the lines on the page and repeats the
 * header through EscribirCabeceraMWS when a page is full.
 */
#include "reports/CuadriculasBuscadas.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include "core/Configuracion.h"
#include "core/Estado.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/Utilidades.h"
#include "core/WEstado.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "maps/ResumenRapido.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "radio/Locators.h"
#include "radio/Mapas.h"
#include "reports/Resumen.h"

namespace {

// Going east, the same row of squares comes back after 18 fields of 10.
constexpr int kCuadriculasPorVuelta = 180;
constexpr int kLineaTrasCabecera = 7;

struct Tramo {
    QString desde, hasta;
};

// What the page header of the list shows besides the page number.
struct CabeceraMWS {
    QString indicativo;
    QString locator;
    QString fecha;
    bool rango1000 = true;
};

QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }

// Writes the six header lines, bold on the printer, advances the page
// number and returns the number of the next line on the page.
int EscribirCabeceraMWS(SalidaResumen& salida, int& pagina, const CabeceraMWS& c) {
    // Map output has no header; the 0 is never used as a line count there.
    if (salida.EsMapa()) return 0;
    salida.Negrita(true);
    salida.EscribirLinea(Blancos(9) + QStringLiteral("M W S / D X C C") + Blancos(14) + QStringLiteral("Callsign  : ") +
                         c.indicativo);
    salida.EscribirLinea(Blancos(38) + QStringLiteral("Locator   : ") + c.locator);
    salida.EscribirLinea(Blancos(3) + QStringLiteral("Most Wanted Squares / DXCCs") + Blancos(8) +
                         QStringLiteral("Date      : ") + c.fecha);
    salida.EscribirLinea(
        Blancos(38) + (c.rango1000 ? QStringLiteral("Range     : 1000 Km.") : QStringLiteral("Range     : 2200 Km.")));
    salida.EscribirLinea(Blancos(6) + QStringLiteral("VHF-DX-Gruppe DL-West") + Blancos(11) +
                         QStringLiteral("Page      :") + vb::Str(pagina));
    salida.EscribirLinea(Guiones(80));
    salida.Negrita(false);
    // The header prints the current page number; afterwards pagina holds the next page's number.
    ++pagina;
    return kLineaTrasCabecera;
}

void EscribirLineaMWS(SalidaResumen& salida, const QString& linea, int& contador, int& pagina, const CabeceraMWS& c) {
    if (contador > kUltimaLineaMWS) {
        salida.NuevaPagina();
        contador = EscribirCabeceraMWS(salida, pagina, c);
    }
    salida.EscribirLinea(linea);
    ++contador;
}

std::vector<Tramo> LeerTramos(bool maritimas) {
    // One of two fixed table names, never outside input.
    const QString tabla = maritimas ? QStringLiteral("CuadEurMar") : QStringLiteral("CuadEurTerr");
    std::vector<Tramo> tramos;
    db::Statement st(BDTablas.connection(),
                     QStringLiteral("SELECT Desde, Hasta FROM ") + tabla + QStringLiteral(" ORDER BY rowid"));
    while (st.step()) tramos.push_back({st.raw(0).toString(), st.raw(1).toString()});
    return tramos;
}

// The confirmations of every square worked on 2 m by terrestrial
// propagation, read once instead of once per square.
QHash<QString, qint64> CuadriculasTrabajadas2m() {
    QHash<QString, qint64> trabajadas;
    db::Statement st(BDLog.connection(), QStringLiteral("SELECT Locator, NroConfirmaciones FROM locators "
                                                        "WHERE Banda = '2 m.' AND TipoPropa = 'T'"));
    while (st.step()) {
        // Keys are uppercased so that the uppercased squares from CuadriculasDeTramo find them.
        const QString cuadricula = st.raw(0).toString().toUpper();
        // A square has one row per band and class; should two spellings
        // exist, a confirmation in either counts.
        trabajadas[cuadricula] = std::max(trabajadas.value(cuadricula, 0), st.raw(1).toLongLong());
    }
    return trabajadas;
}

}  // namespace

QStringList CuadriculasDeTramo(const QString& desde, const QString& hasta) {
    QStringList cuadriculas;
    // Only the first four characters, trimmed and uppercased, form the square; a start that fails
    // the check gives an empty list.
    QString c = vb::Trim(desde).toUpper().left(4);
    if (!EsCuadriculaValida(c)) return cuadriculas;
    const QString fin = vb::Trim(hasta).toUpper().left(4);
    // Each square is added before it is compared with the end, so the end square is included; a
    // row whose start equals its end gives that one square.
    for (int i = 0; i < kCuadriculasPorVuelta; ++i) {
        cuadriculas << c;
        if (c == fin) break;
        c = ObtenerCuadriculaEste(c);
    }
    return cuadriculas;
}

bool ResumenMWS(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas) {
    CierreEstado cierre;
    EstadoMostrar(QStringLiteral("ResumenEnCurso"));
    cuadriculas.Vaciar();
    const std::vector<Tramo> tramos = LeerTramos(o.Avisar);
    if (tramos.empty()) return AvisarSinRegistros();
    // One progress step per range row, advanced after each row is checked.
    EstadoBarra(static_cast<int>(tramos.size()));

    // The options' locator, or the usual one when the options give none, is trimmed and uppercased
    // before it is checked.
    const QString referencia = vb::UCase(vb::Trim(o.Locator.isEmpty() ? LocatorHabitual : o.Locator));
    if (!EsLocatorValido(referencia)) {
        // With no own locator there is nothing to measure from.
        vb::MsgBox(ObtenerTexto(QStringLiteral("Locator4NoOK")), vb::vbExclamation,
                   ObtenerTexto(QStringLiteral("Atencion")));
        return false;
    }
    const QHash<QString, qint64> trabajadas = CuadriculasTrabajadas2m();
    // With 'C', a square that was worked but has 0 confirmations is still wanted; otherwise any
    // worked square is left out.
    const bool tambienSinConfirmar = o.Trabajadas == QLatin1Char('C');

    QStringList buscadas;
    QSet<QString> vistas;
    for (const Tramo& t : tramos) {
        for (const QString& c : CuadriculasDeTramo(t.desde, t.hasta)) {
            if (!DentroDelRango(CalcularDistancia(c, referencia), o.Rango1000)) continue;
            const auto it = trabajadas.constFind(c);
            // For example, a square absent from the log is always wanted, one with 0 confirmations
            // only under 'C', and one with 2 confirmations never.
            const bool buscada = it == trabajadas.constEnd() || (tambienSinConfirmar && it.value() == 0);
            // Range rows may overlap, so vistas keeps each square only once, at its first place.
            if (buscada && !vistas.contains(c)) {
                vistas.insert(c);
                buscadas << c;
            }
        }
        EstadoAvanzar();
    }

    SalidaResumen salida(o, destino);
    if (salida.EsMapa()) {
        // The map gets the squares in the order found; only the printed list is sorted.
        for (const QString& c : buscadas) cuadriculas.Anyadir(c);
    } else {
        const CabeceraMWS cabecera{LeerIndicativoPrincipal(), referencia,
                                   FechaATexto(QDateTime::currentDateTime(), QStringLiteral("DD/MM/YYYY")),
                                   o.Rango1000};
        int pagina = 1;
        int contador = EscribirCabeceraMWS(salida, pagina, cabecera);
        salida.EscribirLinea(QString());
        salida.EscribirLinea(QStringLiteral("M)ost (W)anted (S)quares:"));
        salida.EscribirLinea(QString(25, QLatin1Char('=')));
        // The blank line, the title and its underline are counted, so the page break uses the real
        // line position.
        contador += 3;
        for (const QString& linea : LineasCuadriculas(OrdenarLista(buscadas, QStringLiteral("Ascendente"))))
            EscribirLineaMWS(salida, linea, contador, pagina, cabecera);
    }
    salida.CerrarSalida();
    return true;
}
