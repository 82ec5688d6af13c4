/*
 * Edits the QSL label settings and keeps a sample label in step with them. Form_Load reads the
 * stored row into guardada_ and fills the controls with cargando_ set, so no handler composes the
 * sample or asks questions. It then picks the sheet geometry and composes the sample once. The
 * option handlers pass through Cambio, and the font buttons through CambiarFuente. Both raise
 * modificado_ when a value differs from guardada_, then recompose from the unsaved controls
 * through ComponerMuestraQSL. EstablecerGeometria turns the chosen sheet type into hoja_, which
 * sizes the sample and the printed sheet, and GuardarConfigQSL writes the row on accept or when
 * the close prompt asks for it.
 */
#include "qsl/WConfigImprEtiqQSL.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include "core/DatosModificados.h"

#include "core/Globales.h"
#include "core/Textos.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/SSTab.h"
#include "platform/VB.h"
#include "qsl/ImpresionEtiquetas.h"
#include "qsl/MarcoMuestra.h"
#include "qsl/WConfigEtiqUsuario.h"

using namespace qsl;

namespace {

// Text stored under a key, through ObtenerTexto; the combo items are filled and later compared
// through this same lookup.
QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

// Frame titles in the colours of the layout: the group frames bold.
void Titulo(QGroupBox* marco, unsigned int color, bool negrita) {
    // The frame title takes the packed colour, and the group frames also get bold text.
    marco->setStyleSheet(QStringLiteral("QGroupBox { color: %1; %2 border: 1px solid palette(mid); border-radius: 2px; "
                                        "margin-top: 0.6em; } QGroupBox::title { subcontrol-origin: margin; "
                                        "left: 6px; padding: 0 2px; }")
                             .arg(vb::PackedColor(color).name(), negrita ? "font-weight: bold;" : ""));
}

// Any Tipo other than "Direccion" makes the dialog edit the QSL labels' sheet. ShowModal returns
// only when the dialog closes, so callers read the sheet from the database again afterwards.
void AbrirHojaUsuario() {
    WConfigEtiqUsuario& hoja = vb::Instance<WConfigEtiqUsuario>();
    hoja.Tipo = QStringLiteral("QSL");
    hoja.ShowModal();
}

}  // namespace

