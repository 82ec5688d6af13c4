/*
 * Builds and runs the station-data dialog, where fourteen line edits are bound through kCajas to
 * columns of the Configuracion row. Form_Load applies the captions and tooltips, then selects
 * those columns in kCajas order, so the i-th value read fills the i-th box. Any edit sets
 * DatosCambiados. Aceptar uppercases and validates the call and locator boxes, writes every column
 * in one UPDATE, and refreshes the main caption and the global call and locator values.
 * Form_QueryUnload asks about unsaved edits and blocks closing while no main call sign is stored.
 * A missing settings row shows a critical message and ends the program.
 */
#include "entry/WDatosEstacion.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "db/Statement.h"
#include "entry/WPrincipal.h"
#include "platform/Beep.h"
#include "platform/Events.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"
#include "radio/Locators.h"

namespace {

// Looks up a translated text by its Latin-1 key.
QString T(const char* clave) { return ObtenerTexto(QString::fromLatin1(clave)); }

// The fourteen boxes, each with its column of the settings row, in the
// order the columns are written.
struct CajaEstacion {
    // The box's object name, which Caja finds it by.
    const char* nombre;
    const char* columna;
    // The most characters the box accepts, applied with setMaxLength in the constructor.
    int limite;
    // Text key of the box's tooltip, applied in Form_Load.
    const char* consejo;
};
// Columnas, Form_Load and GuardarDatosEstacion all walk this table. The SELECT's value(i) and the
// UPDATE's bound values pair with boxes only through this shared order, so an entry must keep its
// box and column together.
constexpr CajaEstacion kCajas[] = {
    {"TBIndicativoP", "IndicativoPrincipal", 20, "TTTIndicativoP"},
    {"TBIndicativo50", "Indicativo50", 20, "TTTIndicativo50"},
    {"TBOtrosIndicativos", "OtrosIndicativos", 200, "TTTOtrosIndicativos"},
    {"TBNombre", "Nombre", 100, "TTTNombre"},
    {"TBLocator", "Locator", 6, "TTTLocator"},
    {"TBOtrosLocators", "OtrosLocators", 200, "TTTOtrosLocators"},
    {"TBLinea1", "DirPcpalLinea1", 100, "TTTLinea1"},
    {"TBLinea2", "DirPcpalLinea2", 100, "TTTLinea2"},
    {"TBLinea3", "DirPcpalLinea3", 100, "TTTLinea3"},
    {"TBPais", "DirPcpalPais", 50, "TTTPais"},
    {"TBLinea1S", "DirSecLinea1", 100, "TTTLinea1S"},
    {"TBLinea2S", "DirSecLinea2", 100, "TTTLinea2S"},
    {"TBLinea3S", "DirSecLinea3", 100, "TTTLinea3S"},
    {"TBPaisS", "DirSecPais", 50, "TTTPaisS"},
};

// Gives the SELECT list, for example "IndicativoPrincipal, Indicativo50, ..., DirSecPais", with
// the columns in kCajas order.
QString Columnas() {
    QStringList c;
    for (const CajaEstacion& k : kCajas) c << QString::fromLatin1(k.columna);
    return c.join(QStringLiteral(", "));
}

// Marked noreturn because TerminarPrograma follows the message. Used both when loading and before
// saving, whenever Configuracion yields no row.
[[noreturn]] void SinFilaEstacion() {
    vb::MsgBox(QStringLiteral("Station data record not found"), vb::vbCritical, QStringLiteral("Configuration error"));
    TerminarPrograma();
}

}  // namespace

