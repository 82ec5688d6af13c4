#pragma once

#include <QString>

#include <functional>

#include "ProgramFolder.h"
#include "reports/Resumen.h"

// The start of every benchmark: message boxes answered OK, a temporary
// program folder with fresh databases open, and the size of the log to
// generate, from the first argument or `porDefecto`.
class LogDePrueba {
public:
    LogDePrueba(int argc, char* argv[], int porDefecto = 100000);
    explicit LogDePrueba(int contactos);

    // Loads the band and entity lists and the texts the summaries read,
    // with the station's usual square, as the summary window finds them.
    void CargarListas();
    // Fills the log with the n generated contacts in one transaction;
    // returns the milliseconds it took.
    qint64 Llenar();
    // As Llenar, but the filled log is kept under the system's temporary
    // folder and copied in by the next run with the same size and `clave`
    // (and the same fresh databases): a large log is generated once.
    // `preparar` runs on the generated log before it is kept. Returns the
    // milliseconds it took.
    qint64 LlenarOReusar(const QString& clave = QString(), const std::function<void()>& preparar = {});

    const int n;
    ProgramFolder carpeta;
};

// Times one import into the open log (counters included) and prints its
// figures; returns the number of contacts it stored.
int MedirImportacion(const char* nombre, const std::function<void()>& importar);

// The summary window's options for a kind over the whole log: 1990 to 2030,
// every mode, band and propagation, with the window's choice texts.
OpcionesResumen OpcionesDeBanco(const QString& resumen = QString());
