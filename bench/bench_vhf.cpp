// Replaces the VHF call-sign list from a 50,000-row dBase file and prints
// the time of the update; it must stay under 2 seconds.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "EscritorDbf.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "radio/ListaVHF.h"

namespace {

constexpr int kFilas = 50000;

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    ProgramFolder carpeta;
    EstablecerCarpetaPrograma(carpeta.path());
    BDVhf = db::Database::open(carpeta.file(QStringLiteral("vhf.mdb")), db::OpenMode::Exclusive);

    EscritorDbf w;
    CamposListaVHF(w);
    for (int i = 0; i < kFilas; ++i) {
        w.registro({QStringLiteral("DL%1ABC P").arg(i), " DL ", QStringLiteral(" jo%1ab12 ").arg(i % 90 + 10), "DL0OLD",
                    "DB0XYZ", "DB0CL", QStringLiteral("op%1@example.org").arg(i), "Hans",
                    "EME, MS, tropo on 144 and 432 MHz", "IC-9700, 4x17 el. yagi", "144.050", "144.300", "2001-05-01"});
    }
    const QString ruta = carpeta.path() + QStringLiteral("/VHF.DBF");
    w.guardar(ruta);

    // A first update fills the list, so the measured one also empties a full table.
    ActualizarListaVHF(ruta);
    QElapsedTimer reloj;
    reloj.start();
    const ResultadoActualizacionVHF r = ActualizarListaVHF(ruta);
    const double segundos = reloj.nsecsElapsed() / 1e9;
    const qint64 filas = BDVhf.scalar(QStringLiteral("SELECT COUNT(*) FROM vhf")).toLongLong();
    BDVhf.close();

    out << "VHF list update from " << kFilas << " dBase rows: " << QString::number(segundos, 'f', 3) << " s (" << filas
        << " rows stored; limit 2 s)\n";
    return r == ResultadoActualizacionVHF::Actualizada && filas == kFilas && segundos < 2.0 ? 0 : 1;
}
