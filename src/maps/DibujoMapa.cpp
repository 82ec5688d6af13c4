/*
 * Draws grids, labels and squares onto a map picture whose coordinates are in degrees from its
 * upper-left corner; PixelMapa converts them to pixels in proportion to the picture's size.
 * DibujarMapa builds one Dibujante, which holds a QPainter on the picture for the length of the
 * call. It paints in layers: small squares, then fields, then either a contact's path and both end
 * squares or the marks of a list. Later layers cover earlier ones, so the marks stay visible over
 * the lines. CargarImagenMapa supplies the picture to draw on.
 */
#include "maps/DibujoMapa.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

#include "core/Globales.h"
#include "platform/Twips.h"
#include "platform/VB.h"
#include "radio/Locators.h"
#include "radio/Mapas.h"

QColor ColorLineasCampo() { return vb::RGB(0, 0, 0); }
QColor ColorLineasCuadricula() { return vb::RGB(170, 170, 170); }
QColor ColorRotulos() { return vb::RGB(128, 128, 128); }
QColor ColorMarcas() { return vb::RGB(255, 0, 0); }

namespace {

// The screen's resolution in dots per metre, at which text sizes in points
// give the same pixels on the picture as in the window.
int PuntosPorMetro() { return static_cast<int>(std::lround(vb::LogicalDpi() / 0.0254)); }

QFont Fuente(const QString& familia, QFont::StyleHint estilo, int puntos, bool negrita) {
    QFont f(familia);
    f.setStyleHint(estilo);
    // QFont rejects point sizes below 1, so a zero size from the geometry is raised to 1.
    f.setPointSize(std::max(1, puntos));
    f.setBold(negrita);
    return f;
}

class Dibujante {
public:
    Dibujante(QImage& dibujo, int mapa, const GeometriaMapa& g) : mapa_(mapa), g_(g), pintor_(&dibujo) {
        tamanyo_ = dibujo.size();
        // The picture's own font: the one field names are written in.
        fuente_ = Fuente(QStringLiteral("MS Sans Serif"), QFont::SansSerif, 18, true);
    }

    QPointF P(double x, double y) const { return PixelMapa(g_, tamanyo_, x, y); }

    void Linea(double x1, double y1, double x2, double y2, const QColor& color, int ancho) {
        // Flat caps keep lines from running past their end points.
        pintor_.setPen(QPen(color, ancho, Qt::SolidLine, Qt::FlatCap));
        pintor_.drawLine(P(x1, y1), P(x2, y2));
    }

    // Text written with its upper-left corner at the point, as a picture
    // box prints from its current position.
    void Texto(double x, double y, const QString& texto, const QFont& fuente, const QColor& color,
               bool fondoOpaco = false) {
        if (texto.isEmpty()) return;
        // Measured on the painted device, so the width and height match the picture's resolution.
        const QFontMetricsF m(fuente, pintor_.device());
        const QPointF esquina = P(x, y);
        if (fondoOpaco) pintor_.fillRect(QRectF(esquina, QSizeF(m.horizontalAdvance(texto), m.height())), Qt::white);
        pintor_.setFont(fuente);
        pintor_.setPen(color);
        // drawText places the baseline, so the ascent is added to put the top of the text at the
        // point.
        pintor_.drawText(esquina + QPointF(0, m.ascent()), texto);
    }

    void CuadriculasPequenyas(bool numeros) {
        const int alto = vb::CInt(g_.AltoGrados);
        // Horizontal lines one degree apart and vertical lines two apart, the size of a locator
        // square.
        for (int y = 0; y <= g_.AltoGrados; ++y) Linea(0, y, g_.AnchoGrados, y, ColorLineasCuadricula(), 1);
        for (int x = 0; x <= g_.AnchoGrados; x += 2) Linea(x, 0, x, alto, ColorLineasCuadricula(), 1);
        // The world map, or a call without numbers, gets no square numbers.
        if (mapa_ == kMapaMundo || !numeros) return;
        const QFont fuente = Fuente(QStringLiteral("Small Fonts"), QFont::SansSerif, g_.TamanyoNumeros, false);
        for (const Rotulo& r : NumerosCuadriculas(g_, CuadriculaSupIzq[mapa_]))
            Texto(r.x, r.y, r.texto, fuente, ColorRotulos());
    }

    void CuadriculasGrandes() {
        const int alto = vb::CInt(g_.AltoGrados);
        // Field lines run every 10 degrees down and every 20 across, starting at the first
        // boundary inside the picture.
        for (int y = g_.PrimeraLineaHoriz; y <= g_.AltoGrados; y += 10)
            Linea(0, y, g_.AnchoGrados, y, ColorLineasCampo(), 1);
        for (int x = g_.PrimeraLineaVert; x <= g_.AnchoGrados; x += 20) Linea(x, 0, x, alto, ColorLineasCampo(), 1);
        QFont fuente = fuente_;
        fuente.setPointSize(g_.TamanyoLetras);
        for (const Rotulo& r : NombresCampos(g_)) Texto(r.x, r.y, r.texto, fuente, ColorRotulos());
    }

