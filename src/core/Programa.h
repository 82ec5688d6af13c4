#pragma once

#include <functional>

// The program's single exit: closes every database and ends the program at
// once, without running any window's closing.
[[noreturn]] void TerminarPrograma();

// Tests replace the final step (ending the process) by their own, which
// must not return (it throws ProgramaTerminado, for example).
struct ProgramaTerminado {};
void EstablecerFinPrograma(std::function<void()> fin);
