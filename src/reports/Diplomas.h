#pragma once

#include <QString>

#include <functional>

// The ten award slots: slot n names the award whose reference a contact
// keeps in the log column Diploma<n>. Table Diplomas of config.mdb holds one
// row per slot; a slot whose short name is blank is free.

inline constexpr int kNroDiplomas = 10;

// Loads the award short names into DiplomaDescCorta(1..n).
void CargarDiplomas();

// The slot whose short name in DiplomaDescCorta equals the text exactly
// (letter case and blanks count), the lowest one when two match; 0 when no
// slot has that name.
int ObtenerNroDiploma(const QString& descCorta);

namespace vb {
class Form;
}

// Shows the award boxes TB(k) and their labels LP(23 + k) of a contact
// window for the award slots in use, hiding the others.
void MostrarCamposDiplomas(vb::Form& ventana);

// ---- Naming and freeing slots ----

// The text key of the reason why a short name cannot name slot nro, or the
// empty text when it can: it must not be blank, no other slot may have it
// (letter case aside), and it must be usable as an ADIF field name (ASCII
// letters, digits and "_" only), since the ADIF export writes it as one.
QString ComprobarNombreDiploma(const QString& nombre, int nro);

// Stores the short name and description of slot nro as given.
void NombrarDiploma(int nro, const QString& nombre, const QString& descripcion);

// Frees slot nro: first its reference is emptied in every contact, in one
// transaction, then both texts of the slot are emptied.
void LiberarDiploma(int nro);

// The refresh of everything that shows the slot names outside the slots
// dialog. The main window installs what it refreshes of its own (its award
// fields and award menus); AvisarCambioDiplomas runs that and then reloads
// DiplomaDescCorta, and is called once the slots dialog has closed.
void EstablecerAlCambiarDiplomas(std::function<void()> alCambiar);
void AvisarCambioDiplomas();
