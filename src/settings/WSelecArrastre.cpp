/*
 * Shows one checkbox per entry field so the user can choose which fields the custom carry-over
 * mode keeps. The boxes are placed by the shared row table. Form_Load reads every Arr column in a
 * single SELECT whose column order follows kArrastres, so field i belongs to box i. A click marks
 * the dialog modified when a box differs from its global variable. Saving writes the boxes to the
 * record and copies the values back into those globals only after the update succeeds.
 */
#include "settings/WSelecArrastre.h"

#include <QPushButton>

#include "core/DatosModificados.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Recordset.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/MsgBox.h"
#include "settings/FilaConfiguracion.h"
#include "settings/FilasCampos.h"

namespace {

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

// One carried field: its column (and settings variable), its box and the
// box's caption key; three boxes keep a caption of their own.
struct Arrastre {
    const char* columna;
    bool* variable;
    const char* casilla;
    const char* clave;
    // When the caption key is null, this fixed text is shown untranslated; CBRandom instead uses
    // its own name as its key.
    const char* fijo;
};
// The order must stay the field-list order: Consulta's column positions and the box indices both
// come from it.
const Arrastre kArrastres[kNroCamposOrden] = {
    {"ArrFecha", &ArrFecha, "CBFecha", "LFecha", nullptr},
    {"ArrHora", &ArrHora, "CBHora", "LHora", nullptr},
    {"ArrIndic", &ArrIndic, "CBIndicativo", "LIndicativo", nullptr},
    {"ArrRST_E", &ArrRST_E, "CBRST_E", "LControlEnv", nullptr},
    {"ArrRST_R", &ArrRST_R, "CBRST_R", "LControlRec", nullptr},
    {"ArrFrec", &ArrFrec, "CBFrec", "LFrecuencia", nullptr},
    {"ArrFrecDown", &ArrFrecDown, "CBFrecDown", nullptr, "\u2193"},
    {"ArrModo", &ArrModo, "CBModo", "LModo", nullptr},
    {"ArrSWL", &ArrSWL, "CBSWL", nullptr, "SWL"},
    {"ArrQSL_E", &ArrQSL_E, "CBQSL_E", "LQSLE", nullptr},
    {"ArrQSL_R", &ArrQSL_R, "CBQSL_R", "LQSLR", nullptr},
    {"ArrPropa", &ArrPropa, "CBPropa", "LTipoPropa", nullptr},
    {"ArrLoc", &ArrLoc, "CBLocator", "LLocator", nullptr},
    {"ArrNom", &ArrNom, "CBNombre", "LNombre", nullptr},
    {"ArrPob", &ArrPob, "CBPoblacion", "LPoblacion", nullptr},
    {"ArrObs", &ArrObs, "CBObserv", "LObservaciones", nullptr},
    {"ArrQSO_C", &ArrQSO_C, "CBQSO_C", "LQSOCompleto", nullptr},
    {"ArrHoraFin", &ArrHoraFin, "CBHoraFin", "LHoraFin", nullptr},
    {"ArrRnd", &ArrRnd, "CBRandom", "CBRandom", nullptr},
    {"ArrMiIndic", &ArrMiIndic, "CBMiIndic", "LMiIndicativo", nullptr},
    {"ArrMiLoc", &ArrMiLoc, "CBMiLocator", "LMiLocator", nullptr},
    {"ArrQSLManager", &ArrQSLManager, "CBQSLManager", "LQSLManager", nullptr},
    {"ArrOutPwr", &ArrOutPwr, "CBOutPwr", "LOutPwr", nullptr},
    {"ArrRig", &ArrRig, "CBRig", "LRig", nullptr},
};

// Gives "SELECT ArrFecha, ArrHora, …, ArrRig FROM Configuracion" with no WHERE, so the first row
// read is the one used.
QString Consulta() {
    QStringList columnas;
    for (const Arrastre& a : kArrastres) columnas << QString::fromLatin1(a.columna);
    return QStringLiteral("SELECT %1 FROM Configuracion").arg(columnas.join(QStringLiteral(", ")));
}

constexpr double kIzquierda = 240;
constexpr double kAnchoColumna = 2280;
constexpr double kArriba = 240;
constexpr double kAltoFila = 330;

}  // namespace

