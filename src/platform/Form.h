#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include "platform/Names.h"
#include "platform/Twips.h"

class QEventLoop;
class QKeyEvent;

namespace vb {

class Timer;

// True from the moment a window's Form part starts being destroyed: the
// focus and other events Qt delivers while it takes the window's controls
// down are not passed to the window's handlers, which would run on a window
// whose own members are already gone. `control` is the window or any of its
// controls.
bool IsBeingDestroyed(const QWidget* control);
inline constexpr char kDestroyingProperty[] = "vbBeingDestroyed";

// Why a window is closing, as Form_QueryUnload sees it: the user's close
// box, or the program's own Unload (buttons and Esc end up there).
enum UnloadMode { vbFormControlMenu = 0, vbFormCode = 1 };

// One window of the program. A window class builds its controls in its
// constructor (the design) and sets them up in Form_Load, which runs before
// the window is first shown and again the first time it is shown after
// being unloaded. The window object and its public members outlive an
// unload, so callers read results back after ShowModal returns.
//
// Keys: Enter presses the button that has the focus, else the default
// button; Esc presses the cancel button; F1 opens the help of the window's
// help context. With KeyPreview the window sees every other key first
// (Form_KeyPress); setting the key to 0 there swallows it.
//
// Closing has one road: the close box, Esc through the cancel button and
// Unload() from code all run Form_QueryUnload, then Form_Unload; either
// can cancel. Use Unload(), not close().
class Form : public QWidget {
    Q_OBJECT
public:
    enum class Border { None, Fixed, Sizable };
    enum class StartUp { Manual, CenterOwner, CenterScreen };

    explicit Form(const QString& name);
    ~Form() override;

    QString Name() const { return objectName(); }

    // Runs Form_Load unless the window is loaded already.
    void Load();
    // Modeless: shows the window and returns. A window shown already comes
    // to the front.
    void Show();
    // Modal: shows the window and returns once it is unloaded or hidden.
    void ShowModal();
    void Hide();
    // False when Form_QueryUnload or Form_Unload cancelled.
    bool Unload();
    bool Loaded() const { return loaded_; }
    bool Modal() const { return loop_ != nullptr; }
    // Redraws the window now, in the middle of a long operation.
    void Refresh();

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    int HelpContextID() const { return helpContext_; }
    void SetHelpContextID(int context) { helpContext_ = context; }
    // The default button is drawn as such.
    void SetDefaultButton(QAbstractButton* button);
    void SetCancelButton(QAbstractButton* button) { cancel_ = button; }
    // The usual pair at a dialog's foot, with the style's OK and Cancel
    // icons: Enter presses the first, Escape the second.
    void SetOkCancelButtons(QAbstractButton* ok, QAbstractButton* cancel);
    QAbstractButton* DefaultButton() const { return default_; }
    QAbstractButton* CancelButton() const { return cancel_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }
    bool KeyPreview() const { return keyPreview_; }
    void SetBorderStyle(Border border);
    void SetStartUpPosition(StartUp position) { startUp_ = position; }

    // The window's size in twips, as its layout gives it: the client area
    // gets that size and the frame comes on top.
    void SetSize(double width, double height);
    // Outer size (frame included) and client size, in twips.
    double OuterWidth() const;
    double OuterHeight() const;
    double ScaleWidth() const { return PixelsToTwips(width()); }
    double ScaleHeight() const { return PixelsToTwips(height()); }

    template <class T>
    T* Control(const QString& name) const {
        return vb::Control<T>(*this, name);
    }
    template <class T>
    T* Control(const QString& array, int index) const {
        return vb::Control<T>(*this, array, index);
    }
    template <class T>
    ControlArray<T> Array(const QString& name) const {
        return ControlArray<T>(*this, name);
    }

signals:
    void Unloaded();

protected:
    // Creates a control named `name` ("TB(3)" for an element of an array)
    // in the window or in a container (a frame, a tab page), placed in
    // twips.
    template <class T>
    T* Add(const QString& name, double left, double top, double width, double height, QWidget* container = nullptr) {
        T* control = new T(container ? container : this);
        SetControlName(control, name);
        Place(control, left, top, width, height);
        return control;
    }
    Timer* AddTimer(const QString& name, int interval, bool enabled);

    virtual void Form_Load() {}
    virtual void Form_QueryUnload(bool& cancel, int unloadMode) {}
    virtual void Form_Unload(bool& cancel) {}
    virtual void Form_KeyPress(int& keyAscii) {}
    virtual void Form_Resize() {}

    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class KeyRouter;
    bool unload(int mode);
    bool routeKey(QKeyEvent* event);
    void showPlaced();

    bool loaded_ = false;
    bool unloading_ = false;
    bool placed_ = false;
    bool keyPreview_ = false;
    int helpContext_ = 0;
    Border border_ = Border::Fixed;
    StartUp startUp_ = StartUp::CenterOwner;
    QPointer<QAbstractButton> default_;
    QPointer<QAbstractButton> cancel_;
    QEventLoop* loop_ = nullptr;
};

// Tests: runs inside every modal loop once the window is up, so that a
// test can work the window and unload it instead of a person.
using ModalHook = std::function<void(Form&)>;
void SetModalHook(ModalHook hook);

namespace detail {
void KeepInstance(std::unique_ptr<QWidget> form);
}

// The program's one instance of a window class, as its windows are used by
// name: created on first use and kept, with its public members, until
// FreeInstances (tests call it in their clean-up).
template <class F>
F& Instance() {
    static QPointer<F> instance;
    if (!instance) {
        auto form = std::make_unique<F>();
        instance = form.get();
        detail::KeepInstance(std::move(form));
    }
    return *instance;
}
void FreeInstances();

}  // namespace vb
