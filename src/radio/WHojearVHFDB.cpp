/*
 * Shows the whole VHF call-sign list in a read-only grid and opens one entry of it on a
 * double-click. ModeloVHF holds the rows as text, read once by Cargar in the order OrdenadoPor
 * picks. Form_Load fills it, selects the first cell, maximises the window and focuses the grid.
 * DBGrid1_GotFocus runs on every focus-in through the event filter, and also directly after
 * loading and after the entry window closes. It moves the selection to the row of Indicativo or
 * Locator and reapplies the captions and column widths. Escape unloads the window, and resizing
 * keeps fixed margins around the grid.
 */
#include "radio/WHojearVHFDB.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Statement.h"
#include "platform/Twips.h"
#include "radio/WDatosVHFDB.h"

namespace {

// One width in twips per column, in the order of the SELECT; kColumnas must match that column list
// and CaptionsColumnasVHF.
constexpr int kColumnas = 13;
const double kAnchos[kColumnas] = {1550, 1150, 850, 4800, 2300, 2300, 4800, 2300, 9000, 9000, 2300, 1150, 1150};

}  // namespace

// The model is reset around the clear and refill so that attached views drop every index into the
// old rows; rowid breaks ties between equal calls or locators, so equal keys keep a fixed order.
void ModeloVHF::Cargar(bool porIndicativo) {
    beginResetModel();
    filas_.clear();
    // The browse reads through the open connection of the list, not a second one.
    db::Statement st(BDVhf.connection(),
                     QStringLiteral("SELECT Call, Dxcc_Wae, Locator, NewOldCa, PrAdresse, PrCluster, EMail, Vorname, "
                                    "AktivitTe, Rig, NofCwLpm, NofSSB, [UpDate] FROM vhf ORDER BY ") +
                         (porIndicativo ? QStringLiteral("Call, rowid") : QStringLiteral("Locator, rowid")));
    while (st.step()) {
        QStringList fila;
        fila.reserve(kColumnas);
        // Columns are read by position, so index 0 is Call and 2 is Locator, the two that
        // DBGrid1_GotFocus and DBGrid1_DblClick rely on.
        for (int c = 0; c < kColumnas; ++c) fila << st.value(c).toString();
        filas_.push_back(std::move(fila));
    }
    endResetModel();
}

void ModeloVHF::SetCaptions(const QStringList& captions) {
    captions_ = captions;
    emit headerDataChanged(Qt::Horizontal, 0, kColumnas - 1);
}

int ModeloVHF::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(filas_.size());
}

int ModeloVHF::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnas; }

QVariant ModeloVHF::data(const QModelIndex& index, int role) const {
    // Only the display role answers; every other role gets an empty value, so the grid shows plain
    // text with no editing data.
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return filas_[index.row()][index.column()];
}

QVariant ModeloVHF::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Rows are numbered from 1: row 0 gets the label 1.
    if (orientation == Qt::Vertical) return section + 1;
    // Until SetCaptions has run, which first happens when the grid gets focus, the column headers
    // are empty.
    return section < captions_.size() ? captions_[section] : QVariant();
}

WHojearVHFDB::WHojearVHFDB() : vb::Form(QStringLiteral("WHojearVHFDB")) {
    SetBorderStyle(Border::Sizable);
    SetSize(12000, 8000);
    SetKeyPreview(true);
    Data1 = new ModeloVHF(this);
    DBGrid1 = Add<QTableView>(QStringLiteral("DBGrid1"), 0, 0, 11800, 7200);
    DBGrid1->setModel(Data1);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->setDefaultSectionSize(vb::TwipsToPixels(255));
    // The filter lets every focus-in of the grid, not just the first one, put the selection back
    // on the wanted row.
    DBGrid1->installEventFilter(this);
    connect(DBGrid1, &QTableView::doubleClicked, this, &WHojearVHFDB::DBGrid1_DblClick);
}

