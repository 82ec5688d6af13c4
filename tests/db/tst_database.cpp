/*
 * Exercises the db layer on temporary files: opening and locking, column widths and case rules,
 * dates and yes/no values, recordsets, transactions, temporary settings, schema edits, compaction,
 * journal modes, recovery of commits left in a write-ahead log, backup, repair, and the Jet-style
 * pattern matcher. Each slot builds its own file from the kFixture schema with fixture(), usually
 * fills it through insertRows(), and checks errors by their db error numbers via NumeroDeError.
 * crashImage() copies a live file together with its -wal, imitating a killed program.
 * rowsOfFileAlone() then counts what the main file holds without that log.
 */
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <ctime>
#include <optional>

#include "BasesDePrueba.h"
#include "db/Backup.h"
#include "db/SideFiles.h"
#include "ProgramFolder.h"
#include "db/Database.h"
#include "db/Recordset.h"
#include "db/Repair.h"
#include "db/Statement.h"

using db::Database;
using db::OpenMode;

namespace {

// Schema text for db::parseSchema: one table of six fields and one index. Several checks rely on
// the six fields and on the width of 15 for Estacion.
const char* const kFixture = R"(
TABLE Contactos
  FechaHora   DATETIME
  Estacion    TEXT(15)
  Frecuencia  DOUBLE
  SWL         YESNO
  Zona        INTEGER
  NroRegistro COUNTER
INDEX ContactosEstacion (Estacion)
)";

// The connection comes back open. Slots that need a closed file call close() on it before
// reopening it in another mode.
Database fixture(const QString& path) {
    Database d = Database::open(path, OpenMode::Create);
    for (const db::TableDef& t : db::parseSchema(QString::fromLatin1(kFixture))) d.createTable(t);
    return d;
}

// All n inserts share one transaction and one cached statement. Values are the prefix plus the
// index: n = 3 gives K0, K1, K2, and the prefix "EA" makes "EA0" the smallest.
void insertRows(Database& d, int n, const QString& prefix = QStringLiteral("K")) {
    db::Transaction tx(d);
    for (int i = 0; i < n; ++i)
        d.cached("INSERT INTO Contactos (Estacion) VALUES (?)").bind(1, prefix + QString::number(i)).run();
    tx.commit();
}

// An empty list means the database file stands alone on disk.
QStringList besideFiles(const QString& path) {
    QStringList found;
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        if (QFileInfo::exists(path + suffix)) found << path + suffix;
    return found;
}

// The files a program killed with the database open leaves on disk: its
// commits since the last folding of the log are only in the log.
void crashImage(const QString& from, const QString& to, int rows, const QString& then = {}) {
    // The fixture's own connection is closed first, so the exclusive open below is the only one on
    // the file.
    fixture(from).close();
    Database d = Database::open(from, OpenMode::Exclusive);
    insertRows(d, rows);
    if (!then.isEmpty()) d.execute(then);
    // The log must hold commits before the copy is taken; otherwise the copy would carry nothing
    // to recover.
    QVERIFY(db::holdsLog(from));
    // Both files are copied while d is still open, so the copy's rows exist only in the copied
    // -wal. No -shm is copied.
    QVERIFY(QFile::copy(from, to));
    QVERIFY(QFile::copy(from + "-wal", to + "-wal"));
}

// The rows the file holds by itself: -1 while a log with commits lies
// beside it. (A connection that only reads may leave an empty log and its
// index behind; they hold nothing.)
qint64 rowsOfFileAlone(const QString& path) {
    // The count is refused before any side file is removed, so a log that still holds commits is
    // never thrown away.
    if (db::holdsLog(path)) return -1;
    db::removeSideFiles(path);
    Database d = Database::open(path, OpenMode::ReadOnly);
    return d.scalar("SELECT count(*) FROM Contactos").toLongLong();
}

}  // namespace

// Each slot runs as its own test. A slot ending in _data supplies the rows that the slot of the
// same name reads with QFETCH.
class TestDatabase : public QObject {
    Q_OBJECT

private slots:
    void openErrors();
    void secondExclusiveOpenIsRefused();
    void textWidthsAreEnforced();
    void textComparesWithoutCase();
    void datesAndYesNo();
    void recordsetPendingRow();
    void recordsetPositionsAndDelete();
    void forwardOnlyStreams();
    void transactionsRollBack();
    void settingsComeBack_data();
    void settingsComeBack();
    void schemaRoundTrip();
    void compactionKeepsEveryRow();
    void journalModes_data();
    void journalModes();
    void commitsLeftInTheLog_data();
    void commitsLeftInTheLog();
    void backupCopiesTheLogsCommits();
    void repairRebuildsDamagedFile();
    void jetPatterns_data();
    void jetPatterns();
    void jetPatternsTakeLinearTime();
    void jetPatternClosed_data();
    void jetPatternClosed();
    void generatedLogLayout();
};

