/*
 * Wraps one prepared SQLite statement on a shared connection. The constructor prepares the SQL,
 * records each result column's declared type and registers the statement with the connection,
 * which can end it early through finish. Callers bind parameters with bind, bindAll or bindUtf8,
 * run it with step or run, and read the current row with value, raw, text, textBytes or utf8.
 * reset rewinds the statement and clears its bindings for the next use. Every engine error goes
 * through detail::raise with the statement's SQL, and after finish the calls that go through live
 * throw instead of reaching the engine.
 */
#include "db/Statement.h"

#include <cstring>

#include <sqlite3.h>

#include "db/Connection.h"

namespace db {

namespace {

// Reads a column's declared type through fieldFromDeclaration. A null declaration, which the
// engine gives for a column computed by an expression, is reported as unknown and read as Text.
FieldType typeFromDecl(const char* decl, bool* known) {
    *known = decl != nullptr;
    if (!decl) return FieldType::Text;
    const FieldDef f = fieldFromDeclaration(QString(), QString::fromUtf8(decl), false, false, QString());
    return f.type;
}

}  // namespace

// The connection must be open. The declared types are read once here because value() converts by
// them on every row.
Statement::Statement(std::shared_ptr<detail::Connection> conn, const QString& sql) : conn_(std::move(conn)), sql_(sql) {
    if (!conn_ || !conn_->db) throw Error(ErrGeneric, QStringLiteral("Object invalid or no longer set."));
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(conn_->db, utf8.constData(), static_cast<int>(utf8.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) detail::raise(conn_->db, rc, sql);
    // Joining the connection's list lets the connection finish this statement when it closes.
    conn_->statements.push_back(this);
    const int n = sqlite3_column_count(stmt_);
    for (int i = 0; i < n; ++i) {
        bool known = false;
        types_ << typeFromDecl(sqlite3_column_decltype(stmt_, i), &known);
        typed_ << known;
    }
}

// finish returns at once when the connection has already ended the statement, so destruction after
// a close does not finalize twice.
Statement::~Statement() { finish(); }

void Statement::finish() {
    if (!stmt_) return;
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    // Leaving the list keeps the connection from finishing a statement that no longer exists.
    std::erase(conn_->statements, this);
}

sqlite3_stmt* Statement::live() const {
    if (!stmt_) throw Error(ErrGeneric, QStringLiteral("Object invalid or no longer set."));
    return stmt_;
}

// Parameters are 1-based. Non-null strings with a positive index take the in-place path below.
// Int, LongLong, Bool and Double are bound directly. Every other value, null included, goes
// through toStored and is bound by its stored type, with blobs and texts copied by the engine
// (SQLITE_TRANSIENT).
Statement& Statement::bind(int index, const QVariant& value) {
    live();
    if (value.typeId() == QMetaType::QString && !value.isNull() && index > 0) {
        // The text's bytes stay with the statement until it is bound again,
        // so the engine reads them in place instead of copying them; the
        // buffer of each parameter is reused from row to row.
        if (textos_.size() < size_t(index)) textos_.resize(size_t(index));
        QByteArray& t = textos_[size_t(index - 1)];
        const QString& texto = *static_cast<const QString*>(value.constData());
        const char16_t* u = reinterpret_cast<const char16_t*>(texto.constData());
        const qsizetype n = texto.size();
        qsizetype i = 0;
        bool cero = false;
        // Scans for a pure ASCII text and notes any U+0000. For "QSO" the loop ends with i == n ==
        // 3, and each UTF-16 unit is narrowed to one byte. "Año" stops at i == 1 and is encoded as
        // 4 UTF-8 bytes instead.
        for (; i < n && u[i] < 0x80; ++i) cero = cero || u[i] == 0;
        if (i == n) {
            // A resized QByteArray stays zero-terminated, and the -1 length below relies on that.
            t.resize(n);
            char* d = t.data();
            for (qsizetype k = 0; k < n; ++k) d[k] = char(u[k]);
        } else {
            t = texto.toUtf8();
            cero = t.contains('\0');
        }
        // Without a zero inside, the engine is told the text ends at its
        // terminator, so that reading it as a C string (length() in a
        // column's check) needs no terminated copy.
        const int largo = cero ? static_cast<int>(t.size()) : -1;
        const int rc = sqlite3_bind_text(stmt_, index, t.constData(), largo, SQLITE_STATIC);
        if (rc != SQLITE_OK) detail::raise(conn_->db, rc, sql_);
        return *this;
    }
    int rc = SQLITE_OK;
    // The common plain values go to the engine as they are.
    bool plano = !value.isNull();
    if (plano) {
        const void* d = value.constData();
        switch (value.typeId()) {
            case QMetaType::Int:
                rc = sqlite3_bind_int64(stmt_, index, *static_cast<const int*>(d));
                break;
            case QMetaType::LongLong:
                rc = sqlite3_bind_int64(stmt_, index, *static_cast<const qlonglong*>(d));
                break;
            case QMetaType::Bool:
                rc = sqlite3_bind_int64(stmt_, index, *static_cast<const bool*>(d) ? 1 : 0);
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(stmt_, index, *static_cast<const double*>(d));
                break;
            default:
                plano = false;
                break;
        }
    }
    if (plano) {
        if (rc != SQLITE_OK) detail::raise(conn_->db, rc, sql_);
        return *this;
    }
    const QVariant v = toStored(value);
    // An invalid or null stored value binds SQL NULL.
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else {
        switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::Char:
            case QMetaType::UChar:
                // All integer kinds widen to 64 bits. The default case binds anything else as its
                // text form.
                rc = sqlite3_bind_int64(stmt_, index, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt_, index, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob(stmt_, index, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray t = v.toString().toUtf8();
                rc = sqlite3_bind_text(stmt_, index, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
                break;
            }
        }
    }
    if (rc != SQLITE_OK) detail::raise(conn_->db, rc, sql_);
    return *this;
}

Statement& Statement::bindAll(const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) bind(i + 1, values[i]);
    return *this;
}

bool Statement::step() {
    const int rc = sqlite3_step(live());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Resetting before raising leaves the statement ready to be stepped again from the start.
    sqlite3_reset(stmt_);
    detail::raise(conn_->db, rc, sql_);
}

// Steps until SQLITE_DONE and discards the rows. The count is the engine's change count for the
// last INSERT, UPDATE or DELETE on the connection, so after a SELECT it still reports that earlier
// statement's count.
qint64 Statement::run() {
    while (step()) {
    }
    return sqlite3_changes64(conn_->db);
}

// Clearing the bindings leaves every parameter NULL until it is bound again, while the buffers in
// textos_ are kept for reuse. Does nothing after finish.
void Statement::reset() {
    if (!stmt_) return;
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

// Counts the columns as seen when the statement was prepared.
int Statement::columnCount() const { return static_cast<int>(types_.size()); }

QString Statement::columnName(int i) const { return QString::fromUtf8(sqlite3_column_name(live(), i)); }

// An index outside the columns gives Text here, and columnHasType gives false.
FieldType Statement::columnType(int i) const { return types_.value(i, FieldType::Text); }

bool Statement::columnHasType(int i) const { return typed_.value(i, false); }

QString Statement::columnTable(int i) const {
    const char* t = sqlite3_column_table_name(live(), i);
    return t ? QString::fromUtf8(t) : QString();
}

QString Statement::columnOrigin(int i) const {
    const char* t = sqlite3_column_origin_name(live(), i);
    return t ? QString::fromUtf8(t) : QString();
}

// Picks the variant type from the value's storage class in the current row, not from the declared
// type. The default case covers SQLITE_TEXT.
QVariant Statement::raw(int i) const {
    switch (sqlite3_column_type(live(), i)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return static_cast<qlonglong>(sqlite3_column_int64(stmt_, i));
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt_, i);
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, i)), sqlite3_column_bytes(stmt_, i));
        default:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i)),
                                     sqlite3_column_bytes(stmt_, i));
    }
}

