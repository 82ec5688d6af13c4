#pragma once

// The one comparison of texts without regard to letter case: the order of
// every text column (the collation NOCASE of the program's connections, which
// replaces the engine's own) and of every copy of that order the program
// keeps in memory.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace db {

// A character with its letter case taken away, as Unicode folds case (for
// ASCII, letters to lower case, as the engine folds them). Values past the
// last code point stand for bytes that are no UTF-8 and are left as they are.
char32_t foldCase(char32_t c);

// Two UTF-8 texts compared character by character, each folded; a text
// comes before the longer ones it begins. Pure ASCII texts compare exactly
// as under the engine's built-in NOCASE (ASCII letters folded, then the
// length), so call signs and other ASCII keys keep their order.
int compareCaseBlind(const char* a, qsizetype na, const char* b, qsizetype nb);
inline int compareCaseBlind(QByteArrayView a, QByteArrayView b) {
    return compareCaseBlind(a.data(), a.size(), b.data(), b.size());
}
// The same for texts held as QString.
int compareCaseBlind(QStringView a, QStringView b);

// The least text that comes after every text beginning with `prefix` in
// that order, so that "prefix <= column < end" is a range an index serves;
// a null QString when the prefix is empty or no such text exists.
QString caseBlindPrefixEnd(const QString& prefix);

}  // namespace db
