#include "db/CaseBlind.h"

#include <QChar>

#include <sqlite3.h>

#include <array>

#include "db/Connection.h"
#include "db/Statement.h"

namespace db {

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

constexpr std::array<unsigned char, 128> kAsciiLower = [] {
    std::array<unsigned char, 128> t{};
    for (int c = 0; c < 128; ++c) t[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return t;
}();

inline char32_t fold(char32_t c) { return c < 0x80 ? kAsciiLower[c] : foldCase(c); }

inline int sign(qint64 d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

// Reads UTF-8 one character at a time; ASCII costs one test.
struct Utf8Reader {
    const unsigned char* p;
    const unsigned char* end;
    qsizetype bytes;

    // The text from byte `from` on, of `n` bytes in all.
    Utf8Reader(const char* s, qsizetype from, qsizetype n)
        : p(reinterpret_cast<const unsigned char*>(s) + from), end(p + (n - from)), bytes(n) {}
    bool done() const { return p == end; }
    char32_t next() {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            return c;
        }
        return detail::readUtf8(p, end);
    }
    qsizetype utf8Size() const { return bytes; }
};

struct Utf16Reader {
    const char16_t* p;
    const char16_t* end;
    QStringView text;

    explicit Utf16Reader(QStringView s) : p(s.utf16()), end(p + s.size()), text(s) {}
    bool done() const { return p == end; }
    char32_t next() {
        const char16_t c = *p++;
        if (QChar::isHighSurrogate(c) && p != end && QChar::isLowSurrogate(*p)) return QChar::surrogateToUcs4(c, *p++);
        return c;
    }
    qsizetype utf8Size() const { return text.toUtf8().size(); }
};

template <class A, class B>
int compare(A a, B b) {
    while (!a.done() && !b.done()) {
        const char32_t ca = a.next();
        const char32_t cb = b.next();
        if (ca != cb) {
            const char32_t fa = fold(ca);
            const char32_t fb = fold(cb);
            if (fa != fb) return fa < fb ? -1 : 1;
        } else if (ca == 0) {
            // The engine's comparison stops where both texts hold a zero and
            // lets the lengths decide; so does this one, to stay the same
            // order for every ASCII text.
            return sign(a.utf8Size() - b.utf8Size());
        }
    }
    return a.done() ? (b.done() ? 0 : -1) : 1;
}

int compareUtf8(const char* a, qsizetype na, const char* b, qsizetype nb) {
    if (!a) na = 0;
    if (!b) nb = 0;
    // The ASCII start of the texts (all of nearly every text) byte by byte,
    // as the engine compares it; the rest character by character.
    const auto* pa = reinterpret_cast<const unsigned char*>(a);
    const auto* pb = reinterpret_cast<const unsigned char*>(b);
    const qsizetype n = na < nb ? na : nb;
    qsizetype i = 0;
    for (; i < n; ++i) {
        const unsigned char ca = pa[i];
        const unsigned char cb = pb[i];
        if ((ca | cb) >= 0x80) break;
        if (ca == cb) {
            if (ca == 0) return sign(na - nb);
            continue;
        }
        const unsigned char fa = kAsciiLower[ca];
        const unsigned char fb = kAsciiLower[cb];
        if (fa != fb) return fa < fb ? -1 : 1;
    }
    if (i == n) return sign(na - nb);
    return compare(Utf8Reader(a, i, na), Utf8Reader(b, i, nb));
}

int collate(void*, int na, const void* a, int nb, const void* b) {
    return compareUtf8(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
}

}  // namespace

char32_t foldCase(char32_t c) {
    if (c < 0x80) return kAsciiLower[c];
    if (c > kLastCodePoint) return c;
    return QChar::toCaseFolded(c);
}

int compareCaseBlind(const char* a, qsizetype na, const char* b, qsizetype nb) {
    return compareUtf8(a, na, b, nb);
}

int compareCaseBlind(QStringView a, QStringView b) { return compare(Utf16Reader(a), Utf16Reader(b)); }

QString caseBlindPrefixEnd(const QString& prefix) {
    if (prefix.isEmpty()) return {};
    QList<uint> chars = prefix.toUcs4();
    // Every folded text is made of characters that fold to themselves; the
    // next such character after the prefix's last (folded) one closes the
    // range, with nothing of any folded text between them.
    char32_t next = fold(chars.back()) + 1;
    while (next <= kLastCodePoint && ((next >= 0xD800 && next <= 0xDFFF) || fold(next) != next)) ++next;
    if (next > kLastCodePoint) return {};
    chars.back() = next;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), chars.size());
}

