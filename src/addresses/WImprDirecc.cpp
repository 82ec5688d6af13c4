/*
 * Shows and prints the envelope of one stored address. The constructor places the sample and
 * buttons. Form_Load picks the caption and help topic from the hand-over variables, then loads and
 * lays out the sample. CargarSobre reads the envelope row and the address. The sample prints with
 * the stored flags, and Recargar repeats the load after the format window closes.
 */
#include "addresses/WImprDirecc.h"

#include "addresses/TraspasoDirecc.h"
#include "core/Textos.h"
#include "platform/VB.h"

using namespace direcc;

namespace {

// "Agenda" in the hand-over means an address-book entry.
bool DeLaAgenda() { return AccionDirecc == QLatin1String("Agenda"); }

}  // namespace

WImprDirecc::WImprDirecc() : WSobre(QStringLiteral("WImprDirecc")) {
    SetSize(6570, 4380);
    SetBorderStyle(Border::Fixed);
    CrearSobre(QRectF(240, 120, 6135, 3135), QPointF(360, 3480), QPointF(2520, 3480), QPointF(4680, 3495));
}

void WImprDirecc::Form_Load() {
    muestra_ = MuestraInicial();
    // The call sign's top is taken from the design sample before any load.
    TopIndicativo = vb::CInt(muestra_[Lindicativo].top);
    SetCaption(ObtenerTexto(DeLaAgenda()   ? QStringLiteral("WImprDireccAgenda")
                            : ImprDirPcpal ? QStringLiteral("WImprDireccPcpal")
                                           : QStringLiteral("WImprDireccSec")));
    TextosSobre("TTTBCancelarSolo");
    SetHelpContextID(ImprDirPcpal ? 51 : 52);
    // When the entry is gone the window is already unloading, so nothing is laid out.
    if (!CargarSobre()) return;
    ComponerMuestraDireccion();
}

bool WImprDirecc::CargarSobre() {
    // The main or secondary row follows ImprDirPcpal.
    const FilaFormato fila = CargarFormatoDireccion(Prefijo::Sobre, ImprDirPcpal);
    std::array<QString, kElementos> textos;
    if (!DireccionGuardada(fila, textos)) return false;
    TextoIndicativo = textos[EIndicativo];
    for (int i = 0; i < kElementos; ++i) PonerTexto(muestra_[i], textos[size_t(i)]);
    formato_ = fila.formato;
    return true;
}

EntradaMuestra WImprDirecc::Entrada() const {
    EntradaMuestra in;
    // The stored flags decide which lines show, since this window has no print boxes.
    in.imprimir = formato_.Flags();
    in.indicativo = TextoIndicativo;
    in.topIndicativo = TopIndicativo;
    return in;
}

void WImprDirecc::Recargar() {
    if (CargarSobre()) ComponerMuestraDireccion();
}
