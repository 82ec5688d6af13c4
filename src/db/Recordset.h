#pragma once

#include "db/Schema.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace db {

namespace detail {
struct Connection;
}
class Statement;

// The rows of a SELECT with a current row. A dynaset holds its rows in
// memory and can add, edit and delete rows of the one table it reads; a
// forward-only recordset streams its rows and is read only.
//
// Fields are reached by name (without regard to case) or by their place in
// the select list, counting from 0. While a row is being added or edited,
// reading a field gives the pending value.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    bool eof() const;
    bool bof() const;
    bool isEmpty() const { return bof() && eof(); }
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();
    // Number of rows; for a forward-only recordset the rows read so far.
    int recordCount() const;
    void close();

    int fieldCount() const;
    QString fieldName(int i) const;
    int fieldIndex(const QString& name) const;  // -1 when absent
    FieldType fieldType(int i) const;

    QVariant field(int i) const;
    QVariant field(const QString& name) const;
    QVariant operator[](const QString& name) const { return field(name); }
    QString text(const QString& name) const { return field(name).toString(); }
    bool isNull(const QString& name) const { return field(name).isNull(); }

    void setField(int i, const QVariant& value);
    void setField(const QString& name, const QVariant& value);

    void addNew();
    void edit();
    // Stores the pending row. A new row takes its record number from the
    // engine; it can be read afterwards through lastModified().
    void update();
    void cancelUpdate();
    void deleteRow();
    bool editing() const;
    // Makes the row stored last the current one.
    void moveToLastModified();

private:
    friend class Database;
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace db
