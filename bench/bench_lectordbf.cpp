// Writes a 50,000-row table shaped like the VHF call-sign list, then reads
// it back whole, every field as text, and prints the read time.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <limits>

#include "EscritorDbf.h"
#include "exchange/LectorDbf.h"

namespace {

constexpr int kFilas = 50000;

// Reads every row; by name resolves the field on each access, as a caller
// that does not keep the positions would.
qint64 Leer(const QString& path, bool porNombre, qsizetype& caracteres) {
    QElapsedTimer reloj;
    reloj.start();
    LectorDbf lector(path);
    caracteres = 0;
    QStringList nombres;
    for (int i = 0; i < lector.fieldCount(); ++i) nombres << lector.fieldName(i);
    for (; !lector.eof(); lector.moveNext())
        for (int i = 0; i < lector.fieldCount(); ++i)
            caracteres += porNombre ? lector.text(nombres[i]).size() : lector.field(i).toString().size();
    return reloj.nsecsElapsed();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath("VHF.DBF");

    EscritorDbf t;
    CamposListaVHF(t);
    for (int r = 0; r < kFilas; ++r) {
        const QString n = QString::number(r);
        t.registro(
            {"DL" + n, "DL", "JO31AB", "", "DB0" + n + "@DB0AAA.#NRW.DEU.EU", "DB0AAA", "dl" + n + "@example.org",
             u"Jürgen"_qs, "MS, ES, TR, EME", "IC-9700, 4x17el, 1 kW", "144.050", "144.300", "15.06.2024"},
            r % 100 == 0);
    }
    t.guardar(path);

    const int repeticiones = 5;
    qint64 mejorPosicion = std::numeric_limits<qint64>::max();
    qint64 mejorNombre = mejorPosicion;
    qint64 primera = 0;
    qsizetype caracteres = 0;
    for (int k = 0; k < repeticiones; ++k) {
        const qint64 ns = Leer(path, false, caracteres);
        if (k == 0) primera = ns;
        mejorPosicion = std::min(mejorPosicion, ns);
        mejorNombre = std::min(mejorNombre, Leer(path, true, caracteres));
    }
    out << "rows " << kFilas << " (" << kFilas / 100 << " deleted), " << QFileInfo(path).size() / 1024 << " KiB, "
        << caracteres << " characters read\n";
    out << "read by position: first " << primera / 1e6 << " ms, best of " << repeticiones << " " << mejorPosicion / 1e6
        << " ms\n";
    out << "read by name:     best of " << repeticiones << " " << mejorNombre / 1e6 << " ms\n";
    return 0;
}
