#pragma once

#include <QByteArray>
#include <QDateTime>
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

// The start (or the end) of a contact record: the date word at bytes 14-15
// (day, month, year from 2000 for 0-29 and 100-127, from 1900 for 30-99) with
// the minute and hour bytes at 16-17 (18-19 for the end), values of 232 and
// above less 232; a minute 60 is the next hour, and hour 24 (written so or
// reached by that carry) the next day's hour 0. Invalid when it names no
// moment.
QDateTime FechaSwissLog(const QByteArray& registro, bool inicio);

// The importer of one logbook of the contest list window (the line's file):
// records of 128 bytes after a header record. False stops the run.
bool ImportarSwissLog(WImport2& w, int linea);
