/*
 * Implements the progress window: a bold centred label and a bar on a borderless form, with one
 * instance shared through vb::Instance. The bar's maximum is kept at 1 or more, and every value is
 * clamped to it. Refresh repaints the window and then calls the optional observer, which lives in
 * a function-local static. CierreEstado's destructor unloads the window when it is loaded.
 */
#include "core/WEstado.h"

#include <QPainter>

#include <cmath>

namespace {

WEstado::Observer& observer() {
    static WEstado::Observer o;
    return o;
}

}  // namespace

WEstado::WEstado()
    : vb::Form(QStringLiteral("WEstado")),
      Label1(Add<QLabel>(QStringLiteral("Label1"), 90, 495, 5880, 315)),
      ProgressBar1(Add<QProgressBar>(QStringLiteral("ProgressBar1"), 210, 1020, 5670, 285)) {
    SetBorderStyle(Border::None);
    SetSize(6045, 1560);
    vb::SetBackColor(this, vb::RGB(255, 224, 192));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setAlignment(Qt::AlignCenter);
    ProgressBar1->setMinimum(0);
    // Starting at 1 keeps the maximum above the minimum, so the bar never shows the busy
    // animation.
    ProgressBar1->setMaximum(1);
    ProgressBar1->setTextVisible(false);
}

WEstado& WEstado::Instancia() { return vb::Instance<WEstado>(); }

void WEstado::Form_Load() { ProgressBar1->hide(); }

void WEstado::SetLabel1(const QString& text) { Label1->setText(text); }

void WEstado::SetMaximum(double items) {
    // A bar whose maximum equals its minimum would show Qt's busy animation.
    const int maximum = static_cast<int>(std::lround(items));
    // lround rounds halves away from zero (2.5 gives 3); zero or negative items give a maximum of
    // 1 and an empty bar.
    ProgressBar1->setMaximum(maximum > 0 ? maximum : 1);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
}

void WEstado::SetValue(double value) {
    // Clamped, so an Advance past the maximum leaves the bar full.
    ProgressBar1->setValue(qBound(0, static_cast<int>(std::lround(value)), ProgressBar1->maximum()));
}

void WEstado::Refresh() {
    vb::Form::Refresh();
    // An empty std::function tests false, so without an observer nothing is called.
    if (observer()) observer()(*this);
}

void WEstado::SetObserver(Observer o) { observer() = std::move(o); }

void WEstado::paintEvent(QPaintEvent* event) {
    vb::Form::paintEvent(event);
    // The window has no title bar; a thin border keeps it apart.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

CierreEstado::~CierreEstado() {
    WEstado& estado = WEstado::Instancia();
    // Unloads only a window that is loaded.
    if (estado.Loaded()) estado.Unload();
}
