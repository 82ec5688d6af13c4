// The main window's layout when it is resized: the entry frame fills the
// client area below the toolbar, the fourteen rows spread between a fixed
// first row and a last row tied to the bottom edge, the information panel
// grows with them and with the window, and the size is remembered.

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QResizeEvent>
#include <QToolBar>

#include "core/Globales.h"
#include "entry/DisenyoPrincipal.h"
#include "entry/WPrincipal.h"
#include "platform/Names.h"
#include "platform/Twips.h"

namespace disenyo {

Disposicion CalcularDisposicion(double ancho, double alto, int anchoCliente, int altoCliente) {
    Disposicion d;
    if (ancho > 4800) d.anchoMarco = anchoCliente - 6;
    if (alto > 2500) d.altoMarco = altoCliente - 32;
    if (altoCliente >= kAltoCliente) {
        Disposicion::Filas f;
        f.arriba[0] = kArribaFila0;
        f.arriba[13] = alto - 1530;
        f.paso = static_cast<float>((f.arriba[13] - f.arriba[0]) / 13);
        for (int k = 1; k < 13; ++k) f.arriba[k] = f.arriba[0] + k * f.paso;
        f.arribaAceptar = alto - 1965;
        f.altoPanel = f.paso * 8.8;
        f.altoRejilla = f.altoPanel - 750;
        d.filas = f;
    }
    if (anchoCliente >= kAnchoCliente) {
        Disposicion::Anchos a;
        a.izquierdaAceptar = ancho - 1860;
        a.anchoPanel = ancho - kIzquierdaPanel - 260;
        a.anchoRejilla = a.anchoPanel - 370;
        a.anchoBandas = a.anchoPanel - 700;
        a.anchoAvisoDXCC = a.anchoPanel - 400;
        a.anchoZona = a.anchoPanel - 1700;
        d.anchos = a;
    }
    return d;
}

}  // namespace disenyo

int WPrincipal::AltoMenu() const { return Menu->sizeHint().height(); }

// Every part of a row follows its caption's top: colons, arrows, the value
// label and the check boxes at the top, leader lines 150 twips below it,
// the input controls 50 twips above it.
void WPrincipal::ColocarFilas(const double (&arriba)[14]) {
    using namespace disenyo;
    auto poner = [this](const char* nombre, double top) {
        if (nombre) vb::SetTop(Control<QWidget>(QString::fromLatin1(nombre)), top);
    };
    for (const CampoFila& c : kCamposFilas) {
        const double top = arriba[c.fila];
        poner(c.rotulo, top);
        poner(c.linea, top + kBajadaLinea);
        poner(c.dosPuntosNombre, top);
        if (c.control) {
            const bool marca = qobject_cast<QCheckBox*>(Control<QWidget>(QString::fromLatin1(c.control))) != nullptr;
            // A check box is taller than its caption: centred on the row's text.
            poner(c.control, marca ? top - 15 : top + kSubidaControl);
        }
    }
    poner("Label20", arriba[4]);
    poner("Label21", arriba[4]);
    poner("LVRegNo", arriba[0]);
}

void WPrincipal::resizeEvent(QResizeEvent* event) {
    Menu->setGeometry(0, 0, width(), AltoMenu());
    Toolbar1->setGeometry(0, AltoMenu(), width(), disenyo::kAltoBarra);
    vb::Form::resizeEvent(event);
}

void WPrincipal::Form_Resize() {
    using namespace disenyo;
    if (isMinimized()) return;
    const int anchoCliente = width();
    const int altoCliente = height() - AltoMenu();
    const double ancho = vb::PixelsToTwips(anchoCliente) + kMarcoAncho;
    const double alto = vb::PixelsToTwips(altoCliente) + kMarcoAlto;
    const Disposicion d = CalcularDisposicion(ancho, alto, anchoCliente, altoCliente);

    auto* marco = Control<QWidget>(QStringLiteral("FAltaQSOs"));
    if (d.anchoMarco) marco->resize(*d.anchoMarco, marco->height());
    if (d.altoMarco) marco->resize(marco->width(), *d.altoMarco);
    auto* aceptar = Control<QWidget>(QStringLiteral("BAceptar"));
    auto* panel = Control<QWidget>(QStringLiteral("SSTab1"));
    auto* rejilla = Control<QWidget>(QStringLiteral("FGQSOs"));
    if (d.filas) {
        ColocarFilas(d.filas->arriba);
        vb::SetTop(aceptar, d.filas->arribaAceptar);
        vb::SetHeight(panel, d.filas->altoPanel);
        vb::SetHeight(rejilla, d.filas->altoRejilla);
    }
    if (d.anchos) {
        const Disposicion::Anchos& a = *d.anchos;
        vb::SetLeft(aceptar, a.izquierdaAceptar);
        vb::SetWidth(panel, a.anchoPanel);
        vb::SetWidth(rejilla, a.anchoRejilla);
        for (const QString& n : {vb::ElementName(QStringLiteral("LP"), 19), vb::ElementName(QStringLiteral("LP"), 20),
                                 vb::ElementName(QStringLiteral("LP"), 21), vb::ElementName(QStringLiteral("LP"), 22),
                                 QStringLiteral("LFondo")})
            vb::SetWidth(Control<QWidget>(n), a.anchoBandas);
        // The path's locators stay at the two ends of its bar, the arrow between them.
        auto* fondo = Control<QWidget>(QStringLiteral("LFondo"));
        auto* destino = Control<QWidget>(QStringLiteral("LLocDest"));
        vb::SetLeft(destino, vb::Left(fondo) + vb::Width(fondo) - vb::Width(destino) - 90);
        auto* flecha = Control<QWidget>(QStringLiteral("LFlecha"));
        vb::SetLeft(flecha, vb::Left(fondo) + (vb::Width(fondo) - vb::Width(flecha)) / 2);
        vb::SetWidth(Control<QWidget>(QStringLiteral("LAvisoDXCC")), a.anchoAvisoDXCC);
        vb::SetWidth(Control<QWidget>(QStringLiteral("LVZona")), a.anchoZona);
        vb::SetWidth(Control<QWidget>(QStringLiteral("CBDXCC"), 0), a.anchoZona);
    }

    const bool maximizada = isMaximized();
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET AnchoVentana = ?, AltoVentana = ?"),
                     {maximizada ? 0.0 : ancho, maximizada ? 0.0 : alto});
}
