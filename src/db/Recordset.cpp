/*
 * Runs a SELECT for Database::openRecordset and keeps its result behind a current row, in one of
 * two shapes held in Impl. A dynaset reads every row into memory when opened, keeping a rowid and
 * a deleted flag for each row. When its select reads one base table, a dynaset writes back through
 * INSERT, UPDATE and DELETE by rowid. A forward-only recordset keeps the prepared statement and
 * steps it as moveNext is called. addNew or edit fills a pending copy of the row; setField changes
 * that copy, update stores it, and the moves, cancelUpdate and deleteRow drop it.
 */
#include "db/Recordset.h"

#include <QRegularExpression>

#include <optional>

#include <sqlite3.h>

#include "db/Connection.h"
#include "db/Database.h"
#include "db/Statement.h"

namespace db {

namespace {

// Column name given to the rowid that openRecordset puts in front of an updatable select; field
// indexes are shifted past it through firstField, so it never shows among the fields.
const QString kRowidAlias = QStringLiteral("__marel_rowid");

}  // namespace

struct Recordset::Impl {
    enum class Mode { None, Adding, Editing };

    std::shared_ptr<detail::Connection> conn;
    RecordsetType type = RecordsetType::Dynaset;
    QStringList names;
    QStringList origins;  // column of the base table behind each field, empty for expressions
    QList<FieldType> types;
    // True where the engine reports a declared type for the column; only those fields have values
    // given to setField or taken from defaults converted through normalise.
    QList<bool> typed;
    QString table;       // base table when the recordset is updatable
    int firstField = 0;  // the rowid column comes first in an updatable dynaset

    // Dynaset rows.
    std::vector<std::vector<QVariant>> rows;
    // Parallel to rows: the rowid each row was read with, or -1 when the recordset is not
    // updatable; update and deleteRow address the table through it.
    std::vector<qint64> rowids;
    // Parallel to rows; a deleted row stays in place so indexes keep their meaning, and the moves,
    // recordCount and bof step over it.
    std::vector<bool> deleted;
    // Current row: -1 is before the first row and rows.size() is past the last, which eof reports.
    int pos = 0;
    // Index of the row update stored last, -1 until the first update; moveToLastModified goes
    // there.
    int lastModified = -1;

    // Forward-only cursor.
    std::unique_ptr<Statement> cursor;
    // Whether the statement stands on a row; false once step has run past the last one.
    bool cursorRow = false;
    // Rows reached so far, the current one included; moveFirst is allowed only while this is at
    // most 1.
    int cursorCount = 0;

    Mode mode = Mode::None;
    // The base table's layout, read at the first addNew and kept for later ones.
    std::optional<TableDef> baseDef;
    std::vector<QVariant> pending;
    // Parallel to pending: set by setField, and update writes only the columns marked here.
    std::vector<bool> changed;

    bool updatable() const { return !table.isEmpty(); }
    int size() const { return static_cast<int>(names.size()); }

    void checkIndex(int i) const {
        if (i < 0 || i >= size())
            throw Error(ErrItemNotFound, QStringLiteral("Item not found in this collection: field %1.").arg(i));
    }

    // Case-blind lookup; when two fields share a name, the first wins.
    int indexOf(const QString& name) const {
        for (int i = 0; i < size(); ++i)
            if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }

    int require(const QString& name) const {
        const int i = indexOf(name);
        if (i < 0)
            throw Error(ErrItemNotFound, QStringLiteral("Item not found in this collection: field '%1'.").arg(name));
        return i;
    }

    bool atRow() const {
        if (type == RecordsetType::ForwardOnly) return cursorRow;
        return pos >= 0 && pos < static_cast<int>(rows.size());
    }

    void requireRow() const {
        if (!atRow()) throw Error(ErrNoCurrentRecord, QStringLiteral("No current record."));
        // A dynaset row that deleteRow removed stays current until a move, and reading it fails
        // with 3167.
        if (type == RecordsetType::Dynaset && deleted[pos]) throw Error(3167, QStringLiteral("Record is deleted."));
    }

    QVariant current(int i) const {
        // While adding or editing, the pending value is given with no current row needed, so a new
        // row's fields can be read before update.
        if (mode != Mode::None) return pending[i];
        requireRow();
        if (type == RecordsetType::ForwardOnly) return cursor->value(i + firstField);
        return rows[pos][i];
    }

    void skipDeletedForward() {
        while (pos < static_cast<int>(rows.size()) && deleted[pos]) ++pos;
    }

