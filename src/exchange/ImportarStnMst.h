#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class WImport2;

// StnMst keeps each logbook as an Access database (.mdb) in its folder,
// beside its country table COUNTRY.MDB, which is no logbook.

// The logbooks of a folder: the names of its .mdb files (any letter case)
// but COUNTRY.MDB, in name order.
QStringList ConcursosStnMst(const QString& carpeta);
// The lister of the contest list window.
void ListarConcursosStnMst(WImport2& w);

// A contact's date number (YYMMDD, years 00-29 in 2000-2029, 30-99 in
// 1930-1999) with a time number (HHMM) as a UTC date-time; invalid when the
// numbers name no day or time.
QDateTime FechaHoraStnMst(qint32 fecha, qint32 hora);

// A report as StnMst writes it, as the log keeps it: "5/9" gives "59", with
// an "A" after it when the text ends in a or A ("5/9 A", "5/9a"); any other
// text its first three characters, trimmed.
QString RSTStnMst(const QString& rst);

