/*
 * Lays out and prints address labels for an address typed into six boxes. Above the sample sits a
 * frame holding the sheet type and the label count. The constructor builds the boxes, that frame,
 * the sample and the buttons. Form_Load sets captions under cargando_, so that the boxes' change
 * callback lays nothing out. Recargar then reads the label format and the type, then the geometry.
 * After that it enables the boxes by the stored flags and lays out, leaving the typed texts in
 * place.
 */
#include "addresses/WImprEtiqDireccLibre.h"

#include <QGroupBox>
#include <QLineEdit>

#include <tuple>

#include "addresses/MarcoMuestraDireccion.h"
#include "core/Textos.h"
#include "platform/VB.h"

using namespace direcc;

WImprEtiqDireccLibre::WImprEtiqDireccLibre() : WEtiquetas(QStringLiteral("WImprEtiqDireccLibre")) {
    SetSize(6540, 6780);
    SetBorderStyle(Border::Fixed);
    SetStartUpPosition(StartUp::CenterScreen);
    cajas_.Crear(this,
                 {{{QRectF(1035, 150, 1095, 285), QPointF(195, 150)},
                   {QRectF(3075, 150, 3135, 285), QPointF(2355, 150)},
                   {QRectF(1035, 510, 5145, 285), QPointF(210, 540)},
                   {QRectF(1035, 900, 5145, 285), QPointF(210, 930)},
                   {QRectF(1035, 1305, 5145, 285), QPointF(195, 1335)},
                   {QRectF(1035, 1710, 2295, 285), QPointF(195, 1740)}}},
                 [this] {
                     // Changes made while the window loads do not lay out the sample.
                     if (!cargando_) ComponerMuestraDireccion();
                 });
    std::tie(LIndicativo1, LNombre1, LLinea11, LLinea21, LLinea31, LPais1) = cajas_.Rotulos();
    std::tie(TBIndicativo, TBNombre, TBLinea1, TBLinea2, TBLinea3, TBPais) = cajas_.Cajas();
    Frame1 = Add<QGroupBox>("Frame1", 195, 2145, 6135, 930);
    // Sheet controls are placed in Frame1's coordinates.
    CrearHoja(QPointF(240, 240), QRectF(1515, 195, 4470, 285), QPointF(240, 585), QPointF(2760, 525), Frame1);
    CrearSobre(QRectF(180, 3210, 6135, 2655), QPointF(285, 5985), QPointF(2460, 6000), QPointF(4620, 6000));
    // 5985 - 3210 - 120 = 2655, the sample's design height, so the sample never grows past its
    // frame.
    FMuestra->SetAltoMaximo(5985 - 3210 - 120);
}

void WImprEtiqDireccLibre::Form_Load() {
    cargando_ = true;
    muestra_ = MuestraInicial();
    TopIndicativo = vb::CInt(muestra_[Lindicativo].top);
    SetCaption(ObtenerTexto(QStringLiteral("WImprEtiqDireccLibre")));
    cajas_.Textos();
    TextosHoja();
    TextosSobre("TTTBCancelar");
    SetHelpContextID(100);
    cargando_ = false;
    Recargar();
}

void WImprEtiqDireccLibre::CargarFormatoEtiquetas() {
    const FilaFormato fila = CargarFormatoDireccion(Prefijo::Etiqueta, true);
    // Only the format and the sheet part of the row are used; its texts are not.
    formato_ = fila.formato;
    CargarHoja(fila);
}

EntradaMuestra WImprEtiqDireccLibre::Entrada() const {
    EntradaMuestra in;
    in.imprimir = formato_.Flags();
    in.tecleados = cajas_.Tecleados();
    in.indicativo = TBIndicativo->text();
    in.topIndicativo = TopIndicativo;
    return ConEtiqueta(in);
}

void WImprEtiqDireccLibre::Recargar() {
    CargarFormatoEtiquetas();
    CargarGeometria();
    // Enabling follows the flags just read, so a format change can switch boxes on or off.
    HabilitarCajasEtiquetas();
    ComponerMuestraDireccion();
}
