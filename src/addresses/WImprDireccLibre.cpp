/*
 * Lays out and prints an envelope for an address typed into six boxes. CajasDireccion creates each
 * box with its caption and calls back on every change to lay the sample out again. Form_Load sets
 * cargando_ while captions are set, so that no layout runs before the format is read. It then
 * loads the envelope format, enables the boxes by its flags and lays out. Recargar repeats those
 * last three steps after the format window closes. It leaves the typed texts alone.
 */
#include "addresses/WImprDireccLibre.h"

#include <QLabel>
#include <QLineEdit>

#include <tuple>

#include "core/Textos.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/VB.h"

using namespace direcc;

namespace {

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

}  // namespace

WImprDireccLibre::WImprDireccLibre() : WSobre(QStringLiteral("WImprDireccLibre")) {
    SetSize(6375, 6510);
    SetBorderStyle(Border::Fixed);
    SetStartUpPosition(StartUp::CenterScreen);
    // Each pair is the box's rectangle, then its caption's place, in element order.
    cajas_.Crear(this,
                 {{{QRectF(960, 240, 1095, 285), QPointF(120, 240)},
                   {QRectF(3000, 240, 3135, 285), QPointF(2280, 240)},
                   {QRectF(960, 600, 5145, 285), QPointF(135, 630)},
                   {QRectF(960, 990, 5145, 285), QPointF(135, 1020)},
                   {QRectF(960, 1395, 5145, 285), QPointF(120, 1425)},
                   {QRectF(960, 1800, 2295, 285), QPointF(120, 1830)}}},
                 [this] {
                     // Changes made while the window loads do not lay out the sample.
                     if (!cargando_) ComponerMuestraDireccion();
                 });
    // The unpack order must match the element order of the pairs above.
    std::tie(LIndicativo1, LNombre1, LLinea11, LLinea21, LLinea31, LPais1) = cajas_.Rotulos();
    std::tie(TBIndicativo, TBNombre, TBLinea1, TBLinea2, TBLinea3, TBPais) = cajas_.Cajas();
    CrearSobre(QRectF(120, 2280, 6135, 3135), QPointF(240, 5640), QPointF(2400, 5640), QPointF(4560, 5655));
}

std::array<QLineEdit*, kElementos> WImprDireccLibre::Cajas() const { return cajas_.cajas; }

std::array<QLabel*, kElementos> WImprDireccLibre::Rotulos() const { return cajas_.rotulos; }

void WImprDireccLibre::Form_Load() {
    cargando_ = true;
    muestra_ = MuestraInicial();
    TopIndicativo = vb::CInt(muestra_[Lindicativo].top);
    SetCaption(T("WImprDireccLibre"));
    TextosSobre("TTTBCancelar");
    cajas_.Textos();
    SetHelpContextID(55);
    // Cleared before the format load, so the enabling and layout steps after it behave as after
    // any user edit.
    cargando_ = false;
    CargarFormatoSobre();
    HabilitarCajasSobre();
    ComponerMuestraDireccion();
}

// Only the format is used from the row; its stored texts are dropped.
void WImprDireccLibre::CargarFormatoSobre() { formato_ = CargarFormatoDireccion(Prefijo::Sobre, true).formato; }

void WImprDireccLibre::HabilitarCajasSobre() { cajas_.Habilitar(formato_); }

EntradaMuestra WImprDireccLibre::Entrada() const {
    EntradaMuestra in;
    in.imprimir = formato_.Flags();
    // The sample takes the typed lines, and the call sign comes from its box.
    in.tecleados = cajas_.Tecleados();
    in.indicativo = TBIndicativo->text();
    in.topIndicativo = TopIndicativo;
    return in;
}

void WImprDireccLibre::Recargar() {
    CargarFormatoSobre();
    HabilitarCajasSobre();
    ComponerMuestraDireccion();
}
