#pragma once

#include <QRectF>
#include <QString>

#include <array>
#include <functional>
#include <optional>

#include "addresses/FormatoDireccion.h"
#include "addresses/MuestraDireccion.h"
#include "platform/Printer.h"
#include "qsl/GeometriaEtiquetas.h"

// Address labels: the sheet a window works with, one address block at a
// label's corner, and the runs that fill sheets with the window's sample.
// The geometry and the sheet loop are the ones the QSL labels use.
namespace direcc {

// The address-label user sheet as stored in the settings row, millimetres.
GeometriaUsuario LeerEtiqUsuarioDireccion();
// The user sheet in twips.
GeometriaHoja EtiqUsuarioATwips(const GeometriaUsuario& usuario);

// The geometry of the sheet type a print window shows: the fixed sheet its
// text names, else the user sheet given (read just before), never asking.
GeometriaHoja CargarGeometriaEtiqueta(const QString& textoTipo, const GeometriaUsuario& usuario);

// The same in the format window, where the user sheet may still be defined:
// when the shown text names no fixed sheet, the window is not loading and the
// user sheet read last is empty, "ConfigEtiqUsuario?" is asked and Yes runs
// `definirHoja` (the user-sheet dialog); then the user sheet is read again
// into `usuario` whatever the answer.
GeometriaHoja CargarGeometriaEtiqueta(const QString& textoTipo, bool cargando, GeometriaUsuario& usuario,
                                      const std::function<void()>& definirHoja);
// The user-sheet dialog on the address labels, shown modally.
void DefinirHojaUsuarioDireccion();

// The count a print window offers: one sheet's labels, all rows with the
// last-row rule, else all but the bottom one; "0" for a sheet that holds
// none.
QString NroEtiqDefecto(const GeometriaHoja& hoja, bool ultimaLinea);

// A label's corner in whole twips, an exact half to the even neighbour.
struct EsquinaTwips {
    qint32 x = 0;
    qint32 y = 0;
    friend bool operator==(const EsquinaTwips&, const EsquinaTwips&) = default;
};
EsquinaTwips EsquinaRedondeada(const GeometriaHoja& hoja, int columna, int fila);

// Prints the sample's block with its top-left corner at (x, y): the call
// sign, " - " in black and the name on the first line aligned by their
// bottoms, then the printed lines one sample-label height apart, the country
// 700 twips in. Only the elements whose flag is set; never struck through.
// With a room (the label less what the printer cannot print) the block
// stays inside it: it starts no higher and no further left than the room,
// a block too tall is shrunk as a whole, a line too wide is shrunk alone and
// then cut, and a line still below the room is left out.
void ImprimirEtiquetaDireccion(vb::Printer& p, const MuestraDireccion& muestra, const FormatoDireccion& formato,
                               const std::array<bool, kElementos>& imprimir, qint32 x, qint32 y,
                               const std::optional<QRectF>& zona = std::nullopt);

// Colour mode 2 when any element's colour is not black, printed or not.
int ModoColorEtiquetas(const FormatoDireccion& formato);

// What a window hands to the sheet runs.
struct HojasEtiquetas {
    const MuestraDireccion* muestra = nullptr;
    FormatoDireccion formato;
    std::array<bool, kElementos> imprimir{};
    GeometriaHoja hoja;
    bool ultimaLinea = false;
};

// HojaNoValida: a sheet whose measures place no label (a size of 0 or
// less, a margin or gap below 0), refused before anything is printed.
enum class ResultadoHojas { Impreso, Cancelado, SinEtiquetas, HojaNoValida };

// The format window's sample sheet: asks "PaginaCompleta?"; Yes prints the
// sheet's usable rows, No its first row, Cancel nothing and leaves the
// printer alone. The page is never broken; the document is ended.
ResultadoHojas ImprimirMuestraEtiquetas(vb::Printer& p, const HojasEtiquetas& h);

// The print windows' run: `nroEtiq` labels (the count box, empty is 0) row
// by row from the first label of a sheet, a new page between sheets and none
// after the last label. A sheet that holds no label prints nothing and
// leaves the printer alone (SinEtiquetas). Printer errors go to the caller,
// the job thrown away whole.
ResultadoHojas ImprimirHojasEtiquetas(vb::Printer& p, const HojasEtiquetas& h, const QString& nroEtiq);

// The buttons: beep as a plain button, run on the program's printer, and
// report a sheet without labels, a failed or a cancelled job in a message
// box; the window stays as it was.
void BotonImprimirMuestraEtiquetas(const HojasEtiquetas& h);
void BotonImprimirHojasEtiquetas(const HojasEtiquetas& h, const QString& nroEtiq);

}  // namespace direcc
