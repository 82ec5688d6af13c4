#pragma once

// Draws the grids, a contact's path or the marks of a list of squares over a
// map picture. The drawing works in map units (degrees from the picture's
// upper-left corner) and knows the map only by its geometry and index.

#include <QImage>
#include <QPointF>
#include <QStringList>

#include "maps/GeometriaMapas.h"

// What a map shows over its grids: a contact ("QSO": the path from
// MiLocator to Locator with both squares marked and labelled), the marks of
// the squares of Lista (a list kind), or nothing more (any other kind).
struct ContenidoMapa {
    QString Mapa;
    QString Locator;
    QString MiLocator;
    QStringList Lista;
};

// Colours of the drawing.
QColor ColorLineasCampo();
QColor ColorLineasCuadricula();
QColor ColorRotulos();
QColor ColorMarcas();

// The picture of a map from the program's resources, at the screen's
// resolution so that text sizes in points match the window's.
QImage CargarImagenMapa(int mapa);

// A point in map units as a pixel of a picture of the given size.
QPointF PixelMapa(const GeometriaMapa& g, const QSize& tamanyo, double x, double y);

// Draws on `dibujo`, which holds the map's clean picture.
void DibujarMapa(QImage& dibujo, int mapa, const GeometriaMapa& g, const OpcionesRejilla& opciones,
                 const ContenidoMapa& contenido);
