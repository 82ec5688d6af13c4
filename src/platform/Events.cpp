/*
 * Attaches handlers to controls under the event names the windows use. Click, Change and the
 * grid's double click go through the controls' own signals. Focus events and other double clicks
 * go through a Watcher, an event filter parented to the control, so that it lives and dies with
 * the control. Each call adds one more handler, so calling twice runs both.
 */
#include "platform/Events.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include "platform/Error.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"

namespace vb {

namespace {

// Watches one kind of event on a control and runs its handler.
class Watcher : public QObject {
public:
    // Parenting to the control ties the watcher's life to it, and installing itself as a filter
    // lets it see the control's events before the control handles them.
    Watcher(QWidget* control, QEvent::Type type, Handler handler)
        : QObject(control), type_(type), handler_(std::move(handler)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The handler runs only for the watched type, and not once IsBeingDestroyed reports the
        // parent control. The base eventFilter returns false, so the event always goes on to the
        // control.
        if (event->type() == type_ && wanted(event) && !IsBeingDestroyed(static_cast<QWidget*>(parent()))) handler_();
        return QObject::eventFilter(watched, event);
    }

private:
    // Only focus events are filtered further; every other watched event is wanted.
    bool wanted(QEvent* event) const {
        if (type_ != QEvent::FocusIn && type_ != QEvent::FocusOut) return true;
        // A window coming to the front, or a popup list opening, does not
        // move the focus inside the window.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    }

    QEvent::Type type_;
    Handler handler_;
};

}  // namespace

void OnClick(QAbstractButton* control, Handler handler) {
    // stateChanged fires on any change, by code too. toggled fires for the option turned off as
    // well as the one turned on, so only the turning-on side runs the handler. Other buttons use
    // clicked.
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        QObject::connect(check, &QCheckBox::stateChanged, check, [handler](int) { handler(); });
    } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
        QObject::connect(option, &QRadioButton::toggled, option, [handler](bool on) {
            if (on) handler();
        });
    } else {
        QObject::connect(control, &QAbstractButton::clicked, control, [handler](bool) { handler(); });
    }
}

void OnClick(QComboBox* control, Handler handler) {
    // This fires on changes made by code as well, including the move to -1 when the list is
    // cleared.
    QObject::connect(control, &QComboBox::currentIndexChanged, control, [handler](int) { handler(); });
}

// Each kind of text control has its own signal; a combo box emits editTextChanged only while it is
// editable. Any other control throws ErrInvalidCall with its object name.
void OnChange(QWidget* control, Handler handler) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        QObject::connect(edit, &QLineEdit::textChanged, edit, [handler](const QString&) { handler(); });
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        QObject::connect(combo, &QComboBox::editTextChanged, combo, [handler](const QString&) { handler(); });
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        QObject::connect(plain, &QPlainTextEdit::textChanged, plain, handler);
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        QObject::connect(rich, &QTextEdit::textChanged, rich, handler);
    else
        throw Error(ErrInvalidCall, QStringLiteral("OnChange: control without text: ") + control->objectName());
}

// The Watcher is owned by the control, so no pointer to it needs to be kept.
void OnGotFocus(QWidget* control, Handler handler) { new Watcher(control, QEvent::FocusIn, std::move(handler)); }

void OnLostFocus(QWidget* control, Handler handler) { new Watcher(control, QEvent::FocusOut, std::move(handler)); }

// The grid's own DblClick is emitted only for a cell; other controls watch the raw mouse event.
void OnDblClick(QWidget* control, Handler handler) {
    if (auto* grid = qobject_cast<FlexGrid*>(control))
        QObject::connect(grid, &FlexGrid::DblClick, grid, handler);
    else
        new Watcher(control, QEvent::MouseButtonDblClick, std::move(handler));
}

}  // namespace vb
