#pragma once

// Loads the award short names into DiplomaDescCorta(1..n).
void CargarDiplomas();

namespace vb {
class Form;
}

// Shows the award boxes TB(k) and their labels LP(23 + k) of a contact
// window for the award slots in use, hiding the others.
void MostrarCamposDiplomas(vb::Form& ventana);
