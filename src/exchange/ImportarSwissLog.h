#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class WImport2;

// SwissLog keeps each logbook as a file of binary records (.dat).

// The logbooks of a folder: its .dat files (any letter case), in name order.
QStringList ConcursosSwissLog(const QString& carpeta);
// The lister of the contest list window.
void ListarConcursosSwissLog(WImport2& w);

// The mode to store: "USB" and "LSB" (exactly) give "SSB", any other mode
// its first four characters.
QString ModoSwissLog(const QString& modo);

// A length-prefixed text field of a record: its length byte and its `maximo`
// bytes of characters (Windows-1252). The first `longitud` characters; none
// for a length of 0; a length above the maximum means the field is no
// length-prefixed text, and all its bytes, the length byte first, are read as
// characters.
QString TextoSwissLog(char longitud, const QByteArray& caracteres, int maximo);

