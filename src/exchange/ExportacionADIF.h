#pragma once

#include <QString>

// The first header line of the files the export writes.
QString CabeceraADIF();

// Writes every contact of the log to `fichero` as an ADIF file, oldest first,
// with the progress window showing the rows written. The file is written
// under a temporary name and takes the chosen name only once it is whole:
// a failure (vb::Error) leaves any earlier file of that name as it was.
void ExportarFicheroADIF(const QString& fichero);

// File > Export > ADIF: the save dialog, the file, the closing message.
void ExportarADIF_Click();
