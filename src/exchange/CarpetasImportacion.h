#pragma once

#include <QString>
#include <QStringList>

// Where another program usually keeps its files. Its own paths are written
// from the root of a Windows drive ("\EALog\Log.dbf"); on this system such a
// drive is the C: drive of a Wine prefix or, for files copied over, the
// user's home folder. Names are matched without regard to letter case, as
// the other program's file system matched them.

// The folders that stand for a drive's root, in the order they are tried:
// drive_c of $WINEPREFIX, of ~/.wine, then the home folder.
QStringList RaicesDeUnidad();

// The existing path that spells `relativa` (parts separated by "\" or "/")
// below `base` in any letter case; an exact spelling wins. Empty when a part
// is missing.
QString BuscarSinMayusculas(const QString& base, const QString& relativa);

// True when `carpeta` holds an ordinary file matching the wild-card pattern
// in any letter case (a folder too when `carpetasTambien`).
bool HayCoincidencia(const QString& carpeta, const QString& patron, bool carpetasTambien = false);
// The names (without the folder) of those files, in name order (letter
// case aside).
QStringList FicherosCoincidentes(const QString& carpeta, const QString& patron, bool carpetasTambien = false);

// The folder of a program's usual file ("\\TCC\\CLOG.DBF"; a folder of a
// matching name counts too when `carpetasTambien`): on the first root that
// has it, else below a folder RADIO of a root. Empty when none has it.
QString CarpetaHabitual(const QString& habitual, bool carpetasTambien = false);

// The folder a file dialog starts in for a program whose usual file is
// `habitual` ("\EALog\Log.dbf" or "\KingWin\*.dbf"): that file's folder on
// the first root that has it, else the same below a folder RADIO of a root,
// else the program's own folder.
QString CarpetaInicialImportacion(const QString& habitual);
