// Builds the program's six database files from their sources:
//
//   data/<database>/*.schema   table layouts (see db/Schema.h)
//   data/<database>/<Table>.tsv rows of one table: a header line with the
//                               column names, then one line per row
//   data/texts/*.tsv            interface texts: key, Spanish, English, Catalan,
//                               loaded into tablas' Espanyol, Ingles, Catalan
//
// In a .tsv file fields are separated by tabs; "\N" stands for an empty
// (Null) value and "\t", "\n", "\\" for a tab, a line break and a backslash.
//
// usage: mkdb <data folder> <output folder>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <vector>

#include "db/Database.h"
#include "db/Statement.h"

namespace {

// Built in this order; each name is both a folder under the data folder and the base name of an
// output file.
const char* const kDatabases[] = {"config", "tablas", "log", "direcc", "vhf", "work"};
// Indexed by language in loadTexts, in the same order as the text columns that follow the key.
const char* const kTextTables[] = {"Espanyol", "Ingles", "Catalan"};

QString unescape(const QString& field) {
    QString out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        // A backslash at the very end of a field has nothing to escape, so it is kept as it is.
        if (c == QLatin1Char('\\') && i + 1 < field.size()) {
            const QChar n = field[++i];
            // t, n and r give a tab, a line feed and a carriage return; any other escaped
            // character stands for itself, so a doubled backslash gives one backslash.
            if (n == QLatin1Char('t'))
                out += QLatin1Char('\t');
            else if (n == QLatin1Char('n'))
                out += QLatin1Char('\n');
            else if (n == QLatin1Char('r'))
                out += QLatin1Char('\r');
            else
                out += n;
        } else {
            out += c;
        }
    }
    return out;
}

QVariant cell(const QString& field) {
    // Only the exact field \N is null; the field \\N does not equal it and unescapes to the text
    // \N.
    if (field == QLatin1String("\\N")) return {};
    return unescape(field);
}

QStringList readLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw db::Error(db::ErrFileNotFound, QStringLiteral("cannot read %1").arg(path));
    // A file that ends with a line break yields an empty last line, which the callers skip.
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // Files with CR LF line ends are accepted by dropping the CR.
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    return lines;
}

void loadTable(db::Database& database, const QString& table, const QString& path) {
    const QStringList lines = readLines(path);
    if (lines.isEmpty() || lines.first().isEmpty())
        throw db::Error(db::ErrGeneric, QStringLiteral("%1: no header line").arg(path));
    const QStringList columns = lines.first().split(QLatin1Char('\t'));
    QStringList quoted;
    QStringList marks;
    for (const QString& c : columns) {
        // Column names come from the header and are quoted, and the values go in as parameters, so
        // the header's column order decides the binding order.
        quoted << db::quoteIdentifier(c);
        marks << QStringLiteral("?");
    }
    db::Statement insert(database.connection(),
                         QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(db::quoteIdentifier(table), quoted.join(','), marks.join(',')));
    for (int n = 1; n < lines.size(); ++n) {
        // Blank lines are skipped, including the trailing one.
        if (lines[n].isEmpty()) continue;
        const QStringList fields = lines[n].split(QLatin1Char('\t'));
        // Line numbers in errors are 1-based, so index n is reported as line n + 1.
        if (fields.size() != columns.size())
            throw db::Error(db::ErrGeneric, QStringLiteral("%1 line %2: %3 fields, header has %4")
                                                .arg(path)
                                                .arg(n + 1)
                                                .arg(fields.size())
                                                .arg(columns.size()));
        insert.reset();
        for (int i = 0; i < fields.size(); ++i) insert.bind(i + 1, cell(fields[i]));
        try {
            insert.run();
        } catch (const db::Error& e) {
            // The engine's error is thrown again with the same number, but with the file and line
            // put in front of its text.
            throw db::Error(e.number(), QStringLiteral("%1 line %2: %3").arg(path).arg(n + 1).arg(e.description()));
        }
    }
}

