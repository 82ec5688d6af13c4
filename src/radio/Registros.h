#pragma once

#include <QtGlobal>

namespace db {
class Recordset;
}

// The highest record number of the log: the cached one when known, else the
// log's own (0 for an empty log). Never writes the cache.
qint32 ObtenerUltimoRegistro();
bool ExisteRegistro(qint32 NroRegistro);
// Gives every empty field of the pending row the filler of its type.
void RellenarCamposNulos(db::Recordset& rs);
