/*
 * One options window serves every kind of summary and every award summary; Resumen and Diploma say
 * which is wanted. Abrir reuses the single instance and unloads it when the kind or the award
 * changes, so that Form_Load lays the window out again. Form_Load returns the controls to the
 * design state, shows only those the kind uses, fills the lists and loads the stored options from
 * Configuracion while CargandoOpciones keeps the handlers from saving. From then on every change
 * of an option writes all of them back through GuardarOpciones. The output buttons validate
 * through ComprobarOpciones, run the kind's procedure from ProcedimientoDe with vb::Error caught
 * by Protegido, and unload only on success.
 */
#include "reports/WResumenes.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include "core/Configuracion.h"
#include "core/FiltroNumerico.h"
#include "core/Globales.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "core/TextosGuardados.h"
#include "core/Utilidades.h"
#include "core/WTextoPantalla.h"
#include "db/Statement.h"
#include "maps/AbrirMapa.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/MsgBox.h"
#include "platform/Process.h"
#include "platform/VB.h"
#include "radio/Bandas.h"
#include "radio/Mapas.h"
#include "reports/Resumenes.h"

namespace {

QString T(const QString& clave) { return ObtenerTexto(clave); }

// A summary kind with its caption key and its help context.
struct Tipo {
    const char* resumen;
    const char* titulo;  // caption key; empty: no caption
    int ayuda;
};

// Award summaries are not listed here: their caption comes from the Diplomas table and their help
// context from Form_Load.
constexpr Tipo kTipos[] = {
    {"QSOs", "WResumenQSOs", 36},
    {"ActivityDX", "WResumenActivityDX", 39},
    {"MWS", "WResumenMWS", 101},
    {"Iniciales", "WResumenIniciales", 41},
    {"Cuadriculas", "WResumenCuadriculas", 42},
    {"Aperturas", "WResumenAperturas", 79},
    {"Prefijos", "WResumenPrefijos", 80},
    {"DXCC", "WResumenDXCC", 81},
    {"ZonasCQ", "WResumenZonasCQ", 98},
    {"Continentes", "WResumenContinentes", 99},
    {"Listado", "WResumenListado", 43},
    {"EstadisticasPropa", "WResumenEstadisticasPropa", 83},
    {"EstadisticasBanda", "WResumenEstadisticasBanda", 85},
    {"Etiquetas", "WImpresionEtiquetasQSL", 86},
    {"Provincias", "", 82},
};

// Returns null for a kind that is not in the table, such as an award summary.
const Tipo* BuscarTipo(const QString& resumen) {
    for (const Tipo& t : kTipos)
        if (resumen == QLatin1String(t.resumen)) return &t;
    return nullptr;
}

void Mensaje(const QString& clave) { vb::MsgBox(T(clave), vb::vbExclamation, T(QStringLiteral("Atencion"))); }

// An output command that fails says that the summary was not made, and why;
// the window stays open as it was.
template <class F>
void Protegido(F&& f) {
    // Only vb::Error is caught; any other exception passes on. When it is caught, the caller's
    // success flag stays false, so the window stays open.
    try {
        f();
    } catch (const vb::Error& e) {
        vb::MsgBox(T(QStringLiteral("ErrorResumen")) + QStringLiteral("\n\n") + e.description(), vb::vbExclamation,
                   T(QStringLiteral("Atencion")));
    }
}

// First character, or a null character for an empty text. In CargarOpciones an empty stored value
// therefore falls to the last alternative: an empty ReTrabajadas checks RBPdtesConfirmar.
QChar Letra(const QString& texto) { return texto.isEmpty() ? QChar() : texto.at(0); }

}  // namespace

