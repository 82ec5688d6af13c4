/*
 * Builds and runs the QSL queue window: a menu bar above a client area that holds a toolbar, the
 * label-type caption and box, a grid of queued contacts and two sample frames stacked on the same
 * spot. Form_Load reads the blank-label texts, the settings, the sheet geometry and the queue,
 * then shows the sample for the current row. Each sort change, deletion, emptying of the queue or
 * return from the label settings rereads what it affects and shows the sample again.
 * nroRegistroFila_ maps each grid row to its queue record number, with row 0 as the header, and is
 * the only link from what the list shows to the stored queue. Sort marks and command states are
 * always set on the menu item and its toolbar button together.
 */
#include "qsl/WColaQSLs.h"

#include <QAction>
#include <QActionGroup>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolBar>

#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/Utilidades.h"
#include "platform/FlexGrid.h"
#include "platform/Menus.h"
#include "platform/MsgBox.h"
#include "platform/Twips.h"
#include "platform/VB.h"
#include "qsl/IconosCola.h"
#include "qsl/MarcoMuestra.h"
#include "qsl/WConfigImprEtiqQSL.h"

using namespace qsl;

namespace {

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

// The toolbar buttons from left to right; a group ends where `separa` is set.
struct BotonBarra {
    const char* clave;
    const char* textoAyuda;
    bool separa;
};
// The order here is the order on the toolbar. Each key is stored as action data, which Boton and
// TB_ButtonClick match against, and keys starting with "Por" become checkable buttons.
constexpr BotonBarra kBotones[] = {
    {"ImprimirTodas", "TTTTBImprimirTodas", false},
    {"ImprimirHoja", "TTTTBImprimirHoja", true},
    {"Eliminar", "TTTTBEliminar", false},
    {"Vaciar", "TTTTBVaciar", true},
    {"Formato", "TTTTBFormato", true},
    {"PorFecha", "TTTTBPorFecha", false},
    {"PorIndicativo", "TTTTBPorIndicativo", false},
    {"PorBanda", "TTTTBPorBanda", true},
    {"Salir", "TTTTBSalirCola", false},
};

// The list's columns: header key and width in twips.
struct ColumnaCola {
    const char* cabecera;
    double ancho;
};
// These widths are minimums: AjustarColumnas widens each column to its contents, and the last
// column, Observaciones, takes whatever width remains.
constexpr ColumnaCola kColumnas[] = {
    {"Fecha", 1000}, {"Hora", 500},      {"Indicativo", 1975}, {"Frecuencia", 675},
    {"Modo", 600},   {"TipoPropa", 500}, {"Locator", 750},     {"Observaciones", 2400},
};
// Index of Indicativo in kColumnas; Celdas and the left alignment in ActualizarListaCola both rely
// on it.
constexpr int kColumnaIndicativo = 2;
constexpr int kNroColumnas = int(std::size(kColumnas));

// Where the two sample frames stand: both at the place of the format-2 one.
constexpr double kMuestraIzq = 330;
constexpr double kMuestraSup = 3780;

// The eight cells of a list row; a blank label shows its call-sign cell alone,
// whatever the language it was queued in.
std::array<QString, kNroColumnas> Celdas(const DatosCola& d, const QStringList& textosEnBlanco) {
    std::array<QString, kNroColumnas> c;
    c[kColumnaIndicativo] = d.Indicativo;
    // The whole call-sign text is compared against the blank-label text of each language; on a
    // match the row returns with only its call-sign cell filled.
    if (textosEnBlanco.contains(d.Indicativo)) return c;
    // An empty date leaves the date cell blank, but the time cell is still formatted from the same
    // value.
    if (!EsFechaVacia(d.FechaHora)) c[0] = FechaATexto(d.FechaHora, QStringLiteral("DD/MM/YYYY"));
    c[1] = vb::Format(d.FechaHora, QStringLiteral("HH:MM"));
    c[3] = vb::Format(d.Frecuencia, QStringLiteral("####0.0"));
    c[4] = d.Modo;
    c[5] = d.Propa;
    c[6] = d.SuLocator;
    c[7] = d.Observaciones;
    return c;
}

}  // namespace

void AbrirColaQSLs() { vb::Instance<WColaQSLs>().ShowModal(); }

