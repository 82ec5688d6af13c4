/*
 * Shows one logged contact, picked by NroRegistro, in one of three modes held in Accion: view,
 * modify or delete. The constructor builds the input controls, labels and buttons, lays them out
 * and wires their events; Form_Load then fills the lists and calls CargarRegistro, which fills
 * every box from the row and keeps both the row's raw values and what each box showed. Edits call
 * Cambio, and Aceptar or a close prompt answered yes runs EjecutarAccion, which reopens the row
 * and either deletes it or validates and rewrites it. When it rewrites, any column whose boxes
 * still show their loaded state gets its loaded value back. NoCerrar carries a refused or failed
 * action back so the window stays open.
 */
#include "logbook/WDatosLog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/Configuracion.h"
#include "core/FiltroNumerico.h"
#include "core/Globales.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "core/Utilidades.h"
#include "db/Recordset.h"
#include "entry/ControlesEntrada.h"
#include "logbook/FormatosLog.h"
#include "logbook/ServiciosLog.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/MsgBox.h"
#include "platform/ReadOnly.h"
#include "platform/SSTab.h"
#include "platform/VB.h"
#include "radio/DatosPais.h"
#include "radio/FormularioRegistro.h"
#include "radio/Indicativos.h"
#include "radio/Locators.h"
#include "radio/Validacion.h"
#include "reports/Diplomas.h"
#include "settings/OrdenCampos.h"

namespace {

// The values Accion is compared against; the button tooltips treat any value other than the first
// two as delete.
const QString kConsultar = QStringLiteral("Consultar");
const QString kModificar = QStringLiteral("Modificar");
const QString kBorrar = QStringLiteral("Borrar");

// The data controls in the order the operator tabs through them.
constexpr const char* kCampos[] = {
    "MEFecha",         "MEHora",         "MEHoraFin",    "TBIndicativo", "TBControlEnv", "TBControlRec",
    "CBSWL",           "TBFrecuencia",   "TBFrecDown",   "CModo",        "CTipoPropa",   "CQSLE",
    "CQSLR",           "TBLocator",      "CQSOCompleto", "CBRandom",     "TBNombre",     "TBPoblacion",
    "TBObservaciones", "TBMiIndicativo", "TBMiLocator",  "TBQSLManager", "TBOutPwr",     "TBRig",
};

// Caption label, its control, and the label's place; the control sits
// right under its label.
struct Sitio {
    // Label key, or null when the control has no caption of its own, as for the downlink box,
    // which shares LFrecuencia.
    const char* rotulo;
    const char* control;
    // Left, top and width of the label; Colocar puts the control kBajoRotulo lower, with the same
    // left and width.
    double izquierda, arriba, ancho;
};

// Height given to text boxes and one-line labels; combo boxes, whose names start with C, get 315
// instead.
constexpr double kAlto = 285;
// Gap from a label's top to its control's top; with LFecha at 120, MEFecha lands at 345.
constexpr double kBajoRotulo = 225;

// Rows of the main data area are 600 apart (120, 720, 1320 and on to 4320); the check boxes CBSWL
// and CBRandom are not listed and are placed by hand.
constexpr Sitio kSitios[] = {
    {"LFecha", "MEFecha", 120, 120, 1215},
    {"LHora", "MEHora", 1455, 120, 735},
    {"LHoraFin", "MEHoraFin", 2310, 120, 735},
    {"LIndicativo", "TBIndicativo", 120, 720, 2070},
    {"LControlEnv", "TBControlEnv", 2310, 720, 900},
    {"LControlRec", "TBControlRec", 3330, 720, 900},
    {"LFrecuencia", "TBFrecuencia", 330, 1320, 1140},
    {nullptr, "TBFrecDown", 1770, 1320, 1140},
    {"LModo", "CModo", 3030, 1320, 1200},
    {"LTipoPropa", "CTipoPropa", 4350, 1320, 1020},
    {"LQSLE", "CQSLE", 120, 1920, 855},
    {"LQSLR", "CQSLR", 1095, 1920, 855},
    {"LLocator", "TBLocator", 2070, 1920, 1005},
    {"LQSOCompleto", "CQSOCompleto", 3195, 1920, 1035},
    {"LNombre", "TBNombre", 120, 2520, 2550},
    {"LPoblacion", "TBPoblacion", 2790, 2520, 2580},
    {"LObservaciones", "TBObservaciones", 120, 3120, 5250},
    {"LMiIndicativo", "TBMiIndicativo", 120, 3720, 2070},
    {"LMiLocator", "TBMiLocator", 2310, 3720, 1005},
    {"LQSLManager", "TBQSLManager", 3435, 3720, 1935},
    {"LOutPwr", "TBOutPwr", 120, 4320, 1455},
    {"LRig", "TBRig", 1695, 4320, 3675},
};

// Controls whose tooltip text is looked up under "TTT" followed by the control's own name.
constexpr const char* kTooltipsPropios[] = {
    "MEFecha",         "MEHora",       "TBIndicativo", "TBControlEnv",   "TBControlRec", "TBFrecuencia", "TBFrecDown",
    "CModo",           "CQSLE",        "CQSLR",        "CTipoPropa",     "TBLocator",    "TBNombre",     "TBPoblacion",
    "TBObservaciones", "CQSOCompleto", "MEHoraFin",    "TBMiIndicativo", "TBMiLocator",  "CBSWL",        "CBRandom",
};

// Looks up the interface text stored under a Latin-1 key.
QString T(const char* clave) { return ObtenerTexto(QString::fromLatin1(clave)); }

// Which boxes each stored column is written from (ColumnasContacto's order).
// A box shows its value in its own form (minutes, not seconds; a frequency in
// at most 32 characters; a text within the box's length), so a column whose
// boxes were not touched is written back as it was read, not as shown.
struct CampoGuardado {
    // Index in ColumnasContacto's column list, the same index CargarRegistro reads with rs.field.
    int columna;
    // Up to three control names; unused places are null, and a column counts as touched when any
    // one of them differs from its loaded state.
    std::array<const char*, 3> controles;
};
// Columns 21 to 24 have no entry, so ConservarLoNoTocado never puts back their loaded values;
// column 20 follows the call sign box, like column 1.
constexpr CampoGuardado kCamposGuardados[] = {
    {0, {"MEFecha", "MEHora"}},
    {1, {"TBIndicativo"}},
    {2, {"TBControlEnv"}},
    {3, {"TBControlRec"}},
    {4, {"TBFrecuencia"}},
    {5, {"TBFrecDown"}},
    {6, {"CModo"}},
    {7, {"CBSWL"}},
    {8, {"CQSLE"}},
    {9, {"CQSLR"}},
    {10, {"CTipoPropa"}},
    {11, {"TBLocator"}},
    {12, {"TBNombre"}},
    {13, {"TBPoblacion"}},
    {14, {"TBObservaciones"}},
    {15, {"CQSOCompleto"}},
    {16, {"MEFecha", "MEHora", "MEHoraFin"}},
    {17, {"TBMiIndicativo"}},
    {18, {"TBMiLocator"}},
    {19, {"CBRandom"}},
    {20, {"TBIndicativo"}},
    {25, {"TB(0)"}},
    {26, {"TB(1)"}},
    {27, {"TB(2)"}},
    {28, {"TB(3)"}},
    {29, {"TB(4)"}},
    {30, {"TB(5)"}},
    {31, {"TB(6)"}},
    {32, {"TB(7)"}},
    {33, {"TB(8)"}},
    {34, {"TB(9)"}},
    {35, {"TBQSLManager"}},
    {36, {"TBOutPwr"}},
    {37, {"TBRig"}},
};

// What the operator sees of a box: its text, or a check box's value.
QString EstadoControl(const vb::Form& ventana, const char* nombre) {
    QWidget* w = ventana.Control<QWidget>(QString::fromLatin1(nombre));
    // A check box is compared by its value, 0 or 1 as loaded, since its text is only the caption.
    if (auto* marca = qobject_cast<vb::CheckBox*>(w)) return QString::number(marca->Value());
    return vb::Text(w);
}

// Selecting the whole text on focus lets a typed value replace the old one instead of being
// inserted into it.
void SeleccionarAlEntrar(QLineEdit* caja) {
    vb::OnGotFocus(caja, [caja] { caja->selectAll(); });
}

}  // namespace

