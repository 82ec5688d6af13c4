#pragma once

// Call signs: the stored form of a typed call, its base call and its prefix.
// Pure functions: no state, no database, no messages. Positions are 1-based,
// 0 meaning not found; all comparisons are exact (letter case counts).

#include <QString>

// The stored form of a typed call: blanks trimmed, every blank, dash or
// backslash and each of the pairs "//", " /" and "/ " turned into one "/",
// apostrophes removed. Letter case is kept.
QString NormalizarIndicativo(const QString& indicativo);

// The base call by which earlier contacts with a station are found, whatever
// prefix or suffix it used; a leading "EH" reads as "EA".
QString ObtenerSoloIndicativo(const QString& indicativo);

// With paraDXCC false, the prefix the prefix summary counts (up to the last
// digit, "0" added when there is none); with paraDXCC true, the part of the
// call that decides its DXCC entity. Unusable input gives "Error1" to
// "Error4".
QString ObtenerPrefijo(const QString& indicativo, bool paraDXCC);

// "A" to "Z", "0" to "9" and "/" only; the empty text is valid.
bool EsIndicativoValido(const QString& texto);
// As EsIndicativoValido, blanks allowed as separators.
bool EsListaIndicativosValida(const QString& texto);
// "A" to "Z" and "0" to "9" only, in either letter case.
bool EsAlfanumerico(const QString& texto);

int PosicionPrimerDigito(const QString& texto);
int PosicionUltimoDigito(const QString& texto);
// The last place of caracter in texto; a caracter of more than one character
// is never found.
int PosicionUltimoCaracter(const QString& caracter, const QString& texto);