WConfigImprEtiqQSL::WConfigImprEtiqQSL() : vb::Form(QStringLiteral("WConfigImprEtiqQSL")) {
    SetSize(9390, 6780);
    SetBorderStyle(Border::Fixed);
    LTipoEtiq = Add<QLabel>("LTipoEtiq", 180, 150, 495, 255);
    CTipoEtiq = Add<vb::ComboBox>("CTipoEtiq", 705, 75, 4815, 315);
    CTipoEtiq->SetStyle(vb::ComboBox::DropdownList);
    CBUltimaLinea = Add<vb::CheckBox>("CBUltimaLinea", 5655, 135, 3600, 255);

    SSTab2 = Add<vb::SSTab>("SSTab2", 150, 540, 9105, 2340);
    SSTab2->SetTabs(2);
    // Page 0 holds the additional lines and page 1 the basic groups; Form_Load opens page 1.
    QWidget* adicional = SSTab2->Page(0);
    QWidget* basica = SSTab2->Page(1);

    FCabecera = Add<QGroupBox>("FCabecera", 555, 420, 3315, 960, basica);
    CBCabecera = Add<vb::CheckBox>("CBCabecera", 240, 240, 1575, 255, FCabecera);
    BCabecera = Add<QPushButton>("BCabecera", 180, 570, 1680, 285, FCabecera);
    FIdioma = Add<QGroupBox>("FIdioma", 1950, 135, 1290, 735, FCabecera);
    OBIngles = Add<QRadioButton>("OBIngles", 120, 225, 1140, 240, FIdioma);
    OBEspanyol = Add<QRadioButton>("OBEspanyol", 120, 465, 1140, 240, FIdioma);

    FIndicativo = Add<QGroupBox>("FIndicativo", 4065, 420, 2085, 960, basica);
    CBIndicativo = Add<vb::CheckBox>("CBIndicativo", 240, 240, 1575, 255, FIndicativo);
    BIndicativo = Add<QPushButton>("BIndicativo", 180, 570, 1680, 285, FIndicativo);

    FDatos = Add<QGroupBox>("FDatos", 525, 1395, 3390, 870, basica);
    CBDatos = Add<vb::CheckBox>("CBDatos", 240, 240, 1575, 255, FDatos);
    BDatos = Add<QPushButton>("BDatos", 180, 525, 1680, 285, FDatos);
    FFrecuencia = Add<QGroupBox>("FFrecuencia", 1950, 90, 1350, 735, FDatos);
    OBMHz = Add<QRadioButton>("OBMHz", 120, 225, 1200, 240, FFrecuencia);
    OBMHzKHz = Add<QRadioButton>("OBMHzKHz", 120, 465, 1200, 240, FFrecuencia);

    FUsuario = Add<QGroupBox>("FUsuario", 4110, 1395, 4815, 870, basica);
    CBUsuario = Add<vb::CheckBox>("CBUsuario", 240, 240, 1500, 255, FUsuario);
    BUsuario = Add<QPushButton>("BUsuario", 1800, 225, 1800, 285, FUsuario);
    TBUsuario = Add<QLineEdit>("TBUsuario", 210, 555, 4470, 285, FUsuario);
    TBUsuario->setMaxLength(70);

    FInfo = Add<QGroupBox>("FInfo", 330, 420, 8430, 1860, adicional);
    CBInfo = Add<vb::CheckBox>("CBInfo", 240, 270, 1200, 255, FInfo);
    BInfo = Add<QPushButton>("BInfo", 1380, 255, 1800, 285, FInfo);
    FComentario = Add<QGroupBox>("FComentario", 225, 630, 2730, 1140, FInfo);
    OBImprimirComentario = Add<QRadioButton>("OBImprimirComentario", 360, 315, 2200, 255, FComentario);
    OBNoImprimirComentario = Add<QRadioButton>("OBNoImprimirComentario", 360, 705, 2200, 255, FComentario);
    FLocator = Add<QGroupBox>("FLocator", 3285, 120, 4950, 570, FInfo);
    CLocator = Add<vb::ComboBox>("CLocator", 105, 225, 4710, 315, FLocator);
    FLocatorCorr = Add<QGroupBox>("FLocatorCorr", 3285, 690, 4950, 570, FInfo);
    CLocatorCorr = Add<vb::ComboBox>("CLocatorCorr", 105, 225, 4710, 315, FLocatorCorr);
    FPropa = Add<QGroupBox>("FPropa", 3285, 1260, 4950, 570, FInfo);
    CPropa = Add<vb::ComboBox>("CPropa", 105, 225, 4710, 315, FPropa);
    // Drop-down lists keep each combo's text one of its items, which Opciones and GuardarConfigQSL
    // rely on when they compare or convert that text.
    for (vb::ComboBox* c : {CLocator, CLocatorCorr, CPropa}) c->SetStyle(vb::ComboBox::DropdownList);

    for (QGroupBox* g : {FCabecera, FIndicativo, FDatos, FUsuario, FInfo}) Titulo(g, 0x404080, true);
    for (QGroupBox* g : {FComentario, FLocator, FLocatorCorr, FPropa}) Titulo(g, 0x404080, false);
    for (QGroupBox* g : {FIdioma, FFrecuencia}) Titulo(g, 0x004080, false);

    SSTab1 = Add<vb::SSTab>("SSTab1", 165, 3000, 9090, 2925);
    SSTab1->SetTabs(2);
    // One sample frame per format tab; frame i shows muestra_.marco[i] in ComponerMuestraQSL.
    for (int i = 0; i < 2; ++i) {
        FMuestra[i] = new MarcoMuestra(i, SSTab1->Page(i));
        vb::SetControlName(FMuestra[i], vb::ElementName("FMuestra", i));
        vb::Place(FMuestra[i], i == 0 ? 675 : 660, 420, 6135, 2655);
    }

    BEtiqUsu = Add<QPushButton>("BEtiqUsu", 255, 6030, 2100, 675);
    BImprMuestra = Add<QPushButton>("BImprMuestra", 2535, 6030, 2100, 675);
    BAceptar = Add<QPushButton>("BAceptar", 5130, 6030, 1800, 675);
    BCancelar = Add<QPushButton>("BCancelar", 7200, 6030, 1800, 675);
    BEtiqUsu->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    BImprMuestra->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    SetOkCancelButtons(BAceptar, BCancelar);

    vb::OnClick(BAceptar, [this] { BAceptar_Click(); });
    vb::OnClick(BCancelar, [this] { BCancelar_Click(); });
    vb::OnClick(BEtiqUsu, [this] { BEtiqUsu_Click(); });
    vb::OnClick(BImprMuestra, [this] { BImprMuestra_Click(); });
    vb::OnClick(BIndicativo, [this] { CambiarFuente(GIndicativo); });
    vb::OnClick(BCabecera, [this] { CambiarFuente(GCabecera); });
    vb::OnClick(BDatos, [this] { CambiarFuente(GDatosQSO); });
    vb::OnClick(BUsuario, [this] { CambiarFuente(GTextoUsuario); });
    vb::OnClick(BInfo, [this] { CambiarFuente(GAdicionales); });
    for (MarcoMuestra* m : FMuestra) {
        // A click on an element of the sample opens the font dialog for that element's group, as
        // found by GrupoDe.
        m->Click = [this](Elemento e) { CambiarFuente(GrupoDe(e)); };
        m->DblClick = [this](Elemento e) {
            if (e == Lindicativo) CambiarFuente(GIndicativo);
        };
    }

    // (Value() != 0) != saved flag is true only when the box now differs from the stored row.
    // Cambio never lowers modificado_, so switching back to the stored value still leaves the form
    // marked modified.
    vb::OnClick(CBUsuario, [this] { Cambio(CBUsuario->Value() != 0 != guardada_.TextoUsuarioYdImpr, true); });
    vb::OnClick(CBInfo, [this] { Cambio(CBInfo->Value() != 0 != guardada_.AdicionalesYdImpr, true); });
    // The last line does not enter Opciones, so the sample is not recomposed; FilasPorHoja reads
    // it when a full sheet is printed.
    vb::OnClick(CBUltimaLinea, [this] { Cambio(CBUltimaLinea->Value() != 0 != guardada_.UltimaLinea, false); });
    // Both buttons of each pair share one handler that tests only the first button, since checking
    // one unchecks the other.
    for (QRadioButton* b : {OBIngles, OBEspanyol})
        vb::OnClick(b, [this] { Cambio(OBIngles->isChecked() != guardada_.Ingles, true); });
    for (QRadioButton* b : {OBMHz, OBMHzKHz})
        vb::OnClick(b, [this] { Cambio(OBMHz->isChecked() != guardada_.SoloMHz, true); });
    for (QRadioButton* b : {OBImprimirComentario, OBNoImprimirComentario})
        vb::OnClick(b, [this] { Cambio(OBImprimirComentario->isChecked() != guardada_.ComentarioYdImpr, true); });
    // The combos are judged against the texts captured at load, not against the stored codes.
    vb::OnClick(CLocator, [this] { Cambio(CLocator->Text() != textoLocator_, true); });
    vb::OnClick(CLocatorCorr, [this] { Cambio(CLocatorCorr->Text() != textoLocatorCorr_, true); });
    vb::OnClick(CPropa, [this] { Cambio(CPropa->Text() != textoPropa_, true); });
    vb::OnClick(CTipoEtiq, [this] { CTipoEtiq_Click(); });
    connect(SSTab1, &vb::SSTab::Click, this, [this](int) { Cambio(SSTab1->Tab() != guardada_.FmtoEtiq, true); });
    // Only the modified flag changes here; the sample takes no user text from Opciones, so it is
    // not recomposed.
    vb::OnChange(TBUsuario, [this] { Cambio(TBUsuario->text() != guardada_.TextoUsuario, false); });
}

