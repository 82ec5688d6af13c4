#pragma once

namespace vb {
class Form;
}

// Gives the 24 entry fields of a contact window the tab order stored in
// table OrdenCampos (row k, in table order, holds the place of field k).
// An empty table is a configuration error that ends the program.
void AplicarOrdenCampos(vb::Form& ventana);
