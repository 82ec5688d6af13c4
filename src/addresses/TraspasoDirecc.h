#pragma once

#include <QString>

// What the main window and the address-book windows hand to the window they
// open: the caller sets them, the window opened reads them when it loads and
// never writes them back.

// The action asked of the record window ("Consultar", "Modificar", "Borrar",
// "Anyadir"), or "Agenda" for a print window working on an address-book entry.
extern QString AccionDirecc;
// Call sign and name of the entry worked on.
extern QString IndicativoDirecc;
extern QString NombreDirecc;
// The row of that entry, so that twin entries of one call sign and name are
// told apart; 0 when the caller knows only call sign and name.
extern qint64 IdDirecc;
// The search window searches by call sign (true) or by name (false).
extern bool DirAccPorIndicativo;
// The own-address print windows print the main address (true) or the
// secondary one (false).
extern bool ImprDirPcpal;
