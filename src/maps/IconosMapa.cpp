/*
 * Draws the map window's toolbar icons with QPainter onto a transparent 24 by 24 pixmap. The key
 * selects one drawing routine, either by prefix for the print, save and copy commands or by exact
 * match for the rest. A key ending in "Area" then gets a dashed frame over whatever was drawn. A
 * key that matches nothing yields a fully transparent icon. The map keys render the actual map
 * picture, scaled down.
 */
#include "maps/IconosMapa.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "maps/DibujoMapa.h"
#include "maps/GeometriaMapas.h"

namespace {

// Every drawing routine uses fixed coordinates that assume this side in pixels.
constexpr int kLado = 24;

const QColor kTinta(40, 40, 40);
const QColor kPapel(255, 255, 255);

// A dashed frame over a sign: the command works on the visible area only.
void MarcoArea(QPainter& p) {
    QPen pluma(QColor(0, 90, 200), 1.5, Qt::DashLine);
    p.setPen(pluma);
    p.setBrush(Qt::NoBrush);
    // Inset by 1.5 so that the 1.5-wide dashed pen stays inside the pixmap.
    p.drawRect(QRectF(1.5, 1.5, kLado - 3, kLado - 3));
}

void Impresora(QPainter& p) {
    p.setPen(QPen(kTinta, 1.2));
    p.setBrush(kPapel);
    p.drawRect(QRectF(7, 3, 10, 7));
    p.setBrush(QColor(170, 170, 170));
    p.drawRoundedRect(QRectF(3, 9, 18, 8), 1.5, 1.5);
    p.setBrush(kPapel);
    p.drawRect(QRectF(7, 14, 10, 7));
}

void Disco(QPainter& p) {
    p.setPen(QPen(kTinta, 1.2));
    p.setBrush(QColor(60, 90, 160));
    p.drawRoundedRect(QRectF(4, 4, 16, 16), 1.5, 1.5);
    p.setBrush(kPapel);
    p.drawRect(QRectF(7, 4, 10, 6));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(7, 13, 10, 7));
}

void Copia(QPainter& p) {
    p.setPen(QPen(kTinta, 1.2));
    p.setBrush(kPapel);
    p.drawRect(QRectF(5, 4, 10, 12));
    p.drawRect(QRectF(9, 8, 10, 12));
}

void Rejilla(QPainter& p, const QColor& color, int pasos) {
    p.setPen(QPen(color, 1));
    // Divides the 18-pixel square from 3 to 21 into pasos cells and draws pasos+1 lines each way.
    // Example: 6 steps give 3-pixel cells and 7 lines.
    const double paso = 18.0 / pasos;
    for (int i = 0; i <= pasos; ++i) {
        p.drawLine(QPointF(3 + i * paso, 3), QPointF(3 + i * paso, 21));
        p.drawLine(QPointF(3, 3 + i * paso), QPointF(21, 3 + i * paso));
    }
}

void Numeros(QPainter& p) {
    Rejilla(p, QColor(150, 150, 150), 2);
    // The style hint lets Qt's font matching fall back to a sans-serif face where "Small Fonts" is
    // not installed. At an 8-pixel size the digits fit the 9-pixel cells.
    QFont f(QStringLiteral("Small Fonts"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(8);
    p.setFont(f);
    p.setPen(kTinta);
    // Two digit pairs in diagonal cells suggest square numbers on a 2 by 2 grid.
    p.drawText(QRectF(3, 3, 9, 9), Qt::AlignCenter, QStringLiteral("71"));
    p.drawText(QRectF(12, 12, 9, 9), Qt::AlignCenter, QStringLiteral("80"));
}

void Miniatura(QPainter& p, int mapa) {
    // Loads the map's full picture from the resources on every call and scales it into a 22 by 16
    // box.
    const QImage imagen = CargarImagenMapa(mapa);
    const QRectF destino(1, 4, 22, 16);
    p.drawImage(destino, imagen);
    p.setPen(QPen(kTinta, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(destino);
}

void Salida(QPainter& p) {
    p.setPen(QPen(kTinta, 1.2));
    p.setBrush(QColor(150, 100, 60));
    p.drawRect(QRectF(5, 3, 10, 18));
    QPen flecha(QColor(200, 0, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(flecha);
    p.drawLine(QPointF(11, 12), QPointF(21, 12));
    p.drawLine(QPointF(17, 8), QPointF(21, 12));
    p.drawLine(QPointF(17, 16), QPointF(21, 12));
}

}  // namespace

QIcon IconoBotonMapa(const QString& clave) {
    QPixmap pixmap(kLado, kLado);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Prefix tests let a variant such as an "...Area" key reach the same sign as its plain key.
    if (clave.startsWith(QLatin1String("Imprimir")))
        Impresora(p);
    else if (clave.startsWith(QLatin1String("Guardar")))
        Disco(p);
    else if (clave.startsWith(QLatin1String("Copiar")))
        Copia(p);
    else if (clave == QLatin1String("Grid"))
        Rejilla(p, kTinta, 2);
    else if (clave == QLatin1String("Locator"))
        Rejilla(p, QColor(150, 150, 150), 6);
    else if (clave == QLatin1String("NroCuadricula"))
        Numeros(p);
    else if (clave == QLatin1String("MapaMundo"))
        Miniatura(p, kMapaMundo);
    else if (clave == QLatin1String("MapaEuropa"))
        Miniatura(p, kMapaEuropa);
    else if (clave == QLatin1String("MapaUSA"))
        Miniatura(p, kMapaUSA);
    else if (clave == QLatin1String("MapaAsia"))
        Miniatura(p, kMapaAsia);
    else if (clave == QLatin1String("MapaAustralia"))
        Miniatura(p, kMapaAustralia);
    else if (clave == QLatin1String("Salir"))
        Salida(p);
    // The frame is drawn last, so it lies over any sign.
    if (clave.endsWith(QLatin1String("Area"))) MarcoArea(p);
    // The painter is ended before the pixmap is copied into the icon.
    p.end();
    return QIcon(pixmap);
}