WDatosEstacion::WDatosEstacion() : vb::Form(QStringLiteral("WDatosEstacion")) {
    SetSize(8400, 5900);
    // Adds a group box to the form itself, at twip coordinates.
    auto marco = [this](const char* nombre, double izquierda, double arriba, double ancho, double alto) {
        return Add<QGroupBox>(QString::fromLatin1(nombre), izquierda, arriba, ancho, alto);
    };
    // A caption and its box. The label starts at 150 twips and 45 below the box's top, and stops
    // 200 short of the box. For a box at 2400, the label is 2200 wide.
    auto fila = [this](QWidget* contenedor, const char* rotulo, const char* caja, double arriba, double izquierdaCaja,
                       double anchoCaja) {
        Add<QLabel>(QString::fromLatin1(rotulo), 150, arriba + 45, izquierdaCaja - 200, 240, contenedor);
        Add<QLineEdit>(QString::fromLatin1(caja), izquierdaCaja, arriba, anchoCaja, 330, contenedor);
    };
    QWidget* indicativos = marco("FIndicativos", 120, 60, 8160, 1440);
    fila(indicativos, "LIndicativoP", "TBIndicativoP", 300, 2400, 1800);
    fila(indicativos, "LIndicativo50", "TBIndicativo50", 660, 2400, 1800);
    fila(indicativos, "LOtrosIndicativos", "TBOtrosIndicativos", 1020, 2400, 5580);
    // The name frame has no label of its own; its caption names the box.
    QWidget* nombre = marco("FNombre", 120, 1560, 8160, 720);
    Add<QLineEdit>(QStringLiteral("TBNombre"), 150, 300, 7830, 330, nombre);
    QWidget* locator = marco("FLocator", 120, 2340, 8160, 1080);
    fila(locator, "LLocatorHabitual", "TBLocator", 300, 2400, 1100);
    fila(locator, "LOtrosLocators", "TBOtrosLocators", 660, 2400, 5580);
    // Label and box names of the main address. The secondary address uses the same names with "S"
    // appended.
    const char* principal[][2] = {
        {"LLinea1", "TBLinea1"}, {"LLinea2", "TBLinea2"}, {"LLinea3", "TBLinea3"}, {"LPais", "TBPais"}};
    QWidget* direccionP = marco("FDireccionP", 120, 3480, 4020, 1800);
    // Both address frames are 4020 wide and sit side by side, with rows at 300, 660, 1020 and
    // 1380.
    QWidget* direccionS = marco("FDireccionS", 4260, 3480, 4020, 1800);
    // Tab goes down the main address, then down the secondary one.
    for (int i = 0; i < 4; ++i) fila(direccionP, principal[i][0], principal[i][1], 300 + 360 * i, 1200, 2670);
    // For example "LLinea1" becomes "LLinea1S" and "TBLinea1" becomes "TBLinea1S", which match
    // kCajas' secondary entries. The temporary QByteArrays live until the call ends, so their
    // constData stays valid while fila reads it.
    for (int i = 0; i < 4; ++i)
        fila(direccionS, (QByteArray(principal[i][0]) + "S").constData(),
             (QByteArray(principal[i][1]) + "S").constData(), 300 + 360 * i, 1200, 2670);
    auto* aceptar = Add<QPushButton>(QStringLiteral("BAceptar"), 5160, 5370, 1500, 420);
    auto* cancelar = Add<QPushButton>(QStringLiteral("BCancelar"), 6780, 5370, 1500, 420);
    SetDefaultButton(aceptar);
    SetCancelButton(cancelar);
    vb::OnClick(aceptar, [this] { BAceptar_Click(); });
    vb::OnClick(cancelar, [this] { BCancelar_Click(); });

    // Runs after every box exists, since Caja finds them by name. Any edit marks the data changed,
    // and entering a box selects its whole text.
    for (const CajaEstacion& c : kCajas) {
        QLineEdit* caja = Caja(c.nombre);
        caja->setMaxLength(c.limite);
        vb::OnChange(caja, [this] { DatosCambiados = true; });
        vb::OnGotFocus(caja, [caja] { caja->selectAll(); });
    }
}

QLineEdit* WDatosEstacion::Caja(const char* nombre) const { return Control<QLineEdit>(QString::fromLatin1(nombre)); }

void WDatosEstacion::Form_Load() {
    SetCaption(T("DatosEstacion"));
    // Frame captions use keys such as "WDatosEstacionFIndicativos".
    for (const char* marco : {"FIndicativos", "FLocator", "FNombre", "FDireccionP", "FDireccionS"})
        vb::SetText(Control<QWidget>(QString::fromLatin1(marco)),
                    ObtenerTexto(QStringLiteral("WDatosEstacion") + QLatin1String(marco)));
    vb::SetText(Control<QWidget>(QStringLiteral("BAceptar")), T("BAceptar"));
    vb::SetText(Control<QWidget>(QStringLiteral("BCancelar")), T("BCancelar"));
    for (const char* rotulo : {"LIndicativoP", "LIndicativo50", "LOtrosIndicativos", "LLocatorHabitual",
                               "LOtrosLocators", "LLinea1", "LLinea2", "LLinea3", "LPais"}) {
        const QString texto = ObtenerTexto(QStringLiteral("WDatosEstacion") + QLatin1String(rotulo));
        vb::SetText(Control<QWidget>(QString::fromLatin1(rotulo)), texto);
        // The secondary address's labels share the main address's texts.
        if (auto* gemelo = findChild<QLabel*>(QString::fromLatin1(rotulo) + QLatin1Char('S'))) gemelo->setText(texto);
    }
    for (const CajaEstacion& c : kCajas) Caja(c.nombre)->setToolTip(T(c.consejo));
    Control<QWidget>(QStringLiteral("BAceptar"))->setToolTip(T("TTTBAceptar"));
    Control<QWidget>(QStringLiteral("BCancelar"))->setToolTip(T("TTTBCancelar"));
    SetHelpContextID(34);

    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT %1 FROM Configuracion").arg(Columnas()));
    // With no row there is nothing to edit, so the program ends here.
    if (!st.step()) SinFilaEstacion();
    // Column i of the row goes to box kCajas[i], as Columnas ordered them.
    for (int i = 0; i < static_cast<int>(std::size(kCajas)); ++i)
        Caja(kCajas[i].nombre)->setText(st.value(i).toString());
    // Filling the boxes fired their change handlers, so the flag is cleared once all are loaded.
    DatosCambiados = false;
}

