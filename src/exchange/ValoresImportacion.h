#pragma once

#include <QString>

// Readers of the values other programs' logs hold, shared by the importers.

// A frequency written as text, in MHz: "144.300 MHZ" gives 144.3, " 10 ghz "
// 10000; a satellite's name (holding "AO", "RS" or "FO") gives 0. Any other
// text gives 0 and sets `ilegible`, so that the importer can say once, at
// the end, how many frequencies it could not read.
double ObtenerFrecuenciaDeTexto(const QString& texto, bool* ilegible = nullptr);

// A remark grows by a labelled value ("WAS-TPEA: PM"): a value that is blank
// after trimming adds nothing; otherwise " / " goes first when the remark
// holds something already.
void AnyadirAObservaciones(QString& observaciones, const QString& etiqueta, const QString& valor);
