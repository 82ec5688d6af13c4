#include "reports/Resumenes.h"

#include "reports/Estadisticas.h"
#include "reports/Resumen.h"
#include "reports/ResumenCuadriculas.h"
#include "reports/ResumenPrimeros.h"
#include "reports/ResumenQSOs.h"

namespace {

MostrarGrafico& mostrarGrafico() {
    static MostrarGrafico m;
    return m;
}

}  // namespace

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
    if (resumen == QLatin1String("EstadisticasPropa")) p.sinDestino = EstadisticaPropagacion;
    if (resumen == QLatin1String("EstadisticasBanda")) p.sinDestino = EstadisticaBandas;
    return p;
}

void EstablecerMostrarGrafico(MostrarGrafico mostrar) { mostrarGrafico() = std::move(mostrar); }

void MostrarGraficoResumen(const QString& tipoEstadistica) {
    if (mostrarGrafico()) mostrarGrafico()(tipoEstadistica);
}
