// Storing the contact on screen, and the fields for the next one: cleared
// or carried over as the carry-over mode says, or the last stored contact
// read back.

#include <QLineEdit>

#include "core/Globales.h"
#include "core/Textos.h"
#include "core/Utilidades.h"
#include "db/Recordset.h"
#include "db/Statement.h"
#include "entry/WPrincipal.h"
#include "logbook/FormatosLog.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "radio/FormularioRegistro.h"
#include "radio/Indicativos.h"
#include "radio/Registros.h"
#include "radio/Validacion.h"

namespace {

const QString kFechaVacia = QStringLiteral("__/__/____");
// The empty time as the masked box shows it; GuardarContacto compares MEHoraFin against this to
// tell whether an end time was typed.
const QString kHoraVacia = QStringLiteral("__:__");

// Looks up the interface text for a key given as a Latin-1 literal, e.g. T("Atencion").
QString T(const char* clave) { return ObtenerTexto(QString::fromLatin1(clave)); }

// The 24 entry fields in their fixed order, each with its carry-over flag.
struct CampoArrastre {
    const char* control;
    bool* arrastrar;
};
// The flags are read through their pointers at each clear, so their values at that moment decide
// which fields carry over.
const CampoArrastre kCampos[] = {
    {"MEFecha", &ArrFecha},       {"MEHora", &ArrHora},
    {"TBIndicativo", &ArrIndic},  {"TBControlEnv", &ArrRST_E},
    {"TBControlRec", &ArrRST_R},  {"TBFrecuencia", &ArrFrec},
    {"TBFrecDown", &ArrFrecDown}, {"CModo", &ArrModo},
    {"CBSWL", &ArrSWL},           {"CQSLE", &ArrQSL_E},
    {"CQSLR", &ArrQSL_R},         {"CTipoPropa", &ArrPropa},
    {"TBLocator", &ArrLoc},       {"TBNombre", &ArrNom},
    {"TBPoblacion", &ArrPob},     {"TBObservaciones", &ArrObs},
    {"CQSOCompleto", &ArrQSO_C},  {"MEHoraFin", &ArrHoraFin},
    {"CBRandom", &ArrRnd},        {"TBMiIndicativo", &ArrMiIndic},
    {"TBMiLocator", &ArrMiLoc},   {"TBQSLManager", &ArrQSLManager},
    {"TBOutPwr", &ArrOutPwr},     {"TBRig", &ArrRig},
};

// Empties one entry field: a vb::CheckBox is set to 0, and any other control gets empty text
// through vb::SetText.
void Vaciar(QWidget* control) {
    if (auto* marca = qobject_cast<vb::CheckBox*>(control))
        marca->SetValue(0);
    else
        vb::SetText(control, QString());
}

// The contact's start as the boxes give it and the columns it is found by.
QVariantList ClaveContacto(const QDateTime& inicio, const QString& estacion, double frecuencia, const QString& modo) {
    // The order follows the placeholders in kCondicionClave (Estacion, Modo, FechaHora,
    // Frecuencia), not the order of this function's parameters.
    return {estacion, modo, inicio, frecuencia};
}

// Shared by the duplicate check in GuardarContacto and the lookup in CargarUltimoQSO, so both find
// a contact by the same four columns.
const QString kCondicionClave =
    QStringLiteral(" FROM log WHERE Estacion = ? AND Modo = ? AND FechaHora = ? AND Frecuencia = ?");

}  // namespace

void WPrincipal::BAceptar_Click() {
    vb::Pitido(vb::Boton::Aceptar);
    // With confirmation on, answering No leaves every field untouched and skips all that follows.
    if (ConfirmacionAlAnyadir &&
        vb::MsgBox(T("SeguroAnyadir?"), vb::vbYesNo | vb::vbQuestion, T("Atencion")) == vb::vbNo)
        return;
    // The call sign is normalized in its box before validation, so the checks, the duplicate
    // search and the stored row all see the same form.
    PonerTexto("TBIndicativo", NormalizarIndicativo(Texto("TBIndicativo")));
    if (!ValidarDatosQSO(*this)) return;
    try {
        GuardarContacto();
    } catch (const db::Error& e) {
        // Nothing of the contact was kept: the fields stay for another try.
        vb::MsgBox(T("ErrorGuardarQSO") + QStringLiteral("\n\n") + e.description(), vb::vbCritical, T("Atencion"));
    }
    // These steps run whether the contact was stored, was refused as already present, or failed
    // with a database error.
    MostrarSiguienteRegistro();
    PonerFocoInicial();
    EstablecerMiIndicativoPorBanda();
    OlvidarAsumidos();
}