void TestDatabase::openErrors() {
    QTemporaryDir dir;
    QCOMPARE(NumeroDeError([&] { Database::open(dir.filePath("none.mdb"), OpenMode::Exclusive); }),
             db::ErrFileNotFound);
    QFile junk(dir.filePath("junk.mdb"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    // A file of 4096 'x' bytes exists but is not a database, so it gets a different error from the
    // missing file above.
    QCOMPARE(NumeroDeError([&] { Database::open(dir.filePath("junk.mdb"), OpenMode::Exclusive); }), db::ErrCorrupt);
}

void TestDatabase::secondExclusiveOpenIsRefused() {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.mdb");
    fixture(path).close();

    Database first = Database::open(path, OpenMode::Exclusive);
    // The timer shows that both refusals come without waiting on the lock held by first.
    QElapsedTimer t;
    t.start();
    QCOMPARE(NumeroDeError([&] { Database::open(path, OpenMode::Exclusive); }), db::ErrDatabaseInUse);
    QCOMPARE(NumeroDeError([&] { Database::open(path, OpenMode::Shared); }), db::ErrDatabaseInUse);
    QVERIFY2(t.elapsed() < 1000, "the refusal must come at once");
    // A connection that used cached statements lets go of the file when it
    // goes, and when another database is moved into its object.
    {
        Database other = fixture(dir.filePath("b.mdb"));
        other.cached("SELECT count(*) FROM Contactos").step();
        Database moved = Database::open(dir.filePath("b.mdb"), OpenMode::Shared);
        moved.cached("SELECT count(*) FROM Contactos").step();
        // Move-assigning replaces the connection to b.mdb, which must release that file even
        // though it had used a cached statement.
        moved = fixture(dir.filePath("c.mdb"));
    }
    // A result of 0 means the lambda threw nothing: the exclusive open of b.mdb succeeds, so
    // neither earlier connection still holds it.
    QCOMPARE(NumeroDeError([&] { Database::open(dir.filePath("b.mdb"), OpenMode::Exclusive).close(); }), 0);
    // The first holder goes on working.
    first.execute("INSERT INTO Contactos (Estacion) VALUES (?)", {"EA3QQQ"});
    first.close();
    Database again = Database::open(path, OpenMode::Exclusive);
    QCOMPARE(again.scalar("SELECT count(*) FROM Contactos").toInt(), 1);
}

void TestDatabase::textWidthsAreEnforced() {
    QTemporaryDir dir;
    Database d = fixture(dir.filePath("a.mdb"));
    // Exactly 15 characters fills the width; one more is refused on the next line.
    d.execute("INSERT INTO Contactos (Estacion) VALUES (?)", {QString(15, 'A')});
    QCOMPARE(NumeroDeError([&] { d.execute("INSERT INTO Contactos (Estacion) VALUES (?)", {QString(16, 'A')}); }),
             db::ErrFieldTooSmall);
    // Through a recordset too, and nothing is stored cut.
    db::Recordset rs = d.openRecordset("SELECT Estacion FROM Contactos");
    rs.addNew();
    // This value is 16 characters long, one over the width of Estacion.
    rs.setField("Estacion", "EA3QQQ/P/MM/QRP2");
    QCOMPARE(NumeroDeError([&] { rs.update(); }), db::ErrFieldTooSmall);
    // The count is still 1, so the refused update stored nothing, not even a cut value.
    QCOMPARE(d.scalar("SELECT count(*) FROM Contactos").toInt(), 1);
    // Widths count characters, not bytes.
    d.execute("INSERT INTO Contactos (Estacion) VALUES (?)", {QString::fromUtf8("ÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑ")});
}

void TestDatabase::textComparesWithoutCase() {
    QTemporaryDir dir;
    Database d = fixture(dir.filePath("a.mdb"));
    d.execute("INSERT INTO Contactos (Estacion) VALUES ('EA3QQQ'), ('ea3rrr'), ('DL1ABC')");
    // Only 'EA3QQQ' equals 'ea3qqq'; 'ea3rrr' differs after the prefix.
    QCOMPARE(d.scalar("SELECT count(*) FROM Contactos WHERE Estacion = ?", {"ea3qqq"}).toInt(), 1);
    // The expected order is DL1ABC, EA3QQQ, ea3rrr, so offset 1 yields EA3QQQ.
    QCOMPARE(d.scalar("SELECT Estacion FROM Contactos ORDER BY Estacion LIMIT 1 OFFSET 1").toString(),
             QString("EA3QQQ"));
    // 'EA3*' matches both EA3QQQ and ea3rrr, so JETLIKE ignores case too.
    QCOMPARE(d.scalar("SELECT count(*) FROM Contactos WHERE JETLIKE(Estacion, ?)", {"EA3*"}).toInt(), 2);
}

void TestDatabase::datesAndYesNo() {
    QTemporaryDir dir;
    Database d = fixture(dir.filePath("a.mdb"));
    const QDateTime when(QDate(1999, 6, 5), QTime(14, 30), Qt::UTC);
    d.execute("INSERT INTO Contactos (FechaHora, Estacion) VALUES (?, ?)", {when, "EA3QQQ"});
    {
        sqlite3_stmt* st = nullptr;
        // The raw sqlite API reads the stored form past the db layer. Dates are stored as
        // 'YYYY-MM-DD HH:MM:SS' text, and an unset SWL is stored as integer 0.
        sqlite3_prepare_v2(d.handle(), "SELECT FechaHora, SWL FROM Contactos", -1, &st, nullptr);
        QCOMPARE(sqlite3_step(st), SQLITE_ROW);
        QCOMPARE(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))),
                 QString("1999-06-05 14:30:00"));
        QCOMPARE(sqlite3_column_type(st, 1), SQLITE_INTEGER);
        QCOMPARE(sqlite3_column_int(st, 1), 0);
        sqlite3_finalize(st);
    }
    db::Recordset rs = d.openRecordset("SELECT FechaHora, SWL FROM Contactos");
    QCOMPARE(rs.field("FechaHora").toDateTime(), when);
    // Through a recordset the same YESNO column comes back typed as bool.
    QCOMPARE(rs.field("SWL").typeId(), QMetaType::Bool);
    QCOMPARE(NumeroDeError([&] { d.execute("INSERT INTO Contactos (SWL) VALUES (NULL)"); }), db::ErrRequiredField);
    // A time inside the machine's daylight-saving gap is still a time.
    qputenv("TZ", "Europe/Madrid");
    tzset();
    d.execute("INSERT INTO Contactos (FechaHora, Estacion) VALUES ('2023-03-26 02:30:00', 'DST')");
    QCOMPARE(d.scalar("SELECT FechaHora FROM Contactos WHERE Estacion = 'DST'").toDateTime(),
             QDateTime(QDate(2023, 3, 26), QTime(2, 30), Qt::UTC));
    d.execute("DELETE FROM Contactos WHERE Estacion = 'DST'");
    // Dates compare in order as text.
    d.execute("INSERT INTO Contactos (FechaHora) VALUES (?)", {QDateTime(QDate(2001, 1, 2), QTime(0, 0))});
    QCOMPARE(d.scalar("SELECT count(*) FROM Contactos WHERE FechaHora > ?", {when}).toInt(), 1);
}

