/*
 * Edits the fourteen program options held in the Configuracion row. These are the sound-signal
 * level, three confirmations, the drag mode, the UTC clock settings and six assume boxes. The
 * constructor builds the controls (Crear) and then wires their handlers (Conectar). Form_Load sets
 * the texts, empties the controls, loads the row, clears modificado_ and starts a 250 ms timer.
 * The timer shows the computer's time beside the program's time as the boxes currently stand.
 * Handlers set modificado_ by comparing each control with the global variable it edits.
 * GuardarOpciones writes the row and copies it into those globals only after the update succeeds,
 * and unloading stops the timer.
 */
#include "settings/WOpcionesPrograma.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/DatosModificados.h"
#include "core/FiltroNumerico.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Recordset.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "settings/FilaConfiguracion.h"
#include "settings/ReglasOpciones.h"
#include "settings/WSelecArrastre.h"

namespace {

// Every caption and tooltip goes through this key lookup in AplicarTextos.
QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

// The fourteen options, read and written together in this order.
const QString kConsulta = QStringLiteral(
    "SELECT SenyalAcustica, ConfirmacionAlAnyadir, ConfirmacionAlModificar, ConfirmacionAlBorrar, CamposAArrastrar, "
    "HoraUTC, DiferenciaUTC, HorarioVerano, AsumirNombre, AsumirPoblacion, AsumirLocator, AsumirMiIndicativo, "
    "AsumirMiLocator, AsumirHora FROM Configuracion");

// A 24-hour clock with seconds, for example 14:05:09.
const QString kReloj = QStringLiteral("HH:mm:ss");

// Selects none of a group's option buttons: a stored value outside the
// group's range shows so.
void NingunaOpcion(std::initializer_list<QRadioButton*> opciones) {
    // Qt does not let the checked button of an auto-exclusive group be unchecked, so exclusivity
    // is switched off around setChecked(false).
    for (QRadioButton* b : opciones) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

// The option of a group that is selected, -1 when none is.
int OpcionElegida(std::initializer_list<QRadioButton*> opciones) {
    // The index follows the list order, which is also the stored value: with OBAceptar checked the
    // result is 2.
    int k = 0;
    for (QRadioButton* b : opciones) {
        if (b->isChecked()) return k;
        ++k;
    }
    return -1;
}

// A Null converts to false, so an empty yes/no column reads as no.
bool SiNo(const QVariant& v) { return v.toBool(); }

}  // namespace

WOpcionesPrograma::WOpcionesPrograma() : DialogoAjustes(QStringLiteral("WOpcionesPrograma")) {
    SetSize(8280, 5955);
    SetStartUpPosition(StartUp::CenterScreen);
    // Timer1_Timer reads the computer's time only through RelojSistema, which starts out as the
    // local current time.
    RelojSistema = [] { return QDateTime::currentDateTime(); };
    // Crear must come first: Conectar connects to the controls it creates.
    Crear();
    Conectar();
}

void WOpcionesPrograma::Crear() {
    FSenyal = Add<QGroupBox>(QStringLiteral("FSenyal"), 120, 120, 3780, 1440);
    OBTodos = Add<QRadioButton>(QStringLiteral("OBTodos"), 180, 300, 3480, 255, FSenyal);
    OBAceptarCancelar = Add<QRadioButton>(QStringLiteral("OBAceptarCancelar"), 180, 570, 3480, 255, FSenyal);
    OBAceptar = Add<QRadioButton>(QStringLiteral("OBAceptar"), 180, 840, 3480, 255, FSenyal);
    OBNunca = Add<QRadioButton>(QStringLiteral("OBNunca"), 180, 1110, 3480, 255, FSenyal);

    FConfirmacion = Add<QGroupBox>(QStringLiteral("FConfirmacion"), 120, 1680, 3780, 1170);
    CBAnyadir = Add<vb::CheckBox>(QStringLiteral("CBAnyadir"), 180, 300, 3480, 255, FConfirmacion);
    CBModificar = Add<vb::CheckBox>(QStringLiteral("CBModificar"), 180, 570, 3480, 255, FConfirmacion);
    CBBorrar = Add<vb::CheckBox>(QStringLiteral("CBBorrar"), 180, 840, 3480, 255, FConfirmacion);

    FArrastrar = Add<QGroupBox>(QStringLiteral("FArrastrar"), 120, 2970, 3780, 1950);
    OBTodosCampos = Add<QRadioButton>(QStringLiteral("OBTodosCampos"), 180, 300, 3480, 255, FArrastrar);
    OBTodosMenosIndicativo =
        Add<QRadioButton>(QStringLiteral("OBTodosMenosIndicativo"), 180, 570, 3480, 255, FArrastrar);
    OBNinguno = Add<QRadioButton>(QStringLiteral("OBNinguno"), 180, 840, 3480, 255, FArrastrar);
    OBPersonalizado = Add<QRadioButton>(QStringLiteral("OBPersonalizado"), 180, 1110, 3480, 255, FArrastrar);
    BSeleccionar = Add<QPushButton>(QStringLiteral("BSeleccionar"), 420, 1440, 3000, 375, FArrastrar);

    FHora = Add<QGroupBox>(QStringLiteral("FHora"), 4020, 120, 4140, 2880);
    CBUTC = Add<vb::CheckBox>(QStringLiteral("CBUTC"), 180, 300, 3840, 255, FHora);
    LHora = Add<QLabel>(QStringLiteral("LHora"), 180, 660, 2040, 255, FHora);
    // A drop-down list accepts no typed text, so the sign can only be one of its items, which
    // Form_Load adds as "+" and "-".
    CBMasMEnos = Add<vb::ComboBox>(QStringLiteral("CBMasMEnos"), 2280, 630, 615, 315, FHora);
    CBMasMEnos->SetStyle(vb::ComboBox::DropdownList);
    TBHora = Add<QLineEdit>(QStringLiteral("TBHora"), 2955, 630, 435, 315, FHora);
    TBHora->setMaxLength(2);
    TBHora->setAlignment(Qt::AlignRight);
    Label1 = Add<QLabel>(QStringLiteral("Label1"), 3450, 660, 450, 255, FHora);
    Label1->setText(QStringLiteral("H."));
    RBVerano = Add<QRadioButton>(QStringLiteral("RBVerano"), 180, 1020, 3840, 255, FHora);
    RBInvierno = Add<QRadioButton>(QStringLiteral("RBInvierno"), 180, 1290, 3840, 255, FHora);
    FRelojes = Add<QGroupBox>(QStringLiteral("FRelojes"), 120, 1620, 3900, 1110, FHora);
    LHoraPC = Add<QLabel>(QStringLiteral("LHoraPC"), 120, 300, 2400, 255, FRelojes);
    LHoraPCActual = Add<QLabel>(QStringLiteral("LHoraPCActual"), 2580, 300, 1140, 255, FRelojes);
    LHoraMarel = Add<QLabel>(QStringLiteral("LHoraMarel"), 120, 690, 2400, 255, FRelojes);
    LHoraMarelActual = Add<QLabel>(QStringLiteral("LHoraMarelActual"), 2580, 690, 1140, 255, FRelojes);
    // The two clock readings are bold and show zeros until the first tick.
    for (QLabel* l : {LHoraPCActual, LHoraMarelActual}) {
        QFont negrita = l->font();
        negrita.setBold(true);
        l->setFont(negrita);
        l->setText(QStringLiteral("00:00:00"));
    }

    FAsumir = Add<QGroupBox>(QStringLiteral("FAsumir"), 4020, 3120, 4140, 1800);
    // The two arrays are parallel by index. Box i goes at y = 300 + 240i, so CBHora, the sixth,
    // sits at 1500.
    vb::CheckBox** asumir[] = {&CBNombre, &CBPoblacion, &CBLocator, &CBMiIndicativo, &CBMiLocator, &CBHora};
    const char* nombres[] = {"CBNombre", "CBPoblacion", "CBLocator", "CBMiIndicativo", "CBMiLocator", "CBHora"};
    for (int i = 0; i < 6; ++i)
        *asumir[i] = Add<vb::CheckBox>(QString::fromLatin1(nombres[i]), 180, 300 + 240 * i, 3840, 255, FAsumir);

    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), 2445, 5100, 1515, 675);
    BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), 4320, 5100, 1515, 675);
    SetOkCancelButtons(BAceptar, BCancelar);

    // The timer is created disabled; Form_Load enables it after loading, and Form_Unload disables
    // it.
    Timer1 = AddTimer(QStringLiteral("Timer1"), 250, false);
}

