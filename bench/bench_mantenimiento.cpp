// Renumbering and compacting a 100,000-contact log.

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

#include "BasesDePrueba.h"
#include "LogGenerado.h"
#include "ProgramFolder.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Mantenimiento.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "platform/MsgBox.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vb::SetMessageResponder([](const vb::MessageRecord&) { return int(vb::vbOK); });
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    ProgramFolder carpeta;
    AbrirBasesDePrueba(carpeta);

    QElapsedTimer t;
    t.start();
    GenerarLog(BDLog, n);
    std::printf("generating %d contacts: %lld ms\n", n, t.restart());
    RenumerarLog();
    std::printf("RenumerarLog: %lld ms\n", t.restart());
    RepararYCompactarTodo();
    std::printf("RepararYCompactarTodo (with the counter rebuild): %lld ms\n", t.restart());
    return 0;
}
