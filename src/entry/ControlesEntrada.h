#pragma once

class QWidget;

namespace vb {
class Form;
}

// The entry controls of a contact, under the names the shared contact
// procedures reach them by, with their kinds, lengths and change handlers.
// The main window and the one-contact window both build theirs here, into
// `contenedor` (the window itself when null), then lay them out.
void CrearControlesEntrada(vb::Form& ventana, QWidget* contenedor = nullptr);

// The default placement of the entry controls, in twips; a window with a
// layout of its own places them again after this.
void ColocarControlesEntrada(vb::Form& ventana);
