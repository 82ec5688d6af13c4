#pragma once

// Whether a shown window's captions and list texts fit where they stand.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>

// The captions (labels, check boxes, option buttons) of the window that are
// on screen and narrower than their text, and the combo boxes whose list
// opens narrower than its longest item; each named with its text.
inline QStringList RotulosCortados(QWidget* ventana) {
    QStringList cortados;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(ventana)) continue;
        QString texto;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->wordWrap() || !l->pixmap().isNull()) continue;
            texto = l->text();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (!qobject_cast<QCheckBox*>(w) && !qobject_cast<QRadioButton*>(w)) continue;
            texto = b->text();
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            QAbstractItemView* lista = c->view();
            if (c->count() > 0 && std::max(lista->minimumWidth(), c->width()) < lista->sizeHintForColumn(0))
                cortados << w->objectName() + QStringLiteral(" list");
            continue;
        } else {
            continue;
        }
        if (!texto.isEmpty() && w->sizeHint().width() > w->width())
            cortados << QStringLiteral("%1 \"%2\"").arg(w->objectName(), texto);
    }
    return cortados;
}