void TestDatabase::recordsetPendingRow() {
    QTemporaryDir dir;
    Database d = fixture(dir.filePath("a.mdb"));
    d.execute("INSERT INTO Contactos (NroRegistro, Estacion) VALUES (7, 'EA3QQQ')");

    // WHERE 0 gives a recordset with no rows but known columns, which addNew can fill.
    db::Recordset rs = d.openRecordset("SELECT Estacion, Frecuencia, SWL, NroRegistro FROM Contactos WHERE 0");
    QVERIFY(rs.isEmpty());
    rs.addNew();
    // The pending row is readable before it is stored: defaults, the next
    // record number, and what was written.
    QCOMPARE(rs.field("SWL").toBool(), false);
    // The one stored row has NroRegistro 7, so the pending row already shows 8.
    QCOMPARE(rs.field("NroRegistro").toInt(), 8);
    rs.setField(0, "DL1ABC");
    rs.setField("Frecuencia", "14.195");
    QCOMPARE(rs.field("Estacion").toString(), QString("DL1ABC"));
    QCOMPARE(rs.field(1).toDouble(), 14.195);
    // Still one row: addNew stores nothing until update.
    QCOMPARE(d.scalar("SELECT count(*) FROM Contactos").toInt(), 1);
    rs.update();
    QCOMPARE(d.scalar("SELECT Frecuencia FROM Contactos WHERE NroRegistro = 8").toDouble(), 14.195);
    // After update the recordset is moved onto the row just stored, which carries counter 8.
    rs.moveToLastModified();
    QCOMPARE(rs.field("NroRegistro").toInt(), 8);

    // Editing: the old value until the row is stored; cancel leaves it.
    rs.edit();
    rs.setField("Estacion", "DL2XYZ");
    // An edit in progress leaves the stored value unchanged until update.
    QCOMPARE(d.scalar("SELECT Estacion FROM Contactos WHERE NroRegistro = 8").toString(), QString("DL1ABC"));
    rs.cancelUpdate();
    QCOMPARE(rs.field("Estacion").toString(), QString("DL1ABC"));
    rs.edit();
    rs.setField("Estacion", "DL2XYZ");
    rs.update();
    QCOMPARE(d.scalar("SELECT Estacion FROM Contactos WHERE NroRegistro = 8").toString(), QString("DL2XYZ"));

    // A field outside the select list and a write without edit are errors.
    QCOMPARE(NumeroDeError([&] { rs.field("Zona"); }), db::ErrItemNotFound);
    QCOMPARE(NumeroDeError([&] { rs.setField("Estacion", "X"); }), 3020);
}