void WOpcionesPrograma::Conectar() {
    int nivel = 0;
    for (QRadioButton* b : {OBTodos, OBAceptarCancelar, OBAceptar, OBNunca})
        vb::OnClick(b, [this, k = nivel++] { OBSenyal_Click(k); });
    int modo = 0;
    for (QRadioButton* b : {OBTodosCampos, OBTodosMenosIndicativo, OBNinguno, OBPersonalizado})
        vb::OnClick(b, [this, k = modo++] { OBArrastre_Click(k); });
    // Each box is paired with a pointer to its global rather than a copy. The handler therefore
    // reads the global at click time, and after a save it compares with the new stored value.
    const std::pair<vb::CheckBox*, const bool*> casillas[] = {{CBAnyadir, &ConfirmacionAlAnyadir},
                                                              {CBModificar, &ConfirmacionAlModificar},
                                                              {CBBorrar, &ConfirmacionAlBorrar},
                                                              {CBNombre, &AsumirNombre},
                                                              {CBPoblacion, &AsumirPoblacion},
                                                              {CBLocator, &AsumirLocator},
                                                              {CBMiIndicativo, &AsumirMiIndicativo},
                                                              {CBMiLocator, &AsumirMiLocator},
                                                              {CBHora, &AsumirHora}};
    for (const auto& [casilla, variable] : casillas)
        vb::OnClick(casilla, [this, casilla, variable] { CB_Click(casilla, *variable); });
    vb::OnClick(CBUTC, [this] { CBUTC_Click(); });
    vb::OnClick(CBMasMEnos, [this] { CBMasMEnos_Click(); });
    vb::OnChange(TBHora, [this] { TBHora_Change(); });
    vb::OnClick(RBVerano, [this] { RBVerano_Click(); });
    vb::OnClick(RBInvierno, [this] { RBInvierno_Click(); });
    connect(BAceptar, &QPushButton::clicked, this, &WOpcionesPrograma::BAceptar_Click);
    connect(BCancelar, &QPushButton::clicked, this, &WOpcionesPrograma::BCancelar_Click);
    connect(BSeleccionar, &QPushButton::clicked, this, &WOpcionesPrograma::BSeleccionar_Click);
    connect(Timer1, &vb::Timer::Elapsed, this, &WOpcionesPrograma::Timer1_Timer);
}

