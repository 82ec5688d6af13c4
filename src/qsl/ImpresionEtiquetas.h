#pragma once

#include <QPointF>

#include <functional>

#include "platform/Printer.h"
#include "qsl/GeometriaEtiquetas.h"

// Printing sheets of labels: the printer set up for the label stock, the
// labels of a sheet placed row by row, and one print job that either ends
// whole or is thrown away.
namespace qsl {

// Colour mode, then paper: fanfold (code 40) for continuous paper, A4 when
// the printer refuses it or the sheets are cut; portrait when asked.
void PrepararImpresora(vb::Printer& p, int modoColor, bool papelContinuo, bool vertical);

// Calls `etiqueta` with the top-left corner of each label of `filas` rows of
// the sheet, row by row and left to right, until it answers false. Answers
// how many labels it placed.
int ImprimirHoja(const GeometriaHoja& hoja, int filas, const std::function<bool(const QPointF&)>& etiqueta);

// Runs `trabajo` and ends the print job; when `trabajo` fails the job is
// thrown away and the error goes on to the caller.
void TrabajoImpresion(vb::Printer& p, const std::function<void()>& trabajo);

}  // namespace qsl
