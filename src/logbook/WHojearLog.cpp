/*
 * Shows the log in a read-only grid backed by ModeloLog, which reads only what the view asks for.
 * Cargar takes the lowest and highest record numbers and the row count. A row is mapped to its
 * record number either by subtraction, when the numbers have no gaps, or through cached blocks of
 * 1024 numbers. Its cells come from cached pages of 128 rows, read from that number onward.
 * WHojearLog owns the grid and a first/previous/next/last bar, and puts the grid on NroRegistro
 * each time the grid gains focus. After a double-click opens a contact, it may reload the model so
 * the counts and caches match the log again.
 */
#include "logbook/WHojearLog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

#include "core/Globales.h"
#include "core/Textos.h"
#include "core/Utilidades.h"
#include "db/Statement.h"
#include "logbook/FormatosLog.h"
#include "logbook/ServiciosLog.h"
#include "logbook/WDatosLog.h"
#include "platform/Twips.h"
#include "platform/VB.h"

namespace {

// Enough pages for a few screens around the current one and the way back.
constexpr size_t kPaginasGuardadas = 48;

// Positions in kColumnasSql that LeerPagina and data treat specially; the ten diploma columns run
// from 24 up to kColumnas - 1.
constexpr int kColFechaHora = 1;
constexpr int kColCompletado = 18;
constexpr int kColHoraFin = 21;
constexpr int kColRandom = 22;
constexpr int kColSWL = 23;
constexpr int kPrimerDiploma = 24;

// This order is the grid's column order: in LeerPagina, col is both the statement's result index
// and the cell index, so moving a column here means moving kClaves, kAnchos and the kCol constants
// with it.
const QString kColumnasSql = QStringLiteral(
    "NroRegistro, FechaHora, Estacion, Frecuencia, FrecDown, Modo, SuRST, MiRST, QSLE, QSLR, TipoPropa, Locator, "
    "Nombre, Poblacion, QSLManager, Observacio, OutPwr, Rig, Completado, IndUsado, MiLocator, HoraFin, Random, SWL, "
    "Diploma1, Diploma2, Diploma3, Diploma4, Diploma5, Diploma6, Diploma7, Diploma8, Diploma9, Diploma10");

// Text keys of the first 24 captions, one per non-diploma column in the order of kColumnasSql; the
// diploma captions come from the configuration database instead.
constexpr const char* kClaves[kPrimerDiploma] = {
    "DBRegistro",    "DBFechaHora",    "DBEstacion",  "DBFrecUp",        "DBFredDown", "DBModo",
    "DBRstEnv",      "DBRstRec",       "DBQSLEnv",    "DBQSLRec",        "DBPropa",    "DBLocator",
    "DBNombre",      "DBPoblacion",    "LQSLManager", "DBObservaciones", "LOutPwr",    "LRig",
    "DBQSOCompleto", "DBMiIndicativo", "DBMiLocator", "DBFechaHoraFin",  "DBRandom",   "DBSWL",
};
// Widths in twips of those 24 columns, converted to pixels each time the grid regains focus.
constexpr double kAnchos[kPrimerDiploma] = {800,  1550, 2000, 1100, 1100, 700,  850, 850,  850, 850,  700, 800,
                                            3000, 3000, 2000, 3000, 1500, 3000, 900, 1500, 800, 1550, 800, 800};
constexpr double kAnchoDiploma = 1000;

// A stored date-time "YYYY-MM-DD HH:MM:SS" as "DD/MM/YYYY HH:MM", read
// straight from its text; the empty date shows nothing.
QString FechaDeTexto(const QString& s) {
    // Text shorter than 16 characters cannot hold the minutes read by mid(11, 5), so it shows
    // blank rather than a cut-off date.
    if (s.size() < 16 || s == QLatin1String(db::kEmptyDate)) return {};
    // Day from offset 8, month from offset 5, year from the first four characters, then hours and
    // minutes from offset 11.
    return s.mid(8, 2) + QLatin1Char('/') + s.mid(5, 2) + QLatin1Char('/') + s.left(4) + QLatin1Char(' ') +
           s.mid(11, 5);
}

}  // namespace

