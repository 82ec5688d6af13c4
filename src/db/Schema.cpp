/*
 * Translates between the program's field model and SQLite column declarations, and reads the
 * program's own layout text. declaredType and columnSql turn a FieldDef into the SQL of a table
 * column. fieldFromDeclaration reads such a declaration back, given the column's NOT NULL and
 * primary-key flags, so each type declaredType writes comes back as the same FieldType.
 * parseSchema reads the line-based layout format, and programSchema loads that text for one
 * database from the program's compiled-in resources.
 */
#include "db/Schema.h"

#include <QFile>
#include <QRegularExpression>

#include "db/Error.h"
#include "db/Repair.h"

// Registers the resource collection that holds the layout files; programSchema calls it once
// before opening any of them.
static void RegistrarEsquemas() { Q_INIT_RESOURCE(esquemas); }

namespace db {

// Case-blind lookup of a field; the pointer points into fields and holds only while fields is
// unchanged.
const FieldDef* TableDef::field(const QString& fieldName) const {
    for (const FieldDef& f : fields)
        if (f.name.compare(fieldName, Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

FieldDef* TableDef::field(const QString& fieldName) {
    for (FieldDef& f : fields)
        if (f.name.compare(fieldName, Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

// Quotes a name as an SQL identifier, doubling inner double quotes: a"b becomes "a""b".
QString quoteIdentifier(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// A text field of size 0 or less is declared 255 wide.
QString declaredType(const FieldDef& field) {
    switch (field.type) {
        case FieldType::Text:
            return QStringLiteral("TEXT(%1)").arg(field.size > 0 ? field.size : 255);
        case FieldType::Memo:
            return QStringLiteral("LONGTEXT");
        case FieldType::Byte:
            return QStringLiteral("TINYINT");
        case FieldType::Integer:
            return QStringLiteral("SMALLINT");
        case FieldType::Long:
        case FieldType::Counter:
            return QStringLiteral("INTEGER");
        case FieldType::Single:
            return QStringLiteral("FLOAT");
        case FieldType::Double:
            return QStringLiteral("DOUBLE");
        case FieldType::DateTime:
            return QStringLiteral("DATETIME");
        case FieldType::YesNo:
            return QStringLiteral("BOOLEAN");
    }
    return QStringLiteral("TEXT");
}

// Reads the declared type case-blind after trimming. For example, ' varchar(40) ' gives Text of
// size 40, while a bare TEXT or VARCHAR gives 255 and any unknown type falls back to Text of 255.
// An integer column is a Counter only when it is the primary key.
FieldDef fieldFromDeclaration(const QString& name, const QString& declared, bool notNull, bool primaryKey,
                              const QString& defaultSql) {
    FieldDef f;
    f.name = name;
    f.required = notNull;
    const QString t = declared.trimmed().toUpper();
    static const QRegularExpression textWidth(QStringLiteral("^(?:TEXT|VARCHAR|CHAR)\\s*\\(\\s*(\\d+)\\s*\\)$"));
    const auto m = textWidth.match(t);
    if (m.hasMatch()) {
        f.type = FieldType::Text;
        f.size = m.captured(1).toInt();
    } else if (t == QLatin1String("TEXT") || t == QLatin1String("VARCHAR")) {
        f.type = FieldType::Text;
        f.size = 255;
    } else if (t == QLatin1String("LONGTEXT") || t == QLatin1String("MEMO")) {
        f.type = FieldType::Memo;
    } else if (t == QLatin1String("TINYINT")) {
        f.type = FieldType::Byte;
    } else if (t == QLatin1String("SMALLINT")) {
        f.type = FieldType::Integer;
    } else if (t == QLatin1String("INTEGER") || t == QLatin1String("INT") || t == QLatin1String("BIGINT")) {
        f.type = primaryKey ? FieldType::Counter : FieldType::Long;
    } else if (t == QLatin1String("FLOAT") || t == QLatin1String("REAL")) {
        f.type = FieldType::Single;
    } else if (t == QLatin1String("DOUBLE")) {
        f.type = FieldType::Double;
    } else if (t == QLatin1String("DATETIME")) {
        f.type = FieldType::DateTime;
    } else if (t == QLatin1String("BOOLEAN")) {
        f.type = FieldType::YesNo;
    } else {
        f.type = FieldType::Text;
        f.size = 255;
    }
    if (f.type == FieldType::YesNo) f.required = false;  // never empty by its own default, not by a choice of the table
    // A quoted default is unquoted, with doubled quotes made single, so 'O''Neil' gives O'Neil.
    // NULL gives no default. Any other text is read as a number: a double when it holds a point,
    // so 1.5 gives 1.5 and 7 gives 7.
    if (!defaultSql.isEmpty()) {
        QString d = defaultSql;
        if (d.startsWith(QLatin1Char('\'')) && d.endsWith(QLatin1Char('\'')) && d.size() >= 2)
            f.defaultValue = d.mid(1, d.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
        else if (d.compare(QLatin1String("NULL"), Qt::CaseInsensitive) != 0)
            f.defaultValue = d.contains(QLatin1Char('.')) ? QVariant(d.toDouble()) : QVariant(d.toLongLong());
    }
    // A Yes/No default of 0 is dropped, so the DEFAULT 0 that columnSql writes for a Yes/No with
    // no default reads back as no default.
    if (f.type == FieldType::YesNo && f.defaultValue.toLongLong() == 0) f.defaultValue = QVariant();
    return f;
}

namespace {

// Writes a default as an SQL literal: booleans as 1 or 0, numbers as they print, and anything else
// quoted with its inner quotes doubled.
QString defaultLiteral(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Bool:
            return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
            return v.toString();
        default: {
            QString s = v.toString();
            s.replace(QLatin1Char('\''), QLatin1String("''"));
            return QLatin1Char('\'') + s + QLatin1Char('\'');
        }
    }
}

}  // namespace

// A counter becomes the primary key with nothing added. Text gets case-blind comparison and a
// length check: a Name field of size 50 gives "Name" TEXT(50) COLLATE NOCASE
// CHECK(length("Name")<=50).
QString columnSql(const FieldDef& field) {
    const QString name = quoteIdentifier(field.name);
    QString sql = name + QLatin1Char(' ') + declaredType(field);
    switch (field.type) {
        case FieldType::Counter:
            return sql + QStringLiteral(" PRIMARY KEY");
        case FieldType::Text:
            sql += QStringLiteral(" COLLATE NOCASE CHECK(length(%1)<=%2)")
                       .arg(name)
                       .arg(field.size > 0 ? field.size : 255);
            break;
        case FieldType::Memo:
            sql += QStringLiteral(" COLLATE NOCASE");
            break;
        // Yes/No returns here, so its required flag is not applied; its NOT NULL comes from the
        // type itself.
        case FieldType::YesNo:
            // Yes/No is never empty: No unless said otherwise.
            return sql +
                   QStringLiteral(" NOT NULL DEFAULT %1")
                       .arg(field.defaultValue.isValid() ? defaultLiteral(field.defaultValue) : QStringLiteral("0"));
        default:
            break;
    }
    // Text, memo, number and date fields end here, with NOT NULL and DEFAULT as the field gives
    // them.
    if (field.required) sql += QStringLiteral(" NOT NULL");
    if (field.defaultValue.isValid()) sql += QStringLiteral(" DEFAULT ") + defaultLiteral(field.defaultValue);
    return sql;
}

// Reads the layout text line by line, skipping blank lines and lines starting with #. TABLE name
// opens a table, and INDEX name (a, b), with an optional UNIQUE, adds an index to the last table.
// Every other line must be a field, written as name and type with an optional REQUIRED and
// DEFAULT. Keywords match without regard to case.
QList<TableDef> parseSchema(const QString& text) {
    QList<TableDef> tables;
    static const QRegularExpression tableLine(QStringLiteral("^TABLE\\s+(\\w+)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression indexLine(QStringLiteral("^INDEX\\s+(\\w+)\\s*\\(([^)]*)\\)\\s*(UNIQUE)?$"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fieldLine(
        QStringLiteral(
            "^(\\w+)\\s+(TEXT\\s*\\(\\s*\\d+\\s*\\)|MEMO|BYTE|INTEGER|LONG|SINGLE|DOUBLE|DATETIME|YESNO|COUNTER)"
            "(\\s+REQUIRED)?(?:\\s+DEFAULT\\s+(.+))?$"),
        QRegularExpression::CaseInsensitiveOption);
    int lineNo = 0;
    for (QString line : text.split(QLatin1Char('\n'))) {
        ++lineNo;
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (auto m = tableLine.match(line); m.hasMatch()) {
            TableDef t;
            t.name = m.captured(1);
            tables << t;
            continue;
        }
        // An index or field line before any TABLE line is an error naming its line number, counted
        // from 1 with blank lines included.
        if (tables.isEmpty()) throw Error(ErrGeneric, QStringLiteral("Schema line %1: no TABLE before it").arg(lineNo));
        if (auto m = indexLine.match(line); m.hasMatch()) {
            IndexDef index;
            index.name = m.captured(1);
            for (const QString& f : m.captured(2).split(QLatin1Char(','), Qt::SkipEmptyParts))
                index.fields << f.trimmed();
            index.unique = !m.captured(3).isEmpty();
            tables.last().indexes << index;
            continue;
        }
        auto m = fieldLine.match(line);
        if (!m.hasMatch())
            throw Error(ErrGeneric, QStringLiteral("Schema line %1 not understood: %2").arg(lineNo).arg(line));
        FieldDef f;
        f.name = m.captured(1);
        // Spaces are removed, so Text ( 40 ) becomes TEXT(40), whose width mid(5, 8 - 6) reads as
        // 40.
        const QString type = m.captured(2).toUpper().remove(QLatin1Char(' '));
        if (type.startsWith(QLatin1String("TEXT"))) {
            f.type = FieldType::Text;
            f.size = type.mid(5, type.size() - 6).toInt();
        } else if (type == QLatin1String("MEMO")) {
            f.type = FieldType::Memo;
        } else if (type == QLatin1String("BYTE")) {
            f.type = FieldType::Byte;
        } else if (type == QLatin1String("INTEGER")) {
            f.type = FieldType::Integer;
        } else if (type == QLatin1String("LONG")) {
            f.type = FieldType::Long;
        } else if (type == QLatin1String("SINGLE")) {
            f.type = FieldType::Single;
        } else if (type == QLatin1String("DOUBLE")) {
            f.type = FieldType::Double;
        } else if (type == QLatin1String("DATETIME")) {
            f.type = FieldType::DateTime;
        } else if (type == QLatin1String("YESNO")) {
            f.type = FieldType::YesNo;
        } else {
            // COUNTER is the only type the pattern allows that is left at this point.
            f.type = FieldType::Counter;
        }
        f.required = !m.captured(3).isEmpty();
        if (!m.captured(4).isEmpty()) {
            QString d = m.captured(4).trimmed();
            // A quoted default loses only its outer quotes. Otherwise it is read as a number for
            // Single and Double and as an integer for the rest, giving 0 for text that is not a
            // number.
            if (d.startsWith(QLatin1Char('\'')) && d.endsWith(QLatin1Char('\'')) && d.size() >= 2)
                f.defaultValue = d.mid(1, d.size() - 2);
            else if (f.type == FieldType::Double || f.type == FieldType::Single)
                f.defaultValue = d.toDouble();
            else
                f.defaultValue = d.toLongLong();
        }
        tables.last().fields << f;
    }
    return tables;
}

QList<TableDef> programSchema(const QString& database) {
    // The static makes the resource registration run once, on the first call.
    static const bool registrados = (RegistrarEsquemas(), true);
    (void)registrados;
    // The name is lowered, so Log reads :/esquemas/log.schema.
    QFile f(QStringLiteral(":/esquemas/%1.schema").arg(database.toLower()));
    if (!f.open(QIODevice::ReadOnly))
        throw Error(ErrGeneric, QStringLiteral("The program holds no layout of the database '%1'.").arg(database));
    return parseSchema(QString::fromUtf8(f.readAll()));
}

}  // namespace db
