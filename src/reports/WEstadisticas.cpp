/*
 * Shows the counts of a statistics run as a chart drawn by a GraficoEstadistica inside a
 * QChartView, under three title lines. The menu bar and the toolbar both route to the same
 * handlers. Form_Load sets the texts, reads the stored chart type, copies the run's counts and
 * draws. Every later change of type goes through ElegirTipo, which redraws, checks the menu items,
 * stores the type and then mirrors the checks onto the toolbar. Copying, saving and printing all
 * render the chart's scene through ImagenGrafico or SvgGrafico, and saving and printing also put
 * the chart on the clipboard first.
 */
#include "reports/WEstadisticas.h"

#include <QAction>
#include <QBuffer>
#include <QChartView>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <QToolBar>

#include <cmath>

#include "core/Globales.h"
#include "core/Textos.h"
#include "core/Web.h"
#include "db/Error.h"
#include "db/Statement.h"
#include "maps/IconosMapa.h"
#include "platform/Menus.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/Twips.h"
#include "platform/VB.h"
#include "reports/Estadisticas.h"
#include "reports/GraficoEstadistica.h"
#include "reports/Resumenes.h"

namespace {

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

// One toolbar button: its key, used as the action's data, as its object name suffix and to pick
// its icon, and the text key of its tooltip.
struct BotonBarra {
    const char* clave;
    const char* textoAyuda;
};
// The order here is the toolbar's order; CrearBarra puts separators after Copiar and after
// DiagPastel.
constexpr BotonBarra kBotones[] = {
    {"Imprimir", "TTTTBImprimir"},     {"Guardar", "TTTTBGuardarComo"},       {"Copiar", "TTTTBCopiarAPortapapeles"},
    {"DiagBarras", "TTTTBDiagBarras"}, {"DiagBarras3D", "TTTTBDiagBarras3D"}, {"DiagPastel", "TTTTBDiagPastel"},
    {"Salir", "TTTTBSalirV"},
};

// The design of the window, in twips under its toolbar's top.
constexpr double kAncho = 8910;
constexpr double kAltoBajoMenu = 5625;
constexpr double kIzquierdaCabecera = 165;
constexpr double kArribaCabecera[] = {645, 915, 1185};
constexpr double kAnchoCabecera = 8565;
constexpr double kAltoCabecera = 255;
constexpr double kIzquierdaGrafico = 90;
constexpr double kArribaGrafico = 1545;
constexpr double kAnchoGrafico = 8760;
constexpr double kAltoGrafico = 3990;

// The printed chart: the page's width less this, and the chart's own ratio.
constexpr double kMargenesImpresion = 2000;
constexpr double kProporcionGrafico = 2.1955;
// Top of the printed chart, in the printer's units.
constexpr double kArribaImpresion = 750;
// The resolution the chart is printed at.
constexpr double kPuntosPorPulgada = 300;

// Side of the drawn icons in pixels, also the toolbar's icon size.
constexpr int kLadoIcono = 24;

// Draws a 24-pixel icon for a chart type. The pie is three slices from 0 to 150, 150 to 250 and
// 250 to 360 degrees, multiplied by 16 because Qt takes angles in sixteenths of a degree. Any
// other type gets three bars 5 pixels wide at x 3, 9 and 15, with heights 9, 15 and 6 standing on
// y 21.
QIcon IconoDiagrama(int tipo) {
    QPixmap pixmap(kLadoIcono, kLadoIcono);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen tinta(QColor(40, 40, 40), 1);
    p.setPen(tinta);
    if (tipo == kDiagramaPastel) {
        const QRectF circulo(3, 3, 18, 18);
        const int angulos[] = {0, 150, 250, 360};
        for (int i = 0; i < 3; ++i) {
            p.setBrush(ColorFila(i));
            p.drawPie(circulo, angulos[i] * 16, (angulos[i + 1] - angulos[i]) * 16);
        }
        return QIcon(pixmap);
    }
    const double alturas[] = {9, 15, 6};
    for (int i = 0; i < 3; ++i) {
        const QColor color = ColorFila(i);
        const QRectF frente(3 + i * 6, 21 - alturas[i], 5, alturas[i]);
        // The 3-D bar draws a darker right face and a lighter top face, each shifted 2.5 pixels up
        // and right. The front face is painted last, over them.
        if (tipo == kDiagramaBarras3D) {
            const double d = 2.5;
            p.setBrush(color.darker(145));
            p.drawPolygon(QPolygonF({frente.topRight(), frente.topRight() + QPointF(d, -d),
                                     frente.bottomRight() + QPointF(d, -d), frente.bottomRight()}));
            p.setBrush(color.lighter(125));
            p.drawPolygon(QPolygonF({frente.topLeft(), frente.topLeft() + QPointF(d, -d),
                                     frente.topRight() + QPointF(d, -d), frente.topRight()}));
        }
        p.setBrush(color);
        p.drawRect(frente);
    }
    p.drawLine(QPointF(2, 21.5), QPointF(22, 21.5));
    return QIcon(pixmap);
}

// The three chart keys get drawn icons; every other key takes its icon from IconoBotonMapa.
QIcon IconoBoton(const QString& clave) {
    if (clave == QLatin1String("DiagBarras")) return IconoDiagrama(kDiagramaBarras);
    if (clave == QLatin1String("DiagBarras3D")) return IconoDiagrama(kDiagramaBarras3D);
    if (clave == QLatin1String("DiagPastel")) return IconoDiagrama(kDiagramaPastel);
    return IconoBotonMapa(clave);
}

// Puts the printer's colour mode back after the chart printed, also when
// printing fails.
class ColorImpresora {
public:
    // Records the printer's colour mode at construction, before Imprimir changes it.
    explicit ColorImpresora(vb::Printer& p) : p_(p), antes_(p.ColorMode()) {}
    ~ColorImpresora() {
        if (!Conocido()) return;
        try {
            p_.SetColorMode(antes_);
        } catch (const db::Error&) {
            // Called from a destructor, after the chart printed or failed: a
            // printer that refuses the old mode keeps the one it has, and the
            // next print sets its own mode again.
        }
    }
    ColorImpresora(const ColorImpresora&) = delete;
    ColorImpresora& operator=(const ColorImpresora&) = delete;
    // True only for monochrome or colour. Imprimir asks about colour only then, and the destructor
    // restores only then.
    bool Conocido() const { return antes_ == vb::vbPRCMMonochrome || antes_ == vb::vbPRCMColor; }

private:
    vb::Printer& p_;
    int antes_;
};

}  // namespace

