// ADIF exchange against the limit of plain inserts, in one run:
// - the export of a generated log, and its import into an empty log (no
//   entity codes in the file, so every contact's entity is looked up from
//   its call), counters included, with the progress window;
// - each file given, imported into an empty log with the entity look-up
//   starting cold, as a new run of the program does;
// - the limit: the same rows stored by one prepared insert each into the
//   log's own table, same layout and settings, in one transaction; each
//   import is printed as a share of the limit's speed;
// - the fixed cost of an import: a file imported with the look-up cold,
//   less the same file with it warm;
// - the cost per record into a log of `grande` contacts against an empty
//   log;
// - the peak memory of the run.
//
// usage: bench_adif [contacts [grande [file.adi...]]]
//        (100,000 and 1,000,000 by default; 0 as grande leaves that out)

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

#include "LogDePrueba.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "exchange/ExportacionADIF.h"
#include "exchange/ImportacionADIF.h"
#include "radio/DatosPais.h"

namespace {

void VaciarLog() {
    BDLog.execute(QStringLiteral("DELETE FROM Log"));
    BDLog.execute(QStringLiteral("DELETE FROM locators"));
    BDLog.execute(QStringLiteral("DELETE FROM EntidadesDXCC"));
}

qlonglong Contactos() { return BDLog.scalar(QStringLiteral("SELECT count(*) FROM Log")).toLongLong(); }

qint64 Importar(const QString& fichero) {
    QElapsedTimer t;
    t.start();
    ImportarFicheroADIF(fichero);
    return std::max<qint64>(1, t.elapsed());
}

// The rows the import stored, stored again by plain prepared inserts in one
// transaction; they are read from a copy in memory that the time leaves out.
qint64 Limite() {
    BDLog.execute(QStringLiteral("DROP TABLE IF EXISTS temp.Copia"));
    BDLog.execute(QStringLiteral("CREATE TEMP TABLE Copia AS SELECT * FROM Log"));
    db::Statement leer(BDLog.connection(), QStringLiteral("SELECT * FROM temp.Copia"));
    QStringList columnas, marcas;
    for (int i = 0; i < leer.columnCount(); ++i)
        if (leer.columnName(i) != QLatin1String("NroRegistro")) {
            columnas << leer.columnName(i);
            marcas << QStringLiteral("?");
        }
    std::vector<std::vector<QVariant>> filas;
    while (leer.step()) {
        std::vector<QVariant> fila;
        for (int i = 0; i < leer.columnCount(); ++i)
            if (leer.columnName(i) != QLatin1String("NroRegistro")) fila.push_back(leer.raw(i));
        filas.push_back(std::move(fila));
    }
    leer.reset();
    BDLog.execute(QStringLiteral("DROP TABLE temp.Copia"));
    VaciarLog();

    QElapsedTimer t;
    t.start();
    {
        db::Transaction transaccion(BDLog);
        db::Statement insertar(BDLog.connection(), QStringLiteral("INSERT INTO Log (%1) VALUES (%2)")
                                                       .arg(columnas.join(QStringLiteral(", ")),
                                                            marcas.join(QStringLiteral(", "))));
        for (const std::vector<QVariant>& fila : filas) {
            insertar.reset();
            for (size_t i = 0; i < fila.size(); ++i) insertar.bind(int(i) + 1, fila[i]);
            insertar.run();
        }
        insertar.reset();
        transaccion.commit();
    }
    return std::max<qint64>(1, t.elapsed());
}

// A file imported into an empty log with the look-up cold, against the
// limit for the same rows.
void Comparar(const QString& nombre, const QString& fichero) {
    VaciarLog();
    VaciarCachePaises();
    const qint64 importar = Importar(fichero);
    const qlonglong n = Contactos();
    const qint64 limite = Limite();
    std::printf("%-28s %8lld records: import %6lld ms, plain inserts %6lld ms: %3.0f %% of the limit's speed\n",
                qPrintable(nombre), n, importar, limite, 100.0 * double(limite) / double(importar));
    std::fflush(stdout);
}

// The peak of the memory in use since the last call, in MiB: the kernel
// keeps it for the process and sets it back to the present use on request.
long MemoriaMaximaMiB() {
    long kib = 0;
    QFile estado(QStringLiteral("/proc/self/status"));
    if (estado.open(QIODevice::ReadOnly))
        for (const QByteArray& linea : estado.readAll().split('\n'))
            if (linea.startsWith("VmHWM:")) kib = linea.mid(6).trimmed().split(' ').value(0).toLong();
    QFile borrar(QStringLiteral("/proc/self/clear_refs"));
    if (borrar.open(QIODevice::WriteOnly)) borrar.write("5");
    return kib / 1024;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LogDePrueba banco(argc, argv);
    const int grande = argc > 2 ? std::atoi(argv[2]) : 1000000;
    banco.Llenar();
    const int n = banco.n;
    const QString fichero = QDir(banco.carpeta.path()).filePath(QStringLiteral("log.adi"));

    QElapsedTimer t;
    t.start();
    ExportarFicheroADIF(fichero);
    const qint64 exportar = std::max<qint64>(1, t.elapsed());
    std::printf("export of %d contacts (%lld bytes): %lld ms (%.0f contacts/s)\n", n,
                qlonglong(QFileInfo(fichero).size()), exportar, n * 1000.0 / exportar);

    // The fixed cost, on the first file given (else a piece of the export).
    QString pequenyo = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    if (pequenyo.isEmpty()) {
        pequenyo = QDir(banco.carpeta.path()).filePath(QStringLiteral("corto.adi"));
        QFile entrada(fichero), salida(pequenyo);
        if (entrada.open(QIODevice::ReadOnly) && salida.open(QIODevice::WriteOnly))
            for (int i = 0; i < 530 && !entrada.atEnd(); ++i) salida.write(entrada.readLine());
    }
    VaciarLog();
    VaciarCachePaises();
    const qint64 frio = Importar(pequenyo);
    VaciarLog();
    const qint64 caliente = Importar(pequenyo);
    std::printf("fixed cost of an import (%s, %lld records): %lld ms cold, %lld ms warm: %lld ms\n",
                qPrintable(QFileInfo(pequenyo).fileName()), Contactos(), frio, caliente, frio - caliente);

    for (int i = 3; i < argc; ++i) {
        const QString f = QString::fromLocal8Bit(argv[i]);
        Comparar(QFileInfo(f).fileName(), f);
    }
    Comparar(QStringLiteral("generated"), fichero);

    // The same file into an empty log and into a large one, the look-up
    // warm in both.
    VaciarLog();
    MemoriaMaximaMiB();
    const qint64 vacio = Importar(fichero);
    std::printf("import of %d contacts into an empty log: %lld ms, peak memory %ld MiB\n", n, vacio,
                MemoriaMaximaMiB());
    if (grande > 0) {
        LogDePrueba lleno(grande);
        lleno.LlenarOReusar(QStringLiteral("adif"));
        MemoriaMaximaMiB();
        const qint64 enLleno = Importar(fichero);
        const long memoria = MemoriaMaximaMiB();
        std::printf("into a log of %d: %lld ms, peak memory %ld MiB: %.2fx the cost per record\n", grande, enLleno,
                    memoria, double(enLleno) / double(vacio));
    }
    return 0;
}
