#pragma once

#include <QString>

#include <functional>

namespace db {

class Database;

// Pages copied so far and the source's page count, after every slice.
using BackupProgress = std::function<void(qint64 done, qint64 total)>;

// Copies an open database into the file `target` while the database stays
// open and in use. The engine's online backup copies it, slice by slice,
// into a scratch file beside the target; the copy is then checked, flushed
// to disk and renamed over the target. So the target is at every moment
// either what it was before or a whole, sound copy. Throws Error with the
// reason of a failure (the system's words where it has them); a failure
// leaves no scratch file behind.
void backupTo(Database& source, const QString& target, const BackupProgress& progress = {});

// The scratch file of a copy into `target`.
QString backupScratchPath(const QString& target);
// Removes what a copy into `target` that was cut short (a killed program)
// left beside it.
void removeBackupScratch(const QString& target);

}  // namespace db