void WConfigImprEtiqQSL::Form_Load() {
    // cargando_ stops ComponerMuestraQSL, the geometry step of CTipoEtiq_Click and the user sheet
    // question in EstablecerGeometria until every control holds its stored value.
    cargando_ = true;
    tipoAnterior_.clear();

    SetCaption(T("WConfigImprEtiqQSL"));
    LTipoEtiq->setText(T("Tipo:"));
    CTipoEtiq->setToolTip(T("TTTCTipoEtiq"));
    CBUltimaLinea->setText(T("WConfigImprEtiqDireccCBUltimaLinea"));
    CBUltimaLinea->setToolTip(T("TTTUltimaLinea"));
    SSTab1->SetTabCaption(0, T("Formato1"));
    SSTab1->SetTabCaption(1, T("Formato2"));
    SSTab2->SetTabCaption(0, T("Adicional"));
    SSTab2->SetTabCaption(1, T("Basica"));
    FIndicativo->setTitle(T("WConfigImprDireccFIndicativo"));
    FCabecera->setTitle(T("WConfigImprQSLFCabecera"));
    FIdioma->setTitle(T("WConfigImprQSLFIdioma"));
    FDatos->setTitle(T("WConfigImprQSLFDatos"));
    FFrecuencia->setTitle(T("WConfigImprQSLFFrecuencia"));
    FUsuario->setTitle(T("WConfigImprQSLFUsuario"));
    FInfo->setTitle(T("WConfigImprQSLFInfo"));
    FComentario->setTitle(T("WConfigImprQSLFComentario"));
    FLocator->setTitle(T("WConfigImprQSLFLocator"));
    FLocatorCorr->setTitle(T("WConfigImprQSLFLocatorCorr"));
    FPropa->setTitle(T("WConfigImprQSLFPropa"));
    for (MarcoMuestra* m : FMuestra) m->SetTitulo(T("WConfigImprDireccFMuestra"));
    for (vb::CheckBox* c : {CBIndicativo, CBCabecera, CBDatos, CBUsuario, CBInfo})
        c->setText(T("WConfigImprDireccCBImprimir"));
    // Callsign, header and QSO data are always printed: their boxes are forced on and disabled.
    for (vb::CheckBox* c : {CBIndicativo, CBCabecera, CBDatos}) {
        c->SetValue(1);
        c->setEnabled(false);
    }
    CBUsuario->setToolTip(T("TTTCBUsuario"));
    CBInfo->setToolTip(T("TTTCBInfo"));
    OBIngles->setText(T("WIdiomaOBIngles"));
    OBEspanyol->setText(T("WIdiomaOBEspanyol"));
    OBIngles->setToolTip(T("TTTOBInglesImpr"));
    OBEspanyol->setToolTip(T("TTTOBEspanyolImpr"));
    OBMHz->setText(QStringLiteral("MHz"));
    OBMHzKHz->setText(QStringLiteral("MHz.KHz"));
    OBMHz->setToolTip(T("TTTOBMHz"));
    OBMHzKHz->setToolTip(T("TTTOBMHzKHz"));
    OBImprimirComentario->setText(T("Imprimir"));
    OBNoImprimirComentario->setText(T("NoImprimir"));
    OBImprimirComentario->setToolTip(T("TTTOBImprimirComentario"));
    OBNoImprimirComentario->setToolTip(T("TTTOBNoImprimirComentario"));
    // Entry g of both arrays is paired with Grupo(g) in the sample frames, so their order must
    // follow Grupo's numbering.
    const std::array<QPushButton*, kGrupos> botones = {BIndicativo, BCabecera, BDatos, BUsuario, BInfo};
    const std::array<const char*, kGrupos> tips = {"WConfigImprDireccTTTBIndicativo", "WConfigImprQSLTTTBCabecera",
                                                   "WConfigImprQSLTTTBDatos", "WConfigImprQSLTTTBUsuario",
                                                   "WConfigImprQSLTTTBInfo"};
    for (int g = 0; g < kGrupos; ++g) {
        botones[g]->setText(T("WConfigImprDireccBCambiarFuente"));
        botones[g]->setToolTip(T(tips[g]));
        for (MarcoMuestra* m : FMuestra) m->SetToolTipGrupo(Grupo(g), T(tips[g]));
    }
    TBUsuario->setToolTip(T("TTTTBUsuario"));
    CLocator->setToolTip(T("TTTCLocator"));
    CLocatorCorr->setToolTip(T("TTTCLocatorCorr"));
    CPropa->setToolTip(T("TTTCPropaImpr"));
    BAceptar->setText(T("BAceptar"));
    BCancelar->setText(T("BCancelar"));
    BImprMuestra->setText(T("BImprMuestra"));
    BEtiqUsu->setText(T("BEtiqUsu"));
    BAceptar->setToolTip(T("TTTBAceptar"));
    BCancelar->setToolTip(T("TTTBCancelar"));
    BImprMuestra->setToolTip(T("TTTBImprMuestra"));
    BEtiqUsu->setToolTip(T("TTTBEtiqUsu"));

    CTipoEtiq->Clear();
    for (const char* k : {"TipoEtiq1", "TipoEtiq2", "TipoEtiq3", "TipoEtiqUsuario"}) CTipoEtiq->AddItem(T(k));
    CLocator->Clear();
    // The own locator has four choices and the other two lines three, which is why each is
    // converted by its own function when loaded and saved.
    for (const char* k : {"Siempre", "SoloEnV-U-SHF", "EnV-U-SHFSiNoHabitual", "Nunca"}) CLocator->AddItem(T(k));
    for (vb::ComboBox* c : {CLocatorCorr, CPropa}) {
        c->Clear();
        for (const char* k : {"Siempre", "SoloEnV-U-SHF", "Nunca"}) c->AddItem(T(k));
    }
    SetHelpContextID(11);
    SSTab2->SetTab(1);

    guardada_ = LeerConfigQSLOTerminar();
    const ConfigQSL& c = guardada_;
    CBUsuario->SetValue(c.TextoUsuarioYdImpr ? 1 : 0);
    CBInfo->SetValue(c.AdicionalesYdImpr ? 1 : 0);
    (c.ComentarioYdImpr ? OBImprimirComentario : OBNoImprimirComentario)->setChecked(true);
    fuentes_ = c.Fuentes;
    CTipoEtiq->SetText(TextoTipoEtiq(c.TipoEtiq));
    textoTipo_ = CTipoEtiq->Text();
    // The loaded type is the first fallback if the user later picks a user sheet and none gets
    // stored.
    tipoAnterior_ = textoTipo_;
    CBUltimaLinea->SetValue(c.UltimaLinea ? 1 : 0);
    (c.Ingles ? OBIngles : OBEspanyol)->setChecked(true);
    (c.SoloMHz ? OBMHz : OBMHzKHz)->setChecked(true);
    TBUsuario->setText(c.TextoUsuario);
    CLocator->SetText(ObtenerTexto(ClaveImprLocPropio(c.ImprLocPropio)));
    textoLocator_ = CLocator->Text();
    CLocatorCorr->SetText(ObtenerTexto(ClaveImprLinea(c.ImprLocCorr)));
    textoLocatorCorr_ = CLocatorCorr->Text();
    CPropa->SetText(ObtenerTexto(ClaveImprLinea(c.ImprPropa)));
    textoPropa_ = CPropa->Text();
    // Tab 1 shows kFormatoLibre; any other stored format opens tab 0.
    SSTab1->SetTab(c.FmtoEtiq == kFormatoLibre ? 1 : 0);
    usuario_ = LeerGeometriaUsuario(FamiliaEtiquetas::QSL);
    // CTipoEtiq_Click raises modificado_ even while loading, so any flag raised by handlers that
    // the setters above may fire is dropped here. The loaded state therefore counts as unmodified.
    modificado_ = false;
    EstablecerGeometria();
    cargando_ = false;
    ComponerMuestraQSL();
}

