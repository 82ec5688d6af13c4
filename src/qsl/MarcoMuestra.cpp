/*
 * A widget that shows one format's frame. It draws a titled border, the format's lines and the
 * visible texts, and maps clicks, double clicks and tooltips to the element under the pointer.
 * Mostrar copies the frame and resizes the widget to it, and every twip length is turned into
 * pixels through TwipsPerPixel.
 */
#include "qsl/MarcoMuestra.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/Twips.h"

namespace qsl {

namespace {

double Px(double twips) { return twips / vb::TwipsPerPixel(); }

}  // namespace

MarcoMuestra::MarcoMuestra(int formato, QWidget* parent) : QWidget(parent), formato_(formato) {
    setAutoFillBackground(true);
    setMouseTracking(false);
}

void MarcoMuestra::SetTitulo(const QString& titulo) {
    titulo_ = titulo;
    update();
}

void MarcoMuestra::Mostrar(const MarcoEtiqueta& marco) {
    marco_ = marco;
    resize(vb::TwipsToPixels(marco.ancho), vb::TwipsToPixels(marco.alto));
    setVisible(marco.visible);
    update();
}

QRect MarcoMuestra::Rectangulo(Elemento e) const {
    const ElementoEtiqueta& el = marco_.e[e];
    const QFontMetricsF metrics(vb::QtFont(el.fuente), this);
    // The box is never smaller than the text as measured here, so an element whose measured size
    // is 0 can still be hit.
    const double ancho = std::max(Px(el.width), metrics.horizontalAdvance(el.texto));
    return QRectF(Px(el.left), Px(el.top), ancho, std::max(Px(el.height), metrics.height())).toAlignedRect();
}

std::optional<Elemento> MarcoMuestra::ElementoEn(const QPoint& punto) const {
    // The search runs from the last element down, so where boxes overlap the later element wins.
    for (int i = kElementos - 1; i >= 0; --i) {
        const ElementoEtiqueta& el = marco_.e[i];
        if (el.visible && Rectangulo(Elemento(i)).contains(punto)) return Elemento(i);
    }
    return std::nullopt;
}

void MarcoMuestra::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    // The frame's border and title, as a titled frame of the windows.
    const QFontMetrics titulo(font());
    // The border starts half a title height down, so the title sits across its top line.
    const int arriba = titulo.height() / 2;
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(QRect(0, arriba, width() - 1, height() - arriba - 1));
    if (!titulo_.isEmpty()) {
        const QRect r(8, 0, titulo.horizontalAdvance(titulo_) + 6, titulo.height());
        // The title's background covers the border behind it.
        p.fillRect(r, palette().window());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(r, Qt::AlignCenter, titulo_);
    }
    p.setClipRect(rect());
    // A width of 0 gives a cosmetic one-pixel pen.
    p.setPen(QPen(Qt::black, 0));
    for (int k = 0; k < marco_.NumeroLineas(formato_); ++k) {
        const LineaEtiqueta& l = marco_.linea[k];
        p.drawLine(QPointF(Px(l.x1), Px(l.y1)), QPointF(Px(l.x2), Px(l.y2)));
    }
    for (const ElementoEtiqueta& el : marco_.e) {
        if (!el.visible || el.texto.isEmpty()) continue;
        const QFont f = vb::QtFont(el.fuente);
        p.setFont(f);
        p.setPen(el.color);
        // top is the text's top edge, so the baseline lies one ascent below it.
        p.drawText(QPointF(Px(el.left), Px(el.top) + QFontMetricsF(f, this).ascent()), el.texto);
    }
}

void MarcoMuestra::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left-button release acts, and only when a handler is set.
    if (event->button() != Qt::LeftButton || !Click) return;
    if (const auto e = ElementoEn(event->position().toPoint())) Click(*e);
}

void MarcoMuestra::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !DblClick) return;
    if (const auto e = ElementoEn(event->position().toPoint())) DblClick(*e);
}

bool MarcoMuestra::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const auto e = ElementoEn(help->pos());
        // The tip comes from the element's group; with no element, or an empty tip, any shown tip
        // is hidden.
        if (e && !tips_[GrupoDe(*e)].isEmpty())
            QToolTip::showText(help->globalPos(), tips_[GrupoDe(*e)], this);
        else
            QToolTip::hideText();
        // The tooltip event is always taken here and does not reach QWidget.
        return true;
    }
    return QWidget::event(event);
}

}  // namespace qsl
