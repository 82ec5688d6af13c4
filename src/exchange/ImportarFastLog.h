#pragma once

#include <QString>
#include <QStringList>

#include "exchange/Importacion.h"

// FastLog's logbooks: ".log" files of 64-byte records of text fields, one
// contact each.

// The mode: "RTY" is RTTY, "STV" SSTV, any other field stays as it is,
// blanks included.
QString ModoFastLog(const QString& modo);
// A report: "------" is none; otherwise the field without its blanks at
// both ends, up to its first inner blank, three characters at most.
QString RSTFastLog(const QString& informe);

// The logbooks of a folder, by name.
QStringList FicherosFastLog(const QString& carpeta);

class WImport2;

// The list window's program: a line per logbook, by its name, and the
// import of one line.
void ListarConcursosFastLog(WImport2& w);
bool ImportarConcursoFastLog(WImport2& w, int linea);

// Imports one logbook. The question about a file imported before names the
// file.
importacion::Resultado ImportarFicheroFastLog(const QString& fichero);
