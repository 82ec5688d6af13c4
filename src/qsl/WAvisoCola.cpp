/*
 * Shows a fixed-size notice centred on its owner: a wrapped, centred text, a check box and a
 * single Aceptar button. Form_Load fills the texts from the text table, clears the box and beeps.
 * BAceptar_Click runs on a click, on Enter or on Esc, turns SacarAvisoCola off in the
 * configuration database if the box is checked, and then unloads the form.
 */
#include "qsl/WAvisoCola.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/Globales.h"
#include "core/Textos.h"
#include "platform/Beep.h"
#include "platform/Controls.h"

WAvisoCola::WAvisoCola() : vb::Form(QStringLiteral("WAvisoCola")) {
    SetSize(4680, 2520);
    SetBorderStyle(Border::Fixed);
    SetStartUpPosition(StartUp::CenterOwner);
    Frame1 = Add<QGroupBox>(QStringLiteral("Frame1"), 30, 30, 4605, 945);
    LTexto = Add<QLabel>(QStringLiteral("LTexto"), 120, 210, 4410, 615, Frame1);
    LTexto->setAlignment(Qt::AlignCenter);
    LTexto->setWordWrap(true);
    CBNoVerMas = Add<vb::CheckBox>(QStringLiteral("CBNoVerMas"), 195, 1155, 4350, 270);
    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), 1455, 1650, 1515, 675);
    // Enter and Esc both press Aceptar, which reads the box.
    SetDefaultButton(BAceptar);
    SetCancelButton(BAceptar);
    connect(BAceptar, &QPushButton::clicked, this, &WAvisoCola::BAceptar_Click);
}

void WAvisoCola::Form_Load() {
    SetCaption(ObtenerTexto(QStringLiteral("Atencion")));
    BAceptar->setText(ObtenerTexto(QStringLiteral("BAceptar")));
    LTexto->setText(ObtenerTexto(QStringLiteral("WAvisoColaLTexto")));
    CBNoVerMas->setText(ObtenerTexto(QStringLiteral("WCBNoVerMas")));
    BAceptar->setToolTip(ObtenerTexto(QStringLiteral("TTTBAceptarSolo")));
    CBNoVerMas->setToolTip(ObtenerTexto(QStringLiteral("TTTCBNoVerMas")));
    // The box starts unchecked on every load, so the setting only changes when the user checks it
    // again.
    CBNoVerMas->SetValue(0);
    // The notice calls attention to itself whatever the beep level.
    vb::Beep();
}

void WAvisoCola::BAceptar_Click() {
    vb::Pitido(vb::Boton::Aceptar);
    // The UPDATE has no WHERE clause, so every row of Configuracion gets SacarAvisoCola = 0; with
    // the box unchecked the stored setting is left as it was.
    if (CBNoVerMas->Value() != 0) BDConfig.execute(QStringLiteral("UPDATE Configuracion SET SacarAvisoCola = 0"));
    Unload();
}
