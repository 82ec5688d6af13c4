/*
 * Builds the about window, fills its texts when it loads, and runs a small antenna animation. The
 * constructor draws each of the kFramesAntena frames once into a label kept out of sight. A timer
 * then copies one frame per tick into picIcon, and each tick sets the wait before the next frame.
 * Form_Load resets the animation and starts the timer, and Form_Unload stops it. The
 * system-information button starts the first desktop program of a known list that can be found, or
 * tells the user there is none.
 */
#include "settings/WAcercaDe.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "core/DibujosPrograma.h"
#include "core/Textos.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/MsgBox.h"
#include "platform/Names.h"
#include "platform/Process.h"
#include "platform/Twips.h"

namespace {

// Every visible text of the window is looked up by key through this helper, all of them in
// Form_Load.
QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

// The top band's height in twips: the background image fills it, and the two separator lines start
// at 1620 and 1635.
constexpr double kAltoBanda = 1620;

// The desktops' system-information programs, in the order they are looked
// for. There is no registry to say where one is, as on the system the
// window was first written for.
const QStringList kProgramasInfo = {QStringLiteral("kinfocenter"), QStringLiteral("hardinfo2"),
                                    QStringLiteral("hardinfo"), QStringLiteral("xfce4-about")};

// Every label passed here gets word wrap; centring is applied only when asked for.
void Estilo(QLabel* label, const QString& css, bool centrado) {
    label->setStyleSheet(css);
    if (centrado) label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
}

}  // namespace

// The message is shown both when no program of the list is found and when one is found but fails
// to start.
void StartSysInfo() {
    const QString programa = vb::FindProgram(kProgramasInfo);
    if (!programa.isEmpty() && vb::StartProgram(programa, {})) return;
    vb::MsgBox(T("InformacionSistemaNoDisponible"), vb::vbOKOnly, QString::fromLatin1(vb::kDefaultTitle));
}

// Positions and sizes here are in twips; the window is 5730 by 5820.
WAcercaDe::WAcercaDe() : vb::Form(QStringLiteral("WAcercaDe")) {
    SetSize(5730, 5820);
    SetBorderStyle(Border::Fixed);
    SetStartUpPosition(StartUp::CenterOwner);

    // This geometry is only a placeholder: Form_Load resizes the band to the window's pixel width
    // and draws its image at that size.
    ImagenFondo = Add<QLabel>(QStringLiteral("ImagenFondo"), 0, 0, 5730, kAltoBanda);
    ImagenFondo->setScaledContents(true);
    picIcon = Add<QLabel>(QStringLiteral("picIcon"), 240, 240, 480, 480);
    // The frames wait below the visible area.
    for (int k = 0; k < kFramesAntena; ++k) {
        // Frame k is placed at x = 480k (0, 480, 960 and so on), so the hidden labels never
        // overlap; the timer reads their pixmaps.
        Image1[k] = Add<QLabel>(vb::ElementName(QStringLiteral("Image1"), k), 480.0 * k, 6000, 480, 480);
        vb::SetPicture(Image1[k], DibujarFrameAntena(k));
    }

    Label1 = Add<QLabel>(QStringLiteral("Label1"), 900, 90, 4710, 885);
    Label1->setText(QStringLiteral("Marel 2.1a"));
    QFont impacto(QStringLiteral("Impact"));
    impacto.setStyleHint(QFont::SansSerif);
    impacto.setPointSizeF(36);
    impacto.setBold(true);
    impacto.setItalic(true);
    impacto.setStretch(QFont::Condensed);
    Label1->setFont(impacto);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0); background: transparent;"));

    const QString rojo = QStringLiteral("color: rgb(255, 0, 0); background: transparent; font-weight: bold;");
    LDescripcion = Add<QLabel>(QStringLiteral("LDescripcion"), 120, 1050, 5490, 255);
    LAutor = Add<QLabel>(QStringLiteral("LAutor"), 120, 1320, 5490, 255);
    LFecha = Add<QLabel>(QStringLiteral("LFecha"), 120, 1740, 5490, 255);
    for (QLabel* l : {LDescripcion, LAutor, LFecha}) Estilo(l, rojo, true);

    for (int k = 0; k < 2; ++k) {
        // Two lines, 15 twips high each, one under the other: white at 1620 and gray at 1635, so
        // the band's lower edge looks etched.
        Line1[k] = Add<QFrame>(vb::ElementName(QStringLiteral("Line1"), k), 0, kAltoBanda + 15.0 * k, 5730, 15);
        Line1[k]->setFrameShape(QFrame::NoFrame);
        Line1[k]->setAutoFillBackground(true);
        Line1[k]->setStyleSheet(k == 0 ? QStringLiteral("background: white;") : QStringLiteral("background: gray;"));
    }

    Frame1 = Add<QGroupBox>(QStringLiteral("Frame1"), 240, 2100, 5250, 2640);
    // The last argument makes Frame1 the parent, so these coordinates are relative to the group
    // box and not to the window.
    LLeyenda = Add<QLabel>(QStringLiteral("LLeyenda"), 150, 180, 4950, 900, Frame1);
    LDireccion = Add<QLabel>(QStringLiteral("LDireccion"), 150, 1140, 4950, 435, Frame1);
    LCorreoE = Add<QLabel>(QStringLiteral("LCorreoE"), 150, 1620, 4950, 435, Frame1);
    LPaginaWeb = Add<QLabel>(QStringLiteral("LPaginaWeb"), 150, 2100, 4950, 435, Frame1);
    for (QLabel* l : {LLeyenda, LDireccion, LCorreoE, LPaginaWeb}) l->setWordWrap(true);

    BSystemInfo = Add<QPushButton>(QStringLiteral("BSystemInfo"), 480, 4905, 2280, 675);
    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), 3210, 4905, 2040, 675);
    BSystemInfo->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    BAceptar->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    // Enter and Esc both close the window through Aceptar, which holds the
    // focus from the start: a focused button takes Enter for itself.
    SetDefaultButton(BAceptar);
    SetCancelButton(BAceptar);
    // Tab moves from Aceptar to the system-information button.
    setTabOrder(BAceptar, BSystemInfo);

    // The timer is created disabled with a 100 ms interval; Form_Load replaces the interval with
    // frame 0's own before enabling it.
    Timer1 = AddTimer(QStringLiteral("Timer1"), 100, false);
    connect(Timer1, &vb::Timer::Elapsed, this, [this] { Timer1_Timer(); });
    vb::OnClick(BAceptar, [this] { BAceptar_Click(); });
    vb::OnClick(BSystemInfo, [this] { BSystemInfo_Click(); });
}

