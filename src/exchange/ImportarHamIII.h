#pragma once

#include <QString>
#include <QStringList>

#include <array>

#include "exchange/Importacion.h"

// HamIII's logs: one file per band and day, "V" + band letter + two-digit
// year + day of the year + ".Log", of 94-byte records: a header with the own
// call and locator, then one contact per record.

// The frequency in MHz of a band letter ("A" 50 ... "P" 244000), either case;
// 0 for any other text.
double QRGBandaHamIII(const QString& letra);

// A band's text: "144 MHz." below 10 GHz, "10 GHz." from there on.
QString TextoBandaHamIII(double mhz);

// The list entry of a log file's name: its band and its day, the month by
// its name in the interface language ("144 MHz. - 03/mayo/1998").
QString EntradaHamIII(const QString& nombreFichero);

// The log files of a folder, by name.
QStringList FicherosHamIII(const QString& carpeta);

// Imports one log file; `modos` names the mode numbers 0 to 9. The question
// about a file imported before names its entry.
importacion::Resultado ImportarFicheroHamIII(const QString& fichero, const std::array<QString, 10>& modos);