WColaQSLs::WColaQSLs() : vb::Form(QStringLiteral("WColaQSLs")) {
    SetBorderStyle(Border::Fixed);
    SetStartUpPosition(StartUp::CenterOwner);
    SetKeyPreview(true);
    CrearMenus();
    cuerpo_ = new QWidget(this);
    cuerpo_->setObjectName(QStringLiteral("Cuerpo"));
    // This is the body's size in twips; Disponer makes the window the same size plus the menu
    // bar's height.
    cuerpo_->resize(vb::TwipsToPixels(9390), vb::TwipsToPixels(6495));
    // The toolbar is a child of cuerpo_ and takes its width, so the body must exist first.
    CrearBarra();

    LTipoEtiq = Add<QLabel>(QStringLiteral("LTipoEtiq"), 540, 540, 1455, 255, cuerpo_);
    LTipoEtiq->setCursor(Qt::PointingHandCursor);
    TBTipoEtiq = Add<QLineEdit>(QStringLiteral("TBTipoEtiq"), 1965, 525, 4575, 285, cuerpo_);
    TBTipoEtiq->setReadOnly(true);
    // The box only displays the label type; the type changes through the settings dialog, which
    // opens on a click on the caption or on the sample.
    TBTipoEtiq->setEnabled(false);
    FGQSOs = Add<vb::FlexGrid>(QStringLiteral("FGQSOs"), 300, 930, 8805, 2745, cuerpo_);
    FGQSOs->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGQSOs->setSelectionMode(QAbstractItemView::SingleSelection);
    FGQSOs->setAlternatingRowColors(true);
    FGQSOs->setWordWrap(false);
    FGQSOs->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < 2; ++i) {
        // Frame i is built for format i and later shows muestra_.marco[i]; both frames are placed
        // on the same rectangle.
        FMuestra[i] = new MarcoMuestra(i, cuerpo_);
        vb::SetControlName(FMuestra[i], vb::ElementName(QStringLiteral("FMuestra"), i));
        vb::Place(FMuestra[i], kMuestraIzq, kMuestraSup, 6135, 2655);
        FMuestra[i]->setCursor(Qt::PointingHandCursor);
        // The window filters the frames' mouse events so that a click on either one opens the
        // label settings.
        FMuestra[i]->installEventFilter(this);
    }

    connect(FGQSOs, &vb::FlexGrid::Click, this, &WColaQSLs::FGQSOs_Click);
    // Click and SelChange can both fire for one selection; either way the current row's sample is
    // simply reloaded.
    connect(FGQSOs, &vb::FlexGrid::SelChange, this, &WColaQSLs::FGQSOs_Click);
    // The keyboard moves the current row after the selection has changed.
    connect(FGQSOs, &QTableWidget::currentCellChanged, this, [this](int fila, int, int anterior, int) {
        // Only a change of row reloads the sample; moving between columns of the same row does
        // not.
        if (fila != anterior) FGQSOs_Click();
    });
    LTipoEtiq->installEventFilter(this);
}

// A click on the type caption or anywhere on the sample opens the label settings.
bool WColaQSLs::eventFilter(QObject* objeto, QEvent* evento) {
    const bool pulsable = objeto == LTipoEtiq || objeto == FMuestra[0] || objeto == FMuestra[1];
    if (pulsable && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        FormatoEtiqueta_Click();
        // Returning true consumes the release, so the caption and the frames never receive it
        // themselves.
        return true;
    }
    return vb::Form::eventFilter(objeto, evento);
}

void WColaQSLs::CrearMenus() {
    Menu = vb::NewMenuBar(this);
    auto menu = [this](const char* nombre) { return vb::AddMenu(Menu, nombre); };
    auto item = [this](QMenu* m, const char* nombre, void (WColaQSLs::*handler)(), bool marcable = false) {
        return vb::AddMenuItem(m, QLatin1String(nombre), this, handler, marcable);
    };
    Archivo = menu("Archivo");
    ImprimirTodas = item(Archivo, "ImprimirTodas", &WColaQSLs::ImprimirTodas_Click);
    ImprimirHoja = item(Archivo, "ImprimirHoja", &WColaQSLs::ImprimirHoja_Click);
    Archivo->addSeparator();
    Eliminar = item(Archivo, "Eliminar", &WColaQSLs::Eliminar_Click);
    Vaciar = item(Archivo, "Vaciar", &WColaQSLs::Vaciar_Click);
    Archivo->addSeparator();
    Salir = item(Archivo, "Salir", &WColaQSLs::Salir_Click);
    // F3 closes the window, as Esc does through Form_KeyPress.
    Salir->setShortcut(QKeySequence(Qt::Key_F3));
    Opciones = menu("Opciones");
    FormatoEtiqueta = item(Opciones, "FormatoEtiqueta", &WColaQSLs::FormatoEtiqueta_Click);
    Opciones->addSeparator();
    Cronologicamente = item(Opciones, "Cronologicamente", &WColaQSLs::Cronologicamente_Click, true);
    PorIndicativo = item(Opciones, "PorIndicativo", &WColaQSLs::PorIndicativo_Click, true);
    PorBanda = item(Opciones, "PorBanda", &WColaQSLs::PorBanda_Click, true);
}

