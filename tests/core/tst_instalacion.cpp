#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramFolder.h"
#include "db/Database.h"

// Installing again into a program folder keeps the user's data.
class TestInstalacion : public QObject {
    Q_OBJECT

private slots:
    void secondInstallKeepsTheLog() {
        QTemporaryDir destino;
        const QString script = QStringLiteral(MAREL_SOURCE_DIR "/scripts/install-program");
        QCOMPARE(QProcess::execute("bash", {script, StagingFolder(), destino.path()}), 0);
        for (const char* f : {"marel", "config.mdb", "tablas.mdb", "log.mdb", "direcc.mdb", "vhf.mdb", "work.mdb"})
            QVERIFY2(QFile::exists(QDir(destino.path()).filePath(f)), f);
        {
            db::Database log = db::Database::open(QDir(destino.path()).filePath("log.mdb"), db::OpenMode::Exclusive);
            log.execute("INSERT INTO Log (Estacion) VALUES ('EA3QQQ')");
            db::Database config =
                db::Database::open(QDir(destino.path()).filePath("config.mdb"), db::OpenMode::Exclusive);
            config.execute("UPDATE Configuracion SET IndicativoPrincipal = 'EA3RRR'");
        }
        QCOMPARE(QProcess::execute("bash", {script, StagingFolder(), destino.path()}), 0);
        db::Database log = db::Database::open(QDir(destino.path()).filePath("log.mdb"), db::OpenMode::Exclusive);
        QCOMPARE(log.scalar("SELECT Estacion FROM Log").toString(), QString("EA3QQQ"));
        db::Database config = db::Database::open(QDir(destino.path()).filePath("config.mdb"), db::OpenMode::Exclusive);
        QCOMPARE(config.scalar("SELECT IndicativoPrincipal FROM Configuracion").toString(), QString("EA3RRR"));
    }
};

QTEST_GUILESS_MAIN(TestInstalacion)
#include "tst_instalacion.moc"
