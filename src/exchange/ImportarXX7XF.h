#pragma once

#include <QString>

// File > Import > Custom > XX7XF: the personal dBase logbook of that
// station, with its moonbounce and satellite contacts.
void ImportXX7XF_Click();

// The format's four-digit time "HHMM" as a time text "HH:MM:00", the
// station's slips mended: a letter "O" for a leading zero, hours above 23
// read as 00, minutes above 59 as 00.
QString CorregirHoraHHMM(const QString& hhmm);