WResumenes::WResumenes() : vb::Form(QStringLiteral("WResumenes")) {
    SetSize(5625, 5940);
    SetStartUpPosition(StartUp::CenterOwner);
    // Controls start with no geometry; EstadoDeDiseno places them. Radio buttons get fixed places
    // inside their frames.
    LDesde = Add<QLabel>(QStringLiteral("LDesde"), 0, 0, 0, 0);
    MEDesde = Add<vb::MaskedBox>(QStringLiteral("MEDesde"), 0, 0, 0, 0);
    LHasta = Add<QLabel>(QStringLiteral("LHasta"), 0, 0, 0, 0);
    MEHasta = Add<vb::MaskedBox>(QStringLiteral("MEHasta"), 0, 0, 0, 0);
    LDistancia = Add<QLabel>(QStringLiteral("LDistancia"), 0, 0, 0, 0);
    TBDistancia = Add<QLineEdit>(QStringLiteral("TBDistancia"), 0, 0, 0, 0);
    LKms = Add<QLabel>(QStringLiteral("LKms"), 0, 0, 0, 0);
    LDesdeLoc = Add<QLabel>(QStringLiteral("LDesdeLoc"), 0, 0, 0, 0);
    CLocator = Add<vb::ComboBox>(QStringLiteral("CLocator"), 0, 0, 0, 0);
    LEnBlanco = Add<QLabel>(QStringLiteral("LEnBlanco"), 0, 0, 0, 0);
    LModo = Add<QLabel>(QStringLiteral("LModo"), 0, 0, 0, 0);
    CModo = Add<vb::ComboBox>(QStringLiteral("CModo"), 0, 0, 0, 0);
    LBanda = Add<QLabel>(QStringLiteral("LBanda"), 0, 0, 0, 0);
    CBanda = Add<vb::ComboBox>(QStringLiteral("CBanda"), 0, 0, 0, 0);
    LPropa = Add<QLabel>(QStringLiteral("LPropa"), 0, 0, 0, 0);
    CPropa = Add<vb::ComboBox>(QStringLiteral("CPropa"), 0, 0, 0, 0);
    Frame1 = Add<QGroupBox>(QStringLiteral("Frame1"), 0, 0, 0, 0);
    RBTrabajadas = Add<QRadioButton>(QStringLiteral("RBTrabajadas"), 240, 270, 4900, 285, Frame1);
    RBConfirmadas = Add<QRadioButton>(QStringLiteral("RBConfirmadas"), 240, 600, 4900, 285, Frame1);
    RBPdtesConfirmar = Add<QRadioButton>(QStringLiteral("RBPdtesConfirmar"), 240, 930, 4900, 285, Frame1);
    CBAvisar = Add<vb::CheckBox>(QStringLiteral("CBAvisar"), 0, 0, 0, 0);
    Frame2 = Add<QGroupBox>(QStringLiteral("Frame2"), 0, 0, 0, 0);
    RB1000 = Add<QRadioButton>(QStringLiteral("RB1000"), 240, 300, 3200, 285, Frame2);
    RB2200 = Add<QRadioButton>(QStringLiteral("RB2200"), 240, 630, 3200, 285, Frame2);
    Frame3 = Add<QGroupBox>(QStringLiteral("Frame3"), 0, 0, 0, 0);
    RBBuro = Add<QRadioButton>(QStringLiteral("RBBuro"), 240, 270, 4900, 285, Frame3);
    RBDirecta = Add<QRadioButton>(QStringLiteral("RBDirecta"), 240, 600, 4900, 285, Frame3);
    RBNoMarcar = Add<QRadioButton>(QStringLiteral("RBNoMarcar"), 240, 930, 4900, 285, Frame3);
    Frame4 = Add<QGroupBox>(QStringLiteral("Frame4"), 0, 0, 0, 0);
    RBNoEnviadas = Add<QRadioButton>(QStringLiteral("RBNoEnviadas"), 240, 270, 4900, 285, Frame4);
    RBPendientes = Add<QRadioButton>(QStringLiteral("RBPendientes"), 240, 600, 4900, 285, Frame4);
    RBTodas = Add<QRadioButton>(QStringLiteral("RBTodas"), 240, 930, 4900, 285, Frame4);
    LAnyo = Add<QLabel>(QStringLiteral("LAnyo"), 0, 0, 0, 0);
    TBAnyo = Add<QLineEdit>(QStringLiteral("TBAnyo"), 0, 0, 0, 0);
    BImprimir = Add<QPushButton>(QStringLiteral("BImprimir"), 0, 0, 0, 0);
    BAFichero = Add<QPushButton>(QStringLiteral("BAFichero"), 0, 0, 0, 0);
    BAPantalla = Add<QPushButton>(QStringLiteral("BAPantalla"), 0, 0, 0, 0);
    BMapaEuropa = Add<QPushButton>(QStringLiteral("BMapaEuropa"), 0, 0, 0, 0);
    BMapaMundo = Add<QPushButton>(QStringLiteral("BMapaMundo"), 0, 0, 0, 0);
    BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), 0, 0, 0, 0);

    MEDesde->SetMask(QStringLiteral("##/##/####"));
    MEHasta->SetMask(QStringLiteral("##/##/####"));
    TBDistancia->setMaxLength(6);
    TBAnyo->setMaxLength(4);
    CLocator->SetStyle(vb::ComboBox::DropdownCombo);
    CLocator->lineEdit()->setMaxLength(20);
    CModo->SetStyle(vb::ComboBox::DropdownList);
    CBanda->SetStyle(vb::ComboBox::DropdownList);
    CPropa->SetStyle(vb::ComboBox::DropdownList);
    LKms->setText(QStringLiteral("Kms."));
    // A label's access key moves the focus to its box.
    LDesde->setBuddy(MEDesde);
    LHasta->setBuddy(MEHasta);
    LDistancia->setBuddy(TBDistancia);
    LDesdeLoc->setBuddy(CLocator);
    LModo->setBuddy(CModo);
    LBanda->setBuddy(CBanda);
    LPropa->setBuddy(CPropa);
    LAnyo->setBuddy(TBAnyo);
    // Escape acts as Cancelar.
    SetCancelButton(BCancelar);

    // Text boxes store the options when focus leaves them, not on each keystroke. Combos, the
    // check box and the radio buttons store on click.
    vb::OnLostFocus(MEDesde, [this] { MEDesde_LostFocus(); });
    vb::OnLostFocus(MEHasta, [this] { MEHasta_LostFocus(); });
    vb::OnChange(TBAnyo, [this] { TBAnyo_Change(); });
    vb::OnLostFocus(TBAnyo, [this] { TBAnyo_LostFocus(); });
    vb::OnChange(TBDistancia, [this] { TBDistancia_Change(); });
    vb::OnLostFocus(TBDistancia, [this] { GuardarOpciones(); });
    vb::OnChange(CLocator, [this] { CLocator_Change(); });
    vb::OnClick(CLocator, [this] { GuardarOpciones(); });
    vb::OnLostFocus(CLocator->lineEdit(), [this] { GuardarOpciones(); });
    for (vb::ComboBox* c : {CModo, CBanda}) vb::OnClick(c, [this] { GuardarOpciones(); });
    vb::OnClick(CBAvisar, [this] { GuardarOpciones(); });
    // Changing the propagation also decides whether the band may be chosen.
    vb::OnClick(CPropa, [this] { CPropa_Click(); });
    for (QRadioButton* b : {RBTrabajadas, RBConfirmadas, RBPdtesConfirmar, RBBuro, RBDirecta, RBNoMarcar, RBNoEnviadas,
                            RBPendientes, RBTodas})
        vb::OnClick(b, [this] { GuardarOpciones(); });
    vb::OnClick(BAPantalla, [this] { BAPantalla_Click(); });
    vb::OnClick(BAFichero, [this] { BAFichero_Click(); });
    vb::OnClick(BImprimir, [this] { BImprimir_Click(); });
    vb::OnClick(BMapaEuropa, [this] { BMapaEuropa_Click(); });
    vb::OnClick(BMapaMundo, [this] { BMapaMundo_Click(); });
    vb::OnClick(BCancelar, [this] { BCancelar_Click(); });
    // The design state is set here once and again on every load.
    EstadoDeDiseno();
}

