#pragma once

#include <QString>

// File > Import > KingWin: a KingWin logbook (one dBase table).
void ImportKingWin_Click();

// KingWin keeps the band, not the frequency: "3" is 3.5 MHz, "1" 1.8 MHz,
// any other text its leading number.
double ObtenerFrecuenciaKingWin(const QString& banda);