void WHojearVHFDB::Form_Load() {
    SetCaption(ObtenerTexto(QStringLiteral("WHojearVHFDB")));
    Data1->Cargar(OrdenadoPor == QLatin1String("Indicativo"));
    DBGrid1->setToolTip(ObtenerTexto(QStringLiteral("TTTBROWSE")));
    SetHelpContextID(128);
    // A first current cell gives DBGrid1_GotFocus a column to keep when it moves to another row.
    if (Data1->rowCount() > 0) DBGrid1->setCurrentIndex(Data1->index(0, 0));
    setWindowState(windowState() | Qt::WindowMaximized);
    DBGrid1->setFocus();
    // Placement, captions and widths are applied here directly; a FocusIn that the filter also
    // sees only repeats the same work.
    DBGrid1_GotFocus();
}

bool WHojearVHFDB::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBGrid1 && event->type() == QEvent::FocusIn) DBGrid1_GotFocus();
    return vb::Form::eventFilter(watched, event);
}

int WHojearVHFDB::FilaActual() const {
    const QModelIndex i = DBGrid1->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void WHojearVHFDB::DBGrid1_GotFocus() {
    // The members stay set, so each return of the focus goes back to their row.
    int columna = -1;
    QString valor;
    // Only the key that matches the order is searched, so a Locator is ignored while the list is
    // ordered by call. The scan runs from the top with an exact, letter-case-sensitive match, and
    // the first equal row wins; with no match the selection stays where it was.
    if (!Indicativo.isEmpty() && OrdenadoPor == QLatin1String("Indicativo")) {
        columna = 0;
        valor = Indicativo;
    } else if (!Locator.isEmpty() && OrdenadoPor != QLatin1String("Indicativo")) {
        columna = 2;
        valor = Locator;
    }
    if (columna >= 0) {
        for (int f = 0; f < Data1->rowCount(); ++f) {
            if (Data1->Texto(f, columna) == valor) {
                // The current column is kept; with no current index, column() is -1 and the clamp
                // gives column 0.
                const int col = std::max(0, DBGrid1->currentIndex().column());
                DBGrid1->setCurrentIndex(Data1->index(f, col));
                DBGrid1->scrollTo(Data1->index(f, col));
                break;
            }
        }
    }
    Data1->SetCaptions(CaptionsColumnasVHF());
    for (int c = 0; c < kColumnas; ++c) DBGrid1->setColumnWidth(c, vb::TwipsToPixels(kAnchos[c]));
}

// The browse grid shows a row without a beep: it is no button.
void WHojearVHFDB::DBGrid1_DblClick() {
    // -1 means no row is selected, and then nothing opens.
    const int fila = FilaActual();
    if (fila < 0) return;
    WDatosVHFDB& w = vb::Instance<WDatosVHFDB>();
    w.Indicativo = Data1->Texto(fila, 0);
    w.Locator = Data1->Texto(fila, 2);
    w.ShowModal();
    // The focus comes back to the grid, which stands on its member's row again.
    DBGrid1->setFocus();
    DBGrid1_GotFocus();
}

void WHojearVHFDB::Form_KeyPress(int& keyAscii) {
    // Key code 27 (Escape) is set to 0 so the form does not handle it further, and the window
    // unloads.
    if (keyAscii == 27) {
        keyAscii = 0;
        Unload();
    }
}

void WHojearVHFDB::Form_Resize() {
    const double ancho = ScaleWidth();
    const double alto = ScaleHeight();
    // The grid keeps a 200-twip margin at the right and 800 below; for example, a 12000-twip-wide
    // form gives an 11800-twip grid. A form narrower or lower than the margin leaves that size
    // unchanged.
    if (ancho > 200) DBGrid1->resize(vb::TwipsToPixels(ancho - 200), DBGrid1->height());
    if (alto > 800) DBGrid1->resize(DBGrid1->width(), vb::TwipsToPixels(alto - 800));
}