WDatosLog::WDatosLog() : vb::Form(QStringLiteral("WDatosLog")) {
    SetSize(9510, 6420);
    SetStartUpPosition(StartUp::CenterOwner);
    // Controls are looked up by name from here on, so CrearControlesEntrada must run first,
    // CrearRotulos before Colocar, and ConectarEventos once everything exists.
    CrearControlesEntrada(*this);
    // Typing stays within the numeric filter's limits; the wider box only
    // lets a stored value with more digits show whole.
    for (const char* nombre : {"TBFrecuencia", "TBFrecDown"})
        Control<QLineEdit>(QString::fromLatin1(nombre))->setMaxLength(32);
    CrearRotulos();

    // Six buttons 1455 wide, placed 1563 apart, so each gap is 108.
    BModificar = Add<QPushButton>(QStringLiteral("BModificar"), 120, 5520, 1455, 675);
    BBorrar = Add<QPushButton>(QStringLiteral("BBorrar"), 1683, 5520, 1455, 675);
    BMapa = Add<QPushButton>(QStringLiteral("BMapa"), 3246, 5520, 1455, 675);
    BEtiqueta = Add<QPushButton>(QStringLiteral("BEtiqueta"), 4809, 5520, 1455, 675);
    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), 6372, 5520, 1455, 675);
    BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), 7935, 5520, 1455, 675);
    SetDefaultButton(BAceptar);
    SetCancelButton(BCancelar);

    Colocar();
    ConectarEventos();
}

