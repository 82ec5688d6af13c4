#pragma once

#include <QString>

struct OpcionesResumen;
class ListaDeCuadriculas;

// The width of the contact list's rules: a line's 80 characters and the
// two of the mark behind an approximate distance, so that a five-digit
// distance and its mark stay within them.
inline constexpr int kAnchoListadoQSOs = 82;

// The contact list: the contacts that match the options, oldest first, 55
// to a page, with the distance from the own locator; for the map, their
// squares. False (after telling the user) when the selection is empty.
bool ResumenQSOs(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas);