WEstadisticas::WEstadisticas() : vb::Form(QStringLiteral("WEstadisticas")) {
    SetStartUpPosition(StartUp::CenterOwner);
    SetKeyPreview(true);
    CrearMenus();
    CrearBarra();
    LCabecera1 = Add<QLabel>(QStringLiteral("LCabecera1"), 0, 0, 0, 0);
    LCabecera2 = Add<QLabel>(QStringLiteral("LCabecera2"), 0, 0, 0, 0);
    LCabecera3 = Add<QLabel>(QStringLiteral("LCabecera3"), 0, 0, 0, 0);
    // The chart is created before the view so that it can replace the view's own chart.
    grafico_ = new GraficoEstadistica;
    MSChart1 = Add<QChartView>(QStringLiteral("MSChart1"), 0, 0, 0, 0);
    // The view comes with a chart of its own, which it lets go of when
    // given this one.
    QChart* propia = MSChart1->chart();
    MSChart1->setChart(grafico_);
    delete propia;
    MSChart1->setRenderHint(QPainter::Antialiasing);
    MSChart1->setFrameShape(QFrame::StyledPanel);
    // Provisional size; Form_Load sizes the window again once the menu bar's height is known.
    SetSize(kAncho, kAltoBajoMenu);
}

void WEstadisticas::CrearMenus() {
    Menu = vb::NewMenuBar(this);
    auto menu = [this](const char* nombre) { return vb::AddMenu(Menu, nombre); };
    // Items made with marcable set to true show a check mark. Only the three chart types use it.
    auto item = [this](QMenu* m, const char* nombre, void (WEstadisticas::*handler)(), bool marcable = false) {
        return vb::AddMenuItem(m, QLatin1String(nombre), this, handler, marcable);
    };
    Archivo = menu("Archivo");
    Imprimir = item(Archivo, "Imprimir", &WEstadisticas::Imprimir_Click);
    GuardarComo = item(Archivo, "GuardarComo", &WEstadisticas::GuardarComo_Click);
    Archivo->addSeparator();
    Salir = item(Archivo, "Salir", &WEstadisticas::Salir_Click);
    // F3 closes the window, as Escape does in Form_KeyPress.
    Salir->setShortcut(QKeySequence(Qt::Key_F3));
    Edicion = menu("Edicion");
    CopiarAPortapapeles = item(Edicion, "CopiarAPortapapeles", &WEstadisticas::CopiarAPortapapeles_Click);
    Diagrama = menu("Diagrama");
    DiagramaBarras = item(Diagrama, "DiagramaBarras", &WEstadisticas::DiagramaBarras_Click, true);
    DiagramaBarras3D = item(Diagrama, "DiagramaBarras3D", &WEstadisticas::DiagramaBarras3D_Click, true);
    DiagramaPastel = item(Diagrama, "DiagramaPastel", &WEstadisticas::DiagramaPastel_Click, true);
}

