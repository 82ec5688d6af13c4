/*
 * Label variant of the address-format window. It adds a sheet type combo, a last-row check box and
 * a user-sheet button to the base class's elements. The chosen type and the user's sheet give
 * hoja_, which sets the sample's label size through Entrada and goes with the printed sample
 * sheet. Saving stores the type and the check box beside the base format. modificado_ is set only
 * when the type or the check box differs from its loaded value.
 */
#include "addresses/WConfigImprEtiqDirecc.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "addresses/EtiquetasDireccion.h"
#include "addresses/MarcoMuestraDireccion.h"
#include "addresses/SitioEtiquetas.h"
#include "core/Textos.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/VB.h"

using namespace direcc;

namespace {

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

}  // namespace

WConfigImprEtiqDirecc::WConfigImprEtiqDirecc()
    : WFormatoDireccion(QStringLiteral("WConfigImprEtiqDirecc"), Prefijo::Etiqueta) {
    SetSize(6870, 6780);
    SetBorderStyle(Border::Fixed);
    LTipoEtiq = Add<QLabel>("LTipoEtiq", 360, 135, 1455, 255);
    CTipoEtiq = Add<vb::ComboBox>("CTipoEtiq", 1800, 120, 4815, 315);
    CTipoEtiq->SetStyle(vb::ComboBox::DropdownList);
    CBUltimaLinea = Add<vb::CheckBox>("CBUltimaLinea", 360, 600, 5415, 255);
    CrearElementos({QPointF(120, 960), QPointF(3480, 960), QPointF(120, 1680), QPointF(3480, 1680),
                    QPointF(120, 2400), QPointF(3480, 2400)},
                   QRectF(120, 3120, 6135, 2655));
    // The sample frame may grow down to the buttons: 6000 - 3120 - 120 = 2760 twips.
    FMuestra->SetAltoMaximo(6000 - 3120 - 120);
    BEtiqUsu = Add<QPushButton>("BEtiqUsu", 360, 6000, 1515, 675);
    BImprMuestra = Add<QPushButton>("BImprMuestra", 1920, 6000, 1515, 675);
    BAceptar = Add<QPushButton>("BAceptar", 3480, 6000, 1515, 675);
    BCancelar = Add<QPushButton>("BCancelar", 5040, 6000, 1545, 660);
    BEtiqUsu->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    BImprMuestra->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    SetOkCancelButtons(BAceptar, BCancelar);
    vb::OnClick(CTipoEtiq, [this] { CTipoEtiq_Click(); });
    vb::OnClick(CBUltimaLinea, [this] { CBUltimaLinea_Click(); });
    vb::OnClick(BEtiqUsu, [this] { BEtiqUsu_Click(); });
    vb::OnClick(BImprMuestra, [this] { BImprMuestra_Click(); });
    vb::OnClick(BAceptar, [this] { Aceptar(); });
    vb::OnClick(BCancelar, [this] { BCancelar_Click(); });
}

