// Printing 1,000 address labels of one address to a PDF file on A4 sheets of
// 3 x 8 labels (42 pages), as a label print window's print command does.

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "addresses/EtiquetasDireccion.h"
#include "platform/Application.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"

using namespace direcc;

int main(int argc, char* argv[]) {
    vb::Application app(argc, argv);
    // The label count comes from the first argument and defaults to 1,000; atoi yields 0 for text
    // that is not a number. At 24 labels a sheet, 1,000 labels fill 41 sheets and put 16 on a
    // 42nd.
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000;
    // Every message box is answered OK at once, so no prompt can stop the timed print.
    vb::SetMessageResponder([](const vb::MessageRecord&) { return int(vb::vbOK); });
    ProgramFolder carpeta;
    AbrirBasesDePrueba(carpeta);

    FormatoDireccion f;
    // Every element is printed in Arial 10, then the call alone is raised to 14 and bold.
    for (int e = 0; e < kElementos; ++e) {
        f[e].YdImpr = true;
        f[e].FontName = QStringLiteral("Arial");
        f[e].FontSize = 10;
    }
    f[EIndicativo].FontSize = 14;
    f[EIndicativo].FontBold = true;
    MuestraDireccion m = MuestraInicial();
    const char* textos[] = {"", "Ana Garcia", "Calle Mayor 1", "28001 Madrid", "Apartado 123", "Spain"};
    // The table is indexed by element number, so its order must follow the elements from ENombre
    // to EPais.
    for (int e = ENombre; e <= EPais; ++e) PonerTexto(m[e], QString::fromLatin1(textos[e]));
    EntradaMuestra in;
    in.imprimir = f.Flags();
    in.indicativo = QStringLiteral("EA4XYZ");
    ComponerMuestraDireccion(m, f, in);

    HojasEtiquetas h;
    // The sheets keep only a pointer to the sample, so m must stay alive until the print ends.
    h.muestra = &m;
    h.formato = f;
    h.imprimir = f.Flags();
    h.hoja = *GeometriaFija(2);
    h.ultimaLinea = true;

    QTemporaryDir dir;
    // A second argument keeps the PDF there, to look at.
    const QString pdf = argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir.filePath("etiquetas.pdf");
    // The PDF target is set before the timer starts, so file setup is not counted.
    vb::PrintToPdf(pdf);
    QElapsedTimer t;
    t.start();
    // The count is passed as text, as the print window's box would hold it.
    BotonImprimirHojasEtiquetas(h, QString::number(n));
    const qint64 ms = t.elapsed();
    std::printf("%d address labels on type 2 sheets printed to PDF (%lld KB) in %lld ms\n", n,
                QFileInfo(pdf).size() / 1024, ms);
    return 0;
}
