/*
 * Tests the log maintenance routines against a fresh folder of test databases for each test:
 * renumbering records by date, repairing and compacting every file, and rebuilding the counter
 * tables. The global connections are shared with the code under test; init opens them and cleanup
 * closes them. Message boxes go to a recorder, and ending the program throws ProgramaTerminado.
 * The same executable also serves as the kill tests' child: given a flag and a folder, main
 * renumbers or recounts there without end, and the test kills it at different moments before
 * checking the files.
 */
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include "BasesDePrueba.h"
#include "LogGenerado.h"
#include "ProgramFolder.h"
#include "core/Arranque.h"
#include "core/Estado.h"
#include "core/Globales.h"
#include "core/Mantenimiento.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "platform/MsgBox.h"
#include "radio/Contadores.h"

namespace {

QString Numeros() {
    // Pairs each station with its record number, sorted by station, so the expected string does
    // not depend on row order, e.g. A=2 B=3.
    return BDLog
        .scalar(
            "SELECT group_concat(Estacion || '=' || NroRegistro, ' ') FROM "
            "(SELECT Estacion, NroRegistro FROM Log ORDER BY Estacion)")
        .toString();
}

// The child process of the kill tests: renumbers the log in its folder, or
// counts its squares and entities afresh, over and over until it is killed.
int TrabajarSinFin(const QString& carpeta, bool recontar) {
    // The child opens the three databases exclusively itself; the parent has closed its own
    // connections before starting it.
    EstablecerCarpetaPrograma(carpeta);
    BDConfig = db::Database::open(carpeta + "/config.mdb", db::OpenMode::Exclusive);
    BDTablas = db::Database::open(carpeta + "/tablas.mdb", db::OpenMode::Exclusive);
    BDLog = db::Database::open(carpeta + "/log.mdb", db::OpenMode::Exclusive);
    Idioma = 1;
    if (recontar) {
        CargarTablaBandas();
        CargarTablaDXCC();
    }
    // The parent waits for this line, so its delay before the kill counts from when the databases
    // are open and, when recounting, the tables are loaded.
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    // This loop never ends; the process stops only when the parent kills it.
    while (true) {
        if (recontar)
            RecalcularContadores();
        else
            RenumerarLog();
    }
}

// Every row of the two counter tables, in key order.
QString Contadores(db::Database& log) {
    // The locators rows and the EntidadesDXCC rows are joined by a bar, so an empty locators table
    // shows as a leading bar.
    return log.scalar(
                  "SELECT group_concat(f, ' ') FROM (SELECT Banda || '/' || Locator || '/' || TipoPropa || '=' || "
                  "NroQSOs || '/' || NroConfirmaciones AS f FROM locators ORDER BY Banda, Locator, TipoPropa)")
               .toString() +
           QLatin1Char('|') +
           log.scalar(
                  "SELECT group_concat(f, ' ') FROM (SELECT Banda || '/' || DXCC || '/' || TipoPropa || '=' || "
                  "NroQSOs || '/' || NroConfirmaciones AS f FROM EntidadesDXCC ORDER BY Banda, DXCC, TipoPropa)")
               .toString();
}

}  // namespace

class TestMantenimiento : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFolder> carpeta;
    QList<vb::MessageRecord> mensajes;

