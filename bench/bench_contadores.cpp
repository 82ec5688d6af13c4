// Rebuilding the worked and confirmed counters of a 100,000-contact log,
// with its progress window.

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

#include "LogDePrueba.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "platform/MsgBox.h"
#include "radio/Contadores.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LogDePrueba banco(argc, argv);
    banco.Llenar();
    const int n = banco.n;

    QElapsedTimer t;
    t.start();
    // The first rebuild runs with the cache cold and the second with it warm. restart returns the
    // first time and starts the second.
    RecalcularContadores();
    const qint64 primera = t.restart();
    RecalcularContadores();
    // The row counts of locators and EntidadesDXCC show what the rebuild wrote.
    std::printf(
        "RecalcularContadores over %d contacts: %lld ms (cold cache), %lld ms (warm); %lld square rows, "
        "%lld entity rows\n",
        n, primera, t.elapsed(), BDLog.scalar("SELECT count(*) FROM locators").toLongLong(),
        BDLog.scalar("SELECT count(*) FROM EntidadesDXCC").toLongLong());
    return 0;
}