void WColaQSLs::CrearBarra() {
    TB = new QToolBar(cuerpo_);
    TB->setObjectName(QStringLiteral("TB"));
    TB->setIconSize(QSize(24, 24));
    TB->setMovable(false);
    // The toolbar covers the body's top 420 twips; the caption and type box below it start at 525
    // twips or lower.
    TB->setGeometry(0, 0, cuerpo_->width(), vb::TwipsToPixels(420));
    TB->addSeparator();
    for (const BotonBarra& b : kBotones) {
        const QString clave = QLatin1String(b.clave);
        // The text is left empty here; PonerTextosCola later gives each button its tool tip and
        // text from the text table.
        QAction* a = TB->addAction(IconoBotonCola(clave), QString());
        a->setObjectName(QStringLiteral("TB_") + clave);
        a->setData(clave);
        // The window itself shows the sort buttons pressed or not.
        a->setCheckable(clave.startsWith(QLatin1String("Por")));
        // clave is captured by value, so each action dispatches its own key.
        connect(a, &QAction::triggered, this, [this, clave] { TB_ButtonClick(clave); });
        if (b.separa) TB->addSeparator();
    }
}

// A linear search over the toolbar actions. Separators carry no data, so their empty string
// matches no key. Returns null for an unknown key; every key used in this file exists in kBotones.
QAction* WColaQSLs::Boton(const QString& clave) const {
    for (QAction* a : TB->actions())
        if (a->data().toString() == clave) return a;
    return nullptr;
}

void WColaQSLs::Form_Load() {
    // Read once per load; Celdas and the sample use it to recognise blank labels that were queued
    // in any language.
    textosEtiquetaEnBlanco_ = TextosEnTodosLosIdiomas(QStringLiteral("EtiquetaEnBlanco"));
    for (QAction* a : {Cronologicamente, PorIndicativo, PorBanda}) a->setChecked(false);
    // Every sort mark is cleared first, because CargarConfigQSLCola only checks the stored order
    // and leaves the others as they are.
    for (const char* clave : {"PorFecha", "PorIndicativo", "PorBanda"}) Boton(QLatin1String(clave))->setChecked(false);
    PonerTextosCola();
    // Order matters here. The texts set the caption width that Disponer uses. The settings fill
    // TBTipoEtiq, whose text EstablecerGeometria reads. The sort mark chosen there is what Orden
    // uses to read the queue.
    CargarConfigQSLCola();
    EstablecerGeometria();
    ActualizarListaCola();
    // After the refill the current row is 1. With an empty queue nroRegistroFila_ has one entry,
    // so any row fails the check and both frames are hidden.
    MostrarMuestraFila(FGQSOs->Row());
}

void WColaQSLs::PonerTextosCola() {
    SetCaption(T("WColaQSLs"));
    Archivo->setTitle(T("PrincipalMenuArchivo"));
    ImprimirTodas->setText(T("MenuImprimirTodas"));
    ImprimirHoja->setText(T("MenuImprimirHoja"));
    Eliminar->setText(T("MenuEliminar"));
    Vaciar->setText(T("MenuVaciar"));
    Salir->setText(T("PrincipalMenuArchivoSalir"));
    Opciones->setTitle(T("MenuOpciones"));
    FormatoEtiqueta->setText(T("MenuFormatoEtiqueta"));
    Cronologicamente->setText(T("MenuCronologicamente"));
    PorIndicativo->setText(T("MenuPorIndicativo"));
    PorBanda->setText(T("MenuPorBanda"));
    for (const BotonBarra& b : kBotones) {
        QAction* a = Boton(QLatin1String(b.clave));
        a->setToolTip(T(b.textoAyuda));
        a->setText(a->toolTip());
    }
    LTipoEtiq->setText(T("TipoDeEtiqueta:"));
    for (MarcoMuestra* m : FMuestra) {
        m->SetTitulo(T("WConfigImprDireccFMuestra"));
        vb::Place(m, kMuestraIzq, kMuestraSup, 6135, 2655);
    }
    SetHelpContextID(84);
    Disponer();
}

