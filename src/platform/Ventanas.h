#pragma once

class QWidget;

// Which window a new window, message box, file dialog or menu belongs to.
// Under a window manager a box is kept above the window it is transient for
// and nothing else; a box given the wrong owner (or none) may open behind
// the window that asked for it while it blocks the program.
namespace vb {

// The window that is opening something now: the modal window on top when
// there is one, else the active window, else the window shown last that is
// still on screen. Never `except` (the window about to be shown) nor a
// window it owns; none when no window of the program is on screen.
QWidget* OwnerWindow(const QWidget* except = nullptr);

// Makes the top-level `window` transient for `owner` (none: for no window),
// so that the window manager keeps it above its owner.
void SetOwnerWindow(QWidget* window, QWidget* owner);

// The windows record when they come on screen, so that the owner is known
// before the window manager has activated any of them.
void NoteWindowShown(QWidget* window);

}  // namespace vb
