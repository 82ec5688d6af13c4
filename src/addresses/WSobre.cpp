/*
 * Provides the shared part of the envelope and label print windows. CrearSobre builds the sample
 * frame and three buttons, and TextosSobre sets their texts. ComponerMuestraDireccion lays the
 * sample out from formato_ and the subclass's Entrada, then shows it. The change-format button
 * opens the format window modally and then calls the subclass's Recargar. DireccionGuardada gives
 * a stored-address window its texts, either from the settings row or from the address book.
 */
#include "addresses/WSobre.h"

#include <QPushButton>
#include <QStyle>

#include "addresses/Direcciones.h"
#include "addresses/ImprimirSobre.h"
#include "addresses/MarcoMuestraDireccion.h"
#include "addresses/TraspasoDirecc.h"
#include "addresses/WConfigImprDirecc.h"
#include "core/Textos.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/MsgBox.h"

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
    // Enter prints and Escape closes.
    SetDefaultButton(BImprimir);
    SetCancelButton(BCancelar);
    vb::OnClick(BImprimir, [this] { Imprimir(); });
    vb::OnClick(BCambiarFormato, [this] { BCambiarFormato_Click(); });
    vb::OnClick(BCancelar, [this] {
        vb::Pitido(vb::Boton::Cancelar);
        Unload();
    });
}

void WSobre::TextosSobre(const char* tipCancelar) {
    FMuestra->SetTitulo(T("WConfigImprDireccFMuestra"));
    vb::SetButtonCaption(BImprimir, T("BImprimir"));
    vb::SetButtonCaption(BCancelar, T("BCancelar"));
    vb::SetButtonCaption(BCambiarFormato, T("BCambiarFmto"));
    BImprimir->setToolTip(T("TTTBImprimir"));
    BCancelar->setToolTip(T(tipCancelar));
    BCambiarFormato->setToolTip(T("TTTBCambiarFmto"));
}

void WSobre::ComponerMuestraDireccion() {
    direcc::ComponerMuestraDireccion(muestra_, formato_, Entrada());
    FMuestra->Mostrar(muestra_);
}

// Prints an envelope from the sample as laid out and the stored flags; the window stays open.
void WSobre::Imprimir() { BotonImprimirSobre(muestra_, formato_, formato_.Flags()); }

void WSobre::AbrirFormato() { vb::Instance<WConfigImprDirecc>().ShowModal(); }

void WSobre::BCambiarFormato_Click() {
    vb::Pitido(vb::Boton::Otro);
    AbrirFormato();
    // Runs as soon as the modal window returns, whether the user saved there or not.
    Recargar();
}

bool WSobre::DireccionGuardada(const FilaFormato& fila, std::array<QString, kElementos>& textos) {
    // The row's own texts serve unless the hand-over names an address-book entry.
    textos = fila.textos;
    if (AccionDirecc != QLatin1String("Agenda")) return true;
    // The entry is looked up again by id, call sign and name, since it may have changed since it
    // was listed.
    const std::optional<EntradaDirecc> e = LeerEntradaDirecc(IdDirecc, IndicativoDirecc, NombreDirecc);
    if (!e) {
        // The entry went missing since it was listed: nothing to print.
        vb::MsgBox(T("NoRegistros"), vb::vbInformation | vb::vbOKOnly, T("Atencion"));
        // The window closes here, so callers only need to stop on false.
        Unload();
        return false;
    }
    // Call sign, name, then the three lines and the country (QSQ between them is not printed).
    textos = {e->Campos[0], e->Campos[1], e->Campos[3], e->Campos[4], e->Campos[5], e->Campos[6]};
    return true;
}

}  // namespace direcc
