/*
 * Tests the start-up steps that bring older databases to the current layout: the contacts log, the
 * QSL queue, initials, provinces, entity counters, awards, entry order and settings. Before each
 * test, init points the program at a fresh folder and records every message box instead of showing
 * it, answering each with OK. It also turns the program's end into a thrown exception and opens
 * the settings and tables databases with bands and entities loaded, as the start-up has them
 * before it upgrades. Helpers rebuild a file from a schema text, read a file's structure, and
 * check the counters left by an upgrade against a separate recount done on a copy. When main gets
 * the stop flag it runs as the child process of the kill test instead of the test suite.
 */
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <cstdio>

#include "BasesDePrueba.h"
#include "LogGenerado.h"
#include "ProgramFolder.h"
#include "core/Actualizaciones.h"
#include "core/Arranque.h"
#include "core/Estado.h"
#include "core/Globales.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "db/Recordset.h"
#include "platform/MsgBox.h"
#include "radio/Contadores.h"

namespace {

// The contacts table as an earlier version left it: narrow reports, a wide
// base call and none of the later columns.
const char* const kLogAntiguo = R"(
TABLE Log
  FechaHora      DATETIME
  Estacion       TEXT(15)
  SuRST          TEXT(6)
  MiRST          TEXT(6)
  Frecuencia     DOUBLE
  FrecDown       DOUBLE
  Modo           TEXT(4)
  SWL            YESNO
  QSLE           TEXT(1)
  QSLR           TEXT(1)
  TipoPropa      TEXT(3)
  Locator        TEXT(6)
  Nombre         TEXT(32)
  Poblacion      TEXT(32)
  Observacio     TEXT(70)
  Completado     TEXT(3)
  IndUsado       TEXT(15)
  MiLocator      TEXT(6)
  HoraFin        DATETIME
  Random         YESNO
  SoloIndicativo TEXT(20)
  NroRegistro    COUNTER
INDEX LogFechaHora (FechaHora)

TABLE ColaQSLs
  NroRegistro COUNTER
  Indicativo  TEXT(15)
  RST         TEXT(8)

TABLE locators
  Banda TEXT(10)
  Locator TEXT(4)
  TipoPropa TEXT(1)
  NroQSOs LONG
  NroConfirmaciones LONG

TABLE EntidadesDXCC
  Banda TEXT(10)
  DXCC TEXT(4)
  TipoPropa TEXT(1)
  NroQSOs LONG
  NroConfirmaciones LONG
)";

// Deletes the file first so that Create starts from an empty database, then creates every table
// the schema text parses to; the database closes when d leaves scope.
void Reemplazar(const ProgramFolder& f, const QString& nombre, const QString& esquema) {
    QFile::remove(f.file(nombre));
    db::Database d = db::Database::open(f.file(nombre), db::OpenMode::Create);
    for (const db::TableDef& t : db::parseSchema(esquema)) d.createTable(t);
}

// Joins the CREATE statements of all tables, indexes and triggers in name order, so two results
// compare equal only when the file's structure is unchanged; row contents play no part.
QString EsquemaDe(const QString& fichero) {
    db::Database d = db::Database::open(fichero, db::OpenMode::ReadOnly);
    return d.scalar("SELECT group_concat(sql, ';') FROM (SELECT sql FROM sqlite_master ORDER BY name)").toString();
}

// The entity counters in the wide layout of an earlier version, holding a
// row of that layout, over a log of n contacts.
void EntidadesAntiguas(const ProgramFolder& f, int contactos) {
    // The generated log comes first, then the entity table is swapped for one whose DXCC column is
    // 10 wide instead of 4.
    db::Database d = db::Database::open(f.file("log.mdb"), db::OpenMode::Shared);
    GenerarLog(d, contactos);
    d.dropTable("EntidadesDXCC");
    d.createTable(db::parseSchema("TABLE EntidadesDXCC\n Banda TEXT(10)\n DXCC TEXT(10)\n TipoPropa TEXT(1)\n"
                                  " NroQSOs LONG\n NroConfirmaciones LONG\n")
                      .first());
    // A ten-character code cannot fit the narrow column, so its absence later shows that the table
    // was rebuilt and not just kept.
    d.execute("INSERT INTO EntidadesDXCC VALUES ('20 m.', '0000000281', 'T', 3, 1)");
}

