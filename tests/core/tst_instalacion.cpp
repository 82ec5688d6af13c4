/*
 * Runs the install-program script and the run-benches make target as child processes against
 * temporary folders, then checks what they leave behind. The install tests run the script twice
 * into the same destination and open its databases between the runs. Each block that opens
 * databases closes them at its end, before the script runs again. The benchmark test builds a
 * build folder of small shell scripts named after the benchmark sources, then reads back which of
 * them ran and what the run printed.
 */
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramFolder.h"
#include "db/Database.h"

#include <tuple>

// Installing again into a program folder keeps the user's data.
class TestInstalacion : public QObject {
    Q_OBJECT

private slots:
    void secondInstallKeepsTheLog() {
        QTemporaryDir destino;
        const QString script = QStringLiteral(MAREL_SOURCE_DIR "/scripts/install-program");
        // bash runs the script from the source tree with the staging folder and the destination. A
        // zero exit is required before any installed file is checked.
        QCOMPARE(QProcess::execute("bash", {script, StagingFolder(), destino.path()}), 0);
        for (const char* f : {"marel", "config.mdb", "tablas.mdb", "log.mdb", "direcc.mdb", "vhf.mdb", "work.mdb"})
            QVERIFY2(QFile::exists(QDir(destino.path()).filePath(f)), f);
        {
            // Both connections are opened inside a block, so they are closed by the time the
            // second install runs.
            db::Database log = db::Database::open(QDir(destino.path()).filePath("log.mdb"), db::OpenMode::Exclusive);
            log.execute("INSERT INTO Log (Estacion) VALUES ('EA3QQQ')");
            db::Database config =
                db::Database::open(QDir(destino.path()).filePath("config.mdb"), db::OpenMode::Exclusive);
            config.execute("UPDATE Configuracion SET IndicativoPrincipal = 'EA3RRR'");
        }
        QCOMPARE(QProcess::execute("bash", {script, StagingFolder(), destino.path()}), 0);
        db::Database log = db::Database::open(QDir(destino.path()).filePath("log.mdb"), db::OpenMode::Exclusive);
        // The added log row and the changed setting both survive the second run, so the script
        // left both existing files in place.
        QCOMPARE(log.scalar("SELECT Estacion FROM Log").toString(), QString("EA3QQQ"));
        db::Database config = db::Database::open(QDir(destino.path()).filePath("config.mdb"), db::OpenMode::Exclusive);
        QCOMPARE(config.scalar("SELECT IndicativoPrincipal FROM Configuracion").toString(), QString("EA3RRR"));
    }

    // A database put in place where it was missing never takes in a log
    // the engine left beside the old file (here one of another file): the
    // fresh file would read it as its own.
    void installIgnoresALeftLog() {
        QTemporaryDir destino;
        const QDir d(destino.path());
        const QString script = QStringLiteral(MAREL_SOURCE_DIR "/scripts/install-program");
        QCOMPARE(QProcess::execute("bash", {script, StagingFolder(), destino.path()}), 0);
        {
            // While this connection is open, its write leaves a direcc.mdb-wal file beside the
            // database. Copying that file under the log's and the tables' names gives each of them
            // a -wal file written for another database.
            db::Database otra = db::Database::open(d.filePath("direcc.mdb"), db::OpenMode::Exclusive);
            otra.execute("CREATE TABLE Ajena (x)");
            QVERIFY(QFile::copy(d.filePath("direcc.mdb-wal"), d.filePath("log.mdb-wal")));
            QVERIFY(QFile::copy(d.filePath("direcc.mdb-wal"), d.filePath("tablas.mdb-wal")));
        }
        // The log is removed so the script installs a fresh one, while tablas.mdb stays in place
        // with the foreign -wal file beside it.
        QVERIFY(QFile::remove(d.filePath("log.mdb")));
        QCOMPARE(QProcess::execute("bash", {script, StagingFolder(), destino.path()}), 0);
        for (const char* f : {"log.mdb", "tablas.mdb"}) {
            // Both cases are checked: no -wal file remains, the file passes the integrity check,
            // and the foreign table never shows up.
            QVERIFY2(!QFile::exists(d.filePath(QString(f) + "-wal")), f);
            db::Database bd = db::Database::open(d.filePath(f), db::OpenMode::Exclusive);
            QVERIFY2(bd.integrityProblems().isEmpty(), f);
            QVERIFY2(!bd.hasTable("Ajena"), f);
        }
        db::Database log = db::Database::open(d.filePath("log.mdb"), db::OpenMode::Exclusive);
        QVERIFY(log.hasTable("Log"));
    }

    // The benchmark run starts the benchmark programs only, whatever else
    // the build folder holds under similar names; one that fails or misses
    // its goal stops none of the others, and the run fails at its end, with
    // a closing table that names it.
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
            // Each script is named after its source minus the .cpp suffix. It appends its name to
            // the record file and exits with the status in its FALLO_ variable, or 0 when that is
            // unset.
            programa.write(QString("#!/bin/sh\necho %1 >> '%2'\nexit ${FALLO_%1:-0}\n").arg(nombre, registro).toUtf8());
            programa.close();
            programa.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            // A directory with a similar name and an _autogen suffix, which the run must not try
            // to start.
            QVERIFY(QDir(bench.path()).mkdir(nombre + "_autogen"));
        }
        const auto correr = [&](const QString& falla) {
            QFile::remove(registro);
            QProcess make;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            if (!falla.isEmpty()) env.insert("FALLO_" + falla, "3");
            make.setProcessEnvironment(env);
            make.start("make", {"-s", "-C", MAREL_SOURCE_DIR, "run-benches", "BUILD=" + build.path()});
            // The run gets up to 60 seconds. If make does not end normally, the code reported is
            // -1 instead of an exit code.
            make.waitForFinished(60000);
            QFile f(registro);
            f.open(QIODevice::ReadOnly);
            return std::make_tuple(make.exitStatus() == QProcess::NormalExit ? make.exitCode() : -1,
                                   QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts),
                                   QString::fromUtf8(make.readAllStandardOutput()));
        };
        const auto [codigo, corridos, salida] = correr(QString());
        QCOMPARE(codigo, 0);
        // Every benchmark ran exactly once, in the order of the source listing.
        QCOMPARE(corridos, nombres);
        QVERIFY(!salida.contains("MISSED"));
        QVERIFY(salida.contains(QString("%1 met, 0 missed").arg(nombres.size())));
        // The benchmark at index size/2 is given exit status 3 through its variable; with 5
        // benchmarks, that is the one at index 2.
        const QString falla = nombres.at(nombres.size() / 2);
        const auto [codigoFallo, corridosFallo, salidaFallo] = correr(falla);
        QVERIFY(codigoFallo != 0);
        QCOMPARE(corridosFallo, nombres);
        // The closing table names the failed benchmark with its time and status, and the total
        // counts all the others as met.
        QVERIFY2(salidaFallo.contains(QRegularExpression(falla + " +[0-9]+s  MISSED \\(status 3\\)")),
                 qPrintable(salidaFallo));
        QVERIFY(salidaFallo.contains(QString("%1 met, 1 missed").arg(nombres.size() - 1)));
    }
};

QTEST_GUILESS_MAIN(TestInstalacion)
#include "tst_instalacion.moc"
