/*
 * Creates named menu bars, menus and items with empty captions, so that callers reach each one by
 * its object name rather than by its text.
 */
#include "platform/Menus.h"

namespace vb {

QMenuBar* NewMenuBar(QWidget* window) {
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("Menu"));
    bar->setNativeMenuBar(false);
    return bar;
}

QMenu* AddMenu(QMenuBar* bar, const char* name) {
    QMenu* m = bar->addMenu(QString());
    m->setObjectName(QLatin1String(name));
    return m;
}

QAction* AddMenuItem(QMenu* menu, const QString& name, bool checkable) {
    QAction* a = menu->addAction(QString());
    a->setObjectName(name);
    a->setCheckable(checkable);
    return a;
}

}  // namespace vb