void WConfigImprEtiqQSL::Cambio(bool distinto, bool componer) {
    if (distinto) modificado_ = true;
    if (componer) ComponerMuestraQSL();
}

// A line counts as printed in the sample for every choice except "Nunca", so "SoloEnV-U-SHF" shows
// it as well.
OpcionesMuestra WConfigImprEtiqQSL::Opciones() const {
    const QString nunca = T("Nunca");
    OpcionesMuestra o;
    o.formato = SSTab1->Tab();
    o.info = CBInfo->Value() != 0;
    o.locatorPropio = CLocator->Text() != nunca;
    o.locatorCorr = CLocatorCorr->Text() != nunca;
    o.propagacion = CPropa->Text() != nunca;
    o.comentario = OBImprimirComentario->isChecked();
    o.usuario = CBUsuario->Value() != 0;
    o.ingles = OBIngles->isChecked();
    o.soloMHz = OBMHz->isChecked();
    return o;
}

// The ConfigQSL exists only to carry fuentes_ into EstilosDe. The sample is sized by hoja_, so a
// type change must pass through EstablecerGeometria before this runs.
void WConfigImprEtiqQSL::ComponerMuestraQSL() {
    if (cargando_) return;
    ConfigQSL fuentes;
    fuentes.Fuentes = fuentes_;
    qsl::ComponerMuestraQSL(muestra_, Opciones(), EstilosDe(fuentes), hoja_.Ancho, hoja_.Alto);
    for (int i = 0; i < 2; ++i) FMuestra[i]->Mostrar(muestra_.marco[i]);
}