void WDatosLog::CrearRotulos() {
    // Labels are created at a dummy place; Colocar gives each its real place and
    // AplicarTextosDatosLog its text.
    for (const Sitio& s : kSitios)
        if (s.rotulo) Add<QLabel>(QString::fromLatin1(s.rotulo), 0, 0, 100, 100);
    // The uplink and downlink boxes are told apart by an arrow.
    Add<QLabel>(QStringLiteral("LFlechaArriba"), 120, 1545, 195, kAlto)->setText(QStringLiteral("\u2191"));
    Add<QLabel>(QStringLiteral("LFlechaAbajo"), 1560, 1545, 195, kAlto)->setText(QStringLiteral("\u2193"));
    // LRegNo captions the record number, which LVRegNo shows in bold blue under it.
    LRegNo = Add<QLabel>(QStringLiteral("LRegNo"), 3330, 120, 2040, kAlto);
    LVRegNo = Add<QLabel>(QStringLiteral("LVRegNo"), 3330, 345, 2040, kAlto);
    vb::SetForeColor(LVRegNo, vb::RGB(0, 0, 255));
    QFont negrita = LVRegNo->font();
    negrita.setBold(true);
    LVRegNo->setFont(negrita);

    // The four DXCC captions, LP9 to LP12, live on the first tab page.
    auto* pestanyas = Control<vb::SSTab>(QStringLiteral("SSTab1"));
    for (int i = 9; i <= 12; ++i)
        Add<QLabel>(vb::ElementName(QStringLiteral("LP"), i), 0, 0, 100, 100, pestanyas->Page(0));
}

// Sets every control's place and the tab order; since it reads controls by name, all of them must
// exist by then.
void WDatosLog::Colocar() {
    for (const Sitio& s : kSitios) {
        if (s.rotulo) vb::Place(Control<QWidget>(QString::fromLatin1(s.rotulo)), s.izquierda, s.arriba, s.ancho, 225);
        // Combo boxes, whose names in kSitios all start with C, get 315 instead of kAlto; for
        // example CModo ends at 1320+225+315 = 1860.
        const double alto = QString::fromLatin1(s.control).startsWith(QLatin1Char('C')) ? 315 : kAlto;
        vb::Place(Control<QWidget>(QString::fromLatin1(s.control)), s.izquierda, s.arriba + kBajoRotulo, s.ancho, alto);
    }
    // These override kSitios: LFrecuencia spans from 120 to 2910, so one caption covers both
    // arrows and both frequency boxes (TBFrecDown ends at 1770+1140), and LHoraFin gets a width of
    // 1000 instead of its box's 735.
    vb::Place(Control<QWidget>(QStringLiteral("LFrecuencia")), 120, 1320, 2790, 225);
    vb::Place(Control<QWidget>(QStringLiteral("LHoraFin")), 2310, 120, 1000, 225);
    // The check boxes sit in the right-hand column, level with the boxes of the call-sign row and
    // the QSL row (720+225 and 1920+225).
    vb::Place(Control<QWidget>(QStringLiteral("CBSWL")), 4350, 945, 1020, kAlto);
    vb::Place(Control<QWidget>(QStringLiteral("CBRandom")), 4350, 2145, 1020, kAlto);

    auto* pestanyas = Control<vb::SSTab>(QStringLiteral("SSTab1"));
    vb::Place(pestanyas, 5550, 120, 3840, 4980);
    // Entity on its own line, then continent and the two zones side by side.
    vb::Place(Control<QWidget>(QStringLiteral("LP"), 9), 120, 480, 3600, 225);
    vb::Place(Control<QWidget>(QStringLiteral("CBDXCC"), 0), 120, 720, 3600, 315);
    const double izquierdas[3] = {120, 1320, 2520};
    for (int i = 1; i <= 3; ++i) {
        vb::Place(Control<QWidget>(QStringLiteral("LP"), 9 + i), izquierdas[i - 1], 1200, 1140, 225);
        vb::Place(Control<QWidget>(QStringLiteral("CBDXCC"), i), izquierdas[i - 1], 1440, 1080, 315);
    }
    // Ten award boxes in two columns 1860 apart and five rows 840 apart; k=3 gives column 1 and
    // row 1, so LP26 sits at (1980, 1320) and TB(3) at (1980, 1545).
    for (int k = 0; k < 10; ++k) {
        const double izquierda = 120 + 1860 * (k % 2);
        const double arriba = 480 + 840 * (k / 2);
        vb::Place(Control<QWidget>(QStringLiteral("LP"), 23 + k), izquierda, arriba, 1740, 225);
        vb::Place(Control<QWidget>(QStringLiteral("TB"), k), izquierda, arriba + kBajoRotulo, 1740, kAlto);
    }

    // Chains the tab order: data boxes in kCampos order, then the DXCC boxes, the award boxes and
    // the buttons; each call links the previous widget to the new one.
    QWidget* anterior = nullptr;
    auto encadenar = [&](QWidget* w) {
        if (anterior) setTabOrder(anterior, w);
        anterior = w;
    };
    for (const char* nombre : kCampos) encadenar(Control<QWidget>(QString::fromLatin1(nombre)));
    for (int i = 0; i < 4; ++i) encadenar(Control<QWidget>(QStringLiteral("CBDXCC"), i));
    for (int k = 0; k < 10; ++k) encadenar(Control<QWidget>(QStringLiteral("TB"), k));
    for (QWidget* b : {BModificar, BBorrar, BMapa, BEtiqueta, BAceptar, BCancelar}) encadenar(b);
}