void WAcercaDe::Form_Load() {
    // The band is sized in pixels at load time, and lower() puts it beneath the title and the icon
    // that overlap it.
    ImagenFondo->move(0, 0);
    ImagenFondo->resize(width(), vb::TwipsToPixels(kAltoBanda));
    ImagenFondo->setPixmap(DibujarFondoClaro(ImagenFondo->width(), ImagenFondo->height()));
    ImagenFondo->lower();
    // The icon is sized to the first frame and left blank, so nothing shows until the first tick.
    picIcon->resize(Image1[0]->pixmap().size());
    picIcon->clear();
    // Starting from frame 0 again means a reopened window repeats the animation from the start.
    frame_ = 0;

    SetCaption(T("AcercaDe"));
    LDescripcion->setText(T("WAcercaDeLDescripcion"));
    LAutor->setText(T("WAcercaDeLAutor"));
    LFecha->setText(T("WAcercaDeLFecha"));
    LLeyenda->setText(T("WAcercaDeLLeyenda"));
    LDireccion->setText(T("WAcercaDeLDireccion"));
    LCorreoE->setText(T("WAcercaDeLCorreoE"));
    LPaginaWeb->setText(T("WAcercaDeLPaginaWeb"));
    BSystemInfo->setText(T("BSystemInfo"));
    BAceptar->setText(T("BAceptar"));
    SetHelpContextID(106);
    BSystemInfo->setToolTip(T("TTTBSystemInfo"));
    BAceptar->setToolTip(T("TTTBAceptarSolo"));

    // The first tick shows frame 0, so it waits frame 0's interval.
    Timer1->SetInterval(IntervaloFrameAntena(0));
    Timer1->SetEnabled(true);
    BAceptar->setFocus();
}

// Stopping the timer here keeps ticks from reaching a window that has been unloaded.
void WAcercaDe::Form_Unload(bool&) { Timer1->SetEnabled(false); }

void WAcercaDe::Timer1_Timer() {
    // Shows frame_, moves to the next frame with wraparound, and sets the interval for that next
    // frame. For example, after the last index, kFramesAntena - 1, frame_ goes back to 0 and the
    // wait becomes frame 0's.
    picIcon->setPixmap(Image1[frame_]->pixmap());
    frame_ = (frame_ + 1) % kFramesAntena;
    Timer1->SetInterval(IntervaloFrameAntena(frame_));
}

void WAcercaDe::BAceptar_Click() {
    vb::Pitido(vb::Boton::Aceptar);
    Unload();
}

void WAcercaDe::BSystemInfo_Click() {
    vb::Pitido(vb::Boton::Otro);
    StartSysInfo();
}
