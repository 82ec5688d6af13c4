#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

// The field syntax of the ADIF files the program writes and reads:
// "<" tag ":" length ">" value, the length counting the bytes of the value as
// the file holds it (Windows-1252, one byte per character).

// One field, or nothing when the value is empty. A character the code page
// lacks is written as "?" and counted as the one byte it takes.
QByteArray FormatearCampoADIF(const char* tag, const QString& valor);
QByteArray FormatearCampoADIF(const QByteArray& tag, const QString& valor);
// The same field added at the end of `linea`.
void AnyadirCampoADIF(QByteArray& linea, std::string_view tag, const QString& valor);
// The same for a value given by its UTF-8 bytes.
void AnyadirCampoADIF(QByteArray& linea, std::string_view tag, std::string_view utf8);

// The help page on ADIF export and import, which F1 opens from both file
// dialogs.
inline constexpr int kAyudaADIF = 155;

// A number as the files write it, the same whatever the regional settings:
// "." as decimal point, no group separators, no trailing zeros after the
// point, no "0" before the point of a value between 0 and 1 (".136"), at most
// 15 significant digits, never an exponent, and "0" for zero.
QString NumeroADIF(double valor);