// The menu bar takes its height from its texts; the client area, laid out in
// twips, stands below it. A caption longer than its place pushes the type
// box to the right.
void WColaQSLs::Disponer() {
    const int alturaMenu = Menu->sizeHint().height();
    Menu->setGeometry(0, 0, cuerpo_->width(), alturaMenu);
    cuerpo_->move(0, alturaMenu);
    // For example, if PixelsToTwips gives 300 for the menu height, the window becomes 6795 twips
    // tall.
    SetSize(9390, 6495 + vb::PixelsToTwips(alturaMenu));
    LTipoEtiq->adjustSize();
    // For example, a caption at left 540 that grows to 1500 twips ends at 2040, so the box moves
    // to 2130 instead of 1965.
    const double derecha = vb::Left(LTipoEtiq) + vb::Width(LTipoEtiq) + 90;
    vb::Place(TBTipoEtiq, std::max(1965.0, derecha), 525, 4575, 285);
}

// Each column is as wide as the layout gives it or as its texts need, the
// remarks taking what is left.
void WColaQSLs::AjustarColumnas() {
    int usado = 0;
    for (int c = 0; c + 1 < kNroColumnas; ++c) {
        FGQSOs->resizeColumnToContents(c);
        // Each column is first fitted to its contents and then set to the larger of that width and
        // its layout width.
        FGQSOs->setColumnWidth(c, std::max(vb::TwipsToPixels(kColumnas[c].ancho), FGQSOs->columnWidth(c)));
        usado += FGQSOs->columnWidth(c);
    }
    // The vertical scroll bar's width is subtracted whether or not the bar is shown. For example,
    // a 700-pixel viewport, a 17-pixel bar and 520 pixels used leave 163 pixels; if the 1200-twip
    // minimum converts to more pixels than that, the minimum wins.
    const int resto = FGQSOs->viewport()->width() - FGQSOs->verticalScrollBar()->sizeHint().width() - usado;
    FGQSOs->setColumnWidth(kNroColumnas - 1, std::max(resto, vb::TwipsToPixels(1200)));
}

void WColaQSLs::CargarConfigQSLCola() {
    config_ = LeerConfigQSLOTerminar();
    // config_ is a copy that samples and printing use until the next reload.
    TBTipoEtiq->setText(TextoTipoEtiq(config_.TipoEtiq));
    // Only the stored order's menu item and button are checked here.
    switch (OrdenDeCodigo(config_.Orden)) {
        case OrdenCola::Fecha:
            Cronologicamente->setChecked(true);
            Boton(QStringLiteral("PorFecha"))->setChecked(true);
            break;
        case OrdenCola::Indicativo:
            PorIndicativo->setChecked(true);
            Boton(QStringLiteral("PorIndicativo"))->setChecked(true);
            break;
        case OrdenCola::Banda:
            PorBanda->setChecked(true);
            Boton(QStringLiteral("PorBanda"))->setChecked(true);
            break;
    }
}

void WColaQSLs::EstablecerGeometria() {
    usuario_ = LeerGeometriaUsuario(FamiliaEtiquetas::QSL);
    // The sheet is derived from the type text shown in TBTipoEtiq, so CargarConfigQSLCola must run
    // first.
    hoja_ = GeometriaDeTexto(TBTipoEtiq->text(), usuario_);
}

// Banda is also the result when no sort item is checked.
OrdenCola WColaQSLs::Orden() const {
    if (Cronologicamente->isChecked()) return OrdenCola::Fecha;
    if (PorIndicativo->isChecked()) return OrdenCola::Indicativo;
    return OrdenCola::Banda;
}

void WColaQSLs::VaciarListaCola() {
    if (FGQSOs->Rows() > 0) FGQSOs->SetFixedRows(0);
    FGQSOs->SetRows(0);
    HabilitarComandosCola();
}

