// The two statistics counts over a 100,000-contact log: per propagation type
// (counted by the database) and per band (read in frequency order), for the
// whole log and with an own-locator filter and a minimum distance.

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

#include "LogDePrueba.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "platform/MsgBox.h"
#include "reports/Estadisticas.h"
#include "reports/Resumen.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LogDePrueba banco(argc, argv);
    banco.CargarListas();
    banco.Llenar();
    const int n = banco.n;

    OpcionesResumen o = OpcionesDeBanco();

    QElapsedTimer t;
    t.start();
    o.Resumen = QStringLiteral("EstadisticasPropa");
    const bool propa = EstadisticaPropagacion(o);
    const qint64 tPropa = t.restart();
    const qsizetype filasPropa = CuentasEstadistica.size();
    o.Resumen = QStringLiteral("EstadisticasBanda");
    const bool banda = EstadisticaBandas(o);
    const qint64 tBanda = t.restart();
    const qsizetype filasBanda = CuentasEstadistica.size();
    o.Locator = QStringLiteral("JN11");
    o.Distancia = QStringLiteral("500");
    const bool bandaFiltro = EstadisticaBandas(o);
    const qint64 tBandaFiltro = t.elapsed();
    std::printf(
        "Statistics over %d contacts: by propagation %lld ms (%lld rows); by band %lld ms (%lld rows); "
        "by band from JN11 over 500 km %lld ms\n",
        n, tPropa, static_cast<long long>(filasPropa), tBanda, static_cast<long long>(filasBanda), tBandaFiltro);
    const bool bien = propa && banda && bandaFiltro;
    return bien && tPropa < 2000 && tBanda < 2000 && tBandaFiltro < 2000 ? 0 : 1;
}
