#pragma once

#include <array>

#include "addresses/FormatoDireccion.h"
#include "addresses/MuestraDireccion.h"
#include "platform/Printer.h"

// One envelope on the printer: the six elements of the sample at their fixed
// places on an envelope page, each in its element's font and colour.
namespace direcc {

// The envelope page and the places on it, in twips.
inline constexpr double kAltoSobre = 6840;
inline constexpr double kAnchoSobre = 9975;
inline constexpr double kIzquierdaSobre = 5000;
inline constexpr double kArribaSobre = 2500;
inline constexpr double kIzquierdaPaisSobre = 5700;
// How far left an address too wide for its place may start: its distance
// from the left edge is then that of its top from the top edge.
inline constexpr double kIzquierdaMinimaSobre = 2500;

// Colour mode 2 when any of the six colours is not black, printed or not.
int ModoColorSobre(const FormatoDireccion& formato);

// Sets the printer's font from an element, property by property (name,
// bold, italic, underline, name again, size); never strikethrough.
void FuenteImpresora(vb::Printer& p, const FormatoElemento& e);
// An element's text colour, from the packed value the format keeps.
QColor ColorImpresora(const FormatoElemento& e);

// Prints the envelope and ends the document: the texts are the sample's
// captions, the first row is aligned by the heights of its call and name
// labels. An address wider than the room right of its place starts further
// left, and a line still too wide is shrunk and then cut, so that nothing
// falls off the envelope. Errors of the printer go to the caller, the job
// thrown away.
void ImprimirSobre(vb::Printer& p, const MuestraDireccion& muestra, const FormatoDireccion& formato,
                   const std::array<bool, kElementos>& imprimir);

// The print buttons: beeps as a plain button, prints on the program's
// printer and reports a failed or cancelled job in a message box.
void BotonImprimirSobre(const MuestraDireccion& muestra, const FormatoDireccion& formato,
                        const std::array<bool, kElementos>& imprimir);

}  // namespace direcc
