#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct OpcionesResumen;

// The options of the summary window for a kind, as a test starts from:
// the whole range of dates, all modes, bands and propagation types, no
// minimum distance, and fixed texts for the mode and propagation groups.
OpcionesResumen OpcionesDePrueba(const QString& resumen);

// The lines of a summary file, decoded, without their CR LF; the raw bytes
// as well when asked.
QStringList LeerLineasResumen(const QString& path, QByteArray* bytes = nullptr);
