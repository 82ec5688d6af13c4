#pragma once

#include <QString>

#include <functional>

namespace vb {
class KeptProcess;
}

// How long the CT import waits for its converter: a first pause, then a look
// every `intervaloMs`; a file that has not grown for `sinCrecerMs` (or that
// never came) counts as missing.
struct EsperaConversor {
    int pausaInicialMs = 500;
    int intervaloMs = 2000;
    int sinCrecerMs = 120000;
};
// The limits the command uses (tests shorten them).
EsperaConversor& LimitesConversorCT();

// Waits until the converter's file is complete: it holds a first line and
// neither the converter nor a program it started keeps it open. False when
// that did not come within the limits; `esperando` runs at every look.
bool EsperarFicheroConvertido(const vb::KeptProcess& conversor, const QString& fichero, const EsperaConversor& limites,
                              const std::function<void()>& esperando = {});

// The path the converter is asked to write for the chosen contest log, in
// `carpeta`: the log's file name with its extension replaced by ".ADI" (or
// ".ADI" appended to a name without one).
QString FicheroConvertidoCT(const QString& elegido, const QString& carpeta);

// The File > Import > CT command.
void ImportarCT_Click();
