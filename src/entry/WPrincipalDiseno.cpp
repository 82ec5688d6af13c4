// The main window's controls as designed: menus, the entry frame with its
// fourteen rows, the information panel and the Aceptar button, placed in
// twips at the design size of the window.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>

#include "entry/ControlesEntrada.h"
#include "entry/DisenyoPrincipal.h"
#include "entry/WPrincipal.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/SSTab.h"
#include "platform/Twips.h"

namespace {

// The dotted leader from an entry caption to its colon.
class LineaGuia : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Draws a one-pixel dotted line at y = 1 across the widget's whole width, in the palette's Mid
    // colour.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QPen pen(palette().color(QPalette::Mid), 1, Qt::DotLine);
        p.setPen(pen);
        p.drawLine(0, 1, width(), 1);
    }
};

// Creates a child of contenedor and gives it a control name. Later lookups by name rely on this:
// for example, CrearPanel finds "SSTab1" through Control.
template <class T>
T* Nuevo(QWidget* contenedor, const QString& nombre) {
    T* control = new T(contenedor);
    vb::SetControlName(control, nombre);
    return control;
}

// Left, top, width and height are in twips. The height defaults to the design's caption height.
QLabel* Rotulo(QWidget* contenedor, const QString& nombre, double izquierda, double arriba, double ancho,
               double alto = disenyo::kAltoRotulo) {
    auto* rotulo = Nuevo<QLabel>(contenedor, nombre);
    vb::Place(rotulo, izquierda, arriba, ancho, alto);
    return rotulo;
}

// Plain-text format means a value holding markup shows as typed. Values are navy and bold unless
// negrita is false.
QLabel* Valor(QWidget* contenedor, const QString& nombre, double izquierda, double arriba, double ancho,
              bool negrita = true) {
    QLabel* valor = Rotulo(contenedor, nombre, izquierda, arriba, ancho);
    valor->setTextFormat(Qt::PlainText);
    QFont f = valor->font();
    f.setBold(negrita);
    valor->setFont(f);
    vb::SetForeColor(valor, vb::RGB(0, 0, 128));
    return valor;
}

// A notice is always 600 twips tall, bold, centred and word-wrapped, so a long message wraps
// inside its box.
QLabel* Aviso(QWidget* contenedor, const QString& nombre, double izquierda, double arriba, double ancho) {
    QLabel* aviso = Rotulo(contenedor, nombre, izquierda, arriba, ancho, 600);
    QFont f = aviso->font();
    f.setBold(true);
    aviso->setFont(f);
    vb::SetForeColor(aviso, vb::PackedColor(0x000000FF));
    aviso->setAlignment(Qt::AlignCenter);
    aviso->setWordWrap(true);
    return aviso;
}

// The name of element i of the LP control array, as vb::ElementName forms it.
QString LP(int i) { return vb::ElementName(QStringLiteral("LP"), i); }

}  // namespace

// Builds the entry frame below the menu bar and the five-tab panel. It then lays out every row
// from kCamposFilas and places the Aceptar button. CrearPanel depends on this running first,
// because it looks up SSTab1 and the controls made here.
void WPrincipal::CrearEntrada() {
    using namespace disenyo;
    auto* marco = Nuevo<QGroupBox>(this, QStringLiteral("FAltaQSOs"));
    // The frame's size in pixels uses the same margins as CalcularDisposicion: six pixels off the
    // client width and 32 off the client height.
    marco->setGeometry(vb::TwipsToPixels(kIzquierdaMarco), AltoMenu() + vb::TwipsToPixels(kArribaMarco),
                       kAnchoCliente - 6, kAltoCliente - 32);

    auto* pestanyas = Nuevo<vb::SSTab>(marco, QStringLiteral("SSTab1"));
    pestanyas->SetTabs(5);
    // Five tabs share the panel's strip: narrow padding keeps them all in sight.
    for (QTabBar* barra : pestanyas->findChildren<QTabBar*>())
        barra->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
    vb::Place(pestanyas, kIzquierdaPanel, kArribaPanel, AnchoPanel(), AltoPanel());
    // The input controls must exist before the row loop below, which finds each one by name.
    CrearControlesEntrada(*this, marco, pestanyas->Page(1), pestanyas->Page(4));

    // Each row part gets only its left edge and width here; its top is 0 until ColocarFilas sets
    // it from the row's top.
    for (const CampoFila& c : kCamposFilas) {
        if (c.rotulo)
            Rotulo(marco, QString::fromLatin1(c.rotulo), c.izquierdaRotulo, 0, c.dosPuntos - c.izquierdaRotulo);
        if (c.linea) {
            auto* linea = Nuevo<LineaGuia>(marco, QString::fromLatin1(c.linea));
            vb::Place(linea, c.izquierdaRotulo, 0, c.dosPuntos - c.izquierdaRotulo, 45);
            // Sent below its siblings so that the caption and colon, created in the same frame,
            // paint over the dotted line.
            linea->lower();
        }
        if (c.dosPuntosNombre)
            Rotulo(marco, QString::fromLatin1(c.dosPuntosNombre), c.dosPuntos, 0, 90)->setText(QStringLiteral(":"));
        if (c.control) {
            QWidget* control = Control<QWidget>(QString::fromLatin1(c.control));
            // A check box is given its caption's height plus 30 twips instead of an input box's
            // height.
            const bool marca = qobject_cast<QCheckBox*>(control) != nullptr;
            vb::Place(control, c.izquierdaControl, 0, c.anchoControl, marca ? kAltoRotulo + 30 : kAltoControl);
        }
    }
    // The arrows of the uplink and downlink frequencies, in place of the
    // symbol font's characters.
    Rotulo(marco, QStringLiteral("Label20"), kIzquierdaFlechaSubida, 0, 150)->setText(QStringLiteral("\u2191"));
    Rotulo(marco, QStringLiteral("Label21"), kIzquierdaFlechaBajada, 0, 150)->setText(QStringLiteral("\u2193"));
    Valor(marco, QStringLiteral("LVRegNo"), kIzquierdaControl, 0, 1500);
    // The fourteen row tops at the design size. Form_Resize later passes ColocarFilas a spread
    // computed from the window's height instead.
    double filas[14];
    for (int k = 0; k < 14; ++k) filas[k] = ArribaFila(k);
    ColocarFilas(filas);

    auto* aceptar = Nuevo<QPushButton>(marco, QStringLiteral("BAceptar"));
    vb::Place(aceptar, IzquierdaAceptar(), ArribaAceptar(), kAnchoAceptar, kAltoAceptar);
    // Makes Aceptar the window's default button.
    SetDefaultButton(aceptar);
}

