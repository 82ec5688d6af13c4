#pragma once

#include <QString>

struct OpcionesResumen;
class ListaDeCuadriculas;

// The worked squares: per four-character square of the selected contacts
// its contacts, confirmations and first contact, in square order, 52 to a
// page, then the totals and the longest distance; for the map, the listed
// squares. The squares pass through the scratch table Iniciales. False
// (after telling the user) when the selection is empty.
bool ResumenCuadriculas(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas);
