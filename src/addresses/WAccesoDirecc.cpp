/*
 * Lists the address-book entries whose call sign or name matches the typed text, and hands the
 * chosen one to the record window or to a print callback. Form_Load sets the texts by
 * DirAccPorIndicativo and empties the grid. Buscar fills the grid from BuscarEntradasDirecc and
 * keeps IdsFila in step with the grid rows. Every entry action goes through Entregar, which copies
 * the current row into the shared AccionDirecc, IndicativoDirecc, NombreDirecc and IdDirecc before
 * WDatosDirecc or a callback opens. After the modal record window closes, the search runs again,
 * and WDatosDirecc's Guardado and IdGuardado pick the row to select.
 */
#include "addresses/WAccesoDirecc.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "addresses/Direcciones.h"
#include "addresses/SitioEtiquetas.h"
#include "addresses/TraspasoDirecc.h"
#include "addresses/WDatosDirecc.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"

// Both callbacks start empty. HabilitarBotones and the click handlers test them, so a print button
// works only once its callback is assigned.
std::function<void()> WAccesoDirecc::AbrirSobre;
std::function<void()> WAccesoDirecc::AbrirEtiqueta;

namespace {

// Looks up the localized text for a Latin-1 key.
QString T(const char* clave) { return ObtenerTexto(QString::fromLatin1(clave)); }

// An OK-only box with the localized "Atencion" title; the caller's icon flag is added to vbOKOnly.
void Mensaje(const QString& texto, int icono) {
    vb::MsgBox(texto, icono | vb::vbOKOnly, ObtenerTexto(QStringLiteral("Atencion")));
}

// Column 0's width at each opening, before any call sign widens it.
constexpr double kAnchoInicialIndicativo = 1200;

}  // namespace

// All positions and sizes are in twips. The grid selects whole single rows and never scrolls
// sideways, because Buscar sizes both columns to the grid's width. Enter runs BAceptar, which
// searches, and Escape runs BCancelar.
WAccesoDirecc::WAccesoDirecc() : vb::Form(QStringLiteral("WAccesoDirecc")) {
    SetSize(7035, 6735);
    SetBorderStyle(Border::Fixed);
    SetStartUpPosition(StartUp::CenterOwner);

    LIndicNom = Add<QLabel>(QStringLiteral("LIndicNom"), 240, 300, 825, 240);
    TBIndicNom = Add<QLineEdit>(QStringLiteral("TBIndicNom"), 1080, 270, 5235, 285);
    TBIndicNom->setMaxLength(50);
    FGLista = Add<vb::FlexGrid>(QStringLiteral("FGLista"), 240, 840, 6615, 3975);
    FGLista->SetCols(2);
    FGLista->setSelectionMode(QAbstractItemView::SingleSelection);
    FGLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGLista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BAnyadir = Add<QPushButton>(QStringLiteral("BAnyadir"), 240, 5040, 1515, 675);
    BConsultar = Add<QPushButton>(QStringLiteral("BConsultar"), 1920, 5040, 1515, 675);
    BModificar = Add<QPushButton>(QStringLiteral("BModificar"), 3600, 5040, 1515, 675);
    BBorrar = Add<QPushButton>(QStringLiteral("BBorrar"), 5280, 5040, 1515, 675);
    BSobre = Add<QPushButton>(QStringLiteral("BSobre"), 240, 5880, 1515, 675);
    BEtiqueta = Add<QPushButton>(QStringLiteral("BEtiqueta"), 1920, 5880, 1515, 675);
    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), 3600, 5880, 1515, 675);
    BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), 5280, 5880, 1545, 660);
    SetDefaultButton(BAceptar);
    SetCancelButton(BCancelar);

    vb::OnGotFocus(TBIndicNom, [this] { TBIndicNom_GotFocus(); });
    connect(BAceptar, &QPushButton::clicked, this, &WAccesoDirecc::BAceptar_Click);
    connect(BCancelar, &QPushButton::clicked, this, &WAccesoDirecc::BCancelar_Click);
    connect(BAnyadir, &QPushButton::clicked, this, &WAccesoDirecc::BAnyadir_Click);
    connect(BConsultar, &QPushButton::clicked, this, &WAccesoDirecc::BConsultar_Click);
    connect(BModificar, &QPushButton::clicked, this, &WAccesoDirecc::BModificar_Click);
    connect(BBorrar, &QPushButton::clicked, this, &WAccesoDirecc::BBorrar_Click);
    connect(BSobre, &QPushButton::clicked, this, &WAccesoDirecc::BSobre_Click);
    connect(BEtiqueta, &QPushButton::clicked, this, &WAccesoDirecc::BEtiqueta_Click);
    connect(FGLista, &vb::FlexGrid::DblClick, this, &WAccesoDirecc::FGLista_DblClick);
}