// Each row becomes "Banda|DXCC|TipoPropa|NroQSOs|NroConfirmaciones", sorted on the first three
// fields, so two lists are equal only when the same rows hold the same counts.
QStringList Contadores(db::Database& d) {
    QStringList filas;
    db::Recordset rs = d.openRecordset(
        "SELECT Banda, DXCC, TipoPropa, NroQSOs, NroConfirmaciones FROM EntidadesDXCC ORDER BY Banda, DXCC, TipoPropa");
    for (; !rs.eof(); rs.moveNext()) {
        QStringList campos;
        for (int i = 0; i < 5; ++i) campos << rs.field(i).toString();
        filas << campos.join('|');
    }
    return filas;
}

// The entity counters that a recount of the folder's log gives, counted on
// a copy so that the folder stays as it is.
QStringList Recontados(const ProgramFolder& f) {
    // A second ProgramFolder is a separate folder; its own log is removed because QFile::copy does
    // not overwrite an existing file.
    ProgramFolder copia;
    QFile::remove(copia.file("log.mdb"));
    QFile::copy(f.file("log.mdb"), copia.file("log.mdb"));
    AbrirBasesDePrueba(copia);
    // The recount works on the global log that AbrirBasesDePrueba opened on the copy, never on the
    // tested folder.
    RecalcularContadores();
    const QStringList filas = Contadores(BDLog);
    // Closed before returning so that the global databases are free again for the calling test.
    CerrarBasesDePrueba();
    return filas;
}

}  // namespace

class TestActualizaciones : public QObject {
    Q_OBJECT

private:
    // Recreated in init and released in cleanup, so no test sees another test's files.
    std::unique_ptr<ProgramFolder> carpeta;
    // Every message box raised by the code under test, in order of appearance.
    QList<vb::MessageRecord> mensajes;

    // Exclusive mode as at start-up; clearing the text cache makes ObtenerTexto read this folder's
    // tables in language 1.
    void abrirConfiguracion() {
        BDConfig = db::Database::open(carpeta->file("config.mdb"), db::OpenMode::Exclusive);
        BDTablas = db::Database::open(carpeta->file("tablas.mdb"), db::OpenMode::Exclusive);
        VaciarCacheTextos();
        Idioma = 1;
        // The start-up has the bands and entities in memory before it upgrades.
        CargarTablaBandas();
        CargarTablaDXCC();
    }

private slots:
    void init() {
        carpeta = std::make_unique<ProgramFolder>();
        EstablecerCarpetaPrograma(carpeta->path());
        mensajes.clear();
        // Boxes are never shown: each is recorded and answered with OK.
        vb::SetMessageResponder([this](const vb::MessageRecord& m) {
            mensajes << m;
            return int(vb::vbOK);
        });
        // A path that ends the program throws instead, so the test process survives and can check
        // what happened.
        EstablecerFinPrograma([] { throw ProgramaTerminado(); });
        // Called only to clear the record of status keys shown so far, so each test sees just the
        // keys of its own upgrade.
        EstadoClavesMostradas();
        abrirConfiguracion();
    }

    void cleanup() {
        for (db::Database* d : {&BDConfig, &BDTablas, &BDLog, &BDVhf, &BDDirecc}) d->close();
        carpeta.reset();
    }

    // The fresh folder is already current, so every step must leave structure, status and messages
    // exactly as they were.
    void currentFilesChangeNothing() {
        const QString log = EsquemaDe(carpeta->file("log.mdb"));
        const QString work = EsquemaDe(carpeta->file("work.mdb"));
        ActualizarTablaLog();
        ActualizarTablaColaQSLs();
        ActualizarTablaIniciales();
        ActualizarTablaTPEA();
        ActualizarTablaEntidadesDXCC();
        ActualizarTablaDiplomas();
        ActualizarTablaOrdenCampos();
        ActualizarTablaConfiguracion();
        QCOMPARE(EstadoClavesMostradas(), QStringList());
        QVERIFY(!EstadoVisible());
        QCOMPARE(EsquemaDe(carpeta->file("log.mdb")), log);
        QCOMPARE(EsquemaDe(carpeta->file("work.mdb")), work);
        QVERIFY(mensajes.isEmpty());
    }

