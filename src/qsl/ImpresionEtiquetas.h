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

// Rows printed on each sheet: all rows with the last-row option, else the
// bottom row is left blank. Never below 0.
int FilasPorHoja(const GeometriaHoja& hoja, bool ultimaFila);
// Labels printed on each sheet; 0 when the geometry holds none.
int EtiquetasPorHoja(const GeometriaHoja& hoja, bool ultimaFila);

// Prints `total` labels on as many sheets of `filas` rows as they need,
// starting a new page between two sheets and none after the last label.
// Calls `etiqueta` with the number of each label (from 0) and its corner.
// Answers how many labels it placed: none when a sheet holds none.
int ImprimirHojas(vb::Printer& p, const GeometriaHoja& hoja, int filas, int total,
                  const std::function<void(int, const QPointF&)>& etiqueta);

// Runs `trabajo` and ends the print job; when `trabajo` fails the job is
// thrown away and the error goes on to the caller.
void TrabajoImpresion(vb::Printer& p, const std::function<void()>& trabajo);

}  // namespace qsl