void WOpcionesPrograma::AplicarTextos() {
    SetCaption(T("OpcionesPrograma"));
    // A null label leaves the control's text untouched, and a null help key sets no tooltip; the
    // sign box and the hour box share one tooltip.
    struct Texto {
        QWidget* control;
        const char* rotulo;
        const char* ayuda;
    };
    const Texto textos[] = {
        {FSenyal, "WOpcionesProgramaFSenyal", nullptr},
        {FConfirmacion, "WOpcionesProgramaFConfirmacion", nullptr},
        {FArrastrar, "WOpcionesProgramaFArrastrar", nullptr},
        {BAceptar, "BAceptar", "TTTBAceptar"},
        {BCancelar, "BCancelar", "TTTBCancelar"},
        {BSeleccionar, "BSeleccionarCampos", "TTTBSeleccionarCampos"},
        {OBTodos, "WOpcionesProgramaOBTodos", "TTTOBTodos"},
        {OBAceptarCancelar, "WOpcionesProgramaOBAceptarCancelar", "TTTOBAceptarCancelar"},
        {OBAceptar, "WOpcionesProgramaOBAceptar", "TTTOBAceptar"},
        {OBNunca, "WOpcionesProgramaOBNunca", "TTTOBNunca"},
        {OBTodosCampos, "WOpcionesProgramaOBTodosCampos", "TTTOBTodosCampos"},
        {OBTodosMenosIndicativo, "WOpcionesProgramaOBTodosMenosIndicativo", "TTTOBTodosMenosIndicativo"},
        {OBNinguno, "WOpcionesProgramaOBNinguno", "TTTOBNinguno"},
        {OBPersonalizado, "WOpcionesProgramaOBPersonalizado", "TTTOBPersonalizado"},
        {CBAnyadir, "WOpcionesProgramaCBAnyadir", "TTTCBAnyadir"},
        {CBModificar, "WOpcionesProgramaCBModificar", "TTTCBModificar"},
        {CBBorrar, "WOpcionesProgramaCBBorrar", "TTTCBBorrar"},
        {FHora, "WOpcionesProgramaFHora", nullptr},
        {CBUTC, "WOpcionesProgramaCBUTC", "TTTCBUTC"},
        {LHora, "WOpcionesProgramaLHora", nullptr},
        {CBMasMEnos, nullptr, "TTTCBMasMenos"},
        {TBHora, nullptr, "TTTCBMasMenos"},
        {RBVerano, "WOpcionesProgramaRBVerano", "TTTRBVerano"},
        {RBInvierno, "WOpcionesProgramaRBInvierno", "TTTRBInvierno"},
        {LHoraPC, "WOpcionesProgramaLHoraPC", nullptr},
        {LHoraMarel, "WOpcionesProgramaLHoraMarel", nullptr},
        {FAsumir, "WOpcionesProgramaFAsumir", nullptr},
        {CBNombre, "LNombre", "TTTCBNombre"},
        {CBPoblacion, "LPoblacion", "TTTCBPoblacion"},
        {CBLocator, "LLocator", "TTTCBLocator"},
        {CBMiIndicativo, "LMiIndicativo", "TTTCBMiIndicativo"},
        {CBMiLocator, "LMiLocator", "TTTCBMiLocator"},
        {CBHora, "LAsumirHora", "TTTCBAsumirHora"},
    };
    for (const Texto& t : textos) {
        // vb::SetText is used so that one call serves labels, group boxes, buttons and check boxes
        // alike.
        if (t.rotulo) vb::SetText(t.control, T(t.rotulo));
        if (t.ayuda) t.control->setToolTip(T(t.ayuda));
    }
}

