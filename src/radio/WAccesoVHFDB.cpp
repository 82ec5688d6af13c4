/*
 * Searches the VHF list in BDVhf for entries whose call or square begins with the typed text. The
 * results fill a grid with a header row plus one row per match, and the detail, availability and
 * browse windows open from the selected row. TipoAcceso picks the mode: Form_Load reads it for
 * captions and limits, and the search and Hojear read it again. The grid holds either no rows or a
 * header plus data, and HabilitarBotones enables the three row buttons only in the second case.
 */
#include "radio/WAccesoVHFDB.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "logbook/WDatosDisp.h"
#include "platform/Beep.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBox.h"
#include "radio/Indicativos.h"
#include "radio/Locators.h"
#include "radio/WActBd.h"
#include "radio/WDatosVHFDB.h"
#include "radio/WHojearVHFDB.h"

WAccesoVHFDB::WAccesoVHFDB() : vb::Form(QStringLiteral("WAccesoVHFDB")) {
    SetSize(8160, 6330);
    SetStartUpPosition(StartUp::CenterScreen);
    Frame1 = Add<QGroupBox>(QStringLiteral("Frame1"), 120, 60, 6000, 1140);
    LInfo = Add<QLabel>(QStringLiteral("LInfo"), 120, 180, 5760, 900, Frame1);
    LInfo->setWordWrap(true);
    BActualizar = Add<QPushButton>(QStringLiteral("BActualizar"), 6300, 240, 1695, 735);
    LEtiq1 = Add<QLabel>(QStringLiteral("LEtiq1"), 120, 1380, 2200, 300);
    TBIndicativo = Add<QLineEdit>(QStringLiteral("TBIndicativo"), 2400, 1350, 1800, 315);
    BarraProgreso = Add<QProgressBar>(QStringLiteral("BarraProgreso"), 4400, 1380, 3600, 255);
    // The progress bar stays hidden except while a search fills the grid.
    BarraProgreso->setVisible(false);
    FGQSOs = Add<vb::FlexGrid>(QStringLiteral("FGQSOs"), 120, 1800, 7900, 3400);
    BConsultar = Add<QPushButton>(QStringLiteral("BConsultar"), 120, 5400, 1455, 735);
    BDatosDisp = Add<QPushButton>(QStringLiteral("BDatosDisp"), 1710, 5400, 1455, 735);
    BHojear = Add<QPushButton>(QStringLiteral("BHojear"), 3300, 5400, 1455, 735);
    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), 4890, 5400, 1455, 735);
    BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), 6480, 5400, 1455, 735);
    // Enter runs the search and Escape closes the window.
    SetDefaultButton(BAceptar);
    SetCancelButton(BCancelar);
    connect(TBIndicativo, &QLineEdit::textChanged, this, &WAccesoVHFDB::TBIndicativo_Change);
    connect(BAceptar, &QPushButton::clicked, this, &WAccesoVHFDB::BAceptar_Click);
    connect(BConsultar, &QPushButton::clicked, this, &WAccesoVHFDB::BConsultar_Click);
    connect(BDatosDisp, &QPushButton::clicked, this, &WAccesoVHFDB::BDatosDisp_Click);
    connect(BHojear, &QPushButton::clicked, this, &WAccesoVHFDB::BHojear_Click);
    connect(BActualizar, &QPushButton::clicked, this, &WAccesoVHFDB::BActualizar_Click);
    connect(BCancelar, &QPushButton::clicked, this, &WAccesoVHFDB::BCancelar_Click);
    connect(FGQSOs, &vb::FlexGrid::DblClick, this, &WAccesoVHFDB::FGQSOs_DblClick);
}