void WConfigImprEtiqDirecc::Form_Load() {
    TopIndicativo = vb::CInt(360.0);
    // While cargando_ is true, CTipoEtiq_Click skips its geometry work, so selecting the loaded
    // type does not recompute the sheet before usuario_ has been read.
    cargando_ = true;
    SetCaption(T("WConfigImprEtiqDirecc"));
    TextosElementos();
    LTipoEtiq->setText(T("TipoDeEtiqueta:"));
    HacerSitioAEtiquetas({LTipoEtiq}, 1800, {}, {CTipoEtiq});
    CTipoEtiq->Clear();
    for (const char* k : {"TipoEtiq1", "TipoEtiq2", "TipoEtiq3", "TipoEtiqUsuario"}) CTipoEtiq->AddItem(T(k));
    CTipoEtiq->setToolTip(T("TTTCTipoEtiq"));
    CBUltimaLinea->setText(T("WConfigImprEtiqDireccCBUltimaLinea"));
    CBUltimaLinea->setToolTip(T("TTTUltimaLinea"));
    vb::SetButtonCaption(BEtiqUsu, T("BEtiqUsu"));
    vb::SetButtonCaption(BImprMuestra, T("BImprMuestra"));
    vb::SetButtonCaption(BAceptar, T("BAceptar"));
    vb::SetButtonCaption(BCancelar, T("BCancelar"));
    BEtiqUsu->setToolTip(T("TTTBEtiqUsu"));
    BImprMuestra->setToolTip(T("TTTBImprMuestra"));
    BAceptar->setToolTip(T("TTTBAceptar"));
    BCancelar->setToolTip(T("TTTBCancelar"));
    SetHelpContextID(10);
    const FilaFormato fila = CargarFormato();
    // A type this window never stores selects nothing: the sheet is then the user's.
    CTipoEtiq->SetText(TextoTipoEtiq(fila.TipoEtiq));
    // The loaded type and check state are kept so later clicks can compare against them. Returning
    // to the loaded value does not clear modificado_ again.
    tipoCargado_ = CTipoEtiq->Text();
    ultimaLineaCargada_ = fila.UltimaLinea;
    CBUltimaLinea->SetValue(fila.UltimaLinea ? 1 : 0);
    // Read before CargarGeometriaEtiqueta, which takes the user's sheet as an argument.
    usuario_ = LeerEtiqUsuarioDireccion();
    modificado_ = false;
    // Called with cargando_ still true, which is passed on to the geometry load.
    CargarGeometriaEtiqueta();
    ComponerMuestraDireccion();
    cargando_ = false;
}

// The base sample input gets the chosen sheet's label width and height.
EntradaMuestra WConfigImprEtiqDirecc::Entrada() const {
    EntradaMuestra in = WFormatoDireccion::Entrada();
    in.anchoEtiq = hoja_.Ancho;
    in.altoEtiq = hoja_.Alto;
    return in;
}

void WConfigImprEtiqDirecc::GuardarFormatoDireccion() {
    // The combo text is turned back into a stored type, and the check box into a bool.
    direcc::GuardarFormatoDireccion(Prefijo::Etiqueta, formato_, Cajas(),
                                    HojaFormato{TipoEtiqDeTexto(CTipoEtiq->Text()), CBUltimaLinea->Value() != 0});
}

void WConfigImprEtiqDirecc::CargarGeometriaEtiqueta() {
    // Takes the combo text, the loading flag, the user's sheet and DefinirHojaUsuarioDireccion,
    // and keeps the resulting sheet for the sample and for printing.
    hoja_ = direcc::CargarGeometriaEtiqueta(CTipoEtiq->Text(), cargando_, usuario_, DefinirHojaUsuarioDireccion);
}

void WConfigImprEtiqDirecc::CTipoEtiq_Click() {
    // Only a type different from the loaded one marks the window changed.
    if (CTipoEtiq->Text() != tipoCargado_) modificado_ = true;
    // The load sets the geometry itself once the type is in.
    if (cargando_) return;
    CargarGeometriaEtiqueta();
    ComponerMuestraDireccion();
}

void WConfigImprEtiqDirecc::CBUltimaLinea_Click() {
    // Compares the check box's state with the loaded one before marking a change.
    if ((CBUltimaLinea->Value() != 0) != ultimaLineaCargada_) modificado_ = true;
}

// The user-sheet dialog stores its own columns: the type and the modified
// flag stay as they were.
void WConfigImprEtiqDirecc::BEtiqUsu_Click() {
    vb::Pitido(vb::Boton::Otro);
    DefinirHojaUsuarioDireccion();
    // Re-read after the dialog so the new user sheet reaches the geometry and the sample.
    usuario_ = LeerEtiqUsuarioDireccion();
    CargarGeometriaEtiqueta();
    ComponerMuestraDireccion();
}

void WConfigImprEtiqDirecc::BImprMuestra_Click() {
    // The sample sheet uses the window's current format, boxes, sheet and last-row choice, saved
    // or not.
    HojasEtiquetas h;
    h.muestra = &muestra_;
    h.formato = formato_;
    h.imprimir = Cajas();
    h.hoja = hoja_;
    h.ultimaLinea = CBUltimaLinea->Value() != 0;
    BotonImprimirMuestraEtiquetas(h);
}

void WConfigImprEtiqDirecc::BCancelar_Click() {
    vb::Pitido(vb::Boton::Cancelar);
    Unload();
}
