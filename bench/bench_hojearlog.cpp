// The log browser on a log of a million contacts: opening it, jumping to
// the last contact and scrolling a page, each until the grid is drawn; then
// the same on a log with gaps in its record numbers.

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "LogDePrueba.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "logbook/ServiciosLog.h"
#include "logbook/WHojearLog.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"

namespace {

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Ms(QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// Draws the grid as the screen would, reading every cell in view.
int filaDibujada = -1;
void Dibujar(WHojearLog& w) {
    w.DBGrid1->grab();
    filaDibujada = w.FilaActual();
}

void Medir(const char* nombre, bool final) {
    std::vector<double> abrir, ultimo, pagina;
    for (int vuelta = 0; vuelta < 5; ++vuelta) {
        QElapsedTimer t;
        vb::SetModalHook([&](vb::Form& f) {
            auto& w = static_cast<WHojearLog&>(f);
            Dibujar(w);
            abrir.push_back(Ms(t));
            QElapsedTimer u;
            u.start();
            QTest::keyClick(w.DBGrid1, Qt::Key_End, Qt::ControlModifier);
            Dibujar(w);
            ultimo.push_back(Ms(u));
            if (filaDibujada != w.Data1->rowCount() - 1) std::printf("not at the last row: %d\n", filaDibujada);
            QTest::keyClick(w.DBGrid1, Qt::Key_Home, Qt::ControlModifier);
            Dibujar(w);
            for (int p = 0; p < 20; ++p) {
                u.restart();
                QTest::keyClick(w.DBGrid1, Qt::Key_PageDown);
                Dibujar(w);
                pagina.push_back(Ms(u));
            }
            if (filaDibujada < 20 * 10) std::printf("pages did not move: %d\n", filaDibujada);
            w.Unload();
        });
        t.start();
        if (final)
            HojearLogFinal();
        else
            HojearLog(0);
    }
    std::printf("%s: open %.1f ms, jump to last %.1f ms, page down %.2f ms (medians; %zu opens, %zu pages)\n", nombre,
                Mediana(abrir), Mediana(ultimo), Mediana(pagina), abrir.size(), pagina.size());
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LogDePrueba banco(argc, argv, 1000000);
    std::printf("%d contacts generated in %lld ms\n", banco.n, banco.Llenar());

    Medir("numbered 1 to n, opened at the first", false);
    Medir("numbered 1 to n, opened at the last", true);
    BDLog.execute(QStringLiteral("DELETE FROM Log WHERE NroRegistro % 100 = 0"));
    UltimoNroRegistro = 0;
    Medir("1% of the numbers missing, opened at the last", true);
    return 0;
}
