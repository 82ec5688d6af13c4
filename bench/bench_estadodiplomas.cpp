// The entity status ("DXCC") of a 100,000-contact log written to a file,
// with its progress window: once with every entity looked up from the call
// (a log imported without entity codes), once with the codes stored as the
// entry stores them; then the province status of the same log.

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

#include "LogDePrueba.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "platform/MsgBox.h"
#include "radio/DatosPais.h"
#include "reports/EstadoDiplomas.h"
#include "reports/EstadoProvincias.h"
#include "reports/Resumen.h"

namespace {

// Stores the entity code of every contact, in one transaction.
void GuardarEntidades() {
    db::Transaction tx(BDLog);
    db::Statement leer(BDLog.connection(), QStringLiteral("SELECT rowid, Estacion FROM Log"));
    db::Statement escribir(BDLog.connection(), QStringLiteral("UPDATE Log SET CodDXCC = ? WHERE rowid = ?"));
    while (leer.step()) {
        escribir.reset();
        escribir.bind(1, ObtenerCodigoDXCC(leer.raw(1).toString())).bind(2, leer.raw(0)).run();
    }
    tx.commit();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LogDePrueba banco(argc, argv);
    banco.CargarListas();
    banco.Llenar();
    const int n = banco.n;
    const ProgramFolder& carpeta = banco.carpeta;

    OpcionesResumen o = OpcionesDeBanco(QStringLiteral("DXCC"));
    o.Avisar = true;
    const QString fichero = carpeta.file(QStringLiteral("estado.txt"));
    ListaDeCuadriculas l;

    QElapsedTimer t;
    t.start();
    ResumenPrefijos(o, fichero, l);
    const qint64 buscadas = t.elapsed();
    GuardarEntidades();
    t.restart();
    ResumenPrefijos(o, fichero, l);
    const qint64 guardadas = t.elapsed();
    const qint64 bytes = QFileInfo(fichero).size();
    o.Resumen = QStringLiteral("Provincias");
    t.restart();
    ResumenProvincias(o, fichero, l);
    const qint64 provincias = t.elapsed();
    std::printf(
        "Entity status over %d contacts to a file: entities looked up %lld ms, entities stored %lld ms "
        "(%lld bytes); province status %lld ms\n",
        n, buscadas, guardadas, bytes, provincias);
    return buscadas < 1000 && guardadas < 1000 ? 0 : 1;
}
