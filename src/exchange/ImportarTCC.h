#pragma once

class WImport2;

// TCC keeps all its contest logs in one folder: dlog (one row per contest and
// own call), clog (each contest log's name, frequency and own locator) and
// log (the contacts of every contest log, tagged with its contest key and
// own call).

// Lists one line per dlog row in the order of its second column, with the
// contest key and the own call as the line's values.
void ListarConcursosTCC(WImport2& w);
// Imports the contacts of line `linea`'s contest log; false stops the run
// (the operator declined at the question, which for TCC ends the run).
bool ImportarConcursoTCC(WImport2& w, int linea);
