// Opening the map window on a list of 5,000 marked squares: drawing the
// grids and the marks and showing the window, on the world map and on the
// Europe map (where every square is tested against the map's area).

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "maps/ListaCuadriculas.h"
#include "maps/WMapa.h"

namespace {

// n different squares spread over the whole world.
QStringList Cuadriculas(int n) {
    QStringList todas;
    for (char a = 'A'; a <= 'R'; ++a)
        for (char b = 'A'; b <= 'R'; ++b)
            for (int d = 0; d < 100; ++d) todas << QStringLiteral("%1%2%3").arg(a).arg(b).arg(d, 2, 10, QChar('0'));
    QRandomGenerator azar(19);
    std::shuffle(todas.begin(), todas.end(), azar);
    return todas.mid(0, n);
}

qint64 Abrir(const QString& tipo) {
    WMapa& w = vb::Instance<WMapa>();
    w.Mapa = QStringLiteral("CuadriculasTrabajadas");
    w.Estacion = QStringLiteral("EA3XYZ");
    w.TipoDeMapa = tipo;
    QElapsedTimer t;
    t.start();
    w.Show();
    if (!QTest::qWaitForWindowExposed(&w)) return -1;
    w.repaint();
    const qint64 ms = t.elapsed();
    w.Unload();
    return ms;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 5000;
    ProgramFolder carpeta;
    AbrirBasesDePrueba(carpeta);
    CuadriculaSupIzq = {QStringLiteral("HQ71"), QStringLiteral("AR09"), QStringLiteral("CP43"), QStringLiteral("MO89"),
                        QStringLiteral("OI35")};
    CuadriculaInfDer = {QStringLiteral("LL47"), QStringLiteral("RA90"), QStringLiteral("GK19"), QStringLiteral("QK55"),
                        QStringLiteral("SD07")};
    BDConfig.execute(
        QStringLiteral("UPDATE Configuracion SET MostrarCuadriculas = 1, MostrarLocators = 1, "
                       "MostrarNumeros = 1, MostrarCuadriculasM = 1, MostrarLocatorsM = 1"));
    ListaCuadriculas = Cuadriculas(n);
    ListaCuadriculas << QString();
    for (const char* tipo : {"Mundo", "Europa"}) {
        std::vector<qint64> tiempos;
        for (int i = 0; i < 5; ++i) tiempos.push_back(Abrir(QLatin1String(tipo)));
        std::sort(tiempos.begin(), tiempos.end());
        std::printf("Map window on %d marked squares, %s map, all grids: median %lld ms, slowest %lld ms of 5\n", n,
                    tipo, tiempos[2], tiempos.back());
    }
    vb::FreeInstances();
    return 0;
}
