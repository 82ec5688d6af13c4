#pragma once

#include <QList>
#include <QStringList>

struct OpcionesResumen;

// The rows of the statistics chart, handed from the counts to the chart
// window: row i (from 0) is labelled RotulosEstadistica[i] and valued
// CuentasEstadistica[i]. Both always have the same length; each run that
// finds contacts replaces them, one that finds none leaves them as they were.
extern QList<qint32> CuentasEstadistica;
extern QStringList RotulosEstadistica;

// The selected contacts per propagation type, counted by the database, in
// ascending type order. False, after telling the user, when no contact
// matched. Sets the chart window's three title lines.
bool EstadisticaPropagacion(const OpcionesResumen& o);

// The selected contacts per band, read in ascending frequency order, the
// bands in the order first met. False, after telling the user, when no
// contact matched; true also when none of them could be counted (no rows).
bool EstadisticaBandas(const OpcionesResumen& o);
