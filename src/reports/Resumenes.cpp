/*
 * Maps each summary kind's name to the function that produces it and tells whether its map buttons
 * run it too. Also holds the function, installed by the chart window, that shows the statistics
 * chart.
 */
#include "reports/Resumenes.h"

#include "reports/ActivityDX.h"
#include "reports/CuadriculasBuscadas.h"
#include "reports/Estadisticas.h"
#include "reports/EstadoDiplomas.h"
#include "reports/EstadoProvincias.h"
#include "reports/EtiquetasSeleccion.h"
#include "reports/ListadoLibro.h"
#include "reports/Resumen.h"
#include "reports/ResumenAperturas.h"
#include "reports/ResumenCuadriculas.h"
#include "reports/ResumenDiploma.h"
#include "reports/ResumenPrimeros.h"
#include "reports/ResumenQSOs.h"

namespace {

// Built on first use, so it exists whatever the order in which statics are initialised.
MostrarGrafico& mostrarGrafico() {
    static MostrarGrafico m;
    return m;
}

}  // namespace

// Each test is separate: a name that matches none leaves both pointers null and mapa false; any
// name beginning with "Diploma" goes to ResumenDiploma.
ProcedimientoResumen ProcedimientoDe(const QString& resumen) {
    ProcedimientoResumen p;
    if (resumen == QLatin1String("QSOs")) {
        p.conDestino = ResumenQSOs;
        p.mapa = true;
    }
    if (resumen == QLatin1String("Iniciales")) p.conDestino = ResumenIniciales;
    if (resumen == QLatin1String("Cuadriculas")) {
        p.conDestino = ResumenCuadriculas;
        p.mapa = true;
    }
    if (resumen == QLatin1String("Prefijos") || resumen == QLatin1String("DXCC") ||
        resumen == QLatin1String("ZonasCQ") || resumen == QLatin1String("Continentes"))
        p.conDestino = ResumenPrefijos;
    if (resumen == QLatin1String("Provincias")) p.conDestino = ResumenProvincias;
    if (EsTipoDiploma(resumen)) p.conDestino = ResumenDiploma;
    if (resumen == QLatin1String("Listado")) p.conDestino = ListadoLibro;
    if (resumen == QLatin1String("Aperturas")) p.conDestino = ResumenAperturas;
    // The statistics and the label selection take only the options, so they use sinDestino.
    if (resumen == QLatin1String("EstadisticasPropa")) p.sinDestino = EstadisticaPropagacion;
    if (resumen == QLatin1String("EstadisticasBanda")) p.sinDestino = EstadisticaBandas;
    if (resumen == QLatin1String("ActivityDX")) {
        p.conDestino = ResumenActivityDX;
        p.mapa = true;
    }
    if (resumen == QLatin1String("MWS")) {
        p.conDestino = ResumenMWS;
        p.mapa = true;
    }
    if (resumen == QLatin1String("Etiquetas")) p.sinDestino = SeleccionEtiquetas;
    return p;
}

// Replaces any function installed before.
void EstablecerMostrarGrafico(MostrarGrafico mostrar) { mostrarGrafico() = std::move(mostrar); }

// Does nothing until EstablecerMostrarGrafico has installed a function.
void MostrarGraficoResumen(const QString& tipoEstadistica) {
    if (mostrarGrafico()) mostrarGrafico()(tipoEstadistica);
}