void WDatosLog::ConectarEventos() {
    auto caja = [this](const char* nombre) { return Control<QLineEdit>(QString::fromLatin1(nombre)); };
    auto* fecha = Control<vb::MaskedBox>(QStringLiteral("MEFecha"));
    // Comparing with FechaCargada keeps the date as loaded from counting as a change, and a date
    // retyped to its loaded text does not count either.
    vb::OnChange(fecha, [this, fecha] {
        if (fecha->Text() != FechaCargada) Cambio();
    });
    SeleccionarAlEntrar(fecha);
    vb::OnLostFocus(fecha, [fecha] { fecha->SetText(CompletarFecha(fecha->Text())); });
    for (const char* nombre : {"MEHora", "MEHoraFin"}) {
        vb::OnChange(caja(nombre), [this] { Cambio(); });
        SeleccionarAlEntrar(caja(nombre));
    }

    QLineEdit* indicativo = caja("TBIndicativo");
    vb::OnChange(indicativo, [this, indicativo] {
        Cambio();
        // The QSL label button needs both a label queue and a non-blank call; HabilitarCampos
        // applies the same rule at load.
        BEtiqueta->setEnabled(HayColaQSLs() && !vb::Trim(indicativo->text()).isEmpty());
    });
    vb::OnLostFocus(indicativo, [indicativo] { indicativo->setText(NormalizarIndicativo(indicativo->text())); });
    vb::OnChange(caja("TBLocator"), [this] {
        Cambio();
        // The map button depends on the locator being a valid grid, so it is rechecked on each
        // edit.
        HabilitarBotonMapa();
    });
    // Upper-casing and the numeric filter come with the controls; these only
    // mark the change.
    for (const char* nombre :
         {"TBMiIndicativo", "TBMiLocator", "TBFrecuencia", "TBFrecDown", "TBControlEnv", "TBControlRec", "TBNombre",
          "TBPoblacion", "TBObservaciones", "TBQSLManager", "TBOutPwr", "TBRig"})
        vb::OnChange(caja(nombre), [this] { Cambio(); });
    for (const char* nombre :
         {"TBIndicativo", "TBControlEnv", "TBControlRec", "TBFrecuencia", "TBFrecDown", "TBLocator", "TBNombre",
          "TBPoblacion", "TBObservaciones", "TBMiIndicativo", "TBMiLocator", "TBQSLManager", "TBOutPwr", "TBRig"})
        SeleccionarAlEntrar(caja(nombre));
    for (const char* nombre : {"CModo", "CQSLE", "CQSLR", "CTipoPropa", "CQSOCompleto"})
        vb::OnChange(Control<QWidget>(QString::fromLatin1(nombre)), [this] { Cambio(); });
    for (const char* nombre : {"CBSWL", "CBRandom"})
        vb::OnClick(Control<vb::CheckBox>(QString::fromLatin1(nombre)), [this] { Cambio(); });

    // Award boxes are upper-cased as typed. The caret is put back because setText moves it to the
    // end. If setText fires this handler again, the text already matches and it stops there.
    for (int k = 0; k < 10; ++k) {
        QLineEdit* diploma = Control<QLineEdit>(QStringLiteral("TB"), k);
        vb::OnChange(diploma, [this, diploma] {
            const QString mayusculas = vb::UCase(diploma->text());
            if (mayusculas != diploma->text()) {
                const int caret = diploma->cursorPosition();
                diploma->setText(mayusculas);
                diploma->setCursorPosition(caret);
            }
            Cambio();
        });
    }
    // A DXCC box that loaded empty takes a choice without asking on close;
    // the choice is still stored by a modification.
    for (int i = 0; i < 4; ++i) {
        auto* dxcc = Control<vb::ComboBox>(QStringLiteral("CBDXCC"), i);
        auto marcar = [this, dxcc, i] {
            if (!TextosDXCCOriginales[i].isEmpty() && dxcc->Text() != TextosDXCCOriginales[i]) Cambio();
        };
        vb::OnChange(dxcc, marcar);
        vb::OnClick(dxcc, marcar);
    }

    connect(BModificar, &QPushButton::clicked, this, &WDatosLog::BModificar_Click);
    connect(BBorrar, &QPushButton::clicked, this, &WDatosLog::BBorrar_Click);
    connect(BMapa, &QPushButton::clicked, this, &WDatosLog::BMapa_Click);
    connect(BEtiqueta, &QPushButton::clicked, this, &WDatosLog::BEtiqueta_Click);
    connect(BAceptar, &QPushButton::clicked, this, &WDatosLog::BAceptar_Click);
    connect(BCancelar, &QPushButton::clicked, this, &WDatosLog::BCancelar_Click);
}