void TestDatabase::recordsetPositionsAndDelete() {
    QTemporaryDir dir;
    Database d = fixture(dir.filePath("a.mdb"));
    // Four rows, read back below in Estacion order: A1, B2, C3, D4.
    for (const char* call : {"A1", "B2", "C3", "D4"}) d.execute("INSERT INTO Contactos (Estacion) VALUES (?)", {call});
    db::Recordset rs = d.openRecordset("SELECT * FROM Contactos ORDER BY Estacion");
    QCOMPARE(rs.recordCount(), 4);
    QCOMPARE(rs.fieldCount(), 6);
    QStringList seen;
    // Each field is read before the row is deleted, so seen gets all four values. Afterwards the
    // deleted B2 and C3 no longer count and are skipped by moveFirst, moveNext and movePrevious.
    while (!rs.eof()) {
        seen << rs.field(1).toString();
        if (rs.text("Estacion") == "B2" || rs.text("Estacion") == "C3") rs.deleteRow();
        rs.moveNext();
    }
    QCOMPARE(seen, QStringList({"A1", "B2", "C3", "D4"}));
    QCOMPARE(rs.recordCount(), 2);
    rs.moveFirst();
    rs.moveNext();
    QCOMPARE(rs.text("Estacion"), QString("D4"));
    rs.movePrevious();
    QCOMPARE(rs.text("Estacion"), QString("A1"));
    QCOMPARE(d.scalar("SELECT group_concat(Estacion) FROM Contactos").toString(), QString("A1,D4"));

    // A join is read only.
    db::Recordset joined = d.openRecordset("SELECT a.Estacion FROM Contactos a JOIN Contactos b ON 1");
    QCOMPARE(NumeroDeError([&] { joined.addNew(); }), db::ErrNotUpdatable);
}

void TestDatabase::forwardOnlyStreams() {
    QTemporaryDir dir;
    Database d = fixture(dir.filePath("a.mdb"));
    {
        db::Transaction tx(d);
        // Zona = i % 40 takes the value 14 at i = 14, 54, ..., 974, which is 1000 / 40 = 25 rows.
        for (int i = 0; i < 1000; ++i)
            d.cached("INSERT INTO Contactos (Estacion, Zona) VALUES (?, ?)")
                .bind(1, QString("K%1").arg(i))
                .bind(2, i % 40)
                .run();
        tx.commit();
    }
    db::Recordset rs =
        d.openRecordset("SELECT Zona FROM Contactos WHERE Zona = ?", {14}, db::RecordsetType::ForwardOnly);
    int n = 0;
    while (!rs.eof()) {
        QCOMPARE(rs.field("Zona").toInt(), 14);
        ++n;
        rs.moveNext();
    }
    QCOMPARE(n, 25);
    // A forward-only recordset cannot add rows, just as a join cannot.
    QCOMPARE(NumeroDeError([&] { rs.addNew(); }), db::ErrNotUpdatable);
}

void TestDatabase::transactionsRollBack() {
    QTemporaryDir dir;
    Database d = fixture(dir.filePath("a.mdb"));
    try {
        db::Transaction tx(d);
        d.execute("INSERT INTO Contactos (Estacion) VALUES ('A1')");
        // Twenty characters exceed the width of 15, so this throws. tx then goes out of scope
        // uncommitted and takes A1 with it, giving the count of 0 below.
        d.execute("INSERT INTO Contactos (Estacion) VALUES (?)", {QString(20, 'X')});
        tx.commit();
    } catch (const db::Error&) {
    }
    QCOMPARE(d.scalar("SELECT count(*) FROM Contactos").toInt(), 0);

    db::Transaction outer(d);
    d.execute("INSERT INTO Contactos (Estacion) VALUES ('A1')");
    {
        // Destroyed uncommitted at the end of its block, the inner transaction undoes only B2;
        // outer still commits A1.
        db::Transaction inner(d);
        d.execute("INSERT INTO Contactos (Estacion) VALUES ('B2')");
    }  // rolled back alone
    outer.commit();
    QCOMPARE(d.scalar("SELECT group_concat(Estacion) FROM Contactos").toString(), QString("A1"));
    QCOMPARE(d.transactionDepth(), 0);
}

void TestDatabase::settingsComeBack_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("inTransactionWithTempTable");
    QTest::addColumn<QString>("inside");  // the setting read while the object lives
    // Read back as text, secure_delete FAST gives "2" and temp_store FILE gives "1".
    QTest::newRow("secure delete") << "secure_delete" << "FAST" << false << "2";
    QTest::newRow("scratch store") << "temp_store" << "FILE" << false << "1";
    QTest::newRow("cache size in a transaction") << "cache_size" << "-4096" << true << "-4096";
    // The engine refuses this one: the setting stays as it was, and the
    // statements go on without it.
    QTest::newRow("scratch store in a transaction") << "temp_store" << "FILE" << true << "2";
}