void WAccesoVHFDB::Form_Load() {
    // TipoAcceso must be set before the window loads, since the captions, length limit and help
    // topic follow it.
    const bool porIndicativo = PorIndicativo();
    SetCaption(ObtenerTexto(porIndicativo ? QStringLiteral("WAccesoVHFDBIndicativo")
                                          : QStringLiteral("WAccesoVHFDBCuadricula")));
    LEtiq1->setText(
        ObtenerTexto(porIndicativo ? QStringLiteral("IndicativoOPrefijo:") : QStringLiteral("Cuadricula:")));
    // A call may have up to 12 characters and a square up to 6.
    TBIndicativo->setMaxLength(porIndicativo ? 12 : 6);
    TBIndicativo->setToolTip(
        ObtenerTexto(porIndicativo ? QStringLiteral("TTTIndicativoPGen") : QStringLiteral("TTTCuadriculaGen")));
    SetHelpContextID(porIndicativo ? 126 : 129);
    LInfo->setText(ObtenerTexto(QStringLiteral("VHFDBLinfo")) + ObtenerTexto(QStringLiteral("VHFDBLinfo2")) +
                   ObtenerTexto(QStringLiteral("VHFDBLinfo3")));
    for (QPushButton* b : {BActualizar, BAceptar, BCancelar, BConsultar, BDatosDisp, BHojear})
        b->setText(ObtenerTexto(b->objectName()));
    BActualizar->setToolTip(ObtenerTexto(QStringLiteral("TTTBActualizar")));
    BAceptar->setToolTip(ObtenerTexto(QStringLiteral("TTTBAceptarSolamente")));
    BCancelar->setToolTip(ObtenerTexto(QStringLiteral("TTTBCancelarSolo")));
    BConsultar->setToolTip(ObtenerTexto(QStringLiteral("TTTBConsultar")));
    BDatosDisp->setToolTip(ObtenerTexto(QStringLiteral("TTTBDatosDisp")));
    BHojear->setToolTip(ObtenerTexto(QStringLiteral("TTTBHojear")));
    FGQSOs->setToolTip(ObtenerTexto(QStringLiteral("TTTFGQSOs")));
    // Each load clears the box and the grid, so no earlier search stays on show.
    TBIndicativo->clear();
    VaciarRejilla();
}

void WAccesoVHFDB::TBIndicativo_Change() {
    const QString texto = TBIndicativo->text();
    const QString mayusculas = texto.toUpper();
    if (mayusculas != texto) {
        // setText moves the cursor to the end, so the caret is saved and restored to keep typing
        // in place.
        const int caret = TBIndicativo->cursorPosition();
        TBIndicativo->setText(mayusculas);
        TBIndicativo->setCursorPosition(caret);
        return;  // the change of the upper-cased text runs this again
    }
    // Emptying the box also empties the grid and disables the row buttons.
    if (texto.isEmpty()) VaciarRejilla();
}

void WAccesoVHFDB::BAceptar_Click() {
    vb::Pitido(vb::Boton::Aceptar);
    // The normalized call goes back into the box, because BuscarEnVHFDB reads its text from there.
    TBIndicativo->setText(NormalizarIndicativo(TBIndicativo->text()));
    BuscarEnVHFDB();
}

// Reads the grid's current row, which a search sets to the first data row, row 1.
QString WAccesoVHFDB::Celda(int columna) const { return FGQSOs->TextMatrix(FGQSOs->Row(), columna); }

void WAccesoVHFDB::Consultar() {
    WDatosVHFDB& w = vb::Instance<WDatosVHFDB>();
    w.Indicativo = Celda(0);
    w.Locator = Celda(1);
    w.ShowModal();
    EnfocarIndicativo();
}

void WAccesoVHFDB::BConsultar_Click() {
    vb::Pitido(vb::Boton::Otro);
    Consultar();
}

// The double-click runs the Consultar button's handling, beep included.
void WAccesoVHFDB::FGQSOs_DblClick() {
    // With no rows there is no entry to open, so the double-click does nothing.
    if (FGQSOs->Rows() == 0) return;
    BConsultar_Click();
}

void WAccesoVHFDB::BDatosDisp_Click() {
    vb::Pitido(vb::Boton::Otro);
    WDatosDisp& w = vb::Instance<WDatosDisp>();
    w.Indicativo = Celda(0);
    // The availability window is always opened by call, even when this window searches by square.
    w.TipoAcceso = QStringLiteral("Indicativo");
    w.ShowModal();
    EnfocarIndicativo();
}

void WAccesoVHFDB::BHojear_Click() {
    vb::Pitido(vb::Boton::Otro);
    WHojearVHFDB& w = vb::Instance<WHojearVHFDB>();
    // Browsing follows the search mode: it is ordered by call and starts at the row's call, or
    // ordered by square and starts at its square.
    if (PorIndicativo()) {
        w.OrdenadoPor = QStringLiteral("Indicativo");
        w.Indicativo = Celda(0);
    } else {
        w.OrdenadoPor = QStringLiteral("Locator");
        w.Locator = Celda(1);
    }
    w.ShowModal();
    EnfocarIndicativo();
}

void WAccesoVHFDB::BActualizar_Click() {
    vb::Pitido(vb::Boton::Otro);
    // The update window is shown and this one unloaded, so a new search after the update needs the
    // window to be opened again.
    vb::Instance<WActBd>().Show();
    Unload();
}

void WAccesoVHFDB::BCancelar_Click() {
    vb::Pitido(vb::Boton::Cancelar);
    Unload();
}

void WAccesoVHFDB::HabilitarBotones() {
    // Rows() is either 0 or at least 2, the header plus one match, so any rows mean there is an
    // entry to act on.
    const bool filas = FGQSOs->Rows() > 0;
    BConsultar->setEnabled(filas);
    BDatosDisp->setEnabled(filas);
    BHojear->setEnabled(filas);
}

