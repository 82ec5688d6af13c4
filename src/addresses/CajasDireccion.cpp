/*
 * Builds and drives the six address boxes and their captions. Crear places each caption and box at
 * its site in twips, caps each box's length and wires change and focus handlers. Textos needs
 * Crear first: it fills captions and tool tips from the text table, empties the boxes and makes
 * room for captions wider than the design allows. Habilitar and Tecleados then work on the same
 * arrays, indexed by element.
 */
#include "addresses/CajasDireccion.h"

#include <QLabel>
#include <QLineEdit>

#include "addresses/SitioEtiquetas.h"
#include "core/Textos.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Names.h"
#include "platform/Twips.h"

namespace direcc {

namespace {

// Each table has one entry per element, in element order, so index e in any of them names the same
// element as rotulos[e] and cajas[e].
const char* const kRotulo[kElementos] = {"LIndicativo1", "LNombre1", "LLinea11", "LLinea21", "LLinea31", "LPais1"};
const char* const kCaja[kElementos] = {"TBIndicativo", "TBNombre", "TBLinea1", "TBLinea2", "TBLinea3", "TBPais"};
const char* const kTexto[kElementos] = {"Indicativo:",           "Nombre:",
                                        "WDatosEstacionLLinea1", "WDatosEstacionLLinea2",
                                        "WDatosEstacionLLinea3", "WDatosEstacionLPais"};
const char* const kTip[kElementos] = {"TTTIndicativoPGen", "TTTNombreGen", "TTTLinea1Gen",
                                      "TTTLinea2Gen",      "TTTLinea3Gen", "TTTPaisGen"};
constexpr int kLargo[kElementos] = {50, 100, 100, 100, 100, 50};

}  // namespace

void CajasDireccion::Crear(QWidget* ventana, const std::array<Sitio, kElementos>& sitios,
                           const std::function<void()>& alCambiar) {
    sitios_ = sitios;
    for (int e = 0; e < kElementos; ++e) {
        const Sitio& s = sitios[size_t(e)];
        QLabel* rotulo = new QLabel(ventana);
        vb::SetControlName(rotulo, QLatin1String(kRotulo[e]));
        // The caption's width runs from its own x to its box's left edge; its height is a fixed
        // 240 twips.
        vb::Place(rotulo, s.rotulo.x(), s.rotulo.y(), s.caja.left() - s.rotulo.x(), 240);
        QLineEdit* caja = new QLineEdit(ventana);
        vb::SetControlName(caja, QLatin1String(kCaja[e]));
        vb::Place(caja, s.caja.left(), s.caja.top(), s.caja.width(), s.caja.height());
        // The call sign and the country take 50 characters; the other boxes take 100.
        caja->setMaxLength(kLargo[e]);
        vb::OnChange(caja, alCambiar);
        // Selecting the whole text on focus lets typing replace the old contents.
        vb::OnGotFocus(caja, [caja] { vb::SelectAllText(caja); });
        rotulos[size_t(e)] = rotulo;
        cajas[size_t(e)] = caja;
    }
}

void CajasDireccion::Textos() {
    for (int e = 0; e < kElementos; ++e) {
        rotulos[size_t(e)]->setText(ObtenerTexto(QLatin1String(kTexto[e])));
        cajas[size_t(e)]->setToolTip(ObtenerTexto(QLatin1String(kTip[e])));
        cajas[size_t(e)]->clear();
    }
    // A caption may need more room than the design gives before its box:
    // the call sign's box then moves right (there is room before the name),
    // the name's box and the line boxes give up their left edge, the
    // country's box moves.
    const auto izquierda = [this](int e) { return sitios_[size_t(e)].caja.left(); };
    // The left edge passed comes from the sites kept by Crear, which are the design's, not from
    // the box's current place.
    HacerSitioAEtiquetas({rotulos[EIndicativo]}, izquierda(EIndicativo), {cajas[EIndicativo]}, {});
    HacerSitioAEtiquetas({rotulos[ENombre]}, izquierda(ENombre), {}, {cajas[ENombre]});
    // The three line captions and the country caption are measured together against the first line
    // box's left edge.
    HacerSitioAEtiquetas({rotulos[ELinea1], rotulos[ELinea2], rotulos[ELinea3], rotulos[EPais]}, izquierda(ELinea1),
                         {cajas[EPais]}, {cajas[ELinea1], cajas[ELinea2], cajas[ELinea3]});
}

void CajasDireccion::Habilitar(const FormatoDireccion& formato) {
    for (int e = 0; e < kElementos; ++e) {
        // A box and its caption share the element's YdImpr flag.
        cajas[size_t(e)]->setEnabled(formato[e].YdImpr);
        rotulos[size_t(e)]->setEnabled(formato[e].YdImpr);
    }
}

std::array<QString, kElementos> CajasDireccion::Tecleados() const {
    std::array<QString, kElementos> t;
    // The texts are returned exactly as typed, without trimming.
    for (int e = 0; e < kElementos; ++e) t[size_t(e)] = cajas[size_t(e)]->text();
    return t;
}

}  // namespace direcc
