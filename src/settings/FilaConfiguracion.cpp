/*
 * Shows a fixed English critical message about the missing settings row, then ends the program
 * through TerminarPrograma.
 */
#include "settings/FilaConfiguracion.h"

#include <QString>

#include "core/Programa.h"
#include "platform/MsgBox.h"

void TerminarSinConfiguracion() {
    vb::MsgBox(QStringLiteral("Configuration data record not found"), vb::vbCritical | vb::vbOKOnly,
               QStringLiteral("Configuration error"));
    TerminarPrograma();
}
