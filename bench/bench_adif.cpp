// ADIF exchange over a 100,000-contact log: the export of the whole log,
// then the import of that file into an empty log (no entity codes in the
// file, so every contact's entity is looked up from its call), counters
// included, with the progress window.
//
// usage: bench_adif [contacts]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <ctime>

#include "LogDePrueba.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "exchange/ExportacionADIF.h"
#include "exchange/ImportacionADIF.h"

namespace {

// The processor time of this process in ms: on a busy machine the wall
// clock says more about the others than about the program.
qint64 Cpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LogDePrueba banco(argc, argv);
    banco.Llenar();
    const int n = banco.n;
    const QString fichero = QDir(banco.carpeta.path()).filePath(QStringLiteral("log.adi"));

    QElapsedTimer t;
    t.start();
    qint64 cpu = Cpu();
    ExportarFicheroADIF(fichero);
    const qint64 exportar = std::max<qint64>(1, t.elapsed());
    const qint64 cpuExportar = std::max<qint64>(1, Cpu() - cpu);

    BDLog.execute(QStringLiteral("DELETE FROM Log"));
    BDLog.execute(QStringLiteral("DELETE FROM locators"));
    BDLog.execute(QStringLiteral("DELETE FROM EntidadesDXCC"));
    t.restart();
    cpu = Cpu();
    ImportarFicheroADIF(fichero);
    const qint64 importar = std::max<qint64>(1, t.elapsed());
    const qint64 cpuImportar = std::max<qint64>(1, Cpu() - cpu);

    const qlonglong filas = BDLog.scalar(QStringLiteral("SELECT count(*) FROM Log")).toLongLong();
    std::printf(
        "ADIF of %d contacts (%lld bytes): export %lld ms (%.0f contacts/s), import %lld ms (%.0f contacts/s, "
        "%lld stored, %lld square and %lld entity counter rows)\n",
        n, qlonglong(QFileInfo(fichero).size()), exportar, n * 1000.0 / exportar, importar, n * 1000.0 / importar,
        filas, BDLog.scalar(QStringLiteral("SELECT count(*) FROM locators")).toLongLong(),
        BDLog.scalar(QStringLiteral("SELECT count(*) FROM EntidadesDXCC")).toLongLong());
    std::printf("processor time: export %lld ms (%.0f contacts/s), import %lld ms (%.0f contacts/s)\n", cpuExportar,
                n * 1000.0 / cpuExportar, cpuImportar, n * 1000.0 / cpuImportar);
    return filas == n ? 0 : 1;
}
