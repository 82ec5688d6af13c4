#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <stdexcept>

// The built-in functions of the language the program's rules were written
// for, with the same results whatever the system's regional settings: a
// point is always the decimal separator and dates are always read day
// first. Every number and date conversion of the program goes through here.
//
// A conversion that cannot give a value (an overflow, a text that is no
// number or no date) fails with the program's one error type, carrying the
// error number callers test.
#include "platform/Error.h"

namespace vb {

// The number at the start of a text: blanks, tabs and line feeds are skipped
// wherever they stand; then an optional sign, digits with at most one "." and
// an optional exponent ("E" or "D", optional sign, digits). Reading stops at
// the first character that cannot continue the number; no number gives 0.
double Val(const QString& texto);

// True when the whole text, blanks at both ends aside, is one number in the
// form Val reads ("." as decimal point).
bool IsNumeric(const QString& texto);

// A number as text: a leading blank for zero and above, "-" below; "." as
// decimal point; up to 15 significant digits, no "0" before the point of a
// value between -1 and 1 (0.5 gives " .5"); an exponent for very large or
// small values (" 1E+15", " 1E-05").
QString Str(double valor);

// Rounding to a whole number with an exact half going to the even number;
// ErrOverflow outside the type's range. The text forms take a number text
// (IsNumeric) and give ErrTypeMismatch for any other.
qint16 CInt(double valor);
qint16 CInt(const QString& texto);
qint32 CLng(double valor);
qint32 CLng(const QString& texto);

// Numbers: patterns of "0" (a digit always written), "#" (a digit written
// when needed), "," in the whole part (thousands grouped with ",") and one
// "." (the decimal point): "0", "00", "000", "0.000", "#,##0". Halves round
// away from zero. Any other pattern is an ErrInvalidCall.
QString Format(double valor, const QString& patron);
// Dates: "D"/"DD" day, "M"/"MM" month (minutes after an hour or before
// seconds), "YY"/"YYYY" year, "H"/"HH" hour, "N"/"NN" minutes, "S"/"SS"
// seconds, in any letter case; every other character is written as it
// stands ("DD/MM/YYYY", "HH:MM:SS").
QString Format(const QDateTime& fecha, const QString& patron);

// Blanks (spaces) only; tabs and other white space stay.
QString Trim(const QString& texto);
QString LTrim(const QString& texto);
QString RTrim(const QString& texto);

// Upper case character by character, so the length never changes.
QString UCase(const QString& texto);

// Positions count from 1; out-of-range arguments are clamped.
QString Left(const QString& texto, int n);
QString Right(const QString& texto, int n);
QString Mid(const QString& texto, int inicio, int longitud = -1);

// 1-based position of the first occurrence from inicio on, 0 when absent;
// binary comparison.
int InStr(const QString& texto, const QString& buscado);
int InStr(int inicio, const QString& texto, const QString& buscado);

// The two-digit year window of the date readers: 0-29 are 2000-2029, 30-99
// are 1930-1999; any other year is returned as it is.
int FourDigitYear(int anyo);

// Database values: Null (or no value) against empty text and 0.
bool IsNull(const QVariant& valor);
QString NzText(const QVariant& valor);
// A text value is read with Val.
double NzNumber(const QVariant& valor);

}  // namespace vb
