#pragma once

#include <QString>

struct OpcionesResumen;
class ListaDeCuadriculas;

// The first contacts: the earliest considered contact with each station
// (a call exactly as logged), numbered in the order first met and listed
// chronologically or by call, 55 to a page. The stations pass through the
// scratch table Iniciales. False (after telling the user) when the
// selection is empty.
bool ResumenIniciales(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas);
