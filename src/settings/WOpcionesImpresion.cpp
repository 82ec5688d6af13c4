/*
 * Edits the two print settings in the Configuracion row: whether pages keep a margin, and the
 * logbook listing's lines per page. Form_Load fills the option buttons and the box from the row
 * and then clears modificado_. The click and change handlers set modificado_, comparing against
 * the stored MargenPapel where they can. GuardarAjustes, the override the base class receives,
 * writes the row and updates MargenPapel only when the write succeeds.
 */
#include "settings/WOpcionesImpresion.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/DatosModificados.h"
#include "core/FiltroNumerico.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Recordset.h"
#include "platform/Application.h"
#include "platform/Beep.h"
#include "platform/Events.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "settings/FilaConfiguracion.h"

namespace {

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

}  // namespace

WOpcionesImpresion::WOpcionesImpresion() : DialogoAjustes(QStringLiteral("WOpcionesImpresion")) {
    SetSize(5475, 3285);
    SetBorderStyle(Border::Fixed);
    SetStartUpPosition(StartUp::CenterOwner);

    Frame1 = Add<QGroupBox>(QStringLiteral("Frame1"), 120, 60, 5235, 1155);
    LMargen = Add<QLabel>(QStringLiteral("LMargen"), 150, 195, 4935, 435, Frame1);
    LMargen->setWordWrap(true);
    OBSi = Add<QRadioButton>(QStringLiteral("OBSi"), 600, 720, 1815, 300, Frame1);
    OBNo = Add<QRadioButton>(QStringLiteral("OBNo"), 2880, 720, 1815, 300, Frame1);

    FListadoLog = Add<QGroupBox>(QStringLiteral("FListadoLog"), 120, 1305, 5235, 855);
    LNroLineas = Add<QLabel>(QStringLiteral("LNroLineas"), 150, 390, 3975, 255, FListadoLog);
    TBNroLineas = Add<QLineEdit>(QStringLiteral("TBNroLineas"), 4290, 345, 555, 315, FListadoLog);
    // A length of 2 together with the filter in TBNroLineas_Change keeps the box to at most two
    // digits, so at most 99.
    TBNroLineas->setMaxLength(2);
    TBNroLineas->setAlignment(Qt::AlignRight);

    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), 885, 2370, 1680, 675);
    BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), 2910, 2370, 1680, 675);
    // The base class is handed the two buttons as its OK and Cancel.
    SetOkCancelButtons(BAceptar, BCancelar);

    vb::OnClick(BAceptar, [this] { BAceptar_Click(); });
    vb::OnClick(BCancelar, [this] { BCancelar_Click(); });
    vb::OnClick(OBSi, [this] { OBsi_Click(); });
    vb::OnClick(OBNo, [this] { OBno_Click(); });
    vb::OnChange(TBNroLineas, [this] { TBNroLineas_Change(); });
}

void WOpcionesImpresion::Form_Load() {
    SetCaption(T("WOpcionesImpresion"));
    BAceptar->setText(T("BAceptar"));
    BAceptar->setToolTip(T("TTTBAceptar"));
    BCancelar->setText(T("BCancelar"));
    BCancelar->setToolTip(T("TTTBCancelar"));
    OBSi->setText(T("OBSi"));
    OBSi->setToolTip(T("TTTOBSi"));
    OBNo->setText(T("OBNo"));
    OBNo->setToolTip(T("TTTOBNo"));
    LMargen->setText(T("LMargen"));
    FListadoLog->setTitle(T("WResumenListado"));
    LNroLineas->setText(T("LNroLineas"));
    SetHelpContextID(107);

    db::Recordset rs = BDConfig.openRecordset(QStringLiteral("SELECT MargenPapel, NroLineasLog FROM Configuracion"));
    // An empty Configuracion table goes to TerminarSinConfiguracion before any field is read.
    if (rs.eof()) TerminarSinConfiguracion();
    // A null margin reads as no margin; a null line count leaves the box empty.
    (rs.field(0).toBool() ? OBSi : OBNo)->setChecked(true);
    // The count is shown as a whole number, for example 60 as "60".
    TBNroLineas->setText(rs.field(1).isNull() ? QString() : QString::number(rs.field(1).toLongLong()));
    rs.close();

    // Filling the controls ran their change handlers.
    modificado_ = false;
}

bool WOpcionesImpresion::GuardarOpcionesImpresion() {
    const bool margen = OBSi->isChecked();
    // Only digits reach the box, at most two: an empty box or 0 stores 1.
    const int lineas = static_cast<int>(vb::Val(TBNroLineas->text()));
    try {
        db::Recordset rs =
            BDConfig.openRecordset(QStringLiteral("SELECT MargenPapel, NroLineasLog FROM Configuracion"));
        if (rs.eof()) TerminarSinConfiguracion();
        rs.edit();
        rs.setField(0, margen);
        // A stored line count is never 0: an empty box, or "0", is written as 1.
        rs.setField(1, lineas == 0 ? 1 : lineas);
        rs.update();
    } catch (...) {
        vb::ReportError(std::current_exception());
        return false;
    }
    // The margin variable follows the row only after update has succeeded.
    MargenPapel = margen;
    return true;
}

void WOpcionesImpresion::OBsi_Click() {
    // Only a change away from the stored margin counts; clicking the option that is already stored
    // leaves the flag as it is.
    if (!MargenPapel) modificado_ = true;
}

void WOpcionesImpresion::OBno_Click() {
    if (MargenPapel) modificado_ = true;
}

void WOpcionesImpresion::TBNroLineas_Change() {
    // Every change sets the flag, including the one caused by Form_Load's setText, which is why
    // Form_Load clears it afterwards.
    FiltrarCajaNumerica(TBNroLineas, 2, 0);
    modificado_ = true;
}