    // Three contacts with gaps in their numbers check that both rows and numbering survive the
    // rebuild.
    void oldLogGainsTheLaterColumns() {
        Reemplazar(*carpeta, "log.mdb", QString::fromLatin1(kLogAntiguo));
        {
            db::Database d = db::Database::open(carpeta->file("log.mdb"), db::OpenMode::Shared);
            for (int n : {5, 9, 12})
                d.execute(
                    "INSERT INTO Log (NroRegistro, Estacion, SuRST, SoloIndicativo, Frecuencia) "
                    "VALUES (?, ?, '599', ?, 14.2)",
                    {n, QString("EA%1QQQ").arg(n), QString("EA%1QQQ").arg(n)});
        }
        ActualizarTablaLog();
        // Exactly one status key is shown during the rebuild, and the status is hidden again
        // afterwards.
        QCOMPARE(EstadoClavesMostradas(), QStringList{"ActualizandoA20i"});
        QVERIFY(!EstadoVisible());

        db::Database d = db::Database::open(carpeta->file("log.mdb"), db::OpenMode::Shared);
        const db::TableDef t = d.tableDef("Log");
        // 22 old columns plus 17 later ones; both reports widen to 8 and the base call narrows to
        // 15.
        QCOMPARE(t.fields.size(), 39);
        QCOMPARE(t.field("SuRST")->size, 8);
        QCOMPARE(t.field("MiRST")->size, 8);
        QCOMPARE(t.field("SoloIndicativo")->size, 15);
        // The later columns follow the old ones in their order.
        QCOMPARE(t.fields[22].name, QString("CodDXCC"));
        QCOMPARE(t.fields.last().name, QString("Diploma10"));
        QCOMPARE(t.field("CodDXCC")->type, db::FieldType::Integer);
        QCOMPARE(t.field("Rig")->size, 32);
        QCOMPARE(d.scalar("SELECT group_concat(NroRegistro) FROM (SELECT NroRegistro FROM Log ORDER BY 1)").toString(),
                 QString("5,9,12"));
        QCOMPARE(
            d.scalar("SELECT count(*) FROM Log WHERE CodDXCC IS NULL AND Diploma10 IS NULL AND Rig IS NULL").toInt(),
            3);
        QCOMPARE(d.scalar("SELECT SuRST FROM Log WHERE NroRegistro = 9").toString(), QString("599"));
        // Only the date-time index is carried over; the rebuild must not add a second copy.
        QVERIFY(d.tableDef("Log").indexes.size() == 1);
        // The next contact follows the highest number.
        d.execute("INSERT INTO Log (Estacion) VALUES ('K1QQ')");
        QCOMPARE(d.scalar("SELECT max(NroRegistro) FROM Log").toInt(), 13);
        const QString despues = d.scalar("SELECT sql FROM sqlite_master WHERE name = 'Log'").toString();
        d.close();

        // A second start changes nothing.
        ActualizarTablaLog();
        QCOMPARE(EstadoClavesMostradas(), QStringList());
        db::Database again = db::Database::open(carpeta->file("log.mdb"), db::OpenMode::Shared);
        QCOMPARE(again.scalar("SELECT sql FROM sqlite_master WHERE name = 'Log'").toString(), despues);
    }

    void interruptedUpgradeIsRecovered() {
        // An earlier run stopped after dropping the old table: only TablaWork
        // holds the contacts.
        Reemplazar(*carpeta, "log.mdb", QString::fromLatin1(kLogAntiguo));
        {
            db::Database d = db::Database::open(carpeta->file("log.mdb"), db::OpenMode::Shared);
            // Renaming leaves the old layout only under TablaWork, with no Log table, as a run
            // stopped between steps would.
            d.executeScript("ALTER TABLE Log RENAME TO TablaWork");
            // Numbers 2, 4, …, 100: a maximum of 100 afterwards shows the numbers were copied and
            // not renumbered.
            for (int n = 1; n <= 50; ++n)
                d.execute("INSERT INTO TablaWork (NroRegistro, Estacion) VALUES (?, 'DL1ABC')", {n * 2});
        }
        ActualizarTablaLog();
        db::Database d = db::Database::open(carpeta->file("log.mdb"), db::OpenMode::Shared);
        QVERIFY(!d.hasTable("TablaWork"));
        QCOMPARE(d.scalar("SELECT count(*) FROM Log").toInt(), 50);
        QCOMPARE(d.scalar("SELECT max(NroRegistro) FROM Log").toInt(), 100);
        QCOMPARE(d.tableDef("Log").fields.size(), 39);
    }