void WColaQSLs::ActualizarListaCola() {
    llenando_ = true;
    // The guard runs on every exit, including a throw from LeerColaQSLs, so painting is always
    // re-enabled and llenando_ is always cleared; the signal blocker is released the same way.
    const auto fin = qScopeGuard([this] {
        FGQSOs->setUpdatesEnabled(true);
        llenando_ = false;
    });
    const QSignalBlocker bloqueo(FGQSOs);
    VaciarListaCola();
    const std::vector<FilaCola> cola = LeerColaQSLs(Orden());
    const int n = int(cola.size());
    // Index 0 stands for the header row and stays 0, and index k holds the record of grid row k;
    // for example, three queued contacts give a vector of four.
    nroRegistroFila_.assign(size_t(n) + 1, 0);
    if (n == 0) {
        SetCaption(T("WColaQSLs") + QStringLiteral(" (") + T("NoRegsEnCola") + QLatin1Char(')'));
    } else {
        FGQSOs->setUpdatesEnabled(false);
        SetCaption(T("WColaQSLs") + QStringLiteral(" (") + T("HayActualmente") + vb::Str(n) + QLatin1Char(' ') +
                   T(n == 1 ? "RegEnLaCola" : "RegsEnLaCola") + QLatin1Char(')'));
        FGQSOs->SetCols(kNroColumnas);
        FGQSOs->SetRows(n + 1);
        for (int c = 0; c < kNroColumnas; ++c) {
            FGQSOs->SetTextMatrix(0, c, T(kColumnas[c].cabecera));
            // Layout widths are set first; AjustarColumnas later only widens the columns.
            FGQSOs->SetColWidth(c, kColumnas[c].ancho);
        }
        // With one fixed header row, grid row k shows cola[k - 1].
        FGQSOs->SetFixedRows(1);
        for (int c = 0; c < kNroColumnas; ++c) FGQSOs->SetCellAlignment(0, c, Qt::AlignCenter);
        for (int k = 1; k <= n; ++k) {
            const std::array<QString, kNroColumnas> celdas = Celdas(cola[k - 1].datos, textosEtiquetaEnBlanco_);
            for (int c = 0; c < kNroColumnas; ++c) FGQSOs->SetTextMatrix(k, c, celdas[c]);
            FGQSOs->SetCellAlignment(k, kColumnaIndicativo, Qt::AlignLeft | Qt::AlignVCenter);
            nroRegistroFila_[k] = cola[k - 1].NroRegistro;
        }
        // Columns are fitted only after every text is in, because their widths follow the
        // contents.
        AjustarColumnas();
        FGQSOs->SetRow(1);
        FGQSOs->SetCol(0);
        // Row 1 across columns 0 through 7 selects the whole first record. Signals are still
        // blocked, so no sample loads here; the caller shows it afterwards.
        FGQSOs->SetColSel(kNroColumnas - 1);
        FGQSOs->scrollToTop();
    }
    HabilitarComandosCola();
}

void WColaQSLs::HabilitarComandosCola() {
    // More rows than the header means at least one record is listed; an empty grid with 0 rows
    // also counts as none.
    const bool hay = FGQSOs->Rows() > 1;
    for (QAction* a : {ImprimirTodas, ImprimirHoja, Eliminar, Vaciar}) a->setEnabled(hay);
    for (const char* clave : {"ImprimirTodas", "ImprimirHoja", "Eliminar", "Vaciar"})
        Boton(QLatin1String(clave))->setEnabled(hay);
}

// The stored code is derived from the checked menu item, so the marks must be set before saving.
void WColaQSLs::GuardarOrdenCola() { EscribirOrdenCola(CodigoDeOrden(Orden())); }

void WColaQSLs::CambiarOrden(OrdenCola orden) {
    const std::array<QAction*, 3> items = {Cronologicamente, PorIndicativo, PorBanda};
    const std::array<const char*, 3> botones = {"PorFecha", "PorIndicativo", "PorBanda"};
    for (int i = 0; i < 3; ++i) {
        // This relies on int(orden) being the index into items: Fecha 0, Indicativo 1, Banda 2.
        const bool este = i == int(orden);
        items[i]->setChecked(este);
        Boton(QLatin1String(botones[i]))->setChecked(este);
    }
    GuardarOrdenCola();
    // The reread sorts by Orden(), which reads the marks set just above.
    ActualizarListaCola();
    MostrarMuestraFila(FGQSOs->Row());
}

