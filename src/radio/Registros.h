#pragma once

#include <QVariant>
#include <QtGlobal>

#include "db/Schema.h"

namespace db {
class Recordset;
}

// The highest record number of the log: the cached one when known, else the
// log's own (0 for an empty log). Never writes the cache.
qint32 ObtenerUltimoRegistro();
bool ExisteRegistro(qint32 NroRegistro);
// Gives every empty field of the pending row the filler of its type.
void RellenarCamposNulos(db::Recordset& rs);
// The filler of an empty field of this type and name; none for the record
// number, which the engine gives.
QVariant ValorDeRelleno(db::FieldType tipo, const QString& nombre);
// Shows the next record number in the main window's label LVRegNo.
void MostrarSiguienteRegistro();
// The common end of an import: the "ImportOK" notice (or the importer's own
// `mensaje`), then the record number cache reset and the next number shown
// from the database.
void FinalizarImportacion(const QString& mensaje = QString());
