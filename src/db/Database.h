#pragma once

#include "db/Error.h"
#include "db/Schema.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Recordset;
class Statement;

// The text form of dates in the databases, and the engine's day zero, which
// stands for "no date" wherever a date must be given.
inline constexpr const char* kDateFormat = "yyyy-MM-dd HH:mm:ss";
inline constexpr const char* kEmptyDate = "1899-12-30 00:00:00";

// Value conversion between Qt and the stored form. Dates become ISO text,
// booleans 0/1; everything else keeps its natural type.
QVariant toStored(const QVariant& value);
QVariant fromStored(const QVariant& stored, FieldType type);
// A stored date text as a date-time in UTC; invalid when it is no date.
QDateTime parseStoredDate(const QString& text);
// A text for a column that holds the empty text rather than Null: a null
// QString would be stored as Null.
QVariant nonNullText(const QString& text);

enum class OpenMode {
    Exclusive,  // read and write; no other connection may open the file meanwhile
    Shared,     // read and write, alongside other shared connections
    ReadOnly,
    Create,  // create a new file (build tools and tests only)
};

enum class RecordsetType {
    Dynaset,      // rows read at once, editable by field name or position
    ForwardOnly,  // streamed, read only: for long reads
};

namespace detail {
struct Connection;
}

class Database {
public:
    Database();
    ~Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Throws Error: ErrFileNotFound for a missing file, ErrDatabaseInUse when
    // another connection holds the file exclusively, ErrCorrupt for a file
    // that is no database.
    static Database open(const QString& path, OpenMode mode);

    bool isOpen() const;
    void close();
    QString path() const;

    // Runs one statement with bound values; returns the number of rows changed.
    qint64 execute(const QString& sql, const QVariantList& params = {});
    // Runs several statements without values (schema scripts).
    void executeScript(const QString& sql);
    // The first column of the first row, or an invalid QVariant when no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    qint64 lastInsertId() const;

    // A prepared statement kept for the life of the connection: for hot paths.
    Statement& cached(const QString& sql);

    Recordset openRecordset(const QString& sql, const QVariantList& params = {},
                            RecordsetType type = RecordsetType::Dynaset);

    // Table layouts.
    QStringList tableNames() const;
    bool hasTable(const QString& name) const;
    TableDef tableDef(const QString& name) const;  // ErrItemNotFound when missing
    void createTable(const TableDef& def);
    void dropTable(const QString& name);  // ErrItemNotFound when missing
    bool dropTableIfExists(const QString& name);
    void renameTable(const QString& from, const QString& to);
    void addField(const QString& table, const FieldDef& field);
    void createIndex(const QString& table, const IndexDef& index);
    void dropIndex(const QString& name);

    // Integrity check: an empty list means the file is sound.
    QStringList integrityProblems();
    // The same without comparing indexes with their tables: for a fresh copy.
    QStringList quickCheckProblems();

    int transactionDepth() const;
    sqlite3* handle() const;
    std::shared_ptr<detail::Connection> connection() const { return conn_; }

private:
    explicit Database(std::shared_ptr<detail::Connection> conn);
    QStringList checkProblems(const QString& pragma);
    std::shared_ptr<detail::Connection> conn_;
};

// A transaction for as long as the object lives: rolled back unless committed.
// Nested transactions become save points of the outer one.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();

private:
    Database& db_;
    int level_;
    bool open_ = true;
};

// The columns' length checks left out, for as long as the object lives, of
// the statements run meanwhile: for rows a table already holds, copied or
// filled as they are, some of which (from another program's file) may be
// longer than their columns.
class LengthChecksOff {
public:
    explicit LengthChecksOff(Database& db);
    ~LengthChecksOff();
    LengthChecksOff(const LengthChecksOff&) = delete;
    LengthChecksOff& operator=(const LengthChecksOff&) = delete;

private:
    Database& db_;
};

// An engine setting of the connection ("PRAGMA name = value") for as long as
// the object lives, then put back as it was. A setting the engine refuses
// where it is asked (some may not change inside a transaction) is left as
// it was: these settings change how fast a statement runs, never what it
// does.
class SettingFor {
public:
    SettingFor(Database& db, const QString& name, const QString& value);
    ~SettingFor();
    SettingFor(const SettingFor&) = delete;
    SettingFor& operator=(const SettingFor&) = delete;

private:
    Database& db_;
    QString name_;
    QString before_;
    bool changed_ = false;
};

// Compaction of a closed database file: the file is copied compactly into
// the scratch file, the copy is checked, and the copy then replaces the file
// in one rename. The original is never removed before its copy is whole.
// A file without free pages is left untouched. True when the file was
// rewritten.
bool compactFile(const QString& path, const QString& scratchPath);

// What a repair did to one file.
struct RepairReport {
    struct Table {
        QString name;
        qint64 recovered = 0;
        qint64 lost = 0;
    };
    // The file failed its integrity check and was rebuilt.
    bool repaired = false;
    // Rows copied into the rebuilt file, and rows known to have been there
    // that could not be read (counted from the tables' indexes where one
    // survived, else from the row numbers that failed to read).
    qint64 rowsRecovered = 0;
    qint64 rowsLost = 0;
    QStringList unreadableTables;
    // The damaged original, kept beside the repaired file.
    QString keptAs;
};

// How closely a repair looks for damage.
enum class RepairCheck {
    // Every page and row, and every index against its table.
    Full,
    // Every page and row, the indexes as b-trees only: for a file whose
    // indexes were made from its rows a moment ago (the renumbered log),
    // which the comparison, most of the check's cost, cannot find wanting.
    Quick,
};

// Repairs a closed file in place: a file that fails its check is rebuilt
// from every row that can still be read, row by row past the pages that
// cannot, and the damaged original is kept beside it under a dated name. A
// sound file is left untouched. A file that cannot be read at all (no
// database, its table list unreadable) is left as it is and reported with
// ErrCorrupt.
RepairReport repairFile(const QString& path, RepairCheck check = RepairCheck::Full);

// Jet-style pattern match: '*' any run, '?' one character, '#' one digit,
// '[abc]', '[a-z]', '[!abc]' character sets; letter case is ignored.
bool jetLike(const QString& value, const QString& pattern);
// False when a '[' of the pattern opens a set that no ']' closes: jetLike
// then takes that '[' for itself, which a typed search rarely means.
bool jetPatternClosed(const QString& pattern);
// Typed text made literal inside a Jet pattern.
QString escapeJetPattern(const QString& text);

}  // namespace db