// The flag is read here for the caption, the label, the tooltip and the help context. Buscar and
// BAnyadir_Click read it again whenever they run.
void WAccesoDirecc::Form_Load() {
    const bool porIndicativo = DirAccPorIndicativo;
    SetCaption(T(porIndicativo ? "WAccesoDireccIndicativo" : "WAccesoDireccNombre"));
    LIndicNom->setText(T(porIndicativo ? "Indicativo:" : "Nombre:"));
    TBIndicNom->setToolTip(T(porIndicativo ? "TTTIndicativoPGen" : "TTTNombreGen"));
    HacerSitioAEtiquetas({LIndicNom}, 1080, {}, {TBIndicNom});
    SetHelpContextID(porIndicativo ? 56 : 57);
    // Each button's caption is looked up by its own object name.
    for (QPushButton* b : {BAnyadir, BConsultar, BModificar, BBorrar, BSobre, BEtiqueta, BAceptar, BCancelar})
        b->setText(ObtenerTexto(b->objectName()));
    BAnyadir->setToolTip(T("TTTBAnyadir"));
    BConsultar->setToolTip(T("TTTBConsultar"));
    BModificar->setToolTip(T("TTTBModificar"));
    BBorrar->setToolTip(T("TTTBBorrar"));
    BSobre->setToolTip(T("TTTBSobre"));
    BEtiqueta->setToolTip(T("TTTBEtiqueta"));
    BAceptar->setToolTip(T("TTTBAceptarSolamente"));
    BCancelar->setToolTip(T("TTTBCancelarSolo"));
    FGLista->setToolTip(T("TTTFGLista"));

    // Every opening starts with an empty box and an empty list, so no rows or ids survive from an
    // earlier opening.
    TBIndicNom->clear();
    VaciarLista();
    FGLista->SetColWidth(0, kAnchoInicialIndicativo);
    // Column 1 takes what is left after column 0 and a 100-twip allowance: for a grid 6615 wide,
    // 6615 - 1200 - 100 = 5315.
    FGLista->SetColWidth(1, vb::Width(FGLista) - kAnchoInicialIndicativo - 100);
    TBIndicNom->setFocus();
    // With zero rows this disables every button that needs a chosen entry.
    HabilitarBotones();
}

// Selecting the whole text lets new typing replace the last pattern.
void WAccesoDirecc::TBIndicNom_GotFocus() { vb::SelectAllText(TBIndicNom); }

// Aceptar runs the search and leaves the window open; only Cancelar closes it.
void WAccesoDirecc::BAceptar_Click() {
    vb::Pitido(vb::Boton::Aceptar);
    Buscar();
}

void WAccesoDirecc::BCancelar_Click() {
    vb::Pitido(vb::Boton::Cancelar);
    Unload();
}

// Fixed rows go to zero before Rows does, so Rows never falls below FixedRows. The guard skips
// that step when the grid is already empty. IdsFila is cleared so it never outlives its rows.
void WAccesoDirecc::VaciarLista() {
    if (FGLista->Rows() > 0) FGLista->SetFixedRows(0);
    FGLista->SetRows(0);
    IdsFila.clear();
}

