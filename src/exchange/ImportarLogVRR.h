#pragma once

#include <QString>

// File > Import > Logbooks > LogVRR: a LogVRR log, one dBase table.
void ImportLogVRR_Click();

// LogVRR's QSL marks: "Y", "S", "B" and "J" give "B" (bureau), "D" gives
// "D" (direct), anything else the empty text; compared exactly.
QString QSLLogVRR(const QString& marca);

// The start and end of a contact from LogVRR's TIME text, as "HH:MM" each:
// "1230-1245" gives 12:30 and 12:45; "12" or "12:30" (no minutes in
// characters 3 and 4) 12:00 for both; an hour above 23 or an end hour of
// 59 take the end's time for both.
struct HorasLogVRR {
    QString inicio;
    QString fin;
};
HorasLogVRR HorasDeLogVRR(const QString& hora);
