#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <functional>
#include <tuple>

#include "addresses/FormatoDireccion.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace direcc {

// The six boxes of an address typed for the occasion, each with its
// caption, as the envelope and the address-label windows of a typed address
// have them: enabled by the stored print flags, a change of any of them
// laying the sample out again, the whole text selected on the focus.
struct CajasDireccion {
    std::array<QLabel*, kElementos> rotulos{};
    std::array<QLineEdit*, kElementos> cajas{};

    struct Sitio {
        QRectF caja;     // twips in the window
        QPointF rotulo;  // the caption's place; it reaches to its box
    };
    // Creates the boxes (LIndicativo1 / TBIndicativo ... LPais1 / TBPais).
    void Crear(QWidget* ventana, const std::array<Sitio, kElementos>& sitios, const std::function<void()>& alCambiar);
    // Captions and tool tips; the boxes start empty.
    void Textos();
    // Each box and its caption on or off by its element's print flag; a box
    // switched off keeps its text.
    void Habilitar(const FormatoDireccion& formato);
    std::array<QString, kElementos> Tecleados() const;
    // For naming the controls one by one.
    auto Rotulos() const { return std::apply([](auto... r) { return std::tuple(r...); }, rotulos); }
    auto Cajas() const { return std::apply([](auto... c) { return std::tuple(c...); }, cajas); }

private:
    std::array<Sitio, kElementos> sitios_;
};

}  // namespace direcc