void WEstadisticas::CrearBarra() {
    TB = new QToolBar(this);
    TB->setObjectName(QStringLiteral("TB"));
    TB->setIconSize(QSize(kLadoIcono, kLadoIcono));
    TB->setMovable(false);
    for (const BotonBarra& b : kBotones) {
        const QString clave = QLatin1String(b.clave);
        QAction* a = TB->addAction(IconoBoton(clave), QString());
        a->setObjectName(QStringLiteral("TB_") + clave);
        // The key stored as data is what Boton looks up.
        a->setData(clave);
        // Only the chart-type buttons stay pressed.
        a->setCheckable(clave.startsWith(QLatin1String("Diag")));
        // The key is captured by value, because the loop's string ends with each pass.
        connect(a, &QAction::triggered, this, [this, clave] { TB_ButtonClick(clave); });
        if (clave == QLatin1String("Copiar") || clave == QLatin1String("DiagPastel")) TB->addSeparator();
    }
}

// Finds a toolbar action by its key with a linear search. It returns nullptr for a key no button
// has; separators carry no key and never match.
QAction* WEstadisticas::Boton(const QString& clave) const {
    for (QAction* a : TB->actions())
        if (a->data().toString() == clave) return a;
    return nullptr;
}

int WEstadisticas::ValorBoton(const QString& clave) const {
    const QAction* a = Boton(clave);
    return a && a->isChecked() ? 1 : 0;
}

// The rows both lists can fill: 5 labels and 4 counts give 4.
int WEstadisticas::Filas() const { return static_cast<int>(std::min(rotulos_.size(), cuentas_.size())); }

// The chart type must be read before RellenarDiagrama draws with it.
void WEstadisticas::Form_Load() {
    PonerTextos();
    CargarTipoDiagrama();
    RellenarDiagrama();
    // The menu bar stands inside the window: the design goes under it.
    SetSize(kAncho, vb::PixelsToTwips(Menu->sizeHint().height()) + kAltoBajoMenu);
    // Called directly so that the menu, the toolbar and the controls are placed before the window
    // first shows.
    Form_Resize();
}

// The menu bar and the toolbar are laid out by hand at the top. Labels and chart are moved down
// only by the menu's height, because the design already allows for the toolbar.
void WEstadisticas::Form_Resize() {
    const int menu = Menu->sizeHint().height();
    Menu->setGeometry(0, 0, width(), menu);
    TB->setGeometry(0, menu, width(), TB->sizeHint().height());
    const double arriba = vb::PixelsToTwips(menu);
    const std::array<QLabel*, 3> cabeceras = {LCabecera1, LCabecera2, LCabecera3};
    for (int i = 0; i < 3; ++i)
        vb::Place(cabeceras[i], kIzquierdaCabecera, arriba + kArribaCabecera[i], kAnchoCabecera, kAltoCabecera);
    vb::Place(MSChart1, kIzquierdaGrafico, arriba + kArribaGrafico, kAnchoGrafico, kAltoGrafico);
}

void WEstadisticas::PonerTextos() {
    // The caption key is built from the run's type, for example "WResumenEstadisticasPropa".
    SetCaption(ObtenerTexto(QStringLiteral("WResumen") + TipoEstadistica));
    LCabecera1->setText(Cabecera1);
    LCabecera2->setText(Cabecera2);
    LCabecera3->setText(Cabecera3);
    Archivo->setTitle(T("PrincipalMenuArchivo"));
    Imprimir->setText(T("MenuImprimir"));
    GuardarComo->setText(T("MenuGuardarComo"));
    Salir->setText(T("PrincipalMenuArchivoSalir"));
    Edicion->setTitle(T("PrincipalMenuEdicion"));
    CopiarAPortapapeles->setText(T("MenuCopiarAPortapapeles"));
    Diagrama->setTitle(T("MenuDiagrama"));
    DiagramaBarras->setText(T("MenuDiagramaBarras"));
    DiagramaBarras3D->setText(T("MenuDiagramaBarras3D"));
    DiagramaPastel->setText(T("MenuDiagramaPastel"));
    // Boton finds each of these keys, because CrearBarra made one action per entry of the same
    // table.
    for (const BotonBarra& b : kBotones) Boton(QLatin1String(b.clave))->setToolTip(T(b.textoAyuda));
    grafico_->SetTextoVacio(T("EstadisticaSinFilas"));
    // Other types keep whatever help context they had.
    if (TipoEstadistica == QLatin1String("EstadisticasPropa") || TipoEstadistica == QLatin1String("EstadisticasBanda"))
        SetHelpContextID(114);
}

