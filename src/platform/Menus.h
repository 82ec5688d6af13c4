#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>

// Menus of the program's windows: each window draws its own menu bar, and
// every menu and item is named, so texts and tests find them by name.
namespace vb {

// The menu bar "Menu" of a window, drawn inside it on every desktop.
QMenuBar* NewMenuBar(QWidget* window);
QMenu* AddMenu(QMenuBar* bar, const char* name);
QAction* AddMenuItem(QMenu* menu, const QString& name, bool checkable = false);

template <class W>
QAction* AddMenuItem(QMenu* menu, const QString& name, W* window, void (W::*handler)(), bool checkable = false) {
    QAction* a = AddMenuItem(menu, name, checkable);
    QObject::connect(a, &QAction::triggered, window, handler);
    return a;
}

}  // namespace vb
