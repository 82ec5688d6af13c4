#include "platform/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <vector>

#include "platform/Controls.h"
#include "platform/Help.h"
#include "platform/Rotulos.h"
#include "platform/Ventanas.h"

namespace vb {

namespace {

ModalHook& modalHook() {
    static ModalHook hook;
    return hook;
}

// The character code a key press stands for, 0 for keys that have none
// (arrows, function keys, Tab).
int KeyAscii(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 0;
        default:
            return event->text().isEmpty() ? 0 : event->text().at(0).unicode();
    }
}

struct Instances {
    std::vector<std::unique_ptr<QWidget>> forms;
    // At process exit the application object is gone already and deleting
    // windows then is unsafe; the system takes them back.
    ~Instances() {
        for (auto& f : forms) (void)f.release();
    }
};

Instances& instances() {
    static Instances i;
    return i;
}

}  // namespace

// Sees every key press before the control it is meant for, once, and lets
// the control's window act on it.
class KeyRouter : public QObject {
public:
    using QObject::QObject;

    static void Install() {
        static QPointer<KeyRouter> router;
        if (!router && qApp) {
            router = new KeyRouter(qApp);
            qApp->installEventFilter(router);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        auto* form = qobject_cast<Form*>(widget->window());
        if (!form) return false;
        // A key travels from the focused control up to its window; only its
        // first stop counts.
        QWidget* first = form->focusWidget() ? form->focusWidget() : form;
        if (widget != first) return false;
        return form->routeKey(static_cast<QKeyEvent*>(event));
    }
};

Form::Form(const QString& name) : QWidget(nullptr) {
    setObjectName(name);
    SetBorderStyle(Border::Fixed);
    KeyRouter::Install();
}

Form::~Form() {
    // The window's own parts are gone by now; the focus events Qt sends while
    // it takes the controls down must reach no handler (see IsBeingDestroyed).
    setProperty(kDestroyingProperty, true);
    if (loop_) loop_->quit();
}

bool IsBeingDestroyed(const QWidget* control) {
    const QWidget* window = control ? control->window() : nullptr;
    return window && window->property(kDestroyingProperty).toBool();
}

Timer* Form::AddTimer(const QString& name, int interval, bool enabled) {
    auto* timer = new Timer(this);
    SetControlName(timer, name);
    timer->SetInterval(interval);
    timer->SetEnabled(enabled);
    return timer;
}

void Form::Load() {
    if (loaded_) return;
    loaded_ = true;
    placed_ = false;
    try {
        Form_Load();
    } catch (...) {
        loaded_ = false;
        throw;
    }
}

void Form::Show() {
    Load();
    if (!loaded_) return;  // the load unloaded the window again
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    showPlaced();
}

void Form::ShowModal() {
    if (isVisible()) hide();
    Load();
    if (!loaded_) return;
    setWindowModality(Qt::ApplicationModal);
    showPlaced();
    QPointer<Form> self(this);
    if (isVisible()) {
        QEventLoop loop;
        loop_ = &loop;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (loop_ && modalHook()) modalHook()(*this);
            },
            Qt::QueuedConnection);
        loop.exec(QEventLoop::DialogExec);
        if (!self) return;
        loop_ = nullptr;
    }
    if (!isVisible()) setWindowModality(Qt::NonModal);
}

void Form::Hide() { hide(); }

bool Form::Unload() { return unload(vbFormCode); }

bool Form::unload(int mode) {
    if (!loaded_ || unloading_) return !loaded_;
    unloading_ = true;
    bool cancel = false;
    try {
        Form_QueryUnload(cancel, mode);
        if (!cancel) Form_Unload(cancel);
    } catch (...) {
        unloading_ = false;
        throw;
    }
    unloading_ = false;
    if (cancel) return false;
    loaded_ = false;
    hide();
    if (loop_) loop_->quit();
    emit Unloaded();
    return true;
}

void Form::Refresh() {
    // Paints what is pending (a window shown a moment ago first needs its
    // expose) without running timers or user input, then this window.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
    repaint();
}

void Form::SetDefaultButton(QAbstractButton* button) {
    if (auto* old = qobject_cast<QPushButton*>(default_.data())) old->setDefault(false);
    default_ = button;
    if (auto* push = qobject_cast<QPushButton*>(button)) push->setDefault(true);
}

