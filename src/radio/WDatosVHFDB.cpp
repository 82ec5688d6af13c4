/*
 * Shows one entry of the VHF list, read-only. The caller sets Indicativo and Locator, then
 * Form_Load fetches the first row with exactly that call and square and puts its 13 columns into
 * 13 disabled boxes. The boxes are labelled with CaptionsColumnasVHF. Index n means the same
 * column in the captions, the constructor's placement tables, the query's select list and the box
 * array, so these four must change together.
 */
#include "radio/WDatosVHFDB.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Statement.h"
#include "platform/Beep.h"
#include "platform/Names.h"

// Caption n labels box n and must follow the query's column order; Form_Load adds the colon.
QStringList CaptionsColumnasVHF() {
    return {ObtenerTexto(QStringLiteral("DBEstacion")),
            QStringLiteral("DXCC/WAE"),
            ObtenerTexto(QStringLiteral("DBLocator")),
            ObtenerTexto(QStringLiteral("DBNewOldCall")),
            ObtenerTexto(QStringLiteral("DBPRAddress")),
            QStringLiteral("Cluster"),
            QStringLiteral("E-Mail"),
            ObtenerTexto(QStringLiteral("DBNombre")),
            ObtenerTexto(QStringLiteral("DBAktivitTe")),
            ObtenerTexto(QStringLiteral("DBRig")),
            QStringLiteral("QRG-CW/LPM"),
            QStringLiteral("QRG-SSB"),
            ObtenerTexto(QStringLiteral("DBUpDate"))};
}

namespace {

// Every box is disabled, so the shown entry cannot be edited.
template <class T>
T* Caja(T* caja) {
    caja->setEnabled(false);
    return caja;
}

}  // namespace

WDatosVHFDB::WDatosVHFDB() : vb::Form(QStringLiteral("WDatosVHFDB")) {
    SetSize(9120, 5220);
    SetStartUpPosition(StartUp::CenterScreen);
    // Box n in table order, with its label LP(n) to its left; two boxes share
    // a line where they are short.
    struct Sitio {
        double left, top, width, height;
    };
    // Boxes 2 and 3 are swapped on screen: the square sits right of DXCC/WAE at 480, while the new
    // or old call sits at the top right at 120.
    const Sitio sitios[13] = {
        {1500, 120, 2800, 300},  {1500, 480, 2800, 300},  {5700, 480, 3300, 300},  {5700, 120, 3300, 300},
        {1500, 840, 2800, 300},  {5700, 840, 3300, 300},  {1500, 1200, 7500, 300}, {1500, 1560, 7500, 300},
        {1500, 1920, 7500, 600}, {1500, 2580, 7500, 600}, {1500, 3240, 2800, 300}, {5700, 3240, 3300, 300},
        {1500, 3600, 2800, 300},
    };
    const char* const nombres[13] = {"TBCall",     "TBDXCCWAE", "TBLocator", "TBNewOldCa",  "TBPRaddresse",
                                     "TBCluster",  "TBEMail",   "TBVorname", "TBAktivitTe", "TBRig",
                                     "TBNofCwLpm", "TBNofSSB",  "TBUpDate"};
    QWidget* cajas[13];
    for (int n = 0; n < 13; ++n) {
        const Sitio& s = sitios[n];
        // Each label ends 50 units left of its box. Example: a box at 1500 gets a label from 100
        // to 1450.
        Add<QLabel>(QStringLiteral("LP(%1)").arg(n), s.left - 1400, s.top, 1350, 300)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const QString nombre = QString::fromLatin1(nombres[n]);
        // Only boxes 8 and 9, activity and rig, are multi-line and twice as tall; the static_casts
        // below depend on these types.
        if (n == 8 || n == 9)
            cajas[n] = Caja(Add<QPlainTextEdit>(nombre, s.left, s.top, s.width, s.height));
        else
            cajas[n] = Caja(Add<QLineEdit>(nombre, s.left, s.top, s.width, s.height));
    }
    TBCall = static_cast<QLineEdit*>(cajas[0]);
    TBDXCCWAE = static_cast<QLineEdit*>(cajas[1]);
    TBLocator = static_cast<QLineEdit*>(cajas[2]);
    TBNewOldCa = static_cast<QLineEdit*>(cajas[3]);
    TBPRaddresse = static_cast<QLineEdit*>(cajas[4]);
    TBCluster = static_cast<QLineEdit*>(cajas[5]);
    TBEMail = static_cast<QLineEdit*>(cajas[6]);
    TBVorname = static_cast<QLineEdit*>(cajas[7]);
    TBAktivitTe = static_cast<QPlainTextEdit*>(cajas[8]);
    TBRig = static_cast<QPlainTextEdit*>(cajas[9]);
    TBNofCwLpm = static_cast<QLineEdit*>(cajas[10]);
    TBNofSSB = static_cast<QLineEdit*>(cajas[11]);
    TBUpDate = static_cast<QLineEdit*>(cajas[12]);
    // The disabled text of the call alone is drawn in blue, setting it apart among the greyed
    // boxes.
    QPalette azul = TBCall->palette();
    azul.setColor(QPalette::Disabled, QPalette::Text, Qt::blue);
    TBCall->setPalette(azul);

    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), 3720, 4200, 1695, 735);
    SetDefaultButton(BAceptar);
    // The single button is both default and cancel, so Enter and Escape both close the window.
    SetCancelButton(BAceptar);
    connect(BAceptar, &QPushButton::clicked, this, &WDatosVHFDB::BAceptar_Click);
}

void WDatosVHFDB::Form_Load() {
    SetCaption(ObtenerTexto(QStringLiteral("ConsultarVHFDB")));
    BAceptar->setText(ObtenerTexto(QStringLiteral("BAceptar")));
    BAceptar->setToolTip(ObtenerTexto(QStringLiteral("TTTBAceptarSolo")));
    const QStringList captions = CaptionsColumnasVHF();
    for (int n = 0; n < 13; ++n) Control<QLabel>(QStringLiteral("LP"), n)->setText(captions[n] + QLatin1Char(':'));

    // Both columns must match exactly under COLLATE BINARY. When the same call and square occur
    // more than once, the row with the lowest rowid is shown.
    db::Statement& st = BDVhf.cached(
        QStringLiteral("SELECT Call, Dxcc_Wae, Locator, NewOldCa, PrAdresse, PrCluster, EMail, Vorname, AktivitTe, "
                       "Rig, NofCwLpm, NofSSB, [UpDate] FROM vhf "
                       "WHERE Call = ? COLLATE BINARY AND Locator = ? COLLATE BINARY ORDER BY rowid LIMIT 1"));
    st.bind(1, Indicativo).bind(2, Locator);
    const bool hay = st.step();
    QWidget* const cajas[13] = {TBCall,    TBDXCCWAE,   TBLocator, TBNewOldCa, TBPRaddresse, TBCluster, TBEMail,
                                TBVorname, TBAktivitTe, TBRig,     TBNofCwLpm, TBNofSSB,     TBUpDate};
    // With no match every box is emptied, so values from an earlier entry do not remain.
    for (int n = 0; n < 13; ++n) vb::SetText(cajas[n], hay ? st.value(n).toString() : QString());
    // The statement is reset because BDVhf's cache shares it with the next load.
    st.reset();
    SetHelpContextID(127);
}

void WDatosVHFDB::BAceptar_Click() {
    vb::Pitido(vb::Boton::Aceptar);
    Unload();
}
