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

#include "LogDePrueba.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "exchange/ExportacionADIF.h"
#include "exchange/ImportacionADIF.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LogDePrueba banco(argc, argv);
    banco.Llenar();
    const int n = banco.n;
    const QString fichero = QDir(banco.carpeta.path()).filePath(QStringLiteral("log.adi"));

    QElapsedTimer t;
    t.start();
    ExportarFicheroADIF(fichero);
    const qint64 exportar = std::max<qint64>(1, t.elapsed());

    BDLog.execute(QStringLiteral("DELETE FROM Log"));
    BDLog.execute(QStringLiteral("DELETE FROM locators"));
    BDLog.execute(QStringLiteral("DELETE FROM EntidadesDXCC"));
    t.restart();
    ImportarFicheroADIF(fichero);
    const qint64 importar = std::max<qint64>(1, t.elapsed());

    const qlonglong filas = BDLog.scalar(QStringLiteral("SELECT count(*) FROM Log")).toLongLong();
    std::printf(
        "ADIF of %d contacts (%lld bytes): export %lld ms (%.0f contacts/s), import %lld ms (%.0f contacts/s, "
        "%lld stored, %lld square and %lld entity counter rows)\n",
        n, qlonglong(QFileInfo(fichero).size()), exportar, n * 1000.0 / exportar, importar, n * 1000.0 / importar,
        filas, BDLog.scalar(QStringLiteral("SELECT count(*) FROM locators")).toLongLong(),
        BDLog.scalar(QStringLiteral("SELECT count(*) FROM EntidadesDXCC")).toLongLong());
    return filas == n ? 0 : 1;
}
