#pragma once

#include <QString>

struct OpcionesResumen;
class ListaDeCuadriculas;

// The printed logbook: one line of up to 129 characters per contact, in
// record-number order, with a notes field that gathers what else is worth
// printing, NroLineasLog contact lines to a page under a header 132
// characters wide (landscape on the printer). Only the dates, the own
// locator and the band select. False (after telling the user) when the
// selection is empty.
bool ListadoLibro(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas);

// Joins a piece to the notes with "/" between pieces; an empty piece adds
// nothing.
void UnirConBarra(QString& acumulado, const QString& pieza);