// Example: the user moves from "TipoEtiq2" to the user type while no user sheet is stored, and
// answers No. usuario_ stays empty and tipoAnterior_ still holds the type 2 text, so the combo
// returns to type 2 and hoja_ becomes that fixed sheet.
void WConfigImprEtiqQSL::EstablecerGeometria() {
    const QString texto = CTipoEtiq->Text();
    for (int tipo = 1; tipo <= kNroTiposFijos; ++tipo) {
        if (texto == ObtenerTexto(QStringLiteral("TipoEtiq%1").arg(tipo))) {
            hoja_ = *GeometriaFija(tipo);
            tipoAnterior_ = texto;
            return;
        }
    }
    // The question comes only outside loading and only when no user sheet is stored; Yes opens the
    // sheet dialog modally.
    if (usuario_.Vacia() && !cargando_ &&
        vb::MsgBox(T("ConfigEtiqUsuario?"), vb::vbYesNo | vb::vbQuestion, T("Atencion")) == vb::vbYes) {
        AbrirHojaUsuario();
    }
    // The database is read again, because the dialog may have stored a sheet.
    usuario_ = LeerGeometriaUsuario(FamiliaEtiquetas::QSL);
    // The user sheet is taken when one exists, or, with no earlier type to fall back on, even when
    // it is empty.
    if (!usuario_.Vacia() || tipoAnterior_.isEmpty()) {
        hoja_ = ConvertirGeometriaUsuario(usuario_);
        return;
    }
    const QString recordado = tipoAnterior_;
    // tipoAnterior_ is cleared before the nested call, so the nested pass either matches a fixed
    // type or takes the user sheet as it is; the recursion is one level deep.
    tipoAnterior_.clear();
    {
        // The blocker keeps SetText from firing the combo's own handler; the call below runs it
        // once, on purpose.
        const QSignalBlocker bloqueo(CTipoEtiq);
        CTipoEtiq->SetText(recordado);
    }
    CTipoEtiq_Click();
}