void WDatosLog::Form_Load() {
    // Lists are filled before CargarRegistro so the combo boxes can show the loaded texts; the
    // DXCC lists are emptied before LlenarListasDXCC fills them.
    CambiosPendientes = false;
    NoCerrar = false;
    Modificacion = false;
    AplicarTextosDatosLog();
    AplicarOrdenCampos(*this);
    LlenarListasEntrada(*this);
    for (int i = 0; i < 4; ++i) Control<vb::ComboBox>(QStringLiteral("CBDXCC"), i)->Clear();
    LlenarListasDXCC(*this);
    MostrarCamposDiplomas(*this);
    // A number that names no contact (an empty log, a row deleted meanwhile)
    // opens nothing.
    if (!CargarRegistro()) {
        // After Unload the method returns at once, skipping the enabling steps.
        vb::MsgBox(T("NoRegistros"), vb::vbInformation | vb::vbOKOnly, T("Atencion"));
        Unload();
        return;
    }
    HabilitarCampos();
    HabilitarBotonMapa();
    // Loading fired the change handlers; clearing the flags again makes the freshly loaded contact
    // count as unchanged, so closing does not ask.
    CambiosPendientes = false;
    NoCerrar = false;
    Modificacion = false;
}

void WDatosLog::AplicarTextosDatosLog() {
    // The caption follows the action; an unknown Accion leaves the caption as it was.
    if (Accion == kConsultar)
        SetCaption(T("ConsultarLog"));
    else if (Accion == kModificar)
        SetCaption(T("ModificarLog"));
    else if (Accion == kBorrar)
        SetCaption(T("BorrarLog"));

    if (Accion == kModificar) {
        BAceptar->setToolTip(T("TTTBAceptar"));
        BCancelar->setToolTip(T("TTTBCancelar"));
    } else if (Accion == kConsultar) {
        BAceptar->setToolTip(T("TTTBAceptarSolo"));
        BCancelar->setToolTip(T("TTTBCancelarSolo"));
    } else {
        BAceptar->setToolTip(T("TTTBAceptarBorrar"));
        BCancelar->setToolTip(T("TTTBCancelarBorrar"));
    }
    for (const char* nombre : kTooltipsPropios)
        Control<QWidget>(QString::fromLatin1(nombre))
            ->setToolTip(ObtenerTexto(QStringLiteral("TTT") + QLatin1String(nombre)));
    BModificar->setToolTip(T("TTTBModificar"));
    BBorrar->setToolTip(T("TTTBBorrar"));
    BEtiqueta->setToolTip(T("TTTBEtiquetaQSO"));
    BMapa->setToolTip(T("TTTBMapa"));
    const char* const dxcc[4] = {"TTTEntDXCC", "TTTContin", "TTTCQ", "TTTITU"};
    for (int i = 0; i < 4; ++i) Control<QWidget>(QStringLiteral("CBDXCC"), i)->setToolTip(T(dxcc[i]));
    Control<QWidget>(QStringLiteral("TBOutPwr"))->setToolTip(T("TTTOutPwr"));
    Control<QWidget>(QStringLiteral("TBRig"))->setToolTip(T("TTTRig"));
    Control<QWidget>(QStringLiteral("TBQSLManager"))->setToolTip(T("TTTQSLManager"));

    for (const char* nombre :
         {"BAceptar", "BCancelar", "BModificar", "BBorrar", "BEtiqueta", "BMapa", "CBSWL", "CBRandom", "LRegNo"})
        vb::SetText(Control<QWidget>(QString::fromLatin1(nombre)), T(nombre));
    // Only rows with a caption get text; the downlink box has none.
    for (const Sitio& s : kSitios)
        if (s.rotulo) vb::SetText(Control<QWidget>(QString::fromLatin1(s.rotulo)), T(s.rotulo));

    auto* pestanyas = Control<vb::SSTab>(QStringLiteral("SSTab1"));
    pestanyas->SetTabCaption(0, T("SSTDXCC"));
    pestanyas->SetTabCaption(1, T("Diplomas"));
    const char* const rotulos[4] = {"LEntDXCC", "LContinente", "LZonaCQ", "LZonaITU"};
    for (int i = 0; i < 4; ++i) vb::SetText(Control<QWidget>(QStringLiteral("LP"), 9 + i), T(rotulos[i]));

    // The help topic is set only for the three known actions.
    if (Accion == kConsultar || Accion == kModificar || Accion == kBorrar) SetHelpContextID(106);
}

