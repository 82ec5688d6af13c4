/*
 * Builds the fixed geometry of the five maps and does the pure arithmetic on Maidenhead-style
 * squares that the map window draws and scrolls with. A square's place comes from its character
 * codes: the field letter in characters 0 and 1 and the digit in characters 2 and 3, measured
 * against a map's corner squares in CuadriculaSupIzq and CuadriculaInfDer, indexed by map. The
 * label lists, the map choice, the option toggles and the scroll values are each computed from
 * their arguments alone, so they can be called in any order.
 */
#include "maps/GeometriaMapas.h"

#include <algorithm>

#include "core/Globales.h"
#include "platform/VB.h"
#include "radio/Mapas.h"

std::array<GeometriaMapa, kNumMapas> TablaGeometria() {
    // Fields in declaration order: 76 by 44.6 degrees, first boundaries at 0, no letters,
    // PrimeraLetra 0, letter offset 8 and 4 at size 18, number offset 0 and 0.35 at size 5; every
    // slot starts from this and the regional maps then override only their boundaries and letters.
    const GeometriaMapa regional{76, 44.6f, 0, 0, {}, {}, 0, 8, 4, 18, 0, 0.35f, 5};
    std::array<GeometriaMapa, kNumMapas> t{regional, regional, regional, regional, regional};
    t[kMapaEuropa].PrimeraLineaVert = 6;
    t[kMapaEuropa].PrimeraLineaHoriz = 2;
    t[kMapaEuropa].LetrasLongitud = QStringLiteral("HIJKLM");
    t[kMapaEuropa].LetrasLatitud = QStringLiteral("QPONML");
    t[kMapaEuropa].PrimeraLetra = 2;

    // The world map replaces its whole entry: 360 by 180 degrees, all 18 field letters,
    // PrimeraLetra 1, and number offsets and size left at 0.
    t[kMapaMundo] = {
        360, 180, 0, 0, QStringLiteral("ABCDEFGHIJKLMNOPQR"), QStringLiteral("RQPONMLKJIHGFEDCBA"), 1, 6.5f, 3,
        8,   0,   0, 0};

    // A negative first boundary lies left of the picture; NombresCampos still starts there, so the
    // first column of names falls outside it.
    t[kMapaUSA].PrimeraLineaVert = -8;
    t[kMapaUSA].PrimeraLineaHoriz = 4;
    t[kMapaUSA].LetrasLongitud = QStringLiteral("BCDEFGH");
    t[kMapaUSA].LetrasLatitud = QStringLiteral("PONMLK");
    t[kMapaUSA].PrimeraLetra = 2;

    t[kMapaAsia].PrimeraLineaVert = 4;
    t[kMapaAsia].PrimeraLineaHoriz = 0;
    t[kMapaAsia].LetrasLongitud = QStringLiteral("MNOPQR");
    t[kMapaAsia].LetrasLatitud = QStringLiteral("PONMLK");
    t[kMapaAsia].PrimeraLetra = 2;

    t[kMapaAustralia].PrimeraLineaVert = -6;
    t[kMapaAustralia].PrimeraLineaHoriz = -4;
    t[kMapaAustralia].LetrasLongitud = QStringLiteral("OPQRST");
    t[kMapaAustralia].LetrasLatitud = QStringLiteral("IHGFED");
    t[kMapaAustralia].PrimeraLetra = 1;
    return t;
}

QString RecursoMapa(int mapa) {
    static const char* const kFicheros[kNumMapas] = {"europa", "mundo", "usa", "asia", "australia"};
    // An index outside 0..4 is clamped to the nearest map, so -1 gives the Europe file and 7 the
    // Australia file.
    return QStringLiteral(":/mapas/%1.png").arg(QLatin1String(kFicheros[std::clamp(mapa, 0, kNumMapas - 1)]));
}

bool EsMapaLista(const QString& mapa) {
    return mapa == QLatin1String("LocatorsTrabajados") || mapa == QLatin1String("LocatorsConfirmados") ||
           mapa == QLatin1String("LocatorsPdtesConfirmar") || mapa.startsWith(QLatin1String("QSOs")) ||
           mapa.startsWith(QLatin1String("Cuadriculas")) || mapa == QLatin1String("ActivityDX") ||
           mapa == QLatin1String("MWS");
}

