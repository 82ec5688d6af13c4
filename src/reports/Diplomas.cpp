/*
 * Manages the ten award slots: it loads their short names from table Diplomas into
 * DiplomaDescCorta, finds a slot by name, shows or hides a contact window's award fields, checks
 * and stores slot names, and frees a slot by clearing its column in every log contact before
 * clearing its texts. One refresh callback lives in a function-local static.
 * EstablecerAlCambiarDiplomas installs it, and AvisarCambioDiplomas runs it before reloading the
 * names.
 */
#include "reports/Diplomas.h"

#include <QLabel>
#include <QLineEdit>

#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "exchange/ImportacionADIF.h"
#include "platform/Error.h"
#include "platform/Form.h"
#include "platform/VB.h"

namespace {

// A function-local static, so the callback exists from its first use. It stays empty until a
// caller installs one.
std::function<void()>& alCambiarDiplomas() {
    static std::function<void()> f;
    return f;
}

// The slot numbers reach SQL only as part of a column name, which cannot be
// bound: anything but 1 to 10 is refused before it gets there.
void ComprobarNroDiploma(int nro) {
    if (nro < 1 || nro > kNroDiplomas)
        throw vb::Error(vb::ErrSubscriptOutOfRange, QStringLiteral("Diploma %1").arg(nro));
}

bool EsCaracterDeCampoADIF(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
}

}  // namespace

void CargarDiplomas() {
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT DescCorta FROM Diplomas ORDER BY rowid"));
    // Index 0 is never filled. Emptying every entry first means that, when the table has fewer
    // rows than slots, the later slots read as free.
    DiplomaDescCorta.fill(QString());
    // Rows are read in rowid order, and the n-th row fills index n. Reading stops at the end of
    // the array or of the rows, whichever comes first.
    for (int n = 1; n < static_cast<int>(DiplomaDescCorta.size()) && st.step(); ++n)
        DiplomaDescCorta[n] = st.value(0).toString();
}

int ObtenerNroDiploma(const QString& descCorta) {
    for (int i = 1; i <= kNroDiplomas; ++i)
        if (DiplomaDescCorta[i] == descCorta) return i;
    return 0;
}

void MostrarCamposDiplomas(vb::Form& ventana) {
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT DescCorta FROM Diplomas ORDER BY Numero"));
    // Rows beyond the tenth are ignored. The row read k-th (from 0) drives label LP(23 + k) and
    // box TB(k), so k = 2 uses LP(25) and TB(2).
    for (int k = 0; k < kNroDiplomas && st.step(); ++k) {
        const QString descCorta = st.value(0).toString();
        auto* rotulo = ventana.Control<QLabel>(QStringLiteral("LP"), 23 + k);
        auto* caja = ventana.Control<QLineEdit>(QStringLiteral("TB"), k);
        // A name of only blanks counts as a free slot, so both the label and the box are hidden.
        const bool enUso = !vb::Trim(descCorta).isEmpty();
        rotulo->setVisible(enUso);
        caja->setVisible(enUso);
        if (!enUso) continue;
        rotulo->setText(descCorta + QLatin1Char(':'));
        caja->setToolTip(ObtenerTexto(QStringLiteral("EntreReferencia")) + descCorta +
                         ObtenerTexto(QStringLiteral("EntreReferencia2")));
    }
}

QString ComprobarNombreDiploma(const QString& nombre, int nro) {
    // The checks run in a fixed order and the first failure wins. For example, "IOTA REF" is not
    // blank, but its space fails the character check, so it gets NombreDiplomaNoADIF.
    if (vb::Trim(nombre).isEmpty()) return QStringLiteral("NombreDiplomaVacio");
    for (const QChar c : nombre)
        if (!EsCaracterDeCampoADIF(c)) return QStringLiteral("NombreDiplomaNoADIF");
    // The reader would take the slot's references for that field's values.
    if (EsCampoADIFPropio(nombre)) return QStringLiteral("NombreDiplomaCampoADIF");
    // ADIF field names ignore letter case, so "iota" would clash with "IOTA".
    db::Statement st(BDConfig.connection(),
                     QStringLiteral("SELECT COUNT(*) FROM Diplomas WHERE Numero <> ? AND TRIM(DescCorta) = ? "
                                    "COLLATE NOCASE"));
    // "Numero <> ?" leaves slot nro out, so saving a slot under its own name is not reported as a
    // clash.
    st.bind(1, nro).bind(2, nombre);
    if (st.step() && st.raw(0).toInt() > 0) return QStringLiteral("NombreDiplomaEnUso");
    return QString();
}

void NombrarDiploma(int nro, const QString& nombre, const QString& descripcion) {
    // Only the slot number is checked here. The name is stored as given.
    ComprobarNroDiploma(nro);
    BDConfig.execute(QStringLiteral("UPDATE Diplomas SET DescCorta = ?, DescLarga = ? WHERE Numero = ?"),
                     {db::nonNullText(nombre), db::nonNullText(descripcion), nro});
}

void LiberarDiploma(int nro) {
    ComprobarNroDiploma(nro);
    // The number has already been checked, so nro 3 gives the column name Diploma3.
    const QString columna = QStringLiteral("Diploma") + QString::number(nro);
    {
        db::Transaction transaccion(BDLog);
        // Rows that are already empty are not rewritten. NULL values become the empty text as
        // well.
        BDLog.execute(QStringLiteral("UPDATE Log SET %1 = '' WHERE %1 IS NULL OR %1 <> ''").arg(columna));
        transaccion.commit();
    }
    BDConfig.execute(QStringLiteral("UPDATE Diplomas SET DescCorta = '', DescLarga = '' WHERE Numero = ?"), {nro});
}

void EstablecerAlCambiarDiplomas(std::function<void()> alCambiar) { alCambiarDiplomas() = std::move(alCambiar); }

void AvisarCambioDiplomas() {
    // The callback runs while DiplomaDescCorta still holds the names from before the change.
    if (alCambiarDiplomas()) alCambiarDiplomas()();
    CargarDiplomas();
}