// Returns false when no row has this number, leaving the controls as they were; otherwise fills
// every box and takes the snapshots used by SinTocar and ConservarLoNoTocado.
bool WDatosLog::CargarRegistro() {
    db::Recordset rs =
        BDLog.openRecordset(ColumnasContacto() + QStringLiteral(" FROM log WHERE NroRegistro = ?"), {NroRegistro});
    if (rs.isEmpty()) return false;

    auto poner = [this](const char* nombre, const QString& texto) {
        vb::SetText(Control<QWidget>(QString::fromLatin1(nombre)), texto);
    };
    // Null fields become empty text, and booleans become 0 or 1 for the check boxes.
    auto texto = [&rs](int i) { return vb::NzText(rs.field(i)); };
    auto marca = [&rs](int i) { return rs.field(i).toBool() ? 1 : 0; };

    LVRegNo->setText(QString::number(NroRegistro));
    const QDateTime fechaHora = rs.field(0).toDateTime();
    poner("MEFecha", FechaATexto(fechaHora, QStringLiteral("DD/MM/YYYY")));
    // Read back from the box rather than kept from the formatted string, so the change handler
    // compares against exactly what the box shows.
    FechaCargada = vb::Text(Control<QWidget>(QStringLiteral("MEFecha")));
    // Only hours and minutes are shown; if neither date nor time is touched, ConservarLoNoTocado
    // keeps any seconds stored in column 0.
    poner("MEHora", vb::Format(fechaHora, QStringLiteral("HH:MM")));
    poner("TBIndicativo", texto(1));
    poner("TBControlEnv", texto(2));
    poner("TBControlRec", texto(3));
    // The stored frequencies go in whole, past the typing filter, so that a
    // modification that does not touch them writes back the same value.
    for (const auto& [nombre, columna, vacioSiCero] :
         {std::tuple{"TBFrecuencia", 4, false}, std::tuple{"TBFrecDown", 5, true}}) {
        auto* caja = Control<QLineEdit>(QString::fromLatin1(nombre));
        const double valor = vb::NzNumber(rs.field(columna));
        {
            const QSignalBlocker sinFiltro(caja);
            // A zero downlink is shown empty, while a zero main frequency is still shown as a
            // number.
            caja->setText(vacioSiCero && valor == 0 ? QString() : TextoFrecuenciaGuardada(valor));
        }
        RecordarTextoNumerico(caja);
    }
    poner("CModo", texto(6));
    Control<vb::CheckBox>(QStringLiteral("CBSWL"))->SetValue(marca(7));
    poner("CQSLE", texto(8));
    poner("CQSLR", texto(9));
    poner("CTipoPropa", texto(10));
    poner("TBLocator", texto(11));
    poner("TBNombre", texto(12));
    poner("TBPoblacion", texto(13));
    poner("TBObservaciones", texto(14));
    poner("CQSOCompleto", SiAIdioma(texto(15)));
    poner("MEHoraFin", HoraFinATexto(rs.field(16)));
    poner("TBMiIndicativo", texto(17));
    poner("TBMiLocator", texto(18));
    Control<vb::CheckBox>(QStringLiteral("CBRandom"))->SetValue(marca(19));

    // The DXCC boxes show what is stored, else what the call's prefix gives.
    DatosPais datos;
    ObtenerDatosPais(texto(1), datos);
    // A DXCC text starting with "Error" counts as no match, and then the entity box gets no
    // selection when nothing is stored.
    const bool hallada = !datos.DXCC.startsWith(QLatin1String("Error"));
    auto* entidad = Control<vb::ComboBox>(QStringLiteral("CBDXCC"), 0);
    const qint32 codigo = static_cast<qint32>(vb::NzNumber(rs.field(QStringLiteral("CodDXCC"))));
    // A stored code always wins over the prefix; with CodDXCC 0 and a prefix that is found, the
    // prefix's entity is shown.
    if (codigo != 0)
        entidad->SetText(TextoEntidad(codigo));
    else if (hallada)
        entidad->SetText(TextoEntidad(datos.Codigo));
    else
        entidad->SetListIndex(-1);
    auto* continente = Control<vb::ComboBox>(QStringLiteral("CBDXCC"), 1);
    const QString continenteGuardado = vb::NzText(rs.field(QStringLiteral("Continente")));
    if (!continenteGuardado.isEmpty())
        continente->SetText(continenteGuardado);
    else if (EsContinenteValido(datos.Contin))
        continente->SetText(datos.Contin);
    else
        continente->SetListIndex(-1);
    const qint32 zonaCQ = static_cast<qint32>(vb::NzNumber(rs.field(QStringLiteral("ZonaCQ"))));
    const qint32 zonaITU = static_cast<qint32>(vb::NzNumber(rs.field(QStringLiteral("ZonaITU"))));
    // Zones have no validity check: a zero stored zone falls back to whatever the lookup gave,
    // even when it found nothing.
    Control<vb::ComboBox>(QStringLiteral("CBDXCC"), 2)->SetText(zonaCQ != 0 ? QString::number(zonaCQ) : datos.CQ);
    Control<vb::ComboBox>(QStringLiteral("CBDXCC"), 3)->SetText(zonaITU != 0 ? QString::number(zonaITU) : datos.ITU);
    // Taken after the fallbacks, so a box showing a derived entity or zone is not marked changed
    // until the operator picks another value.
    for (int i = 0; i < 4; ++i) TextosDXCCOriginales[i] = Control<vb::ComboBox>(QStringLiteral("CBDXCC"), i)->Text();

    for (int k = 0; k < 10; ++k)
        Control<QLineEdit>(QStringLiteral("TB"), k)
            ->setText(vb::NzText(rs.field(QStringLiteral("Diploma%1").arg(k + 1))));
    poner("TBQSLManager", vb::NzText(rs.field(QStringLiteral("QSLManager"))));
    poner("TBOutPwr", vb::NzText(rs.field(QStringLiteral("OutPwr"))));
    poner("TBRig", vb::NzText(rs.field(QStringLiteral("Rig"))));

    // Both snapshots are taken last, after every box is filled, so they match what the operator
    // sees before any edit.
    valoresCargados_.clear();
    for (int i = 0; i < rs.fieldCount(); ++i) valoresCargados_.push_back(rs.field(i));
    estadosCargados_.clear();
    for (const CampoGuardado& c : kCamposGuardados)
        for (const char* nombre : c.controles)
            if (nombre != nullptr) estadosCargados_[QString::fromLatin1(nombre)] = EstadoControl(*this, nombre);
    return true;
}

