// Killing the renumbering and the counter rebuild of a large log: a child
// process renumbers the log (or counts it afresh) over and over and is
// killed at times spread over its runs; after each kill the log must hold
// every contact with the same contents in the same date order, pass the
// engine's integrity check, and its counters must be what a whole recount
// makes, before and after the recount of the next start.
//
// The size is the first argument (1,000,000 by default); the generated log
// is kept in the temporary folder and reused. Prints one line per kill and
// exits 1 when any kill left the log or its counters otherwise. Not a test
// of the suite: a run at 1,000,000 contacts takes some minutes.

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "LogDePrueba.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Mantenimiento.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "radio/Contadores.h"

namespace {

// The child: renumbers or recounts the log in its folder until killed,
// saying when each run ends.
int TrabajarSinFin(const QString& carpeta, bool recontar) {
    EstablecerCarpetaPrograma(carpeta);
    BDConfig = db::Database::open(carpeta + QStringLiteral("/config.mdb"), db::OpenMode::Exclusive);
    BDTablas = db::Database::open(carpeta + QStringLiteral("/tablas.mdb"), db::OpenMode::Exclusive);
    BDLog = db::Database::open(carpeta + QStringLiteral("/log.mdb"), db::OpenMode::Exclusive);
    Idioma = 1;
    CargarTablaBandas();
    CargarTablaDXCC();
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    while (true) {
        QElapsedTimer t;
        t.start();
        if (recontar)
            RecalcularContadores();
        else
            RenumerarLog();
        std::printf("run %lld\n", t.elapsed());
        std::fflush(stdout);
    }
}

// The contents of every contact in date order, the record number left out.
QByteArray HuellaContactos(db::Database& log) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    db::Statement st(log.connection(),
                     QStringLiteral("SELECT FechaHora, Estacion, Frecuencia, Modo, Locator, QSLR, Completado, "
                                    "Diploma2, SoloIndicativo FROM Log ORDER BY FechaHora, NroRegistro"));
    while (st.step()) {
        for (int i = 0; i < 9; ++i) {
            h.addData(st.text(i).toUtf8());
            h.addData(QByteArrayView("\t"));
        }
    }
    return h.result().toHex();
}

// Every row of the two counter tables, in key order.
QByteArray HuellaContadores(db::Database& log) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const char* sql :
         {"SELECT Banda, Locator, TipoPropa, NroQSOs, NroConfirmaciones FROM locators ORDER BY Banda, Locator, "
          "TipoPropa",
          "SELECT Banda, DXCC, TipoPropa, NroQSOs, NroConfirmaciones FROM EntidadesDXCC ORDER BY Banda, DXCC, "
          "TipoPropa"}) {
        db::Statement st(log.connection(), QString::fromLatin1(sql));
        while (st.step())
            for (int i = 0; i < 5; ++i) {
                h.addData(st.text(i).toUtf8());
                h.addData(QByteArrayView("\t"));
            }
        h.addData(QByteArrayView("|"));
    }
    return h.result().toHex();
}

