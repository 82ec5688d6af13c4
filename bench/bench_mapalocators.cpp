// Filling the squares chooser's list from the counters of a 100,000-contact
// log: worked, confirmed and pending squares and entities, on one band and
// on all bands.

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "LogDePrueba.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "maps/ListaCuadriculas.h"
#include "maps/SeleccionLocators.h"
#include "platform/MsgBox.h"
#include "radio/Contadores.h"

// The counters are rebuilt before any timing, so the chooser reads filled locators and
// EntidadesDXCC tables.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LogDePrueba banco(argc, argv);
    const int n = banco.n;
    // Both texts are set here because the band list in the loop below uses them.
    TextoTodas = ObtenerTexto(QStringLiteral("Todas"));
    TextoNoWarc = ObtenerTexto(QStringLiteral("NoWarc"));
    banco.Llenar();
    RecalcularContadores();
    std::printf("%d contacts: %lld square rows, %lld entity rows\n", n,
                BDLog.scalar("SELECT count(*) FROM locators").toLongLong(),
                BDLog.scalar("SELECT count(*) FROM EntidadesDXCC").toLongLong());
    // 2 kinds × 4 bands × 3 states give 24 combinations, each timed five times.
    for (bool entidades : {false, true})
        for (const QString& banda : {QStringLiteral("2 m."), QStringLiteral("20 m."), TextoNoWarc, TextoTodas})
            for (Confirmacion estado :
                 {Confirmacion::Trabajadas, Confirmacion::Confirmadas, Confirmacion::Pendientes}) {
                EleccionLocators e{entidades, estado, ClasePropa::TerrEME, banda};
                std::vector<qint64> tiempos;
                int filas = 0;
                for (int i = 0; i < 5; ++i) {
                    QElapsedTimer t;
                    t.start();
                    ListaCuadriculas = SeleccionarLocators(BDLog, e);
                    // An empty string is appended after the list, and filas subtracts that one
                    // entry back out.
                    ListaCuadriculas << QString();
                    // Timed in microseconds; the print divides by 1000.0 to show ms with two
                    // decimals, and tiempos[2] is the median of the five sorted runs.
                    tiempos.push_back(t.nsecsElapsed() / 1000);
                    filas = ListaCuadriculas.size() - 1;
                }
                std::sort(tiempos.begin(), tiempos.end());
                std::printf("%s %-8s %-7s %5d rows: median %.2f ms, slowest %.2f ms\n",
                            entidades ? "entities" : "squares ", qPrintable(banda),
                            qPrintable(CodigoConfirmacion(estado)), filas, tiempos[2] / 1000.0,
                            tiempos.back() / 1000.0);
            }
    return 0;
}
