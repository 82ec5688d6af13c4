#pragma once

#include <QString>

// Settings files of other programs written in the INI form: "[Section]"
// lines, each followed by its "Key=Value" lines.
namespace vb {

// One value of such a file, read as the system's profile reader reads it:
// section and key compared without regard to letter case, the first section
// of that name and in it the first line of that key winning; blanks and tabs
// around the key and the value removed; the value cut to 254 characters (the
// reader's buffer of 255 with its closing zero). Lines that hold no "=" (a
// program's own data kept in the same file) are passed over. The file is
// read in the 8-bit code page. `porDefecto` (cut the same way) comes back
// for a missing file, section or key.
QString GetPrivateProfileString(const QString& seccion, const QString& clave, const QString& porDefecto,
                                const QString& fichero);

}  // namespace vb
