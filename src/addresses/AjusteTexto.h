#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include "platform/Printer.h"

// Keeping printed address texts on their label or envelope: the room the
// printer can print on, and a text made to fit a width by shrinking its
// font and, as the last resort, cutting it.
namespace direcc {

// The least distance from the paper's edges kept free of text, in twips
// (4 mm): a PDF file reports no unprintable margin, but a printer it is
// printed on later has one.
inline constexpr double kMargenMinimoPapel = 4 * 56.7;
// The room kept free inside a label along its right and bottom edges, in
// twips (2 mm), so that no text runs up to the cut of the next label.
inline constexpr double kMargenInternoEtiqueta = 2 * 56.7;
// The least font size a text is shrunk to before it is cut, in points.
inline constexpr double kTamanyoMinimo = 6;

// The page in twips less the printer's unprintable margin, and never less
// than kMargenMinimoPapel, on every side.
QRectF ZonaImprimible(const vb::Printer& p);

// A text as it is printed: its characters, its font size, and how far its
// top goes down so that its bottom stays where it stood in its own size.
struct TextoAjustado {
    QString texto;
    double tamanyo = 0;
    double bajada = 0;
};

// The text as it fits `ancho` twips in the printer's font: as it is when it
// fits; else in the largest smaller size, in half points down to
// kTamanyoMinimo (never below the font's own size), that fits; else at that
// least size with the end of the text cut off, possibly to nothing. Leaves
// the printer's font at the size answered.
TextoAjustado AjustarAncho(vb::Printer& p, const QString& texto, double ancho);

// Prints `separador` in black and `texto` after it in `color`, in the
// printer's font, from the current position: both fitted together into
// `ancho` by AjustarAncho, a cut taking the end of the text and the
// separator going when no text is left. Bottoms stay where the font's own
// size puts them; afterwards y is where it was and x after the text.
void ImprimirAjustado(vb::Printer& p, const QString& separador, const QString& texto, const QColor& color,
                      double ancho);

}  // namespace direcc
