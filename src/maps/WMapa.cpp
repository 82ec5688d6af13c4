/*
 * Shows one of kNumMapas map images in a scrolled viewport, with grid options kept per map in the
 * Configuracion table and a caption that depends on Mapa. Form_Load reads the geometry table and
 * every map image, picks the map, loads its options and draws it. Each drawing starts from a fresh
 * copy of the map image and draws the grid and content into PictureIn_, which is then turned once
 * into PictureClip1; scrolling only crops PictureClip1 into the PictureOut label. Menu items and
 * toolbar keys for the same option or map are kept in step, and mapaActual_ must be set before
 * SeleccionarMapa runs.
 */
#include "maps/WMapa.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QToolBar>

#include <cmath>

#include "core/Globales.h"
#include "core/Textos.h"
#include "core/Web.h"
#include "db/Recordset.h"
#include "maps/IconosMapa.h"
#include "maps/ListaCuadriculas.h"
#include "platform/Menus.h"
#include "platform/MsgBox.h"
#include "platform/Twips.h"
#include "platform/VB.h"
#include "radio/Locators.h"

// Filled by WMapaLocators::SeleccionarLocators with the chosen squares or entity lines plus one
// empty entry after the last; DibujarMapa hands it to every drawing.
QStringList ListaCuadriculas;

namespace {

// Toolbar keys in their order, with their tool-tip keys.
struct BotonBarra {
    // Used as the action's data, which Boton searches, as the icon key and as the key
    // TB_ButtonClick dispatches on.
    const char* clave;
    const char* textoAyuda;
};
// The toolbar is built in this order, with a separator after CopiarArea, NroCuadricula and
// MapaAustralia; the Guardar keys run the Salvar handlers.
constexpr BotonBarra kBotones[] = {
    {"ImprimirTodo", "TTTTBImprimirTodo"},
    {"ImprimirArea", "TTTTBImprimirArea"},
    {"GuardarTodo", "TTTTBGuardarTodo"},
    {"GuardarArea", "TTTTBGuardarArea"},
    {"CopiarTodo", "TTTTBCopiarTodo"},
    {"CopiarArea", "TTTTBCopiarArea"},
    {"Grid", "TTTTBGrid"},
    {"Locator", "TTTTBLocator2"},
    {"NroCuadricula", "TTTTBNroCuadricula"},
    {"MapaMundo", "TTTBotonMapaMundi"},
    {"MapaEuropa", "TTTBotonMapaEuropa"},
    {"MapaUSA", "TTTBotonMapaUSA"},
    {"MapaAsia", "TTTBotonMapaAsia"},
    {"MapaAustralia", "TTTBotonMapaAustralia"},
    {"Salir", "TTTTBSalirV"},
};

// Keys that show a state; the map keys by map index.
const char* const kClavesMapa[kNumMapas] = {"MapaEuropa", "MapaMundo", "MapaUSA", "MapaAsia", "MapaAustralia"};

// Left edge of the viewport, and the room the window keeps below and right
// of it before the viewport's size follows the window's.
constexpr double kIzquierdaVista = 45;
// In twips: the viewport's height follows the window only while ScaleHeight exceeds the viewport's
// top, converted to twips, plus this much.
constexpr double kReservaAlto = 1000;
// Compared with ScaleWidth alone, without the viewport's left edge added.
constexpr double kReservaAncho = 400;

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

// The setting columns of a map's grid options: the world map has its own.
QString ColumnasOpciones(int mapa) {
    // GuardarOpcionesMapa splits this text on ", " into three column names, so the separator and
    // the order grid, small squares, numbers must stay, matching the field order
    // CargarOpcionesMapa fills.
    return mapa == kMapaMundo ? QStringLiteral("MostrarCuadriculasM, MostrarLocatorsM, MostrarNumerosM")
                              : QStringLiteral("MostrarCuadriculas, MostrarLocators, MostrarNumeros");
}

// The distance is truncated toward zero to whole kilometres, e.g. 123.9 gives 123; the approximate
// note is added unless both locators have six characters, so "JN11" against "JN11CK" gets it.
QString TituloQSO(const QString& estacion, const QString& locator, const QString& miLocator) {
    const int distancia = static_cast<int>(std::trunc(CalcularDistancia(locator, miLocator)));
    const QString aprox = locator.size() == 6 && miLocator.size() == 6 ? QString() : QLatin1Char(' ') + T("Aprox.");
    return T("WMapaQSO") + QLatin1Char(' ') + vb::Trim(estacion) + QLatin1Char(' ') + T("en") + QLatin1Char(' ') +
           locator + QStringLiteral(", ") + T("AKms") + vb::Str(distancia) + QStringLiteral(" Km.") + aprox + T("de") +
           QLatin1Char(' ') + miLocator;
}

}  // namespace