// The controls as a window opened for the first time has them, so that
// filling them runs their handlers as it does then.
void WOpcionesPrograma::VaciarControles() {
    for (vb::CheckBox* c : {CBAnyadir, CBModificar, CBBorrar, CBUTC, CBNombre, CBPoblacion, CBLocator, CBMiIndicativo,
                            CBMiLocator, CBHora})
        c->SetValue(0);
    // These controls are enabled again because CBUTC_Click may have disabled them during an
    // earlier opening.
    for (QWidget* w : std::initializer_list<QWidget*>{CBMasMEnos, TBHora, RBVerano, RBInvierno}) w->setEnabled(true);
    // Clearing the sign list means the items Form_Load adds are never doubled when the window is
    // reopened.
    CBMasMEnos->Clear();
    TBHora->clear();
    NingunaOpcion({OBTodos, OBAceptarCancelar, OBAceptar, OBNunca});
    NingunaOpcion({OBTodosCampos, OBTodosMenosIndicativo, OBNinguno, OBPersonalizado});
    NingunaOpcion({RBVerano, RBInvierno});
    LHoraPCActual->setText(QStringLiteral("00:00:00"));
    LHoraMarelActual->setText(QStringLiteral("00:00:00"));
}

void WOpcionesPrograma::Form_Load() {
    // The order matters: the controls are emptied before the row fills them, so each handler sees
    // the same change as at a first opening. The flag is cleared only after loading, because
    // filling ran those handlers.
    AplicarTextos();
    SetHelpContextID(35);
    VaciarControles();
    // The items must exist before CargarOpciones picks the sign with SetText.
    CBMasMEnos->AddItem(QStringLiteral("+"));
    CBMasMEnos->AddItem(QStringLiteral("-"));
    CargarOpciones();
    modificado_ = false;
    Timer1->SetEnabled(true);
}

