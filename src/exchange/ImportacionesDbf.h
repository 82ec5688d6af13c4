#pragma once

// The logbooks and address books of the earlier version of this program and
// of three other programs, each kept as dBase tables in one folder: the
// imports that the folder dialog WImportMarel runs. Each log import is one
// source of the import engine (importacion::ImportarFuente): one transaction
// with its counters, the question when its first rows are in the log
// already, the progress window. Each says what came of it: rows stored,
// nothing to store (the dialog goes on), a file of another format or a No to
// the question (the dialog stops); a file that cannot be read throws the
// error that the dialog's guard shows, nothing of it stored.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <array>

#include "exchange/Importacion.h"

// ---- the log imports ---------------------------------------------------------

// log.dbf of the earlier version.
importacion::Resultado ImportarLogMarel(const QString& carpeta);

// The 2 m pair (calls.dat, calls.qso) when calls.dat is there, else the 6 m
// pair (6mcalls.dat, 6mcalls.qso): both tables in one transaction.
importacion::Resultado ImportarLogXX5XD(const QString& carpeta);

// URELIB's code tables, entries 0 to 7 and 0 to 13; entry 0 stays empty.
struct TablasURELIB {
    std::array<QString, 8> modos;
    std::array<double, 14> bandas{};
    // The tables as URELIB numbers its modes and bands.
    static TablasURELIB Cargadas();
};

// log.dbf of URELIB with the own call and locator of its urelib.cfg.
importacion::Resultado ImportarLogURELIB(const QString& carpeta, const TablasURELIB& tablas);

// log.dbf of HAM.
importacion::Resultado ImportarLogHAM(const QString& carpeta);

// ---- the address-book imports ----------------------------------------------

enum class Agenda { Marel, URELIB, HAM };

// direcc.dbf of the earlier version or agenda.dbf of URELIB or HAM into the
// address book, in one transaction.
importacion::Resultado ImportarAgenda(Agenda agenda, const QString& carpeta);

// ---- the rules the imports share, open to tests ------------------------------

// The own call sign and locator in the text of urelib.cfg: the value after
// the first "!" that follows the key, of a fixed number of characters,
// trimmed. The key counts only as a whole key ("EA_1" is not the start of
// "EA_10"). Empty when the key or its "!" is missing.
QString ValorUrelibCfg(const QString& texto, const QString& clave, int caracteres);
struct EstacionURELIB {
    QString indicativo;
    QString locator;
};
// urelib.cfg of a folder; empty values for a file that is missing, empty, or
// too large to be a settings file.
EstacionURELIB LeerUrelibCfg(const QString& carpeta);

// The mode of a URELIB mode code; a code 7 however written is the satellite
// mode: CW for a three-character report sent above 59 (599), else SSB. A code
// outside the table gives an empty mode.
QString ObtenerModoURELIB(const TablasURELIB& tablas, const QString& codigo, const QString& enviado);
// Whether a mode code is the satellite one.
bool EsModoSateliteURELIB(const QString& codigo);
// The frequency of a URELIB band code in MHz; 0 outside the table.
double ObtenerFrecuenciaURELIB(const TablasURELIB& tablas, const QString& codigo);

// HAM's propagation code as a propagation type of this program: a code the
// program's list holds as it stands, else the type of HAM's own code, else
// empty. The code comes back trimmed.
QString ObtenerTipoPropaHAM(QString& codigo);

namespace importacion {

// The start of a contact from a date and a time "HH:MM": "24:00" is 00:00 of
// the next day, a text that is no time of day gives the date at 00:00.
QDateTime InicioConVeinticuatro(const QDate& fecha, const QString& horaMinutos);

// The letter of a card by its flag and route: none when the flag is not set,
// "B" when the route is exactly "URE" (the bureau), "D" otherwise.
QString TarjetaPorVia(const QVariant& bandera, const QString& via);

}  // namespace importacion
