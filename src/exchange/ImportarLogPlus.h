#pragma once

#include <QString>

// File > Import > LogPlus: a LogPlus logbook (one dBase table, LogBook.dbf).
void ImportarLogPlus_Click();

// LogPlus writes a "0" of its times as "."; the text with every "." made "0".
QString CambiarPuntosPorCeros(const QString& texto);
