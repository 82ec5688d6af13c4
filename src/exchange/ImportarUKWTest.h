#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

#include "exchange/Importacion.h"

// UKWTest's contests: one ".bin" file each, a settings area of 1144 bytes
// (own call, own locator and the program's version among the first 27),
// then one contact per 60-byte record.

// The start of a contact: 1 January 1970 01:00:00 plus the seconds of the
// record's first four bytes; invalid for a value that is more than a signed
// 32-bit number can hold.
QDateTime FechaHoraUKWTest(quint32 segundos);
// "CW" when the report field (three bytes) holds three characters once its
// blanks at both ends are gone (zero bytes count as characters), else "SSB".
QString ModoUKWTest(const QString& informe);
// The received report: its first two characters in SSB, three otherwise,
// ending at a zero byte.
QString RSTUKWTest(const QString& informe, const QString& modo);
// The frequency of the band in the byte's upper five bits; 0 beyond the
// table's eight bands.
double QRGBandaUKWTest(quint8 byte, const std::array<double, 8>& qrg);
// Whether the card was sent: bit 2 of the same byte.
bool QSLEnviadaUKWTest(quint8 byte);

// The contest files of a folder, by name.
QStringList FicherosUKWTest(const QString& carpeta);

// Imports one contest file with the band table `qrg`. A file of another
// version is asked about first: No passes it over, Cancel ends the run, Yes
// imports it without the own call and locator. The question about a file
// imported before names the file.
importacion::Resultado ImportarFicheroUKWTest(const QString& fichero, const std::array<double, 8>& qrg);
