#pragma once

#include <QString>

#include <functional>

struct OpcionesResumen;
class ListaDeCuadriculas;

// Which procedure produces each kind of the summary window. A summary with
// a destination writes to the screen copy, a file or the printer, or fills
// the squares for the map; the statistics and the QSL-label selection take
// none. Each returns true when it produced its output.
using ResumenConDestino = bool (*)(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas);
using ResumenSinDestino = bool (*)(const OpcionesResumen& o);

struct ProcedimientoResumen {
    ResumenConDestino conDestino = nullptr;
    ResumenSinDestino sinDestino = nullptr;
    // The map buttons run the procedure with the map destination.
    bool mapa = false;
};

// The procedure of a kind; none (both empty) for a kind not built yet or
// unknown, whose buttons then do nothing after the check of the options.
ProcedimientoResumen ProcedimientoDe(const QString& resumen);

// The statistics chart: the chart window installs the function that shows
// it modally for "EstadisticasPropa" or "EstadisticasBanda".
using MostrarGrafico = std::function<void(const QString& tipoEstadistica)>;
void EstablecerMostrarGrafico(MostrarGrafico mostrar);
void MostrarGraficoResumen(const QString& tipoEstadistica);