void WAccesoDirecc::Buscar(qint64 elegir) {
    const QString patron = PatronBusquedaDirecc(TBIndicNom->text());
    // A pattern that jetPatternClosed rejects stops here, before the list is emptied, so the
    // previous results stay shown.
    if (!db::jetPatternClosed(patron)) {
        Mensaje(T("PatronDireccNoOK"), vb::vbExclamation);
        TBIndicNom->setFocus();
        return;
    }
    // The list is emptied before the query, so a failed or empty query leaves zero rows and
    // HabilitarBotones disables the entry buttons.
    VaciarLista();
    std::vector<FilaBusquedaDirecc> filas;
    try {
        filas = BuscarEntradasDirecc(patron, DirAccPorIndicativo);
    } catch (const std::exception& error) {
        Mensaje(T("ErrorDirecc") + QStringLiteral("\n\n") + QString::fromUtf8(error.what()), vb::vbExclamation);
        HabilitarBotones();
        return;
    }
    if (filas.empty()) {
        Mensaje(T("NoRegistros"), vb::vbInformation);
        HabilitarBotones();
        return;
    }

    // The grid gets n data rows plus header row 0, and repainting is off until every cell and
    // width is set.
    const int n = static_cast<int>(filas.size());
    FGLista->setUpdatesEnabled(false);
    FGLista->SetRows(n + 1);
    FGLista->SetTextMatrix(0, 0, T("Indicativo"));
    FGLista->SetTextMatrix(0, 1, T("Nombre"));
    FGLista->SetCellAlignment(0, 0, Qt::AlignCenter);
    FGLista->SetCellAlignment(0, 1, Qt::AlignCenter);
    // Column 0 widens to the widest call sign listed and never narrows while
    // the window is open; the cell's own margins come on top of the text.
    const QFontMetrics medida(font());
    const int margen = medida.horizontalAdvance(QLatin1Char('0'));
    double ancho = FGLista->ColWidth(0);
    // Index 0 holds a 0 for the header, and data row i+1 holds filas[i].Id.
    IdsFila = QVector<qint64>(n + 1, 0);
    // If no listed Id equals elegir, including the default 0 when no Id is 0, the first data row
    // is selected. If Ids repeat, the last match wins.
    int elegida = 1;
    for (int i = 0; i < n; ++i) {
        const FilaBusquedaDirecc& f = filas[i];
        FGLista->SetTextMatrix(i + 1, 0, f.Indicativo);
        FGLista->SetTextMatrix(i + 1, 1, f.Nombre);
        FGLista->SetCellAlignment(i + 1, 0, Qt::AlignLeft | Qt::AlignTop);
        FGLista->SetCellAlignment(i + 1, 1, Qt::AlignLeft | Qt::AlignTop);
        IdsFila[i + 1] = f.Id;
        if (f.Id == elegir) elegida = i + 1;
        // The width is the call sign's pixel advance plus one '0' as margin, converted to twips.
        // For example, 70 px of text plus a 7 px '0' gives 77 px, which replaces ancho only when
        // it is larger.
        ancho = std::max(ancho, vb::PixelsToTwips(medida.horizontalAdvance(f.Indicativo) + margen));
    }
    FGLista->SetFixedRows(1);
    FGLista->SetColWidth(0, std::round(ancho));
    // Column 1 takes the rest, less the scroll bar when the rows need one.
    double resto = vb::Width(FGLista) - FGLista->ColWidth(0) - 100;
    // The content height is estimated as the header plus n rows of default height. When it exceeds
    // the viewport inside the frame, a vertical bar will show. For example, a 25 px header with 10
    // rows of 30 px needs 325 px.
    const int alto =
        FGLista->horizontalHeader()->sizeHint().height() + n * FGLista->verticalHeader()->defaultSectionSize();
    if (alto > FGLista->height() - 2 * FGLista->frameWidth())
        resto -= vb::PixelsToTwips(FGLista->verticalScrollBar()->sizeHint().width());
    // Clamped at zero in case a very wide column 0 leaves nothing for column 1.
    FGLista->SetColWidth(1, std::max(0.0, resto));
    FGLista->setUpdatesEnabled(true);
    // The current cell is column 0 of the chosen row, and the selection runs to column 1, so the
    // whole row is highlighted.
    FGLista->SetRow(elegida);
    FGLista->SetCol(0);
    FGLista->SetRowSel(elegida);
    FGLista->SetColSel(1);
    HabilitarBotones();
}

void WAccesoDirecc::HabilitarBotones() {
    // Rows is nonzero only after a search that found entries, since every other path leaves the
    // grid at zero rows. BAnyadir, BAceptar and BCancelar are never disabled.
    const bool hay = FGLista->Rows() > 0;
    for (QPushButton* b : {BConsultar, BModificar, BBorrar}) b->setEnabled(hay);
    BSobre->setEnabled(hay && AbrirSobre);
    BEtiqueta->setEnabled(hay && AbrirEtiqueta);
}

