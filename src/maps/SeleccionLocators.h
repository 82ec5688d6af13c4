#pragma once

// The squares or DXCC entities worked, confirmed or awaiting confirmation on
// a band (or all bands, or the five bands without WARC) by one propagation
// class, read from the counter tables of the log.

#include <QString>
#include <QStringList>

namespace db {
class Database;
}

// Stored as "T", "C" and "P".
enum class Confirmacion { Trabajadas, Confirmadas, Pendientes };
// Stored as "T", "E", "+" and "S".
enum class ClasePropa { Terrestre, EME, TerrEME, Satelite };

struct EleccionLocators {
    bool Entidades = false;
    Confirmacion Estado = Confirmacion::Trabajadas;
    ClasePropa Propa = ClasePropa::Terrestre;
    // A band name, or the text of TextoNoWarc or of TextoTodas; satellite
    // ignores it.
    QString Banda;
};

// The stored codes and back; an unknown code reads as pending and as
// terrestrial plus EME.
QString CodigoConfirmacion(Confirmacion c);
QString CodigoPropa(ClasePropa p);
Confirmacion ConfirmacionDeCodigo(const QString& codigo);
ClasePropa PropaDeCodigo(const QString& codigo);

// The distinct squares (four characters) or entity lines of the choice, in
// ascending order of the counter column; none when nothing matches.
QStringList SeleccionarLocators(db::Database& log, const EleccionLocators& eleccion);

// An entity's line: its prefix (at most 13 characters) padded to 14, then
// its name.
QString LineaEntidad(int codigo);
