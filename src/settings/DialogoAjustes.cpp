/*
 * Runs the settings dialog's buttons and close check; a successful store clears the modified flag
 * so the close that follows asks nothing.
 */
#include "settings/DialogoAjustes.h"

#include "core/DatosModificados.h"
#include "platform/Beep.h"
#include "platform/MsgBox.h"

void DialogoAjustes::BAceptar_Click() {
    vb::Pitido(vb::Boton::Aceptar);
    if (!GuardarAjustes()) return;
    modificado_ = false;
    Unload();
}

void DialogoAjustes::BCancelar_Click() {
    vb::Pitido(vb::Boton::Cancelar);
    Unload();
}

void DialogoAjustes::Form_QueryUnload(bool& cancel, int) {
    if (!modificado_) return;
    const int respuesta = PreguntarDatosModificados(cancel, [this] { return GuardarAjustes(); });
    // Only a Yes or No answer that let the close go on clears the flag.
    if (!cancel && (respuesta == vb::vbYes || respuesta == vb::vbNo)) modificado_ = false;
}
