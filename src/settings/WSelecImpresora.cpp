#include "settings/WSelecImpresora.h"

#include <QPushButton>

#include "core/Configuracion.h"
#include "core/DatosModificados.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "platform/Application.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Impresoras.h"
#include "platform/MsgBox.h"

namespace {

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

}  // namespace

WSelecImpresora::WSelecImpresora() : DialogoAjustes(QStringLiteral("WSelecImpresora")) {
    SetSize(5040, 2160);
    SetBorderStyle(Border::Fixed);
    SetStartUpPosition(StartUp::CenterOwner);
    CSeleImpresora = Add<vb::ComboBox>(QStringLiteral("CSeleImpresora"), 240, 240, 4560, 330);
    CSeleImpresora->SetStyle(vb::ComboBox::DropdownList);
    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), 780, 1005, 1680, 675);
    BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), 2580, 1005, 1680, 675);
    SetOkCancelButtons(BAceptar, BCancelar);

    vb::OnClick(BAceptar, [this] { BAceptar_Click(); });
    vb::OnClick(BCancelar, [this] { BCancelar_Click(); });
    vb::OnClick(CSeleImpresora, [this] { CSeleImpresora_Click(); });
}

void WSelecImpresora::Form_Load() {
    SetCaption(T("WSelecImpresora"));
    CSeleImpresora->setToolTip(T("TTTCSelecImpresora"));
    BAceptar->setText(T("BAceptar"));
    BAceptar->setToolTip(T("TTTBAceptar"));
    BCancelar->setText(T("BCancelar"));
    BCancelar->setToolTip(T("TTTBCancelar"));
    SetHelpContextID(12);

    CSeleImpresora->Clear();
    for (const QString& nombre : vb::ListaImpresoras()) {
        const int i = CSeleImpresora->AddItem(nombre);
        if (nombre == Impresora && CSeleImpresora->ListIndex() < 0) CSeleImpresora->SetListIndex(i);
    }
    const bool hay = CSeleImpresora->ListCount() > 0;
    // Nothing chosen yet, or a printer no longer installed: the first one
    // is offered, and stored only if accepted.
    if (CSeleImpresora->ListIndex() < 0 && hay && Impresora != vb::kImpresoraPdf) CSeleImpresora->SetListIndex(0);
    // Last, printing into a PDF file, always offered; with no printer
    // installed it is the choice shown, as printing goes there then anyway.
    const int pdf = CSeleImpresora->AddItem(T("ImpresoraPdf"));
    if (Impresora == vb::kImpresoraPdf || !hay) CSeleImpresora->SetListIndex(pdf);
    hayImpresoras_ = hay;

    // Selecting an entry ran the list's click handler.
    modificado_ = false;
}

QString WSelecImpresora::Elegida() const {
    return CSeleImpresora->ListIndex() == CSeleImpresora->ListCount() - 1 ? vb::kImpresoraPdf : CSeleImpresora->Text();
}

bool WSelecImpresora::GuardarImpresora() {
    const QString elegida = Elegida();
    // Without a printer installed the PDF file is the only choice, not one
    // to store: the printer stored stays for when it is back.
    if (!hayImpresoras_ || CSeleImpresora->ListIndex() < 0) return true;
    try {
        BDConfig.execute(QStringLiteral("UPDATE Configuracion SET Impresora = ?"), {elegida});
    } catch (...) {
        vb::ReportError(std::current_exception());
        return false;
    }
    Impresora = elegida;
    EstablecerImpresora();
    return true;
}

void WSelecImpresora::CSeleImpresora_Click() {
    if (Elegida() != Impresora) modificado_ = true;
}
