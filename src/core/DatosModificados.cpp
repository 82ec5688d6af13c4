/*
 * Asks the modified-data question and sets cancel from the answer; a No leaves cancel as the
 * caller set it.
 */
#include "core/DatosModificados.h"

#include "core/Textos.h"
#include "platform/MsgBox.h"

int PreguntarDatosModificados(bool& cancel, const std::function<bool()>& guardar) {
    const int respuesta = vb::MsgBox(ObtenerTexto(QStringLiteral("DatosModificados")),
                                     vb::vbYesNoCancel | vb::vbQuestion, ObtenerTexto(QStringLiteral("Atencion")));
    if (respuesta == vb::vbYes)
        cancel = !guardar();
    else if (respuesta != vb::vbNo)
        cancel = true;
    return respuesta;
}
