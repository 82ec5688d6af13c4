#pragma once

#include <QPixmap>

// The program's own pictures, drawn rather than shipped, which the splash
// and the about window share: a dusk sky over a grid of locator squares,
// and an antenna whose waves swell and fade in eight frames.

QPixmap DibujarFondoCielo(int ancho, int alto);
// The same grid under a pale morning sky, for dark text on top of it.
QPixmap DibujarFondoClaro(int ancho, int alto);

inline constexpr int kFramesAntena = 8;
// Frame 0 to 7 of the antenna, 32 by 32 pixels.
QPixmap DibujarFrameAntena(int frame);

// The timer's interval once `siguiente` is the next frame to show: each
// frame stays a little longer towards the middle of the cycle (100 ms
// before frame 0, 110 before frame 1, ... 146 before frame 4 and back down).
int IntervaloFrameAntena(int siguiente);
