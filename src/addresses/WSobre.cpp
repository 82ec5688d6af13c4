#include "addresses/WSobre.h"

#include <QPushButton>
#include <QStyle>

#include "addresses/ImprimirSobre.h"
#include "addresses/MarcoMuestraDireccion.h"
#include "addresses/WConfigImprDirecc.h"
#include "core/Textos.h"
#include "platform/Beep.h"
#include "platform/Events.h"

namespace direcc {

namespace {

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

}  // namespace

void WSobre::CrearSobre(const QRectF& muestra, const QPointF& cambiar, const QPointF& imprimir,
                        const QPointF& cancelar) {
    FMuestra = new MarcoMuestraDireccion(this);
    vb::SetControlName(FMuestra, QStringLiteral("FMuestra"));
    vb::Place(FMuestra, muestra.left(), muestra.top(), muestra.width(), muestra.height());
    BCambiarFormato = Add<QPushButton>("BCambiarFormato", cambiar.x(), cambiar.y(), 1545, 660);
    BImprimir = Add<QPushButton>("BImprimir", imprimir.x(), imprimir.y(), 1515, 675);
    BCancelar = Add<QPushButton>("BCancelar", cancelar.x(), cancelar.y(), 1545, 660);
    BCambiarFormato->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    BImprimir->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    BCancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    SetDefaultButton(BImprimir);
    SetCancelButton(BCancelar);
    vb::OnClick(BImprimir, [this] { BotonImprimirSobre(muestra_, formato_, formato_.Flags()); });
    vb::OnClick(BCambiarFormato, [this] { BCambiarFormato_Click(); });
    vb::OnClick(BCancelar, [this] {
        vb::Pitido(vb::Boton::Cancelar);
        Unload();
    });
}

void WSobre::TextosSobre(const char* tipCancelar) {
    FMuestra->SetTitulo(T("WConfigImprDireccFMuestra"));
    BImprimir->setText(T("BImprimir"));
    BCancelar->setText(T("BCancelar"));
    BCambiarFormato->setText(T("BCambiarFmto"));
    BImprimir->setToolTip(T("TTTBImprimir"));
    BCancelar->setToolTip(T(tipCancelar));
    BCambiarFormato->setToolTip(T("TTTBCambiarFmto"));
}

void WSobre::ComponerMuestraDireccion() {
    direcc::ComponerMuestraDireccion(muestra_, formato_, Entrada());
    FMuestra->Mostrar(muestra_);
}

void WSobre::BCambiarFormato_Click() {
    vb::Pitido(vb::Boton::Otro);
    vb::Instance<WConfigImprDirecc>().ShowModal();
    Recargar();
}

}  // namespace direcc
