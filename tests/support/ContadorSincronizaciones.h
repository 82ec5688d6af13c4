#pragma once

// The flushes to disk the database engine asks for, counted by a thin layer
// over its file access that every connection opened afterwards goes
// through (the first call puts it in place; it stays for the process).

#include <QString>

namespace contador_sinc {

// Puts the counting layer in place (once) and sets the count to zero.
void Empezar();
// Flushes counted since Empezar, and of them those of files whose name ends
// in `final` (for example "-wal" or ".mdb").
long Sincronizaciones();
long SincronizacionesDe(const QString& final);
// The time spent in them, in ms.
double MsSincronizando();

}  // namespace contador_sinc
