// Repairing a 100,000-contact log with one spoiled page in the middle.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

#include "BasesDePrueba.h"
#include "LogGenerado.h"
#include "ProgramFolder.h"
#include "db/Database.h"

// The log is generated inside a block so that its Database closes before one page of Log, at half
// its length, is spoiled; exits 0 only when the report says the file was repaired.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    ProgramFolder carpeta;
    const QString log = carpeta.file("log.mdb");
    QElapsedTimer t;
    t.start();
    {
        db::Database d = db::Database::open(log, db::OpenMode::Exclusive);
        GenerarLog(d, n);
    }
    std::printf("generating %d contacts: %lld ms\n", n, t.restart());
    EstropearPagina(log, "Log", 0.5);
    const db::RepairReport informe = db::repairFile(log);
    std::printf("repairFile: %lld ms, %lld rows recovered, %lld lost\n", t.restart(),
                static_cast<long long>(informe.rowsRecovered), static_cast<long long>(informe.rowsLost));
    return informe.repaired ? 0 : 1;
}
