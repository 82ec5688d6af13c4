#pragma once

#include <QColor>

class QWidget;

// Window layouts are given in twips, as the original windows were drawn:
// 1440 twips to the logical inch, so 15 twips to the pixel at 96 dpi. Every
// conversion follows the screen's logical dpi.
namespace vb {

inline constexpr int kTwipsPerInch = 1440;

// Logical dpi of the primary screen, 96 when there is none.
double LogicalDpi();
double TwipsPerPixel();

int TwipsToPixels(double twips, double dpi);
int TwipsToPixels(double twips);
double PixelsToTwips(int pixels, double dpi);
double PixelsToTwips(int pixels);

// Places a control inside its container (form, frame or tab control), as
// left, top, width and height in twips.
void Place(QWidget* control, double left, double top, double width, double height);

// A control's place in twips, and single edges of it, for the windows that
// arrange their controls when they are resized.
double Left(const QWidget* control);
double Top(const QWidget* control);
double Width(const QWidget* control);
double Height(const QWidget* control);
void SetLeft(QWidget* control, double twips);
void SetTop(QWidget* control, double twips);
void SetWidth(QWidget* control, double twips);
void SetHeight(QWidget* control, double twips);

// A colour as the windows give it: RGB(red, green, blue), or the packed
// value &H00BBGGRR&.
QColor RGB(int red, int green, int blue);
QColor PackedColor(unsigned int bgr);
// The packed value &H00BBGGRR& of a colour, as the settings store it.
unsigned int PackColor(const QColor& color);
void SetBackColor(QWidget* control, const QColor& color);
void SetForeColor(QWidget* control, const QColor& color);

}  // namespace vb