// Positions are in twips and fit together: the viewport spans 9000 by 6000 from (45, 405), so the
// horizontal bar starts at 405 + 6000 = 6405 and the vertical one at 45 + 9000 = 9045. Both bars
// start with range 0 to 0, allowing no scrolling until AjustarBarras sets their maxima.
WMapa::WMapa() : vb::Form(QStringLiteral("WMapa")) {
    SetBorderStyle(Border::Sizable);
    SetStartUpPosition(StartUp::CenterScreen);
    SetSize(12000, 9000);
    SetKeyPreview(true);
    CrearMenus();
    CrearBarra();
    PictureOut = Add<QLabel>(QStringLiteral("PictureOut"), kIzquierdaVista, 405, 9000, 6000);
    PictureOut->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PictureOut->setLineWidth(2);
    PictureOut->setAlignment(Qt::AlignCenter);
    PictureOut->setBackgroundRole(QPalette::Base);
    PictureOut->setAutoFillBackground(true);
    HScroll1 = Add<QScrollBar>(QStringLiteral("HScroll1"), kIzquierdaVista, 6405, 9000, 255);
    HScroll1->setOrientation(Qt::Horizontal);
    VScroll1 = Add<QScrollBar>(QStringLiteral("VScroll1"), 9045, 405, 255, 6000);
    VScroll1->setOrientation(Qt::Vertical);
    for (QScrollBar* b : {HScroll1, VScroll1}) {
        b->setMinimum(0);
        b->setMaximum(0);
    }
    connect(HScroll1, &QScrollBar::valueChanged, this, &WMapa::HScroll1_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &WMapa::VScroll1_Change);
}

// Option and map items are checkable, but the five map items form no exclusive group, so
// SeleccionarMapa unchecks the others itself; EstablecerTextos sets the texts.
void WMapa::CrearMenus() {
    Menu = vb::NewMenuBar(this);
    auto menu = [this](const char* nombre) { return vb::AddMenu(Menu, nombre); };
    auto item = [this](QMenu* m, const QString& nombre, void (WMapa::*handler)(), bool marcable = false) {
        return vb::AddMenuItem(m, nombre, this, handler, marcable);
    };
    Archivo = menu("Archivo");
    ImprimirTodo = item(Archivo, QStringLiteral("ImprimirTodo"), &WMapa::ImprimirTodo_Click);
    ImprimirArea = item(Archivo, QStringLiteral("ImprimirArea"), &WMapa::ImprimirArea_Click);
    Archivo->addSeparator();
    SalvarTodo = item(Archivo, QStringLiteral("SalvarTodo"), &WMapa::SalvarTodo_Click);
    SalvarArea = item(Archivo, QStringLiteral("SalvarArea"), &WMapa::SalvarArea_Click);
    Archivo->addSeparator();
    Salir = item(Archivo, QStringLiteral("Salir"), &WMapa::Salir_Click);
    Salir->setShortcut(QKeySequence(Qt::Key_F3));
    Edicion = menu("Edicion");
    CopiarTodo = item(Edicion, QStringLiteral("CopiarTodo"), &WMapa::CopiarTodo_Click);
    CopiarArea = item(Edicion, QStringLiteral("CopiarArea"), &WMapa::CopiarArea_Click);
    Opciones = menu("Opciones");
    MostrarCuadriculas = item(Opciones, QStringLiteral("MostrarCuadriculas"), &WMapa::MostrarCuadriculas_Click, true);
    MostrarPequenyas = item(Opciones, QStringLiteral("MostrarPequeñas"), &WMapa::MostrarPequenyas_Click, true);
    MostrarNumeros = item(Opciones, QStringLiteral("MostrarNumeros"), &WMapa::MostrarNumeros_Click, true);
    TipoMapa = menu("TipoMapa");
    MapaMundi = item(TipoMapa, QStringLiteral("MapaMundi"), &WMapa::MapaMundi_Click, true);
    MapaEuropa = item(TipoMapa, QStringLiteral("MapaEuropa"), &WMapa::MapaEuropa_Click, true);
    MapaUSA = item(TipoMapa, QStringLiteral("MapaUSA"), &WMapa::MapaUSA_Click, true);
    MapaAsia = item(TipoMapa, QStringLiteral("MapaAsia"), &WMapa::MapaAsia_Click, true);
    MapaAustralia = item(TipoMapa, QStringLiteral("MapaAustralia"), &WMapa::MapaAustralia_Click, true);
}

