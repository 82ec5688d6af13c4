/*
 * Loads the VHF call-sign list from a dBase file into table vhf, and shows one station's entry
 * from it. ActualizarListaVHF refuses an empty file or one whose first two fields are not CALL and
 * DXCC_WAE. It then finds the twelve further fields by name and, in one transaction, deletes every
 * row and inserts one per record in file order. MostrarEntradaVHF reads the table back by base
 * call. Both use statements cached on BDVhf and reset them after use.
 */
#include "radio/ListaVHF.h"

#include <QStringList>

#include "core/Globales.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "exchange/LectorDbf.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "radio/Indicativos.h"
#include "radio/WDatosVHFDB.h"

namespace {

// The source fields after CALL, in the order of the table's columns.
const char* const kCamposOrigen[] = {"DXCC_WAE", "LOCATOR",    "NEW_OLD_CA", "PR_ADRESSE", "PR_CLUSTER", "E_MAIL",
                                     "VORNAME",  "AKTIVIT_TE", "RIG",        "NOF_CW_LPM", "NOF_SSB",    "UP_DATE"};
constexpr int kNumCampos = 12;

}  // namespace

ResultadoActualizacionVHF ActualizarListaVHF(const QString& ruta, WEstado* progreso) {
    LectorDbf origen(ruta);
    if (origen.recordCount() == 0) return ResultadoActualizacionVHF::SinRegistros;
    // Field names are compared in upper case, so "call" or "Dxcc_Wae" pass.
    if (origen.fieldCount() < 2 || origen.fieldName(0).toUpper() != QLatin1String("CALL") ||
        origen.fieldName(1).toUpper() != QLatin1String("DXCC_WAE"))
        return ResultadoActualizacionVHF::FormatoMal;

    // Every field is found before the list is touched: a missing one throws here.
    int indices[kNumCampos];
    for (int c = 0; c < kNumCampos; ++c) {
        indices[c] = origen.fieldIndex(QString::fromLatin1(kCamposOrigen[c]));
        if (indices[c] < 0)
            throw db::Error(
                db::ErrItemNotFound,
                QStringLiteral("Field %1 not found in %2").arg(QString::fromLatin1(kCamposOrigen[c]), ruta));
    }

    if (progreso) {
        progreso->Show();
        progreso->SetLabel1(ObtenerTexto(QStringLiteral("ImportandoVHFDB")));
        progreso->SetMaximum(origen.recordCount());
        progreso->Refresh();
    }

    db::Transaction tr(BDVhf);
    BDVhf.execute(QStringLiteral("DELETE FROM vhf"));
    db::Statement& ins = BDVhf.cached(QStringLiteral(
        "INSERT INTO vhf (Call, Dxcc_Wae, Locator, NewOldCa, PrAdresse, PrCluster, EMail, Vorname, AktivitTe, Rig, "
        "NofCwLpm, NofSSB, [UpDate]) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    for (origen.moveFirst(); !origen.eof(); origen.moveNext()) {
        // Reset before each row so the cached statement can be run again.
        ins.reset();
        // Parameter 1 is Call, from the first source field, stored in the form
        // NormalizarIndicativo gives rather than only trimmed.
        ins.bind(1, NormalizarIndicativo(origen.field(0).toString()));
        for (int c = 0; c < kNumCampos; ++c) {
            QString valor = origen.field(indices[c]).toString().trimmed();
            // Index 1 is LOCATOR: after trimming it is cut to 6 characters and upper-cased, so "
            // jn11ckx " is stored as "JN11CK".
            if (c == 1) valor = valor.left(6).toUpper();
            ins.bind(c + 2, valor);
        }
        ins.run();
        if (progreso) progreso->Advance();
    }
    ins.reset();
    tr.commit();
    return ResultadoActualizacionVHF::Actualizada;
}

void MostrarEntradaVHF(const QString& indicativo) {
    const QString solo = ObtenerSoloIndicativo(indicativo);
    // COLLATE BINARY makes the match exact in letter case; among rows with the same call, the one
    // with the lowest rowid is shown.
    db::Statement& st = BDVhf.cached(
        QStringLiteral("SELECT Call, Locator FROM vhf WHERE Call = ? COLLATE BINARY ORDER BY rowid LIMIT 1"));
    st.bind(1, solo);
    if (!st.step()) {
        st.reset();
        vb::MsgBox(QStringLiteral("[") + solo + QStringLiteral("] ") + ObtenerTexto(QStringLiteral("RegVHFDBNoExiste")),
                   vb::vbExclamation, ObtenerTexto(QStringLiteral("Atencion")));
        return;
    }
    WDatosVHFDB& w = vb::Instance<WDatosVHFDB>();
    w.Indicativo = st.value(0).toString();
    w.Locator = st.value(1).toString();
    // The statement is reset once both values are read, before the modal window opens.
    st.reset();
    w.ShowModal();
}
