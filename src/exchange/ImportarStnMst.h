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

// The importer of one logbook of the contest list window (the line's file):
// its table LogFile read through the Access reader, the station's own call
// and locator from StnMst.ini. False stops the run.
bool ImportarLogStnMst(WImport2& w, int linea);

// The StnMst.ini that holds the station's own call and locator for a
// logbook: the one in the logbook's folder, else the one of a StnMst folder
// under the home folder or Wine's drive_c; empty when there is none.
QString IniStnMst(const QString& carpetaLibro);
