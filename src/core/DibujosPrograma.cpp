/*
 * Paints the program's pictures in code. It draws two backgrounds with a vertical gradient and a
 * faint grid of about twelve columns by six rows. It also draws the frames of a small antenna
 * animation and gives each frame's interval.
 */
#include "core/DibujosPrograma.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap DibujarFondoCielo(int ancho, int alto) {
    QPixmap p(ancho, alto);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient cielo(0, 0, 0, alto);
    cielo.setColorAt(0, QColor(20, 24, 64));
    cielo.setColorAt(0.65, QColor(92, 40, 96));
    cielo.setColorAt(1, QColor(200, 96, 48));
    g.fillRect(p.rect(), cielo);
    g.setPen(QPen(QColor(255, 255, 255, 40), 1));
    for (int x = 0; x < ancho; x += ancho / 12) g.drawLine(x, 0, x, alto);
    for (int y = 0; y < alto; y += alto / 6) g.drawLine(0, y, ancho, y);
    g.setPen(QPen(QColor(255, 220, 120, 90), 2));
    QPainterPath arco;
    arco.moveTo(0, alto * 0.9);
    arco.quadTo(ancho / 2.0, alto * 0.35, ancho, alto * 0.8);
    g.drawPath(arco);
    return p;
}

QPixmap DibujarFondoClaro(int ancho, int alto) {
    QPixmap p(ancho, alto);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient cielo(0, 0, 0, alto);
    cielo.setColorAt(0, QColor(214, 232, 250));
    cielo.setColorAt(1, QColor(255, 246, 224));
    g.fillRect(p.rect(), cielo);
    g.setPen(QPen(QColor(40, 80, 140, 36), 1));
    for (int x = 0; x < ancho; x += ancho / 12) g.drawLine(x, 0, x, alto);
    for (int y = 0; y < alto; y += alto / 6) g.drawLine(0, y, ancho, y);
    return p;
}

QPixmap DibujarFrameAntena(int frame) {
    QPixmap p(32, 32);
    p.fill(QColor(192, 0, 192));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::white, 2));
    g.drawLine(16, 30, 16, 14);
    g.drawLine(10, 30, 16, 20);
    g.drawLine(22, 30, 16, 20);
    // The waves rise and then fall over the frames: frames 0 to 3 give 1 to 4 waves, and frames 4
    // to 7 give 4 to 1.
    const int ondas = frame < 4 ? frame + 1 : 8 - frame;
    for (int k = 1; k <= ondas; ++k) {
        const int r = 3 + 3 * k;
        g.setPen(QPen(QColor(255, 255, 0, 255 - 40 * k), 1.5));
        // Each wave is a ring 3 pixels larger in radius than the one before and 40 lower in alpha.
        // It is drawn from 30° over 120°, in Qt's sixteenths of a degree.
        g.drawArc(QRectF(16 - r, 12 - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
    }
    return p;
}

int IntervaloFrameAntena(int siguiente) {
    // The intervals rise to 146 at index 4 and fall back, following the wave count. siguiente is
    // used directly as an index, from 0 to kFramesAntena - 1.
    static const int intervalos[kFramesAntena] = {100, 110, 121, 133, 146, 133, 121, 110};
    return intervalos[siguiente];
}