void WPrincipal::CrearPanel() {
    using namespace disenyo;
    auto* pestanyas = Control<vb::SSTab>(QStringLiteral("SSTab1"));
    const double ancho = AnchoPanel();
    // This always comes to 350 twips, whatever the width. For example, a panel 5000 twips wide
    // gives bands 4300 wide with 350 twips free on each side.
    const double izquierdaBandas = (ancho - (ancho - 700)) / 2;
    const double anchoBandas = ancho - 700;

    // Page 0: path, distances and bearings, the square notice.
    QWidget* p0 = pestanyas->Page(0);
    auto* fondo = Rotulo(p0, QStringLiteral("LFondo"), izquierdaBandas, 480, anchoBandas, 330);
    fondo->setAutoFillBackground(true);
    vb::SetBackColor(fondo, vb::RGB(255, 255, 225));
    fondo->setFrameShape(QFrame::Box);
    // The origin locator sits 90 twips inside the bar's left end. The destination locator's
    // 1500-twip box ends 90 twips before the bar's right end, the same gap Form_Resize keeps when
    // it moves it.
    Valor(p0, QStringLiteral("LLocOrig"), izquierdaBandas + 90, 525, 1500)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Rotulo(p0, QStringLiteral("LFlecha"), izquierdaBandas + anchoBandas / 2 - 300, 525, 600)
        ->setAlignment(Qt::AlignCenter);
    Valor(p0, QStringLiteral("LLocDest"), izquierdaBandas + anchoBandas - 1590, 525, 1500)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each block: its heading, then its values, one pair a line or two.
    constexpr double kColumnas[4] = {150, 1110, 2520, 3390};
    struct Bloque {
        int cabecera;
        double arriba;
        int rotulo1, rotulo2;
        const char* valor1;
        const char* valor2;
        bool enDosLineas;
    };
    // Each block lists: the LP index of its heading, its top, the LP indices of its two captions,
    // its two value labels, and whether its pairs take one line each. Only the reverse-bearing
    // block takes two lines.
    const Bloque bloques[] = {{20, 840, 13, 14, "LVDistancia", "LVRumboD", false},
                              {21, 1350, 15, 16, "LVDistanciaPL", "LVRumboDPL", false},
                              {22, 1860, 17, 18, "LVRumboI", "LVRumboIPL", true}};
    for (const Bloque& b : bloques) {
        QLabel* cabecera = Rotulo(p0, LP(b.cabecera), izquierdaBandas, b.arriba, anchoBandas);
        QFont f = cabecera->font();
        f.setUnderline(true);
        cabecera->setFont(f);
        // The values sit 245 twips below the heading. For the third block, the heading is at 1860,
        // the first pair at 2105 and the second pair at 2350, with values at 1290.
        const double linea = b.arriba + 245;
        // The reverse bearings' captions ("short path:") are the longer ones.
        const double columnaValor = kColumnas[1] + (b.enDosLineas ? 180 : 0);
        Rotulo(p0, LP(b.rotulo1), kColumnas[0], linea, columnaValor - kColumnas[0]);
        // A block on two lines gives its first value the whole line too, so
        // that its mark ("aprox.") shows whole, as on the second line.
        const double finValor1 = b.enDosLineas ? ancho : kColumnas[2];
        Valor(p0, QString::fromLatin1(b.valor1), columnaValor, linea, finValor1 - columnaValor - 60, false);
        const double segunda = b.enDosLineas ? linea + 245 : linea;
        const double izquierda = b.enDosLineas ? kColumnas[0] : kColumnas[2];
        // On one line, the second pair starts at the third and fourth columns. On two lines, it
        // repeats the first pair's columns on the next line.
        const double valor = b.enDosLineas ? columnaValor : kColumnas[3];
        Rotulo(p0, LP(b.rotulo2), izquierda, segunda, valor - izquierda);
        // Each second value runs to 60 twips short of the panel's width.
        Valor(p0, QString::fromLatin1(b.valor2), valor, segunda, ancho - valor - 60, false);
    }
    // The square notice spans the same width as the bands, below the last block.
    Aviso(p0, LP(19), izquierdaBandas, 2620, anchoBandas);

    // Page 1: entity, continent, zones and area, the entity notice.
    QWidget* p1 = pestanyas->Page(1);
    constexpr double kRotulos = 150, kCajas = 1250, kSegunda = 2350, kCajasSegunda = 3350;
    Rotulo(p1, LP(9), kRotulos, 525, 1080);
    // The entity box takes ancho - 1700 twips, the width Form_Resize keeps for it and the zone
    // label as the panel grows.
    vb::Place(Control<QWidget>(QStringLiteral("CBDXCC"), 0), kCajas, 480, ancho - 1700, kAltoControl);
    Rotulo(p1, LP(10), kRotulos, 945, 1080);
    vb::Place(Control<QWidget>(QStringLiteral("CBDXCC"), 1), kCajas, 900, 800, kAltoControl);
    Rotulo(p1, LP(11), kRotulos, 1365, 1080);
    vb::Place(Control<QWidget>(QStringLiteral("CBDXCC"), 2), kCajas, 1320, 800, kAltoControl);
    Rotulo(p1, LP(12), kSegunda, 1365, 980);
    vb::Place(Control<QWidget>(QStringLiteral("CBDXCC"), 3), kCajasSegunda, 1320, 800, kAltoControl);
    Rotulo(p1, LP(8), kRotulos, 1785, 1080);
    Valor(p1, QStringLiteral("LVZona"), kCajas, 1785, ancho - 1700);
    Aviso(p1, QStringLiteral("LAvisoDXCC"), 200, 2250, ancho - 400);

    // Page 2: the earlier contacts.
    auto* rejilla = Nuevo<vb::FlexGrid>(pestanyas->Page(2), QStringLiteral("FGQSOs"));
    // The grid keeps 185 twips on each side and leaves 750 twips of the panel's height for the
    // tabs and margins. Form_Resize keeps the same margins.
    vb::Place(rejilla, 185, 450, ancho - 370, AltoPanel() - 750);

    // Page 3: the address-book entry.
    QWidget* p3 = pestanyas->Page(3);
    struct Linea {
        int rotulo;  // -1: no caption on this line
        const char* valor;
        double arriba;
    };
    // A caption index of -1 marks the second and third address lines, which have no caption. The
    // line at 2070 is missing from this list because phone and fax share it below.
    const Linea lineas[] = {{0, "LPVNombre", 450},   {1, "LPVQSQ", 720},      {2, "LPVLinea1", 990},
                            {-1, "LPVLinea2", 1260}, {-1, "LPVLinea3", 1530}, {3, "LPVPais", 1800},
                            {5, "LPVEMail", 2340},   {6, "LPVURL", 2610}};
    for (const Linea& l : lineas) {
        if (l.rotulo >= 0) Rotulo(p3, LP(l.rotulo), kRotulos, l.arriba, 1080);
        Valor(p3, QString::fromLatin1(l.valor), kCajas, l.arriba, ancho - kCajas - 120);
    }
    Rotulo(p3, LP(4), kRotulos, 2070, 1080);
    Valor(p3, QStringLiteral("LPVTelefono"), kCajas, 2070, 1500);
    Rotulo(p3, LP(7), 2850, 2070, 500);
    // The fax value runs to 120 twips short of the panel's right edge, like the single values
    // above.
    Valor(p3, QStringLiteral("LPVFax"), 3350, 2070, ancho - 3350 - 120);

    // Page 4: the award references, two columns of five.
    for (int k = 0; k < 10; ++k) {
        // k / 5 is integer division, so k from 0 to 4 fills the left column and 5 to 9 the right
        // one. For k = 7, left is 150 + ancho / 2 and top is 480 + 960 = 1440.
        const double izquierda = 150 + (ancho / 2) * (k / 5);
        const double arriba = 480 + 480 * (k % 5);
        vb::Place(Control<QWidget>(LP(23 + k)), izquierda, arriba + 45, 1000, kAltoRotulo);
        // Each box sits 1050 twips right of its caption's left edge. The caption is set 45 twips
        // lower, to line up with the box's text.
        vb::Place(Control<QWidget>(QStringLiteral("TB"), k), izquierda + 1050, arriba, 1000, kAltoControl);
    }
}