void ModeloLog::Cargar() {
    // The reset makes the view drop every index and ask rowCount again; all three caches are
    // cleared because the rows they hold may no longer exist.
    beginResetModel();
    paginas_.clear();
    recientes_.clear();
    bloques_.clear();
    // The lowest and highest numbers are each one seek at an end of the
    // key; the count alone is the engine's walk over the pages of the
    // narrowest index, which asked together with them would be a read of
    // every row.
    const auto leer = [](const QString& sql) {
        // Cached statements are reset after stepping so the same statement can run again on the
        // next call.
        db::Statement& st = BDLog.cached(sql);
        // An empty table gives no row, which reads as 0 for both numbers and the count.
        const qint64 valor = st.step() ? st.raw(0).toLongLong() : 0;
        st.reset();
        return valor;
    };
    primero_ = static_cast<qint32>(leer(QStringLiteral("SELECT NroRegistro FROM Log ORDER BY NroRegistro LIMIT 1")));
    ultimo_ =
        static_cast<qint32>(leer(QStringLiteral("SELECT NroRegistro FROM Log ORDER BY NroRegistro DESC LIMIT 1")));
    filas_ = static_cast<int>(leer(QStringLiteral("SELECT count(*) FROM Log")));
    // Unique numbers whose span equals the count leave no room for gaps: with primero_ 1, ultimo_
    // 500 and 500 rows, row r holds number r + 1.
    denso_ = filas_ == 0 || qint64(ultimo_) - primero_ + 1 == filas_;
    endResetModel();
}

// Returns a cached block or reads it; the returned reference stays valid because unordered_map
// elements keep their address across inserts until Cargar clears the map.
const std::vector<qint32>& ModeloLog::Bloque(int b) const {
    auto it = bloques_.find(b);
    if (it != bloques_.end()) return it->second;
    const int inicio = b * kNumerosPorBloque;
    // The last block can be short: with 5000 rows, block 4 starts at 4096 and holds 904 numbers.
    const int n = std::max(0, std::min(kNumerosPorBloque, filas_ - inicio));
    const auto anterior = bloques_.find(b - 1);
    const auto siguiente = bloques_.find(b + 1);
    QString sql;
    QVariantList valores;
    bool alReves = false;
    // A neighbour block already read allows a keyed seek just past its last number or just before
    // its first, instead of an OFFSET scan.
    if (anterior != bloques_.end() && !anterior->second.empty()) {
        sql = QStringLiteral("SELECT NroRegistro FROM Log WHERE NroRegistro > ? ORDER BY NroRegistro LIMIT ?");
        valores = {anterior->second.back(), n};
    } else if (siguiente != bloques_.end() && !siguiente->second.empty()) {
        sql = QStringLiteral("SELECT NroRegistro FROM Log WHERE NroRegistro < ? ORDER BY NroRegistro DESC LIMIT ?");
        valores = {siguiente->second.front(), n};
        alReves = true;
    } else if (inicio <= filas_ - inicio - n) {
        sql = QStringLiteral("SELECT NroRegistro FROM Log ORDER BY NroRegistro LIMIT ? OFFSET ?");
        valores = {n, inicio};
    } else {
        sql = QStringLiteral("SELECT NroRegistro FROM Log ORDER BY NroRegistro DESC LIMIT ? OFFSET ?");
        valores = {n, filas_ - inicio - n};
        alReves = true;
    }
    std::vector<qint32> numeros;
    numeros.reserve(static_cast<size_t>(n));
    db::Statement& st = BDLog.cached(sql);
    st.bindAll(valores);
    while (st.step()) numeros.push_back(static_cast<qint32>(st.raw(0).toLongLong()));
    st.reset();
    // Descending reads are flipped here, so every stored block is in ascending order.
    if (alReves) std::reverse(numeros.begin(), numeros.end());
    return bloques_.emplace(b, std::move(numeros)).first->second;
}

void ModeloLog::SetCaptions(const QStringList& captions) {
    captions_ = captions;
    emit headerDataChanged(Qt::Horizontal, 0, kColumnas - 1);
}