// Works on the single instance. Only a change of kind or award unloads it first, so the next Show
// runs Form_Load for the new kind.
void WResumenes::Abrir(const QString& resumen, int diploma) {
    WResumenes& w = vb::Instance<WResumenes>();
    if (w.Loaded() && (w.Resumen != resumen || w.Diploma != diploma)) w.Unload();
    w.Resumen = resumen;
    w.Diploma = diploma;
    w.Show();
}

// Places and shows every control as the design has it; each load changes
// that for its kind.
void WResumenes::EstadoDeDiseno() {
    vb::Place(LDesde, 240, 240, 1200, 255);
    vb::Place(MEDesde, 1515, 180, 1215, 285);
    vb::Place(LHasta, 2955, 195, 960, 255);
    vb::Place(MEHasta, 3945, 165, 1215, 285);
    vb::Place(LDistancia, 240, 570, 1250, 255);
    vb::Place(TBDistancia, 1500, 525, 930, 285);
    vb::Place(LKms, 2565, 570, 600, 255);
    vb::Place(LDesdeLoc, 255, 915, 1230, 255);
    vb::Place(CLocator, 1500, 840, 1305, 315);
    vb::Place(LEnBlanco, 2940, 900, 2600, 255);
    vb::Place(LModo, 255, 1260, 1230, 255);
    // Wider than drawn, so that the longest mode choice reads whole.
    vb::Place(CModo, 1500, 1185, 1695, 315);
    vb::Place(LBanda, 240, 1620, 1245, 255);
    vb::Place(CBanda, 1500, 1560, 1695, 315);
    vb::Place(LPropa, 255, 2010, 1230, 255);
    vb::Place(CPropa, 1500, 1935, 1695, 315);
    vb::Place(Frame1, 120, 2340, 5340, 1275);
    vb::Place(CBAvisar, 435, 3810, 5010, 240);
    vb::Place(Frame2, 4470, 0, 3675, 1035);
    vb::Place(Frame3, 2580, 1080, 5295, 1260);
    vb::Place(Frame4, 2760, 2415, 5295, 1260);
    vb::Place(LAnyo, 3450, 1590, 850, 255);
    vb::Place(TBAnyo, 4335, 1545, 630, 285);
    vb::Place(BImprimir, 330, 4305, 1545, 660);
    vb::Place(BAFichero, 2010, 4320, 1545, 660);
    vb::Place(BAPantalla, 3705, 4305, 1545, 660);
    vb::Place(BMapaEuropa, 345, 5130, 1545, 660);
    vb::Place(BMapaMundo, 2010, 5130, 1545, 660);
    vb::Place(BCancelar, 3690, 5130, 1545, 660);
    // Every direct child is shown, then the frames and the year used by only some kinds are
    // hidden. Frame1's radio buttons are shown again, because an earlier kind may have hidden one.
    // Everything a previous load changed is undone before the new kind adapts it.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Frame2, Frame3, Frame4, LAnyo, TBAnyo}) w->setVisible(false);
    for (QRadioButton* b : Frame1->findChildren<QRadioButton*>()) b->setVisible(true);
    RBTrabajadas->setChecked(true);
    CBanda->setEnabled(true);
    SetDefaultButton(BAPantalla);
}

void WResumenes::Form_Load() {
    // While this flag is set, the checks and fills below do not store anything.
    CargandoOpciones = true;
    EstadoDeDiseno();
    DisponerParaResumen();
    // With Diploma at -1, dates, distance and propagation are hidden for every kind.
    if (Diploma == -1)
        for (QWidget* w : std::initializer_list<QWidget*>{LDesde, MEDesde, LHasta, MEHasta, LDistancia, TBDistancia,
                                                          LKms, LPropa, CPropa})
            w->setVisible(false);
    PonerTextos();
    const Tipo* tipo = BuscarTipo(Resumen);
    // The table's help context, else 145 for an award kind, else 0.
    SetHelpContextID(tipo ? tipo->ayuda : (EsTipoDiploma(Resumen) ? 145 : 0));
    LlenarModos();
    LlenarLocators();
    LlenarBandas();
    LlenarPropagaciones();
    // CargarOpciones clears CargandoOpciones when it ends, so the MWS and Iniciales choices below
    // are stored.
    CargarOpciones();
    if (Resumen == QLatin1String("MWS")) {
        RB1000->setChecked(true);
        RBTrabajadas->setChecked(true);
        CBAvisar->SetValue(0);
        // The forced choices count as changes of the options.
        GuardarOpciones();
        try {
            // Putting the usual locator in is no change of the options.
            const QString habitual = vb::UCase(LeerLocatorHabitual());
            const QSignalBlocker bloqueo(CLocator);
            CLocator->setEditText(habitual);
        } catch (const vb::Error&) {
            // The missing settings row was reported already, as the fatal
            // error it is; the box keeps the stored filter meanwhile.
        }
    } else if (Resumen == QLatin1String("Iniciales")) {
        RBTrabajadas->setChecked(true);
        GuardarOpciones();
    }
    BotonMapa();
    // Set again so that a band that HabilitarCBanda forces is not stored.
    CargandoOpciones = true;
    HabilitarCBanda();
    CargandoOpciones = false;
    // A kind without a map procedure shows no map buttons.
    if (!ProcedimientoDe(Resumen).mapa) {
        BMapaEuropa->setVisible(false);
        BMapaMundo->setVisible(false);
    }
}

