// Renumbering and compacting a 100,000-contact log.

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

#include "LogDePrueba.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Mantenimiento.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "platform/MsgBox.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LogDePrueba banco(argc, argv);
    const int n = banco.n;

    std::printf("generating %d contacts: %lld ms\n", n, banco.Llenar());
    QElapsedTimer t;
    t.start();
    RenumerarLog();
    std::printf("RenumerarLog: %lld ms\n", t.restart());
    RepararYCompactarTodo();
    std::printf("RepararYCompactarTodo (with the counter rebuild): %lld ms\n", t.restart());
    return 0;
}