// A control with no snapshot counts as touched; text equal to the loaded state counts as
// untouched, even after being edited and restored.
bool WDatosLog::SinTocar(const char* nombre) const {
    const auto it = estadosCargados_.find(QString::fromLatin1(nombre));
    return it != estadosCargados_.end() && it->second == EstadoControl(*this, nombre);
}

// Runs through ModificarContacto on the row being written: each column whose boxes all still show
// their loaded state gets the raw loaded value back. For example, changing only MEHoraFin touches
// column 16, but column 0 keeps its stored date and time, seconds included.
void WDatosLog::ConservarLoNoTocado(db::Recordset& rs) const {
    for (const CampoGuardado& c : kCamposGuardados) {
        // Columns beyond what CargarRegistro read have no saved value and are left as written.
        if (c.columna >= int(valoresCargados_.size())) continue;
        bool tocado = false;
        for (const char* nombre : c.controles) {
            if (nombre == nullptr) continue;
            tocado = tocado || !SinTocar(nombre);
        }
        if (!tocado) rs.setField(c.columna, valoresCargados_[size_t(c.columna)]);
    }
}

void WDatosLog::HabilitarCampos() {
    // Only modify makes the data boxes editable; otherwise they stay readable but locked.
    const bool editable = Accion == kModificar;
    for (const char* nombre : kCampos) vb::SetEnabledReadable(Control<QWidget>(QString::fromLatin1(nombre)), editable);
    for (int i = 0; i < 4; ++i) vb::SetEnabledReadable(Control<QWidget>(QStringLiteral("CBDXCC"), i), editable);
    for (int k = 0; k < 10; ++k) vb::SetEnabledReadable(Control<QWidget>(QStringLiteral("TB"), k), editable);
    // The modify and delete buttons show only while viewing, so once either is pressed both
    // disappear.
    BModificar->setVisible(Accion == kConsultar);
    BBorrar->setVisible(Accion == kConsultar);
    BEtiqueta->setEnabled(HayColaQSLs() &&
                          !vb::Trim(vb::Text(Control<QWidget>(QStringLiteral("TBIndicativo")))).isEmpty());
}

void WDatosLog::HabilitarBotonMapa() {
    BMapa->setEnabled(HayMapaQSO() && EsCuadriculaValida(vb::Text(Control<QWidget>(QStringLiteral("TBLocator")))));
}

// Switches the open window to modify without reloading; the boxes keep their loaded values and
// snapshots.
void WDatosLog::BModificar_Click() {
    vb::Pitido(vb::Boton::Otro);
    Accion = kModificar;
    AplicarTextosDatosLog();
    HabilitarCampos();
    Control<QWidget>(QStringLiteral("MEFecha"))->setFocus();
}

// Switching to delete changes captions and locks the boxes; the row is deleted only on Aceptar or
// through the close prompt.
void WDatosLog::BBorrar_Click() {
    vb::Pitido(vb::Boton::Otro);
    Accion = kBorrar;
    AplicarTextosDatosLog();
    HabilitarCampos();
}

void WDatosLog::BMapa_Click() {
    const QString indicativo = vb::Text(Control<QWidget>(QStringLiteral("TBIndicativo")));
    // A blank call is shown on the map as "?".
    const QString estacion = vb::Trim(indicativo).isEmpty() ? QStringLiteral("?") : indicativo;
    const QString locator = vb::Text(Control<QWidget>(QStringLiteral("TBLocator")));
    if (!EsCuadriculaValida(locator)) return;
    QString miLocator = vb::Text(Control<QWidget>(QStringLiteral("TBMiLocator")));
    // An invalid own locator falls back to the usual one; if that is invalid too, nothing is shown
    // and no message is given.
    if (!EsCuadriculaValida(miLocator)) {
        miLocator = LeerLocatorHabitual();
        if (!EsCuadriculaValida(miLocator)) return;
    }
    MostrarMapaQSO(estacion, locator, miLocator);
}