void loadTexts(db::Database& database, const QDir& textsDir) {
    // One prepared insert per language table, reused for every text.
    std::vector<std::unique_ptr<db::Statement>> inserts;
    for (const char* table : kTextTables)
        inserts.push_back(std::make_unique<db::Statement>(
            database.connection(),
            QStringLiteral("INSERT INTO %1 (Nombre, Texto) VALUES (?, ?)").arg(QLatin1String(table))));
    QHash<QString, QString> seen;
    // Files are read in name order, so a duplicate key is always reported against the earlier
    // file.
    const QStringList files = textsDir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        const QString path = textsDir.filePath(name);
        const QStringList lines = readLines(path);
        for (int n = 0; n < lines.size(); ++n) {
            const QString& line = lines[n];
            // Text files have no header line; lines starting with # are skipped.
            if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.size() != 4)
                throw db::Error(
                    db::ErrGeneric,
                    QStringLiteral("%1 line %2: a text needs key, Spanish, English and Catalan").arg(path).arg(n + 1));
            // Keys are compared without case, so Hola in one file and HOLA in another count as a
            // duplicate; the stored key keeps its own spelling.
            const QString key = fields[0].toLower();
            if (seen.contains(key))
                throw db::Error(db::ErrGeneric, QStringLiteral("%1 line %2: key %3 already given in %4")
                                                    .arg(path)
                                                    .arg(n + 1)
                                                    .arg(fields[0], seen.value(key)));
            seen.insert(key, name);
            for (int lang = 0; lang < 3; ++lang) {
                inserts[lang]->reset();
                // The key is stored as written, but each text is unescaped first.
                inserts[lang]->bind(1, fields[0]).bind(2, unescape(fields[lang + 1])).run();
            }
        }
    }
}

void build(const QDir& data, const QDir& out, const QString& name) {
    const QString target = out.filePath(name + QStringLiteral(".mdb"));
    // The database is built under a temporary name, so a failed build leaves any earlier target
    // file as it was.
    const QString temp = target + QStringLiteral(".tmp");
    // A temporary file left over from an earlier run is removed before the database is created.
    QFile::remove(temp);
    {
        db::Database database = db::Database::open(temp, db::OpenMode::Create);
        db::Transaction tx(database);
        const QDir dir(data.filePath(name));
        // Schemas are applied first, in name order, so every table exists before its .tsv file is
        // loaded.
        for (const QString& schema : dir.entryList({QStringLiteral("*.schema")}, QDir::Files, QDir::Name)) {
            const QStringList lines = readLines(dir.filePath(schema));
            for (const db::TableDef& table : db::parseSchema(lines.join(QLatin1Char('\n'))))
                database.createTable(table);
        }
        for (const QString& tsv : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name))
            loadTable(database, QFileInfo(tsv).completeBaseName(), dir.filePath(tsv));
        // Only tablas receives the interface texts.
        if (name == QLatin1String("tablas")) loadTexts(database, QDir(data.filePath(QStringLiteral("texts"))));
        tx.commit();
        // VACUUM runs after the commit, because SQLite does not allow it inside a transaction.
        database.executeScript(QStringLiteral("VACUUM"));
    }
    // QFile::rename does not replace an existing file, so the old target is removed first.
    QFile::remove(target);
    if (!QFile::rename(temp, target)) throw db::Error(db::ErrGeneric, QStringLiteral("cannot write %1").arg(target));
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: mkdb <data folder> <output folder>\n");
        // Exit codes: 2 for wrong usage, 1 when a build fails, 0 when all six databases are
        // written.
        return 2;
    }
    const QDir data(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    try {
        // The first failure stops the run, and the databases built before it stay written.
        for (const char* name : kDatabases) build(data, out, QLatin1String(name));
    } catch (const db::Error& e) {
        std::fprintf(stderr, "mkdb: %s\n", qPrintable(e.description()));
        return 1;
    }
    return 0;
}