void TestDatabase::settingsComeBack() {
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, inTransactionWithTempTable);
    QFETCH(QString, inside);
    QTemporaryDir dir;
    Database d = fixture(dir.filePath("a.mdb"));
    const QString read = QStringLiteral("PRAGMA ") + name;
    const QString before = d.scalar(read).toString();
    {
        std::optional<db::Transaction> tx;
        if (inTransactionWithTempTable) {
            tx.emplace(d);
            d.execute("CREATE TEMP TABLE Aparte (x)");
            d.execute("INSERT INTO Aparte VALUES (1)");
        }
        {
            // The setting holds only while this object lives; the read right after the block must
            // show the old value again.
            db::SettingFor setting(d, name, value);
            QCOMPARE(d.scalar(read).toString(), inside);
            d.execute("INSERT INTO Contactos (Estacion) VALUES ('A1')");
        }
        QCOMPARE(d.scalar(read).toString(), before);
        if (tx) {
            // The temporary table and its row survive the setting's coming and going inside the
            // open transaction.
            QCOMPARE(d.scalar("SELECT x FROM Aparte").toInt(), 1);
            tx->commit();
        }
    }
    QCOMPARE(d.scalar(read).toString(), before);
    QCOMPARE(d.scalar("SELECT count(*) FROM Contactos").toInt(), 1);
}

void TestDatabase::schemaRoundTrip() {
    QTemporaryDir dir;
    Database d = fixture(dir.filePath("a.mdb"));
    // The lookup is made in lower case yet returns the stored name "Contactos".
    db::TableDef t = d.tableDef("contactos");
    QCOMPARE(t.name, QString("Contactos"));
    QCOMPARE(t.fields.size(), 6);
    QCOMPARE(t.field("Estacion")->type, db::FieldType::Text);
    QCOMPARE(t.field("Estacion")->size, 15);
    QCOMPARE(t.field("Zona")->type, db::FieldType::Integer);
    QCOMPARE(t.field("SWL")->type, db::FieldType::YesNo);
    QCOMPARE(t.field("NroRegistro")->type, db::FieldType::Counter);
    QCOMPARE(t.indexes.size(), 1);
    QCOMPARE(t.indexes.first().fields, QStringList{"Estacion"});

    // A copy of the layout under another name, with a widened column.
    d.execute("INSERT INTO Contactos (NroRegistro, Estacion) VALUES (12, 'EA3QQQ')");
    t.name = "TablaWork";
    t.field("Estacion")->size = 20;
    // The old index ContactosEstacion still exists until the drop, so the new table's index needs
    // another name.
    t.indexes.first().name = "TablaWorkEstacion";
    t.fields << db::FieldDef{"Nueva", db::FieldType::Text, 10};
    d.createTable(t);
    // Only the six original fields are copied; Nueva stays empty in the copied row.
    d.execute(
        "INSERT INTO TablaWork (FechaHora, Estacion, Frecuencia, SWL, Zona, NroRegistro) "
        "SELECT FechaHora, Estacion, Frecuencia, SWL, Zona, NroRegistro FROM Contactos");
    d.dropTable("Contactos");
    d.renameTable("TablaWork", "Contactos");
    const db::TableDef after = d.tableDef("Contactos");
    QCOMPARE(after.field("Estacion")->size, 20);
    QVERIFY(after.hasField("Nueva"));
    QCOMPARE(d.scalar("SELECT NroRegistro FROM Contactos").toInt(), 12);

    d.addField("Contactos", db::FieldDef{"Otra", db::FieldType::YesNo});
    // The added YESNO field reads as 0 on a row that existed before it.
    QCOMPARE(d.scalar("SELECT Otra FROM Contactos").toInt(), 0);
    QCOMPARE(NumeroDeError([&] { d.tableDef("Missing"); }), db::ErrItemNotFound);
    QCOMPARE(NumeroDeError([&] { d.dropTable("Missing"); }), db::ErrItemNotFound);
    // Schema calls report a missing table as ErrItemNotFound, while a query on it reports
    // ErrTableNotFound.
    QCOMPARE(NumeroDeError([&] { d.execute("SELECT * FROM Missing"); }), db::ErrTableNotFound);
}

void TestDatabase::compactionKeepsEveryRow() {
    QTemporaryDir dir;
    const QString path = dir.filePath("log.mdb");
    const QString scratch = dir.filePath("Wlog.mdb");
    {
        Database d = fixture(path);
        db::Transaction tx(d);
        for (int i = 0; i < 5000; ++i)
            d.cached("INSERT INTO Contactos (Estacion, Frecuencia) VALUES (?, ?)")
                .bind(1, QString("K%1").arg(i))
                .bind(2, 14.0 + i / 1000.0)
                .run();
        tx.commit();
        // Counters run 1 to 5000. Deleting the even ones leaves 2500 rows, the highest being 4999,
        // and frees pages for the compaction to drop.
        d.execute("DELETE FROM Contactos WHERE NroRegistro % 2 = 0");
    }
    // A scratch file left by an earlier run is replaced.
    QFile stale(scratch);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("stale");
    stale.close();

    const qint64 before = QFileInfo(path).size();
    db::compactFile(path, scratch);
    QVERIFY(!QFileInfo::exists(scratch));
    // The file shrinks because the pages of the deleted rows are not carried over.
    QVERIFY(QFileInfo(path).size() < before);
    Database d = Database::open(path, OpenMode::Exclusive);
    QCOMPARE(d.scalar("SELECT count(*) FROM Contactos").toInt(), 2500);
    QCOMPARE(d.scalar("SELECT max(NroRegistro) FROM Contactos").toInt(), 4999);
    QVERIFY(d.integrityProblems().isEmpty());
    d.close();

    // A file that cannot be compacted is left as it was.
    QCOMPARE(NumeroDeError([&] { db::compactFile(dir.filePath("none.mdb"), scratch); }), db::ErrFileNotFound);
}

