/*
 * Builds the two title texts of a summary's map (the map's title key and a station line) from the
 * summary options, then shows the map. Display goes through a function-local static MostrarMapa.
 * When one is installed, it receives the whole EntregaMapa. Otherwise the squares are placed in
 * the global ListaCuadriculas and MostrarMapaLista is called.
 */
#include "core/Configuracion.h"
#include "core/Textos.h"
#include "core/Utilidades.h"
#include "maps/AbrirMapa.h"
#include "maps/ListaCuadriculas.h"
#include "reports/Resumen.h"

namespace {

MostrarMapa& mostrarMapa() {
    static MostrarMapa m;
    return m;
}

// The map's title member for the worked, confirmed or pending choice.
QString Eleccion(const OpcionesResumen& o, const QString& trabajadas, const QString& confirmadas,
                 const QString& pendientes) {
    // 'T' selects worked and 'C' confirmed. Any other value falls through to pending.
    if (o.Trabajadas == QLatin1Char('T')) return trabajadas;
    if (o.Trabajadas == QLatin1Char('C')) return confirmadas;
    return pendientes;
}

}  // namespace

void PrepararTituloMapa(const OpcionesResumen& o, EntregaMapa& e) {
    const QString& r = o.Resumen;
    const QString blanco = QStringLiteral(" ");
    // Summary kinds other than the four named here leave e.Mapa and e.Estacion as they were.
    if (r == QLatin1String("QSOs") || r == QLatin1String("Cuadriculas")) {
        e.Mapa = r == QLatin1String("QSOs")
                     ? Eleccion(o, QStringLiteral("QSOsTrabajados"), QStringLiteral("QSOsConfirmados"),
                                QStringLiteral("QSOsPdtesConfirmar"))
                     : Eleccion(o, QStringLiteral("CuadriculasTrabajadas"), QStringLiteral("CuadriculasConfirmadas"),
                                QStringLiteral("CuadriculasPdtesConfirmar"));
        // The line reads as: main call, blank, the "in band" text, the band, then the "from" and
        // "to" texts, each followed by its bound from the options.
        e.Estacion = LeerIndicativoPrincipal() + blanco + ObtenerTexto(QStringLiteral("En(Banda)")) + blanco + o.Banda +
                     blanco + ObtenerTexto(QStringLiteral("DesdeEl")) + blanco + o.Desde + blanco +
                     ObtenerTexto(QStringLiteral("Al")) + blanco + o.Hasta;
    } else if (r == QLatin1String("ActivityDX")) {
        e.Mapa = QStringLiteral("ActivityDX");
        e.Estacion = QStringLiteral("- ") + o.Anyo + QStringLiteral(" / ") + LeerIndicativoPrincipal() + blanco +
                     ObtenerTexto(QStringLiteral("En(Banda)")) + blanco + o.Banda + QStringLiteral(" (") + o.Modo +
                     QLatin1Char(')');
    } else if (r == QLatin1String("MWS")) {
        e.Mapa = QStringLiteral("MWS");
        // Rango1000 picks the 1000 km range and anything else 2200 km. The date is the current
        // one, so the title depends on the day it is built.
        e.Estacion = QStringLiteral("/ ") + LeerIndicativoPrincipal() + QStringLiteral(" (") + o.Locator +
                     QStringLiteral(" -> ") + (o.Rango1000 ? QStringLiteral("1000 Km.") : QStringLiteral("2200 Km.")) +
                     QStringLiteral(") / ") + FechaATexto(QDateTime::currentDateTime(), QStringLiteral("DD/MM/YYYY"));
    }
}

void EstablecerMostrarMapa(MostrarMapa mostrar) { mostrarMapa() = std::move(mostrar); }

void MostrarMapaResumen(const EntregaMapa& e) {
    if (mostrarMapa()) {
        mostrarMapa()(e);
        return;
    }
    // MostrarMapaLista receives only the titles and the map type, so the squares go through the
    // global list first.
    ListaCuadriculas = e.Cuadriculas;
    MostrarMapaLista(e.Mapa, e.Estacion, e.TipoDeMapa);
}
