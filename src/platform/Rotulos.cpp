#include "platform/Rotulos.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

namespace vb {

namespace {

bool EsRotulo(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return !l->wordWrap() && !l->text().isEmpty() && l->pixmap().isNull();
    return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
}

// The room a caption has: to the next sibling that starts right of it on
// any of its rows, or to the container's edge.
int Hueco(const QWidget* w) {
    const QWidget* padre = w->parentWidget();
    int limite = padre->contentsRect().right() + 1 - w->x();
    const QRect g = w->geometry();
    for (const QObject* o : padre->children()) {
        const auto* s = qobject_cast<const QWidget*>(o);
        if (!s || s == w || s->isWindow() || s->isHidden()) continue;
        const QRect r = s->geometry();
        if (r.left() <= g.left() || r.top() > g.bottom() || r.bottom() < g.top()) continue;
        limite = std::min(limite, r.left() - g.left());
    }
    return limite;
}

}  // namespace

void FitCaptions(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->parentWidget() || !EsRotulo(w)) continue;
        const int necesario = w->sizeHint().width();
        if (necesario <= w->width()) continue;
        const int ancho = std::min(necesario, Hueco(w));
        if (ancho > w->width()) w->resize(ancho, w->height());
    }
    for (QComboBox* c : window->findChildren<QComboBox*>()) {
        // The box itself as wide as its longest item where there is room.
        const int necesario = c->sizeHint().width();
        if (c->parentWidget() && necesario > c->width()) {
            const int ancho = std::min(necesario, Hueco(c));
            if (ancho > c->width()) c->resize(ancho, c->height());
        }
        QAbstractItemView* lista = c->view();
        if (!lista || c->count() == 0) continue;
        const int ancho =
            lista->sizeHintForColumn(0) + lista->verticalScrollBar()->sizeHint().width() + 2 * lista->frameWidth();
        if (ancho > c->width()) lista->setMinimumWidth(ancho);
    }
}

}  // namespace vb
