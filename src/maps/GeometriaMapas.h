#pragma once

// The arithmetic of the five maps: their geometry, where a square lies on a
// map, which map a contact or a list opens on, the grid options and how
// they pull each other along, and the scroll positions of the viewport.
// Pure functions of their arguments and of the corner squares loaded at
// start.

#include <QRectF>
#include <QString>

#include <array>
#include <vector>

// Map indexes, as the corner squares number them.
inline constexpr int kMapaEuropa = 0;
inline constexpr int kMapaMundo = 1;
inline constexpr int kMapaUSA = 2;
inline constexpr int kMapaAsia = 3;
inline constexpr int kMapaAustralia = 4;
inline constexpr int kNumMapas = 5;

// One map's picture in map units: x eastwards in degrees of longitude, y
// southwards in degrees of latitude, both from the upper-left corner of its
// upper-left square.
struct GeometriaMapa {
    float AnchoGrados;
    float AltoGrados;
    // Position of the first field boundary (may lie outside the picture).
    int PrimeraLineaVert;
    int PrimeraLineaHoriz;
    // Field letters west to east and north to south.
    QString LetrasLongitud;
    QString LetrasLatitud;
    // 1-based place in both letter strings of the field right of and below
    // the first boundaries.
    int PrimeraLetra;
    float DespXLetras;
    float DespYLetras;
    int TamanyoLetras;
    float DespXNumeros;
    float DespYNumeros;
    int TamanyoNumeros;
};

std::array<GeometriaMapa, kNumMapas> TablaGeometria();

// The file of a map's picture among the program's resources.
QString RecursoMapa(int mapa);

// "QSO" is a contact map; these are the kinds that mark a list of squares.
bool EsMapaLista(const QString& mapa);

// Column (2 degrees each, eastwards) and row (1 degree each, southwards) of
// a square on the map whose upper-left square is given; only the first
// four characters count.
int ColumnaCuadricula(const QString& supIzq, const QString& cuadricula);
int FilaCuadricula(const QString& supIzq, const QString& cuadricula);

// The box a square covers on a map, in map units: 2 wide and 1 high.
QRectF CajaCuadricula(const QString& supIzq, const QString& cuadricula);

// A text of the grid and the map units of its upper-left corner.
struct Rotulo {
    double x;
    double y;
    QString texto;
    bool operator==(const Rotulo&) const = default;
};
// The two-letter names of the fields, near their upper-left corners, west
// to east and north to south; some fall outside the picture.
std::vector<Rotulo> NombresCampos(const GeometriaMapa& g);
// The two digits of every square of a regional map whose upper-left square
// is given.
std::vector<Rotulo> NumerosCuadriculas(const GeometriaMapa& g, const QString& supIzq);

// The map a window opens on.
int ElegirMapa(const QString& mapa, const QString& locator, const QString& miLocator, const QString& tipoDeMapa);

// The three grid options: fields with their names, squares, square numbers.
struct OpcionesRejilla {
    bool Cuadriculas = false;
    bool Pequenyas = false;
    bool Numeros = false;
    bool operator==(const OpcionesRejilla&) const = default;
};

// The option commands keep numbers only with the fine grid and the fine
// grid only with the coarse one.
OpcionesRejilla AlternarCuadriculas(OpcionesRejilla o);
OpcionesRejilla AlternarPequenyas(OpcionesRejilla o);
OpcionesRejilla AlternarNumeros(OpcionesRejilla o);

// Scroll bar values.
// The value that keeps a bar's relative place when its maximum changes.
int ValorConMaximoNuevo(int valor, int maximoViejo, int maximoNuevo);

// Where the viewport stands on a contact map, in percent of each bar (0 the
// left or top end, 100 the other): centred on the middle of the contact.
// visibleX and visibleY are the percentages of the map's width and height
// that the viewport shows.
struct PosicionVista {
    double h = 0;
    double v = 0;
};
PosicionVista CentrarQSO(int mapa, const GeometriaMapa& g, const QString& locator, const QString& miLocator,
                         double visibleX, double visibleY);
// A bar's value at a percentage of its maximum.
int ValorBarra(double porcentaje, int maximo);
