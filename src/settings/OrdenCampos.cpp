/*
 * Reads and stores the entry-field order kept in the OrdenCampos table of the config database, and
 * applies it as a window's Tab order. Table rows match fields by rowid order, each row holding
 * that field's place number. CamposPorLugar turns that into the field for each place, and
 * AplicarOrdenCampos moves those controls to their places among the window's present Tab stops
 * before chaining them.
 */
#include "settings/OrdenCampos.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>

#include "core/Globales.h"
#include "db/Statement.h"
#include "platform/Form.h"
#include "settings/FilaConfiguracion.h"

// Object names of the field controls, indexed like the rows of OrdenCampos; AplicarOrdenCampos
// looks each control up by these names.
const std::array<const char*, kNroCamposOrden> kControlesOrden = {
    "MEFecha",    "MEHora",         "TBIndicativo", "TBControlEnv",    "TBControlRec", "TBFrecuencia",
    "TBFrecDown", "CModo",          "CBSWL",        "CQSLE",           "CQSLR",        "CTipoPropa",
    "TBLocator",  "TBNombre",       "TBPoblacion",  "TBObservaciones", "CQSOCompleto", "MEHoraFin",
    "CBRandom",   "TBMiIndicativo", "TBMiLocator",  "TBQSLManager",    "TBOutPwr",     "TBRig"};

namespace {

// The window's controls that the Tab key stops at, in their present order.
// A control whose focus goes to another (a proxy) is not a stop of its own.
std::vector<QWidget*> ParadasTab(QWidget& ventana) {
    std::vector<QWidget*> paradas;
    for (QWidget* w = ventana.nextInFocusChain(); w && w != &ventana; w = w->nextInFocusChain())
        if (w->window() == &ventana && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy())
            paradas.push_back(w);
    return paradas;
}

}  // namespace

OrdenDeCampos LeerOrdenCampos() {
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT NroOrden FROM OrdenCampos ORDER BY rowid"));
    OrdenDeCampos orden;
    int filas = 0;
    // Reads at most kNroCamposOrden rows; row i gives field i's place, and a NULL leaves that
    // field without one.
    for (; filas < kNroCamposOrden && st.step(); ++filas) {
        const QVariant v = st.value(0);
        if (!v.isNull()) orden[filas] = static_cast<int>(v.toLongLong());
    }
    // No rows means the settings are missing; fewer rows than fields leave the rest without a
    // place.
    if (filas == 0) TerminarSinConfiguracion();
    return orden;
}

void GuardarOrdenCampos(const std::array<int, kNroCamposOrden>& orden) {
    db::Transaction t(BDConfig);
    std::vector<qint64> filas;
    {
        // Existing rowids let field i update the i-th row in the order LeerOrdenCampos reads;
        // missing rows are inserted, and the commit comes only after every write.
        db::Statement st(BDConfig.connection(), QStringLiteral("SELECT rowid FROM OrdenCampos ORDER BY rowid"));
        while (static_cast<int>(filas.size()) < kNroCamposOrden && st.step()) filas.push_back(st.value(0).toLongLong());
    }
    for (int i = 0; i < kNroCamposOrden; ++i) {
        if (i < static_cast<int>(filas.size()))
            BDConfig.execute(QStringLiteral("UPDATE OrdenCampos SET NroOrden = ? WHERE rowid = ?"),
                             {orden[i], filas[i]});
        else
            BDConfig.execute(QStringLiteral("INSERT INTO OrdenCampos (NroOrden) VALUES (?)"), {orden[i]});
    }
    t.commit();
}

std::array<int, kNroCamposOrden> CamposPorLugar(const OrdenDeCampos& orden) {
    std::array<int, kNroCamposOrden> campos;
    // Place k maps to index k-1, taking the first field whose number is k, or -1 if none has it;
    // e.g. orden {2, 1} gives campos {1, 0}.
    for (int k = 1; k <= kNroCamposOrden; ++k) {
        const auto n = std::find(orden.begin(), orden.end(), std::optional<int>(k));
        campos[k - 1] = n == orden.end() ? -1 : static_cast<int>(n - orden.begin());
    }
    return campos;
}

void MoverALugar(std::vector<QWidget*>& orden, QWidget* control, int lugar) {
    orden.erase(std::remove(orden.begin(), orden.end(), control), orden.end());
    // Removing first then clamping appends a control whose place is past the end; a control not
    // yet in the list is added.
    lugar = std::clamp(lugar, 0, static_cast<int>(orden.size()));
    orden.insert(orden.begin() + lugar, control);
}

void AplicarOrdenCampos(vb::Form& ventana) {
    const std::array<int, kNroCamposOrden> campos = CamposPorLugar(LeerOrdenCampos());
    std::vector<QWidget*> paradas = ParadasTab(ventana);
    // Going up by place keeps each control moved earlier in front of those moved later.
    for (int lugar = 0; lugar < kNroCamposOrden; ++lugar)
        if (campos[lugar] >= 0)
            MoverALugar(paradas, ventana.Control<QWidget>(QString::fromLatin1(kControlesOrden[campos[lugar]])), lugar);
    // Chains each stop to the next so Tab follows the vector's order.
    for (size_t i = 1; i < paradas.size(); ++i) QWidget::setTabOrder(paradas[i - 1], paradas[i]);
}