void TestDatabase::journalModes_data() {
    // The mode travels as an int in the data table and is cast back to OpenMode in the test.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("journal");
    QTest::newRow("exclusive") << int(OpenMode::Exclusive) << "wal";
    QTest::newRow("shared") << int(OpenMode::Shared) << "wal";
    // A read-only connection keeps the "delete" journal mode rather than a write-ahead log.
    QTest::newRow("read only") << int(OpenMode::ReadOnly) << "delete";
}

// The connections that write keep a write-ahead log, and a closed file has
// nothing beside it.
void TestDatabase::journalModes() {
    QFETCH(int, mode);
    QFETCH(QString, journal);
    QTemporaryDir dir;
    const QString path = dir.filePath("a.mdb");
    fixture(path).close();
    {
        Database d = Database::open(path, OpenMode(mode));
        QCOMPARE(d.scalar("PRAGMA journal_mode").toString(), journal);
        if (OpenMode(mode) != OpenMode::ReadOnly) {
            // Synchronous 2 (FULL) is expected for every connection that writes.
            QCOMPARE(d.scalar("PRAGMA synchronous").toInt(), 2);  // every commit flushed
            insertRows(d, 10);
        }
        // An exclusive connection keeps the log's index in its memory.
        if (OpenMode(mode) == OpenMode::Exclusive) QVERIFY(!QFileInfo::exists(path + "-shm"));
    }
    QCOMPARE(besideFiles(path), QStringList());
    // Once closed, the file alone must hold the ten rows written, or none for a read-only
    // connection.
    QCOMPARE(rowsOfFileAlone(path), OpenMode(mode) == OpenMode::ReadOnly ? 0 : 10);
}

void TestDatabase::commitsLeftInTheLog_data() {
    QTest::addColumn<QString>("road");
    QTest::newRow("opened again") << "open";
    QTest::newRow("compacted") << "compact";
    QTest::newRow("checked for repair") << "repair";
}

// Every road that reads or replaces a closed file takes in the commits a
// killed program left in its log, and leaves the file whole on its own.
void TestDatabase::commitsLeftInTheLog() {
    QFETCH(QString, road);
    QTemporaryDir dir;
    const QString path = dir.filePath("log.mdb");
    // Half the rows deleted leaves free pages: the compaction rewrites the file.
    crashImage(dir.filePath("live.mdb"), path, 3000, "DELETE FROM Contactos WHERE NroRegistro % 2 = 0");
    if (road == "open") {
        Database d = Database::open(path, OpenMode::Exclusive);
        QCOMPARE(d.scalar("SELECT count(*) FROM Contactos").toInt(), 1500);
    } else if (road == "compact") {
        QVERIFY(db::compactFile(path, dir.filePath("Wlog.mdb")));
    } else {
        // The copied file is not damaged, so repairFile reports no repair. Its log's commits must
        // still end up in the file, as the count below checks.
        QVERIFY(!db::repairFile(path).repaired);
    }
    QCOMPARE(rowsOfFileAlone(path), 1500);
}

// The copy of a file in use holds the commits still in its log, is a plain
// file, and what an earlier copy's engine left beside the target is not
// read into it.
void TestDatabase::backupCopiesTheLogsCommits() {
    QTemporaryDir dir;
    const QString path = dir.filePath("log.mdb");
    const QString target = dir.filePath("copia.mdb");
    // The target starts with the -wal of a different database holding 50 rows. The backup must
    // neither read it in nor leave it beside the copy.
    crashImage(dir.filePath("other.mdb"), target, 50);
    fixture(path).close();
    Database d = Database::open(path, OpenMode::Exclusive);
    insertRows(d, 120, "EA");
    QVERIFY(db::holdsLog(path));
    db::backupTo(d, target);
    QCOMPARE(besideFiles(target), QStringList());
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Header bytes 18 and 19 are the file format's write and read versions. A value of 1 marks a
    // rollback-journal file rather than a WAL one.
    QCOMPARE(f.read(20).mid(18, 2), QByteArray("\x01\x01", 2));  // no log wanted beside it
    f.close();
    // Exactly the 120 rows of path, none of the 50 from the other log.
    QCOMPARE(rowsOfFileAlone(target), 120);
    Database copy = Database::open(target, OpenMode::ReadOnly);
    QCOMPARE(copy.scalar("SELECT min(Estacion) FROM Contactos").toString(), QString("EA0"));
}

