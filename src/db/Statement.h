#pragma once

#include "db/Schema.h"

#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <memory>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace db {

namespace detail {
struct Connection;
}

// A prepared statement. Values are bound by position (1-based, as in SQL).
class Statement {
public:
    Statement(std::shared_ptr<detail::Connection> conn, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, const QVariant& value);
    Statement& bindAll(const QVariantList& values);
    // Binds UTF-8 bytes the caller keeps unchanged until the next step or
    // reset (no copy is made).
    Statement& bindUtf8(int index, QByteArrayView bytes);
    // Steps once: true while a row is available.
    bool step();
    // Runs to the end; returns the number of rows changed.
    qint64 run();
    void reset();

    int columnCount() const;
    QString columnName(int i) const;
    // Declared type of a column that comes straight from a table, else empty.
    FieldType columnType(int i) const;
    bool columnHasType(int i) const;
    QString columnTable(int i) const;
    QString columnOrigin(int i) const;
    QVariant value(int i) const;  // converted by the declared type
    bool isNull(int i) const;
    QVariant raw(int i) const;  // as stored, without conversion
    // raw(i).toString(), read without going through a QVariant for a text.
    QString text(int i) const;
    // The UTF-8 bytes of a column stored as text, read in place (valid until
    // the next step or reset); false for any other stored type.
    bool textBytes(int i, std::string_view& bytes) const;
    // A column as UTF-8 bytes: in place when stored as text, else text(i)
    // kept in `aside`; Null gives no bytes (a null view).
    std::string_view utf8(int i, QByteArray& aside) const;

    sqlite3_stmt* handle() const { return stmt_; }
    const QString& sql() const { return sql_; }

private:
    friend struct detail::Connection;
    // Ends the statement when its connection closes; any later use fails.
    void finish();
    sqlite3_stmt* live() const;

    std::shared_ptr<detail::Connection> conn_;
    sqlite3_stmt* stmt_ = nullptr;
    QString sql_;
    QList<FieldType> types_;
    QList<bool> typed_;
    // The bytes of the texts bound last, by parameter (read by the engine in
    // place).
    std::vector<QByteArray> textos_;
};

}  // namespace db