// Each action carries its key as data, which Boton looks up, and the click handler captures the
// key by value. Grid keys and every key beginning with "Mapa" are checkable; the rest act as plain
// buttons.
void WMapa::CrearBarra() {
    TB = new QToolBar(this);
    TB->setObjectName(QStringLiteral("TB"));
    TB->setIconSize(QSize(24, 24));
    TB->setMovable(false);
    for (const BotonBarra& b : kBotones) {
        const QString clave = QLatin1String(b.clave);
        QAction* a = TB->addAction(IconoBotonMapa(clave), QString());
        a->setObjectName(QStringLiteral("TB_") + clave);
        a->setData(clave);
        const bool conEstado = clave == QLatin1String("Grid") || clave == QLatin1String("Locator") ||
                               clave == QLatin1String("NroCuadricula") || clave.startsWith(QLatin1String("Mapa"));
        a->setCheckable(conEstado);
        connect(a, &QAction::triggered, this, [this, clave] { TB_ButtonClick(clave); });
        if (clave == QLatin1String("CopiarArea") || clave == QLatin1String("NroCuadricula") ||
            clave == QLatin1String("MapaAustralia"))
            TB->addSeparator();
    }
}

// Linear search over the toolbar actions; nullptr for a key not in kBotones. EstablecerTextos,
// SeleccionarMapa and AplicarOpciones use the result unchecked, so their keys must come from
// kBotones.
QAction* WMapa::Boton(const QString& clave) const {
    for (QAction* a : TB->actions())
        if (a->data().toString() == clave) return a;
    return nullptr;
}

int WMapa::ValorBoton(const QString& clave) const {
    const QAction* a = Boton(clave);
    return a && a->isChecked() ? 1 : 0;
}

// The pixmap MostrarArea last put in the viewport, so only the visible area.
QPixmap WMapa::Vista() const { return PictureOut->pixmap(); }

