#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace db {

// The column types the program's tables use.
enum class FieldType {
    Text,  // Text(n): at most n characters, compared without regard to case
    Memo,  // long text
    Byte,
    Integer,  // 16-bit
    Long,     // 32-bit
    Single,
    Double,
    DateTime,  // stored as "YYYY-MM-DD HH:MM:SS"
    YesNo,     // 0 or 1, never empty
    Counter,   // the table's record number, assigned in increasing order
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;  // width of a text column
    bool required = false;
    QVariant defaultValue;

    bool isText() const { return type == FieldType::Text || type == FieldType::Memo; }
};

struct IndexDef {
    QString name;
    QStringList fields;
    bool unique = false;
};

struct TableDef {
    QString name;
    QList<FieldDef> fields;
    QList<IndexDef> indexes;

    const FieldDef* field(const QString& fieldName) const;
    FieldDef* field(const QString& fieldName);
    bool hasField(const QString& fieldName) const { return field(fieldName) != nullptr; }
};

// The SQL type text a column is declared with, and the way back from the
// declared type that the engine reports.
QString declaredType(const FieldDef& field);
FieldDef fieldFromDeclaration(const QString& name, const QString& declared, bool notNull, bool primaryKey,
                              const QString& defaultSql);

// Column definition as it goes into CREATE TABLE or ALTER TABLE ADD COLUMN.
QString columnSql(const FieldDef& field);
QString quoteIdentifier(const QString& name);

// A small text form for table layouts, used for the program's database
// sources and for test fixtures:
//
//   TABLE Log
//     FechaHora   DATETIME
//     Estacion    TEXT(15) REQUIRED
//     SWL         YESNO
//     NroRegistro COUNTER
//   INDEX SoloIndicativo (SoloIndicativo)
//   INDEX Clave (Banda, Locator) UNIQUE
//
// Blank lines and lines starting with '#' are ignored. Throws db::Error on a
// malformed line.
QList<TableDef> parseSchema(const QString& text);

}  // namespace db