    void skipDeletedBackward() {
        while (pos >= 0 && deleted[pos]) --pos;
    }

    QVariant normalise(int i, const QVariant& v) const {
        if (!typed[i]) return v;
        return fromStored(toStored(v), types[i]);
    }

    // Re-reads one row by rowid after a store, so values as the table holds them show. Fields with
    // no base column, such as expressions, keep their pending value; if the row is not found every
    // field is null.
    std::vector<QVariant> readRow(qint64 rowid) {
        QStringList cols;
        for (int i = 0; i < size(); ++i)
            cols << (origins[i].isEmpty() ? QStringLiteral("NULL") : quoteIdentifier(origins[i]));
        Statement st(conn, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                               .arg(cols.join(QStringLiteral(", ")), quoteIdentifier(table)));
        st.bind(1, rowid);
        std::vector<QVariant> row(size());
        if (st.step()) {
            for (int i = 0; i < size(); ++i)
                row[i] = origins[i].isEmpty() ? pending[i] : fromStored(st.raw(i), types[i]);
        }
        return row;
    }
};

Recordset::Recordset() : d(std::make_unique<Impl>()) {}
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

Recordset Database::openRecordset(const QString& sql, const QVariantList& params, RecordsetType type) {
    handle();
    Recordset rs;
    auto& d = *rs.d;
    d.conn = conn_;
    d.type = type;

    // This first prepared statement supplies the field list; names, origins and types always come
    // from it, even when the rowid form is used afterwards.
    auto probe = std::make_unique<Statement>(conn_, sql);
    QString baseTable;
    // single starts false for a select with no columns and turns false once a second base table
    // appears; columns with no table, such as expressions, do not count.
    bool single = probe->columnCount() > 0;
    for (int i = 0; i < probe->columnCount(); ++i) {
        d.names << probe->columnName(i);
        d.origins << probe->columnOrigin(i);
        d.types << probe->columnType(i);
        d.typed << probe->columnHasType(i);
        const QString t = probe->columnTable(i);
        if (!t.isEmpty()) {
            if (baseTable.isEmpty())
                baseTable = t;
            else if (baseTable.compare(t, Qt::CaseInsensitive) != 0)
                single = false;
        }
    }

    std::unique_ptr<Statement> st;
    // Only a dynaset over one table whose text is a plain SELECT without DISTINCT, GROUP BY, UNION
    // or JOIN gets a rowid: SELECT name FROM t becomes SELECT rowid AS __marel_rowid, name FROM t.
    if (type == RecordsetType::Dynaset && single && !baseTable.isEmpty()) {
        static const QRegularExpression simpleSelect(QStringLiteral("^\\s*SELECT\\s+(?!DISTINCT\\b)"),
                                                     QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression grouped(QStringLiteral("\\b(GROUP\\s+BY|UNION|JOIN)\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
        const auto m = simpleSelect.match(sql);
        if (m.hasMatch() && !grouped.match(sql).hasMatch()) {
            QString rewritten = sql;
            rewritten.insert(m.capturedEnd(), QStringLiteral("rowid AS %1, ").arg(kRowidAlias));
            // If the engine refuses the rewritten text, the recordset stays read only and the
            // probe is used as it is.
            try {
                st = std::make_unique<Statement>(conn_, rewritten);
                d.table = baseTable;
                d.firstField = 1;
            } catch (const Error&) {
                st.reset();
            }
        }
    }
    if (!st)
        st = std::move(probe);
    else
        probe.reset();
    // Parameters are bound only to the statement that will actually run.
    st->bindAll(params);

    // A forward-only recordset is placed on its first row at once, so eof is right before any
    // move.
    if (type == RecordsetType::ForwardOnly) {
        d.cursor = std::move(st);
        d.cursorRow = d.cursor->step();
        if (d.cursorRow) d.cursorCount = 1;
        return rs;
    }

    const int n = d.size();
    while (st->step()) {
        std::vector<QVariant> row(n);
        for (int i = 0; i < n; ++i) row[i] = st->value(i + d.firstField);
        d.rows.push_back(std::move(row));
        // When firstField is 1, column 0 is the rowid put in front of the select.
        d.rowids.push_back(d.firstField ? st->raw(0).toLongLong() : -1);
        d.deleted.push_back(false);
    }
    d.pos = 0;
    return rs;
}

bool Recordset::eof() const {
    if (d->type == RecordsetType::ForwardOnly) return !d->cursorRow;
    return d->pos >= static_cast<int>(d->rows.size()) || d->rows.empty();
}

// A dynaset is at bof when pos is before the first row, when it has no rows, or when every row is
// deleted. A forward-only recordset is at bof only when its statement gave no row at all.
bool Recordset::bof() const {
    if (d->type == RecordsetType::ForwardOnly) return !d->cursorRow && d->cursorCount == 0;
    return d->pos < 0 || d->rows.empty() || std::all_of(d->deleted.begin(), d->deleted.end(), [](bool x) { return x; });
}

// Drops any pending add or edit. A forward-only recordset cannot go back, so this is allowed only
// while it has not left its first row.
void Recordset::moveFirst() {
    d->mode = Impl::Mode::None;
    if (d->type == RecordsetType::ForwardOnly) {
        if (d->cursorCount > 1)
            throw Error(ErrGeneric, QStringLiteral("Operation is not supported for this type of object."));
        return;
    }
    d->pos = 0;
    d->skipDeletedForward();
}

// Deleted rows are stepped over, so pos may land at rows.size(), where eof holds and a further
// move fails.
void Recordset::moveNext() {
    d->mode = Impl::Mode::None;
    if (d->type == RecordsetType::ForwardOnly) {
        if (!d->cursorRow) throw Error(ErrNoCurrentRecord, QStringLiteral("No current record."));
        d->cursorRow = d->cursor->step();
        if (d->cursorRow) ++d->cursorCount;
        return;
    }
    if (eof()) throw Error(ErrNoCurrentRecord, QStringLiteral("No current record."));
    ++d->pos;
    d->skipDeletedForward();
}

// From pos 0 this moves to -1, where bof holds and a further move fails.
void Recordset::movePrevious() {
    d->mode = Impl::Mode::None;
    if (d->type == RecordsetType::ForwardOnly)
        throw Error(ErrGeneric, QStringLiteral("Operation is not supported for this type of object."));
    if (d->pos < 0) throw Error(ErrNoCurrentRecord, QStringLiteral("No current record."));
    --d->pos;
    d->skipDeletedBackward();
}

// A forward-only recordset steps to its end, leaving eof true and cursorCount at the full count.
void Recordset::moveLast() {
    d->mode = Impl::Mode::None;
    if (d->type == RecordsetType::ForwardOnly) {
        while (d->cursorRow) {
            d->cursorRow = d->cursor->step();
            if (d->cursorRow) ++d->cursorCount;
        }
        return;
    }
    d->pos = static_cast<int>(d->rows.size()) - 1;
    d->skipDeletedBackward();
    // When every row is deleted, pos goes past the end rather than to -1, so eof holds.
    if (d->pos < 0) d->pos = static_cast<int>(d->rows.size());
}

int Recordset::recordCount() const {
    if (d->type == RecordsetType::ForwardOnly) return d->cursorCount;
    return static_cast<int>(std::count(d->deleted.begin(), d->deleted.end(), false));
}

// The field layout, pos and lastModified are kept, so fieldCount and fieldName still answer after
// closing.
void Recordset::close() {
    d->cursor.reset();
    d->rows.clear();
    d->rowids.clear();
    d->deleted.clear();
    d->cursorRow = false;
    d->mode = Impl::Mode::None;
}

int Recordset::fieldCount() const { return d->size(); }

QString Recordset::fieldName(int i) const {
    d->checkIndex(i);
    return d->names[i];
}

int Recordset::fieldIndex(const QString& name) const { return d->indexOf(name); }

FieldType Recordset::fieldType(int i) const {
    d->checkIndex(i);
    return d->types[i];
}

QVariant Recordset::field(int i) const {
    d->checkIndex(i);
    return d->current(i);
}

QVariant Recordset::field(const QString& name) const { return d->current(d->require(name)); }

// The value replaces the pending one and marks the field for update, even when it equals the old
// value.
void Recordset::setField(int i, const QVariant& value) {
    d->checkIndex(i);
    if (d->mode == Impl::Mode::None)
        throw Error(3020, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    d->pending[i] = d->normalise(i, value);
    d->changed[i] = true;
}

void Recordset::setField(const QString& name, const QVariant& value) { setField(d->require(name), value); }

// Pending starts null for every field, then takes the defaults from the base table's layout.
void Recordset::addNew() {
    if (!d->updatable()) throw Error(ErrNotUpdatable, QStringLiteral("Database or object is read-only."));
    d->pending.assign(d->size(), QVariant());
    d->changed.assign(d->size(), false);
    // The table's layout gives the new row its defaults; read once per recordset.
    if (!d->baseDef) d->baseDef = detail::readTableDef(d->conn, d->table);
    const TableDef& def = *d->baseDef;
    for (int i = 0; i < d->size(); ++i) {
        const FieldDef* f = d->origins[i].isEmpty() ? nullptr : def.field(d->origins[i]);
        if (!f) continue;
        // A counter shows max(rowid) + 1, so with rowids 1, 2 and 7 it shows 8. It is not marked
        // changed, so update writes it only when setField sets it.
        if (f->type == FieldType::Counter) {
            Statement next(d->conn,
                           QStringLiteral("SELECT coalesce(max(rowid), 0) + 1 FROM %1").arg(quoteIdentifier(d->table)));
            next.step();
            d->pending[i] = next.value(0);
        } else if (f->type == FieldType::YesNo) {
            // A Yes/No field is false unless its default is a non-zero number.
            d->pending[i] = f->defaultValue.isValid() ? f->defaultValue.toLongLong() != 0 : false;
        } else if (f->defaultValue.isValid()) {
            d->pending[i] = d->normalise(i, f->defaultValue);
        }
    }
    d->mode = Impl::Mode::Adding;
}

// Pending is a copy of the row as read; only fields set afterwards are written.
void Recordset::edit() {
    if (!d->updatable()) throw Error(ErrNotUpdatable, QStringLiteral("Database or object is read-only."));
    d->requireRow();
    d->pending = d->rows[d->pos];
    d->changed.assign(d->size(), false);
    d->mode = Impl::Mode::Editing;
}

void Recordset::update() {
    if (d->mode == Impl::Mode::None)
        throw Error(3020, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    QStringList cols;
    QVariantList values;
    // A changed field with no base column, such as an expression, stops the update before anything
    // is written.
    for (int i = 0; i < d->size(); ++i) {
        if (!d->changed[i]) continue;
        if (d->origins[i].isEmpty())
            throw Error(ErrNotUpdatable, QStringLiteral("Field '%1' cannot be updated.").arg(d->names[i]));
        cols << quoteIdentifier(d->origins[i]);
        values << d->pending[i];
    }
    const QString table = quoteIdentifier(d->table);
    qint64 rowid = -1;
    if (d->mode == Impl::Mode::Adding) {
        QString sql;
        // A new row with no field set is inserted with the table's own defaults.
        if (cols.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
        } else {
            QStringList marks;
            for (int i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        }
        Statement st(d->conn, sql);
        st.bindAll(values);
        st.run();
        // The new row is re-read and appended at the end of rows; pos stays where it was.
        rowid = sqlite3_last_insert_rowid(d->conn->db);
        d->rows.push_back(d->readRow(rowid));
        d->rowids.push_back(rowid);
        d->deleted.push_back(false);
        d->lastModified = static_cast<int>(d->rows.size()) - 1;
    } else {
        rowid = d->rowids[d->pos];
        // Editing with nothing changed runs no UPDATE but still re-reads the row.
        if (!cols.isEmpty()) {
            QStringList sets;
            for (const QString& c : cols) sets << c + QStringLiteral(" = ?");
            Statement st(
                d->conn,
                QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table, sets.join(QStringLiteral(", "))));
            st.bindAll(values);
            // The rowid binds after the SET values, as the last parameter.
            st.bind(static_cast<int>(values.size()) + 1, rowid);
            st.run();
        }
        d->rows[d->pos] = d->readRow(rowid);
        d->lastModified = d->pos;
    }
    // Mode is reset only after a successful store; if the engine throws, the pending row remains
    // and update can be called again.
    d->mode = Impl::Mode::None;
}

void Recordset::cancelUpdate() { d->mode = Impl::Mode::None; }

// Deletes from the table at once; the row stays current but is marked deleted, so reading it fails
// until a move.
void Recordset::deleteRow() {
    if (!d->updatable()) throw Error(ErrNotUpdatable, QStringLiteral("Database or object is read-only."));
    d->mode = Impl::Mode::None;
    d->requireRow();
    Statement st(d->conn, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdentifier(d->table)));
    st.bind(1, d->rowids[d->pos]);
    st.run();
    d->deleted[d->pos] = true;
}

bool Recordset::editing() const { return d->mode != Impl::Mode::None; }

// Drops any pending add or edit; the row it returns to may since have been deleted.
void Recordset::moveToLastModified() {
    if (d->lastModified < 0) throw Error(ErrNoCurrentRecord, QStringLiteral("No current record."));
    d->mode = Impl::Mode::None;
    d->pos = d->lastModified;
}

}  // namespace db
