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

namespace {

QString Numeros() {
    return BDLog
        .scalar(
            "SELECT group_concat(Estacion || '=' || NroRegistro, ' ') FROM "
            "(SELECT Estacion, NroRegistro FROM Log ORDER BY Estacion)")
        .toString();
}

// The child process of the kill test: renumbers the log in its folder over
// and over until it is killed.
int RenumerarSinFin(const QString& carpeta) {
    EstablecerCarpetaPrograma(carpeta);
    BDConfig = db::Database::open(carpeta + "/config.mdb", db::OpenMode::Exclusive);
    BDTablas = db::Database::open(carpeta + "/tablas.mdb", db::OpenMode::Exclusive);
    BDLog = db::Database::open(carpeta + "/log.mdb", db::OpenMode::Exclusive);
    Idioma = 1;
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    while (true) RenumerarLog();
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
        EstablecerFinPrograma([] { throw ProgramaTerminado(); });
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
        QCOMPARE(Numeros(), QString("A=2 B=3 C=1 D=4 E=5"));
        QVERIFY(!BDLog.hasTable("WLog"));
        QCOMPARE(EstadoClavesMostradas(), QStringList{"RecalculandoNroRegs"});
        BDLog.execute("INSERT INTO Log (Estacion) VALUES ('F')");
        QCOMPARE(BDLog.scalar("SELECT NroRegistro FROM Log WHERE Estacion = 'F'").toInt(), 6);
    }

    void renumberingAnEmptyLog() {
        RenumerarLog();
        BDLog.execute("INSERT INTO Log (Estacion) VALUES ('A')");
        QCOMPARE(BDLog.scalar("SELECT NroRegistro FROM Log").toInt(), 1);
    }

    void renumberingRefusesAnotherLayout() {
        BDLog.execute("INSERT INTO Log (NroRegistro, Estacion) VALUES (9, 'A')");
        BDLog.addField("Log", db::FieldDef{"Sobra", db::FieldType::Text, 5});
        QVERIFY_THROWS_EXCEPTION(ProgramaTerminado, RenumerarLog());
        QCOMPARE(mensajes.size(), 1);
        QCOMPARE(mensajes.first().text, QString("Wrong number of fields in log table. Contact the author"));
        QCOMPARE(mensajes.first().style, int(vb::vbCritical));
        // The program ended with every database closed and the log as it was.
        QVERIFY(!BDLog.isOpen());
        db::Database log = db::Database::open(carpeta->file("log.mdb"), db::OpenMode::Exclusive);
        QCOMPARE(log.scalar("SELECT NroRegistro FROM Log").toInt(), 9);
    }

    void leftoverScratchTableComesBack() {
        // An older version stopped between emptying the log and refilling it.
        BDLog.executeScript("CREATE TABLE WLog AS SELECT * FROM Log");
        BDLog.execute(
            "INSERT INTO WLog (NroRegistro, Estacion, FechaHora) VALUES (4, 'A', '2001-01-01 00:00:00'), "
            "(8, 'B', '2000-01-01 00:00:00')");
        RenumerarLog();
        QCOMPARE(Numeros(), QString("A=2 B=1"));
    }

    void repairAndCompactKeepsEverything() {
        GenerarLog(BDLog, 2000);
        BDDirecc.execute("INSERT INTO Direcc (Indicativo, Nombre) VALUES ('EA3QQQ', 'Juan')");
        QFile stale(carpeta->file("Wlog.mdb"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("left by an earlier run");
        stale.close();

        RepararYCompactarTodo();
        QVERIFY(!QFile::exists(carpeta->file("Wlog.mdb")));
        QCOMPARE(BDLog.scalar("SELECT count(*) FROM Log").toInt(), 2000);
        QVERIFY(BDLog.scalar("SELECT count(*) FROM locators").toInt() > 0);
        QCOMPARE(BDDirecc.scalar("SELECT Nombre FROM Direcc").toString(), QString("Juan"));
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
                db::Database::open(carpeta->file(f), db::OpenMode::Shared);
            } catch (const db::Error& e) {
                ocupado = e.number() == db::ErrDatabaseInUse;
            }
            QVERIFY2(ocupado, f);
        }
        QVERIFY(QFile::exists(carpeta->file("work.mdb")));
    }

    void killedRenumberingLosesNoContact() {
        GenerarLog(BDLog, 60000, 7);
        const int total = BDLog.scalar("SELECT count(*) FROM Log").toInt();
        CerrarBasesDePrueba();

        for (int vuelta = 0; vuelta < 3; ++vuelta) {
            QProcess hijo;
            hijo.start(QCoreApplication::applicationFilePath(), {"--renumerar-sin-fin", carpeta->path()});
            QVERIFY(hijo.waitForStarted());
            QVERIFY(hijo.waitForReadyRead(20000));
            QTest::qWait(150 + 170 * vuelta);
            hijo.kill();
            QVERIFY(hijo.waitForFinished());

            db::Database log = db::Database::open(carpeta->file("log.mdb"), db::OpenMode::Exclusive);
            QCOMPARE(log.scalar("SELECT count(*) FROM Log").toInt(), total);
            QVERIFY(log.integrityProblems().isEmpty());
        }
    }
};

int main(int argc, char* argv[]) {
    if (argc == 3 && QByteArray(argv[1]) == "--renumerar-sin-fin") {
        QApplication app(argc, argv);
        return RenumerarSinFin(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    TestMantenimiento t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_mantenimiento.moc"