QString Statement::text(int i) const {
    if (sqlite3_column_type(live(), i) != SQLITE_TEXT) return raw(i).toString();
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i)),
                             sqlite3_column_bytes(stmt_, i));
}

// A null text pointer gives an empty view rather than a null one.
bool Statement::textBytes(int i, std::string_view& bytes) const {
    if (sqlite3_column_type(live(), i) != SQLITE_TEXT) return false;
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    bytes = std::string_view(t ? t : "", size_t(sqlite3_column_bytes(stmt_, i)));
    return true;
}

// Non-text values are converted through raw, so an integer 42 becomes "42" held in aside, which
// must outlive the returned view. NULL gives an empty default view.
std::string_view Statement::utf8(int i, QByteArray& aside) const {
    std::string_view b;
    if (textBytes(i, b)) return b;
    if (sqlite3_column_type(stmt_, i) == SQLITE_NULL) return {};
    aside = raw(i).toString().toUtf8();
    return {aside.constData(), size_t(aside.size())};
}

// Binds without copying (SQLITE_STATIC), so the caller's bytes must stay unchanged. An empty view
// binds an empty string, not NULL.
Statement& Statement::bindUtf8(int index, QByteArrayView t) {
    const char* bytes = t.isEmpty() ? "" : t.data();
    // Without a zero inside, the engine is told the text ends at its
    // terminator, as bind does.
    const bool terminado = t.isEmpty() || (bytes[t.size()] == 0 && std::memchr(bytes, 0, size_t(t.size())) == nullptr);
    const int rc = sqlite3_bind_text(stmt_, index, bytes, terminado ? -1 : static_cast<int>(t.size()), SQLITE_STATIC);
    if (rc != SQLITE_OK) detail::raise(conn_->db, rc, sql_);
    return *this;
}

// Columns without a declared type come back as stored. All others are converted by fromStored
// using their declared FieldType.
QVariant Statement::value(int i) const {
    const QVariant v = raw(i);
    if (!typed_.value(i, false)) return v;
    return fromStored(v, types_[i]);
}

bool Statement::isNull(int i) const { return sqlite3_column_type(live(), i) == SQLITE_NULL; }

}  // namespace db