int ModeloLog::FilaDe(qint32 nroRegistro) const {
    // A dense log maps a number to its row by subtraction, clamped into range; in a sparse log,
    // numbers at or beyond either end are answered without a query.
    if (filas_ == 0) return -1;
    if (denso_) return std::clamp<qint64>(qint64(nroRegistro) - primero_, 0, filas_ - 1);
    if (nroRegistro <= primero_) return 0;
    if (nroRegistro >= ultimo_) return filas_ - 1;
    // The rows before it, counted from the nearer end of the log.
    const bool desdeElPrincipio = qint64(nroRegistro) - primero_ <= qint64(ultimo_) - nroRegistro;
    db::Statement& st =
        BDLog.cached(desdeElPrincipio ? QStringLiteral("SELECT count(*) FROM Log WHERE NroRegistro < ?")
                                      : QStringLiteral("SELECT count(*) FROM Log WHERE NroRegistro >= ?"));
    st.bind(1, nroRegistro);
    st.step();
    const qint64 cuenta = st.raw(0).toLongLong();
    st.reset();
    // Counting from the far end, the rows >= the number start at its row, so filas_ - cuenta is
    // that row; a number with no contact lands on the row of the next one.
    return static_cast<int>(std::clamp<qint64>(desdeElPrincipio ? cuenta : filas_ - cuenta, 0, filas_ - 1));
}

qint32 ModeloLog::NroRegistroDe(int fila) const {
    // Out-of-range rows give 0, which DBGrid1_DblClick takes as no contact.
    if (fila < 0 || fila >= filas_) return 0;
    if (denso_) return primero_ + fila;
    // Row 2500, for example, is entry 452 of block 2.
    const std::vector<qint32>& bloque = Bloque(fila / kNumerosPorBloque);
    const size_t i = static_cast<size_t>(fila % kNumerosPorBloque);
    // A log changed under the browser until it counts again.
    if (i >= bloque.size()) return bloque.empty() ? 0 : bloque.back();
    return bloque[i];
}

const ModeloLog::Pagina& ModeloLog::LeerPagina(int pagina) const {
    // recientes_ keeps pages in order of use, most recent at the front; a cache hit moves its page
    // there.
    auto it = paginas_.find(pagina);
    if (it != paginas_.end()) {
        recientes_.remove(pagina);
        recientes_.push_front(pagina);
        return it->second;
    }
    Pagina filas;
    filas.reserve(kFilasPorPagina);
    db::Statement& st = BDLog.cached(QStringLiteral("SELECT ") + kColumnasSql +
                                     QStringLiteral(" FROM Log WHERE NroRegistro >= ? ORDER BY NroRegistro LIMIT ?"));
    // The page starts at the record number of its first row, so only that one number has to be
    // resolved; the next 128 rows by key follow from it.
    st.bind(1, NroRegistroDe(pagina * kFilasPorPagina)).bind(2, kFilasPorPagina);
    while (st.step()) {
        Celdas c;
        for (int col = 0; col < kColumnas; ++col) {
            // Dates, frequencies and the completed flag are formatted once, when the page is read,
            // not on every repaint.
            if (col == kColFechaHora || col == kColHoraFin)
                c.texto[col] = FechaDeTexto(st.raw(col).toString());
            else if (col == 3 || col == 4)
                c.texto[col] = st.isNull(col) ? QString() : TextoFrecuenciaGuardada(st.raw(col).toDouble());
            else if (col == kColCompletado)
                c.texto[col] = SiAIdioma(st.raw(col).toString());
            else if (col == kColRandom)
                c.random = st.raw(col).toLongLong() != 0;
            else if (col == kColSWL)
                c.swl = st.raw(col).toLongLong() != 0;
            else
                c.texto[col] = st.raw(col).toString();
        }
        filas.push_back(std::move(c));
    }
    st.reset();
    // At 48 pages, the least recently used page at the back of recientes_ is dropped before the
    // new page is added.
    if (paginas_.size() >= kPaginasGuardadas) {
        paginas_.erase(recientes_.back());
        recientes_.pop_back();
    }
    recientes_.push_front(pagina);
    return paginas_.emplace(pagina, std::move(filas)).first->second;
}

const ModeloLog::Celdas* ModeloLog::Fila(int fila) const {
    // Null for rows out of range, or for rows past a page cut short when the log holds fewer rows
    // than Cargar counted.
    if (fila < 0 || fila >= filas_) return nullptr;
    const Pagina& p = LeerPagina(fila / kFilasPorPagina);
    const size_t i = static_cast<size_t>(fila % kFilasPorPagina);
    return i < p.size() ? &p[i] : nullptr;
}

QString ModeloLog::Texto(int fila, int columna) const {
    const Celdas* c = Fila(fila);
    return c ? c->texto[static_cast<size_t>(columna)] : QString();
}

int ModeloLog::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : filas_; }

int ModeloLog::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnas; }

