#pragma once

#include <QString>
#include <QStringList>

struct OpcionesResumen;
class ListaDeCuadriculas;

// The yearly log of the Activity DX contest on 2 m or 70 cm: per own
// square, the contacts that score a point or a new multiplier, 26 to a page
// with page subtotals, then the summary sheet with points, multipliers,
// total score and the worked squares; for the map, the worked squares. The
// qualifying contacts of the year pass, one per own square, station and
// square (letter case not counting), through the scratch table ActivityDX
// of work.mdb. False (after telling the user) when the year's selection is
// empty.
bool ResumenActivityDX(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas);

// A contact scores a point from 500 km on 2 m and from 300 km on 70 cm,
// the limit included.
bool PuntoActivityDX(float distancia, const QString& banda);

// The total lines of the summary sheet: points, multipliers, the rule and
// the score, every number ending in column 18.
QStringList LineasTotalesActivityDX(qint64 puntos, qint64 multiplicadores);
