#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "BasesDePrueba.h"
#include "LogGenerado.h"
#include "ProgramFolder.h"
#include "db/Database.h"
#include "db/Repair.h"
#include "db/Statement.h"

namespace {

// Every row of Log a SELECT by row number can still read, as text.
QHash<qint64, QString> FilasLegibles(const QString& fichero, qint64 hasta) {
    QHash<qint64, QString> filas;
    db::Database d;
    try {
        d = db::Database::open(fichero, db::OpenMode::ReadOnly);
    } catch (const db::Error&) {
        return filas;  // not even the table list can be read
    }
    db::Statement st(d.connection(), "SELECT * FROM Log WHERE rowid = ?");
    for (qint64 r = 1; r <= hasta; ++r) {
        st.reset();
        st.bind(1, r);
        try {
            if (!st.step()) continue;
        } catch (const db::Error&) {
            continue;
        }
        QStringList campos;
        for (int i = 0; i < st.columnCount(); ++i) campos << st.raw(i).toString();
        filas.insert(r, campos.join(u'|'));
    }
    return filas;
}

QString LayoutSql(const QString& fichero, const QString& tabla) {
    db::Database d = db::Database::open(fichero, db::OpenMode::ReadOnly);
    return d.scalar("SELECT sql FROM sqlite_master WHERE name = ?", {tabla}).toString();
}

QStringList Danyados(const QString& carpeta) { return QDir(carpeta).entryList({"log-damaged-*.mdb"}, QDir::Files); }

}  // namespace

class TestReparacion : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> carpeta;

