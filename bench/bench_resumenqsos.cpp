// The contact list of a 100,000-contact log written to a file, with its
// progress window, for the whole log and for one band with a minimum
// distance.

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

#include "BasesDePrueba.h"
#include "LogGenerado.h"
#include "ProgramFolder.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "platform/MsgBox.h"
#include "reports/Resumen.h"
#include "reports/ResumenQSOs.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vb::SetMessageResponder([](const vb::MessageRecord&) { return int(vb::vbOK); });
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    ProgramFolder carpeta;
    AbrirBasesDePrueba(carpeta);
    CargarListasTablas();
    TextoTodas = ObtenerTexto(QStringLiteral("Todas"));
    LocatorHabitual = QStringLiteral("JN11CK");
    GenerarLog(BDLog, n);

    OpcionesResumen o;
    o.Resumen = QStringLiteral("QSOs");
    o.Desde = QStringLiteral("01/01/1990");
    o.Hasta = QStringLiteral("31/12/2030");
    o.TextoTodoModo = ObtenerTexto(QStringLiteral("TodoModo"));
    o.Modo = o.TextoTodoModo;
    o.Banda = TextoTodas;
    o.Propa = TextoTodas;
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
