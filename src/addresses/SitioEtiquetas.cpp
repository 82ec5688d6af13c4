/*
 * Widens a caption column to fit its text and shifts the boxes beside it right by the shortfall,
 * always measuring from the design geometry.
 */
#include "addresses/SitioEtiquetas.h"

#include <QLabel>
#include <QVariant>

#include <algorithm>

#include "platform/Twips.h"

namespace {

// A control's design left and width, kept from the first call.
std::pair<double, double> Disenyo(QWidget* w) {
    // The first call stores the design left and width as properties, so later calls never add up
    // their shifts.
    if (!w->property("marelIzqDisenyo").isValid()) {
        w->setProperty("marelIzqDisenyo", vb::Left(w));
        w->setProperty("marelAnchoDisenyo", vb::Width(w));
    }
    return {w->property("marelIzqDisenyo").toDouble(), w->property("marelAnchoDisenyo").toDouble()};
}

// Room between a caption's text and its box.
constexpr double kHueco = 60;

}  // namespace

void HacerSitioAEtiquetas(const QList<QLabel*>& etiquetas, double izquierdaCajas, const QList<QWidget*>& seMueven,
                          const QList<QWidget*>& seEstrechan) {
    double falta = 0;
    for (QLabel* l : etiquetas) {
        const double izquierda = Disenyo(l).first;
        const double texto = vb::PixelsToTwips(l->fontMetrics().horizontalAdvance(l->text()));
        // falta is never negative. For example, a left of 120, text of 1500, a gap of 60 and boxes
        // at 1500 give 180.
        falta = std::max(falta, izquierda + texto + kHueco - izquierdaCajas);
    }
    for (QWidget* w : seMueven) {
        const auto [izquierda, ancho] = Disenyo(w);
        vb::SetLeft(w, izquierda + falta);
        vb::SetWidth(w, ancho);
    }
    for (QWidget* w : seEstrechan) {
        const auto [izquierda, ancho] = Disenyo(w);
        vb::SetLeft(w, izquierda + falta);
        vb::SetWidth(w, ancho - falta);
    }
    for (QLabel* l : etiquetas) {
        const auto [izquierda, ancho] = Disenyo(l);
        // Captions stretch up to the moved boxes but never shrink below their design width.
        vb::SetWidth(l, std::max(ancho, izquierdaCajas + falta - izquierda));
    }
}