void WResumenes::DisponerParaResumen() {
    const QString& r = Resumen;
    const std::initializer_list<QWidget*> fechas = {LDesde, MEDesde, LHasta, MEHasta};
    const std::initializer_list<QWidget*> distancia = {LDistancia, TBDistancia, LKms};
    const std::initializer_list<QWidget*> miLocator = {LDesdeLoc, CLocator, LEnBlanco};
    const std::initializer_list<QWidget*> modo = {LModo, CModo};
    const std::initializer_list<QWidget*> banda = {LBanda, CBanda};
    const std::initializer_list<QWidget*> propagacion = {LPropa, CPropa};
    const std::initializer_list<QWidget*> mapas = {BMapaEuropa, BMapaMundo};
    auto ocultar = [](std::initializer_list<QWidget*> grupo) {
        for (QWidget* w : grupo) w->setVisible(false);
    };

    if (const Tipo* tipo = BuscarTipo(r); tipo && *tipo->titulo) SetCaption(T(QLatin1String(tipo->titulo)));
    if (EsTipoDiploma(r)) {
        // The award number is the Val of the kind's last two characters: a kind ending in "07"
        // gives 7.
        NroDiplomaResumen = static_cast<int>(vb::Val(vb::Right(r, 2)));
        db::Statement st(BDConfig.connection(), QStringLiteral("SELECT DescCorta FROM Diplomas WHERE Numero = ?"));
        st.bind(1, NroDiplomaResumen);
        // With no row for that number, the short name is empty and the caption has only its two
        // fixed parts.
        DescCortaResumen = st.step() ? st.value(0).toString() : QString();
        SetCaption(T(QStringLiteral("ResumenDiploma")) + DescCortaResumen + T(QStringLiteral("ResumenDiploma2")));
    }

    // Kinds are tested in this order, so a kind matched here never reaches EsResumenDiploma below.
    if (r == QLatin1String("ActivityDX")) {
        ocultar(fechas);
        ocultar(distancia);
        ocultar(miLocator);
        ocultar(propagacion);
        ocultar({Frame1, CBAvisar});
        // The year takes the place of the start date, which is hidden for this kind.
        vb::Place(LAnyo, vb::Left(LDesde), vb::Top(LDesde), vb::Width(LAnyo), vb::Height(LAnyo));
        vb::Place(TBAnyo, vb::Left(MEDesde), vb::Top(MEDesde), vb::Width(TBAnyo), vb::Height(TBAnyo));
        LAnyo->setVisible(true);
        TBAnyo->setVisible(true);
    } else if (r == QLatin1String("MWS")) {
        ocultar(fechas);
        ocultar(distancia);
        ocultar({LEnBlanco});
        ocultar(modo);
        ocultar(banda);
        ocultar(propagacion);
        ocultar({RBPdtesConfirmar});
        // Frame2 goes at Frame1's left edge and Frame1's width, level with the mode label.
        vb::Place(Frame2, vb::Left(Frame1), vb::Top(LModo), vb::Width(Frame1), vb::Height(Frame2));
        Frame2->setVisible(true);
    } else if (r == QLatin1String("Iniciales")) {
        ocultar(distancia);
        ocultar({RBPdtesConfirmar});
        ocultar(mapas);
    } else if (r == QLatin1String("Aperturas")) {
        ocultar({Frame1});
        ocultar(mapas);
    } else if (EsResumenDiploma(r)) {
        ocultar(distancia);
        ocultar(mapas);
    } else if (r == QLatin1String("Listado")) {
        ocultar(distancia);
        ocultar(modo);
        ocultar(propagacion);
        ocultar({Frame1, CBAvisar});
        ocultar(mapas);
    } else if (r == QLatin1String("EstadisticasPropa")) {
        ocultar(distancia);
        ocultar(propagacion);
        ocultar(mapas);
        ocultar({BImprimir, BAFichero});
    } else if (r == QLatin1String("EstadisticasBanda")) {
        ocultar(banda);
        ocultar(mapas);
        ocultar({BImprimir, BAFichero});
    } else if (r == QLatin1String("Etiquetas")) {
        ocultar({Frame1, CBAvisar, BAFichero, BAPantalla});
        ocultar(mapas);
        // Frame3 takes Frame1's place and Frame4 sits 100 units below it. Printing moves to the
        // place of BMapaMundo and becomes the default.
        vb::Place(Frame3, vb::Left(Frame1), vb::Top(Frame1), vb::Width(Frame1), vb::Height(Frame1));
        vb::Place(Frame4, vb::Left(Frame3), vb::Top(Frame3) + vb::Height(Frame3) + 100, vb::Width(Frame3),
                  vb::Height(Frame3));
        Frame3->setVisible(true);
        Frame4->setVisible(true);
        vb::Place(BImprimir, vb::Left(BMapaMundo), vb::Top(BMapaMundo), vb::Width(BImprimir), vb::Height(BImprimir));
        SetDefaultButton(BImprimir);
    }
}

