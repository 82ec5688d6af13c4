// The printed logbook of a 100,000-contact log to a PDF file and to a text
// file, and the worked squares, first contacts and propagation openings
// summaries of the same log to a text file, each with its progress window.
// Arguments: the number of contacts (100,000) and where to keep the PDF.

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

#include "LogDePrueba.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "reports/ListadoLibro.h"
#include "reports/Resumen.h"
#include "reports/ResumenAperturas.h"
#include "reports/ResumenCuadriculas.h"
#include "reports/ResumenPrimeros.h"

namespace {

OpcionesResumen Opciones(const QString& resumen) {
    OpcionesResumen o = OpcionesDeBanco(resumen);
    o.Distancia = QStringLiteral("0");
    return o;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LogDePrueba banco(argc, argv);
    banco.CargarListas();
    banco.Llenar();
    const int n = banco.n;
    const ProgramFolder& carpeta = banco.carpeta;
    const QString fichero = carpeta.file(QStringLiteral("resumen.txt"));
    // A second argument keeps the PDF there, to look at.
    const QString pdf = argc > 2 ? QString::fromLocal8Bit(argv[2]) : carpeta.file(QStringLiteral("libro.pdf"));
    ListaDeCuadriculas l;
    bool bien = true;
    QElapsedTimer t;

    auto medir = [&](const char* nombre, auto&& ejecutar, qint64 limite, const QString& salida) {
        t.start();
        const bool hecho = ejecutar();
        const qint64 ms = t.elapsed();
        const bool aTiempo = hecho && ms < limite;
        bien = bien && aTiempo;
        std::printf("%-40s %6lld ms (%lld bytes)%s\n", nombre, ms, QFileInfo(salida).size(),
                    aTiempo ? "" : "  TOO SLOW OR FAILED");
    };

    vb::PrintToPdf(pdf);
    medir(
        "printed logbook to PDF",
        [&] { return ListadoLibro(Opciones(QStringLiteral("Listado")), kDestinoImpresora, l); }, 10000, pdf);
    medir(
        "printed logbook to a text file", [&] { return ListadoLibro(Opciones(QStringLiteral("Listado")), fichero, l); },
        2000, fichero);
    medir(
        "worked squares to a text file",
        [&] { return ResumenCuadriculas(Opciones(QStringLiteral("Cuadriculas")), fichero, l); }, 2000, fichero);
    medir(
        "first contacts to a text file",
        [&] { return ResumenIniciales(Opciones(QStringLiteral("Iniciales")), fichero, l); }, 2000, fichero);
    medir(
        "propagation openings to a text file",
        [&] { return ResumenAperturas(Opciones(QStringLiteral("Aperturas")), fichero, l); }, 2000, fichero);
    std::printf("over %d contacts\n", n);
    return bien ? 0 : 1;
}