void WConfigImprEtiqQSL::CTipoEtiq_Click() {
    // The modified test runs before the loading check, so it also applies during Form_Load.
    if (CTipoEtiq->Text() != textoTipo_) modificado_ = true;
    if (cargando_) return;
    EstablecerGeometria();
    ComponerMuestraQSL();
}

// Opens the font dialog preset with the group's stored font. It stores the font chosen and
// recomposes the sample; if the dialog is cancelled, nothing changes.
void WConfigImprEtiqQSL::CambiarFuente(Grupo grupo) {
    FuenteGrupo& f = fuentes_[grupo];
    std::optional<vb::FontEffects> preset;
    if (!f.FontName.isEmpty()) {
        QFont font(f.FontName);
        // The dialog opens at 8 points when no positive size is stored.
        font.setPointSize(f.FontSize > 0 ? f.FontSize : 8);
        font.setBold(f.FontBold);
        font.setItalic(f.FontItalic);
        font.setUnderline(f.FontUnderline);
        font.setStrikeOut(f.FontStrikethru);
        preset = vb::FontEffects{font, vb::PackedColor(quint32(f.FontColor))};
    }
    const std::optional<vb::FontEffects> elegida = vb::ChooseFontEffects(preset, Caption(), this);
    if (!elegida) return;
    FuenteGrupo nueva;
    nueva.FontName = elegida->font.family();
    // The stored size is rounded by vb::CInt, but the change test below uses the unrounded point
    // size.
    nueva.FontSize = vb::CInt(elegida->font.pointSizeF());
    nueva.FontBold = elegida->font.bold();
    nueva.FontItalic = elegida->font.italic();
    nueva.FontUnderline = elegida->font.underline();
    nueva.FontStrikethru = elegida->font.strikeOut();
    nueva.FontColor = qint32(vb::PackColor(elegida->color));
    if (nueva.FontName != f.FontName || elegida->font.pointSizeF() != f.FontSize || nueva.FontBold != f.FontBold ||
        nueva.FontItalic != f.FontItalic || nueva.FontUnderline != f.FontUnderline ||
        nueva.FontStrikethru != f.FontStrikethru || nueva.FontColor != f.FontColor)
        modificado_ = true;
    // The chosen font is stored even when it equals the old one.
    f = nueva;
    ComponerMuestraQSL();
}

