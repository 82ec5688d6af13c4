// Renumbering and compacting a 100,000-contact log.

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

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
    EstablecerCarpetaPrograma(carpeta.path());
    BDConfig = db::Database::open(carpeta.file("config.mdb"), db::OpenMode::Exclusive);
    BDTablas = db::Database::open(carpeta.file("tablas.mdb"), db::OpenMode::Exclusive);
    BDDirecc = db::Database::open(carpeta.file("direcc.mdb"), db::OpenMode::Exclusive);
    BDLog = db::Database::open(carpeta.file("log.mdb"), db::OpenMode::Exclusive);
    Idioma = 1;
    CargarTablaBandas();
    CargarTablaDXCC();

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