private slots:
    void init() {
        carpeta = std::make_unique<ProgramFolder>();
        AbrirBasesDePrueba(*carpeta);
        mensajes.clear();
        vb::SetMessageResponder([this](const vb::MessageRecord& m) {
            mensajes << m;
            return int(vb::vbOK);
        });
        // Ending the program throws instead of exiting, so renumberingRefusesAnotherLayout can
        // catch it and inspect the state left behind.
        EstablecerFinPrograma([] { throw ProgramaTerminado(); });
        // Reading the status keys here discards those shown while the test databases were opened,
        // so each test's later reads return only its own keys.
        EstadoClavesMostradas();
    }

    void cleanup() {
        CerrarBasesDePrueba();
        carpeta.reset();
    }

    void renumberingFollowsTheDates() {
        // Numbers 7, 3 and 12 whose dates are the second, the third and the
        // first; two more on one date keep the order of their old numbers.
        BDLog.execute(
            "INSERT INTO Log (NroRegistro, Estacion, FechaHora) VALUES "
            "(7, 'A', '2000-01-02 10:00:00'), (3, 'B', '2000-01-03 10:00:00'), "
            "(12, 'C', '2000-01-01 10:00:00'), (20, 'E', '2000-01-04 10:00:00'), "
            "(15, 'D', '2000-01-04 10:00:00')");
        RenumerarLog();
        // C has the earliest date and takes 1, A takes 2 and B 3. D and E share a date, so D's old
        // 15, coming before E's old 20, gives D=4 and E=5.
        QCOMPARE(Numeros(), QString("A=2 B=3 C=1 D=4 E=5"));
        // Alone, the renumbering leaves empty columns empty.
        QCOMPARE(BDLog.scalar("SELECT count(*) FROM Log WHERE HoraFin IS NULL AND Rig IS NULL").toInt(), 5);
        QVERIFY(!BDLog.hasTable("WLog"));
        QCOMPARE(EstadoClavesMostradas(), QStringList{"RecalculandoNroRegs"});
        BDLog.execute("INSERT INTO Log (Estacion) VALUES ('F')");
        // The next record continues after the new highest number, 5, rather than after the old 20.
        QCOMPARE(BDLog.scalar("SELECT NroRegistro FROM Log WHERE Estacion = 'F'").toInt(), 6);
    }

    // Deliberate mend: a row longer than its columns, from another program's
    // file, is renumbered with the others instead of stopping the run.
    void renumberingKeepsAnOverlongRow() {
        BDLog.execute("INSERT INTO Log (NroRegistro, Estacion, FechaHora) VALUES (5, 'A', '2000-01-02 10:00:00')");
        // SinComprobarAnchos lets this one insert store a station longer than its column.
        SinComprobarAnchos([] {
            BDLog.execute(
                "INSERT INTO Log (NroRegistro, Estacion, FechaHora) "
                "VALUES (9, 'EA3QQQ/P/QRP/XYZ', '2000-01-01 10:00:00')");
        });
        RenumerarLog();
        QCOMPARE(Numeros(), QString("A=2 EA3QQQ/P/QRP/XYZ=1"));
        // The columns are checked again afterwards.
        QVERIFY_THROWS_EXCEPTION(db::Error, BDLog.execute("INSERT INTO Log (Estacion) VALUES ('EA3QQQ/P/QRP/XYZ')"));
    }

    // The renumbering changes how the engine sorts and frees pages while it
    // runs; the connection is as it was afterwards (freed pages overwritten
    // again, scratch data in memory, the usual page cache).
    void renumberingPutsTheEngineSettingsBack() {
        GenerarLog(BDLog, 300, 3);
        const QStringList ajustes{"secure_delete", "temp_store", "cache_size", "ignore_check_constraints", "mmap_size"};
        QStringList antes;
        for (const QString& a : ajustes) antes << BDLog.scalar("PRAGMA " + a).toString();
        // The five settings are read before and after. The log must still hold numbers 1 to 300
        // with no integrity problems.
        RenumerarLog();
        for (int i = 0; i < ajustes.size(); ++i)
            QCOMPARE(BDLog.scalar("PRAGMA " + ajustes[i]).toString(), antes[i]);
        QCOMPARE(BDLog.scalar("SELECT min(NroRegistro) || '-' || max(NroRegistro) FROM Log").toString(),
                 QString("1-300"));
        QCOMPARE(BDLog.integrityProblems(), QStringList());
    }

    void renumberingAnEmptyLog() {
        RenumerarLog();
        BDLog.execute("INSERT INTO Log (Estacion) VALUES ('A')");
        // After renumbering an empty log, the next record still starts at 1.
        QCOMPARE(BDLog.scalar("SELECT NroRegistro FROM Log").toInt(), 1);
    }

    void renumberingRefusesAnotherLayout() {
        BDLog.execute("INSERT INTO Log (NroRegistro, Estacion) VALUES (9, 'A')");
        // One extra column makes the table's layout differ from the one renumbering expects.
        BDLog.addField("Log", db::FieldDef{"Sobra", db::FieldType::Text, 5});
        // The refusal shows a critical message and then ends the program through the thrower set
        // in init.
        QVERIFY_THROWS_EXCEPTION(ProgramaTerminado, RenumerarLog());
        QCOMPARE(mensajes.size(), 1);
        QCOMPARE(mensajes.first().text, QString("Wrong number of fields in log table. Contact the author"));
        QCOMPARE(mensajes.first().style, int(vb::vbCritical));
        // The program ended with every database closed and the log as it was.
        QVERIFY(!BDLog.isOpen());
        db::Database log = db::Database::open(carpeta->file("log.mdb"), db::OpenMode::Exclusive);
        // Record 9 kept its number, so nothing was renumbered before the refusal.
        QCOMPARE(log.scalar("SELECT NroRegistro FROM Log").toInt(), 9);
    }

    void leftoverScratchTableComesBack() {
        // An older version stopped between emptying the log and refilling it.
        BDLog.executeScript("CREATE TABLE WLog AS SELECT * FROM Log");
        BDLog.execute(
            "INSERT INTO WLog (NroRegistro, Estacion, FechaHora) VALUES (4, 'A', '2001-01-01 00:00:00'), "
            "(8, 'B', '2000-01-01 00:00:00')");
        // The rows left in WLog are taken back into Log and renumbered by date: B, dated 2000,
        // becomes 1, and A, dated 2001, becomes 2.
        RenumerarLog();
        QCOMPARE(Numeros(), QString("A=2 B=1"));
    }

    void repairAndCompactKeepsEverything() {
        GenerarLog(BDLog, 2000);
        BDDirecc.execute("INSERT INTO Direcc (Indicativo, Nombre) VALUES ('EA3QQQ', 'Juan')");
        // A stale scratch file named Wlog.mdb, which the repair must remove.
        QFile stale(carpeta->file("Wlog.mdb"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("left by an earlier run");
        stale.close();

        RepararYCompactarTodo();
        QVERIFY(!QFile::exists(carpeta->file("Wlog.mdb")));
        QCOMPARE(BDLog.scalar("SELECT count(*) FROM Log").toInt(), 2000);
        // The counter table was rebuilt, so it is not empty.
        QVERIFY(BDLog.scalar("SELECT count(*) FROM locators").toInt() > 0);
        QCOMPARE(BDDirecc.scalar("SELECT Nombre FROM Direcc").toString(), QString("Juan"));
        // Texts can still be read once the databases have been reopened.
        QVERIFY(!ObtenerTexto("Atencion").isEmpty());
        const QStringList claves = EstadoClavesMostradas();
        for (const char* k :
             {"ReparandoDirecc", "CompactandoDirecc", "ActualizLocators", "ReparandoLog", "CompactandoLog",
              "ReparandoConfig", "ReparandoTablas", "CompactandoTablas", "ReparandoWork", "CompactandoWork"})
            QVERIFY2(claves.contains(k), k);
        // Each database is open again, exclusively.
        for (const char* f : {"log.mdb", "config.mdb", "tablas.mdb", "direcc.mdb"}) {
            bool ocupado = false;
            try {
                // A shared open fails with ErrDatabaseInUse while the file is held exclusively.
                // Any other error, or a successful open, leaves ocupado false.
                db::Database::open(carpeta->file(f), db::OpenMode::Shared);
            } catch (const db::Error& e) {
                ocupado = e.number() == db::ErrDatabaseInUse;
            }
            QVERIFY2(ocupado, f);
        }
        QVERIFY(QFile::exists(carpeta->file("work.mdb")));
    }

    // The menu command: renumbered, every file checked and compacted, the
    // counters rebuilt; the log holds no free pages afterwards.
    void renumberingFromTheMenu() {
        GenerarLog(BDLog, 3000, 5);
        // Removing every tenth record leaves gaps and free pages, and 3000 records become 2700.
        BDLog.execute("DELETE FROM Log WHERE NroRegistro % 10 = 0");
        // The order by date, with ties broken by old number, that the new numbers must follow.
        const QString primeros =
            BDLog.scalar("SELECT group_concat(Estacion) FROM (SELECT Estacion FROM Log ORDER BY FechaHora, NroRegistro)")
                .toString();
        EstadoClavesMostradas();
        RenumerarYRepararTodo();
        QCOMPARE(BDLog.scalar("SELECT min(NroRegistro) || '-' || max(NroRegistro) || '/' || count(*) FROM Log")
                     .toString(),
                 QString("1-2700/2700"));
        QCOMPARE(
            BDLog.scalar("SELECT group_concat(Estacion) FROM (SELECT Estacion FROM Log ORDER BY NroRegistro)").toString(),
            primeros);
        QVERIFY(BDLog.scalar("SELECT count(*) FROM locators").toInt() > 0);
        // Unlike RenumerarLog alone, the menu command leaves no empty HoraFin or Rig.
        QCOMPARE(BDLog.scalar("SELECT count(*) FROM Log WHERE HoraFin IS NULL OR Rig IS NULL").toInt(), 0);
        QCOMPARE(BDLog.scalar("PRAGMA freelist_count").toInt(), 0);
        QCOMPARE(BDLog.integrityProblems(), QStringList());
        const QStringList claves = EstadoClavesMostradas();
        for (const char* k : {"RecalculandoNroRegs", "ReparandoDirecc", "ActualizLocators", "ReparandoLog",
                              "CompactandoLog", "ReparandoConfig", "ReparandoTablas", "ReparandoWork"})
            QVERIFY2(claves.contains(k), k);
        QVERIFY(mensajes.isEmpty());
    }

    void killedRenumberingLosesNoContact() {
        GenerarLog(BDLog, 60000, 7);
        const int total = BDLog.scalar("SELECT count(*) FROM Log").toInt();
        // The child opens the files exclusively, so the test's own connections are closed first.
        CerrarBasesDePrueba();

        for (int vuelta = 0; vuelta < 3; ++vuelta) {
            QProcess hijo;
            hijo.start(QCoreApplication::applicationFilePath(), {"--renumerar-sin-fin", carpeta->path()});
            QVERIFY(hijo.waitForStarted());
            QVERIFY(hijo.waitForReadyRead(20000));
            // The three rounds kill after 150, 320 and 490 ms, so each kill falls at a different
            // point of the work.
            QTest::qWait(150 + 170 * vuelta);
            hijo.kill();
            QVERIFY(hijo.waitForFinished());

            // This connection closes at the end of each round, before the next child opens the
            // file.
            db::Database log = db::Database::open(carpeta->file("log.mdb"), db::OpenMode::Exclusive);
            QCOMPARE(log.scalar("SELECT count(*) FROM Log").toInt(), total);
            QVERIFY(log.integrityProblems().isEmpty());
        }
    }

    void killedRecountLeavesCountersWhole() {
        // The log's empty columns are filled by the recount as it goes: the
        // kill may find it writing the log or the counters.
        GenerarLog(BDLog, 60000, 11);
        // Emptying these columns on even records gives the recount log rows to fill. The full
        // recount that follows records what a finished run produces.
        BDLog.execute("UPDATE Log SET CodDXCC = NULL, HoraFin = NULL WHERE NroRegistro % 2 = 0");
        RecalcularContadores();
        const QString contados = Contadores(BDLog);
        QVERIFY(!contados.startsWith(QLatin1Char('|')));
        // The columns are emptied again so that the child's first pass writes to the log as well
        // as to the counters.
        BDLog.execute("UPDATE Log SET CodDXCC = NULL, HoraFin = NULL WHERE NroRegistro % 2 = 0");
        const int total = BDLog.scalar("SELECT count(*) FROM Log").toInt();
        CerrarBasesDePrueba();

        for (int vuelta = 0; vuelta < 3; ++vuelta) {
            QProcess hijo;
            hijo.start(QCoreApplication::applicationFilePath(), {"--recontar-sin-fin", carpeta->path()});
            QVERIFY(hijo.waitForStarted());
            QVERIFY(hijo.waitForReadyRead(20000));
            // The three rounds kill after 100, 330 and 560 ms.
            QTest::qWait(100 + 230 * vuelta);
            hijo.kill();
            QVERIFY(hijo.waitForFinished());

            db::Database log = db::Database::open(carpeta->file("log.mdb"), db::OpenMode::Exclusive);
            QCOMPARE(log.scalar("SELECT count(*) FROM Log").toInt(), total);
            QVERIFY(log.integrityProblems().isEmpty());
            // What the killed run left is what a whole recount makes.
            QCOMPARE(Contadores(log), contados);
        }
    }
};

int main(int argc, char* argv[]) {
    // With one of the two flags and a folder, the process is a kill-test child and runs
    // TrabajarSinFin, which does not return. Otherwise it runs the test class.
    if (argc == 3 && (QByteArray(argv[1]) == "--renumerar-sin-fin" || QByteArray(argv[1]) == "--recontar-sin-fin")) {
        QApplication app(argc, argv);
        return TrabajarSinFin(QString::fromLocal8Bit(argv[2]), QByteArray(argv[1]) == "--recontar-sin-fin");
    }
    QApplication app(argc, argv);
    TestMantenimiento t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_mantenimiento.moc"
