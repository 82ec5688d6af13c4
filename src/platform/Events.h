#pragma once

#include <QWidget>

#include <functional>

class QAbstractButton;
class QComboBox;

// The events the windows' handlers are named after, with the meaning the
// windows rely on:
//   Click     button pressed; option button selected (by the user or by
//             code); check box value changed (also by code); combo box
//             selection changed (also by code)
//   Change    text changed, by typing or by code (text, masked and combo
//             boxes, multi-line text boxes)
//   GotFocus, LostFocus   the focus moved between controls of the window
//             (not when another window comes to the front)
//   DblClick  double click (the grid's on a cell)
namespace vb {

using Handler = std::function<void()>;

void OnClick(QAbstractButton* control, Handler handler);
void OnClick(QComboBox* control, Handler handler);
void OnChange(QWidget* control, Handler handler);
void OnGotFocus(QWidget* control, Handler handler);
void OnLostFocus(QWidget* control, Handler handler);
void OnDblClick(QWidget* control, Handler handler);

}  // namespace vb
