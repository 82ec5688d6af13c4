#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class WImport2;

// C-Log and K-Log keep each logbook as a text file, .clg or .klg.

// The logbooks of a folder: its .clg files, then its .klg files (any letter
// case), each kind in name order.
QStringList ConcursosCLog(const QString& carpeta);
// The lister of the contest list window.
void ListarConcursosCLog(WImport2& w);

// The start of a contact line: year, month, day, hour and minute each one
// character in columns 1 to 5 ("8;B70" is 18 November 1998, 07:00);
// invalid when they name no moment.
QDateTime FechaHoraCLog(const QString& linea);

// The frequency (MHz) of a band letter, "A" 50 to "K" 76000; 0 for any
// other.
double FrecuenciaCLog(QChar banda);

// The importer of one log of the contest list window (the line's file):
// text lines of fixed columns, header lines with the own call and locator
// before the contacts they belong to. False stops the run.
bool ImportarCLog(WImport2& w, int linea);