void WResumenes::PonerTextos() {
    const QString& r = Resumen;
    LModo->setText(T(QStringLiteral("L&Modo")));
    // Each button's text key is its object name.
    for (QPushButton* b : {BImprimir, BAFichero, BAPantalla, BMapaEuropa, BMapaMundo, BCancelar})
        b->setText(T(b->objectName()));
    LBanda->setText(T(QStringLiteral("LBanda")));
    CModo->setToolTip(T(QStringLiteral("TTTCModo")));
    CBanda->setToolTip(T(QStringLiteral("TTTCBanda")));
    BImprimir->setToolTip(T(QStringLiteral("TTTBImprimirResumen")));
    BAFichero->setToolTip(T(QStringLiteral("TTTBAFichero")));
    BAPantalla->setToolTip(T(QStringLiteral("TTTBAPantalla")));
    BCancelar->setToolTip(T(QStringLiteral("TTTBCancelarSolo")));
    BMapaEuropa->setToolTip(T(QStringLiteral("TTTBMapaEuropa")));
    BMapaMundo->setToolTip(T(QStringLiteral("TTTBMapaMundo")));
    // Only MWS gives Frame1 a title.
    Frame1->setTitle(QString());

    if (r == QLatin1String("ActivityDX")) {
        LAnyo->setText(T(QStringLiteral("LAnyo")));
        TBAnyo->setToolTip(T(QStringLiteral("TTTTBAnyo")));
    }
    if (r == QLatin1String("MWS")) {
        Frame1->setTitle(T(QStringLiteral("IncluirCuadr")));
        Frame2->setTitle(T(QStringLiteral("DistanciaHasta")));
        LDesdeLoc->setText(T(QStringLiteral("LDesdeLoc")));
        RB1000->setText(T(QStringLiteral("1000Km")));
        RB2200->setText(T(QStringLiteral("2200Km")));
        RBTrabajadas->setText(T(QStringLiteral("NoTrabajadas")));
        RBConfirmadas->setText(T(QStringLiteral("NoTrabNoConf")));
        CBAvisar->setText(T(QStringLiteral("IncluirMaritimas")));
        RB1000->setToolTip(T(QStringLiteral("TTTRB1000")));
        RB2200->setToolTip(T(QStringLiteral("TTTRB2200")));
        RBTrabajadas->setToolTip(T(QStringLiteral("TTTRBNoTrabajadas")));
        RBConfirmadas->setToolTip(T(QStringLiteral("TTTRBNoTrabNoConf")));
        CBAvisar->setToolTip(T(QStringLiteral("TTTCBInclMaritimas")));
        // MWS hides the dates, the distance and the propagation, so their texts are not set.
        return;
    }
    LDesde->setText(T(QStringLiteral("LDesdeFecha")));
    LHasta->setText(T(QStringLiteral("LHastaFecha")));
    LDistancia->setText(T(QStringLiteral("LDistanciaMayorQue")));
    LDesdeLoc->setText(T(QStringLiteral("LDesdeLoc")));
    LEnBlanco->setText(T(QStringLiteral("LEnBlanco")));
    LPropa->setText(T(QStringLiteral("LPropaVia")));
    RBPdtesConfirmar->setText(T(QStringLiteral("RBPdtesConfirmar")));
    CBAvisar->setText(T(QStringLiteral("CBAvisarSiErrores")));
    MEDesde->setToolTip(T(QStringLiteral("TTTMEDesdeFecha")));
    MEHasta->setToolTip(T(QStringLiteral("TTTMEHastaFecha")));
    TBDistancia->setToolTip(T(QStringLiteral("TTTTBDistancia")));
    CLocator->setToolTip(T(QStringLiteral("TTTTBDesdeLocator")));
    CPropa->setToolTip(T(QStringLiteral("TTTCPropa")));
    CBAvisar->setToolTip(T(QStringLiteral("TTTCBAvisar")));

    // Picks which of the two text keys the worked and confirmed choices take; Iniciales and
    // Etiquetas use texts of their own.
    const bool femenino = r == QLatin1String("Provincias") || r == QLatin1String("Cuadriculas") ||
                          r == QLatin1String("DXCC") || r == QLatin1String("ZonasCQ");
    if (r == QLatin1String("Iniciales")) {
        RBTrabajadas->setText(T(QStringLiteral("RBOrdenCronologico")));
        RBConfirmadas->setText(T(QStringLiteral("RBOrdenAlfabetico")));
        RBTrabajadas->setToolTip(T(QStringLiteral("TTTRBOrdenCronologico")));
        RBConfirmadas->setToolTip(T(QStringLiteral("TTTRBOrdenAlfabetico")));
    } else if (r == QLatin1String("Etiquetas")) {
        Frame3->setTitle(T(QStringLiteral("MarcarQSOsImpresos")));
        Frame4->setTitle(T(QStringLiteral("ImprimirEtiquetas")));
        for (QRadioButton* b : {RBBuro, RBDirecta, RBNoMarcar, RBNoEnviadas, RBPendientes, RBTodas}) {
            b->setText(T(b->objectName()));
            b->setToolTip(T(QStringLiteral("TTT") + b->objectName()));
        }
    } else {
        RBTrabajadas->setText(T(femenino ? QStringLiteral("RBTrabajadas") : QStringLiteral("RBTrabajados")));
        RBConfirmadas->setText(T(femenino ? QStringLiteral("RBConfirmadas") : QStringLiteral("RBConfirmados")));
        RBTrabajadas->setToolTip(T(QStringLiteral("TTTRBSoloTrabajadas")));
        RBConfirmadas->setToolTip(T(QStringLiteral("TTTRBSoloConfirmadas")));
        RBPdtesConfirmar->setToolTip(T(QStringLiteral("TTTRBSoloPdtesConfirmar")));
    }
}

