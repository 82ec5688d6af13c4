#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// The 8-bit code page of other programs' files and of the text files the
// program writes (Windows-1252).

// Every byte gives one character; the five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) give the control character of the
// same number, so that any file reads back byte for byte.
QString Texto8BitsAUnicode(const QByteArray& bytes);

// One byte per character; a character the code page cannot hold becomes "?".
QByteArray UnicodeATexto8Bits(const QString& texto);
// The same bytes added at the end of `bytes`.
void AnyadirTexto8Bits(QByteArray& bytes, const QString& texto);

// The longest line LeerLinea takes, in bytes.
inline constexpr qint64 kLargoMaximoLinea = 1024 * 1024;

// The next line of another program's text file, without its end: a line
// ends at CR LF, LF or a CR alone, and the last one may have no end. False
// at the file's end. A line longer than kLargoMaximoLinea refuses the file
// (a vb::Error naming it), so that a file without line ends costs no more
// memory than that.
bool LeerLinea(QIODevice& fichero, QByteArray& linea);
// LeerLinea for the readers of settings, where a line too long to hold a
// setting ends the reading as the file's end does.
bool LeerLineaDeAjustes(QIODevice& fichero, QByteArray& linea);
