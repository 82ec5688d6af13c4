#include "db/Database.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sqlite3.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <limits>

#include "db/Connection.h"
#include "db/SideFiles.h"
#include "db/Recordset.h"
#include "db/Repair.h"
#include "db/Statement.h"

namespace db {

namespace detail {

Connection::~Connection() { close(); }

void Connection::close() {
    cache.clear();
    const std::vector<Statement*> abiertas = statements;
    for (Statement* st : abiertas) st->finish();
    if (db) {
        sqlite3_close_v2(db);
        db = nullptr;
    }
}

int errorNumberFor(int rc, const QString& message) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return ErrDatabaseInUse;
        case SQLITE_CANTOPEN:
            return ErrFileNotFound;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return ErrCorrupt;
        case SQLITE_CONSTRAINT:
            if (message.contains(QLatin1String("CHECK constraint failed: length"))) return ErrFieldTooSmall;
            if (message.contains(QLatin1String("UNIQUE")) || message.contains(QLatin1String("PRIMARY KEY")))
                return ErrDuplicateKey;
            if (message.contains(QLatin1String("NOT NULL"))) return ErrRequiredField;
            return ErrGeneric;
        default:
            break;
    }
    if (message.startsWith(QLatin1String("no such table"))) return ErrTableNotFound;
    if (message.startsWith(QLatin1String("no such column"))) return ErrUnknownField;
    return ErrGeneric;
}

void raise(sqlite3* db, int rc, const QString& context) {
    QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const int number = errorNumberFor(rc, message);
    if (number == ErrFieldTooSmall)
        message = QStringLiteral("The field is too small to accept the amount of data you attempted to add (%1)")
                      .arg(message);
    if (!context.isEmpty()) message += QStringLiteral(" [%1]").arg(context);
    throw Error(number, message);
}

}  // namespace detail

using detail::raise;

QDateTime parseStoredDate(const QString& text) {
    // Dates carry no zone: they are read as UTC so that no daylight-saving
    // gap of the machine's zone can make a stored time invalid.
    const QString t = text.trimmed();
    const QDate date = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) return {};
    QTime time(0, 0);
    if (t.size() > 10) {
        const QString rest = t.mid(11);
        time = QTime::fromString(rest, rest.size() > 5 ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
        if (!time.isValid() || (t[10] != QLatin1Char(' ') && t[10] != QLatin1Char('T'))) return {};
    }
    return QDateTime(date, time, Qt::UTC);
}

QVariant nonNullText(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

QVariant toStored(const QVariant& value) {
    if (value.isNull() || !value.isValid()) return {};
    switch (value.typeId()) {
        case QMetaType::QDateTime:
            return value.toDateTime().toString(QString::fromLatin1(kDateFormat));
        case QMetaType::QDate:
            return QDateTime(value.toDate(), QTime(0, 0), Qt::UTC).toString(QString::fromLatin1(kDateFormat));
        case QMetaType::QTime:
            return QDateTime(QDate(1899, 12, 30), value.toTime(), Qt::UTC).toString(QString::fromLatin1(kDateFormat));
        case QMetaType::Bool:
            return value.toBool() ? 1 : 0;
        default:
            return value;
    }
}

QVariant fromStored(const QVariant& stored, FieldType type) {
    if (stored.isNull() || !stored.isValid()) return {};
    switch (type) {
        case FieldType::DateTime: {
            const QDateTime dt = parseStoredDate(stored.toString());
            return dt.isValid() ? QVariant(dt) : stored;
        }
        case FieldType::YesNo:
            return stored.toLongLong() != 0;
        case FieldType::Byte:
        case FieldType::Integer:
        case FieldType::Long:
        case FieldType::Counter:
            if (stored.typeId() == QMetaType::QString) {
                bool ok = false;
                const qlonglong n = stored.toLongLong(&ok);
                return ok ? QVariant(n) : stored;
            }
            return stored.toLongLong();
        case FieldType::Single:
        case FieldType::Double:
            if (stored.typeId() == QMetaType::QString) {
                bool ok = false;
                const double x = stored.toDouble(&ok);
                return ok ? QVariant(x) : stored;
            }
            return stored.toDouble();
        case FieldType::Text:
        case FieldType::Memo:
            return stored.toString();
    }
    return stored;
}

Database::Database() = default;
// The cached statements hold their connection, so a connection is closed
// explicitly when its Database goes, never left to reference counting.
Database::~Database() { close(); }
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        close();
        conn_ = std::move(other.conn_);
    }
    return *this;
}
Database::Database(std::shared_ptr<detail::Connection> conn) : conn_(std::move(conn)) {}

