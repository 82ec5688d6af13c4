/*
 * Handles the language dialog. Form_Load labels the controls in the current language, clears the
 * three options and checks the one stored in Configuracion. A click on an option other than the
 * current Idioma marks the dialog modified. Aceptar saves and closes, Cancelar closes, and
 * Form_QueryUnload asks about a pending change through PreguntarDatosModificados. GuardarIdioma
 * writes 1, 2 or 3 to Configuracion and reads Idioma back from it.
 */
#include "core/WIdioma.h"

#include <QPushButton>
#include <QRadioButton>
#include "core/DatosModificados.h"

#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Recordset.h"
#include "platform/Beep.h"
#include "platform/MsgBox.h"

WIdioma::WIdioma() : vb::Form(QStringLiteral("WIdioma")) {
    SetSize(5370, 2895);
    OBEspanyol = Add<QRadioButton>(QStringLiteral("OBEspanyol"), 720, 300, 3915, 270);
    OBIngles = Add<QRadioButton>(QStringLiteral("OBIngles"), 720, 690, 3915, 270);
    OBCatalan = Add<QRadioButton>(QStringLiteral("OBCatalan"), 720, 1080, 3915, 270);
    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), 720, 1860, 1515, 675);
    BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), 3000, 1875, 1545, 660);
    SetOkCancelButtons(BAceptar, BCancelar);
    // The numbers match Idioma and LeerIdioma: 1 Spanish, 2 English, 3 Catalan.
    connect(OBEspanyol, &QRadioButton::clicked, this, [this] { OB_Click(1); });
    connect(OBIngles, &QRadioButton::clicked, this, [this] { OB_Click(2); });
    connect(OBCatalan, &QRadioButton::clicked, this, [this] { OB_Click(3); });
    connect(BAceptar, &QPushButton::clicked, this, &WIdioma::BAceptar_Click);
    connect(BCancelar, &QPushButton::clicked, this, &WIdioma::BCancelar_Click);
}

void WIdioma::Form_Load() {
    SetCaption(ObtenerTexto(QStringLiteral("Idioma")));
    OBEspanyol->setText(ObtenerTexto(QStringLiteral("WIdiomaOBEspanyol")));
    OBIngles->setText(ObtenerTexto(QStringLiteral("WIdiomaOBIngles")));
    OBCatalan->setText(ObtenerTexto(QStringLiteral("WIdiomaOBCatalan")));
    BAceptar->setText(ObtenerTexto(QStringLiteral("BAceptar")));
    BCancelar->setText(ObtenerTexto(QStringLiteral("BCancelar")));
    OBEspanyol->setToolTip(ObtenerTexto(QStringLiteral("TTTOBEspanyol")));
    OBIngles->setToolTip(ObtenerTexto(QStringLiteral("TTTOBIngles")));
    OBCatalan->setToolTip(ObtenerTexto(QStringLiteral("TTTOBCatalan")));
    BAceptar->setToolTip(ObtenerTexto(QStringLiteral("TTTBAceptar")));
    BCancelar->setToolTip(ObtenerTexto(QStringLiteral("TTTBCancelar")));
    SetHelpContextID(88);

    // No option stands selected until the stored one is set.
    for (QRadioButton* b : {OBEspanyol, OBIngles, OBCatalan}) {
        // While auto-exclusive is on, Qt will not uncheck the only checked button of a group, so
        // it is turned off to clear all three.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    // A stored value outside 1 to 3 leaves every option unchecked; saving then would store 2.
    switch (LeerIdioma()) {
        case 1:
            OBEspanyol->setChecked(true);
            break;
        case 2:
            OBIngles->setChecked(true);
            break;
        case 3:
            OBCatalan->setChecked(true);
            break;
        default:
            break;
    }
    modificado_ = false;
}

void WIdioma::OB_Click(int idioma) {
    // Compared with the global Idioma: clicking back to the current language does not clear the
    // flag.
    if (idioma != Idioma) modificado_ = true;
}

void WIdioma::BAceptar_Click() {
    vb::Pitido(vb::Boton::Aceptar);
    GuardarIdioma();
    // Cleared after saving so that the Unload below does not ask about the change again.
    modificado_ = false;
    Unload();
}

void WIdioma::BCancelar_Click() {
    vb::Pitido(vb::Boton::Cancelar);
    Unload();
}

void WIdioma::Form_QueryUnload(bool& cancel, int) {
    if (!modificado_) return;
    const int respuesta = PreguntarDatosModificados(cancel, [this] {
        GuardarIdioma();
        return true;
    });
    // Yes saves the change and No drops it; any other answer keeps the flag, so the next close
    // asks again.
    if (respuesta == vb::vbYes || respuesta == vb::vbNo) modificado_ = false;
}

void WIdioma::GuardarIdioma() {
    db::Recordset rs = BDConfig.openRecordset(QStringLiteral("SELECT Idioma FROM Configuracion"));
    rs.edit();
    // When neither Spanish nor Catalan is checked, English (2) is stored.
    rs.setField(0, OBEspanyol->isChecked() ? 1 : OBCatalan->isChecked() ? 3 : 2);
    rs.update();
    // Read back from the row, so Idioma holds what was stored.
    Idioma = LeerIdioma();
}
