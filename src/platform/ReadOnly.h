#pragma once

class QWidget;

namespace vb {

// Enables or disables a box that shows a value: disabled, it still takes
// no input, but its text keeps the colours of an enabled one, so that the
// value stays readable.
void SetEnabledReadable(QWidget* control, bool enabled);

}  // namespace vb
