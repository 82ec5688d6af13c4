#pragma once

#include <QStringList>

// The squares a list map marks, filled by whoever opens the map window on a
// list kind (the squares chooser, the summaries). Each element is a square
// or a 6-character locator; empty elements are skipped. The map window only
// reads it.
extern QStringList ListaCuadriculas;
