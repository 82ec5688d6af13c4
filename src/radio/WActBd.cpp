/*
 * Updates the VHF call-sign list from a dBase file the user picks. BActualizar_Click opens a file
 * dialog starting in CarpetaInicialVHF and runs ActualizarListaVHF with the status window while a
 * CierreEstado object exists. It turns dBase and database errors into messages, and reports a bad
 * format or success by the returned result. Form_Load sets the window's texts, including the five
 * credit labels that the constructor creates as a control array.
 */
#include "radio/WActBd.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/Globales.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "db/Error.h"
#include "exchange/LectorDbf.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "radio/ListaVHF.h"
#include "radio/Registros.h"

WActBd::WActBd() : vb::Form(QStringLiteral("WActBd")) {
    SetSize(6480, 4995);
    SetStartUpPosition(StartUp::CenterScreen);
    LInfo = Add<QLabel>(QStringLiteral("LInfo"), 120, 120, 6240, 1500);
    LInfo->setWordWrap(true);
    FDireccion = Add<QGroupBox>(QStringLiteral("FDireccion"), 120, 1700, 6240, 2000);
    // Labels named "LDireccion(i)" form the array that Form_Load reaches with Control(name, i).
    for (int i = 0; i < 5; ++i)
        Add<QLabel>(QStringLiteral("LDireccion(%1)").arg(i), 240, 300 + i * 330, 5900, 300, FDireccion);
    BActualizar = Add<QPushButton>(QStringLiteral("BActualizar"), 1200, 3960, 1815, 735);
    BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), 3480, 3960, 1815, 735);
    SetDefaultButton(BActualizar);
    SetCancelButton(BCancelar);
    connect(BActualizar, &QPushButton::clicked, this, &WActBd::BActualizar_Click);
    connect(BCancelar, &QPushButton::clicked, this, &WActBd::BCancelar_Click);
}

void WActBd::Form_Load() {
    SetCaption(ObtenerTexto(QStringLiteral("WActBD")));
    LInfo->setText(ObtenerTexto(QStringLiteral("VHFDBLinfo")) + ObtenerTexto(QStringLiteral("VHFDBLinfo2")) +
                   ObtenerTexto(QStringLiteral("VHFDBLinfo3")));
    FDireccion->setTitle(ObtenerTexto(QStringLiteral("VHFDBFdireccion")));
    // The credits, in the program's language like the rest of the window.
    for (int i = 0; i < 5; ++i)
        Control<QLabel>(QStringLiteral("LDireccion"), i)
            ->setText(ObtenerTexto(QStringLiteral("VHFDBCreditos%1").arg(i + 1)));
    BActualizar->setText(ObtenerTexto(QStringLiteral("BActualizar")));
    BCancelar->setText(ObtenerTexto(QStringLiteral("BCancelar")));
    BActualizar->setToolTip(ObtenerTexto(QStringLiteral("TTTBActualizar")));
    BCancelar->setToolTip(ObtenerTexto(QStringLiteral("TTTBCancelar")));
    SetHelpContextID(130);
}

QString CarpetaInicialVHF() {
    const QString home = QDir::homePath();
    const QString wine = home + QStringLiteral("/.wine/drive_c");
    // Search order: "VHF" before "RADIO/VHF", each looked for under home before Wine's drive_c;
    // the first folder holding a matching file wins. Example: when both ~/VHF and
    // ~/.wine/drive_c/VHF hold files, ~/VHF is chosen.
    for (const QString& sub : {QStringLiteral("VHF"), QStringLiteral("RADIO/VHF")}) {
        for (const QString& raiz : {home, wine}) {
            QDir dir(raiz + QLatin1Char('/') + sub);
            if (!dir.exists()) continue;
            dir.setNameFilters({QStringLiteral("VHF*.DBF")});
            // The list's files come from a system that ignores letter case.
            dir.setFilter(QDir::Files);
            if (!dir.entryList().isEmpty()) return dir.path();
        }
    }
    // When no candidate folder holds a list file, the dialog opens in the program folder.
    return CarpetaPrograma();
}

// The update never beeps: it is the window's main action and may run long.
void WActBd::BActualizar_Click() {
    vb::FileDialog dialogo;
    dialogo.InitDir = CarpetaInicialVHF();
    dialogo.Filter = ObtenerTexto(QStringLiteral("FicherosDBF")) + QStringLiteral(" (*.dbf)|*.dbf");
    QString fichero = dialogo.ShowOpen(this);
    if (fichero.isEmpty()) return;
    // A name given without a suffix that names no existing file gets ".dbf" added. Example: "vhf2"
    // becomes "vhf2.dbf", while an existing file named "VHF" is kept as it is.
    if (QFileInfo(fichero).suffix().isEmpty() && !QFileInfo::exists(fichero)) fichero += QStringLiteral(".dbf");

    ResultadoActualizacionVHF resultado;
    try {
        // `cierre` lives only for the call, so it is destroyed both on a normal return and when an
        // exception leaves the block.
        CierreEstado cierre;
        resultado = ActualizarListaVHF(fichero, &WEstado::Instancia());
    } catch (const ErrorDbf& e) {
        vb::MsgBox(ObtenerTexto(QStringLiteral("ErrorActualizarVHFDB")) + QStringLiteral("\n") + e.textoTraducido(),
                   vb::vbExclamation, ObtenerTexto(QStringLiteral("Atencion")));
        return;
    } catch (const db::Error& e) {
        vb::MsgBox(ObtenerTexto(QStringLiteral("ErrorActualizarVHFDB")) + QStringLiteral("\n") + e.description(),
                   vb::vbExclamation, ObtenerTexto(QStringLiteral("Atencion")));
        return;
    }
    switch (resultado) {
        // An update that found no records ends without a message.
        case ResultadoActualizacionVHF::SinRegistros:
            return;
        case ResultadoActualizacionVHF::FormatoMal:
            vb::MsgBox(ObtenerTexto(QStringLiteral("FormatoVHFDBMal")), vb::vbExclamation,
                       ObtenerTexto(QStringLiteral("Atencion")));
            return;
        case ResultadoActualizacionVHF::Actualizada:
            // Success shows the default "ImportOK" notice, resets the record number cache and
            // shows the next log number; this window stays open.
            FinalizarImportacion();
            return;
    }
}

void WActBd::BCancelar_Click() {
    vb::Pitido(vb::Boton::Cancelar);
    Unload();
}
