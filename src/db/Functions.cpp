#include <QString>

#include <sqlite3.h>

#include <vector>

#include "db/CaseBlind.h"
#include "db/Connection.h"
#include "db/Database.h"

namespace db {

namespace {

// A pattern read once into the pieces it matches with: each piece but '*'
// stands for exactly one character of the value.
struct JetPattern {
    enum Kind : unsigned char { Star, Any, Digit, Set, Literal };
    struct Piece {
        Kind kind;
        bool negate = false;
        char32_t c = 0;  // Literal: the character, folded
        int first = 0;   // Set: its ranges in `ranges`
        int count = 0;
    };
    struct Range {
        char32_t low, high;  // folded
    };
    std::vector<Piece> pieces;
    std::vector<Range> ranges;
    bool closed = true;  // every '[' opens a set that a ']' closes
};

// Reads a character set starting just after '['; returns the index after
// ']' or -1 when the set is not closed.
int readSet(const QList<uint>& pattern, int p, JetPattern& out, JetPattern::Piece& piece) {
    const int n = int(pattern.size());
    if (p < n && pattern[p] == '!') {
        piece.negate = true;
        ++p;
    }
    piece.first = int(out.ranges.size());
    bool first = true;
    while (p < n && (first || pattern[p] != ']')) {
        first = false;
        const char32_t low = foldCase(pattern[p]);
        char32_t high = low;
        if (p + 2 < n && pattern[p + 1] == '-' && pattern[p + 2] != ']') {
            high = foldCase(pattern[p + 2]);
            p += 3;
        } else {
            ++p;
        }
        out.ranges.push_back({low, high});
    }
    if (p >= n) {
        out.ranges.resize(piece.first);
        return -1;
    }
    piece.count = int(out.ranges.size()) - piece.first;
    return p + 1;
}

JetPattern compile(const QString& text) {
    const QList<uint> pattern = text.toUcs4();
    const int n = int(pattern.size());
    JetPattern out;
    for (int p = 0; p < n;) {
        JetPattern::Piece piece{JetPattern::Literal};
        const char32_t c = pattern[p];
        if (c == '*') {
            // A run of stars matches what one star matches.
            while (p < n && pattern[p] == '*') ++p;
            out.pieces.push_back({JetPattern::Star});
            continue;
        }
        if (c == '?') {
            piece.kind = JetPattern::Any;
        } else if (c == '#') {
            piece.kind = JetPattern::Digit;
        } else if (c == '[') {
            piece.kind = JetPattern::Set;
            const int next = readSet(pattern, p + 1, out, piece);
            if (next >= 0) {
                out.pieces.push_back(piece);
                p = next;
                continue;
            }
            // An unclosed '[' stands for itself.
            out.closed = false;
            piece = {JetPattern::Literal, false, U'['};
        } else {
            piece.c = foldCase(c);
        }
        out.pieces.push_back(piece);
        ++p;
    }
    return out;
}

bool matchesOne(const JetPattern& pattern, const JetPattern::Piece& piece, char32_t c) {
    switch (piece.kind) {
        case JetPattern::Any:
            return true;
        case JetPattern::Digit:
            return c <= 0x10FFFF && QChar::isDigit(c);
        case JetPattern::Literal:
            return foldCase(c) == piece.c;
        case JetPattern::Set: {
            const char32_t f = foldCase(c);
            bool hit = false;
            for (int i = piece.first; i < piece.first + piece.count && !hit; ++i)
                hit = f >= pattern.ranges[i].low && f <= pattern.ranges[i].high;
            return hit != piece.negate;
        }
        case JetPattern::Star:
            break;
    }
    return false;
}

// Greedy matching with one point to go back to, the last star: as every
// other piece takes exactly one character, a failure after a star only ever
// needs that star to take one character more. The time grows with the value
// times the pattern, never beyond.
bool match(const JetPattern& pattern, const char* data, qsizetype size) {
    const auto* v = reinterpret_cast<const unsigned char*>(data);
    const auto* end = v + (data ? size : 0);
    const std::size_t n = pattern.pieces.size();
    std::size_t p = 0;
    std::size_t afterStar = 0;
    const unsigned char* starValue = nullptr;
    bool star = false;
    while (true) {
        if (p < n && pattern.pieces[p].kind == JetPattern::Star) {
            star = true;
            afterStar = ++p;
            starValue = v;
            continue;
        }
        if (v == end) break;
        if (p < n) {
            const unsigned char* next = v;
            const char32_t c = detail::readUtf8(next, end);
            if (matchesOne(pattern, pattern.pieces[p], c)) {
                ++p;
                v = next;
                continue;
            }
        }
        if (!star) return false;
        detail::readUtf8(starValue, end);
        v = starValue;
        p = afterStar;
    }
    while (p < n && pattern.pieces[p].kind == JetPattern::Star) ++p;
    return p == n;
}

void sqlJetLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc != 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // The pattern is read once for all the rows of a statement.
    auto* pattern = static_cast<JetPattern*>(sqlite3_get_auxdata(ctx, 1));
    if (!pattern) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
        pattern = new JetPattern(compile(QString::fromUtf8(text, sqlite3_value_bytes(argv[1]))));
        sqlite3_set_auxdata(ctx, 1, pattern, [](void* p) { delete static_cast<JetPattern*>(p); });
        pattern = static_cast<JetPattern*>(sqlite3_get_auxdata(ctx, 1));
        if (!pattern) {
            sqlite3_result_error_nomem(ctx);
            return;
        }
    }
    const auto* value = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    sqlite3_result_int(ctx, match(*pattern, value, sqlite3_value_bytes(argv[0])) ? 1 : 0);
}

}  // namespace

bool jetLike(const QString& value, const QString& pattern) {
    const QByteArray utf8 = value.toUtf8();
    return match(compile(pattern), utf8.constData(), utf8.size());
}

bool jetPatternClosed(const QString& pattern) { return compile(pattern).closed; }

QString escapeJetPattern(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('['))
            out += QLatin1Char('[') + QString(c) + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

namespace detail {

void registerFunctions(sqlite3* db) {
    registerCollation(db);
    // JETLIKE(value, pattern): the pattern match of the program's searches.
    sqlite3_create_function(db, "JETLIKE", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sqlJetLike, nullptr,
                            nullptr);
}

}  // namespace detail

}  // namespace db