void detail::prepareEngine() {
    static const bool hecho = [] {
        // Nothing reads the engine's memory figures; keeping them costs a
        // lock around every allocation.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)hecho;
}

namespace {

bool EnableWriteAheadLog(Database& database) {
    try {
        return database.scalar(QStringLiteral("PRAGMA journal_mode=WAL")).toString().compare(
                   QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace

Database Database::open(const QString& path, OpenMode mode) {
    if (mode != OpenMode::Create && !QFileInfo(path).isFile())
        throw Error(ErrFileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
    // The engine would take an empty file for a new database and write one
    // into it; for the program's files it is damage.
    if (mode != OpenMode::Create && QFileInfo(path).size() == 0)
        throw Error(ErrCorrupt, QStringLiteral("The file '%1' is empty: it holds no database.").arg(path));

    detail::prepareEngine();
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
        case OpenMode::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
        case OpenMode::Create:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
        default:
            flags |= SQLITE_OPEN_READWRITE;
            break;
    }

    auto conn = std::make_shared<detail::Connection>();
    conn->path = path;
    conn->mode = mode;
    const QByteArray native = QFile::encodeName(path);
    int rc = sqlite3_open_v2(native.constData(), &conn->db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = conn->db ? QString::fromUtf8(sqlite3_errmsg(conn->db)) : QString();
        conn->close();
        throw Error(detail::errorNumberFor(rc, message), QStringLiteral("Could not open '%1': %2").arg(path, message));
    }
    sqlite3_extended_result_codes(conn->db, 0);
    sqlite3_busy_timeout(conn->db, 0);
    detail::registerFunctions(conn->db);

    Database database(conn);
    try {
        if (mode == OpenMode::Exclusive) {
            // Take the file's lock now and hold it until the connection closes,
            // so that a second opener fails at once.
            database.executeScript(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;"));
        } else {
            // Reading the schema fails at once when another holds the file.
            database.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        }
        if (mode == OpenMode::Exclusive || mode == OpenMode::Shared) {
            // A commit to the write-ahead log is one flush, against three with
            // the rollback journal. The log is folded into the file now and
            // then and when the last connection closes, so a closed file is
            // whole on its own; an exclusive connection keeps the log's index
            // in its memory (no -shm file). With the log, only the full
            // setting flushes each commit before it returns. Where no log can
            // be kept (a folder the engine cannot write), the journal stays.
            const bool registro = EnableWriteAheadLog(database);
            database.executeScript(QStringLiteral("PRAGMA synchronous=%1").arg(registro ? "FULL" : "NORMAL"));
        }
        if (mode != OpenMode::ReadOnly)
            database.executeScript(
                QStringLiteral("PRAGMA foreign_keys=OFF; PRAGMA cache_size=-65536; "
                               "PRAGMA temp_store=MEMORY; PRAGMA mmap_size=1073741824;"));
    } catch (const Error& e) {
        conn->close();
        if (e.number() == ErrDatabaseInUse)
            throw Error(ErrDatabaseInUse,
                        QStringLiteral("The database '%1' is already opened exclusively by another user.").arg(path));
        throw;
    }
    if (mode != OpenMode::ReadOnly) detail::orderCaseBlindIndexes(database);
    return database;
}

bool Database::isOpen() const { return conn_ && conn_->db; }

void Database::close() {
    if (conn_) {
        conn_->close();
        conn_.reset();
    }
}

QString Database::path() const { return conn_ ? conn_->path : QString(); }

sqlite3* Database::handle() const {
    if (!isOpen()) throw Error(ErrGeneric, QStringLiteral("Object invalid or no longer set."));
    return conn_->db;
}

int Database::transactionDepth() const { return conn_ ? conn_->transactionDepth : 0; }

qint64 Database::execute(const QString& sql, const QVariantList& params) {
    Statement st(conn_, sql);
    st.bindAll(params);
    return st.run();
}

void Database::executeScript(const QString& sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(handle(), sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (err) sqlite3_free(err);
    if (rc != SQLITE_OK) raise(conn_->db, rc);
}

QVariant Database::scalar(const QString& sql, const QVariantList& params) {
    Statement st(conn_, sql);
    st.bindAll(params);
    if (!st.step()) return {};
    return st.value(0);
}

qint64 Database::lastInsertId() const { return sqlite3_last_insert_rowid(handle()); }

Statement& Database::cached(const QString& sql) {
    handle();
    auto it = conn_->cache.find(sql);
    if (it == conn_->cache.end()) it = conn_->cache.insert(sql, std::make_shared<Statement>(conn_, sql));
    Statement& st = **it;
    st.reset();
    return st;
}

QStringList Database::tableNames() const {
    Statement st(conn_,
                 QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' "
                                "ESCAPE '\\' ORDER BY name"));
    QStringList names;
    while (st.step()) names << st.value(0).toString();
    return names;
}

bool Database::hasTable(const QString& name) const {
    Statement st(conn_, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"));
    st.bind(1, name);
    return st.step();
}

TableDef detail::readTableDef(const std::shared_ptr<Connection>& conn_, const QString& name) {
    Statement find(conn_,
                   QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"));
    find.bind(1, name);
    if (!find.step())
        throw Error(ErrItemNotFound, QStringLiteral("Item not found in this collection: table '%1'.").arg(name));
    TableDef def;
    def.name = find.value(0).toString();

    Statement cols(conn_, QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)"));
    cols.bind(1, def.name);
    int primaryColumns = 0;
    struct Raw {
        QString name, type, dflt;
        bool notNull;
        int pk;
    };
    QList<Raw> raws;
    while (cols.step()) {
        Raw r{cols.value(0).toString(), cols.value(1).toString(), cols.value(3).toString(),
              cols.value(2).toLongLong() != 0, static_cast<int>(cols.value(4).toLongLong())};
        if (r.pk > 0) ++primaryColumns;
        raws << r;
    }
    for (const Raw& r : raws)
        def.fields << fieldFromDeclaration(r.name, r.type, r.notNull, r.pk > 0 && primaryColumns == 1, r.dflt);

    Statement idx(conn_, QStringLiteral("SELECT name, \"unique\", origin FROM pragma_index_list(?) ORDER BY seq"));
    idx.bind(1, def.name);
    while (idx.step()) {
        if (idx.value(2).toString() != QLatin1String("c")) continue;  // indexes the engine made for constraints
        IndexDef index;
        index.name = idx.value(0).toString();
        index.unique = idx.value(1).toLongLong() != 0;
        Statement info(conn_, QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"));
        info.bind(1, index.name);
        while (info.step()) index.fields << info.value(0).toString();
        def.indexes << index;
    }
    return def;
}

TableDef Database::tableDef(const QString& name) const { return detail::readTableDef(conn_, name); }

void Database::createTable(const TableDef& def) {
    QStringList columns;
    for (const FieldDef& f : def.fields) columns << columnSql(f);
    execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdentifier(def.name), columns.join(QStringLiteral(", "))));
    for (const IndexDef& index : def.indexes) createIndex(def.name, index);
}

void Database::dropTable(const QString& name) {
    if (!hasTable(name))
        throw Error(ErrItemNotFound, QStringLiteral("Item not found in this collection: table '%1'.").arg(name));
    execute(QStringLiteral("DROP TABLE %1").arg(quoteIdentifier(name)));
}

bool Database::dropTableIfExists(const QString& name) {
    if (!hasTable(name)) return false;
    execute(QStringLiteral("DROP TABLE %1").arg(quoteIdentifier(name)));
    return true;
}

void Database::renameTable(const QString& from, const QString& to) {
    execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteIdentifier(from), quoteIdentifier(to)));
}

void Database::addField(const QString& table, const FieldDef& field) {
    execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoteIdentifier(table), columnSql(field)));
}

void Database::createIndex(const QString& table, const IndexDef& index) {
    QStringList cols;
    for (const QString& f : index.fields) cols << quoteIdentifier(f);
    execute(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), quoteIdentifier(index.name),
                     quoteIdentifier(table), cols.join(QStringLiteral(", "))));
}

void Database::dropIndex(const QString& name) { execute(QStringLiteral("DROP INDEX %1").arg(quoteIdentifier(name))); }

QStringList Database::integrityProblems() { return checkProblems(QStringLiteral("PRAGMA integrity_check")); }

QStringList Database::quickCheckProblems() { return checkProblems(QStringLiteral("PRAGMA quick_check")); }

QStringList Database::checkProblems(const QString& pragma) {
    QStringList problems;
    try {
        Statement st(conn_, pragma);
        while (st.step()) {
            const QString line = st.value(0).toString();
            if (line != QLatin1String("ok")) problems << line;
        }
    } catch (const Error& e) {
        problems << e.description();
    }
    return problems;
}

SettingFor::SettingFor(Database& db, const QString& name, const QString& value) : db_(db), name_(name) {
    try {
        before_ = db_.scalar(QStringLiteral("PRAGMA %1").arg(name_)).toString();
        db_.executeScript(QStringLiteral("PRAGMA %1 = %2").arg(name_, value));
        changed_ = true;
    } catch (const Error&) {
        // Refused here: the statements run with the setting as it was.
    }
}

SettingFor::~SettingFor() {
    if (!changed_) return;
    try {
        if (db_.isOpen()) db_.executeScript(QStringLiteral("PRAGMA %1 = %2").arg(name_, before_));
    } catch (...) {
        // A destructor may not throw; the setting ends with the connection.
    }
}

LengthChecksOff::LengthChecksOff(Database& db) : db_(db) {
    db_.executeScript(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
}

LengthChecksOff::~LengthChecksOff() {
    try {
        if (db_.isOpen()) db_.executeScript(QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
    } catch (...) {
        // A destructor may not throw; the setting ends with the connection.
    }
}

// ---------------------------------------------------------------------------

Transaction::Transaction(Database& db) : db_(db), level_(db.connection() ? db.connection()->transactionDepth : 0) {
    if (level_ == 0)
        db_.executeScript(QStringLiteral("BEGIN IMMEDIATE"));
    else
        db_.executeScript(QStringLiteral("SAVEPOINT sp%1").arg(level_));
    db_.connection()->transactionDepth = level_ + 1;
}

Transaction::~Transaction() {
    if (open_) {
        try {
            rollback();
        } catch (...) {
            // A destructor may not throw; a rollback that fails leaves the
            // transaction to the engine, which drops it with the connection.
        }
    }
}

void Transaction::commit() {
    if (!open_) return;
    if (level_ == 0)
        db_.executeScript(QStringLiteral("COMMIT"));
    else
        db_.executeScript(QStringLiteral("RELEASE sp%1").arg(level_));
    open_ = false;
    db_.connection()->transactionDepth = level_;
}

void Transaction::rollback() {
    if (!open_) return;
    open_ = false;
    if (!db_.isOpen()) return;
    db_.connection()->transactionDepth = level_;
    if (level_ == 0)
        db_.executeScript(QStringLiteral("ROLLBACK"));
    else
        db_.executeScript(QStringLiteral("ROLLBACK TO sp%1; RELEASE sp%1").arg(level_));
}

// ---------------------------------------------------------------------------

namespace {

void syncFile(const QString& path) {
    QFile f(path);
    if (f.open(QIODevice::ReadWrite)) ::fsync(f.handle());
}

}  // namespace

bool holdsLog(const QString& path) { return QFileInfo(path + kLogSuffix).size() > 0; }

void removeSideFiles(const QString& path) {
    for (const char* suffix : {kLogSuffix, "-shm", "-journal"}) QFile::remove(path + QLatin1String(suffix));
}

void settleFile(const QString& path) {
    if (!QFileInfo::exists(path + kLogSuffix)) return;
    try {
        Database db = Database::open(path, OpenMode::Shared);
        db.executeScript(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    } catch (const Error&) {
        // A file that cannot be opened keeps its log; whoever reads it
        // next reads through it.
    }
}

bool compactFile(const QString& path, const QString& scratchPath) {
    if (!QFileInfo(path).isFile()) throw Error(ErrFileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
    QFile::remove(scratchPath);
    {
        // A file without free pages has nothing to give back; it is left
        // byte for byte as it is (an opening to write may change its header).
        Database probe = Database::open(path, OpenMode::ReadOnly);
        if (probe.scalar(QStringLiteral("PRAGMA freelist_count")).toLongLong() == 0) return false;
    }
    {
        // Closing folds the write-ahead log into the file, which is then
        // whole on its own and may be replaced.
        Database source = Database::open(path, OpenMode::Shared);
        Statement st(source.connection(), QStringLiteral("VACUUM INTO ?"));
        st.bind(1, scratchPath);
        st.run();
    }
    {
        Database copy = Database::open(scratchPath, OpenMode::Shared);
        const QStringList problems = copy.quickCheckProblems();
        if (!problems.isEmpty()) {
            copy.close();
            QFile::remove(scratchPath);
            throw Error(ErrCorrupt,
                        QStringLiteral("The compacted copy of '%1' is damaged: %2").arg(path, problems.first()));
        }
    }
    syncFile(scratchPath);
    if (holdsLog(path))
        throw Error(ErrDatabaseInUse, QStringLiteral("'%1' is in use and cannot be compacted.").arg(path));
    removeSideFiles(path);
    if (::rename(QFile::encodeName(scratchPath).constData(), QFile::encodeName(path).constData()) != 0)
        throw Error(ErrGeneric, QStringLiteral("Could not replace '%1' with its compacted copy.").arg(path));
    syncFile(QFileInfo(path).absolutePath());
    return true;
}

namespace {

// Copies the rows of one table from a damaged file, past the pages that
// cannot be read. Rows are read in rowid order; where a read fails, the
// next readable rowid is found by probing ever further ahead and then
// halving back, and the rowids skipped are tried one by one, as are the
// rowids the table's indexes still list (index pages are apart from the
// table's, so they usually survive the damage).
class CopiaTabla {
public:
    // `columns` are the columns both the file's table and the program's
    // layout of it have; the rows are copied by those alone.
    CopiaTabla(Database& source, Database& target, const QString& table, const QString& into,
               const QStringList& columns, const QStringList& indexes)
        : source_(source),
          target_(target),
          table_(quoteIdentifier(table)),
          indexes_(indexes),
          scan_(source.connection(), QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid > ? ORDER BY rowid")
                                         .arg(quotedList(columns), table_)),
          point_(source.connection(),
                 QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid = ?").arg(quotedList(columns), table_)) {
        columns_ = int(columns.size());
        QStringList marks{QStringLiteral("?")};
        for (int i = 0; i < columns_; ++i) marks << QStringLiteral("?");
        write_ = std::make_unique<Statement>(target.connection(),
                                             QStringLiteral("INSERT OR IGNORE INTO %1 (rowid, %2) VALUES (%3)")
                                                 .arg(quoteIdentifier(into), quotedList(columns), marks.join(u',')));
    }

    RepairReport::Table run() {
        RepairReport::Table result;
        result.name = table_;
        scanAll();
        // The rowids next to each unreadable stretch are tried one by one:
        // those just before where reading could start again, or just after
        // the last row read when nothing could be read past it.
        for (const auto& [desde, hasta] : gaps_) {
            const bool abierto = hasta == std::numeric_limits<qint64>::max();
            const qint64 primero = abierto ? desde + 1
                                   : hasta < std::numeric_limits<qint64>::min() + kPointTries
                                       ? desde + 1
                                       : std::max(desde + 1, hasta - kPointTries);
            const qint64 ultimo =
                abierto ? (desde > std::numeric_limits<qint64>::max() - kPointTries ? hasta : desde + kPointTries)
                        : hasta;
            for (qint64 r = primero; r < ultimo; ++r) tryPoint(r);
        }
        const bool indexKnown = tryIndexedRowids();
        result.recovered = copied_.size();
        if (indexKnown) {
            for (qint64 r : indexed_)
                if (!copied_.contains(r)) ++result.lost;
        } else if (!copied_.isEmpty()) {
            // Without an index only the rowids among those read are known
            // to have held rows.
            const qint64 menor = *std::min_element(copied_.begin(), copied_.end());
            const qint64 mayor = *std::max_element(copied_.begin(), copied_.end());
            for (qint64 r : failed_)
                if (r > menor && r < mayor) ++result.lost;
        }
        return result;
    }

private:
    static constexpr qint64 kPointTries = 4096;

    static QString quotedList(const QStringList& names) {
        QStringList quoted;
        for (const QString& n : names) quoted << quoteIdentifier(n);
        return quoted.join(u',');
    }

    // Reads from rowid `after` on, until the table ends (true) or a read fails.
    bool scanFrom(qint64& after) {
        scan_.reset();
        scan_.bind(1, after);
        while (true) {
            try {
                if (!scan_.step()) return true;
            } catch (const Error&) {
                return false;
            }
            after = scan_.raw(0).toLongLong();
            copy(scan_);
        }
    }

    bool readableAfter(qint64 after) {
        scan_.reset();
        scan_.bind(1, after);
        try {
            scan_.step();
            return true;
        } catch (const Error&) {
            return false;
        }
    }

    void scanAll() {
        qint64 after = std::numeric_limits<qint64>::min();
        while (!scanFrom(after)) {
            // A read after `after` fails: find the first start that reads.
            qint64 bad = after;
            qint64 good = 0;
            bool found = false;
            for (int k = 0; k < 64; ++k) {
                const qint64 step = qint64(1) << std::min(k, 62);
                if (bad > std::numeric_limits<qint64>::max() - step) break;
                const qint64 probe = bad + step;
                if (readableAfter(probe)) {
                    good = probe;
                    found = true;
                    break;
                }
                bad = probe;
            }
            if (!found) {
                gaps_.append({after, std::numeric_limits<qint64>::max()});
                return;
            }
            while (good - bad > 1) {
                const qint64 mid = bad + (good - bad) / 2;
                if (readableAfter(mid))
                    good = mid;
                else
                    bad = mid;
            }
            gaps_.append({after, good + 1});
            after = good;
        }
    }

    void tryPoint(qint64 rowid) {
        if (copied_.contains(rowid)) return;
        point_.reset();
        point_.bind(1, rowid);
        try {
            if (point_.step()) copy(point_);
        } catch (const Error&) {
            failed_.insert(rowid);
        }
    }

    // The rowids every readable index lists; true when one index could be
    // read whole, so that the rows lost can be counted exactly.
    bool tryIndexedRowids() {
        bool whole = false;
        for (const QString& index : indexes_) {
            QList<qint64> rowids;
            try {
                Statement st(source_.connection(),
                             QStringLiteral("SELECT rowid FROM %1 INDEXED BY %2").arg(table_, quoteIdentifier(index)));
                while (st.step()) rowids << st.raw(0).toLongLong();
                whole = true;
            } catch (const Error&) {
                // A damaged index still lends the rowids read before the damage.
            }
            for (qint64 r : rowids) {
                indexed_.insert(r);
                tryPoint(r);
            }
        }
        return whole;
    }

    void copy(Statement& from) {
        const qint64 rowid = from.raw(0).toLongLong();
        if (copied_.contains(rowid)) return;
        write_->reset();
        for (int i = 0; i <= columns_; ++i) write_->bind(i + 1, from.raw(i));
        write_->run();
        copied_.insert(rowid);
    }

    Database& source_;
    Database& target_;
    QString table_;
    QStringList indexes_;
    Statement scan_;
    Statement point_;
    std::unique_ptr<Statement> write_;
    int columns_ = 0;
    QSet<qint64> copied_;
    QSet<qint64> failed_;
    QSet<qint64> indexed_;
    QList<std::pair<qint64, qint64>> gaps_;
};

// The name the damaged original keeps beside the repaired file:
// "log.mdb" becomes "log-damaged-20261215-083000.mdb".
QString NombreDanyado(const QString& path) {
    const QFileInfo info(path);
    const QString sello = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString nombre =
        info.dir().filePath(QStringLiteral("%1-damaged-%2.%3").arg(info.completeBaseName(), sello, info.suffix()));
    for (int n = 2; QFileInfo::exists(nombre); ++n)
        nombre = info.dir().filePath(
            QStringLiteral("%1-damaged-%2-%3.%4").arg(info.completeBaseName(), sello).arg(n).arg(info.suffix()));
    return nombre;
}

// The file's name for each of the layout's tables it holds, and the columns
// of each as the engine reads them from the file. Names are only compared
// with the layout's, never put into a statement of their own.
struct TablaDelFichero {
    QString name;
    QStringList columns;
    QStringList indexes;
};

TablaDelFichero LeerTablaDelFichero(Database& source, const QString& name) {
    TablaDelFichero t;
    t.name = name;
    Statement cols(source.connection(), QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    cols.bind(1, name);
    while (cols.step()) t.columns << cols.value(0).toString();
    Statement idx(source.connection(), QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND "
                                                      "tbl_name=? AND sql IS NOT NULL"));
    idx.bind(1, name);
    while (idx.step()) t.indexes << idx.value(0).toString();
    return t;
}

}  // namespace

RepairReport repairFile(const QString& path, RepairCheck check) {
    return repairFile(path, programSchema(QFileInfo(path).completeBaseName()), check);
}

RepairReport repairFile(const QString& path, const QList<TableDef>& layout, RepairCheck check,
                        QStringList* leftOut) {
    RepairReport report;
    settleFile(path);
    QStringList problems;
    try {
        Database db = Database::open(path, OpenMode::ReadOnly);
        problems = check == RepairCheck::Quick ? db.quickCheckProblems() : db.integrityProblems();
        // A file whose table list cannot be read has nothing to rebuild from.
        db.tableNames();
    } catch (const Error& e) {
        throw Error(
            ErrCorrupt,
            QStringLiteral("'%1' cannot be read at all and has been left as it is: %2").arg(path, e.description()));
    }
    if (problems.isEmpty()) return report;

    // Rebuild the file from the program's own layout and every row that can
    // still be read into it. Nothing the file says about its layout is run:
    // its tables are matched with the layout's by name, and the rows copied
    // by the columns the layout knows.
    const QString rebuilt = path + QStringLiteral(".repair");
    QFile::remove(rebuilt);
    try {
        Database source = Database::open(path, OpenMode::ReadOnly);
        // The file's own functions and virtual tables stay out of reach of
        // what its layout declares.
        source.executeScript(QStringLiteral("PRAGMA trusted_schema = OFF"));
        Database target = Database::open(rebuilt, OpenMode::Create);
        QStringList present = source.tableNames();
        QStringList dejadas;
        struct Copiar {
            TableDef def;
            TablaDelFichero from;
        };
        QList<Copiar> copies;
        for (const TableDef& known : layout) {
            const auto found = std::find_if(present.begin(), present.end(), [&](const QString& n) {
                return n.compare(known.name, Qt::CaseInsensitive) == 0;
            });
            if (found == present.end()) continue;
            const QString name = *found;
            present.erase(found);
            TablaDelFichero from;
            try {
                from = LeerTablaDelFichero(source, name);
            } catch (const Error&) {
                report.unreadableTables << known.name;
                continue;
            }
            Copiar c{known, {name, {}, from.indexes}};
            c.def.fields.clear();
            for (const FieldDef& f : known.fields)
                if (from.columns.contains(f.name, Qt::CaseInsensitive)) {
                    c.def.fields << f;
                    c.from.columns << f.name;
                }
            if (c.def.fields.isEmpty()) {
                dejadas << name;
                continue;
            }
            c.def.indexes.clear();
            for (const IndexDef& index : known.indexes)
                if (std::all_of(index.fields.begin(), index.fields.end(),
                                [&](const QString& f) { return c.def.hasField(f); }))
                    c.def.indexes << index;
            TableDef bare = c.def;
            bare.indexes.clear();
            target.createTable(bare);
            copies << c;
        }
        dejadas << present;
        if (leftOut) *leftOut = dejadas;

        {
            Transaction tx(target);
            // The rows are the file's own: one longer than its column, left
            // by another program, is kept as it is.
            LengthChecksOff unchecked(target);
            for (const Copiar& c : copies) {
                try {
                    CopiaTabla copia(source, target, c.from.name, c.def.name, c.from.columns, c.from.indexes);
                    const RepairReport::Table t = copia.run();
                    report.rowsRecovered += t.recovered;
                    report.rowsLost += t.lost;
                } catch (const Error&) {
                    // A table whose rows cannot even be reached gives none.
                    report.unreadableTables << c.def.name;
                }
            }
            tx.commit();
        }
        for (const Copiar& c : copies)
            for (const IndexDef& index : c.def.indexes) {
                try {
                    target.createIndex(c.def.name, index);
                } catch (const Error&) {
                    // Rows the old index allowed twice stay; the index is made
                    // again by the next layout upgrade or by hand.
                }
            }
    } catch (...) {
        QFile::remove(rebuilt);
        throw;
    }
    syncFile(rebuilt);
    // The damaged original stays beside the repaired file, under a dated
    // name, until the user removes it.
    report.keptAs = NombreDanyado(path);
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(report.keptAs).constData()) != 0 &&
        !QFile::copy(path, report.keptAs)) {
        QFile::remove(rebuilt);
        throw Error(ErrGeneric, QStringLiteral("Could not keep a copy of the damaged '%1'.").arg(path));
    }
    // A log the damaged file could not take back stays with its copy; it
    // must not be read into the rebuilt file.
    if (holdsLog(path)) {
        const QByteArray log = QFile::encodeName(path + kLogSuffix);
        if (::link(log.constData(), QFile::encodeName(report.keptAs + kLogSuffix).constData()) != 0)
            QFile::copy(path + kLogSuffix, report.keptAs + kLogSuffix);
    }
    removeSideFiles(path);
    if (::rename(QFile::encodeName(rebuilt).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(rebuilt);
        throw Error(ErrGeneric, QStringLiteral("Could not replace '%1' with its repaired copy.").arg(path));
    }
    syncFile(QFileInfo(path).absolutePath());
    report.repaired = true;
    return report;
}

}  // namespace db