void TestDatabase::repairRebuildsDamagedFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.mdb");
    {
        Database d = fixture(path);
        db::Transaction tx(d);
        for (int i = 0; i < 2000; ++i)
            d.cached("INSERT INTO Contactos (Estacion) VALUES (?)").bind(1, QString("CALL%1").arg(i)).run();
        tx.commit();
        d.executeScript("CREATE INDEX Ultimo ON Contactos (Frecuencia)");
    }
    // A sound file comes back from repairFile with repaired false.
    QVERIFY(!db::repairFile(path, db::parseSchema(QString::fromLatin1(kFixture))).repaired);  // sound: nothing to do

    // Damage the last page, which belongs to the index made last.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const qint64 page = 4096;
    f.seek(f.size() - page + 8);
    // The page size is taken as 4096. The page's first 8 bytes are kept and the remaining 4088 are
    // overwritten with 0x7f.
    f.write(QByteArray(page - 8, '\x7f'));
    f.close();
    {
        // The damaged file still opens; only the integrity check reports problems.
        Database damaged = Database::open(path, OpenMode::Shared);
        QVERIFY(!damaged.integrityProblems().isEmpty());
    }
    QVERIFY(db::repairFile(path, db::parseSchema(QString::fromLatin1(kFixture))).repaired);
    Database d = Database::open(path, OpenMode::Exclusive);
    QVERIFY(d.integrityProblems().isEmpty());
    // All 2000 rows survive the repair.
    QCOMPARE(d.scalar("SELECT count(*) FROM Contactos").toInt(), 2000);
}

void TestDatabase::jetPatterns_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("matches");
    // In these rows * stands for any run of characters, ? for one character, # for one digit, [..]
    // for a set and [!..] for a negated set. The pattern must cover the whole value, and
    // escapeJetPattern turns wildcard characters into literals.
    QTest::newRow("star") << "EA3QQQ"
                          << "EA*" << true;
    QTest::newRow("star in the middle") << "EA3QQQ/P"
                                        << "EA*/P" << true;
    QTest::newRow("case ignored") << "ea3qqq"
                                  << "EA3*" << true;
    QTest::newRow("question mark") << "IN80"
                                   << "IN?0" << true;
    QTest::newRow("question mark needs a character") << "IN8"
                                                     << "IN8?" << false;
    QTest::newRow("digit") << "JN11"
                           << "JN##" << true;
    QTest::newRow("digit refuses letter") << "JNA1"
                                          << "JN##" << false;
    QTest::newRow("set") << "EA8"
                         << "EA[6-9]" << true;
    QTest::newRow("set refuses") << "EA5"
                                 << "EA[6-9]" << false;
    QTest::newRow("negated set") << "EA5"
                                 << "EA[!6-9]" << true;
    QTest::newRow("whole value") << "EA3QQQ"
                                 << "EA3" << false;
    QTest::newRow("escaped star is literal") << "A*B" << db::escapeJetPattern("A*B") << true;
    QTest::newRow("escaped star no wildcard") << "AXB" << db::escapeJetPattern("A*B") << false;
    QTest::newRow("escaped set is literal") << "[A]" << db::escapeJetPattern("[A]") << true;
    QTest::newRow("escaped hash") << "A#"
                                  << "*" + db::escapeJetPattern("#") << true;
    QTest::newRow("escaped question mark") << "A?" << db::escapeJetPattern("A?") << true;
    QTest::newRow("escaped question mark no wildcard") << "AB" << db::escapeJetPattern("A?") << false;
    QTest::newRow("star takes nothing") << "EA3QQQ"
                                        << "EA3QQQ*" << true;
    QTest::newRow("run of stars") << "EA3QQQ/P"
                                  << "**EA***/*P**" << true;
    QTest::newRow("star alone") << ""
                                << "*" << true;
    QTest::newRow("empty pattern") << "EA3"
                                   << "" << false;
    // Trace: "*abd" first tries "abc" at position 0 and fails on c; the star then takes "abc" and
    // "abd" matches at the end.
    QTest::newRow("star goes back for a repeat") << "abcabd"
                                                 << "*abd" << true;
    QTest::newRow("star goes back, still no match") << "abcabc"
                                                    << "*abd" << false;
    QTest::newRow("stars in a row of equal letters") << QString(20, 'a') + "b"
                                                     << "*a*a*a*b" << true;
    // A value ending in "/P" cannot satisfy a pattern that must end on Q.
    QTest::newRow("pieces after the last star need the end") << "EA3QQQ/P"
                                                             << "*Q*Q" << false;
    QTest::newRow("set with letters and case") << "ea8"
                                               << "[D-E]A[0-9]" << true;
    QTest::newRow("set list") << "EC5"
                              << "E[ABC]5" << true;
    QTest::newRow("negated set refuses") << "EA7"
                                         << "EA[!6-9]" << false;
    // A ']' straight after '[' is the set's first member, not its end.
    QTest::newRow("bracket as the set's first member") << "]"
                                                       << "[]]" << true;
    // Without a closing ']', '[' matches itself as a literal character.
    QTest::newRow("unclosed bracket stands for itself") << "EA[1"
                                                        << "EA[1" << true;
    QTest::newRow("question mark after a star") << "EA3QQQ"
                                                << "*Q?Q" << true;
    QTest::newRow("digit after a star") << "QRP2"
                                        << "*#" << true;
    QTest::newRow("accented letters, case ignored") << "ÁNGEL PUIG"
                                                    << "*ángel*" << true;
    QTest::newRow("Cyrillic, case ignored") << "Иван Петров"
                                            << "*ПЕТРОВ" << true;
    QTest::newRow("accented letter is no other letter") << "Angel"
                                                        << "Ángel" << false;
    QTest::newRow("set of accented capitals") << "èric"
                                              << "[ÀÈÌ]ric" << true;
    // Case folded as the column order folds it: final sigma is sigma.
    QTest::newRow("Greek final sigma") << "ΟΔΥΣΣΕΥΣ"
                                       << "*οδυσσευς" << true;
    // A character beyond the first 65,536 is one character, as anywhere else.
    QTest::newRow("question mark is one character, not half of one") << "😀"
                                                                     << "?" << true;
}