    void Trayecto(const QString& desde, const QString& hasta) {
        const QString& s = CuadriculaSupIzq[mapa_];
        // Antialiasing is on only for the slanted path line, then turned off so later straight
        // lines stay sharp.
        pintor_.setRenderHint(QPainter::Antialiasing, true);
        // Both ends are the centres of their squares' boxes, in degrees, measured from the map's
        // upper-left square.
        const QPointF a = CajaCuadricula(s, desde).center();
        const QPointF b = CajaCuadricula(s, hasta).center();
        Linea(a.x(), a.y(), b.x(), b.y(), ColorMarcas(), 2);
        pintor_.setRenderHint(QPainter::Antialiasing, false);
    }

    void MarcarCuadricula(const QString& locator, bool conRotulo) {
        // An invalid locator is skipped and nothing is drawn for it.
        if (!EsLocatorValido(locator)) return;
        const QString& s = CuadriculaSupIzq[mapa_];
        const QRectF caja = CajaCuadricula(s, locator);
        pintor_.setPen(QPen(ColorMarcas(), 1));
        pintor_.setBrush(Qt::NoBrush);
        const QPointF a = P(caja.left(), caja.top());
        const QPointF b = P(caja.right(), caja.bottom());
        pintor_.drawRect(QRectF(a, b));
        // Off the world map, the box is also crossed from corner to corner.
        if (mapa_ != kMapaMundo) {
            pintor_.drawLine(a, b);
            pintor_.drawLine(P(caja.left(), caja.bottom()), P(caja.right(), caja.top()));
        }
        if (conRotulo)
            Texto(caja.left(), caja.top() + 1.2, locator.left(4),
                  Fuente(QStringLiteral("Times New Roman"), QFont::Serif, 7, false), ColorMarcas(), true);
    }

    void ListaCuadriculas(const QStringList& lista) {
        for (const QString& e : lista) {
            if (e.isEmpty()) continue;
            bool dentro = true;
            // Squares outside a regional map are left out; any other map value, the world map
            // included, marks every square.
            switch (mapa_) {
                case kMapaEuropa:
                    dentro = EstaEnMapaEuropa(e);
                    break;
                case kMapaUSA:
                    dentro = EstaEnMapaUSA(e);
                    break;
                case kMapaAsia:
                    dentro = EstaEnMapaAsia(e);
                    break;
                case kMapaAustralia:
                    dentro = EstaEnMapaAustralia(e);
                    break;
                default:
                    break;
            }
            if (dentro) MarcarCuadricula(e, false);
        }
    }

private:
    int mapa_;
    const GeometriaMapa& g_;
    QPainter pintor_;
    QSize tamanyo_;
    QFont fuente_;
};

}  // namespace

// The pictures live in the program's static library, whose resources are
// registered by hand.
static void RegistrarImagenesMapas() { Q_INIT_RESOURCE(mapas); }

QImage CargarImagenMapa(int mapa) {
    // A function-local static runs its initializer only once, registering the resources before the
    // first load.
    static const bool registradas = (RegistrarImagenesMapas(), true);
    (void)registradas;
    QImage imagen(RecursoMapa(mapa));
    // Converted to a 32-bit format because QPainter cannot paint on an indexed image.
    imagen = imagen.convertToFormat(QImage::Format_RGB32);
    imagen.setDotsPerMeterX(PuntosPorMetro());
    imagen.setDotsPerMeterY(PuntosPorMetro());
    return imagen;
}

QPointF PixelMapa(const GeometriaMapa& g, const QSize& tamanyo, double x, double y) {
    // With AnchoGrados 40 on an 800-pixel-wide picture, x = 10 maps to pixel 200.
    return {x * tamanyo.width() / g.AnchoGrados, y * tamanyo.height() / g.AltoGrados};
}

void DibujarMapa(QImage& dibujo, int mapa, const GeometriaMapa& g, const OpcionesRejilla& opciones,
                 const ContenidoMapa& contenido) {
    Dibujante d(dibujo, mapa, g);
    if (opciones.Pequenyas) d.CuadriculasPequenyas(opciones.Numeros);
    if (opciones.Cuadriculas) d.CuadriculasGrandes();
    // The path is drawn before the squares, so their boxes and labels lie over it.
    if (contenido.Mapa == QLatin1String("QSO")) {
        d.Trayecto(contenido.MiLocator, contenido.Locator);
        d.MarcarCuadricula(contenido.Locator, true);
        d.MarcarCuadricula(contenido.MiLocator, true);
    } else if (EsMapaLista(contenido.Mapa)) {
        d.ListaCuadriculas(contenido.Lista);
    }
}
