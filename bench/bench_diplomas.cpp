// The award-references status of a 100,000-contact log written to a file:
// an award with a reference on every contact, the province award that
// places contacts by their locator, and freeing an award slot.

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

#include "LogDePrueba.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "platform/MsgBox.h"
#include "reports/Diplomas.h"
#include "reports/Resumen.h"
#include "reports/ResumenDiploma.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LogDePrueba banco(argc, argv);
    banco.CargarListas();
    banco.Llenar();
    const int n = banco.n;
    const ProgramFolder& carpeta = banco.carpeta;
    BDLog.execute(QStringLiteral("UPDATE Log SET Diploma2 = 'EU-' || (NroRegistro % 1500)"));

    OpcionesResumen o = OpcionesDeBanco();
    const QString fichero = carpeta.file(QStringLiteral("diploma.txt"));
    ListaDeCuadriculas l;

    QElapsedTimer t;
    t.start();
    o.Resumen = QStringLiteral("Diploma02");
    o.NroDiplomaResumen = 2;
    o.DescCortaResumen = QStringLiteral("IOTA");
    ResumenDiploma(o, fichero, l);
    const qint64 iota = t.restart();
    o.Resumen = QStringLiteral("Diploma03");
    o.NroDiplomaResumen = 3;
    o.DescCortaResumen = QStringLiteral("TPEA");
    o.Diploma = -1;
    ResumenDiploma(o, fichero, l);
    const qint64 tpea = t.restart();
    LiberarDiploma(2);
    const qint64 liberar = t.elapsed();
    std::printf(
        "ResumenDiploma over %d contacts to a file: a reference on every contact %lld ms; provinces by "
        "locator %lld ms; freeing the slot %lld ms\n",
        n, iota, tpea, liberar);
    return iota < 1500 ? 0 : 1;
}
