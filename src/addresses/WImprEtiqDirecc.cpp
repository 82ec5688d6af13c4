/*
 * Shows and prints address labels for one stored address. The constructor stacks the sheet
 * controls above the sample and the buttons. Form_Load sets the caption and help topic from the
 * hand-over variables, then lets Recargar do the loading. Recargar must read the address, format
 * and sheet type before the geometry, because the geometry comes from the type that CargarHoja
 * shows.
 */
#include "addresses/WImprEtiqDirecc.h"

#include "addresses/MarcoMuestraDireccion.h"
#include "addresses/TraspasoDirecc.h"
#include "core/Textos.h"
#include "platform/VB.h"

using namespace direcc;

WImprEtiqDirecc::WImprEtiqDirecc() : WEtiquetas(QStringLiteral("WImprEtiqDirecc")) {
    SetSize(6645, 5580);
    SetBorderStyle(Border::Fixed);
    SetStartUpPosition(StartUp::CenterScreen);
    CrearHoja(QPointF(360, 240), QRectF(1785, 210, 4575, 285), QPointF(360, 720), QPointF(2880, 660));
    CrearSobre(QRectF(240, 1320, 6135, 3135), QPointF(360, 4680), QPointF(2520, 4695), QPointF(4680, 4695));
    // The gap from the sample's top at 1320 to the buttons at 4680, less 120, caps the sample at
    // 3240 twips.
    FMuestra->SetAltoMaximo(4680 - 1320 - 120);
}

void WImprEtiqDirecc::Form_Load() {
    muestra_ = MuestraInicial();
    TopIndicativo = vb::CInt(muestra_[Lindicativo].top);
    SetCaption(ObtenerTexto(AccionDirecc == QLatin1String("Agenda") ? QStringLiteral("WImprEtiqDireccAgenda")
                            : ImprDirPcpal                          ? QStringLiteral("WImprEtiqDireccPcpal")
                                                                    : QStringLiteral("WImprEtiqDireccSec")));
    TextosHoja();
    TextosSobre("TTTBCancelarSolo");
    SetHelpContextID(ImprDirPcpal ? 53 : 54);
    // The first load is the same as a reload after the format window.
    Recargar();
}

bool WImprEtiqDirecc::CargarEtiquetas() {
    const FilaFormato fila = CargarFormatoDireccion(Prefijo::Etiqueta, ImprDirPcpal);
    std::array<QString, kElementos> textos;
    if (!DireccionGuardada(fila, textos)) return false;
    TextoIndicativo = textos[EIndicativo];
    for (int i = 0; i < kElementos; ++i) PonerTexto(muestra_[i], textos[size_t(i)]);
    formato_ = fila.formato;
    CargarHoja(fila);
    return true;
}

EntradaMuestra WImprEtiqDirecc::Entrada() const {
    EntradaMuestra in;
    in.imprimir = formato_.Flags();
    in.indicativo = TextoIndicativo;
    in.topIndicativo = TopIndicativo;
    // Adds the label's size so the sample takes its shape.
    return ConEtiqueta(in);
}

void WImprEtiqDirecc::Recargar() {
    // A missing entry has already closed the window, so the geometry and layout are skipped.
    if (!CargarEtiquetas()) return;
    CargarGeometria();
    ComponerMuestraDireccion();
}
