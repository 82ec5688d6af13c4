/*
 * Asks for a number of blank QSL labels and adds that many blank entries to the QSL queue. The box
 * takes at most three characters, so the count tops out at 999. Imprimir shows the status window
 * while it queues, and on success it shows the queue notice and closes. Cancel beeps and closes
 * with nothing queued.
 */
#include "qsl/WEtiqQSLVacias.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

#include "core/FiltroNumerico.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/VB.h"
#include "qsl/ColaQSL.h"

WEtiqQSLVacias::WEtiqQSLVacias() : vb::Form(QStringLiteral("WEtiqQSLVacias")) {
    SetSize(4680, 2100);
    SetBorderStyle(Border::Fixed);
    SetStartUpPosition(StartUp::CenterOwner);
    LNroEtiq = Add<QLabel>(QStringLiteral("LNroEtiq"), 570, 465, 1980, 240);
    TBNroEtiq = Add<QLineEdit>(QStringLiteral("TBNroEtiq"), 2895, 435, 675, 285);
    TBNroEtiq->setMaxLength(3);
    BImprimir = Add<QPushButton>(QStringLiteral("BImprimir"), 450, 1110, 1515, 675);
    BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), 2610, 1110, 1545, 660);
    SetDefaultButton(BImprimir);
    SetCancelButton(BCancelar);
    vb::OnChange(TBNroEtiq, [this] { TBNroEtiq_Change(); });
    vb::OnGotFocus(TBNroEtiq, [this] { TBNroEtiq_GotFocus(); });
    connect(BImprimir, &QPushButton::clicked, this, &WEtiqQSLVacias::BImprimir_Click);
    connect(BCancelar, &QPushButton::clicked, this, &WEtiqQSLVacias::BCancelar_Click);
}

void WEtiqQSLVacias::Form_Load() {
    SetCaption(ObtenerTexto(QStringLiteral("WImprEtiqQSLVacias")));
    LNroEtiq->setText(ObtenerTexto(QStringLiteral("NroEtiquetas:")));
    BImprimir->setText(ObtenerTexto(QStringLiteral("BImprimir")));
    BCancelar->setText(ObtenerTexto(QStringLiteral("BCancelar")));
    TBNroEtiq->setToolTip(ObtenerTexto(QStringLiteral("TTTNroEtiq")));
    BImprimir->setToolTip(ObtenerTexto(QStringLiteral("TTTBImprimir")));
    BCancelar->setToolTip(ObtenerTexto(QStringLiteral("TTTBCancelarSolo")));
    SetHelpContextID(134);
    // The box starts empty each time the dialog loads.
    TBNroEtiq->clear();
}

void WEtiqQSLVacias::TBNroEtiq_Change() { FiltrarCajaNumerica(TBNroEtiq, 3, 0); }

void WEtiqQSLVacias::TBNroEtiq_GotFocus() { vb::SelectAllText(TBNroEtiq); }

// The button never beeps. The blank labels go into the queue in one
// transaction, so a failure leaves the queue as it was.
void WEtiqQSLVacias::BImprimir_Click() {
    const int n = static_cast<int>(vb::Val(TBNroEtiq->text()));
    // A count of zero or less does nothing, and the dialog stays open.
    if (n <= 0) return;
    try {
        CierreEstado cierre;
        WEstado& estado = WEstado::Instancia();
        estado.Show();
        estado.SetLabel1(ObtenerTexto(QStringLiteral("ImpresionEnCurso")));
        estado.SetBarVisible(false);
        estado.Refresh();
        // n copies of one blank entry are passed in a single call.
        AnyadirAColaQSLs(std::vector<ContactoCola>(n, EtiquetaEnBlancoCola()));
    } catch (const db::Error& e) {
        // After a database error, the error is reported and the dialog stays open with its count,
        // with no queue notice.
        InformarErrorCola(e);
        return;
    }
    // Reached only when queuing succeeded.
    MostrarAvisoCola();
    Unload();
}

void WEtiqQSLVacias::BCancelar_Click() {
    vb::Pitido(vb::Boton::Cancelar);
    Unload();
}