QVariant ModeloLog::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int col = index.column();
    // The record number and both frequency columns are right-aligned.
    if (role == Qt::TextAlignmentRole && (col == 0 || col == 3 || col == 4))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // Random and SWL show only as check boxes, so the display role below gives them no text.
    if (role == Qt::CheckStateRole && (col == kColRandom || col == kColSWL)) {
        const Celdas* c = Fila(index.row());
        if (!c) return {};
        return (col == kColRandom ? c->random : c->swl) ? Qt::Checked : Qt::Unchecked;
    }
    if (role != Qt::DisplayRole || col == kColRandom || col == kColSWL) return {};
    const Celdas* c = Fila(index.row());
    return c ? QVariant(c->texto[static_cast<size_t>(col)]) : QVariant();
}

QVariant ModeloLog::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    // Before SetCaptions, or for a section past its list, there is no title.
    return section < captions_.size() ? captions_[section] : QVariant();
}

WHojearLog::WHojearLog() : vb::Form(QStringLiteral("WHojearLog")) {
    SetBorderStyle(Border::Sizable);
    SetSize(12000, 8000);
    // Key preview lets Form_KeyPress see Escape even while the grid has focus.
    SetKeyPreview(true);
    Data1 = new ModeloLog(this);
    DBGrid1 = Add<QTableView>(QStringLiteral("DBGrid1"), 0, 0, 11800, 7200);
    DBGrid1->setModel(Data1);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows of one height let the grid place a million rows without
    // measuring them.
    DBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DBGrid1->verticalHeader()->setDefaultSectionSize(vb::TwipsToPixels(255));
    DBGrid1->verticalHeader()->setVisible(false);
    DBGrid1->horizontalHeader()->setHighlightSections(false);
    DBGrid1->setWordWrap(false);
    // The filter turns every focus-in of the grid into a DBGrid1_GotFocus call.
    DBGrid1->installEventFilter(this);
    connect(DBGrid1, &QTableView::doubleClicked, this, &WHojearLog::DBGrid1_DblClick);

    // The navigation bar of the data control: first, previous, next, last.
    BarraNavegacion = Add<QWidget>(QStringLiteral("Data1"), 0, 7200, 11800, 360);
    auto* fila = new QHBoxLayout(BarraNavegacion);
    fila->setContentsMargins(0, 2, 0, 2);
    // A paso of -2 or 2 jumps to the first or last row; -1 and 1 step one row from the current
    // one.
    const struct {
        const char* nombre;
        const char* simbolo;
        int paso;
    } botones[] = {{"BPrimero", "|\u25C0", -2},
                   {"BAnterior", "\u25C0", -1},
                   {"BSiguiente", "\u25B6", 1},
                   {"BUltimo", "\u25B6|", 2}};
    posicion_ = new QLabel(BarraNavegacion);
    posicion_->setMinimumWidth(vb::TwipsToPixels(2400));
    posicion_->setAlignment(Qt::AlignCenter);
    for (const auto& b : botones) {
        auto* boton = new QToolButton(BarraNavegacion);
        boton->setObjectName(QString::fromLatin1(b.nombre));
        boton->setText(QString::fromUtf8(b.simbolo));
        boton->setAutoRaise(true);
        boton->setFocusPolicy(Qt::NoFocus);
        const int paso = b.paso;
        connect(boton, &QToolButton::clicked, this, [this, paso] {
            const int actual = FilaActual();
            const int ultima = Data1->rowCount() - 1;
            // With an empty log ultima is -1, so the upper bound is held at 0 to keep std::clamp's
            // bounds ordered, and IrAFila then refuses row 0; with no current row, actual is -1
            // and Next goes to row 0.
            IrAFila(paso == -2 ? 0 : paso == 2 ? ultima : std::clamp(actual + paso, 0, std::max(ultima, 0)));
        });
        fila->addWidget(boton);
        // The position label sits between the previous and next buttons.
        if (paso == -1) fila->addWidget(posicion_);
    }
    fila->addStretch();
}

void WHojearLog::Form_Load() {
    SetCaption(ObtenerTexto(QStringLiteral("WHojearLog")));
    DBGrid1->setToolTip(ObtenerTexto(QStringLiteral("TTTBROWSE")));
    SetHelpContextID(3);
    // The model is counted before the grid is put on any row.
    Data1->Cargar();
    // UniqueConnection keeps a single connection if the form is loaded again with the same grid.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &WHojearLog::MostrarPosicion,
            Qt::UniqueConnection);
    setWindowState(windowState() | Qt::WindowMaximized);
    DBGrid1->setFocus();
    // This places the grid and fills the captions and widths now, instead of waiting on a focus
    // event.
    DBGrid1_GotFocus();
}