void WEstadisticas::CargarTipoDiagrama() {
    int guardado = kDiagramaBarras;
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT TipoDiagrama FROM Configuracion"));
    // With no settings row or a null value, the chart stays as bars.
    if (st.step() && !st.isNull(0)) guardado = st.raw(0).toInt();
    // A type this window does not know shows bars and stays stored.
    tipo_ = guardado == kDiagramaBarras3D || guardado == kDiagramaPastel ? guardado : kDiagramaBarras;
    DiagramaBarras->setChecked(tipo_ == kDiagramaBarras);
    DiagramaBarras3D->setChecked(tipo_ == kDiagramaBarras3D);
    DiagramaPastel->setChecked(tipo_ == kDiagramaPastel);
    // The menu checks are set first, because MarcarBotonesDiagrama copies them.
    MarcarBotonesDiagrama();
}

// Keeps its own copy of the counts, so that later type changes redraw the same run.
void WEstadisticas::RellenarDiagrama() {
    cuentas_ = CuentasEstadistica;
    rotulos_ = RotulosEstadistica;
    grafico_->Dibujar(tipo_, rotulos_, cuentas_);
}

void WEstadisticas::GuardarTipoDiagrama() {
    // No WHERE clause, so every Configuracion row takes the type.
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET TipoDiagrama = ?"), {tipo_});
}

// Toolbar checks follow the menu checks. Clicking a checkable button toggles it by itself, so a
// click on the pressed one would otherwise leave it unpressed.
void WEstadisticas::MarcarBotonesDiagrama() {
    Boton(QStringLiteral("DiagBarras"))->setChecked(DiagramaBarras->isChecked());
    Boton(QStringLiteral("DiagBarras3D"))->setChecked(DiagramaBarras3D->isChecked());
    Boton(QStringLiteral("DiagPastel"))->setChecked(DiagramaPastel->isChecked());
}

// Redraws, checks the menu items, stores the type and only then mirrors the toolbar, which reads
// the menu items.
void WEstadisticas::ElegirTipo(int tipo) {
    tipo_ = tipo;
    grafico_->Dibujar(tipo_, rotulos_, cuentas_);
    DiagramaBarras->setChecked(tipo == kDiagramaBarras);
    DiagramaBarras3D->setChecked(tipo == kDiagramaBarras3D);
    DiagramaPastel->setChecked(tipo == kDiagramaPastel);
    GuardarTipoDiagrama();
    MarcarBotonesDiagrama();
}

void WEstadisticas::DiagramaBarras_Click() { ElegirTipo(kDiagramaBarras); }
void WEstadisticas::DiagramaBarras3D_Click() { ElegirTipo(kDiagramaBarras3D); }
void WEstadisticas::DiagramaPastel_Click() { ElegirTipo(kDiagramaPastel); }

// Keys that no branch names do nothing.
void WEstadisticas::TB_ButtonClick(const QString& clave) {
    if (clave == QLatin1String("Salir"))
        Salir_Click();
    else if (clave == QLatin1String("DiagBarras"))
        DiagramaBarras_Click();
    else if (clave == QLatin1String("DiagBarras3D"))
        DiagramaBarras3D_Click();
    else if (clave == QLatin1String("DiagPastel"))
        DiagramaPastel_Click();
    else if (clave == QLatin1String("Imprimir"))
        Imprimir_Click();
    else if (clave == QLatin1String("Guardar"))
        GuardarComo_Click();
    else if (clave == QLatin1String("Copiar"))
        CopiarAPortapapeles_Click();
}

// The image is the chart's size times escala, so a 400×200 chart at 2 gives 800×400. It is filled
// white first so that transparent parts print and paste as white, and the whole chart is scaled
// into it.
QImage WEstadisticas::ImagenGrafico(double escala) const {
    const QSizeF tam = grafico_->size();
    QImage imagen((tam * escala).toSize(), QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    grafico_->scene()->render(&p, QRectF(QPointF(), tam * escala), grafico_->sceneBoundingRect());
    return imagen;
}

QByteArray WEstadisticas::SvgGrafico() const {
    QByteArray datos;
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly);
    const QSize tam = grafico_->size().toSize();
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(tam);
    svg.setViewBox(QRect(QPoint(), tam));
    // A pixel of the screen is a pixel of the drawing.
    svg.setResolution(96);
    svg.setTitle(Caption());
    QPainter p(&svg);
    grafico_->scene()->render(&p, QRectF(QPointF(), QSizeF(tam)), grafico_->sceneBoundingRect());
    // Ending the painter finishes the SVG in the buffer before the data is returned.
    p.end();
    return datos;
}

