/*
 * Converts between twips and pixels through the primary screen's logical dpi, read anew on each
 * call, and applies layouts and colours to Qt widgets in those terms. The setters round each
 * length to whole pixels on its own, so a value read back can differ from the one given: at 96
 * dpi, 100 twips is 6.67 pixels, stored as 7 and read back as 105 twips.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace vb {

double LogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

double TwipsPerPixel() { return kTwipsPerInch / LogicalDpi(); }

// lround takes halves away from zero: 7.5 twips at 96 dpi is 0.5 pixels, which gives 1.
int TwipsToPixels(double twips, double dpi) { return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch)); }

int TwipsToPixels(double twips) { return TwipsToPixels(twips, LogicalDpi()); }

double PixelsToTwips(int pixels, double dpi) { return pixels * kTwipsPerInch / dpi; }

double PixelsToTwips(int pixels) { return PixelsToTwips(pixels, LogicalDpi()); }

void Place(QWidget* control, double left, double top, double width, double height) {
    control->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

double Left(const QWidget* control) { return PixelsToTwips(control->x()); }
double Top(const QWidget* control) { return PixelsToTwips(control->y()); }
double Width(const QWidget* control) { return PixelsToTwips(control->width()); }
double Height(const QWidget* control) { return PixelsToTwips(control->height()); }

void SetLeft(QWidget* control, double twips) { control->move(TwipsToPixels(twips), control->y()); }
void SetTop(QWidget* control, double twips) { control->move(control->x(), TwipsToPixels(twips)); }
void SetWidth(QWidget* control, double twips) { control->resize(TwipsToPixels(twips), control->height()); }
void SetHeight(QWidget* control, double twips) { control->resize(control->width(), TwipsToPixels(twips)); }

QColor RGB(int red, int green, int blue) { return QColor(red, green, blue); }

// The low byte is red: 0x00804020 gives red 0x20, green 0x40 and blue 0x80.
QColor PackedColor(unsigned int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

unsigned int PackColor(const QColor& c) {
    return unsigned(c.red()) | unsigned(c.green()) << 8 | unsigned(c.blue()) << 16;
}

void SetBackColor(QWidget* control, const QColor& color) {
    QPalette p = control->palette();
    // Setting three roles lets form backgrounds, edit boxes and buttons all take the colour;
    // without autoFillBackground a plain widget would not paint its Window colour.
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Button, color);
    control->setPalette(p);
    control->setAutoFillBackground(true);
}

void SetForeColor(QWidget* control, const QColor& color) {
    QPalette p = control->palette();
    // Three roles cover captions, text in edit boxes and button text.
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::ButtonText, color);
    control->setPalette(p);
}

}  // namespace vb