void WDatosLog::BEtiqueta_Click() {
    // In modify mode the boxes are validated first, with SinTocar passed so validation can tell
    // which boxes still hold their loaded state; in other modes the shown data go straight to the
    // queue.
    if (Accion == kModificar && !ValidarDatosQSO(*this, [this](const char* c) { return SinTocar(c); })) return;
    AnyadirRegistroACola();
}

// The label is built from the displayed texts, not from the stored row, so unsaved edits appear on
// it; the sent report fills RST.
void WDatosLog::AnyadirRegistroACola() {
    auto texto = [this](const char* nombre) { return vb::Text(Control<QWidget>(QString::fromLatin1(nombre))); };
    EtiquetaQSL e;
    e.Indicativo = texto("TBIndicativo");
    e.Fecha = texto("MEFecha");
    e.Hora = texto("MEHora");
    e.HoraFin = texto("MEHoraFin");
    e.RST = texto("TBControlEnv");
    e.Frecuencia = texto("TBFrecuencia");
    e.FrecDown = texto("TBFrecDown");
    e.Modo = texto("CModo");
    e.Locator = texto("TBLocator");
    e.MiLocator = texto("TBMiLocator");
    e.TipoPropa = texto("CTipoPropa");
    e.Observaciones = texto("TBObservaciones");
    AnyadirEtiqueta(e);
}

void WDatosLog::EjecutarAccion() {
    // Without a confirmation setting, the answer counts as yes.
    int respuesta = vb::vbYes;
    if (Accion == kModificar && ConfirmacionAlModificar)
        respuesta = vb::MsgBox(T("SeguroModificar?"), vb::vbYesNo | vb::vbQuestion, T("Atencion"));
    else if (Accion == kBorrar && ConfirmacionAlBorrar)
        respuesta = vb::MsgBox(T("SeguroBorrar?"), vb::vbYesNo | vb::vbQuestion, T("Atencion"));
    if (respuesta == vb::vbNo) {
        // NoCerrar tells BAceptar and Form_QueryUnload to keep the window open.
        NoCerrar = true;
        return;
    }
    NoCerrar = false;
    try {
        // The row is read again here rather than reused from the load; a missing row is reported
        // and TerminarPrograma is called.
        db::Recordset rs =
            BDLog.openRecordset(ColumnasContacto() + QStringLiteral(" FROM log WHERE NroRegistro = ?"), {NroRegistro});
        if (rs.isEmpty()) {
            vb::MsgBox(QStringLiteral("Missing record"), vb::vbCritical, QStringLiteral("Programming error"));
            TerminarPrograma();
        }
        if (Accion == kBorrar) {
            BorrarContacto(rs, NroRegistro);
        } else {
            // A failed validation keeps the window open with the operator's edits in place.
            if (!ValidarDatosQSO(*this, [this](const char* c) { return SinTocar(c); })) {
                NoCerrar = true;
                return;
            }
            // ConservarLoNoTocado is handed over as a callback so untouched columns can be given
            // back their loaded values in the row being stored.
            ModificarContacto(rs, *this, [this](db::Recordset& r) { ConservarLoNoTocado(r); });
        }
        // Records that this window changed the log.
        Modificacion = true;
    } catch (const std::exception& error) {
        InformarErrorLog(error);
        NoCerrar = true;
    }
}

void WDatosLog::BAceptar_Click() {
    vb::Pitido(vb::Boton::Aceptar);
    // Viewing just closes; other actions first run EjecutarAccion and close only if it succeeded.
    if (Accion != kConsultar) {
        auto* indicativo = Control<QLineEdit>(QStringLiteral("TBIndicativo"));
        // The call is normalized here too because Aceptar can be pressed while focus is still in
        // the call box, before its lost-focus handler has run.
        indicativo->setText(NormalizarIndicativo(indicativo->text()));
        EjecutarAccion();
        if (NoCerrar) return;
        // Cleared so the Unload that follows does not ask about the changes just saved.
        CambiosPendientes = false;
    }
    Unload();
}

void WDatosLog::BCancelar_Click() {
    vb::Pitido(vb::Boton::Cancelar);
    // Closing goes through Form_QueryUnload, which asks about pending changes.
    Unload();
}

void WDatosLog::Form_QueryUnload(bool& cancel, int) {
    // Yes runs the action and cancels the close if it failed, No closes without saving, and Cancel
    // keeps the window open.
    if (!CambiosPendientes) return;
    const int respuesta = vb::MsgBox(T("DatosModificados"), vb::vbYesNoCancel | vb::vbQuestion, T("Atencion"));
    if (respuesta == vb::vbCancel) {
        cancel = true;
    } else if (respuesta == vb::vbYes) {
        EjecutarAccion();
        if (NoCerrar) cancel = true;
    }
}