// Uppercases the five call and locator boxes first, rewriting only those whose text differs. It
// then checks in a fixed order and stops at the first failure, with a message and the focus on
// that box. The main call must be non-empty and valid, and the locator non-empty and valid.
// Indicativo50 and the two lists are judged only by their checking functions.
bool WDatosEstacion::ValidarDatosEstacion() {
    for (const char* nombre :
         {"TBIndicativoP", "TBIndicativo50", "TBOtrosIndicativos", "TBLocator", "TBOtrosLocators"}) {
        QLineEdit* caja = Caja(nombre);
        const QString mayusculas = vb::UCase(caja->text());
        if (mayusculas != caja->text()) caja->setText(mayusculas);
    }
    // Returns false, so each check can end the method with return falla(...).
    auto falla = [this](const char* clave, const char* caja) {
        vb::MsgBox(T(clave), vb::vbExclamation, T("Atencion"));
        Caja(caja)->setFocus();
        return false;
    };
    const QString principal = Caja("TBIndicativoP")->text();
    if (principal.isEmpty()) return falla("IndicativoPObligatorio", "TBIndicativoP");
    if (!EsIndicativoValido(principal)) return falla("FormatoIndicativoPMal", "TBIndicativoP");
    if (!EsIndicativoValido(Caja("TBIndicativo50")->text())) return falla("FormatoIndicativo50Mal", "TBIndicativo50");
    if (!EsListaIndicativosValida(Caja("TBOtrosIndicativos")->text()))
        return falla("FormatoOtrosIndicativosMal", "TBOtrosIndicativos");
    const QString locator = Caja("TBLocator")->text();
    if (locator.isEmpty() || !EsLocator6Valido(locator)) return falla("FormatoLocatorMal", "TBLocator");
    if (!EsListaLocatorsValida(Caja("TBOtrosLocators")->text()))
        return falla("FormatoOtrosLocatorsMal", "TBOtrosLocators");
    return true;
}

// Checks the row is still there before writing. The UPDATE has no WHERE clause, so it sets these
// columns on every row of Configuracion. Its "?" placeholders are bound in the same kCajas order
// as the assignments. The caption is refreshed after the write because ActualizarTituloPrincipal
// reads the stored main call.
void WDatosEstacion::GuardarDatosEstacion() {
    if (!BDConfig.scalar(QStringLiteral("SELECT count(*) FROM Configuracion")).toLongLong()) SinFilaEstacion();
    QStringList asignaciones;
    QVariantList valores;
    for (const CajaEstacion& c : kCajas) {
        asignaciones << QString::fromLatin1(c.columna) + QStringLiteral(" = ?");
        valores << Caja(c.nombre)->text();
    }
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET ") + asignaciones.join(QStringLiteral(", ")), valores);
    ActualizarTituloPrincipal();
    LocatorHabitual = Caja("TBLocator")->text();
    IndicativoPrincipal = Caja("TBIndicativoP")->text();
    Indicativo50 = Caja("TBIndicativo50")->text();
}

// Clearing the flag before Unload keeps Form_QueryUnload from asking again about data just saved.
// A failed validation leaves the dialog open.
void WDatosEstacion::BAceptar_Click() {
    vb::Pitido(vb::Boton::Aceptar);
    if (!ValidarDatosEstacion()) return;
    GuardarDatosEstacion();
    DatosCambiados = false;
    Unload();
}

// Unload still passes through Form_QueryUnload, which may ask about edits or keep the dialog open.
void WDatosEstacion::BCancelar_Click() {
    vb::Pitido(vb::Boton::Cancelar);
    Unload();
}

// hayPrincipal comes from the stored settings, not from the box. With edits, Yes saves when valid
// and otherwise stays open; No closes only if a main call is already stored; Cancel stays open.
// Without edits, closing is refused with a message while no main call is stored.
void WDatosEstacion::Form_QueryUnload(bool& cancel, int) {
    const bool hayPrincipal = !vb::Trim(LeerIndicativoPrincipal()).isEmpty();
    if (DatosCambiados) {
        switch (vb::MsgBox(T("DatosModificados"), vb::vbYesNoCancel | vb::vbQuestion, T("Atencion"))) {
            case vb::vbYes:
                if (ValidarDatosEstacion())
                    GuardarDatosEstacion();
                else
                    cancel = true;
                return;
            case vb::vbNo:
                cancel = !hayPrincipal;
                return;
            default:
                cancel = true;
                return;
        }
    }
    if (!hayPrincipal) {
        vb::MsgBox(T("IndicativoPObligatorio"), vb::vbExclamation, T("Atencion"));
        Caja("TBIndicativoP")->setFocus();
        cancel = true;
    }
}
