#pragma once

#include <QString>
#include <QStringList>

struct OpcionesResumen;
class ListaDeCuadriculas;

// The most-wanted squares: the squares of the Europe map within 1000 or
// 2200 km of a reference locator that are still needed on 2 m by
// terrestrial propagation (never worked there, or on request worked but not
// confirmed), written 16 a line by field under the outside group's page
// header, or handed to the map. False (after telling the user) when the
// range table is empty or there is no usable reference locator.
bool ResumenMWS(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas);

// The squares of one range row: from `desde` eastwards up to and including
// `hasta`. A row whose end is never met on the way ends after one full
// circle of 180 squares; a start that is no square gives none.
QStringList CuadriculasDeTramo(const QString& desde, const QString& hasta);

// Whether a square at this distance lies within the chosen range; the
// limit itself is inside.
inline bool DentroDelRango(float distancia, bool rango1000) { return distancia <= (rango1000 ? 1000.0f : 2200.0f); }

// Square lines per page: the page header takes six lines, and the first
// page three more for its title.
inline constexpr int kUltimaLineaMWS = 60;
