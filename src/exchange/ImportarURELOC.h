#pragma once

#include <QString>

class WImport2;

// URELOC keeps every contest as dBase tables in one folder: a participant
// table whose first row is the station's own entry (call, date, locator),
// and one QSO table per band of the contest.

// Lists one line per band of every known contest whose participant table
// has a row, with the QSO table and the participant table as its values.
void ListarConcursosURELOC(WImport2& w);
// Imports the QSO table of line `linea`; false stops the run.
bool ImportarConcursoURELOC(WImport2& w, int linea);

// The frequency of a QSO table's band, in MHz, from its name: the three
// letters after the contest's prefix say VHF, UHF or SHF; the 50 MHz tables
// end in 50; 0 for any other.
double FrecuenciaTablaURELOC(const QString& tabla);