namespace {

// Character code of the place-th character (from 0); a missing one counts as
// 0, which keeps a short text far outside every map.
int Codigo(const QString& texto, int lugar) { return lugar < texto.size() ? texto.at(lugar).unicode() : 0; }

// A non-digit or missing character counts as 0, the same as a real '0'.
int Digito(const QString& texto, int lugar) {
    const int c = Codigo(texto, lugar);
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Degrees of longitude from the left edge of the upper-left square to the
// left edge of the square.
int UnidadesColumna(const QString& supIzq, const QString& q) {
    // Each field letter spans 10 squares of 2 degrees. Example: supIzq "IO70", q "JO71" gives
    // 2*(10*1+1-0) = 22 degrees.
    return 2 * (10 * (Codigo(q, 0) - Codigo(supIzq, 0)) + Digito(q, 2) - Digito(supIzq, 2));
}

// Rows of one degree from the lower-right square's row up to the square's.
int FilasArriba(const QString& infDer, const QString& q) {
    // Counted upwards from the lower-right corner, which CentrarQSO needs. Example: infDer "JN40",
    // q "JO41" gives 10*1+1-0 = 11 rows.
    return 10 * (Codigo(q, 1) - Codigo(infDer, 1)) + Digito(q, 3) - Digito(infDer, 3);
}

}  // namespace

// The same count as UnidadesColumna but in squares rather than degrees: "IO70" to "JO71" is 11
// columns.
int ColumnaCuadricula(const QString& supIzq, const QString& q) {
    return 10 * (Codigo(q, 0) - Codigo(supIzq, 0)) + (Digito(q, 2) - Digito(supIzq, 2));
}

int FilaCuadricula(const QString& supIzq, const QString& q) {
    // The letter and digit differences are reversed because rows grow southwards. Example: supIzq
    // "IO70", q "IN79" gives 10*1+(0-9) = 1.
    return 10 * (Codigo(supIzq, 1) - Codigo(q, 1)) + (Digito(supIzq, 3) - Digito(q, 3));
}

QRectF CajaCuadricula(const QString& supIzq, const QString& q) {
    // x is doubled because a column is 2 degrees wide, while a row is already 1 degree.
    return {2.0 * ColumnaCuadricula(supIzq, q), 1.0 * FilaCuadricula(supIzq, q), 2, 1};
}

std::vector<Rotulo> NombresCampos(const GeometriaMapa& g) {
    std::vector<Rotulo> nombres;
    int fila = g.PrimeraLetra;
    // Fields are 20 degrees by 10, and the loops include the far edge. The letter place restarts
    // at PrimeraLetra for every row, so place k of LetrasLongitud always pairs with the k-th
    // boundary column.
    for (int y = g.PrimeraLineaHoriz; y <= g.AltoGrados; y += 10) {
        int columna = g.PrimeraLetra;
        for (int x = g.PrimeraLineaVert; x <= g.AnchoGrados; x += 20) {
            nombres.push_back({x + g.DespXLetras, y + g.DespYLetras,
                               vb::Mid(g.LetrasLongitud, columna, 1) + vb::Mid(g.LetrasLatitud, fila, 1)});
            ++columna;
        }
        ++fila;
    }
    return nombres;
}

std::vector<Rotulo> NumerosCuadriculas(const GeometriaMapa& g, const QString& supIzq) {
    // The corner square shows its own two digits; longitude digits grow
    // eastwards and latitude digits fall southwards, both wrapping.
    std::vector<Rotulo> numeros;
    // The offset of 1000 keeps the counter positive while it falls, so % 10 wraps 0 to 9. Example:
    // "IO70" labels the first row "70" and the next "79".
    int latitud = static_cast<int>(vb::Val(supIzq.mid(3, 1))) + 1000;
    // One row per degree and one column per 2 degrees, far edge included. A 76 by 44.6 map gives
    // 45 rows of 39 labels.
    for (int y = 0; y <= g.AltoGrados; ++y) {
        int longitud = static_cast<int>(vb::Val(supIzq.mid(2, 1)));
        for (int x = 0; x <= g.AnchoGrados; x += 2) {
            numeros.push_back({x + g.DespXNumeros, y + g.DespYNumeros,
                               QString::number(longitud % 10) + QString::number(latitud % 10)});
            ++longitud;
        }
        --latitud;
    }
    return numeros;
}

// A contact opens on the first regional map, in the order Europe, USA, Asia, Australia, that holds
// both squares, and otherwise on the world map. A list kind follows tipoDeMapa, and every other
// kind opens on Europe.
int ElegirMapa(const QString& mapa, const QString& locator, const QString& miLocator, const QString& tipoDeMapa) {
    if (mapa == QLatin1String("QSO")) {
        if (EstaEnMapaEuropa(miLocator) && EstaEnMapaEuropa(locator)) return kMapaEuropa;
        if (EstaEnMapaUSA(miLocator) && EstaEnMapaUSA(locator)) return kMapaUSA;
        if (EstaEnMapaAsia(miLocator) && EstaEnMapaAsia(locator)) return kMapaAsia;
        if (EstaEnMapaAustralia(miLocator) && EstaEnMapaAustralia(locator)) return kMapaAustralia;
        return kMapaMundo;
    }
    if (EsMapaLista(mapa)) {
        if (tipoDeMapa == QLatin1String("Europa")) return kMapaEuropa;
        if (tipoDeMapa == QLatin1String("USA")) return kMapaUSA;
        if (tipoDeMapa == QLatin1String("Asia")) return kMapaAsia;
        if (tipoDeMapa == QLatin1String("Australia")) return kMapaAustralia;
        return kMapaMundo;
    }
    return kMapaEuropa;
}

OpcionesRejilla AlternarCuadriculas(OpcionesRejilla o) {
    // Turning the coarse grid off clears all three options, because the fine grid and the numbers
    // depend on it.
    if (o.Cuadriculas) return {};
    o.Cuadriculas = true;
    return o;
}

OpcionesRejilla AlternarPequenyas(OpcionesRejilla o) {
    // Turning the fine grid off takes the numbers with it, and turning it on brings in the coarse
    // grid.
    if (o.Pequenyas) {
        o.Pequenyas = false;
        o.Numeros = false;
    } else {
        o.Pequenyas = true;
        o.Cuadriculas = true;
    }
    return o;
}

OpcionesRejilla AlternarNumeros(OpcionesRejilla o) {
    if (o.Numeros) {
        o.Numeros = false;
        return o;
    }
    // Turning the numbers on needs both grids, so it sets all three.
    return {true, true, true};
}

int ValorConMaximoNuevo(int valor, int maximoViejo, int maximoNuevo) {
    // The percentage is rounded to a whole number before it is rescaled. Example: 30 of 200 is
    // 15%, and with a new maximum of 500 the result is 75. An old maximum of 0 gives 0.
    const int porcentaje = maximoViejo == 0 ? 0 : vb::CLng(valor * 100.0 / maximoViejo);
    return vb::CLng(porcentaje * static_cast<double>(maximoNuevo) / 100.0);
}

PosicionVista CentrarQSO(int mapa, const GeometriaMapa& g, const QString& locator, const QString& miLocator,
                         double visibleX, double visibleY) {
    const QString& supIzq = CuadriculaSupIzq[mapa];
    const QString& infDer = CuadriculaInfDer[mapa];
    // The midpoint is taken between the left and lower edges of the two squares, in degrees from
    // the left edge and in rows up from the bottom row.
    const double mx = (UnidadesColumna(supIzq, locator) + UnidadesColumna(supIzq, miLocator)) / 2.0;
    const double my = (FilasArriba(infDer, locator) + FilasArriba(infDer, miLocator)) / 2.0;
    const double xp = 100.0 * mx / g.AnchoGrados;
    // The rows count upwards, so the percentage is flipped to measure from the top, matching the
    // vertical bar.
    const double yp = 100.0 - 100.0 * my / g.AltoGrados;
    PosicionVista p;
    // Puts the view's left edge at the centre minus half the visible width, as a share of the
    // scrollable range. Example: xp 50 with visibleX 40 gives 100*(50-20)/60 = 50. A fully visible
    // axis gives 100, which avoids dividing by zero.
    p.h = visibleX >= 100 ? 100 : 100.0 * (xp - visibleX / 2) / (100 - visibleX);
    p.v = visibleY >= 100 ? 100 : 100.0 * (yp - visibleY / 2) / (100 - visibleY);
    // A centre near an edge would give a value outside the bar, so both values are clamped to
    // 0..100.
    p.h = std::clamp(p.h, 0.0, 100.0);
    p.v = std::clamp(p.v, 0.0, 100.0);
    return p;
}

int ValorBarra(double porcentaje, int maximo) { return vb::CLng(porcentaje * maximo / 100.0); }