bool WAccesoDirecc::Entregar(const QString& accion) {
    // With only a header, or an empty grid, fila is 0 and nothing is handed over. The IdsFila
    // bound keeps the Id lookup inside the vector.
    const int fila = FGLista->Rows() > 1 ? FGLista->Row() : 0;
    if (fila < 1 || fila >= IdsFila.size()) return false;
    AccionDirecc = accion;
    IndicativoDirecc = FGLista->TextMatrix(fila, 0);
    NombreDirecc = FGLista->TextMatrix(fila, 1);
    IdDirecc = IdsFila[fila];
    return true;
}

// The window is shown modally, so callers read its Guardado results right after this returns.
void WAccesoDirecc::AbrirDatosDirecc() { vb::Instance<WDatosDirecc>().ShowModal(); }

void WAccesoDirecc::BConsultar_Click() {
    vb::Pitido(vb::Boton::Otro);
    if (Entregar(QStringLiteral("Consultar"))) AbrirDatosDirecc();
}

void WAccesoDirecc::FGLista_DblClick() {
    // A double-click on an empty or header-only grid does nothing.
    if (FGLista->Rows() > 1) BConsultar_Click();
}

void WAccesoDirecc::CambiarEntrada(const QString& accion, const char* claveNegativa) {
    vb::Pitido(vb::Boton::Otro);
    if (!Entregar(accion)) return;
    // The built-in entry is recognised by its call sign text alone. It is refused with the message
    // whose key the caller passes.
    if (IndicativoDirecc == QLatin1String(kEntradaIncorporada)) {
        Mensaje(T(claveNegativa), vb::vbExclamation);
        return;
    }
    AbrirDatosDirecc();
    // The list shows what the record window left: the entry modified stays
    // current when it is still listed.
    const WDatosDirecc& w = vb::Instance<WDatosDirecc>();
    vb::Pitido(vb::Boton::Aceptar);
    // The search runs again with the box's current text even when the window was cancelled. After
    // a delete, IdGuardado is 0, so the first row is selected. If nothing was stored, the entry
    // handed over stays current.
    Buscar(w.Guardado ? w.IdGuardado : IdDirecc);
}

void WAccesoDirecc::BModificar_Click() { CambiarEntrada(QStringLiteral("Modificar"), "NoModificable"); }

void WAccesoDirecc::BBorrar_Click() { CambiarEntrada(QStringLiteral("Borrar"), "NoBorrable"); }

void WAccesoDirecc::BAnyadir_Click() {
    vb::Pitido(vb::Boton::Otro);
    // The shared fields are reset so the add window starts blank with id 0, because WDatosDirecc
    // fills its call sign and name boxes from them in add mode.
    AccionDirecc = QStringLiteral("Anyadir");
    IndicativoDirecc.clear();
    NombreDirecc.clear();
    IdDirecc = 0;
    AbrirDatosDirecc();
    // The entry added is listed, found by the text it was stored with; a
    // cancelled add leaves the box and the list as they were.
    const WDatosDirecc& w = vb::Instance<WDatosDirecc>();
    if (!w.Guardado) return;
    // The box is overwritten first. When the stored call sign or name is blank, no search runs and
    // the list keeps its earlier rows.
    TBIndicNom->setText(DirAccPorIndicativo ? w.IndicativoGuardado : w.NombreGuardado);
    if (!vb::Trim(TBIndicNom->text()).isEmpty()) {
        vb::Pitido(vb::Boton::Aceptar);
        Buscar(w.IdGuardado);
    }
}

void WAccesoDirecc::BSobre_Click() {
    vb::Pitido(vb::Boton::Otro);
    // Both print buttons hand the entry over with action "Agenda". Testing the callback again
    // covers a click on a button enabled before the callback was cleared.
    if (AbrirSobre && Entregar(QStringLiteral("Agenda"))) AbrirSobre();
}

void WAccesoDirecc::BEtiqueta_Click() {
    vb::Pitido(vb::Boton::Otro);
    if (AbrirEtiqueta && Entregar(QStringLiteral("Agenda"))) AbrirEtiqueta();
}
