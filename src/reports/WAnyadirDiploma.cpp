/*
 * Dialog for adding a diploma: it shows the number in NroDiploma, takes a name of up to 10
 * characters and a description of up to 32, and checks the name with ComprobarNombreDiploma.
 * NroDiploma must be set before the form loads, since Form_Load displays it and the check uses it.
 * Each way out ends in Form_Unload, which copies the boxes into NomDiploma and DescDiploma;
 * Cancelar empties them first, so a cancel leaves both empty.
 */
#include "reports/WAnyadirDiploma.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Textos.h"
#include "platform/Beep.h"
#include "platform/Events.h"
#include "platform/MsgBox.h"
#include "reports/Diplomas.h"

namespace {

// Help topic id set on the form in Form_Load.
constexpr int kAyuda = 144;

// Looks up the localized text for a key.
QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

}  // namespace

WAnyadirDiploma::WAnyadirDiploma() : vb::Form(QStringLiteral("WAnyadirDiploma")) {
    SetSize(6540, 2250);
    LTNroDiploma = Add<QLabel>(QStringLiteral("LTNroDiploma"), 240, 240, 1800, 255);
    LVNroDiploma = Add<QLabel>(QStringLiteral("LVNroDiploma"), 2100, 240, 600, 255);
    LVNroDiploma->setStyleSheet(QStringLiteral("color: #0000ff; font-weight: bold;"));
    LTNombre = Add<QLabel>(QStringLiteral("LTNombre"), 240, 690, 1800, 255);
    TBNombre = Add<QLineEdit>(QStringLiteral("TBNombre"), 2100, 645, 1500, 315);
    TBNombre->setMaxLength(10);
    LTDesc = Add<QLabel>(QStringLiteral("LTDesc"), 240, 1140, 1800, 255);
    TBDesc = Add<QLineEdit>(QStringLiteral("TBDesc"), 2100, 1095, 4200, 315);
    TBDesc->setMaxLength(32);
    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), 3270, 1620, 1455, 435);
    BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), 4845, 1620, 1455, 435);
    // Enter triggers Aceptar and Escape triggers Cancelar, so both keys go through the same click
    // handlers.
    SetDefaultButton(BAceptar);
    SetCancelButton(BCancelar);
    vb::OnClick(BAceptar, [this] { BAceptar_Click(); });
    vb::OnClick(BCancelar, [this] { BCancelar_Click(); });
}

void WAnyadirDiploma::Form_Load() {
    SetCaption(T("WConfigDiplomas"));
    BAceptar->setText(T("BAceptar"));
    BAceptar->setToolTip(T("TTTBAceptarAnyadirDiploma"));
    BCancelar->setText(T("BCancelar"));
    BCancelar->setToolTip(T("TTTBCancelar"));
    LTNroDiploma->setText(T("NroDiploma"));
    LVNroDiploma->setText(QString::number(NroDiploma));
    LTNombre->setText(T("Nombre") + QLatin1Char(':'));
    LTDesc->setText(T("Descripcion") + QLatin1Char(':'));
    TBNombre->setToolTip(T("TTTTBNomDiploma"));
    TBDesc->setToolTip(T("TTTTBDescDiploma"));
    SetHelpContextID(kAyuda);
    // Boxes and results are reset on every load, so a reused form never shows or returns the
    // previous diploma.
    TBNombre->clear();
    TBDesc->clear();
    NomDiploma.clear();
    DescDiploma.clear();
    TBNombre->setFocus();
}

bool WAnyadirDiploma::NombreAceptable() {
    // An empty result means the name passed; otherwise the result is a text key for the message
    // shown.
    const QString fallo = ComprobarNombreDiploma(TBNombre->text(), NroDiploma);
    if (fallo.isEmpty()) return true;
    vb::MsgBox(ObtenerTexto(fallo), vb::vbExclamation, T("Atencion"));
    TBNombre->setFocus();
    TBNombre->selectAll();
    return false;
}

void WAnyadirDiploma::BAceptar_Click() {
    vb::Pitido(vb::Boton::Aceptar);
    if (!NombreAceptable()) return;
    Unload();
}

void WAnyadirDiploma::BCancelar_Click() {
    vb::Pitido(vb::Boton::Cancelar);
    // Emptied before Unload so Form_Unload stores empty strings.
    TBNombre->clear();
    TBDesc->clear();
    Unload();
}

void WAnyadirDiploma::Form_QueryUnload(bool& cancel, int unloadMode) {
    // The close box hands back what was typed, as Aceptar does, so it is
    // held to the same check; with no name typed it just closes.
    if (unloadMode == vb::vbFormControlMenu && !TBNombre->text().isEmpty() && !NombreAceptable()) cancel = true;
}

void WAnyadirDiploma::Form_Unload(bool&) {
    NomDiploma = TBNombre->text();
    DescDiploma = TBDesc->text();
}