void WOpcionesPrograma::CargarOpciones() {
    db::Recordset rs = BDConfig.openRecordset(kConsulta);
    if (rs.eof()) TerminarSinConfiguracion();
    // A Null, or a value outside the group, leaves the group with nothing selected as
    // VaciarControles left it: a stored 5 in a four-button group selects nothing.
    auto elegir = [](const QVariant& v, std::initializer_list<QRadioButton*> opciones) {
        if (v.isNull()) return;
        const qint64 k = v.toLongLong();
        if (k >= 0 && k < static_cast<qint64>(opciones.size())) opciones.begin()[k]->setChecked(true);
    };
    elegir(rs.field(0), {OBTodos, OBAceptarCancelar, OBAceptar, OBNunca});
    CBAnyadir->SetValue(SiNo(rs.field(1)));
    CBModificar->SetValue(SiNo(rs.field(2)));
    CBBorrar->SetValue(SiNo(rs.field(3)));
    elegir(rs.field(4), {OBTodosCampos, OBTodosMenosIndicativo, OBNinguno, OBPersonalizado});
    CBUTC->SetValue(SiNo(rs.field(5)));
    // An empty difference is taken as none.
    const qint64 diferencia = rs.field(6).toLongLong();
    // A negative difference shows "-" and any other shows "+"; for -5 the sign box shows "-".
    CBMasMEnos->SetText(diferencia < 0 ? QStringLiteral("-") : QStringLiteral("+"));
    // A negative difference is three characters long: the box takes it whole
    // and its filter leaves the digits.
    TBHora->setMaxLength(32767);
    TBHora->setText(QString::number(diferencia));
    // The limit goes back to 2 so that typing still allows only two characters.
    TBHora->setMaxLength(2);
    (SiNo(rs.field(7)) ? RBVerano : RBInvierno)->setChecked(true);
    vb::CheckBox* asumir[] = {CBNombre, CBPoblacion, CBLocator, CBMiIndicativo, CBMiLocator, CBHora};
    // Columns 8 to 13 are the six assume boxes, in the same order as the array.
    for (int i = 0; i < 6; ++i) asumir[i]->SetValue(SiNo(rs.field(8 + i)));
    rs.close();
}

bool WOpcionesPrograma::GuardarOpciones() {
    try {
        db::Recordset rs = BDConfig.openRecordset(kConsulta);
        if (rs.eof()) TerminarSinConfiguracion();
        rs.edit();
        const int nivel = OpcionElegida({OBTodos, OBAceptarCancelar, OBAceptar, OBNunca});
        // When a group has nothing selected its column is not written, so the stored value stays.
        if (nivel >= 0) rs.setField(0, nivel);
        rs.setField(1, CBAnyadir->Value() != 0);
        rs.setField(2, CBModificar->Value() != 0);
        rs.setField(3, CBBorrar->Value() != 0);
        const int modo = OpcionElegida({OBTodosCampos, OBTodosMenosIndicativo, OBNinguno, OBPersonalizado});
        if (modo >= 0) rs.setField(4, modo);
        rs.setField(5, CBUTC->Value() != 0);
        // The sign and the hours become one signed value: "-" with "5" stores -5, and an empty box
        // stores 0.
        rs.setField(6, DiferenciaDeSigno(CBMasMEnos->Text(), TBHora->text()));
        rs.setField(7, RBVerano->isChecked());
        vb::CheckBox* asumir[] = {CBNombre, CBPoblacion, CBLocator, CBMiIndicativo, CBMiLocator, CBHora};
        for (int i = 0; i < 6; ++i) rs.setField(8 + i, asumir[i]->Value() != 0);

        // The variables take what the row now holds, so that a column left
        // unwritten keeps its stored value there too; they change only once
        // the row is stored.
        const int senyal = static_cast<qint16>(rs.field(0).toLongLong());
        const int arrastrar = static_cast<qint16>(rs.field(4).toLongLong());
        const int diferencia = static_cast<qint16>(rs.field(6).toLongLong());
        // siNo is indexed by column number; entries 0, 4 and 6 are never filled or read, since
        // those columns are numbers.
        bool siNo[14];
        for (int i : {1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13}) siNo[i] = SiNo(rs.field(i));
        // If update throws, none of the globals below is touched.
        rs.update();
        SenyalAcustica = senyal;
        ConfirmacionAlAnyadir = siNo[1];
        ConfirmacionAlModificar = siNo[2];
        ConfirmacionAlBorrar = siNo[3];
        CamposAArrastrar = arrastrar;
        HoraUTC = siNo[5];
        DiferenciaUTC = diferencia;
        HorarioVerano = siNo[7];
        AsumirNombre = siNo[8];
        AsumirPoblacion = siNo[9];
        AsumirLocator = siNo[10];
        AsumirMiIndicativo = siNo[11];
        AsumirMiLocator = siNo[12];
        AsumirHora = siNo[13];
    } catch (const db::Error& e) {
        vb::MsgBox(T("ErrorGuardarConfig") + QLatin1Char('\n') + e.description(), vb::vbExclamation, T("Atencion"));
        return false;
    }
    return true;
}

