// Looks up every call of a call list (MASTER.SCP by default) on the shipped
// tablas.mdb and prints how many calls per second ObtenerDatosPais serves
// once the cache is warm.
//
// usage: bench_datospais [call list]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <cstdio>

#include "ProgramFolder.h"
#include "core/Globales.h"
#include "radio/DatosPais.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // With no argument, the call list is read from the default path.
    const QString lista =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/usr/share/hamradio-files/MASTER.SCP");
    QFile f(lista);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(lista));
        return 1;
    }
    QStringList llamadas;
    // Each line is one call. Lines are trimmed, and blank lines and lines starting with '#' are
    // skipped.
    for (const QByteArray& linea : f.readAll().split('\n')) {
        const QString l = QString::fromLatin1(linea).trimmed();
        if (!l.isEmpty() && !l.startsWith(QLatin1Char('#'))) llamadas << l;
    }

    ProgramFolder carpeta;
    BDTablas = db::Database::open(carpeta.file(QStringLiteral("tablas.mdb")), db::OpenMode::Exclusive);
    // Emptying the cache makes the first pass the one that fills it.
    VaciarCachePaises();

    QElapsedTimer reloj;
    reloj.start();
    int fallos = 0;
    for (const QString& l : llamadas) {
        DatosPais d;
        ObtenerDatosPais(l, d);
        // A look-up whose DXCC begins with "Error" counts as a call without entity.
        if (d.DXCC.startsWith(QLatin1String("Error"))) ++fallos;
    }
    const qint64 calentamiento = reloj.nsecsElapsed();

    qint64 total = 0;
    int vueltas = 0;
    quint64 suma = 0;
    reloj.restart();
    // Passes repeat until at least 2 seconds and at least 3 passes have gone by.
    while (reloj.elapsed() < 2000 || vueltas < 3) {
        for (const QString& l : llamadas) {
            DatosPais d;
            ObtenerDatosPais(l, d);
            // The sum of the codes is printed, so every look-up in the loop has a result that is
            // used.
            suma += static_cast<quint64>(d.Codigo);
        }
        ++vueltas;
    }
    total = reloj.nsecsElapsed();

    // For example, 40,000 calls × 5 passes in 2.5 s gives 80,000 calls per second.
    const double porSegundo = double(llamadas.size()) * vueltas / (double(total) / 1e9);
    std::printf("%lld calls, %d without entity; first pass (filling the cache) %.1f ms\n",
                static_cast<long long>(llamadas.size()), fallos, calentamiento / 1e6);
    std::printf("%.0f calls per second (%d passes, checksum %llu)\n", porSegundo, vueltas,
                static_cast<unsigned long long>(suma));
    VaciarCachePaises();
    BDTablas.close();
    return 0;
}
