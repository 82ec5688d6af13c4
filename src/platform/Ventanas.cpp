#include "platform/Ventanas.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace vb {

namespace {

// The windows in the order they came on screen, the newest last.
QList<QPointer<QWidget>>& shown() {
    static QList<QPointer<QWidget>> s;
    return s;
}

// Whether `w` can own a new window: a real window on screen, not a menu or a
// tool tip, and neither `except` nor a window that `except` owns.
bool CanOwn(const QWidget* w, const QWidget* except) {
    if (!w || !w->isVisible() || !w->isWindow()) return false;
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen) return false;
    if (!except) return true;
    for (const QWidget* o = w; o; o = o->parentWidget())
        if (o == except) return false;
    if (const QWindow* handle = w->windowHandle(); handle && except->windowHandle())
        for (const QWindow* t = handle; t; t = t->transientParent())
            if (t == except->windowHandle()) return false;
    return true;
}

}  // namespace

QWidget* OwnerWindow(const QWidget* except) {
    if (QWidget* modal = QApplication::activeModalWidget(); CanOwn(modal, except)) return modal;
    if (QWidget* active = QApplication::activeWindow(); CanOwn(active, except)) return active;
    auto& s = shown();
    s.removeAll(nullptr);
    for (auto it = s.crbegin(); it != s.crend(); ++it)
        if (CanOwn(*it, except)) return *it;
    return nullptr;
}

void SetOwnerWindow(QWidget* window, QWidget* owner) {
    if (!window || !window->isWindow()) return;
    window->winId();  // the native window, to hold the owner
    QWindow* handle = window->windowHandle();
    if (!handle) return;
    QWindow* ownerHandle = nullptr;
    if (owner && owner->window() != window) {
        owner->window()->winId();
        ownerHandle = owner->window()->windowHandle();
    }
    handle->setTransientParent(ownerHandle);
}

void NoteWindowShown(QWidget* window) {
    auto& s = shown();
    s.removeAll(nullptr);
    s.removeAll(window);
    s.append(window);
}

}  // namespace vb
