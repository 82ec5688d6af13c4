#include "core/WArranque.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "core/Arranque.h"
#include "entry/WPrincipal.h"
#include "platform/Controls.h"

namespace {

// The splash pictures are drawn here rather than shipped: a dusk sky over a
// grid of locator squares, and an antenna whose waves swell and fade.
QPixmap DibujarFondo(int ancho, int alto) {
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

QPixmap DibujarIcono(int frame) {
    QPixmap p(32, 32);
    p.fill(QColor(192, 0, 192));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::white, 2));
    g.drawLine(16, 30, 16, 14);
    g.drawLine(10, 30, 16, 20);
    g.drawLine(22, 30, 16, 20);
    const int ondas = frame < 4 ? frame + 1 : 8 - frame;
    for (int k = 1; k <= ondas; ++k) {
        const int r = 3 + 3 * k;
        g.setPen(QPen(QColor(255, 255, 0, 255 - 40 * k), 1.5));
        g.drawArc(QRectF(16 - r, 12 - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
    }
    return p;
}

// Each frame stays a little longer towards the middle of the cycle.
int IntervaloPara(int frame) {
    static const int intervalos[] = {100, 110, 121, 133, 146, 133, 121, 110};
    return intervalos[frame];
}

}  // namespace

WArranque::WArranque() : vb::Form(QStringLiteral("WArranque")) {
    SetBorderStyle(Border::None);
    SetStartUpPosition(StartUp::CenterScreen);
    setWindowFlag(Qt::SplashScreen, true);
    SetSize(4680, 2580);
    ImagenFondo = Add<QLabel>(QStringLiteral("ImagenFondo"), 0, 0, 4680, 2580);
    ImagenFondo->setScaledContents(true);
    Label1 = Add<QLabel>(QStringLiteral("Label1"), 930, 45, 3705, 900);
    Label1->setText(QStringLiteral("Marel 2.1a"));
    QFont impacto(QStringLiteral("Impact"));
    impacto.setStyleHint(QFont::SansSerif);
    impacto.setPointSizeF(36);
    impacto.setBold(true);
    impacto.setItalic(true);
    impacto.setStretch(QFont::Condensed);
    Label1->setFont(impacto);
    Label1->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); background: transparent;"));
    TextoArranque = Add<QLabel>(QStringLiteral("TextoArranque"), 615, 2340, 3390, 225);
    TextoArranque->setAlignment(Qt::AlignCenter);
    QFont sans(QStringLiteral("MS Sans Serif"));
    sans.setStyleHint(QFont::SansSerif);
    sans.setPointSizeF(8.25);
    sans.setBold(true);
    TextoArranque->setFont(sans);
    TextoArranque->setStyleSheet(QStringLiteral("color: rgb(255, 255, 0); background: transparent;"));
    picIcon = Add<QLabel>(QStringLiteral("picIcon"), 330, 240, 480, 480);
    picIcon->setStyleSheet(QStringLiteral("background: rgb(192, 0, 192);"));
    for (int k = 0; k < 8; ++k) Image1 << DibujarIcono(k);
    Timer1 = AddTimer(QStringLiteral("Timer1"), 2000, false);
    Timer2 = AddTimer(QStringLiteral("Timer2"), 100, true);
    connect(Timer1, &vb::Timer::Elapsed, this, &WArranque::Timer1_Timer);
    connect(Timer2, &vb::Timer::Elapsed, this, &WArranque::Timer2_Timer);
}

void WArranque::Form_Load() {
    ImagenFondo->move(0, 0);
    ImagenFondo->resize(width(), height());
    ImagenFondo->setPixmap(DibujarFondo(width(), height()));
    ImagenFondo->lower();
    picIcon->resize(Image1[0].size());
    siguienteFrame_ = 0;
    SecuenciaCargaArranque([this](const QString& texto) { TextoArranque->setText(texto); });
    Timer1->SetEnabled(true);
}

void WArranque::Timer1_Timer() {
    Timer1->SetEnabled(false);
    SecuenciaFinalArranque();
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(false);
    vb::Instance<WPrincipal>().Show();
}

void WArranque::Timer2_Timer() {
    picIcon->setPixmap(Image1[siguienteFrame_]);
    siguienteFrame_ = (siguienteFrame_ + 1) % 8;
    Timer2->SetInterval(IntervaloPara(siguienteFrame_));
}
