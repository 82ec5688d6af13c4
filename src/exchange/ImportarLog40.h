#pragma once

#include <QString>

// File > Import > Log 4.0: a Log 4.0 logbook (one dBase table, Logb40.dbf).
void Importarlog40_Click();

// A report cut to what the log keeps of it: its first three characters, or
// two when it had five or the third is neither a digit nor "+".
QString AcortarRST(const QString& rst);
