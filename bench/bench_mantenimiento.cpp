// Renumbering a log from the menu, as the user starts it (the renumbering,
// then the repair and compaction of every file with the recount), and the
// repair and compaction alone; 100,000 contacts by default, the size as the
// first argument (the generated log is kept in the temporary folder and
// reused). Exits 1 when the menu command misses its goal of 6 s at
// 1,000,000 contacts (scaled to the size).

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <ctime>

#include "LogDePrueba.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Mantenimiento.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "platform/MsgBox.h"

namespace {

// The processor time of the process, in ms: the machine may be shared.
qint64 TiempoCpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LogDePrueba banco(argc, argv);
    const int n = banco.n;

    std::printf("%d contacts: log ready in %lld ms\n", n, banco.LlenarOReusar(QStringLiteral("mantenimiento")));
    // Numbers missing, as a log where contacts were deleted.
    BDLog.execute(QStringLiteral("DELETE FROM Log WHERE NroRegistro % 100 = 0"));
    QElapsedTimer t;
    t.start();
    qint64 cpu = TiempoCpu();
    RenumerarYRepararTodo();
    const qint64 menu = t.restart();
    std::printf("renumbering from the menu (RenumerarLog, RepararYCompactarTodo with the recount): %lld ms, %lld ms cpu\n",
                menu, TiempoCpu() - cpu);
    cpu = TiempoCpu();
    RepararYCompactarTodo();
    std::printf("RepararYCompactarTodo (with the counter rebuild): %lld ms, %lld ms cpu\n", t.restart(),
                TiempoCpu() - cpu);
    const qint64 objetivo = qint64(6000.0 * n / 1e6);
    std::printf("goal for the menu command: %lld ms\n", objetivo);
    return menu <= objetivo ? 0 : 1;
}
