#pragma once

#include <QLocale>

#include <clocale>

// The regional settings a test runs under: the C locale (month first, "."
// as decimal point) and Spanish (day first, "," as decimal point). Results
// that must not depend on them are checked under both.
inline const char* const kLocalesDePrueba[] = {"C", "es_ES"};

inline void PonerLocale(const char* nombre) {
    if (qstrcmp(nombre, "C") == 0) {
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
    } else {
        const QByteArray utf8 = QByteArray(nombre) + ".UTF-8";
        if (!std::setlocale(LC_ALL, utf8.constData())) qFatal("locale %s is not installed", utf8.constData());
        QLocale::setDefault(QLocale(QString::fromLatin1(nombre)));
    }
}

// Adds a data row once per test locale, the locale's name (a QByteArray
// column named "locale") first: FILA("name") << column values...;
#define FILA(nombre) \
    for (const char* loc : kLocalesDePrueba) QTest::addRow("%s/%s", loc, nombre) << QByteArray(loc)
