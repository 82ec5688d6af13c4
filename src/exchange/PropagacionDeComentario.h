#pragma once

#include <QString>

// The propagation of a contact guessed from the words of another program's
// remark, for logbooks that keep no propagation of their own.

// Whether `palabra` stands in `texto` as a word of its own: words are
// separated by blanks only, so a comma, point, slash or hyphen belongs to
// the word. Both texts are compared exactly as given.
bool ContienePalabra(const QString& texto, const QString& palabra);

// The propagation code ("ES", "MS", "TR", "FAI", "AUR", "ION", "SAT", "AUE",
// "EME", "F2", "TEP") of the first group of words found in the remark,
// trimmed and upper-cased; the empty text when none is. A satellite mode
// from "A" to "L" (trimmed, upper-cased) makes it "SAT" whatever the remark
// says.
QString TipoPropaDeComentario(const QString& comentario, const QString& modoSatelite);
