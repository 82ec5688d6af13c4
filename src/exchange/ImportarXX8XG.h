#pragma once

#include <QString>

// File > Import > Custom > XX8XG: the personal dBase logbook of that station.
void ImportXX8XG_Click();

// The propagation code of the format's free-text propagation mode ("f2+e"
// gives "F2", "tropo" "TR"); "" for a text it does not know.
QString TraducirTipoPropa(const QString& texto);