void WEstadisticas::Copiar() {
    // The clipboard takes the chart as a picture and, for the programs that
    // read it, as a drawing that scales.
    QClipboard* portapapeles = QGuiApplication::clipboard();
    if (!portapapeles) return;
    // The clipboard takes ownership of the QMimeData handed to it, so it is not deleted here.
    auto* datos = new QMimeData;
    datos->setImageData(ImagenGrafico(2));
    datos->setData(QStringLiteral("image/svg+xml"), SvgGrafico());
    portapapeles->setMimeData(datos);
}

void WEstadisticas::CopiarAPortapapeles_Click() { Copiar(); }

void WEstadisticas::GuardarComo_Click() {
    // An empty name means the choice was cancelled.
    QString fichero = ElegirFicheroImagen(*this, QStringLiteral("SVG"), {QStringLiteral("PNG")});
    if (fichero.isEmpty()) return;
    // Saving also leaves the chart on the clipboard.
    Copiar();
    const QString extension = QFileInfo(fichero).suffix().toLower();
    bool guardado = false;
    if (extension == QLatin1String("png")) {
        guardado = ImagenGrafico(2).save(fichero, "PNG");
    } else {
        // Any extension other than png becomes SVG: "grafico.jpg" is written as "grafico.jpg.svg".
        if (extension != QLatin1String("svg")) fichero += QStringLiteral(".svg");
        const QByteArray svg = SvgGrafico();
        QFile f(fichero);
        // It counts as saved only if the file opened, took every byte and flushed.
        guardado = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(svg) == svg.size() && f.flush();
    }
    if (!guardado) vb::MsgBox(T("ImagenNoGuardada") + QLatin1Char(' ') + fichero, vb::vbExclamation, T("Atencion"));
}

void WEstadisticas::Imprimir_Click() {
    vb::Printer& impresora = vb::printer();
    // From here on, the printer's colour mode is put back on every exit, including the Cancel
    // return and a rethrow.
    const ColorImpresora color(impresora);
    // When the mode is unknown, nobody is asked and the chart prints in monochrome.
    int respuesta = vb::vbNo;
    if (color.Conocido())
        respuesta =
            vb::MsgBox(T("En color?"), vb::vbYesNoCancel | vb::vbQuestion | vb::vbDefaultButton2, T("Atencion"));
    if (respuesta == vb::vbCancel) return;
    impresora.SetColorMode(respuesta == vb::vbYes ? vb::vbPRCMColor : vb::vbPRCMMonochrome);
    Copiar();
    // With the paper margin setting, the titles are indented by 20 spaces and the chart by 750
    // units.
    const QString margen = MargenPapel ? QString(20, QLatin1Char(' ')) : QString();
    try {
        for (const QLabel* l : {LCabecera1, LCabecera2, LCabecera3}) impresora.Print(margen + l->text());
        const double ancho = impresora.ScaleWidth() - kMargenesImpresion;
        const double alto = ancho / kProporcionGrafico;
        // Pixels needed at 300 per inch, divided by the chart's screen width, with 1440 units
        // taken as one inch. For example, a width of 11000 gives 9000 units, that is 6.25 inches
        // or 1875 pixels; a 750-pixel chart then gives a scale of 2.5, and the height is 9000 /
        // 2.1955, about 4099.
        const double escala = ancho / 1440.0 * kPuntosPorPulgada / grafico_->size().width();
        impresora.PaintPicture(ImagenGrafico(escala), MargenPapel ? 750 : 0, kArribaImpresion, ancho, alto);
        impresora.EndDoc();
    } catch (...) {
        // Nothing of a failed chart stays queued for the next print.
        if (impresora.Printing()) impresora.KillDoc();
        throw;
    }
}

void WEstadisticas::Salir_Click() { Unload(); }

// KeyPreview set in the constructor lets the window see Escape (27) before its controls do. The
// key is cleared so that nothing else acts on it.
void WEstadisticas::Form_KeyPress(int& keyAscii) {
    if (keyAscii == 27) {
        keyAscii = 0;
        Unload();
    }
}

// Registers the callback through which the summary window shows a run's chart: it sets the run's
// type on the single instance and shows it modally.
void InstalarGraficoEnResumenes() {
    EstablecerMostrarGrafico([](const QString& tipoEstadistica) {
        WEstadisticas& w = vb::Instance<WEstadisticas>();
        w.TipoEstadistica = tipoEstadistica;
        w.ShowModal();
    });
}