// Whether the numbers are 1..n in date order (a run finished) or not.
bool Renumerado(db::Database& log) {
    return log.scalar(QStringLiteral("SELECT max(NroRegistro) = count(*) FROM Log")).toBool();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--hijo") == 0)
        return TrabajarSinFin(QString::fromLocal8Bit(argv[2]), std::strcmp(argv[3], "recontar") == 0);

    LogDePrueba banco(argc, argv, 1000000);
    banco.CargarListas();
    std::printf("%d contacts: log ready in %lld ms\n", banco.n, banco.LlenarOReusar());
    // Numbers missing, and empty columns left for the recount to fill.
    BDLog.execute(QStringLiteral("DELETE FROM Log WHERE NroRegistro % 100 = 0"));
    QElapsedTimer t;
    t.start();
    RecalcularContadores();
    std::printf("a whole recount: %lld ms\n", t.elapsed());
    BDLog.execute(QStringLiteral("UPDATE Log SET CodDXCC = NULL, HoraFin = NULL WHERE NroRegistro % 2 = 0"));
    const qlonglong total = BDLog.scalar(QStringLiteral("SELECT count(*) FROM Log")).toLongLong();
    const QByteArray contactos = HuellaContactos(BDLog);
    const QByteArray contadores = HuellaContadores(BDLog);
    BDLog.close();
    BDConfig.close();
    BDTablas.close();

    bool bien = true;
    std::printf("\n%-10s %8s %6s %10s %10s %9s %9s %9s %s\n", "work", "kill ms", "runs", "contacts", "same rows",
                "integrity", "counters", "recount", "numbers");
    for (const bool recontar : {false, true}) {
        // Kills spread over the first run: early, in the copy or the count,
        // in the index builds or the writing, and at the end; the last one
        // halfway into the second run (0: after the first run has ended).
        for (const int espera : {300, 2000, 4000, 6500, 9000, 12000, 16000, 0}) {
            QProcess hijo;
            hijo.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--hijo"), banco.carpeta.path(),
                        recontar ? QStringLiteral("recontar") : QStringLiteral("renumerar")});
            if (!hijo.waitForStarted() || !hijo.waitForReadyRead(60000)) {
                std::printf("the child did not start\n");
                return 1;
            }
            QByteArray salida;
            int ms = espera;
            if (espera > 0) {
                QThread::msleep(espera);
            } else {
                QElapsedTimer primera;
                primera.start();
                while (!salida.contains("run ") && hijo.waitForReadyRead(600000))
                    salida += hijo.readAllStandardOutput();
                const qint64 vuelta = primera.elapsed();
                QThread::msleep(ulong(vuelta / 2));
                ms = int(vuelta + vuelta / 2);
            }
            hijo.kill();
            hijo.waitForFinished();
            salida += hijo.readAllStandardOutput();
            const int vueltas = int(salida.count("run "));
            if (vueltas > 0)
                std::printf("(one whole run: %s ms)\n",
                            salida.mid(salida.indexOf("run ") + 4).split('\n').value(0).constData());

            db::Database log =
                db::Database::open(banco.carpeta.file(QStringLiteral("log.mdb")), db::OpenMode::Exclusive);
            const qlonglong quedan = log.scalar(QStringLiteral("SELECT count(*) FROM Log")).toLongLong();
            const bool iguales = HuellaContactos(log) == contactos;
            const bool integro = log.integrityProblems().isEmpty();
            const bool cuentas = HuellaContadores(log) == contadores;
            const bool numeros = Renumerado(log);
            log.close();
            // The next start's recount finds them the same.
            BDTablas = db::Database::open(banco.carpeta.file(QStringLiteral("tablas.mdb")), db::OpenMode::Exclusive);
            BDLog = db::Database::open(banco.carpeta.file(QStringLiteral("log.mdb")), db::OpenMode::Exclusive);
            RecalcularContadores();
            const bool recuento = HuellaContadores(BDLog) == contadores;
            BDLog.execute(QStringLiteral("UPDATE Log SET CodDXCC = NULL, HoraFin = NULL WHERE NroRegistro % 2 = 0"));
            BDLog.close();
            BDTablas.close();

            const bool vale = quedan == total && iguales && integro && cuentas && recuento;
            bien = bien && vale;
            std::printf("%-10s %8d %6d %10lld %10s %9s %9s %9s %s%s\n", recontar ? "recount" : "renumber", ms, vueltas,
                        quedan, iguales ? "yes" : "NO", integro ? "ok" : "DAMAGED", cuentas ? "equal" : "DIFFER",
                        recuento ? "equal" : "DIFFER", numeros ? "1..n" : "with gaps", vale ? "" : "  FAILED");
            std::fflush(stdout);
        }
    }
    return bien ? 0 : 1;
}
