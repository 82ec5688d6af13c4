#include "BasesDePrueba.h"

#include "ProgramFolder.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"

void AbrirBasesDePrueba(const ProgramFolder& carpeta) {
    EstablecerCarpetaPrograma(carpeta.path());
    BDConfig = db::Database::open(carpeta.file("config.mdb"), db::OpenMode::Exclusive);
    BDTablas = db::Database::open(carpeta.file("tablas.mdb"), db::OpenMode::Exclusive);
    BDDirecc = db::Database::open(carpeta.file("direcc.mdb"), db::OpenMode::Exclusive);
    BDLog = db::Database::open(carpeta.file("log.mdb"), db::OpenMode::Exclusive);
    VaciarCacheTextos();
    Idioma = 1;
    CargarTablaBandas();
    CargarTablaDXCC();
}

void CerrarBasesDePrueba() {
    for (db::Database* d : {&BDConfig, &BDTablas, &BDLog, &BDVhf, &BDDirecc}) d->close();
}

int NumeroDeError(const std::function<void()>& f) {
    try {
        f();
    } catch (const db::Error& e) {
        return e.number();
    }
    return 0;
}
