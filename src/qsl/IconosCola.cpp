/*
 * Draws each queue toolbar icon by hand on a transparent 24-pixel square with antialiasing.
 * Dibujar compares the key exactly with each known key and draws only that key's picture. An
 * unknown key draws nothing and leaves the pixmap transparent. The helpers share the stroke, sheet
 * and label colours, and each sets its own pen and brush before drawing because the painter keeps
 * whatever was set last.
 */
#include "qsl/IconosCola.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Side of the icon in pixels; every coordinate in Dibujar assumes it.
constexpr int kLado = 24;

const QColor kTrazo(45, 45, 45);
const QColor kHoja(255, 255, 255);
const QColor kEtiqueta(255, 236, 170);

// A sheet of label stock: a page with two columns of labels.
void HojaEtiquetas(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kTrazo, 1));
    p.setBrush(kHoja);
    p.drawRect(r);
    p.setBrush(kEtiqueta);
    p.setPen(QPen(QColor(150, 120, 40), 0.8));
    // Two columns share the width after 1 px on each side and 1 px between them: a sheet 11 px
    // wide gives labels (11-3)/2 = 4 px wide.
    const double ancho = (r.width() - 3) / 2;
    for (int fila = 0; fila < 3; ++fila)
        for (int col = 0; col < 2; ++col)
            p.drawRect(QRectF(r.left() + 1 + col * (ancho + 1), r.top() + 1.5 + fila * (r.height() - 3) / 3, ancho,
                              (r.height() - 3) / 3 - 1));
}

void Impresora(QPainter& p) {
    p.setPen(QPen(kTrazo, 1.2));
    p.setBrush(QColor(120, 120, 130));
    // The printer body is drawn after the sheets, so it covers their lower edges.
    p.drawRoundedRect(QRectF(2, 13, 20, 8), 2, 2);
    p.setBrush(QColor(90, 200, 90));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(18.5, 17), 1.2, 1.2);
}

void Rotulo(QPainter& p, const QRectF& r, const QString& texto, const QColor& color, int pixeles) {
    // The style hint lets Qt use another sans serif font when this family is not installed.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixeles);
    f.setBold(true);
    p.setFont(f);
    p.setPen(color);
    // The text is centred both ways in r.
    p.drawText(r, Qt::AlignCenter, texto);
}

// An arrow pointing down at the right edge: the list sorted in that order.
void Orden(QPainter& p) {
    p.setPen(QPen(QColor(30, 90, 180), 1.6));
    // The shaft stands at x = 20, and the two head strokes meet at its foot, (20, 20).
    p.drawLine(QPointF(20, 4), QPointF(20, 19));
    p.drawLine(QPointF(17, 16), QPointF(20, 20));
    p.drawLine(QPointF(23, 16), QPointF(20, 20));
}

void Dibujar(QPainter& p, const QString& clave) {
    if (clave == QLatin1String("ImprimirTodas")) {
        // Three sheets are stepped down and to the left, drawn back to front so the lowest sheet
        // lies on top.
        HojaEtiquetas(p, QRectF(9, 1, 11, 12));
        HojaEtiquetas(p, QRectF(6, 3, 11, 12));
        HojaEtiquetas(p, QRectF(3, 5, 11, 12));
        Impresora(p);
    } else if (clave == QLatin1String("ImprimirHoja")) {
        HojaEtiquetas(p, QRectF(6, 2, 12, 14));
        Impresora(p);
    } else if (clave == QLatin1String("Eliminar")) {
        p.setPen(QPen(kTrazo, 1));
        p.setBrush(kEtiqueta);
        p.drawRect(QRectF(2, 6, 20, 11));
        // The red cross has round caps.
        p.setPen(QPen(QColor(200, 30, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(16, 16));
        p.drawLine(QPointF(16, 8), QPointF(8, 16));
    } else if (clave == QLatin1String("Vaciar")) {
        p.setPen(QPen(kTrazo, 1.2));
        p.setBrush(QColor(190, 195, 205));
        QPainterPath cubo;
        // The bucket narrows from 12 px at the top to 9 px at the bottom.
        cubo.moveTo(6, 7);
        cubo.lineTo(18, 7);
        cubo.lineTo(16.5, 22);
        cubo.lineTo(7.5, 22);
        cubo.closeSubpath();
        p.drawPath(cubo);
        // Lid, then handle.
        p.drawRect(QRectF(4, 4, 16, 3));
        p.drawRect(QRectF(10, 2, 4, 2));
        for (double x : {9.5, 12.0, 14.5}) p.drawLine(QPointF(x, 10), QPointF(x, 19));
    } else if (clave == QLatin1String("Formato")) {
        p.setPen(QPen(kTrazo, 1));
        p.setBrush(kEtiqueta);
        p.drawRect(QRectF(1.5, 5, 21, 14));
        Rotulo(p, QRectF(1.5, 5, 21, 14), QStringLiteral("Aa"), QColor(30, 60, 150), 11);
    } else if (clave == QLatin1String("PorFecha")) {
        p.setPen(QPen(kTrazo, 1));
        p.setBrush(kHoja);
        p.drawRect(QRectF(1.5, 4, 15, 15));
        p.setBrush(QColor(200, 40, 40));
        p.drawRect(QRectF(1.5, 4, 15, 4));
        Rotulo(p, QRectF(1.5, 8, 15, 11), QStringLiteral("31"), kTrazo, 8);
        Orden(p);
    } else if (clave == QLatin1String("PorIndicativo")) {
        Rotulo(p, QRectF(0, 1, 17, 11), QStringLiteral("A"), kTrazo, 10);
        Rotulo(p, QRectF(0, 11, 17, 11), QStringLiteral("Z"), kTrazo, 10);
        Orden(p);
    } else if (clave == QLatin1String("PorBanda")) {
        QPainterPath onda;
        onda.moveTo(1, 12);
        // Four quadratic arcs, each 4 px wide, run from x = 1 to x = 17. Their control points
        // alternate between y = 6 and y = 18, so the first arc rises above the axis.
        for (int i = 0; i < 4; ++i) onda.quadTo(3 + i * 4, i % 2 ? 18 : 6, 5 + i * 4, 12);
        p.setPen(QPen(QColor(30, 120, 60), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(onda);
        Orden(p);
    } else if (clave == QLatin1String("Salir")) {
        p.setPen(QPen(kTrazo, 1.2));
        p.setBrush(QColor(150, 100, 60));
        p.drawRect(QRectF(4, 2, 11, 20));
        p.setPen(QPen(QColor(30, 90, 180), 2, Qt::SolidLine, Qt::RoundCap));
        // The arrow points right, out of the door.
        p.drawLine(QPointF(11, 12), QPointF(22, 12));
        p.drawLine(QPointF(18, 8), QPointF(22, 12));
        p.drawLine(QPointF(18, 16), QPointF(22, 12));
    }
}

}  // namespace

QIcon IconoBotonCola(const QString& clave) {
    QPixmap pixmap(kLado, kLado);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        Dibujar(p, clave);
    }
    return QIcon(pixmap);
}
