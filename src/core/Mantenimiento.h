#pragma once

#include <QStringList>

// Repair and compaction of the database files, and renumbering of the log.
// Each per-file procedure closes its database, repairs the file (every row
// that can be read is kept; the damaged original stays beside it under a
// dated name and the user is told how many rows came back), compacts it
// through a scratch copy that replaces it whole, and opens it again when it
// was open. A missing file is left to whoever needs it. A file that cannot
// be read at all, or a failed repair, is reported and ends the program,
// leaving the file as it is.
//
// Each returns true when it changed what the file holds (a repair, or a
// scratch copy of an interrupted run brought back).
bool RepararYCompactarLog();
bool RepararYCompactarConfig();
bool RepararYCompactarTablas();
bool RepararYCompactarDirecc();
bool RepararYCompactarWork();

// All of them, with a rebuild of the counters. Before anything is changed
// every file present is checked to be readable, so that one unreadable
// file leaves every file as it was. With the log not open (the start-up's
// retry before the log is opened) the counters are rebuilt by
// RecontarSiPendiente once it is. True when a file's content was changed.
bool RepararYCompactarTodo();

// Rebuilds the counters when a repair of all files owes it; the start-up
// calls it once the log is open.
void RecontarSiPendiente();

// Gives the contacts the record numbers 1..n in date order, in one
// transaction.
void RenumerarLog();

// The renumbering as the menu command runs it: RenumerarLog, then
// RepararYCompactarTodo. The log's indexes have just been made from its
// rows, so its check for damage leaves out comparing them with the rows.
void RenumerarYRepararTodo();
