#include "db/Backup.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "db/Connection.h"
#include "db/SideFiles.h"
#include "db/Database.h"
#include "db/Error.h"

namespace db {

namespace {

// Pages per slice: small enough for the progress to move on a large file,
// large enough that the steps cost nothing next to the copying.
constexpr int kPagesPerSlice = 1024;
// A source busy with a statement of its own is waited for this long.
constexpr int kBusyRetries = 200;
constexpr int kBusyWaitMs = 5;

QString SystemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The copy being made: closed and removed unless it was handed over.
class Scratch {
public:
    explicit Scratch(const QString& path) : path_(path) {}
    ~Scratch() {
        if (db_) sqlite3_close_v2(db_);
        if (!kept_) Remove();
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    void Remove() const {
        QFile::remove(path_);
        removeSideFiles(path_);
    }
    // Creates the file anew, so that a failure gives the system's reason
    // (a missing folder, a file in its place, a full disk) rather than the
    // engine's "unable to open".
    void Create() {
        Remove();
        const int fd = ::open(QFile::encodeName(path_).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0) Fail(SystemReason());
        ::close(fd);
        detail::prepareEngine();
        if (sqlite3_open_v2(QFile::encodeName(path_).constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK)
            Fail(Message());
        // The copy is flushed once, whole, before it is renamed; a copy cut
        // short is thrown away, so it needs no journal of its own.
        Exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=-65536;");
    }
    sqlite3* Handle() const { return db_; }
    // The engine's words, or the system's where a read or write of the
    // copy failed (a full disk, the size limit of a file, a lost device).
    QString Message() const {
        if (!db_) return {};
        const int code = sqlite3_errcode(db_) & 0xff;
        const int system = sqlite3_system_errno(db_);
        if ((code == SQLITE_IOERR || code == SQLITE_FULL) && system != 0)
            return QString::fromLocal8Bit(std::strerror(system));
        return QString::fromUtf8(sqlite3_errmsg(db_));
    }
    void Exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(Message());
    }
    // The problems the check finds; empty for a sound copy. The pages were
    // copied as they are: the quick check of every page, record and b-tree
    // order shows whether the copy came through whole. Comparing each index
    // with its table, as the full check also does, would test the live
    // database rather than the copy, and takes several times as long on a
    // large log.
    QStringList Problems() {
        QStringList problems;
        auto collect = [](void* list, int, char** values, char**) {
            const QString row = QString::fromUtf8(values[0] ? values[0] : "");
            if (row != QLatin1String("ok")) static_cast<QStringList*>(list)->append(row);
            return 0;
        };
        if (sqlite3_exec(db_, "PRAGMA quick_check", collect, &problems, nullptr) != SQLITE_OK) Fail(Message());
        return problems;
    }
    void Close() {
        if (db_ && sqlite3_close(db_) != SQLITE_OK) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
            Fail(QStringLiteral("the copy could not be closed"));
        }
        db_ = nullptr;
    }
    void Sync() const {
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0) Fail(SystemReason());
        const bool ok = ::fsync(fd) == 0;
        const QString reason = ok ? QString() : SystemReason();
        ::close(fd);
        if (!ok) Fail(reason);
    }
    void RenameOver(const QString& target) {
        // What the old copy's engine left beside it would be read into the new one.
        removeSideFiles(target);
        if (::rename(QFile::encodeName(path_).constData(), QFile::encodeName(target).constData()) != 0)
            Fail(SystemReason());
        kept_ = true;
    }
    [[noreturn]] void Fail(const QString& reason) const { throw Error(ErrGeneric, reason); }

private:
    QString path_;
    sqlite3* db_ = nullptr;
    bool kept_ = false;
};

void SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

QString backupScratchPath(const QString& target) { return target + QStringLiteral(".tmp"); }

void removeBackupScratch(const QString& target) { Scratch(backupScratchPath(target)).Remove(); }

void backupTo(Database& source, const QString& target, const BackupProgress& progress) {
    sqlite3* from = source.handle();
    Scratch copy(backupScratchPath(target));
    copy.Create();

    sqlite3_backup* backup = sqlite3_backup_init(copy.Handle(), "main", from, "main");
    if (!backup) copy.Fail(copy.Message());
    int rc = SQLITE_OK;
    int busy = 0;
    while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
        rc = sqlite3_backup_step(backup, kPagesPerSlice);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            if (++busy > kBusyRetries) break;
            QThread::msleep(kBusyWaitMs);
            continue;
        }
        busy = 0;
        if (progress && (rc == SQLITE_OK || rc == SQLITE_DONE)) {
            const qint64 total = sqlite3_backup_pagecount(backup);
            progress(total - sqlite3_backup_remaining(backup), total);
        }
    }
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        const QString why = copy.Message();
        copy.Fail(why.isEmpty() || why == QLatin1String("not an error") ? QString::fromUtf8(sqlite3_errstr(rc)) : why);
    }
    // The pages came with the source's write-ahead-log mark; the copy is
    // made a plain file, whole on its own wherever it is taken.
    copy.Exec("PRAGMA journal_mode=DELETE;");

    const QStringList problems = copy.Problems();
    if (!problems.isEmpty()) copy.Fail(QStringLiteral("the copy is damaged: %1").arg(problems.first()));
    copy.Close();
    copy.Sync();
    copy.RenameOver(target);
    SyncFolder(QFileInfo(target).absolutePath());
}

}  // namespace db
