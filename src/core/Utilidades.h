#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Dates, times, paths, field texts and lists in the forms the program
// stores, shows and queries. None depends on the system's regional settings:
// screens show "DD/MM/YYYY" and "HH:MM", queries write dates month first.

// Reads a day-first "DD/MM/YYYY", optionally followed by a blank and "HH:MM"
// or "HH:MM:SS", as a date-time (no time zone shifts: Qt::UTC). A day or month
// field out of range is reported in a message box; that and any text that
// names no date-time throw vb::Error(vb::ErrTypeMismatch). "01/01/0001" is the
// empty date (db::kEmptyDate).
QDateTime CDateInt(const QString& fecha);

// The date formatted with the pattern ("DD/MM/YYYY" or "MM/DD/YYYY"), every
// character that is not a decimal digit written as "/".
QString FechaATexto(const QDateTime& fecha, const QString& formato);

// No date: an invalid value or the engine's day zero (db::kEmptyDate), which
// the program stores where a date is missing. Never shown as a date.
bool EsFechaVacia(const QDateTime& fecha);

// Completes the one- or two-digit year of a masked date text ("_" where the
// operator typed nothing): '05/06/98__' gives '05/06/1998'.
QString CompletarFecha(const QString& fecha);

// Completes a year of fewer than three digits: '98' gives '1998', '5' '2005'.
QString CompletarAnyo(const QString& anyo);

// A real date written "DD/MM/YYYY" (29 February only in leap years) from the
// year 100 on.
bool FechaValida(const QString& fecha);

// A time "HH:MM" from 00:00 to 23:59.
bool HoraValida(const QString& hora);

// The stored "SI" of a yes/no/? answer as the interface shows it ("YES" in
// English), and back.
QString SiAIdioma(const QString& respuesta);
QString YesASi(const QString& respuesta);

// Every "," as "."; the number reader takes only ".".
QString ComaAPunto(const QString& numero);

// Paths: both "\" and "/" separate folders.
QString QuitarBarraFinal(const QString& ruta);
// The text before the last separator; empty when there is none or it is the
// first character.
QString ExtraerDir(const QString& ruta);
// The text after the last separator; the whole text when there is none.
QString ExtraerNombreFichero(const QString& ruta);
// The text before the first "."; unchanged when there is none.
QString QuitarExtension(const QString& fichero);

// The text up to its first NUL character, without blanks at both ends.
QString CortarEnNulo(const QString& texto);

// Every "&" doubled, so that a label shows it instead of taking an access key.
QString DoblarAmpersand(const QString& texto);

// True when every character, upper-cased, is "A" to "Z" or a blank.
bool SoloLetras(const QString& texto);

// The n-th field (from 1) of a text whose fields are separated by ";".
QString ExtraerCampo(int n, const QString& texto);

// At least three digits: 5 gives '005', 1000 '1000'.
QString FormatearNroSerie(int numero);

// Sorted copies by character code, "Ascendente" (lowest first) or
// "Descendente"; any other order word sorts ascending. OrdenarTramo sorts the
// range primero to ultimo (indexes from 0) and leaves the rest as it is.
QStringList OrdenarLista(const QStringList& lista, const QString& orden);
QStringList OrdenarTramo(const QStringList& lista, int primero, int ultimo, const QString& orden);
