#pragma once

#include <QString>

class WImport2;

// URECON keeps each contest in a dBase table of its own in its program
// folder, with a settings file of the same name and the extension ".CFG"
// beside it.

// What a contest's settings file says: the own call used in the contest and
// the contest's name ("C.Nacional de CW", "C.Su Majestad el Rey", or empty).
struct AjustesURECON {
    QString indicativo;
    QString concurso;
};

// The settings file of a contest file: its name with the last extension
// replaced by ".CFG", looked up without regard to letter case. Empty when
// there is none.
QString FicheroAjustesURECON(const QString& concurso);

// Reads a settings file. A line is a key and, from its 18th character on, a
// value taken as it stands; the last line of a key wins; a missing file or
// key leaves the empty text.
AjustesURECON LeerAjustesURECON(const QString& fichero);

// The frequency of a band code in MHz: the lower edge of the band named
// code + " m." ("16" stands for "160 m."); 0 when no band has that name.
double QRGBandaURECON(const QString& codigo);

namespace importacion {
enum class Resultado;
}

// Imports one contest table into the log with the own call and contest name
// of its settings file, asking with Yes, No and Cancel before a second
// import of it (named by the contest's name, else by the file's).
importacion::Resultado ImportarFicheroURECON(const QString& fichero);

// The contest tables of the window's folder (every ".dbf" file in any letter
// case, but DAT0 to DAT3), one line each.
void ListarConcursosURECON(WImport2& w);
// Imports the table of line i; false when the run stops (No or Cancel to
// the question).
bool ImportarConcursoURECON(WImport2& w, int linea);