bool WHojearLog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBGrid1 && event->type() == QEvent::FocusIn) DBGrid1_GotFocus();
    return vb::Form::eventFilter(watched, event);
}

int WHojearLog::FilaActual() const {
    const QModelIndex i = DBGrid1->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void WHojearLog::IrAFila(int fila) {
    if (fila < 0 || fila >= Data1->rowCount()) return;
    // The current column is kept so changing rows does not jump sideways; with no current index,
    // column() is -1 and is raised to 0.
    const int col = std::max(0, DBGrid1->currentIndex().column());
    const QModelIndex destino = Data1->index(fila, col);
    DBGrid1->setCurrentIndex(destino);
    DBGrid1->scrollTo(destino);
}

void WHojearLog::MostrarPosicion() {
    const int fila = FilaActual();
    // Shown one-based: row 0 of 500 rows reads "1 / 500".
    posicion_->setText(fila < 0 ? QString() : QStringLiteral("%1 / %2").arg(fila + 1).arg(Data1->rowCount()));
}

void WHojearLog::DBGrid1_GotFocus() {
    // A chosen contact takes priority over where the grid stands; if that number was deleted,
    // FilaDe gives the next contact's row.
    if (NroRegistro > 0)
        IrAFila(Data1->FilaDe(NroRegistro));
    else if (FilaActual() < 0)
        IrAFila(0);

    QStringList captions;
    for (const char* clave : kClaves) captions << ObtenerTexto(QString::fromLatin1(clave));
    std::array<QString, 10> diplomas;
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT DescCorta FROM Diplomas ORDER BY Numero"));
    // Up to ten short names, in Numero order; numbers with no row leave an empty name.
    for (size_t k = 0; k < diplomas.size() && st.step(); ++k) diplomas[k] = vb::NzText(st.value(0));
    for (const QString& d : diplomas) captions << d;
    Data1->SetCaptions(captions);

    // Widths come back to their fixed values at every return to the grid.
    for (int c = 0; c < kPrimerDiploma; ++c) DBGrid1->setColumnWidth(c, vb::TwipsToPixels(kAnchos[c]));
    for (int k = 0; k < 10; ++k) {
        // A diploma with a blank name has its column hidden.
        const bool enUso = !vb::Trim(diplomas[static_cast<size_t>(k)]).isEmpty();
        DBGrid1->setColumnHidden(kPrimerDiploma + k, !enUso);
        if (enUso) DBGrid1->setColumnWidth(kPrimerDiploma + k, vb::TwipsToPixels(kAnchoDiploma));
    }
    EnsancharColumnas(DBGrid1);
    MostrarPosicion();
}

void WHojearLog::DBGrid1_DblClick() {
    const int fila = FilaActual();
    const qint32 numero = Data1->NroRegistroDe(fila);
    if (numero == 0) return;  // an empty log has no contact to show
    NroRegistro = numero;
    // When ConsultarContacto returns true, the log is counted and cached afresh and the grid is
    // put back on NroRegistro, or on the contact after it if that one is gone.
    if (ConsultarContacto(numero)) {
        Data1->Cargar();
        DBGrid1->setFocus();
        DBGrid1_GotFocus();
    }
}

void WHojearLog::Form_KeyPress(int& keyAscii) {
    // 27 is the Escape code; zeroing keyAscii consumes the key before the form unloads.
    if (keyAscii == 27) {
        keyAscii = 0;
        Unload();
    }
}

void WHojearLog::Form_Resize() {
    const double ancho = OuterWidth();
    const double alto = OuterHeight();
    // The grid leaves 200 twips of width and 800 of height for the border and navigation bar; a
    // window smaller than that leaves the grid's size as it was.
    if (ancho > 200) DBGrid1->resize(vb::TwipsToPixels(ancho - 200), DBGrid1->height());
    if (alto > 800) DBGrid1->resize(DBGrid1->width(), vb::TwipsToPixels(alto - 800));
    // The bar is then laid just below the grid, at the grid's width.
    BarraNavegacion->setGeometry(DBGrid1->x(), DBGrid1->geometry().bottom() + 1, DBGrid1->width(),
                                 BarraNavegacion->height());
}
