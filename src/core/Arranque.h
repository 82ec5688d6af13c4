#pragma once

#include <QString>

#include <functional>

class QApplication;

// Runs the program from its splash window to its end; returns the exit code.
int IniciarPrograma(QApplication& app);

// The start-up's work, apart from its windows.
void CargarTablaBandas();
void CargarTablaDXCC();

// Runs one start-up step under the failure report: a database already held
// elsewhere ends the program; any other failure asks whether to repair all
// databases (RepararYCompactarTodo) and retry the step, or to end. When a
// repair changed nothing and the step fails again, it says so and ends
// instead of asking again.
void EjecutarPasoArranque(const QString& textoPaso, const std::function<void()>& paso);

// The load event of the splash window, steps 2 to 22: opens and upgrades the
// databases and loads the bands and entities. `mostrarTexto` receives the
// translated start-up notice.
void SecuenciaCargaArranque(const std::function<void(const QString&)>& mostrarTexto);

// The finishing sequence before the main window shows: settings, lists,
// awards, help file, pseudo-band texts, own station, printer, highest
// record number and the corner squares of the maps.
void SecuenciaFinalArranque();
