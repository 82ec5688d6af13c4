/*
 * Builds the splash window in code and runs the startup from it. The constructor places the labels
 * and pre-draws the kFramesAntena frames of the icon. Form_Load draws the sky background at the
 * window's size, runs SecuenciaCargaArranque with a callback that shows each step's text, and then
 * starts Timer1, a one-shot timer. Timer2 cycles the icon frames, each with its own interval. When
 * Timer1 fires, the timers stop, SecuenciaFinalArranque runs and the main window is shown.
 */
#include "core/WArranque.h"

#include <QLabel>

#include "core/Arranque.h"
#include "core/DibujosPrograma.h"
#include "entry/WPrincipal.h"
#include "platform/Controls.h"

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
    // Drawn once here, so the animation only swaps pixmaps.
    for (int k = 0; k < kFramesAntena; ++k) Image1 << DibujarFrameAntena(k);
    Timer1 = AddTimer(QStringLiteral("Timer1"), 2000, false);
    Timer2 = AddTimer(QStringLiteral("Timer2"), 100, true);
    connect(Timer1, &vb::Timer::Elapsed, this, &WArranque::Timer1_Timer);
    connect(Timer2, &vb::Timer::Elapsed, this, &WArranque::Timer2_Timer);
}

void WArranque::Form_Load() {
    ImagenFondo->move(0, 0);
    ImagenFondo->resize(width(), height());
    ImagenFondo->setPixmap(DibujarFondoCielo(width(), height()));
    // Added first and lowered here, the background stays behind the labels whatever order they are
    // shown in.
    ImagenFondo->lower();
    // The icon takes the size of the first frame; this needs at least one frame in Image1.
    picIcon->resize(Image1[0].size());
    siguienteFrame_ = 0;
    // The load sequence runs in full inside Form_Load; the callback only puts each step's text in
    // the label.
    SecuenciaCargaArranque([this](const QString& texto) { TextoArranque->setText(texto); });
    Timer1->SetEnabled(true);
}

void WArranque::Timer1_Timer() {
    // Disabled before the final sequence so that the timer does not fire a second time while that
    // sequence runs.
    Timer1->SetEnabled(false);
    SecuenciaFinalArranque();
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(false);
    vb::Instance<WPrincipal>().Show();
}

void WArranque::Timer2_Timer() {
    picIcon->setPixmap(Image1[siguienteFrame_]);
    // The index wraps to 0 after frame kFramesAntena - 1, and the next interval is the one for the
    // frame that will be shown next.
    siguienteFrame_ = (siguienteFrame_ + 1) % kFramesAntena;
    Timer2->SetInterval(IntervaloFrameAntena(siguienteFrame_));
}
