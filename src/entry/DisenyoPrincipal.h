#pragma once

#include <optional>

// The main window's design: its client size, the entry frame's fourteen
// rows and the places of their fields, in twips from the frame's corner.
// The window's layout spreads the rows from here when it is resized.
namespace disenyo {

// Client area of the design, in pixels, below the menu bar.
inline constexpr int kAnchoCliente = 632;
inline constexpr int kAltoCliente = 407;
// Outer size of the design, in twips (borders, caption and menu bar on top
// of the client area), as the layout's formulas measure the window.
inline constexpr double kAnchoExterior = 9600;
inline constexpr double kAltoExterior = 6780;
// What the outer size adds to the client area, in twips: the borders, and
// on top the caption and the menu bar. The window's stored size counts
// them so, whatever the desktop's frame.
inline constexpr double kMarcoAncho = 120;
inline constexpr double kMarcoAlto = 675;
// The toolbar's strip at the top of the client area, in pixels.
inline constexpr int kAltoBarra = 31;

// The entry frame's corner on the client area, below the toolbar's strip.
inline constexpr double kIzquierdaMarco = 60;
inline constexpr double kArribaMarco = 465;

// Rows: row 0 at 270, row 13 at the window's height less 1530.
inline constexpr double kArribaFila0 = 270;
inline constexpr double kArribaFila13 = kAltoExterior - 1530;
inline constexpr double kPaso = (kArribaFila13 - kArribaFila0) / 13;
inline constexpr double ArribaFila(int k) { return kArribaFila0 + k * kPaso; }
// An input control sits 50 twips above its row's top, a leader line 150
// below it.
inline constexpr double kSubidaControl = -50;
inline constexpr double kBajadaLinea = 150;
inline constexpr double kAltoControl = 330;
inline constexpr double kAltoRotulo = 240;

inline constexpr double kIzquierdaRotulo = 120;
inline constexpr double kDosPuntos = 1590;
inline constexpr double kIzquierdaControl = 1710;
inline constexpr double kIzquierdaFlechaSubida = 1710;
inline constexpr double kIzquierdaFlechaBajada = 3330;

// The information panel and the Aceptar button.
inline constexpr double kIzquierdaPanel = 4680;
inline constexpr double kArribaPanel = 135;
inline constexpr double AnchoPanel() { return kAnchoExterior - kIzquierdaPanel - 260; }
inline constexpr double AltoPanel() { return kPaso * 8.8; }
inline constexpr double kAnchoAceptar = 1600;
inline constexpr double kAltoAceptar = 450;
inline constexpr double IzquierdaAceptar() { return kAnchoExterior - 1860; }
inline constexpr double ArribaAceptar() { return kAltoExterior - 1965; }

// One field of a row: its caption, leader line, colon and input control
// (any of them absent where the name is null).
struct CampoFila {
    int fila;
    const char* rotulo;
    const char* linea;
    const char* dosPuntosNombre;
    const char* control;
    double izquierdaRotulo;
    double dosPuntos;
    double izquierdaControl;
    double anchoControl;
};

inline constexpr CampoFila kCamposFilas[] = {
    {0, "LRegNo", "Line2", "Label2", nullptr, kIzquierdaRotulo, kDosPuntos, 0, 0},
    {1, "LFecha", "Line1", "Label1", "MEFecha", kIzquierdaRotulo, kDosPuntos, kIzquierdaControl, 1230},
    {1, "LHora", "Line19", "Label19", "MEHora", 3060, 3600, 3690, 750},
    {2, "LIndicativo", "Line14", "Label14", "TBIndicativo", kIzquierdaRotulo, kDosPuntos, kIzquierdaControl, 1800},
    {3, "LControlEnv", "Line3", "Label3", "TBControlEnv", kIzquierdaRotulo, kDosPuntos, kIzquierdaControl, 750},
    {3, "LControlRec", "Line15", "Label15", "TBControlRec", 2580, 3600, 3690, 750},
    {4, "LFrecuencia", "Line4", "Label4", "TBFrecuencia", kIzquierdaRotulo, kDosPuntos, 1890, 1080},
    {4, nullptr, nullptr, "Label22", "TBFrecDown", 0, 3510, 3600, 1080},
    {5, "LModo", "Line5", "Label5", "CModo", kIzquierdaRotulo, kDosPuntos, kIzquierdaControl, 1080},
    {5, nullptr, nullptr, nullptr, "CBSWL", 0, 0, 3060, 1200},
    {6, "LQSLE", "Line6", "Label6", "CQSLE", kIzquierdaRotulo, kDosPuntos, kIzquierdaControl, 750},
    {6, "LQSLR", "Line16", "Label16", "CQSLR", 2580, 3600, 3690, 750},
    {7, "LTipoPropa", "Line7", "Label7", "CTipoPropa", kIzquierdaRotulo, kDosPuntos, kIzquierdaControl, 1080},
    {8, "LLocator", "Line8", "Label8", "TBLocator", kIzquierdaRotulo, kDosPuntos, kIzquierdaControl, 1080},
    {9, "LNombre", "Line9", "Label9", "TBNombre", kIzquierdaRotulo, kDosPuntos, kIzquierdaControl, 2070},
    {9, "LPoblacion", "Line10", "Label10", "TBPoblacion", 3900, 4860, 4950, 1920},
    {9, "LQSLManager", "Line20", "Label24", "TBQSLManager", 6990, 7920, 8010, 1260},
    {10, "LObservaciones", "Line11", "Label11", "TBObservaciones", kIzquierdaRotulo, kDosPuntos, kIzquierdaControl,
     7560},
    {11, "LOutPwr", "Line22", "Label27", "TBOutPwr", kIzquierdaRotulo, kDosPuntos, kIzquierdaControl, 1080},
    {11, "LRig", "Line23", "Label28", "TBRig", 2910, 3600, 3690, 3000},
    {12, "LQSOCompleto", "Line12", "Label13", "CQSOCompleto", kIzquierdaRotulo, kDosPuntos, kIzquierdaControl, 900},
    {12, "LHoraFin", "Line17", "Label17", "MEHoraFin", 2730, 3690, 3780, 750},
    {12, nullptr, nullptr, nullptr, "CBRandom", 0, 0, 4800, 1500},
    {13, "LMiIndicativo", "Line13", "Label12", "TBMiIndicativo", kIzquierdaRotulo, kDosPuntos, kIzquierdaControl, 1800},
    {13, "LMiLocator", "Line18", "Label18", "TBMiLocator", 3780, 4860, 4950, 1080},
};

// Where the window's layout puts the entry frame, the rows and the panel
// for a size of the window. Each part is set only from the size the window
// is designed for upwards; below it the part keeps its last places.
struct Disposicion {
    // The entry frame's width and height, in pixels.
    std::optional<int> anchoMarco;
    std::optional<int> altoMarco;

    struct Filas {
        double arriba[14];  // the caption label's top of each row, twips
        float paso;
        double arribaAceptar;
        double altoPanel;    // SSTab1
        double altoRejilla;  // FGQSOs
    };
    std::optional<Filas> filas;

    struct Anchos {
        double izquierdaAceptar;
        double anchoPanel;    // SSTab1
        double anchoRejilla;  // FGQSOs
        double anchoBandas;   // LP(19) to LP(22), LFondo
        double anchoAvisoDXCC;
        double anchoZona;  // LVZona, CBDXCC(0)
    };
    std::optional<Anchos> anchos;
};

// The layout of a window of outer width and height `ancho` and `alto`
// (twips) whose client area is `anchoCliente` by `altoCliente` pixels.
Disposicion CalcularDisposicion(double ancho, double alto, int anchoCliente, int altoCliente);

}  // namespace disenyo
