#pragma once

class QWidget;

namespace vb {
class Form;
}

// The entry controls of a contact, under the names the shared contact
// procedures reach them by, with their kinds, lengths and change handlers.
// The main window and the one-contact window both build theirs here, into
// `contenedor` (the window itself when null), then lay them out.
// This form also makes a tab control SSTab1 with the DXCC boxes on its
// first page and the award boxes on its second, and places everything.
void CrearControlesEntrada(vb::Form& ventana, QWidget* contenedor = nullptr);
// The entry controls alone, the DXCC and award boxes on the pages given;
// the window places them.
void CrearControlesEntrada(vb::Form& ventana, QWidget* contenedor, QWidget* paginaDXCC, QWidget* paginaDiplomas);

// The default placement of the entry controls, in twips; a window with a
// layout of its own places them again after this.
void ColocarControlesEntrada(vb::Form& ventana);