namespace detail {

char32_t readUtf8(const unsigned char*& p, const unsigned char* end) {
    const unsigned char c = *p++;
    if (c < 0x80) return c;
    int more = 0;
    char32_t cp = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        more = 1;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        more = 2;
        cp = c & 0x0F;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        more = 3;
        cp = c & 0x07;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return kInvalidByte + c;
    }
    const unsigned char* q = p;
    for (int i = 0; i < more; ++i, ++q) {
        if (q == end || *q < low || *q > high) return kInvalidByte + c;
        cp = (cp << 6) | (*q & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    p = q;
    return cp;
}

void orderCaseBlindIndexes(Database& database) {
    // The file's user version says its indexes are in the program's order:
    // the step is made once per file.
    constexpr int kOrdered = 1;
    if (database.scalar(QStringLiteral("PRAGMA user_version")).toLongLong() >= kOrdered) return;
    try {
        Transaction tx(database);
        if (database.scalar(QStringLiteral("PRAGMA user_version")).toLongLong() >= kOrdered) return;
        QList<std::pair<QString, QString>> indexes;
        {
            Statement st(database.connection(),
                         QStringLiteral("SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' ORDER BY name"));
            while (st.step()) indexes.append({st.text(0), st.text(1)});
        }
        for (const auto& [index, table] : indexes) {
            Statement keys(database.connection(),
                           QStringLiteral("SELECT cid, name FROM pragma_index_xinfo(?) WHERE key = 1 AND "
                                          "upper(coll) = 'NOCASE'"));
            keys.bind(1, index);
            QStringList tests;
            bool rebuild = false;
            while (keys.step()) {
                if (keys.raw(0).toLongLong() < 0) {
                    rebuild = true;  // an expression: no column to look at
                    continue;
                }
                // Only a text with a byte past ASCII orders otherwise than
                // under the engine's own NOCASE (its length counted in
                // characters then differs from its length in bytes).
                const QString c = quoteIdentifier(keys.text(1));
                tests << QStringLiteral("length(CAST(%1 AS BLOB)) <> length(%1)").arg(c);
            }
            if (!rebuild && tests.isEmpty()) continue;
            if (!rebuild)
                rebuild = database
                              .scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1")
                                          .arg(quoteIdentifier(table), tests.join(QStringLiteral(" OR "))))
                              .isValid();
            if (!rebuild) continue;
            Transaction one(database);
            try {
                database.execute(QStringLiteral("REINDEX %1").arg(quoteIdentifier(index)));
                one.commit();
            } catch (const Error& e) {
                // Texts a unique index held apart that are now one text
                // (two spellings of a name in different case): the index
                // stays as it was rather than lose a row.
                if (e.number() != ErrDuplicateKey) throw;
            }
        }
        database.execute(QStringLiteral("PRAGMA user_version = %1").arg(kOrdered));
        tx.commit();
    } catch (const Error&) {
        // A file held by another connection, read-only or damaged keeps its
        // indexes; the step is tried again at its next opening.
    }
}

void registerCollation(sqlite3* db) {
    // Under the engine's own name, so that every column, index and query
    // already written COLLATE NOCASE takes this order on our connections.
    sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, collate, nullptr);
}

}  // namespace detail

}  // namespace db
