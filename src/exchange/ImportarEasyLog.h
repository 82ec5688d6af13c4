#pragma once

#include <QString>
#include <QVariant>

class WImport2;

// EasyLog keeps each logbook in a folder "<name>.log" of its program folder:
// the contacts in the dBase table "<name>.dbf", and the own call and locator
// in the section "Log" of an optional "Log.ini".

// EasyLog's mode as a mode of this log: upper-cased and trimmed; the part
// before a "/" as it stands; otherwise "USB" and "LSB" are "SSB" and a
// longer mode keeps its first four characters.
QString ModoEasyLog(const QString& modo);

// The QSL mark of a sent or received card: none for a missing or blank value
// or "N", "D" for direct, "B" (bureau) for any other value.
QString QSLEasyLog(const QVariant& valor);

// The number the frequency field holds, read from the start of its text;
// 0 when it holds none.
double NumeroFrecuenciaEasyLog(const QVariant& frecuencia);

// The frequency of a contact in MHz from its frequency field and its band's
// ADIF name: without a frequency (or 0), the band's lower edge; a frequency
// inside the band as it stands, or divided by 1000 when that lies inside it
// (the logbook kept kilohertz); any other as it stands. Then cut down to
// whole kilohertz.
double FrecuenciaEasyLog(const QVariant& frecuencia, const QString& bandaADIF);

// The main folder's entry of a logbook: the logbook's name is the entry's
// name less its last extension ("Field Day.log" is "Field Day").
QString NombreLibroEasyLog(const QString& entrada);

// A logbook's folder: its table, its settings and the import of it.
struct LibroEasyLog {
    QString carpeta;  // "<folder>/<name>.log"
    QString nombre;   // <name>
    QString tabla;    // the table's file; empty when the folder has none
    QString indicativo;
    QString locator;
};

// What the logbook folder holds: its table, looked up without regard to
// letter case, and "Call" and "Locator" of its "Log.ini" (empty without it).
LibroEasyLog LeerLibroEasyLog(const QString& carpeta);

namespace importacion {
enum class Resultado;
}

// Imports the logbook of a folder into the log, asking with Yes and No
// before a second import of it. Contacts come in whole or not at all.
importacion::Resultado ImportarLibroEasyLog(const QString& carpeta);

// The logbooks of the window's folder: every entry "*.log", folder or file,
// by its name less the extension.
void ListarConcursosEasyLog(WImport2& w);
// Imports the logbook of line i; false when the run stops (No to the
// question, a table of another format).
bool ImportarConcursoEasyLog(WImport2& w, int linea);
