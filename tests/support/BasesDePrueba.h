#pragma once

#include <functional>

class ProgramFolder;

// Opens the program's databases of a test folder into the global objects,
// as the start-up leaves them (Spanish texts, bands and entities loaded).
void AbrirBasesDePrueba(const ProgramFolder& carpeta);
void CerrarBasesDePrueba();

// The error number a call fails with, 0 when it does not fail.
int NumeroDeError(const std::function<void()>& f);