void WResumenes::LlenarModos() {
    TextoFonia = T(QStringLiteral("Fonia"));
    TextoMixto = T(QStringLiteral("Mixto"));
    TextoTodoModo = T(QStringLiteral("TodoModo"));
    // Filling the list does not count as a choice.
    const QSignalBlocker bloqueo(CModo);
    CModo->Clear();
    const bool activity = Resumen == QLatin1String("ActivityDX");
    // ActivityDX offers only CW plus Fonia and Mixto. Other kinds list ListaModos from its second
    // entry on, plus the three pseudo-choices.
    if (activity)
        CModo->AddItem(QStringLiteral("CW"));
    else
        for (int i = 1; i < ListaModos.size(); ++i) CModo->AddItem(ListaModos.at(i));
    CModo->AddItem(TextoFonia);
    CModo->AddItem(TextoMixto);
    if (!activity) CModo->AddItem(TextoTodoModo);
}

void WResumenes::LlenarLocators() {
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT Locator,OtrosLocators FROM Configuracion"));
    // Without the settings row, the program is ended.
    if (!st.step()) {
        vb::MsgBox(QStringLiteral("Station data record not found"), vb::vbCritical,
                   QStringLiteral("Configuration error"));
        TerminarPrograma();
    }
    const QSignalBlocker bloqueo(CLocator);
    CLocator->Clear();
    CLocator->AddItem(st.value(0).toString());
    const QString otros = st.value(1).toString();
    // Other locators are read as 6 characters plus a separator, with extra spaces skipped: "AB12CD
    // EF34GH" gives "AB12CD" and "EF34GH".
    for (int i = 0; i < otros.size();) {
        if (otros.at(i) == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        CLocator->AddItem(otros.mid(i, 6));
        i += 7;
    }
    // The stored filter is put in the box later, by CargarOpciones.
    CLocator->setEditText(QString());
}

void WResumenes::LlenarBandas() {
    const QSignalBlocker bloqueo(CBanda);
    CBanda->Clear();
    if (Resumen == QLatin1String("ActivityDX")) {
        CBanda->AddItem(QStringLiteral("2 m."));
        CBanda->AddItem(QStringLiteral("70 cm."));
        return;
    }
    // Empty band names are skipped.
    for (const QString& banda : BandaNombre)
        if (!banda.isEmpty()) CBanda->AddItem(banda);
    // Award summaries add the non-WARC choice, and satellite only when Diploma is -1. Listado
    // alone adds "all but 50 MHz".
    if (EsResumenDiploma(Resumen)) {
        CBanda->AddItem(TextoNoWarc);
        if (Diploma == -1) CBanda->AddItem(TextoSatelite);
    }
    CBanda->AddItem(TextoTodas);
    if (Resumen == QLatin1String("Listado")) CBanda->AddItem(TextoTodasMenos50Mhz);
}

void WResumenes::LlenarPropagaciones() {
    TextoTerrestre = T(QStringLiteral("Terrestre"));
    TextoTerrestreEME = T(QStringLiteral("Terrestre+EME"));
    const QSignalBlocker bloqueo(CPropa);
    CPropa->Clear();
    // The first two propagation types are not offered.
    for (int i = 2; i < ListaTiposPropa.size(); ++i) CPropa->AddItem(ListaTiposPropa.at(i));
    CPropa->AddItem(TextoTerrestre);
    CPropa->AddItem(TextoTerrestreEME);
    CPropa->AddItem(TextoTodas);
}

void WResumenes::CargarOpciones() {
    CargandoOpciones = true;
    // Clears CargandoOpciones on every exit, including a missing row or an exception.
    struct Fin {
        bool& flag;
        ~Fin() { flag = false; }
    } fin{CargandoOpciones};
    db::Statement st(BDConfig.connection(),
                     QStringLiteral("SELECT ReDesdeFecha, ReHastaFecha, ReDistancia, ReLocator, ReModo, ReBanda, "
                                    "RePropa, ReTrabajadas, ReAvisar, ReAnyo, ReMarcarQSL, ReImprimirQSL "
                                    "FROM Configuracion"));
    // With no settings row, the controls keep what they had.
    if (!st.step()) return;
    auto texto = [&](int i) { return st.value(i).toString(); };
    const QString vacia = QStringLiteral("__/__/____");
    // An empty stored date becomes the blank mask.
    MEDesde->SetText(texto(0).isEmpty() ? vacia : texto(0));
    MEHasta->SetText(texto(1).isEmpty() ? vacia : texto(1));
    TBDistancia->setText(texto(2));
    CLocator->SetText(texto(3));
    // A stored value that is empty or not in the list gives way to the default. A band stored for
    // another kind and missing from ActivityDX's two bands becomes ObtenerBanda(144.3).
    auto elegir = [](vb::ComboBox* c, const QString& valor, const QString& defecto) {
        c->SetText(valor);
        if (valor.isEmpty() || c->ListIndex() < 0) c->SetText(defecto);
    };
    // The pseudo-choices are stored in the language they were made in.
    elegir(CModo, EleccionEnIdioma(texto(4), {"Fonia", "Mixto", "TodoModo"}),
           Resumen == QLatin1String("ActivityDX") ? TextoFonia : TextoTodoModo);
    elegir(CBanda, EleccionEnIdioma(texto(5), {"Todas", "TodasMenos50Mhz", "NoWarc", "Satelite"}), ObtenerBanda(144.3));
    elegir(CPropa, EleccionEnIdioma(texto(6), {"Terrestre", "Terrestre+EME", "Todas"}), TextoTodas);
    const QChar trabajadas = Letra(texto(7));
    (trabajadas == QLatin1Char('T')   ? RBTrabajadas
     : trabajadas == QLatin1Char('C') ? RBConfirmadas
                                      : RBPdtesConfirmar)
        ->setChecked(true);
    const QChar marcar = Letra(texto(10));
    (marcar == QLatin1Char('B') ? RBBuro : marcar == QLatin1Char('D') ? RBDirecta : RBNoMarcar)->setChecked(true);
    const QChar imprimir = Letra(texto(11));
    (imprimir == QLatin1Char('N')   ? RBNoEnviadas
     : imprimir == QLatin1Char('P') ? RBPendientes
                                    : RBTodas)
        ->setChecked(true);
    // The check box is set only for a stored value of exactly 1.
    CBAvisar->SetValue(static_cast<int>(vb::NzNumber(st.value(8))) == 1 ? 1 : 0);
    TBAnyo->setText(texto(9));
}

// Stores every option at once on any change, in every Configuracion row. Mode, band and
// propagation are stored as shown, and CargarOpciones reads the pseudo-choices back in the current
// language.
void WResumenes::GuardarOpciones() {
    if (CargandoOpciones) return;
    // The same letters CargarOpciones reads back and Opciones passes on.
    const QChar trabajadas = RBTrabajadas->isChecked()    ? QLatin1Char('T')
                             : RBConfirmadas->isChecked() ? QLatin1Char('C')
                                                          : QLatin1Char('P');
    const QChar marcar = RBBuro->isChecked()      ? QLatin1Char('B')
                         : RBDirecta->isChecked() ? QLatin1Char('D')
                                                  : QLatin1Char('N');
    const QChar imprimir = RBNoEnviadas->isChecked()   ? QLatin1Char('N')
                           : RBPendientes->isChecked() ? QLatin1Char('P')
                                                       : QLatin1Char('T');
    BDConfig.execute(
        QStringLiteral("UPDATE Configuracion SET ReDesdeFecha = ?, ReHastaFecha = ?, ReDistancia = ?, "
                       "ReLocator = ?, ReModo = ?, ReBanda = ?, RePropa = ?, ReTrabajadas = ?, "
                       "ReMarcarQSL = ?, ReImprimirQSL = ?, ReAvisar = ?, ReAnyo = ?"),
        {MEDesde->Text(), MEHasta->Text(), TBDistancia->text(), CLocator->Text(), CModo->Text(), CBanda->Text(),
         CPropa->Text(), QString(trabajadas), QString(marcar), QString(imprimir), CBAvisar->Value(), TBAnyo->text()});
}

void WResumenes::MEDesde_LostFocus() {
    // The date is completed before it is stored.
    MEDesde->SetText(CompletarFecha(MEDesde->Text()));
    GuardarOpciones();
}

void WResumenes::MEHasta_LostFocus() {
    MEHasta->SetText(CompletarFecha(MEHasta->Text()));
    GuardarOpciones();
}

void WResumenes::TBAnyo_Change() { FiltrarCajaNumerica(TBAnyo, 4, 0); }

void WResumenes::TBAnyo_LostFocus() {
    TBAnyo->setText(CompletarAnyo(TBAnyo->text()));
    GuardarOpciones();
}

void WResumenes::TBDistancia_Change() { FiltrarCajaNumerica(TBDistancia, 6, 0); }

// Upper-cases the locator as it is typed and keeps the cursor where it was. Text that is already
// upper case returns at once, which also ends the change event that setText raises again.
void WResumenes::CLocator_Change() {
    QLineEdit* edit = CLocator->lineEdit();
    const QString texto = edit->text();
    const QString mayusculas = vb::UCase(texto);
    if (mayusculas == texto) return;
    const int caret = edit->cursorPosition();
    edit->setText(mayusculas);
    edit->setCursorPosition(caret);
}

void WResumenes::CPropa_Click() {
    GuardarOpciones();
    HabilitarCBanda();
}

void WResumenes::HabilitarCBanda() {
    // Only for "SAT" propagation with Diploma at 0, and only when the list offers Todas, is the
    // band forced to Todas and locked. In every other case the box is enabled again.
    const bool fija = CPropa->Text() == QLatin1String("SAT") && Diploma == 0 && CBanda->findText(TextoTodas) >= 0;
    if (fija) CBanda->SetText(TextoTodas);
    CBanda->setEnabled(!fija);
}

void WResumenes::BotonMapa() {
    QString locator;
    try {
        locator = LeerLocatorHabitual();
    } catch (const vb::Error&) {
        // The missing settings row was reported already; the map button
        // offers the Europe map, as for any locator outside the other maps.
    }
    // For a locator in the USA, Asia or Australia map, the regional button is relabelled;
    // otherwise it keeps its design text.
    if (EstaEnMapaUSA(locator)) {
        BMapaEuropa->setText(T(QStringLiteral("BMapaUSA")));
        BMapaEuropa->setToolTip(T(QStringLiteral("TTTBMapaUSA")));
    } else if (EstaEnMapaAsia(locator)) {
        BMapaEuropa->setText(T(QStringLiteral("MenuMapaAsia")));
        BMapaEuropa->setToolTip(T(QStringLiteral("TTTBotonMapaAsia")));
    } else if (EstaEnMapaAustralia(locator)) {
        BMapaEuropa->setText(T(QStringLiteral("MenuMapaAustralia")));
        BMapaEuropa->setToolTip(T(QStringLiteral("TTTBotonMapaAustralia")));
    }
}

// Collects what the controls hold for the summary procedures, together with the current language's
// pseudo-choice texts so that those procedures can recognise them.
OpcionesResumen WResumenes::Opciones() const {
    OpcionesResumen o;
    o.Resumen = Resumen;
    o.Diploma = Diploma;
    o.Desde = MEDesde->Text();
    o.Hasta = MEHasta->Text();
    o.Distancia = TBDistancia->text();
    o.Locator = CLocator->Text();
    o.Modo = CModo->Text();
    o.Banda = CBanda->Text();
    o.Propa = CPropa->Text();
    o.Trabajadas = RBTrabajadas->isChecked()    ? QLatin1Char('T')
                   : RBConfirmadas->isChecked() ? QLatin1Char('C')
                                                : QLatin1Char('P');
    o.MarcarQSL = RBBuro->isChecked() ? QLatin1Char('B') : RBDirecta->isChecked() ? QLatin1Char('D') : QLatin1Char('N');
    o.ImprimirQSL = RBNoEnviadas->isChecked()   ? QLatin1Char('N')
                    : RBPendientes->isChecked() ? QLatin1Char('P')
                                                : QLatin1Char('T');
    o.Avisar = CBAvisar->Value() == 1;
    o.Anyo = TBAnyo->text();
    o.Rango1000 = RB1000->isChecked();
    o.TextoFonia = TextoFonia;
    o.TextoMixto = TextoMixto;
    o.TextoTodoModo = TextoTodoModo;
    o.TextoTerrestre = TextoTerrestre;
    o.TextoTerrestreEME = TextoTerrestreEME;
    o.NroDiplomaResumen = NroDiplomaResumen;
    o.DescCortaResumen = DescCortaResumen;
    return o;
}

bool WResumenes::ValidarOpciones() {
    // The locator is trimmed in its box before it is checked.
    CLocator->setEditText(vb::Trim(CLocator->Text()));
    const FalloOpciones fallo = ComprobarOpciones(Opciones());
    if (fallo.clave.isEmpty()) return true;
    Mensaje(fallo.clave);
    // A failure in either date focuses that date box, and any other failure focuses the locator,
    // but only if the box is visible.
    QWidget* campo = fallo.campo == FalloOpciones::Desde   ? static_cast<QWidget*>(MEDesde)
                     : fallo.campo == FalloOpciones::Hasta ? static_cast<QWidget*>(MEHasta)
                                                           : static_cast<QWidget*>(CLocator);
    if (campo->isVisible()) campo->setFocus();
    return false;
}

bool WResumenes::Ejecutar(const QString& destino) {
    const ProcedimientoResumen p = ProcedimientoDe(Resumen);
    // A kind with no procedure that writes to a destination counts as not done.
    if (!p.conDestino) return false;
    // cuadriculas_ receives the grid squares a map destination needs.
    return p.conDestino(Opciones(), destino, cuadriculas_);
}

void WResumenes::Salida(const QString& destino) {
    vb::Pitido(vb::Boton::Otro);
    // The dates are completed as leaving their boxes would, so that Enter
    // right after typing a two-digit year works.
    MEDesde->SetText(CompletarFecha(MEDesde->Text()));
    MEHasta->SetText(CompletarFecha(MEHasta->Text()));
    if (!ValidarOpciones()) return;
    QString fichero = destino;
    // An empty destination means a file: the user names it, and ".txt" is added when the name has
    // no extension.
    if (fichero.isEmpty()) {
        vb::FileDialog dialogo;
        dialogo.Filter = QStringLiteral("Text (*.txt)|*.txt");
        dialogo.InitDir = CarpetaPrograma();
        dialogo.OverwritePrompt = true;
        fichero = dialogo.ShowSave(this);
        if (fichero.isEmpty()) return;
        if (QFileInfo(fichero).suffix().isEmpty()) fichero += QStringLiteral(".txt");
    }
    bool hecho = false;
    Protegido([&] { hecho = Ejecutar(fichero); });
    if (!hecho) return;
    // The window is unloaded before the screen output is shown.
    Unload();
    if (fichero == kDestinoPantalla) MostrarFicheroEnPantalla(FicheroDeDestino(kDestinoPantalla));
}

void WResumenes::BAPantalla_Click() {
    const ProcedimientoResumen p = ProcedimientoDe(Resumen);
    // Kinds with a procedure that needs no destination run it and show their chart, which
    // WEstadisticas shows modally, before this window unloads.
    if (p.sinDestino) {
        vb::Pitido(vb::Boton::Otro);
        if (!ValidarOpciones()) return;
        bool hecho = false;
        Protegido([&] { hecho = p.sinDestino(Opciones()); });
        if (!hecho) return;
        MostrarGraficoResumen(Resumen);
        Unload();
        return;
    }
    Salida(kDestinoPantalla);
}

void WResumenes::BAFichero_Click() { Salida(QString()); }

void WResumenes::BImprimir_Click() {
    const ProcedimientoResumen p = ProcedimientoDe(Resumen);
    if (p.sinDestino) {
        vb::Pitido(vb::Boton::Otro);
        if (!ValidarOpciones()) return;
        bool hecho = false;
        Protegido([&] { hecho = p.sinDestino(Opciones()); });
        if (hecho) Unload();
        return;
    }
    Salida(kDestinoImpresora);
}

void WResumenes::Mapa(bool mundo) {
    vb::Pitido(vb::Boton::Otro);
    if (!ValidarOpciones()) return;
    // Validation runs first, so a kind without a map procedure still shows its option errors.
    if (!ProcedimientoDe(Resumen).mapa) return;
    bool hecho = false;
    Protegido([&] { hecho = Ejecutar(kDestinoMapa); });
    if (!hecho) return;
    EntregaMapa e;
    // The world map, or the regional map chosen from the usual locator.
    if (mundo) {
        e.TipoDeMapa = QStringLiteral("Mundo");
    } else {
        e.TipoDeMapa = TipoDeMapaRegional(LeerLocatorHabitual());
    }
    PrepararTituloMapa(Opciones(), e);
    // The map's title and grid squares come from the options and from what Ejecutar collected.
    e.Cuadriculas = cuadriculas_.Lista();
    MostrarMapaResumen(e);
    Unload();
}

void WResumenes::BMapaEuropa_Click() { Mapa(false); }

void WResumenes::BMapaMundo_Click() { Mapa(true); }

void WResumenes::BCancelar_Click() {
    vb::Pitido(vb::Boton::Cancelar);
    Unload();
}
