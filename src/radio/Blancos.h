#pragma once

#include <QString>

namespace radio {

// Leading and trailing blanks removed; other white space counts as a
// character, as in the typed fields these rules read.
inline QString QuitarBlancos(const QString& texto) {
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && texto.at(inicio) == QLatin1Char(' ')) ++inicio;
    while (fin > inicio && texto.at(fin - 1) == QLatin1Char(' ')) --fin;
    return texto.mid(inicio, fin - inicio);
}

}  // namespace radio
