// The contact list of a 100,000-contact log written to a file, with its
// progress window, for the whole log and for one band with a minimum
// distance.

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

#include "LogDePrueba.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "platform/MsgBox.h"
#include "reports/Resumen.h"
#include "reports/ResumenQSOs.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LogDePrueba banco(argc, argv);
    banco.CargarListas();
    banco.Llenar();
    const int n = banco.n;
    const ProgramFolder& carpeta = banco.carpeta;

    OpcionesResumen o = OpcionesDeBanco(QStringLiteral("QSOs"));
    const QString fichero = carpeta.file(QStringLiteral("lista.txt"));
    ListaDeCuadriculas l;

    QElapsedTimer t;
    t.start();
    ResumenQSOs(o, fichero, l);
    const qint64 todo = t.restart();
    const qint64 bytes = QFileInfo(fichero).size();
    o.Banda = QStringLiteral("20 m.");
    o.Distancia = QStringLiteral("1000");
    ResumenQSOs(o, fichero, l);
    const qint64 banda = t.elapsed();
    std::printf("ResumenQSOs over %d contacts to a file: whole log %lld ms (%lld bytes); 20 m. over 1000 km %lld ms\n",
                n, todo, bytes, banda);
    return todo < 1500 ? 0 : 1;
}