void WConfigImprEtiqQSL::GuardarConfigQSL() {
    // Starting from guardada_ keeps the stored values of fields that this form does not show.
    ConfigQSL c = guardada_;
    c.TextoUsuarioYdImpr = CBUsuario->Value() != 0;
    c.AdicionalesYdImpr = CBInfo->Value() != 0;
    c.Fuentes = fuentes_;
    c.TipoEtiq = TipoEtiqDeTexto(CTipoEtiq->Text());
    c.ImprLocPropio = CodigoImprLocPropio(CLocator->Text());
    c.ImprLocCorr = CodigoImprLinea(CLocatorCorr->Text());
    c.ImprPropa = CodigoImprLinea(CPropa->Text());
    c.UltimaLinea = CBUltimaLinea->Value() != 0;
    c.Ingles = OBIngles->isChecked();
    c.SoloMHz = OBMHz->isChecked();
    c.ComentarioYdImpr = OBImprimirComentario->isChecked();
    c.TextoUsuario = TBUsuario->text();
    c.FmtoEtiq = qint16(SSTab1->Tab());
    // The line positions come from the last composed sample, so they follow the options shown when
    // it was last built.
    c.PosLinea = muestra_.posiciones;
    EscribirConfigQSL(c);
    // Later changes are judged against what was just written.
    guardada_ = c;
}

void WConfigImprEtiqQSL::BAceptar_Click() {
    vb::Pitido(vb::Boton::Aceptar);
    GuardarConfigQSL();
    // Lowered so that Form_QueryUnload does not ask again during Unload.
    modificado_ = false;
    Unload();
}

void WConfigImprEtiqQSL::BCancelar_Click() {
    vb::Pitido(vb::Boton::Cancelar);
    Unload();
}

void WConfigImprEtiqQSL::Form_QueryUnload(bool& cancel, int) {
    if (!modificado_) return;
    const int respuesta = PreguntarDatosModificados(cancel, [this] {
        GuardarConfigQSL();
        return true;
    });
    // Yes (saved) or No (discarded) lowers the flag; any other answer leaves it raised, so a later
    // close asks again.
    if (respuesta == vb::vbYes || respuesta == vb::vbNo) modificado_ = false;
}

void WConfigImprEtiqQSL::BEtiqUsu_Click() {
    vb::Pitido(vb::Boton::Otro);
    AbrirHojaUsuario();
    usuario_ = LeerGeometriaUsuario(FamiliaEtiquetas::QSL);
    // For a fixed type this only sets that type's fixed sheet again; for the user type it takes
    // the sheet just stored.
    EstablecerGeometria();
    ComponerMuestraQSL();
}

void WConfigImprEtiqQSL::ImprimirMuestraQSL(qint32 x, qint32 y) {
    // Conditions come from the current, unsaved options, so the printout matches the sample on
    // screen.
    const CondicionesImpresion c = CondicionesMuestra(Opciones());
    if (SSTab1->Tab() == 0)
        ImprimirFormato1(vb::printer(), muestra_.marco[0], x, y, muestra_.posiciones, c, {});
    else
        ImprimirFormato2(vb::printer(), muestra_.marco[1], x, y, muestra_.posiciones, c, {});
}

void WConfigImprEtiqQSL::BImprMuestra_Click() {
    vb::Pitido(vb::Boton::Otro);
    int filas = 0;
    // Yes prints a full sheet of rows, No a single row, and Cancel or any other answer prints
    // nothing.
    switch (vb::MsgBox(T("PaginaCompleta?"), vb::vbYesNoCancel | vb::vbQuestion, T("Atencion"))) {
        case vb::vbYes:
            filas = FilasPorHoja(hoja_, CBUltimaLinea->Value() != 0);
            break;
        case vb::vbNo:
            filas = 1;
            break;
        default:
            return;
    }
    ConfigQSL fuentes;
    fuentes.Fuentes = fuentes_;
    vb::Printer& p = vb::printer();
    // The colour mode comes from the group styles, and continuous paper from hoja_.
    PrepararImpresora(p, ModoColor(EstilosDe(fuentes)), hoja_.PapContinuo, false);
    TrabajoImpresion(p, [&] {
        // ImprimirHoja calls the lambda with each label corner, and the lambda returns true every
        // time.
        ImprimirHoja(hoja_, filas, [this](const QPointF& esquina) {
            // A tall user sheet puts labels past 32,767 twips: the corners are long numbers.
            ImprimirMuestraQSL(vb::CLng(esquina.x()), vb::CLng(esquina.y()));
            return true;
        });
    });
}