// The geometry and all images must exist before ElegirMapa and SeleccionarMapa use them, and
// SeleccionarMapa loads the options DibujarMapa reads. Its layout runs while PictureClip1 is still
// null, so MostrarArea leaves the viewport empty until DibujarMapa.
void WMapa::Form_Load() {
    EstablecerTextos();
    geometria_ = TablaGeometria();
    for (int k = 0; k < kNumMapas; ++k) PictureIn_[k] = CargarImagenMapa(k);
    mapaActual_ = ElegirMapa(Mapa, Locator, MiLocator, TipoDeMapa);
    SeleccionarMapa(mapaActual_);
    DibujarMapa();
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Only "QSO" and the list kinds get a caption and help topic; any other Mapa keeps the current
// caption, while menu and tool-tip texts are always set.
void WMapa::EstablecerTextos() {
    if (Mapa == QLatin1String("QSO")) {
        SetCaption(TituloQSO(Estacion, Locator, MiLocator));
        SetHelpContextID(105);
    } else if (EsMapaLista(Mapa)) {
        SetCaption(ObtenerTexto(QStringLiteral("WMapa") + Mapa) + QLatin1Char(' ') + vb::Trim(Estacion));
        SetHelpContextID(112);
    }
    Archivo->setTitle(T("PrincipalMenuArchivo"));
    ImprimirTodo->setText(T("MenuImprimirTodo"));
    ImprimirArea->setText(T("MenuImprimirArea"));
    SalvarTodo->setText(T("MenuSalvarTodo"));
    SalvarArea->setText(T("MenuSalvarArea"));
    Salir->setText(T("PrincipalMenuArchivoSalir"));
    Edicion->setTitle(T("PrincipalMenuEdicion"));
    CopiarTodo->setText(T("MenuCopiarTodo"));
    CopiarArea->setText(T("MenuCopiarArea"));
    Opciones->setTitle(T("MenuOpciones"));
    MostrarCuadriculas->setText(T("MenuMostrarCuadriculas"));
    // This key has a non-ASCII letter, so it goes through QStringLiteral; T would read its UTF-8
    // bytes one by one as Latin-1 characters.
    MostrarPequenyas->setText(ObtenerTexto(QStringLiteral("MenuMostrarPequeñas")));
    MostrarNumeros->setText(T("MenuMostrarNumeros"));
    TipoMapa->setTitle(T("MenuTipoMapa"));
    MapaMundi->setText(T("MenuMapaMundi"));
    MapaEuropa->setText(T("MenuMapaEuropa"));
    MapaUSA->setText(T("MenuMapaUSA"));
    MapaAsia->setText(T("MenuMapaAsia"));
    MapaAustralia->setText(T("MenuMapaAustralia"));
    for (const BotonBarra& b : kBotones) Boton(QLatin1String(b.clave))->setToolTip(T(b.textoAyuda));
}

// Loads the options of mapaActual_, not of k, so callers set mapaActual_ to k first. The items
// array follows the map-index order of kClavesMapa. The scroll position is reset before
// Form_Resize lays out, recentres a QSO map and shows the area.
void WMapa::SeleccionarMapa(int k) {
    CargarOpcionesMapa();
    QAction* items[kNumMapas] = {MapaEuropa, MapaMundi, MapaUSA, MapaAsia, MapaAustralia};
    for (int i = 0; i < kNumMapas; ++i) {
        items[i]->setChecked(i == k);
        Boton(QLatin1String(kClavesMapa[i]))->setChecked(i == k);
    }
    HScroll1->setValue(0);
    VScroll1->setValue(0);
    Form_Resize();
}

void WMapa::Form_Resize() {
    // The menu bar and the toolbar stand inside the window here, so the
    // viewport starts under both.
    Menu->setGeometry(0, 0, width(), Menu->sizeHint().height());
    TB->setGeometry(0, Menu->height(), width(), TB->sizeHint().height());
    const int arriba = TB->geometry().bottom() + 2;
    if (PictureOut->y() != arriba) PictureOut->move(PictureOut->x(), arriba);
    VScroll1->move(VScroll1->x(), PictureOut->y());
    HScroll1->move(PictureOut->x(), HScroll1->y());
    // The viewport fills the window while the window leaves it some room,
    // keeping the scroll bars inside the window; a map smaller than the
    // viewport stands in its middle.
    if (ScaleHeight() > vb::PixelsToTwips(PictureOut->y()) + kReservaAlto) {
        // Example: a window 800 pixels high, viewport top 60 and a bar 16 high leave 800 - 60 - 16
        // = 724; a negative result becomes 0.
        const int alto = height() - PictureOut->y() - HScroll1->sizeHint().height();
        PictureOut->resize(PictureOut->width(), std::max(alto, 0));
        VScroll1->resize(VScroll1->sizeHint().width(), PictureOut->height());
        HScroll1->move(HScroll1->x(), PictureOut->y() + PictureOut->height());
    }
    if (ScaleWidth() > kReservaAncho) {
        const int ancho = width() - PictureOut->x() - VScroll1->sizeHint().width();
        PictureOut->resize(std::max(ancho, 0), PictureOut->height());
        HScroll1->resize(PictureOut->width(), HScroll1->sizeHint().height());
        VScroll1->move(PictureOut->x() + PictureOut->width(), VScroll1->y());
    }
    AjustarBarras();
    CentrarQSO();
    MostrarArea(HScroll1->value(), VScroll1->value());
}

// The maximum is how far the map exceeds the viewport's interior, 0 when it fits: a map 2000 wide
// in an interior 700 wide gives 1300, a page step of 700 and 20 pixels per arrow click. New
// positions are computed from the old value and maximum before setMaximum, which would clamp the
// values first, and are set last, which redraws through the valueChanged handlers.
void WMapa::AjustarBarras() {
    const QSize interior = PictureOut->contentsRect().size();
    const QSize imagen = PictureIn_[mapaActual_].size();
    const int maxH = std::max(0, imagen.width() - interior.width());
    const int maxV = std::max(0, imagen.height() - interior.height());
    const int valorH = ValorConMaximoNuevo(HScroll1->value(), HScroll1->maximum(), maxH);
    const int valorV = ValorConMaximoNuevo(VScroll1->value(), VScroll1->maximum(), maxV);
    HScroll1->setMaximum(maxH);
    VScroll1->setMaximum(maxV);
    HScroll1->setPageStep(std::max(1, interior.width()));
    VScroll1->setPageStep(std::max(1, interior.height()));
    HScroll1->setSingleStep(20);
    VScroll1->setSingleStep(20);
    HScroll1->setValue(valorH);
    VScroll1->setValue(valorV);
}

// For a QSO map it passes the visible share of the map per axis in percent, at most 100 (an
// interior 700 wide on a map 2000 wide gives 35); ValorBarra turns the returned positions into bar
// values. Other maps use a default-constructed position.
void WMapa::CentrarQSO() {
    PosicionVista p;
    if (Mapa == QLatin1String("QSO")) {
        const QSize imagen = PictureIn_[mapaActual_].size();
        const double visibleX = PictureOut->contentsRect().width() * 100.0 / imagen.width();
        const double visibleY = PictureOut->contentsRect().height() * 100.0 / imagen.height();
        p = ::CentrarQSO(mapaActual_, geometria_[mapaActual_], Locator, MiLocator, std::min(visibleX, 100.0),
                         std::min(visibleY, 100.0));
    }
    HScroll1->setValue(ValorBarra(p.h, HScroll1->maximum()));
    VScroll1->setValue(ValorBarra(p.v, VScroll1->maximum()));
}

// Example: an interior of 700 by 500 on a map 2000 by 400 shows a 700 by 400 area; at x = 1300 it
// ends at pixel 1999, still inside.
void WMapa::MostrarArea(int x, int y) {
    // The part of the map the viewport shows, all of it along a side where
    // the viewport is the larger.
    const QRect area(QPoint(x, y), PictureOut->contentsRect().size().boundedTo(PictureClip1.size()));
    // A rectangle reaching past the map leaves the viewport as it was.
    if (PictureClip1.isNull() || !PictureClip1.rect().contains(area)) return;
    PictureOut->setPixmap(PictureClip1.copy(area));
}

void WMapa::HScroll1_Change() { MostrarArea(HScroll1->value(), VScroll1->value()); }
void WMapa::VScroll1_Change() { MostrarArea(HScroll1->value(), VScroll1->value()); }

// The drawn map becomes a pixmap once here, so scrolling only crops it; the bars are adjusted
// first, since a map of another size changes their ranges.
void WMapa::ActualizarVista() {
    PictureClip1 = QPixmap::fromImage(PictureIn_[mapaActual_]);
    AjustarBarras();
    MostrarArea(HScroll1->value(), VScroll1->value());
}

// Reloading the plain image first keeps an earlier drawing, made with other options, from staying
// under the new one; dibujo is a reference, so the drawing lands in PictureIn_.
void WMapa::DibujarMapa() {
    QImage& dibujo = PictureIn_[mapaActual_];
    dibujo = CargarImagenMapa(mapaActual_);
    ContenidoMapa contenido{Mapa, Locator, MiLocator, ListaCuadriculas};
    ::DibujarMapa(dibujo, mapaActual_, geometria_[mapaActual_], OpcionesActuales(), contenido);
    ActualizarVista();
}

OpcionesRejilla WMapa::OpcionesActuales() const {
    return {MostrarCuadriculas->isChecked(), MostrarPequenyas->isChecked(), MostrarNumeros->isChecked()};
}

// The "Locator" toolbar key pairs with the small-squares item.
void WMapa::AplicarOpciones(const OpcionesRejilla& o) {
    MostrarCuadriculas->setChecked(o.Cuadriculas);
    MostrarPequenyas->setChecked(o.Pequenyas);
    MostrarNumeros->setChecked(o.Numeros);
    Boton(QStringLiteral("Grid"))->setChecked(o.Cuadriculas);
    Boton(QStringLiteral("Locator"))->setChecked(o.Pequenyas);
    Boton(QStringLiteral("NroCuadricula"))->setChecked(o.Numeros);
}

// With no Configuracion row a default OpcionesRejilla applies; either way menu and toolbar end up
// equal.
void WMapa::CargarOpcionesMapa() {
    db::Recordset rs = BDConfig.openRecordset(QStringLiteral("SELECT ") + ColumnasOpciones(mapaActual_) +
                                              QStringLiteral(" FROM Configuracion"));
    OpcionesRejilla o;
    if (!rs.eof()) {
        // Anything but 1, Null included, is hidden.
        auto mostrado = [&rs](int i) { return !rs.field(i).isNull() && rs.field(i).toInt() == 1; };
        o = {mostrado(0), mostrado(1), mostrado(2)};
    }
    AplicarOpciones(o);
}

// Writes the toolbar state as 1 or 0 into the current map's columns on every Configuracion row;
// CargarOpcionesMapa reads only 1 as shown.
void WMapa::GuardarOpcionesMapa() {
    const QStringList columnas = ColumnasOpciones(mapaActual_).split(QStringLiteral(", "));
    BDConfig.execute(
        QStringLiteral("UPDATE Configuracion SET %1 = ?, %2 = ?, %3 = ?").arg(columnas[0], columnas[1], columnas[2]),
        {ValorBoton(QStringLiteral("Grid")), ValorBoton(QStringLiteral("Locator")),
         ValorBoton(QStringLiteral("NroCuadricula"))});
}

void WMapa::CambiarOpciones(OpcionesRejilla (*regla)(OpcionesRejilla)) {
    // The click toggled the item already; the rule reads the state before it.
    OpcionesRejilla antes{ValorBoton(QStringLiteral("Grid")) == 1, ValorBoton(QStringLiteral("Locator")) == 1,
                          ValorBoton(QStringLiteral("NroCuadricula")) == 1};
    // Reading the toolbar holds for both paths: a menu click leaves the toolbar keys untouched,
    // and TB_ButtonClick has put a toggled key back. The result is applied to both, stored, then
    // drawn.
    AplicarOpciones(regla(antes));
    GuardarOpcionesMapa();
    DibujarMapa();
}

void WMapa::MostrarCuadriculas_Click() { CambiarOpciones(AlternarCuadriculas); }
void WMapa::MostrarPequenyas_Click() { CambiarOpciones(AlternarPequenyas); }
void WMapa::MostrarNumeros_Click() { CambiarOpciones(AlternarNumeros); }

// The index is set first because SeleccionarMapa loads that map's options, which DibujarMapa then
// draws with.
void WMapa::CambiarMapa(int k) {
    mapaActual_ = k;
    SeleccionarMapa(k);
    DibujarMapa();
}

void WMapa::MapaMundi_Click() { CambiarMapa(kMapaMundo); }
void WMapa::MapaEuropa_Click() { CambiarMapa(kMapaEuropa); }
void WMapa::MapaUSA_Click() { CambiarMapa(kMapaUSA); }
void WMapa::MapaAsia_Click() { CambiarMapa(kMapaAsia); }
void WMapa::MapaAustralia_Click() { CambiarMapa(kMapaAustralia); }

void WMapa::TB_ButtonClick(const QString& clave) {
    // A click toggles a key with a state; the command sets it back.
    if (clave == QLatin1String("Grid") || clave == QLatin1String("Locator") ||
        clave == QLatin1String("NroCuadricula")) {
        if (QAction* a = Boton(clave)) a->setChecked(!a->isChecked());
    }
    // A map key is not put back: CambiarMapa checks the chosen map's key and unchecks the others,
    // so a click on the current map leaves it checked.
    if (clave == QLatin1String("ImprimirTodo"))
        ImprimirTodo_Click();
    else if (clave == QLatin1String("ImprimirArea"))
        ImprimirArea_Click();
    else if (clave == QLatin1String("GuardarTodo"))
        SalvarTodo_Click();
    else if (clave == QLatin1String("GuardarArea"))
        SalvarArea_Click();
    else if (clave == QLatin1String("CopiarTodo"))
        CopiarTodo_Click();
    else if (clave == QLatin1String("CopiarArea"))
        CopiarArea_Click();
    else if (clave == QLatin1String("Grid"))
        MostrarCuadriculas_Click();
    else if (clave == QLatin1String("Locator"))
        MostrarPequenyas_Click();
    else if (clave == QLatin1String("NroCuadricula"))
        MostrarNumeros_Click();
    else if (clave == QLatin1String("MapaMundo"))
        MapaMundi_Click();
    else if (clave == QLatin1String("MapaEuropa"))
        MapaEuropa_Click();
    else if (clave == QLatin1String("MapaUSA"))
        MapaUSA_Click();
    else if (clave == QLatin1String("MapaAsia"))
        MapaAsia_Click();
    else if (clave == QLatin1String("MapaAustralia"))
        MapaAustralia_Click();
    else if (clave == QLatin1String("Salir"))
        Salir_Click();
}

// An empty name from the dialog saves nothing. The format follows the extension regardless of
// case, so "mapa.PNG" is saved as PNG and any other name as BMP; a failed save shows a warning
// with the file name.
void WMapa::GuardarImagen(const QImage& imagen) {
    const QString fichero = ElegirFicheroImagen(*this, QStringLiteral("BMP"), {QStringLiteral("PNG")});
    if (fichero.isEmpty()) return;
    const bool png = fichero.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    if (!imagen.save(fichero, png ? "PNG" : "BMP"))
        vb::MsgBox(ObtenerTexto(QStringLiteral("ImagenNoGuardada")) + QLatin1Char(' ') + fichero, vb::vbExclamation,
                   ObtenerTexto(QStringLiteral("Atencion")));
}

void WMapa::SalvarTodo_Click() { GuardarImagen(PictureIn()); }
void WMapa::SalvarArea_Click() { GuardarImagen(Vista().toImage()); }

void WMapa::CopiarImagen(const QImage& imagen) {
    // The clipboard's own failures are no business of the map.
    if (QClipboard* portapapeles = QGuiApplication::clipboard()) {
        portapapeles->clear();
        portapapeles->setImage(imagen);
    }
}

void WMapa::CopiarTodo_Click() { CopiarImagen(PictureIn()); }
void WMapa::CopiarArea_Click() { CopiarImagen(Vista().toImage()); }

void WMapa::Salir_Click() { Unload(); }

// 27 is Escape; setting keyAscii to 0 consumes the key before the window unloads.
void WMapa::Form_KeyPress(int& keyAscii) {
    if (keyAscii == 27) {
        keyAscii = 0;
        Unload();
    }
}

void WMapa::ImprimirTodo_Click() { ImprimirMapa(QStringLiteral("Todo")); }
void WMapa::ImprimirArea_Click() { ImprimirMapa(QStringLiteral("Area")); }
