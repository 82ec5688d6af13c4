#pragma once

namespace db {
class Database;
}

// Fills the Log of an open log database with n made-up but plausible
// contacts (calls, bands, modes, squares, QSL states), in one transaction.
// The same seed gives the same log.
void GenerarLog(db::Database& log, int n, unsigned seed = 1);