void WPrincipal::GuardarContacto() {
    // Date and time are joined by one space for CDateInt. This value, the call, the mode and the
    // numeric frequency form the key of both the duplicate check and the last-contact row.
    const QDateTime inicio = CDateInt(Texto("MEFecha") + QLatin1Char(' ') + Texto("MEHora"));
    const QString estacion = Texto("TBIndicativo");
    const QString modo = Texto("CModo");
    const double frecuencia = vb::Val(Texto("TBFrecuencia"));

    db::Recordset rs =
        BDLog.openRecordset(ColumnasContacto() + kCondicionClave, ClaveContacto(inicio, estacion, frecuencia, modo));
    // A contact with the same four key values is refused with a notice; nothing is written or
    // cleared, and BAceptar_Click still moves on to the next record.
    if (!rs.eof()) {
        vb::MsgBox(T("QSOYaExiste"), vb::vbExclamation | vb::vbOKOnly, T("Atencion"));
        return;
    }

    // The contact, its counters and the last-contact row go in together:
    // the log commits first, the settings row right after it, and a
    // failure before that leaves both files as they were.
    const qint32 ultimoAntes = UltimoNroRegistro;
    // Any change made to UltimoNroRegistro inside the block is undone when the block throws, and
    // the exception is rethrown for the caller to report.
    try {
        db::Transaction configuracion(BDConfig);
        db::Transaction log(BDLog);
        // AnyadirContacto receives the empty recordset left by the duplicate check, which was
        // opened over ColumnasContacto().
        AnyadirContacto(rs, *this);
        BDConfig.execute(QStringLiteral("UPDATE Configuracion SET QSOFechaHora = ?, QSOEstacion = ?, "
                                        "QSOFrecuencia = ?, QSOModo = ?"),
                         {inicio, estacion, frecuencia, modo});
        log.commit();
        configuracion.commit();
    } catch (...) {
        UltimoNroRegistro = ultimoAntes;
        throw;
    }

    // Read before the fields are cleared, since clearing may empty MEHoraFin.
    const QString horaFin = Texto("MEHoraFin");
    // Mode 1 clears only the call sign, 2 clears every field, and 3 clears the fields whose
    // carry-over flag is off; any other value keeps all fields.
    switch (CamposAArrastrar) {
        case 1:
            PonerTexto("TBIndicativo", QString());
            break;
        case 2:
            LimpiarTodosLosCampos();
            break;
        case 3:
            LimpiarCamposNoArrastrados();
            break;
        default:
            break;
    }
    // With AsumirHora on, a typed end time becomes the next contact's start: an end of "14:35"
    // puts "14:35" in MEHora. The empty mask leaves MEHora unchanged.
    if (AsumirHora && horaFin != kHoraVacia) PonerTexto("MEHora", horaFin);
    // The notices are recomputed from whatever fields remain after clearing.
    ComprobarLocatorNuevo();
    ComprobarDXCCNuevo();
}

// Empties every listed field and the ten numbered TB boxes, whatever the carry-over flags say.
void WPrincipal::LimpiarTodosLosCampos() {
    for (const CampoArrastre& c : kCampos) Vaciar(Control<QWidget>(QString::fromLatin1(c.control)));
    for (int k = 0; k < 10; ++k) Control<QLineEdit>(QStringLiteral("TB"), k)->clear();
}

// Keeps each listed field whose flag is set; the ten TB boxes are not in kCampos and are always
// emptied.
void WPrincipal::LimpiarCamposNoArrastrados() {
    for (const CampoArrastre& c : kCampos)
        if (!*c.arrastrar) Vaciar(Control<QWidget>(QString::fromLatin1(c.control)));
    for (int k = 0; k < 10; ++k) Control<QLineEdit>(QStringLiteral("TB"), k)->clear();
}