void WOpcionesPrograma::OBSenyal_Click(int nivel) {
    // The flag is set only when the chosen level differs from the stored one; clicking back to the
    // stored level does not clear it.
    if (SenyalAcustica != nivel) modificado_ = true;
}

void WOpcionesPrograma::OBArrastre_Click(int modo) {
    if (CamposAArrastrar != modo) modificado_ = true;
}

void WOpcionesPrograma::CB_Click(vb::CheckBox* casilla, bool guardado) {
    const int valor = casilla->Value();
    // Only values 0 and 1 are compared with the stored setting, so any other box value sets
    // nothing.
    if ((valor == 0 && guardado) || (valor == 1 && !guardado)) modificado_ = true;
}

void WOpcionesPrograma::CBUTC_Click() {
    const bool desfase = CBUTC->Value() == 0;
    // The sign, hours and summer-time controls are enabled only while the computer clock is not
    // taken as UTC, because the difference then has no effect.
    for (QWidget* w : std::initializer_list<QWidget*>{CBMasMEnos, TBHora, RBVerano, RBInvierno}) w->setEnabled(desfase);
    CB_Click(CBUTC, HoraUTC);
}

void WOpcionesPrograma::CBMasMEnos_Click() {
    const QString signo = CBMasMEnos->Text();
    // The stored difference's sign decides: with -3 stored, choosing "+" sets the flag and
    // choosing "-" does not.
    if ((signo == QLatin1String("+") && DiferenciaUTC < 0) || (signo == QLatin1String("-") && DiferenciaUTC >= 0))
        modificado_ = true;
}

void WOpcionesPrograma::TBHora_Change() {
    FiltrarCajaNumerica(TBHora, 2, 0);
    const int horas = static_cast<int>(vb::Val(TBHora->text()));
    // The box holds only the hours, so it is compared with the magnitude of the stored difference:
    // with -3 stored, a box showing 3 counts as unchanged.
    if (horas != std::abs(DiferenciaUTC)) modificado_ = true;
    // Typing 15 shows the message and puts "0" in the box. That setText runs this handler again
    // with 0, which is within range, so no second message appears.
    if (horas > 12) {
        vb::MsgBox(T("NoMas12h"), vb::vbInformation | vb::vbOKOnly, T("Atencion"));
        TBHora->setText(QStringLiteral("0"));
    }
}

void WOpcionesPrograma::RBVerano_Click() {
    if (RBVerano->isChecked() && !HorarioVerano) modificado_ = true;
}

void WOpcionesPrograma::RBInvierno_Click() {
    if (RBInvierno->isChecked() && HorarioVerano) modificado_ = true;
}

void WOpcionesPrograma::Timer1_Timer() {
    // Each tick uses the controls as they stand rather than the stored values, so the user sees
    // the program's time before saving.
    const QDateTime pc = RelojSistema();
    LHoraPCActual->setText(pc.toString(kReloj));
    const QDateTime programa =
        HoraPrograma(pc, CBUTC->Value() != 0, CBMasMEnos->Text(), TBHora->text(), RBVerano->isChecked());
    LHoraMarelActual->setText(programa.toString(kReloj));
}

void WOpcionesPrograma::BSeleccionar_Click() {
    // Choosing the fields implies the custom drag mode, so that option is checked before the
    // selection dialog opens modally.
    OBPersonalizado->setChecked(true);
    vb::Instance<WSelecArrastre>().ShowModal();
}

// Stopping the timer keeps Timer1_Timer from updating the labels once the window has been
// unloaded.
void WOpcionesPrograma::Form_Unload(bool&) { Timer1->SetEnabled(false); }
