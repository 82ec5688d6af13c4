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

    // The benchmark run starts the benchmark programs only, whatever else
    // the build folder holds under similar names, and fails with the first
    // benchmark that fails.
    void benchmarksRunAlone() {
        QTemporaryDir build;
        QVERIFY(QDir(build.path()).mkpath("bench"));
        const QDir bench(build.filePath("bench"));
        const QString registro = build.filePath("corridos.txt");
        const QStringList fuentes = QDir(MAREL_SOURCE_DIR "/bench").entryList({"bench_*.cpp"}, QDir::Files);
        QVERIFY(!fuentes.isEmpty());
        QStringList nombres;
        for (const QString& fuente : fuentes) {
            const QString nombre = QFileInfo(fuente).completeBaseName();
            nombres << nombre;
            QFile programa(bench.filePath(nombre));
            QVERIFY(programa.open(QIODevice::WriteOnly));
            programa.write(QString("#!/bin/sh\necho %1 >> '%2'\nexit ${FALLO_%1:-0}\n").arg(nombre, registro).toUtf8());
            programa.close();
            programa.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QVERIFY(QDir(bench.path()).mkdir(nombre + "_autogen"));
        }
        const auto correr = [&](const QString& falla) {
            QFile::remove(registro);
            QProcess make;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            if (!falla.isEmpty()) env.insert("FALLO_" + falla, "3");
            make.setProcessEnvironment(env);
            make.start("make", {"-s", "-C", MAREL_SOURCE_DIR, "run-benches", "BUILD=" + build.path()});
            make.waitForFinished(60000);
            QFile f(registro);
            f.open(QIODevice::ReadOnly);
            return qMakePair(make.exitStatus() == QProcess::NormalExit ? make.exitCode() : -1,
                             QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts));
        };
        const auto [codigo, corridos] = correr(QString());
        QCOMPARE(codigo, 0);
        QCOMPARE(corridos, nombres);
        QVERIFY(correr(nombres.first()).first != 0);
    }
};

QTEST_GUILESS_MAIN(TestInstalacion)
#include "tst_instalacion.moc"
