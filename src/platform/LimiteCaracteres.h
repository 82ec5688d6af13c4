#pragma once

class QLineEdit;

namespace vb {

// Limits a text box to `chars` whole characters, as its column counts
// them. A box's own limit counts UTF-16 units and would cut a character
// outside the basic plane (an emoji) in half at the limit; this one never
// splits one. Typed or pasted text past the limit loses its last inserted
// characters, as with the box's own limit. MaxChars is the limit set, 0
// for none.
void SetMaxChars(QLineEdit* box, int chars);
int MaxChars(const QLineEdit* box);

}  // namespace vb