void WPrincipal::CargarUltimoQSO() {
    db::Statement ultimo(BDConfig.connection(),
                         QStringLiteral("SELECT QSOFechaHora, QSOEstacion, QSOFrecuencia, QSOModo FROM Configuracion"));
    // With no settings row, or a blank stored call sign, no last contact is known and the fields
    // stay as they are.
    if (!ultimo.step()) return;
    const QString estacion = ultimo.value(1).toString();
    if (vb::Trim(estacion).isEmpty()) return;

    const QString columnas = QStringLiteral(
        "SELECT FechaHora, Estacion, SuRST, MiRST, Frecuencia, FrecDown, Modo, SWL, QSLE, QSLR, TipoPropa, Locator, "
        "Nombre, Poblacion, Observacio, Completado, HoraFin, IndUsado, MiLocator, Random, OutPwr, Rig, QSLManager");
    db::Recordset rs = BDLog.openRecordset(
        columnas + kCondicionClave,
        ClaveContacto(ultimo.value(0).toDateTime(), estacion, ultimo.value(2).toDouble(), ultimo.value(3).toString()));
    // The contact was changed or deleted since: the newest one stands in.
    if (rs.eof()) rs = BDLog.openRecordset(columnas + QStringLiteral(" FROM Log ORDER BY NroRegistro DESC LIMIT 1"));
    // In mode 2 nothing is read back, even when a contact was found.
    if (rs.eof() || CamposAArrastrar == 2) return;

    const QDateTime fechaHora = rs.field(0).toDateTime();
    // Rebuilds the time from the first and last two characters of the formatted text, with a colon
    // between, so it fits the "__:__" mask.
    auto hora = [](const QDateTime& t) {
        const QString h = vb::Format(t, QStringLiteral("HH:NN"));
        return h.left(2) + QLatin1Char(':') + h.right(2);
    };
    PonerTexto("MEFecha", FechaATexto(fechaHora, QStringLiteral("DD/MM/YYYY")));
    PonerTexto("MEHora", hora(fechaHora));
    // The call sign is filled only in mode 0, so modes 1 and 3 leave its box as it was.
    if (CamposAArrastrar == 0) PonerTexto("TBIndicativo", rs.text(QStringLiteral("Estacion")));
    PonerTexto("TBControlEnv", rs.text(QStringLiteral("SuRST")));
    PonerTexto("TBControlRec", rs.text(QStringLiteral("MiRST")));
    // The stored frequency passes through vb::NzNumber before it is formatted for the entry box.
    PonerTexto("TBFrecuencia", TextoFrecuenciaEntrada(vb::NzNumber(rs.field(QStringLiteral("Frecuencia")))));
    PonerTexto("TBFrecDown", TextoFrecuenciaEntrada(vb::NzNumber(rs.field(QStringLiteral("FrecDown")))));
    PonerTexto("CModo", rs.text(QStringLiteral("Modo")));
    Control<vb::CheckBox>(QStringLiteral("CBSWL"))->SetValue(rs.field(QStringLiteral("SWL")).toBool() ? 1 : 0);
    // Pairs of control name and column name whose text is copied as it stands.
    const char* textos[][2] = {{"CQSLE", "QSLE"},
                               {"CQSLR", "QSLR"},
                               {"CTipoPropa", "TipoPropa"},
                               {"TBLocator", "Locator"},
                               {"TBNombre", "Nombre"},
                               {"TBPoblacion", "Poblacion"},
                               {"TBObservaciones", "Observacio"}};
    for (const auto& t : textos) PonerTexto(t[0], rs.text(QString::fromLatin1(t[1])));
    // The stored completion value goes through SiAIdioma before it is placed in the box.
    PonerTexto("CQSOCompleto", SiAIdioma(rs.text(QStringLiteral("Completado"))));
    const QDateTime fin = rs.field(QStringLiteral("HoraFin")).toDateTime();
    // Only a valid end time that is not the database's empty date fills MEHoraFin; otherwise the
    // box keeps its current text.
    if (fin.isValid() && fin.toString(QString::fromLatin1(db::kDateFormat)) != QLatin1String(db::kEmptyDate))
        PonerTexto("MEHoraFin", hora(fin));
    PonerTexto("TBMiIndicativo", rs.text(QStringLiteral("IndUsado")));
    PonerTexto("TBMiLocator", rs.text(QStringLiteral("MiLocator")));
    Control<vb::CheckBox>(QStringLiteral("CBRandom"))->SetValue(rs.field(QStringLiteral("Random")).toBool() ? 1 : 0);
    PonerTexto("TBOutPwr", rs.text(QStringLiteral("OutPwr")));
    PonerTexto("TBRig", rs.text(QStringLiteral("Rig")));
    PonerTexto("TBQSLManager", rs.text(QStringLiteral("QSLManager")));

    // Mode 3 loads everything first, then empties the fields not marked to carry over, giving the
    // same result GuardarContacto leaves after a save.
    if (CamposAArrastrar == 3) LimpiarCamposNoArrastrados();
}

void WPrincipal::BorrarDatos_Click() {
    // Clears every field regardless of the carry-over flags and drops the assumed values.
    LimpiarTodosLosCampos();
    PonerFocoInicial();
    OlvidarAsumidos();
}

void WPrincipal::DeshacerCambios_Click() {
    // Because every field is cleared first, any field the last contact does not fill, such as the
    // ten TB boxes, ends up empty.
    LimpiarTodosLosCampos();
    CargarUltimoQSO();
    PonerFocoInicial();
    OlvidarAsumidos();
}

void WPrincipal::OlvidarAsumidos() {
    // Once these are forgotten, later call sign edits no longer erase the locator, name or town,
    // which now count as typed.
    LocatorAsumido.clear();
    NombreAsumido.clear();
    PoblacionAsumida.clear();
}
