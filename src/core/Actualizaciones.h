#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "db/Schema.h"

namespace db {
class Database;
}

// The layout upgrades run at every start. Each looks at one marker of an
// older layout and changes nothing when the table is current.
void ActualizarTablaLog();
void ActualizarTablaColaQSLs();
void ActualizarTablaIniciales();
void ActualizarTablaTPEA();
void ActualizarTablaEntidadesDXCC();
void ActualizarTablaDiplomas();
void ActualizarTablaOrdenCampos();
void ActualizarTablaConfiguracion();

// One rebuild of a table through TablaWork.
struct Reconstruccion {
    QString tabla;
    // Columns widened to at least this width; a wider column keeps its width
    // so that no stored value is cut.
    QList<QPair<QString, int>> ensanchar;
    // Columns set to exactly this width, their values cut to it: only for
    // values the program derives again (base calls, recounted codes).
    QList<QPair<QString, int>> fijar;
    // Columns appended when missing.
    QList<db::FieldDef> anyadir;
    bool copiarFilas = true;
};

// Replaces the table by its new layout in one transaction, so that an
// interruption leaves either the old table or the new one whole. Fails,
// leaving the old table, when the copy does not hold every row.
void ReconstruirTabla(db::Database& bd, const Reconstruccion& r);

// A TablaWork of this table (told by a column of its own) left by an
// interrupted run: it becomes the table when the table is missing or empty
// and it holds rows; otherwise it is dropped.
void RecuperarTablaWork(db::Database& bd, const QString& tabla, const QString& columnaPropia);
