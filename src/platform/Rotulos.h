#pragma once

class QWidget;

namespace vb {

// Widens the captions of a window (labels, check boxes, option buttons) that
// their text does not fit, as far as the room to their right allows: up to
// the next control on the same rows or the edge of their container. The
// drop-down lists of its combo boxes open wide enough for their longest
// item, and the boxes themselves widen where there is room. A window calls it on being shown, after its texts are set,
// so the captions fit in every language and font size.
void FitCaptions(QWidget* window);

}  // namespace vb