void WColaQSLs::TB_ButtonClick(const QString& clave) {
    if (clave == QLatin1String("ImprimirTodas"))
        ImprimirTodas_Click();
    else if (clave == QLatin1String("ImprimirHoja"))
        ImprimirHoja_Click();
    else if (clave == QLatin1String("Eliminar"))
        Eliminar_Click();
    else if (clave == QLatin1String("Vaciar"))
        Vaciar_Click();
    else if (clave == QLatin1String("Formato"))
        FormatoEtiqueta_Click();
    else if (clave == QLatin1String("PorFecha"))
        Cronologicamente_Click();
    else if (clave == QLatin1String("PorIndicativo"))
        PorIndicativo_Click();
    else if (clave == QLatin1String("PorBanda"))
        PorBanda_Click();
    else if (clave == QLatin1String("Salir"))
        Salir_Click();
}

void WColaQSLs::FGQSOs_Click() {
    // Grid signals during a refill are ignored; the refill's caller shows the sample once the list
    // is final.
    if (llenando_) return;
    MostrarMuestraFila(FGQSOs->Row());
}

void WColaQSLs::MostrarMuestraFila(int fila) {
    // The header row, rows past the map and rows with record number 0 are rejected, and then both
    // frames are hidden.
    if (fila > 0 && fila < int(nroRegistroFila_.size()) && nroRegistroFila_[fila] != 0) {
        CargarMuestraCola(nroRegistroFila_[fila]);
        return;
    }
    for (MarcoMuestra* m : FMuestra) m->hide();
}

void WColaQSLs::CargarMuestraCola(qint64 nroRegistro) {
    const std::optional<DatosCola> datos = LeerFilaCola(nroRegistro);
    if (!datos) {
        // The row went away under the list: show no label rather than a stale one.
        for (MarcoMuestra* m : FMuestra) m->hide();
        return;
    }
    // The usual locator is reread every time a sample is loaded.
    LlenarMuestra(*datos, LeerLocatorHabitual());
}

void WColaQSLs::LlenarMuestra(const DatosCola& datos, const QString& locatorHabitual) {
    // This lays out the label for both formats into muestra_ at the sheet's label size. Printing
    // also fills muestra_, which is why the window shows the chosen row again after a print job.
    qsl::CargarMuestraCola(muestra_, datos, config_, textosEtiquetaEnBlanco_, locatorHabitual, hoja_.Ancho, hoja_.Alto);
    // MarcoMuestra::Mostrar sets the frame's size and contents from its format's layout.
    for (int i = 0; i < 2; ++i) FMuestra[i]->Mostrar(muestra_.marco[i]);
}

void WColaQSLs::FormatoEtiqueta_Click() {
    vb::Instance<WConfigImprEtiqQSL>().ShowModal();
    // The dialog can change the label type and format, so the settings, geometry and sample are
    // all reloaded; the list itself is not reread.
    CargarConfigQSLCola();
    EstablecerGeometria();
    MostrarMuestraFila(FGQSOs->Row());
}

void WColaQSLs::Eliminar_Click() {
    const int fila = FGQSOs->Row();
    // The header row, and any row with no entry in the map, is ignored.
    if (fila < 1 || fila >= int(nroRegistroFila_.size())) return;
    if (ConfirmacionAlBorrar &&
        vb::MsgBox(T("SeguroBorrarCola?"), vb::vbYesNo | vb::vbQuestion, T("Atencion")) != vb::vbYes)
        return;
    const qint64 nro = nroRegistroFila_[fila];
    // A one-element span over the local record number, because BorrarDeColaQSLs takes a batch;
    // printing passes all the printed records at once.
    BorrarDeColaQSLs(std::span<const qint64>(&nro, 1));
    ActualizarListaCola();
    MostrarMuestraFila(FGQSOs->Row());
}

void WColaQSLs::Vaciar_Click() {
    // vbDefaultButton2 makes No the default answer, so pressing Enter does not empty the queue.
    if (vb::MsgBox(T("SeguroVaciar?"), vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2, T("Atencion")) != vb::vbYes)
        return;
    VaciarColaQSLs();
    ActualizarListaCola();
    MostrarMuestraFila(FGQSOs->Row());
}

void WColaQSLs::Salir_Click() { Unload(); }

void WColaQSLs::Form_KeyPress(int& keyAscii) {
    // 27 is the ASCII Escape character; setting keyAscii to 0 swallows the key before the window
    // closes.
    if (keyAscii == 27) {
        keyAscii = 0;
        Salir_Click();
    }
}
