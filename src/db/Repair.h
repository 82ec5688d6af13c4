#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "db/Database.h"
#include "db/Schema.h"

namespace db {

// The program's own layout of one of its databases, by the file's name
// without ".mdb" ("log", "config", ...): the layout the databases are built
// from, carried inside the program. Throws db::Error for a name it has none
// of.
QList<TableDef> programSchema(const QString& database);

// The repair of repairFile(path, check), which takes the program's layout
// of the file by its name, with the layout given. The damaged file is rebuilt from
// `layout`, never from the layout text the file holds: its tables are
// matched with the layout's by name and their rows copied by the columns
// both have. Tables of the file the layout does not know, or none of whose
// columns it knows, are not carried over (the damaged original keeps them);
// their names go to `leftOut` when given.
RepairReport repairFile(const QString& path, const QList<TableDef>& layout, RepairCheck check = RepairCheck::Full,
                        QStringList* leftOut = nullptr);

}  // namespace db
