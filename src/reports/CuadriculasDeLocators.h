#pragma once

// The squares a summary meets while it reads the log: the first four
// characters of each stored locator as they stand (letter case and blanks
// count), numbered 1 to n in the order they came. A locator whose first four
// bytes are plain ASCII (all but a few) is found by those bytes, without
// making a text of it.

#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <vector>

#include "reports/Resumen.h"

class CuadriculasDeLocators {
public:
    // The square of a stored locator (UTF-8), `nueva` when it came now.
    int Anyadir(QByteArrayView locatorUtf8, bool& nueva);
    // Square i, from 1.
    const QString& Cuadricula(int i) const { return claves_.Clave(i); }
    int Cuenta() const { return claves_.Cuenta(); }

private:
    Claves claves_;
    // The squares written as the standard has them ("JN11"), by place; the
    // other spellings (lower case, blanks) by their bytes.
    std::vector<int> comunes_;
    QHash<quint32, int> porBytes_;
};

// The first four characters of a stored locator form a well-formed square
// (EsCuadriculaValida).
bool EsCuadriculaValidaUtf8(QByteArrayView locatorUtf8);
