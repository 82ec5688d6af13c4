#pragma once

#include <QString>

struct OpcionesResumen;
class ListaDeCuadriculas;

// The propagation openings: per propagation type, runs of counted contacts
// each at most one hour after the one before, one line per opening with its
// times, contacts, squares and best DX. A group choice (terrestrial,
// terrestrial and EME, all) gives one section per type that has contacts,
// each followed by a page break. When no type summarised has contacts, the
// user is told, nothing is written and the result is false.
bool ResumenAperturas(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas);

// The propagation codes a choice of the window summarises, in list order.
QStringList TiposDeAperturas(const OpcionesResumen& o);
