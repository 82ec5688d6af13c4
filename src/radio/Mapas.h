#pragma once

// Regional map areas, the square to the east, and the Spanish province of a
// plate code or of a locator.

#include <QString>

#include "db/Recordset.h"

// Whether the square of a locator lies inside a regional map area, edges
// included. Only characters 1 to 4 are read, as they stand (no upper-casing).
bool EstaEnMapaEuropa(const QString& locator);
bool EstaEnMapaUSA(const QString& locator);
bool EstaEnMapaAsia(const QString& locator);
bool EstaEnMapaAustralia(const QString& locator);

// The next square to the east, on the same row; field "R" is followed by
// field "A" across the date line.
QString ObtenerCuadriculaEste(const QString& cuadricula);

// The name of the province with this plate code (letter case ignored), or
// the empty text.
QString ObtenerProvincia(const QString& matricula);

// The province code (or codes joined by ",") of a 6-character locator from
// table TPEA, or "?" when the table does not place it.
QString ObtenerProvinciaTPEA(const QString& locator);

// The rows read by the last ObtenerProvinciaTPEA.
extern db::Recordset RSTPEA;