void Form::SetOkCancelButtons(QAbstractButton* ok, QAbstractButton* cancel) {
    ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    SetDefaultButton(ok);
    SetCancelButton(cancel);
}

void Form::SetBorderStyle(Border border) {
    border_ = border;
    Qt::WindowFlags flags;
    switch (border) {
        case Border::None:
            flags = Qt::Dialog | Qt::FramelessWindowHint;
            break;
        case Border::Fixed:
            flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                    Qt::WindowCloseButtonHint;
            break;
        case Border::Sizable:
            flags = Qt::Window;
            break;
    }
    setWindowFlags(flags);
    if (border == Border::Sizable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(size());
    }
}

void Form::SetSize(double width, double height) {
    const QSize s(TwipsToPixels(width), TwipsToPixels(height));
    if (border_ == Border::Sizable)
        resize(s);
    else
        setFixedSize(s);
}

double Form::OuterWidth() const { return PixelsToTwips(frameGeometry().width()); }

double Form::OuterHeight() const { return PixelsToTwips(frameGeometry().height()); }

void Form::showPlaced() {
    // Moving a window clears a maximised or full-screen state set at load:
    // such a window takes its place from that state.
    const Qt::WindowStates state = windowState();
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) placed_ = true;
    // A dialog, and any window shown modally, stays above the window that
    // opened it; a main window of its own stands alone.
    QWidget* owner = OwnerWindow(this);
    if (windowModality() == Qt::NonModal && border_ == Border::Sizable) owner = nullptr;
    if (border_ == Border::Sizable) {
        // Window managers keep only dialogs above their owners: a sizable
        // window shown modally is one, with a main window's buttons.
        const Qt::WindowFlags flags = owner ? Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                  Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                                  Qt::WindowCloseButtonHint
                                            : Qt::WindowFlags(Qt::Window);
        if (windowFlags() != flags) setWindowFlags(flags);
    }
    SetOwnerWindow(this, owner);
    if (!placed_) {
        placed_ = true;
        QRect area;
        if (startUp_ == StartUp::CenterOwner && owner)
            area = owner->frameGeometry();
        else if (startUp_ != StartUp::Manual && QGuiApplication::primaryScreen())
            area = QGuiApplication::primaryScreen()->availableGeometry();
        if (area.isValid()) move(area.center() - QPoint(width() / 2, height() / 2));
    }
    if (windowState() != state) setWindowState(state);
    FitCaptions(this);
    show();
    NoteWindowShown(this);
}

void Form::closeEvent(QCloseEvent* event) {
    // The window hides itself when the unload goes ahead.
    event->ignore();
    unload(vbFormControlMenu);
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Off screen the window belongs to nobody: its owner is active again on
    // its own, not through a window that is gone.
    if (!event->spontaneous()) SetOwnerWindow(this, nullptr);
    if (loop_ && !event->spontaneous()) loop_->quit();
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (loaded_) Form_Resize();
}

bool Form::routeKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (modifiers == Qt::NoModifier) {
        if (key == Qt::Key_F1) {
            if (helpContext_ == 0) return false;
            ShowHelp(helpContext_);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto* focused = qobject_cast<QPushButton*>(focusWidget());
            QAbstractButton* target = focused ? focused : default_.data();
            if (target && target->isEnabled()) {
                target->click();
                return true;
            }
        }
        if (key == Qt::Key_Escape && cancel_ && cancel_->isEnabled()) {
            cancel_->click();
            return true;
        }
    }
    if (!keyPreview_) return false;
    int ascii = KeyAscii(event);
    if (ascii == 0) return false;
    Form_KeyPress(ascii);
    return ascii == 0;
}

void SetModalHook(ModalHook hook) { modalHook() = std::move(hook); }

namespace detail {
void KeepInstance(std::unique_ptr<QWidget> form) { instances().forms.push_back(std::move(form)); }
}  // namespace detail

void FreeInstances() {
    // Deleting a window may run code that asks for another instance.
    std::vector<std::unique_ptr<QWidget>> forms;
    forms.swap(instances().forms);
    forms.clear();
}

}  // namespace vb
