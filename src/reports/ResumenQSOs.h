#pragma once

#include <QString>

struct OpcionesResumen;
class ListaDeCuadriculas;

// The contact list: the contacts that match the options, oldest first, 55
// to a page, with the distance from the own locator; for the map, their
// squares. False (after telling the user) when the selection is empty.
bool ResumenQSOs(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas);