private slots:
    void init() { carpeta = std::make_unique<ProgramFolder>(); }
    void cleanup() { carpeta.reset(); }

    // Deliberate mend: one spoiled page used to cost every row after it;
    // now each row a read by row number still finds comes back, the damaged
    // file stays beside the repaired one and the counts are told.
    // The quick check, which leaves out comparing the indexes with their
    // tables, finds the damage as well.
    void spoiledPageLosesNoReadableRow_data() {
        QTest::addColumn<double>("donde");
        QTest::addColumn<bool>("rapida");
        for (const auto& [nombre, donde] : {std::pair{"start", 0.0}, {"middle", 0.5}, {"end", 1.0}}) {
            QTest::addRow("%s, full check", nombre) << donde << false;
            QTest::addRow("%s, quick check", nombre) << donde << true;
        }
    }
    void spoiledPageLosesNoReadableRow() {
        QFETCH(double, donde);
        QFETCH(bool, rapida);
        const int n = 4000;
        const QString log = carpeta->file("log.mdb");
        {
            db::Database d = db::Database::open(log, db::OpenMode::Exclusive);
            GenerarLog(d, n);
        }
        QVERIFY(EstropearPagina(log, "Log", donde) > 0);
        const QHash<qint64, QString> legibles = FilasLegibles(log, n);
        QVERIFY(legibles.size() < n);
        QVERIFY(legibles.size() > n - 200);
        QFile original(log);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray danyado = original.readAll();
        original.close();

        const db::RepairReport informe = db::repairFile(log, rapida ? db::RepairCheck::Quick : db::RepairCheck::Full);
        QVERIFY(informe.repaired);
        QCOMPARE(informe.rowsLost, qint64(n - legibles.size()));
        QVERIFY(informe.rowsRecovered >= legibles.size());

        db::Database d = db::Database::open(log, db::OpenMode::ReadOnly);
        QVERIFY(d.integrityProblems().isEmpty());
        QCOMPARE(d.scalar("SELECT count(*) FROM Log").toLongLong(), qint64(legibles.size()));
        QCOMPARE(FilasLegibles(log, n), legibles);
        d.close();

        const QStringList aparte = Danyados(carpeta->path());
        QCOMPARE(aparte.size(), 1);
        QCOMPARE(QDir(carpeta->path()).filePath(aparte.first()), informe.keptAs);
        QFile guardado(informe.keptAs);
        QVERIFY(guardado.open(QIODevice::ReadOnly));
        QVERIFY(guardado.readAll() == danyado);
    }

    // A log whose stored layout text was doctored, as a hostile file would
    // be: the engine reads only the first statement of each text, so the
    // file opens as a log, but a rebuild that ran the whole text would
    // attach and write a file anywhere. The rebuild takes the program's
    // layout instead and copies the rows of the columns that layout knows.
    void craftedLayoutTextIsNeverRun() {
        const int n = 2000;
        const QString log = carpeta->file("log.mdb");
        QTemporaryDir fuera;
        const QString intruso = fuera.filePath("written-by-the-log.db");
        const QString ataque = QStringLiteral("; ATTACH '%1' AS fuera; CREATE TABLE fuera.t (a)").arg(intruso);
        const QString esperado = LayoutSql(log, "Log");
        {
            db::Database d = db::Database::open(log, db::OpenMode::Exclusive);
            GenerarLog(d, n);
            d.executeScript("CREATE TABLE Ajena (a TEXT); INSERT INTO Ajena VALUES ('x')");
            d.executeScript("PRAGMA writable_schema = ON");
            // A column the program does not know, and the attack after the table.
            d.execute("UPDATE sqlite_master SET sql = substr(sql, 1, length(sql) - 1) || ', \"Intruso\" TEXT)' || ? "
                      "WHERE name = 'Log'",
                      {ataque});
            d.execute("UPDATE sqlite_master SET sql = sql || ? WHERE name = 'Ajena'", {ataque});
        }
        {
            db::Database d = db::Database::open(log, db::OpenMode::ReadOnly);
            QVERIFY(d.scalar("SELECT sql FROM sqlite_master WHERE name = 'Log'").toString().contains("ATTACH"));
            QCOMPARE(d.scalar("SELECT count(*) FROM Log").toInt(), n);
        }
        QVERIFY(EstropearPagina(log, "Log", 0.5) > 0);

        QStringList dejadas;
        const db::RepairReport informe = db::repairFile(log, db::programSchema("log"), db::RepairCheck::Full, &dejadas);
        QVERIFY(informe.repaired);
        QVERIFY(!QFileInfo::exists(intruso));
        QCOMPARE(QDir(fuera.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(dejadas, QStringList{"Ajena"});
        QVERIFY(informe.rowsRecovered > n - 200);

        QCOMPARE(LayoutSql(log, "Log"), esperado);
        db::Database d = db::Database::open(log, db::OpenMode::ReadOnly);
        QVERIFY(d.integrityProblems().isEmpty());
        QVERIFY(!d.hasTable("Ajena"));
        QCOMPARE(d.scalar("SELECT count(*) FROM sqlite_master WHERE sql LIKE '%ATTACH%'").toInt(), 0);
        QCOMPARE(d.scalar("SELECT count(*) FROM Log").toLongLong(), informe.rowsRecovered);
        // The rows came through whole, by their columns.
        QCOMPARE(d.scalar("SELECT count(*) FROM Log WHERE Nombre = 'Juan' AND MiLocator = 'JN11CK'").toLongLong(),
                 informe.rowsRecovered);
        QCOMPARE(d.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Log'").toInt(), 3);
    }

    // A file that is no database at all is left as it is and reported; it
    // is never turned into an empty database.
    void unreadableFileIsLeftAsItIs_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QByteArray ruido(64 * 1024, 0);
        for (int i = 0; i < ruido.size(); ++i) ruido[i] = char((i * 7919 + 13) % 251);
        QTest::newRow("random bytes") << ruido;
    }
    void unreadableFileIsLeftAsItIs() {
        QFETCH(QByteArray, bytes);
        const QString log = carpeta->file("log.mdb");
        {
            QFile f(log);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
        QCOMPARE(NumeroDeError([&] { db::Database::open(log, db::OpenMode::Shared); }), int(db::ErrCorrupt));
        QCOMPARE(NumeroDeError([&] { db::repairFile(log); }), int(db::ErrCorrupt));
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
        QVERIFY(Danyados(carpeta->path()).isEmpty());
    }

    // A log cut to half keeps every row of the half that is left, or, when
    // even its table list is gone, is left as it is and reported.
    void halfLogKeepsWhatCanBeRead() {
        const int n = 3000;
        const QString log = carpeta->file("log.mdb");
        {
            db::Database d = db::Database::open(log, db::OpenMode::Exclusive);
            GenerarLog(d, n);
        }
        QFile f(log);
        QVERIFY(f.resize(f.size() / 2));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray cortado = f.readAll();
        f.close();
        const QHash<qint64, QString> legibles = FilasLegibles(log, n);
        if (legibles.isEmpty()) {
            QCOMPARE(NumeroDeError([&] { db::repairFile(log); }), int(db::ErrCorrupt));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll() == cortado);
            return;
        }
        QVERIFY(db::repairFile(log).repaired);
        QCOMPARE(FilasLegibles(log, n), legibles);
    }
};

QTEST_MAIN(TestReparacion)
#include "tst_reparacion.moc"
