/*
 * Envelope variant of the address-format window. The constructor places the six elements and the
 * sample frame through CrearElementos, then adds the sample, accept and cancel buttons. Aceptar is
 * the base class's own. Form_Load sets the texts, loads the stored format and composes the sample.
 */
#include "addresses/WConfigImprDirecc.h"

#include <QPushButton>
#include <QStyle>

#include "addresses/ImprimirSobre.h"
#include "core/Textos.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/VB.h"

using namespace direcc;

namespace {

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

}  // namespace

WConfigImprDirecc::WConfigImprDirecc() : WFormatoDireccion(QStringLiteral("WConfigImprDirecc"), Prefijo::Sobre) {
    SetSize(6795, 6555);
    SetBorderStyle(Border::Fixed);
    CrearElementos({QPointF(120, 120), QPointF(3480, 120), QPointF(120, 840), QPointF(3480, 840), QPointF(120, 1560),
                    QPointF(3480, 1560)},
                   QRectF(360, 2400, 6135, 3135));
    BImprMuestra = Add<QPushButton>("BImprMuestra", 480, 5760, 1515, 675);
    BAceptar = Add<QPushButton>("BAceptar", 2655, 5745, 1515, 675);
    BCancelar = Add<QPushButton>("BCancelar", 4800, 5760, 1545, 660);
    BImprMuestra->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    SetOkCancelButtons(BAceptar, BCancelar);
    vb::OnClick(BImprMuestra, [this] { BImprMuestra_Click(); });
    vb::OnClick(BAceptar, [this] { Aceptar(); });
    vb::OnClick(BCancelar, [this] { BCancelar_Click(); });
}

void WConfigImprDirecc::Form_Load() {
    // vb::CInt(360.0) gives 360, the top given to the call sign before the sample is composed.
    TopIndicativo = vb::CInt(360.0);
    SetCaption(T("WConfigImprDirecc"));
    TextosElementos();
    vb::SetButtonCaption(BAceptar, T("BAceptar"));
    vb::SetButtonCaption(BCancelar, T("BCancelar"));
    vb::SetButtonCaption(BImprMuestra, T("BImprMuestra"));
    BAceptar->setToolTip(T("TTTBAceptar"));
    BCancelar->setToolTip(T("TTTBCancelar"));
    BImprMuestra->setToolTip(T("TTTBImprMuestra"));
    SetHelpContextID(1);
    CargarFormato();
    // Cleared after CargarFormato, so filling the controls from the stored format does not count
    // as a change.
    modificado_ = false;
    ComponerMuestraDireccion();
}

// Prints muestra_ with the current formato_ and element boxes, whether or not they have been
// saved.
void WConfigImprDirecc::BImprMuestra_Click() { BotonImprimirSobre(muestra_, formato_, Cajas()); }

void WConfigImprDirecc::BCancelar_Click() {
    vb::Pitido(vb::Boton::Cancelar);
    Unload();
}
