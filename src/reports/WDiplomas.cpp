/*
 * Runs the award slots dialog on a grid with one header row and one row per slot from the Diplomas
 * table, ordered by number. Añadir and Borrar each act on the grid's current row. Añadir asks
 * WAnyadirDiploma for a name and stores it with NombrarDiploma, and Borrar confirms and then calls
 * LiberarDiploma. After either change the grid is reloaded and Borrar is enabled again from the
 * new current row. ConfigurarDiplomas shows the dialog modally and then calls
 * AvisarCambioDiplomas.
 */
#include "reports/WDiplomas.h"

#include <QHeaderView>
#include <QPushButton>

#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Statement.h"
#include "platform/Beep.h"
#include "platform/Events.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "reports/Diplomas.h"
#include "reports/WAnyadirDiploma.h"

namespace {

// Help context of the window, set in Form_Load.
constexpr int kAyuda = 144;
// Number, short name and description, in that order both in the header and in each data row.
constexpr int kColumnas = 3;

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

}  // namespace

WDiplomas::WDiplomas() : vb::Form(QStringLiteral("WDiplomas")) {
    SetSize(7140, 4290);
    FGLista = Add<vb::FlexGrid>(QStringLiteral("FGLista"), 120, 120, 6900, 3270);
    FGLista->setSelectionMode(QAbstractItemView::SingleSelection);
    FGLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGLista->horizontalHeader()->setStretchLastSection(true);
    BAnyadir = Add<QPushButton>(QStringLiteral("BAnyadir"), 120, 3600, 1455, 495);
    BBorrar = Add<QPushButton>(QStringLiteral("BBorrar"), 1710, 3600, 1455, 495);
    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), 5565, 3600, 1455, 495);
    SetDefaultButton(BAceptar);
    // Escape acts as Aceptar and just unloads, because every change was already stored when it was
    // made, so there is nothing to discard.
    SetCancelButton(BAceptar);
    vb::OnClick(BAnyadir, [this] { BAnyadir_Click(); });
    vb::OnClick(BBorrar, [this] { BBorrar_Click(); });
    vb::OnClick(BAceptar, [this] { BAceptar_Click(); });
    connect(FGLista, &vb::FlexGrid::Click, this, &WDiplomas::FGLista_Click);
    // The keys that move the current row update Borrar too, so that it
    // always speaks for the row it acts on.
    connect(FGLista, &vb::FlexGrid::SelChange, this, &WDiplomas::ActualizarBotonBorrar);
}

void WDiplomas::Form_Load() {
    SetCaption(T("WConfigDiplomas"));
    BAceptar->setText(T("BAceptar"));
    BAceptar->setToolTip(T("TTTBAceptarDiplomas"));
    BAnyadir->setText(T("BAnyadir"));
    BAnyadir->setToolTip(T("TTTBAnyadir"));
    BBorrar->setText(T("BBorrar"));
    BBorrar->setToolTip(T("TTTBBorrarDiploma"));
    FGLista->setToolTip(T("TTTFGListaDiplomas"));
    SetHelpContextID(kAyuda);
    CargarListaDiplomas();
    ActualizarBotonBorrar();
}

// Rebuilds the grid from the table: header first, then one row per slot, then alignment and
// widths, then the header is fixed.
void WDiplomas::CargarListaDiplomas() {
    // The row chosen stays chosen across the reload.
    const int fila = FGLista->Rows() > 1 ? FGLista->Row() : 1;
    // The fixed header row is dropped before the grid is emptied, and it is fixed again only after
    // refilling.
    if (FGLista->Rows() > 0) FGLista->SetFixedRows(0);
    FGLista->SetRows(0);
    FGLista->SetCols(kColumnas);
    // Cells are separated by tabs, in the column order of kColumnas.
    FGLista->AddItem(QStringLiteral("#\t") + T("Nombre") + QLatin1Char('\t') + T("Descripcion"));
    db::Statement st(BDConfig.connection(),
                     QStringLiteral("SELECT Numero, DescCorta, DescLarga FROM Diplomas ORDER BY Numero"));
    while (st.step())
        FGLista->AddItem(QString::number(st.raw(0).toLongLong()) + QLatin1Char('\t') + st.value(1).toString() +
                         QLatin1Char('\t') + st.value(2).toString());
    // Row 0 is the header and is centred; data cells sit left and top.
    for (int r = 0; r < FGLista->Rows(); ++r)
        for (int c = 0; c < kColumnas; ++c)
            FGLista->SetCellAlignment(r, c, r == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    FGLista->SetColWidth(0, 400);
    FGLista->SetColWidth(1, 1500);
    FGLista->SetColWidth(2, 4500);
    FGLista->SetFixedRows(1);
    if (FGLista->Rows() > 1) {
        // The row chosen before the reload is clamped into the data rows. For example, a previous
        // row of 12 with 6 rows now gives row 5, and with no data rows nothing is selected.
        FGLista->SetRow(qBound(1, fila, FGLista->Rows() - 1));
        FGLista->selectRow(FGLista->currentRow());
    }
}

// Text of the given column in the current row, or empty when the grid holds only its header.
QString WDiplomas::Celda(int columna) const {
    if (FGLista->Rows() < 2) return QString();
    return FGLista->TextMatrix(FGLista->Row(), columna);
}

// Borrar is enabled only while the current row has a non-blank name, that is, only for a slot that
// is taken.
void WDiplomas::ActualizarBotonBorrar() { BBorrar->setEnabled(!vb::Trim(Celda(1)).isEmpty()); }

void WDiplomas::FGLista_Click() { ActualizarBotonBorrar(); }

void WDiplomas::BAnyadir_Click() {
    vb::Pitido(vb::Boton::Otro);
    if (FGLista->Rows() < 2) return;
    // Only a free slot, one with a blank name, can be named here.
    if (!vb::Trim(Celda(1)).isEmpty()) {
        vb::MsgBox(T("DebeEstarEnBlanco"), vb::vbInformation, T("Atencion"));
        return;
    }
    // The slot number is read back from column 0 of the row.
    const int nro = static_cast<int>(vb::Val(Celda(0)));
    WAnyadirDiploma& w = vb::Instance<WAnyadirDiploma>();
    w.NroDiploma = nro;
    w.ShowModal();
    // An empty name means the window was cancelled, so nothing is stored.
    if (w.NomDiploma.isEmpty()) return;
    NombrarDiploma(nro, w.NomDiploma, w.DescDiploma);
    CargarListaDiplomas();
    ActualizarBotonBorrar();
}

void WDiplomas::BBorrar_Click() {
    vb::Pitido(vb::Boton::Otro);
    if (FGLista->Rows() < 2) return;
    // Asks with No as the default, putting the slot's name between the two message texts.
    const int respuesta = vb::MsgBox(T("AvisoBorradoDiploma") + Celda(1) + T("AvisoBorradoDiploma2"),
                                     vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2, T("Atencion"));
    if (respuesta != vb::vbYes) return;
    LiberarDiploma(static_cast<int>(vb::Val(Celda(0))));
    CargarListaDiplomas();
    ActualizarBotonBorrar();
}

void WDiplomas::BAceptar_Click() {
    vb::Pitido(vb::Boton::Aceptar);
    Unload();
}

void ConfigurarDiplomas() {
    vb::Instance<WDiplomas>().ShowModal();
    AvisarCambioDiplomas();
}
