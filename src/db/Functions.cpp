#include <QString>

#include <sqlite3.h>

#include "db/Connection.h"
#include "db/Database.h"

namespace db {

namespace {

// Reads a character set starting just after '['; returns the index after
// ']' or -1 when the set is not closed.
int matchSet(const QString& pattern, int p, QChar c, bool* matched) {
    bool negate = false;
    if (p < pattern.size() && pattern[p] == QLatin1Char('!')) {
        negate = true;
        ++p;
    }
    bool hit = false;
    bool first = true;
    const QChar lc = c.toLower();
    while (p < pattern.size() && (first || pattern[p] != QLatin1Char(']'))) {
        first = false;
        QChar lo = pattern[p].toLower();
        QChar hi = lo;
        if (p + 2 < pattern.size() && pattern[p + 1] == QLatin1Char('-') && pattern[p + 2] != QLatin1Char(']')) {
            hi = pattern[p + 2].toLower();
            p += 3;
        } else {
            ++p;
        }
        if (lc >= lo && lc <= hi) hit = true;
    }
    if (p >= pattern.size()) return -1;
    *matched = negate ? !hit : hit;
    return p + 1;
}

bool matchFrom(const QString& value, int v, const QString& pattern, int p) {
    while (p < pattern.size()) {
        const QChar pc = pattern[p];
        if (pc == QLatin1Char('*')) {
            while (p < pattern.size() && pattern[p] == QLatin1Char('*')) ++p;
            if (p == pattern.size()) return true;
            for (int k = v; k <= value.size(); ++k)
                if (matchFrom(value, k, pattern, p)) return true;
            return false;
        }
        if (v >= value.size()) return false;
        const QChar vc = value[v];
        if (pc == QLatin1Char('?')) {
            ++p;
        } else if (pc == QLatin1Char('#')) {
            if (!vc.isDigit()) return false;
            ++p;
        } else if (pc == QLatin1Char('[')) {
            bool matched = false;
            const int next = matchSet(pattern, p + 1, vc, &matched);
            if (next < 0) {
                // An unclosed '[' stands for itself.
                if (vc != pc) return false;
                ++p;
            } else {
                if (!matched) return false;
                p = next;
            }
        } else {
            if (vc.toLower() != pc.toLower()) return false;
            ++p;
        }
        ++v;
    }
    return v == value.size();
}

void sqlJetLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc != 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
    const QString pattern = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[1])));
    sqlite3_result_int(ctx, jetLike(value, pattern) ? 1 : 0);
}

}  // namespace

bool jetLike(const QString& value, const QString& pattern) { return matchFrom(value, 0, pattern, 0); }

bool jetPatternClosed(const QString& pattern) {
    for (int p = 0; p < pattern.size(); ++p) {
        if (pattern[p] != QLatin1Char('[')) continue;
        bool matched = false;
        const int next = matchSet(pattern, p + 1, QChar(), &matched);
        if (next < 0) return false;
        p = next - 1;
    }
    return true;
}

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
    // JETLIKE(value, pattern): the pattern match of the program's searches.
    sqlite3_create_function(db, "JETLIKE", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sqlJetLike, nullptr,
                            nullptr);
}

}  // namespace detail

}  // namespace db
