#pragma once

#include <QString>
#include <QStringList>

class WImport2;

// C-Log and K-Log keep each logbook as a text file, .clg or .klg.

// The logbooks of a folder: its .clg files, then its .klg files (any letter
// case), each kind in name order.
QStringList ConcursosCLog(const QString& carpeta);
// The lister of the contest list window.
void ListarConcursosCLog(WImport2& w);
