/*
 * Draws the sample address block as a frame with a title and positioned labels, and maps mouse
 * positions back to labels. Mostrar stores the sample and sizes the widget from its twip
 * dimensions. paintEvent then draws each visible label at its twip place converted to pixels.
 * EtiquetaEn does the hit test, using the same rectangles from Rectangulo, for both the click
 * callback and the tool tips.
 */
#include "addresses/MarcoMuestraDireccion.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

#include "platform/Twips.h"

namespace direcc {

namespace {

// Converts twips to pixels with the platform's twips-per-pixel ratio. The result stays fractional
// until it is rounded.
double Px(double twips) { return twips / vb::TwipsPerPixel(); }

}  // namespace

// Starts from the designed sample so that a paint before the first Mostrar has labels to draw.
MarcoMuestraDireccion::MarcoMuestraDireccion(QWidget* parent) : QWidget(parent), muestra_(MuestraInicial()) {}

void MarcoMuestraDireccion::SetTitulo(const QString& titulo) {
    titulo_ = titulo;
    update();
}

void MarcoMuestraDireccion::Mostrar(const MuestraDireccion& muestra) {
    muestra_ = muestra;
    int ancho = vb::TwipsToPixels(muestra.ancho);
    // A label wider than the window shows what fits: the frame stops short of
    // the window's right edge, as far from it as from the left one at most.
    if (const QWidget* ventana = parentWidget()) ancho = std::min(ancho, ventana->width() - x() - std::min(x(), 8));
    // An altoMaximo_ of 0 or less leaves the height unclipped.
    const double alto = altoMaximo_ > 0 ? std::min(muestra.alto, altoMaximo_) : muestra.alto;
    resize(ancho, vb::TwipsToPixels(alto));
    update();
}

QRect MarcoMuestraDireccion::Rectangulo(int etiqueta) const {
    const EtiquetaMuestra& l = muestra_[etiqueta];
    // toAlignedRect rounds outward, so fractional edges stay inside the hit area.
    return QRectF(Px(l.left), Px(l.top), Px(l.width), Px(l.height)).toAlignedRect();
}

std::optional<int> MarcoMuestraDireccion::EtiquetaEn(const QPoint& punto) const {
    // The search runs from the last label down, so the separator (index 6) wins where it overlaps
    // another label. Hidden labels never match.
    for (int i = kEtiquetasMuestra - 1; i >= 0; --i)
        if (muestra_[i].visible && Rectangulo(i).contains(punto)) return i;
    return std::nullopt;
}

void MarcoMuestraDireccion::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The frame on the highlighted-text colour, its labels on the title-bar text colour.
    const QColor fondo = palette().color(QPalette::HighlightedText);
    p.fillRect(rect(), fondo);
    const QFontMetrics titulo(font());
    // The border starts half a title height down, so the title straddles its top line.
    const int arriba = titulo.height() / 2;
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(QRect(0, arriba, width() - 1, height() - arriba - 1));
    if (!titulo_.isEmpty()) {
        // The title box is filled with the background colour to hide the border behind the text.
        const QRect r(8, 0, titulo.horizontalAdvance(titulo_) + 6, titulo.height());
        p.fillRect(r, fondo);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(r, Qt::AlignCenter, titulo_);
    }
    // Labels are clipped to the inside of the border, which cuts off what runs past the frame.
    p.setClipRect(rect().adjusted(1, arriba + 1, -1, -1));
    for (int i = 0; i < kEtiquetasMuestra; ++i) {
        const EtiquetaMuestra& l = muestra_[i];
        if (!l.visible || l.caption.isEmpty()) continue;
        const QFont f = vb::QtFont(l.font);
        p.setFont(f);
        p.setPen(vb::PackedColor(quint32(l.color)));
        // drawText takes a baseline, so the ascent is added to make top the text's top edge.
        p.drawText(QPointF(Px(l.left), Px(l.top) + QFontMetricsF(f, this).ascent()), l.caption);
    }
}

void MarcoMuestraDireccion::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left-button release reports a click, and only when Click is set.
    if (event->button() != Qt::LeftButton || !Click) return;
    if (const auto e = EtiquetaEn(event->position().toPoint())) Click(*e);
}

bool MarcoMuestraDireccion::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const auto e = EtiquetaEn(help->pos());
        if (e && !tips_[size_t(*e)].isEmpty())
            QToolTip::showText(help->globalPos(), tips_[size_t(*e)], this);
        else
            QToolTip::hideText();
        // The event is consumed in both branches, so the default tool-tip handling never runs.
        return true;
    }
    return QWidget::event(event);
}

}  // namespace direcc
