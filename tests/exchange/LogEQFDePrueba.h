#pragma once

// LogEQF's logs as the tests write them: records of 292 bytes, each field
// the importer reads at its place, the rest blank.

#include <QDate>
#include <QString>
#include <QVariantMap>

#include "RegistrosDePrueba.h"
#include "exchange/ImportarLogEQF.h"

// The fields the importer reads, with the values of a plain contact.
inline const FormatoRegistro& FormatoLogEQF() {
    static const FormatoRegistro formato{
        RegistroLogEQF::kLargo,
        {{"fecha", {0, 8}},     {"inicio", {8, 6}},     {"fin", {14, 6}},     {"indicativo", {20, 12}},
         {"nombre", {32, 25}},  {"qth", {57, 25}},      {"was", {82, 5}},     {"iota", {119, 6}},
         {"locator", {125, 6}}, {"cty", {136, 20}},     {"rsts", {166, 10}},  {"rstr", {176, 10}},
         {"mhz", {186, 9}},     {"modo", {195, 4}},     {"pwr", {199, 4}},    {"qsle", {203, 1}},
         {"qslr", {204, 1}},    {"manager", {205, 15}}, {"nota", {220, 36}},  {"trk", {256, 12}},
         {"oper", {275, 9}}},
        {{"fecha", "20040302"}, {"inicio", "100000"}, {"fin", "101500"}, {"indicativo", "EA3AAA"},
         {"nombre", "Pere"}, {"qth", "Reus"}, {"locator", "JN11CK"}, {"rsts", "59"}, {"rstr", "57"},
         {"mhz", "14.205"}, {"modo", "SSB"}}};
    return formato;
}

// A record: the plain contact's fields, those of `campos` instead (bytes as
// given, the rest of the field blank).
inline QByteArray Registro(const QVariantMap& campos = {}) { return FormatoLogEQF().Registro(campos); }

// The call of the i-th contact of Registros.
inline QString IndicativoRegistro(int i) { return QStringLiteral("EA%1A%2").arg(1 + i % 9).arg(i); }

// Records of n different contacts, the first the `desde`-th: a hundred a
// day from 1 January 2000, on 20 m and 40 m, in CW and SSB, every fifth
// card received.
inline QByteArray Registros(int n, int desde = 0) {
    QByteArray b;
    for (int i = desde; i < desde + n; ++i)
        b += Registro({{"indicativo", IndicativoRegistro(i)},
                       {"fecha", QDate(2000, 1, 1).addDays(i / 100).toString(QStringLiteral("yyyyMMdd"))},
                       {"inicio", QStringLiteral("%1%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'))},
                       {"fin", "0000"},
                       {"mhz", QString::number(i % 3 ? 14.2 : 7.05)},
                       {"modo", i % 2 ? "CW" : "SSB"},
                       {"qslr", i % 5 ? " " : "Y"}});
    return b;
}