    // Here Log is current and TablaWork is a leftover copy; the step drops it without copying its
    // row back, so Log keeps one row.
    void staleTablaWorkOfFullTableIsDropped() {
        {
            db::Database d = db::Database::open(carpeta->file("log.mdb"), db::OpenMode::Shared);
            d.execute("INSERT INTO Log (Estacion) VALUES ('EA3QQQ')");
            d.executeScript("CREATE TABLE TablaWork AS SELECT * FROM Log");
        }
        ActualizarTablaLog();
        db::Database d = db::Database::open(carpeta->file("log.mdb"), db::OpenMode::Shared);
        QVERIFY(!d.hasTable("TablaWork"));
        QCOMPARE(d.scalar("SELECT count(*) FROM Log").toInt(), 1);
    }

    void missingMarkerColumnFailsTheStep() {
        // This Log has CodDXCC but lacks the other columns the step needs, so the step raises
        // ErrItemNotFound and must not leave the status on screen.
        Reemplazar(*carpeta, "log.mdb", "TABLE Log\n  Estacion TEXT(15)\n  CodDXCC INTEGER\n");
        bool fallo = false;
        try {
            ActualizarTablaLog();
        } catch (const db::Error& e) {
            fallo = e.number() == db::ErrItemNotFound;
        }
        QVERIFY(fallo);
        QVERIFY(!EstadoVisible());
    }

    // Each row gives the file, the old table layout, the column checked, its width expected
    // afterwards, and whether the step rebuilds the table and so shows a status key.
    void smallTablesAreWidened_data() {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QString>("esquema");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<int>("ancho");
        QTest::addColumn<bool>("cambia");
        QTest::newRow("queue RST 6") << "log.mdb"
                                     << "TABLE ColaQSLs\n NroRegistro COUNTER\n RST TEXT(6)\n"
                                     << "RST" << 8 << true;
        QTest::newRow("queue RST 8 stays") << "log.mdb"
                                           << "TABLE ColaQSLs\n NroRegistro COUNTER\n RST TEXT(8)\n"
                                           << "RST" << 8 << false;
        QTest::newRow("initials RSTE 5") << "work.mdb"
                                         << "TABLE Iniciales\n RSTE TEXT(5)\n RSTR TEXT(12)\n"
                                         << "RSTE" << 8 << true;
        // RSTR is already wider than 8; the table is still rebuilt because RSTE is narrow, and
        // RSTR keeps its 12.
        QTest::newRow("initials keep wide RSTR") << "work.mdb"
                                                 << "TABLE Iniciales\n RSTE TEXT(5)\n RSTR TEXT(12)\n"
                                                 << "RSTR" << 12 << true;
        QTest::newRow("provinces prefix") << "work.mdb"
                                          << "TABLE TPEA\n Prefijo TEXT(20)\n"
                                          << "Prefijo" << 35 << true;
    }

    void smallTablesAreWidened() {
        QFETCH(QString, fichero);
        QFETCH(QString, esquema);
        QFETCH(QString, columna);
        QFETCH(int, ancho);
        QFETCH(bool, cambia);
        db::Database d = db::Database::open(carpeta->file(fichero), db::OpenMode::Shared);
        const db::TableDef nueva = db::parseSchema(esquema).first();
        // Replaces the current table with the old layout holding one row, whose value must survive
        // the widening.
        d.dropTable(nueva.name);
        d.createTable(nueva);
        d.execute(QString("INSERT INTO %1 (%2) VALUES ('59')").arg(nueva.name, columna));
        // Closed before the step runs, because the step opens the file itself.
        d.close();
        if (nueva.name == "ColaQSLs")
            ActualizarTablaColaQSLs();
        else if (nueva.name == "Iniciales")
            ActualizarTablaIniciales();
        else
            ActualizarTablaTPEA();
        // A status key appears only when the step actually rebuilt the table.
        QCOMPARE(!EstadoClavesMostradas().isEmpty(), cambia);
        d = db::Database::open(carpeta->file(fichero), db::OpenMode::Shared);
        QCOMPARE(d.tableDef(nueva.name).field(columna)->size, ancho);
        QCOMPARE(d.scalar(QString("SELECT %1 FROM %2").arg(columna, nueva.name)).toString(), QString("59"));
    }

