#pragma once

#include <QString>

#include <array>
#include <optional>

#include "addresses/FormatoDireccion.h"
#include "platform/Printer.h"

// The sample address block that every envelope and address-label window
// shows at true size: a frame with seven labels that size themselves to
// their text. The printing takes its texts and the heights of the first row
// from what the layout leaves in the labels, so the layout is one pure
// function of the labels as they stand and the window's inputs.
namespace direcc {

// The labels of the sample: the six elements in element order, then the
// separator between call sign and name.
enum EtiquetaMuestraId { Lindicativo, LNombre, LLinea1, LLinea2, LLinea3, LPais, LGuion };
inline constexpr int kEtiquetasMuestra = 7;

// A label of the sample, in twips from the frame's top-left corner. Its
// width and height are what its caption takes in its font.
struct EtiquetaMuestra {
    QString caption;
    vb::PrinterFont font;
    qint32 color = 0;  // packed as the format keeps it
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool visible = true;
};

struct MuestraDireccion {
    std::array<EtiquetaMuestra, kEtiquetasMuestra> l;
    double ancho = 6135;  // the frame, twips
    double alto = 3135;

    EtiquetaMuestra& operator[](int i) { return l[size_t(i)]; }
    const EtiquetaMuestra& operator[](int i) const { return l[size_t(i)]; }
};

// The font the labels show before a layout gives them one (the windows'
// own).
vb::PrinterFont FuenteVentana();

// The sample as designed: the labels at their design places in the
// windows' font, the separator showing "-", the frame of the given size.
MuestraDireccion MuestraInicial(double ancho = 6135, double alto = 3135);

// Sets a label's caption or font and sizes it to them.
void PonerTexto(EtiquetaMuestra& l, const QString& texto);
void Medir(EtiquetaMuestra& l);

// What a window gives the layout.
struct EntradaMuestra {
    // The print flags: the check boxes in the format windows, the stored
    // flags in the print windows.
    std::array<bool, kElementos> imprimir{};
    // The call-sign text: the loaded one, or the typed one.
    QString indicativo;
    // Typed-address windows: the six typed texts, copied into the labels of
    // the printed elements. Otherwise none: the labels keep their captions.
    std::optional<std::array<QString, kElementos>> tecleados;
    // The top of the call label recorded at load.
    qint16 topIndicativo = 360;
    // Address-label windows: the label's width and height; the frame then
    // takes them plus 500 twips each way.
    std::optional<double> anchoEtiq;
    std::optional<double> altoEtiq;
};

// Lays the sample out. Everything not named by the steps (a hidden
// element's caption, the tops of name and separator when the call sign is
// hidden, a label's font where the element has no font name) stays as the
// last layout left it.
void ComponerMuestraDireccion(MuestraDireccion& m, const FormatoDireccion& formato, const EntradaMuestra& entrada);

// A label's font as the format gives it, strikethrough included.
vb::PrinterFont FuenteDe(const FormatoElemento& e);

}  // namespace direcc
