#pragma once

class QApplication;

// Runs the program from its splash window to its end; returns the exit code.
int IniciarPrograma(QApplication& app);