WSelecArrastre::WSelecArrastre() : DialogoAjustes(QStringLiteral("WSelecArrastre")) {
    // 480 + 3 × 2280 = 7320; each box is 2160 wide, which leaves 120 before the next column.
    const double ancho = kIzquierda * 2 + 3 * kAnchoColumna;
    const double botones = kArriba + kNroFilasCampos * kAltoFila + 165;
    SetSize(ancho, botones + 675 + 240);
    for (int f = 0; f < kNroFilasCampos; ++f)
        for (int c = 0; c < 3 && kFilasCampos[f][c] >= 0; ++c) {
            const int i = kFilasCampos[f][c];
            auto* casilla =
                Add<vb::CheckBox>(QString::fromLatin1(kArrastres[i].casilla), kIzquierda + c * kAnchoColumna,
                                  kArriba + f * kAltoFila, kAnchoColumna - 120, 255);
            if (kArrastres[i].fijo) casilla->setText(QString::fromUtf8(kArrastres[i].fijo));
            casillas_[i] = casilla;
            vb::OnClick(casilla, [this, i] { CB_Click(i); });
        }
    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), ancho / 2 - 1515 - 180, botones, 1515, 675);
    BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), ancho / 2 + 180, botones, 1515, 675);
    SetOkCancelButtons(BAceptar, BCancelar);
    SetStartUpPosition(StartUp::CenterOwner);
    connect(BAceptar, &QPushButton::clicked, this, &WSelecArrastre::BAceptar_Click);
    connect(BCancelar, &QPushButton::clicked, this, &WSelecArrastre::BCancelar_Click);
}

void WSelecArrastre::Form_Load() {
    const QString titulo = T("WSelecArrastre");
    SetCaption(titulo);
    for (int i = 0; i < kNroCamposOrden; ++i) {
        if (kArrastres[i].clave) casillas_[i]->setText(T(kArrastres[i].clave));
        casillas_[i]->setToolTip(titulo);
    }
    BAceptar->setText(T("BAceptar"));
    BCancelar->setText(T("BCancelar"));
    BAceptar->setToolTip(T("TTTBAceptar"));
    BCancelar->setToolTip(T("TTTBCancelar"));
    SetHelpContextID(113);

    db::Recordset rs = BDConfig.openRecordset(Consulta());
    // An empty Configuracion table goes to TerminarSinConfiguracion before any field is read.
    if (rs.eof()) TerminarSinConfiguracion();
    for (int i = 0; i < kNroCamposOrden; ++i) casillas_[i]->SetValue(rs.field(i).toBool() ? 1 : 0);
    rs.close();
    // The flag is cleared only after the boxes are set, so values loaded here never count as a
    // change.
    modificado_ = false;
}

void WSelecArrastre::CB_Click(int indice) {
    const int valor = casillas_[indice]->Value();
    // The comparison is with the in-memory variable, not the database. Only values of 0 and 1 are
    // tested, and clicking a box back does not clear the flag.
    const bool guardado = *kArrastres[indice].variable;
    if ((valor == 0 && guardado) || (valor == 1 && !guardado)) modificado_ = true;
}

bool WSelecArrastre::GuardarCamposArrastre() {
    try {
        db::Recordset rs = BDConfig.openRecordset(Consulta());
        if (rs.eof()) TerminarSinConfiguracion();
        rs.edit();
        for (int i = 0; i < kNroCamposOrden; ++i) rs.setField(i, casillas_[i]->Value() != 0);
        bool nuevos[kNroCamposOrden];
        // The values are read back from the edited record, so the globals receive what the record
        // holds.
        for (int i = 0; i < kNroCamposOrden; ++i) nuevos[i] = rs.field(i).toBool();
        rs.update();
        // The globals change only after update() returns, so a failed write leaves them as they
        // were.
        for (int i = 0; i < kNroCamposOrden; ++i) *kArrastres[i].variable = nuevos[i];
    } catch (const db::Error& e) {
        vb::MsgBox(T("ErrorGuardarConfig") + QLatin1Char('\n') + e.description(), vb::vbExclamation, T("Atencion"));
        return false;
    }
    return true;
}