    void entryOrderGainsThreeRows() {
        // With the table emptied, the step adds rows 22, 23 and 24 in that order; a second run
        // adds nothing, so it checks for them before inserting.
        BDConfig.execute("DELETE FROM OrdenCampos");
        ActualizarTablaOrdenCampos();
        QCOMPARE(BDConfig.scalar("SELECT group_concat(NroOrden) FROM (SELECT NroOrden FROM OrdenCampos ORDER BY rowid)")
                     .toString(),
                 QString("22,23,24"));
        ActualizarTablaOrdenCampos();
        QCOMPARE(BDConfig.scalar("SELECT count(*) FROM OrdenCampos").toInt(), 3);
    }

    void awardsAreCreatedWhenMissing() {
        BDConfig.dropTable("Diplomas");
        // A missing table is created with ten rows, six of which have an empty short description.
        ActualizarTablaDiplomas();
        QCOMPARE(BDConfig.scalar("SELECT count(*) FROM Diplomas").toInt(), 10);
        QCOMPARE(BDConfig.scalar("SELECT DescLarga FROM Diplomas WHERE Numero = 4").toString(),
                 QString::fromUtf8("Diploma Islas de España"));
        QCOMPARE(BDConfig.scalar("SELECT count(*) FROM Diplomas WHERE DescCorta = ''").toInt(), 6);
        // Present with other contents: left alone.
        BDConfig.execute("DELETE FROM Diplomas WHERE Numero > 2");
        // The step only creates a missing table; one that exists with fewer rows is not refilled.
        ActualizarTablaDiplomas();
        QCOMPARE(BDConfig.scalar("SELECT count(*) FROM Diplomas").toInt(), 2);
    }

    void settingsGainTheCarryOverFlags() {
        const db::TableDef actual = BDConfig.tableDef("Configuracion");
        // A copy of the settings table without the three carry-over flags, filled from the current
        // one and swapped in within one transaction.
        db::TableDef vieja = actual;
        vieja.name = "Vieja";
        vieja.fields.removeIf([](const db::FieldDef& f) {
            return f.name == "ArrQSLManager" || f.name == "ArrOutPwr" || f.name == "ArrRig";
        });
        QStringList columnas;
        for (const db::FieldDef& f : vieja.fields) columnas << db::quoteIdentifier(f.name);
        {
            db::Transaction tx(BDConfig);
            BDConfig.createTable(vieja);
            BDConfig.execute(QString("INSERT INTO Vieja (%1) SELECT %1 FROM Configuracion").arg(columnas.join(',')));
            // A known value that shows later whether the upgrade kept the existing row.
            BDConfig.execute("UPDATE Vieja SET IndicativoPrincipal = 'EA3QQQ'");
            BDConfig.dropTable("Configuracion");
            BDConfig.renameTable("Vieja", "Configuracion");
            tx.commit();
        }
        ActualizarTablaConfiguracion();
        QVERIFY(BDConfig.tableDef("Configuracion").hasField("ArrRig"));
        QCOMPARE(BDConfig.scalar("SELECT count(*) FROM Configuracion").toInt(), 1);
        QCOMPARE(BDConfig.scalar("SELECT IndicativoPrincipal FROM Configuracion").toString(), QString("EA3QQQ"));
        // The added flags all start at zero, so their sum is 0.
        QCOMPARE(BDConfig.scalar("SELECT ArrQSLManager + ArrOutPwr + ArrRig FROM Configuracion").toInt(), 0);
    }

    void wideEntityCodesAreRecounted() {
        // 300 contacts give well over 20 counter rows; the old wide table must be rebuilt and then
        // recounted.
        EntidadesAntiguas(*carpeta, 300);
        ActualizarTablaEntidadesDXCC();
        // One information notice that a recount follows, and the locator status shown while it
        // runs.
        QCOMPARE(mensajes.size(), 1);
        QCOMPARE(mensajes.first().style, int(vb::vbInformation));
        QCOMPARE(mensajes.first().text, ObtenerTexto("AhoraRecalcular"));
        QVERIFY(EstadoClavesMostradas().contains("ActualizLocators"));
        // The step closes the log it opened for the recount.
        QVERIFY(!BDLog.isOpen());
        db::Database d = db::Database::open(carpeta->file("log.mdb"), db::OpenMode::Shared);
        QCOMPARE(d.tableDef("EntidadesDXCC").field("DXCC")->size, 4);
        // The old row is gone and the log's entities are counted, as a
        // recount of the same log counts them.
        QVERIFY(!Contadores(d).join(" ").contains("0000000281"));
        QVERIFY(Contadores(d).size() > 20);
        QCOMPARE(Contadores(d), Recontados(*carpeta));
    }

