/*
 * Moves the folder list to the drive the list now shows, retrying for as long as the user answers
 * Yes to a read error. Success records the drive's index in anterior; No restores the index it
 * holds and returns.
 */
#include "core/SelectorCarpeta.h"

#include "core/Textos.h"
#include "platform/DriveList.h"
#include "platform/Error.h"
#include "platform/MsgBox.h"

void CambiarUnidad(vb::DriveListBox& unidades, vb::DirListBox& carpetas, int& anterior) {
    for (;;) {
        try {
            carpetas.SetPath(unidades.Drive());
            // Set only after SetPath succeeds, so anterior keeps the last drive that could be
            // read.
            anterior = unidades.ListIndex();
            return;
        } catch (const vb::Error& e) {
            const QString pregunta = ObtenerTexto(QStringLiteral("ErrorAccediendoUnidad")) + QLatin1Char(' ') +
                                     unidades.currentText() + QLatin1Char('\n') + e.description() + QLatin1Char('\n') +
                                     ObtenerTexto(QStringLiteral("QuiereReintentar?"));
            if (vb::MsgBox(pregunta, vb::vbYesNo | vb::vbExclamation, ObtenerTexto(QStringLiteral("Atencion"))) ==
                vb::vbYes)
                continue;
            // Back to the last drive that could be read, which runs the
            // drive list's change again for it.
            if (anterior != unidades.ListIndex()) unidades.SetListIndex(anterior);
            return;
        }
    }
}
