#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "reports/Resumen.h"

class ProgramFolder;

// Opens the databases of a test folder (AbrirBasesDePrueba) with the lists
// and the pseudo-band texts the summary window reads, in Spanish.
void AbrirBasesParaResumenes(const ProgramFolder& carpeta);

// The options of the summary window for a kind as the summary tests start
// from: the whole of 1990 to 2030, every mode, band and propagation, every
// contact worked, with the window's choice texts.
OpcionesResumen OpcionesDePrueba(const QString& resumen);

// The lines of a summary file, decoded from Windows-1252, without their
// CR LF; `bytes` receives the file as written.
QStringList LineasDeResumen(const QString& path, QByteArray* bytes = nullptr);
