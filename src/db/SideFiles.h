#pragma once

#include <QString>

namespace db {

// The write-ahead log an open file keeps beside itself, under its name
// followed by this; a closed file has none, unless the program that had it
// open ended without closing it: then the log holds the last commits, and
// the next opening takes them into the file.
inline constexpr const char* kLogSuffix = "-wal";
// True when a log with commits lies beside the file.
bool holdsLog(const QString& path);
// Takes a log left beside a closed file into it, so that the file alone
// holds every commit; a file that cannot be opened is left as it is.
void settleFile(const QString& path);
// Removes what the engine keeps beside a file: for a file that is replaced
// by a whole new one, once nothing of the old one's log is needed.
void removeSideFiles(const QString& path);

}  // namespace db