void TestDatabase::jetPatterns() {
    QFETCH(QString, value);
    QFETCH(QString, pattern);
    QFETCH(bool, matches);
    QCOMPARE(db::jetLike(value, pattern), matches);
}

void TestDatabase::jetPatternsTakeLinearTime() {
    // A typed search with many stars against a long name that it does not
    // match: trying every place for every star would take minutes.
    QTemporaryDir dir;
    Database d = fixture(dir.filePath("a.mdb"));
    d.execute("CREATE TABLE Nombres (Nombre TEXT COLLATE NOCASE)");
    // The 49 a's followed by 'b' match the second pattern below; neither row holds a 'c', so the
    // first pattern matches none.
    d.execute("INSERT INTO Nombres VALUES (?), (?)", {QString(50, 'a'), QString(49, 'a') + 'b'});
    const QString pattern = "*a*a*a*a*a*a*a*c*";
    QElapsedTimer t;
    t.start();
    QCOMPARE(d.scalar("SELECT count(*) FROM Nombres WHERE JETLIKE(Nombre, ?)", {pattern}).toInt(), 0);
    QCOMPARE(d.scalar("SELECT count(*) FROM Nombres WHERE JETLIKE(Nombre, ?)", {"*a*a*a*a*a*a*a*b*"}).toInt(), 1);
    QVERIFY(!db::jetLike(QString(50, 'a'), pattern));
    // The 500 ms bound covers both queries and the direct call together.
    QVERIFY2(t.elapsed() < 500, qPrintable(QStringLiteral("%1 ms").arg(t.elapsed())));
}

void TestDatabase::jetPatternClosed_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("closed");
    QTest::newRow("no set") << "*EA3*" << true;
    QTest::newRow("closed set") << "*EA[1-3]*" << true;
    // jetPatternClosed is true when every '[' has a ']' that ends its set. A ']' right after '['
    // is a member, and a '[' inside a set is a member too.
    QTest::newRow("bracket as the set's first member") << "*[]]*" << true;
    QTest::newRow("open bracket inside a set") << "*[[]*" << true;
    QTest::newRow("lone closing bracket") << "*A]*" << true;
    QTest::newRow("unclosed") << "*EA[1*" << false;
    // Here the ']' is the set's member and no later ']' follows, so the set stays open.
    QTest::newRow("empty set never closes") << "*[]*" << false;
    QTest::newRow("second set unclosed") << "*[A]B[C*" << false;
}

void TestDatabase::jetPatternClosed() {
    QFETCH(QString, pattern);
    QFETCH(bool, closed);
    QCOMPARE(db::jetPatternClosed(pattern), closed);
}

void TestDatabase::generatedLogLayout() {
    ProgramFolder folder;
    // Opens the generated files in the program folder, not a temporary fixture, and checks their
    // layout and one known row.
    Database log = Database::open(folder.file("log.mdb"), OpenMode::Exclusive);
    const db::TableDef t = log.tableDef("Log");
    QCOMPARE(t.fields.size(), 39);
    QCOMPARE(t.field("NroRegistro")->type, db::FieldType::Counter);
    QCOMPARE(t.field("Observacio")->size, 70);
    Database tablas = Database::open(folder.file("tablas.mdb"), OpenMode::Exclusive);
    // The DXCC row with Codigo 281 must name Spain.
    QCOMPARE(tablas.scalar("SELECT ENTITY FROM DXCC WHERE Codigo = 281").toString(), QString("Spain"));
}

// Runs the slots with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
