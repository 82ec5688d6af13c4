#pragma once

// Repair and compaction of the database files, and renumbering of the log.
// Each per-file procedure closes its database, repairs and compacts the
// file through a scratch copy that replaces it whole, and opens it again.
void RepararYCompactarLog();
void RepararYCompactarConfig();
void RepararYCompactarTablas();
void RepararYCompactarDirecc();
void RepararYCompactarWork();
// All of them, with a rebuild of the counters.
void RepararYCompactarTodo();

// Gives the contacts the record numbers 1..n in date order, in one
// transaction.
void RenumerarLog();

// The start-up's retry: repairs and compacts every file present (the VHF
// list excepted) while none of them is open, and rebuilds the counters.
void RepararFicherosArranque();