void WAccesoVHFDB::VaciarRejilla() {
    // The fixed header row is released before the count drops to 0, mirroring the fill, which
    // fixes row 0 only once a data row exists.
    if (FGQSOs->Rows() > 0) FGQSOs->SetFixedRows(0);
    FGQSOs->SetRows(0);
    HabilitarBotones();
}

void WAccesoVHFDB::EnfocarIndicativo() { TBIndicativo->setFocus(); }

void WAccesoVHFDB::BuscarEnVHFDB() {
    // An empty box does nothing and shows no message.
    if (TBIndicativo->text().isEmpty()) return;
    // In square mode the text is checked before anything is cleared, so a bad square leaves the
    // earlier results in the grid.
    if (!PorIndicativo() && !EsLocatorValido(TBIndicativo->text())) {
        vb::MsgBox(ObtenerTexto(QStringLiteral("Locator4NoOK")), vb::vbExclamation | vb::vbOKOnly,
                   ObtenerTexto(QStringLiteral("Atencion")));
        EnfocarIndicativo();
        return;
    }
    // Trimming happens after the square check, so that check saw the text as typed.
    const QString texto = TBIndicativo->text().trimmed();
    VaciarRejilla();
    BarraProgreso->setVisible(true);

    // The typed text is a literal beginning: its pattern characters match themselves.
    const QString columna = PorIndicativo() ? QStringLiteral("Call") : QStringLiteral("Locator");
    // The column name comes from two fixed literals and only the typed text is bound. Ordering by
    // Call and then rowid keeps the list in a stable order.
    db::Statement st(BDVhf.connection(), QStringLiteral("SELECT Call, Locator, Vorname, AktivitTe FROM vhf WHERE ") +
                                             columna + QStringLiteral(" LIKE ? ESCAPE '\\' ORDER BY Call, rowid"));
    QString patron = texto;
    // Backslashes are escaped first, so the escapes added for "%" and "_" are not doubled.
    // Example: "DL_1" becomes "DL\_1%", which matches calls starting with the literal "DL_1".
    patron.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    st.bind(1, patron + QLatin1Char('%'));
    QList<QStringList> filas;
    // All rows are read before the grid is touched, so their count can set the progress bar's
    // maximum.
    while (st.step())
        filas << QStringList{st.value(0).toString(), st.value(1).toString(), st.value(2).toString(),
                             st.value(3).toString()};

    if (filas.isEmpty()) {
        vb::MsgBox(ObtenerTexto(QStringLiteral("NoRegistros")), vb::vbInformation | vb::vbOKOnly,
                   ObtenerTexto(QStringLiteral("Atencion")));
    } else {
        // The grid is hidden while it is filled and shown again once complete.
        FGQSOs->setVisible(false);
        BarraProgreso->setMaximum(static_cast<int>(filas.size()));
        BarraProgreso->setValue(0);
        FGQSOs->SetCols(4);
        const QStringList cabeceras = {ObtenerTexto(QStringLiteral("Indicativo")),
                                       ObtenerTexto(QStringLiteral("Locator")), ObtenerTexto(QStringLiteral("Nombre")),
                                       ObtenerTexto(QStringLiteral("DatosActividad"))};
        // Row 0 is the header, added as one tab-joined item; the header texts contain no tabs of
        // their own.
        FGQSOs->AddItem(cabeceras.join(QLatin1Char('\t')));
        const double anchos[4] = {1500, 1000, 1000, 4050};
        for (int c = 0; c < 4; ++c) {
            FGQSOs->SetColWidth(c, anchos[c]);
            FGQSOs->SetCellAlignment(0, c, Qt::AlignCenter);
        }
        int n = 0;
        for (const QStringList& f : filas) {
            // Cells are set one by one, so a tab inside a stored text stays in its cell.
            const int fila = FGQSOs->Rows();
            FGQSOs->SetRows(fila + 1);
            for (int c = 0; c < 4; ++c) FGQSOs->SetTextMatrix(fila, c, f[c]);
            FGQSOs->SetCellAlignment(fila, 3, Qt::AlignLeft | Qt::AlignVCenter);
            // When the first data row arrives, making 2 rows, row 0 becomes the fixed header.
            if (FGQSOs->Rows() == 2) FGQSOs->SetFixedRows(1);
            BarraProgreso->setValue(++n);
        }
        FGQSOs->setVisible(true);
        // Selects the first data row across all 4 columns, which is the row Celda and the buttons
        // use.
        FGQSOs->SetRow(1);
        FGQSOs->SetCol(0);
        FGQSOs->SetRowSel(1);
        FGQSOs->SetColSel(3);
    }
    // The bar is hidden on both paths, and the buttons follow whatever the grid now holds.
    BarraProgreso->setVisible(false);
    HabilitarBotones();
}
