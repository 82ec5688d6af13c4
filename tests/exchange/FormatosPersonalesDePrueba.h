/*
 * Each entry is looked up by the station's name and handed whole to the helpers of
 * FormatosDbfDePrueba.h, which build its tables, spoil them and run its command. A field whose
 * value is an empty QVariant is written empty in the plain row, and any row map can override it by
 * the field's name.
 */
#pragma once

// The three stations' personal dBase logbooks: each format's command, its
// table's fields with the values of a plain row, and its message.

#include <QDate>
#include <QMap>

#include "FormatosDbfDePrueba.h"
#include "exchange/ImportarXX1XH.h"
#include "exchange/ImportarXX7XF.h"
#include "exchange/ImportarXX8XG.h"

// Returns the same map on every call, so a test picks a format with, for example,
// FormatosPersonales()["XX7XF"].
inline const QMap<QString, Formato>& FormatosPersonales() {
    // The static map is built on the first call only. Every field name is a string literal, so the
    // Campo pointers stay valid as long as the map does.
    static const QMap<QString, Formato> formatos{
        {"XX8XG",
         {ImportXX8XG_Click,
          {{"DATE", 'D', 8, 0, QDate(2004, 3, 2)}, {"FREQ_MHZ", 'N', 10, 4, 14.2}, {"START_GTM9", 'C', 6, 0, "1435"},
           {"END_GMTTM9", 'C', 6, 0, "1450"}, {"STATION", 'C', 12, 0, "EA3AAA"}, {"SENT_RST", 'C', 3, 0, "59"},
           {"RCVD_RST", 'C', 3, 0, "57"}, {"MODE_TX", 'C', 4, 0, "J3E"}, {"PROP_MODE", 'C', 12, 0, {}},
           {"SQSL", 'C', 1, 0, {}}, {"RQSL", 'C', 1, 0, {}}, {"DB", 'C', 1, 0, {}}, {"LOCATOR", 'C', 8, 0, {}},
           {"ERP_WATTS", 'N', 6, 0, {}}, {"DTE_SENT", 'D', 8, 0, {}}},
          "FormatoXX8XGMal"}},
        {"XX1XH",
         {ImportXX1XH_Click,
          // The station works 50 MHz, where its earlier import is looked for.
          {{"DATE", 'D', 8, 0, QDate(2004, 3, 2)}, {"TIMES", 'C', 5, 0, "14:35"}, {"TIMEE", 'C', 5, 0, {}},
           {"CALLSIGN", 'C', 12, 0, "EA3AAA"}, {"TX", 'C', 3, 0, "59"}, {"RX", 'C', 3, 0, "57"},
           {"FREQUENCY", 'N', 10, 4, 50.0}, {"MODE", 'C', 4, 0, "J3E"}, {"QSLTX", 'L', 1, 0, {}},
           {"QSLRX", 'L', 1, 0, {}}, {"PROP", 'C', 6, 0, {}}, {"GRID", 'C', 8, 0, {}}, {"NOTES", 'C', 40, 0, {}},
           {"PWR", 'C', 8, 0, {}}},
          "FormatoXX1XHMal"}},
        {"XX7XF",
         {ImportXX7XF_Click,
          {{"DATE", 'D', 8, 0, QDate(2004, 3, 2)}, {"TIME", 'C', 4, 0, "1234"}, {"CALL", 'C', 12, 0, "EA3AAA"},
           {"SENT", 'C', 3, 0, "59"}, {"RECD", 'C', 3, 0, "57"}, {"SAT", 'C', 10, 0, {}},
           {"FREQ", 'N', 10, 4, 144.3}, {"MODE", 'C', 4, 0, "SSB"}, {"QSL", 'C', 1, 0, {}}, {"GRID", 'C', 8, 0, {}},
           {"NAME", 'C', 20, 0, {}}, {"CITY", 'C', 20, 0, {}}, {"STCON", 'C', 60, 0, {}},
           {"POWER", 'N', 6, 0, {}}},
          "FormatoXX7XFMal"}},
    };
    // The map is static, so the returned reference lasts for the life of the program.
    return formatos;
}