    // Deliberate mend: a recount that fails must not leave the upgrade marked
    // done with empty counters.
    void failedRecountLeavesTheUpgradeOwed() {
        EntidadesAntiguas(*carpeta, 300);
        {
            db::Database d = db::Database::open(carpeta->file("log.mdb"), db::OpenMode::Shared);
            d.executeScript(
                "CREATE TRIGGER lleno BEFORE INSERT ON locators BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        }
        // NumeroDeError gives the error number the call raised; a non-zero result means the step
        // reported the failure.
        QVERIFY(NumeroDeError([] { ActualizarTablaEntidadesDXCC(); }) != 0);
        QVERIFY(!BDLog.isOpen());
        {
            db::Database d = db::Database::open(carpeta->file("log.mdb"), db::OpenMode::Shared);
            // The column is still 10 wide and the old row still present, so the next start finds
            // the upgrade still to do.
            QCOMPARE(d.tableDef("EntidadesDXCC").field("DXCC")->size, 10);
            QVERIFY(Contadores(d).join(" ").contains("0000000281"));
            d.executeScript("DROP TRIGGER lleno");
        }
        // With the trigger gone, the second run must complete the whole upgrade.
        ActualizarTablaEntidadesDXCC();
        db::Database d = db::Database::open(carpeta->file("log.mdb"), db::OpenMode::Shared);
        QCOMPARE(d.tableDef("EntidadesDXCC").field("DXCC")->size, 4);
        QCOMPARE(Contadores(d), Recontados(*carpeta));
    }

    // Deliberate mend: a program killed while the recount notice is on the
    // screen leaves counters that the next start rebuilds.
    void killedAtTheNoticeIsRecountedNextStart() {
        EntidadesAntiguas(*carpeta, 300);
        // The child opens these files exclusively, so the parent releases them first.
        for (db::Database* d : {&BDConfig, &BDTablas}) d->close();
        QProcess hijo;
        // main recognises this flag and runs PararEnElAviso on the folder instead of the tests.
        hijo.start(QCoreApplication::applicationFilePath(), {"--parar-en-el-aviso", carpeta->path()});
        QVERIFY(hijo.waitForStarted());
        QByteArray salida;
        // Output is gathered across polls because the line may arrive in pieces; the wait lasts up
        // to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT((salida += hijo.readAllStandardOutput()).contains("AhoraRecalcular"), 20000);
        // Killing at the notice stops the child midway through the upgrade, with no chance to tidy
        // up.
        hijo.kill();
        QVERIFY(hijo.waitForFinished());

        // A full start-up on the same folder must finish the interrupted upgrade.
        SecuenciaCargaArranque([](const QString&) {});
        QCOMPARE(BDLog.tableDef("EntidadesDXCC").field("DXCC")->size, 4);
        const QStringList contados = Contadores(BDLog);
        CerrarBasesDePrueba();
        QVERIFY(contados.size() > 20);
        QCOMPARE(contados, Recontados(*carpeta));
    }
};

// The child process of the kill test: runs the upgrade in its folder and
// stops for good at the recount notice, saying so on its output.
int PararEnElAviso(const QString& carpeta) {
    // Opens the two databases as init does, but loads no bands or entities.
    EstablecerCarpetaPrograma(carpeta);
    BDConfig = db::Database::open(carpeta + "/config.mdb", db::OpenMode::Exclusive);
    BDTablas = db::Database::open(carpeta + "/tablas.mdb", db::OpenMode::Exclusive);
    Idioma = 1;
    vb::SetMessageResponder([](const vb::MessageRecord& m) {
        // At the recount notice the child tells the parent on stdout, flushing past buffering, and
        // then blocks forever.
        if (m.text == ObtenerTexto("AhoraRecalcular")) {
            std::fputs("AhoraRecalcular\n", stdout);
            std::fflush(stdout);
            while (true) QThread::sleep(1);
        }
        return int(vb::vbOK);
    });
    // Returns 1 only if the step finishes without raising the notice.
    ActualizarTablaEntidadesDXCC();
    return 1;
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Exactly two arguments beginning with the flag select the child role; any other command line
    // runs the tests.
    if (argc == 3 && QByteArray(argv[1]) == "--parar-en-el-aviso")
        return PararEnElAviso(QString::fromLocal8Bit(argv[2]));
    TestActualizaciones t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_actualizaciones.moc"
