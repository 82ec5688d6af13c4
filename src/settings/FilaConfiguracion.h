#pragma once

// The settings dialogs read their columns of the one settings row; a
// missing row is a damaged config.mdb, which the program cannot run on.
// Tells so in fixed English (the texts may be out of reach) and ends the
// program.
[[noreturn]] void TerminarSinConfiguracion();
