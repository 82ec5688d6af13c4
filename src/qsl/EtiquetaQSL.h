#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "platform/Printer.h"
#include "qsl/ConfigQSL.h"

// The QSL label: its twenty text elements and its lines in the two formats,
// the layout that places them, the texts a queued contact gives them, and
// printing one label through the printing surface. Everything here is pure:
// the windows hold a MuestraQSL, show it and hand it to the printers.
//
// Lengths are twips from the label's (the frame's) top-left corner.
namespace qsl {

// The five font groups, in the order the settings store them.
enum Grupo : int { GIndicativo, GCabecera, GDatosQSO, GTextoUsuario, GAdicionales, kGrupos };

// The label's text elements.
enum Elemento : int {
    Lindicativo,
    LToRadio,
    LDate,
    LTime,
    LRST,
    LMHz,
    L2Way,
    LFecha,
    LHora,
    LHora2,
    LControl,
    LControl2,  // the serial part of the report; the queue window only
    LFrecuencia,
    LFrecuencia2,
    LModo,
    LSuLocator,
    LMiLocator,
    LInfo,
    LComentario,
    LTextoUsuario,
    kElementos
};

Grupo GrupoDe(Elemento e);

// The font and colour a group gives its texts. An empty font name means the
// group has no font of its own: its elements keep the font they show.
struct EstiloGrupo {
    vb::PrinterFont fuente = {QString()};
    QColor color = Qt::black;
};
using EstilosGrupos = std::array<EstiloGrupo, kGrupos>;

// The styles of the five stored font groups.
EstilosGrupos EstilosDe(const ConfigQSL& config);

// One text element, sized to its text in its font.
struct ElementoEtiqueta {
    QString texto;
    vb::PrinterFont fuente;
    QColor color = Qt::black;
    bool visible = true;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    // Sets the text and measures it again.
    void SetTexto(const QString& t);
    void SetEstilo(const EstiloGrupo& estilo);
    void Medir();

private:
    // What the sizes were last measured for: a label sets the same text
    // and font again and again.
    QString textoMedido_;
    vb::PrinterFont fuenteMedida_;
    bool medido_ = false;
};

struct LineaEtiqueta {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Lines of the grid format: LineaH1..H3, then LineaV1..V7.
inline constexpr int kLineaH1 = 0;
inline constexpr int kLineaV1 = 3;
// Underlines of the free format: Line1..Line5.
inline constexpr int kLine1 = 0;

// One format's frame: the label as large as the sheet's label, 250 twips
// higher for its title.
struct MarcoEtiqueta {
    double ancho = 0;
    double alto = 0;
    bool visible = true;
    std::array<ElementoEtiqueta, kElementos> e;
    std::array<LineaEtiqueta, 10> linea;  // format 1: ten; format 2: the first five
    int NumeroLineas(int formato) const { return formato == 0 ? 10 : 5; }
};

// Column measures: format 1 the distance of each vertical line from the
// first; format 2 the widths of the five underlines, then 0 and 0.
using Posiciones = std::array<double, 7>;

// A label window's sample: both formats' frames with their starting texts
// and fixed places.
struct MuestraQSL {
    MuestraQSL();
    std::array<MarcoEtiqueta, 2> marco;
    Posiciones posiciones{};
};

// Applies the groups that have a font name to their elements in both frames.
void AplicarEstilos(MuestraQSL& m, const EstilosGrupos& estilos);

// ---------------------------------------------------------------- the settings dialog's sample

// What the settings dialog's controls say.
struct OpcionesMuestra {
    int formato = 0;            // tab shown: 0 format 1, 1 format 2
    bool info = true;           // the optional lines
    bool locatorPropio = true;  // the own-locator list is not at "never"
    bool locatorCorr = true;    // the other station's locator list is not at "never"
    bool propagacion = true;    // the propagation list is not at "never"
    bool comentario = true;
    bool usuario = true;
    bool ingles = true;
    bool soloMHz = false;
};

// Composes the sample from sample texts, lays out the frame of the chosen
// format and records its column measures in m.posiciones.
void ComponerMuestraQSL(MuestraQSL& m, const OpcionesMuestra& o, const EstilosGrupos& estilos, double ancho,
                        double alto);

// ---------------------------------------------------------------- a queued contact

// The columns of a queue row the label uses.
struct DatosCola {
    QString Indicativo;
    QDateTime FechaHora;
    std::optional<QDateTime> FechaHoraFin;
    QString RST;
    double Frecuencia = 0;
    double FrecDown = 0;
    QString Modo;
    QString SuLocator;
    QString MiLocator;
    QString Propa;
    QString Observaciones;
};

// The label's texts.
QString FormatearFechaEtiqueta(const QDateTime& fecha, bool ingles);
QString ObtenerReporte(const QString& rst);
QString ObtenerNroSerie(const QString& rst);
QString TextoFrecuencia(double mhz, bool soloMHz);
QString ObtenerMiLocator(const QString& locator, const QString& locatorHabitual);
QString ObtenerTextoPropagacion(const QString& codigo);

// The three rules of the optional lines for one contact.
bool ReglaLocatorPropio(const ConfigQSL& a, const DatosCola& d, const QString& locatorHabitual);
bool ReglaLocatorCorr(const ConfigQSL& a, const DatosCola& d);
bool ReglaPropagacion(const ConfigQSL& a, const DatosCola& d);

// Fills the sample from a queued contact and lays out the frame of the
// settings' format with the stored column measures. A row whose call sign is
// one of textosEnBlanco (the blank-label text in each language) is a blank
// label.
void CargarMuestraCola(MuestraQSL& m, const DatosCola& d, const ConfigQSL& a, const QStringList& textosEnBlanco,
                       const QString& locatorHabitual, double ancho, double alto);

// ---------------------------------------------------------------- printing one label

// Which optional texts a label prints, as its window decides them.
struct CondicionesImpresion {
    bool suLocator = false;
    bool adicionales = false;
    bool miLocator = false;
    bool propagacion = false;
    bool comentario = false;
    bool usuario = false;
};

CondicionesImpresion CondicionesMuestra(const OpcionesMuestra& o);
CondicionesImpresion CondicionesCola(const ConfigQSL& a, const DatosCola& d, const QString& locatorHabitual);

// How the two windows differ on paper.
struct VarianteImpresion {
    bool conControl2 = false;   // the serial on the second row (the queue window)
    bool centrarDatos = false;  // format 2: data texts centred in their columns (the queue window)
};

// Prints the frame of a format at (x, y) of the page: the texts of the
// sample and their measured sizes, the column measures, and each group's
// font and colour as the sample's elements of that group show them (a group
// without a font of its own prints in the font its sample shows). Neither
// starts nor ends a page; the lines are black.
void ImprimirFormato1(vb::Printer& p, const MarcoEtiqueta& m, double x, double y, const Posiciones& pos,
                      const CondicionesImpresion& c, const VarianteImpresion& v);
void ImprimirFormato2(vb::Printer& p, const MarcoEtiqueta& m, double x, double y, const Posiciones& pos,
                      const CondicionesImpresion& c, const VarianteImpresion& v);

// The colour mode of sheets printed with these groups: colour when any group
// colour is not black.
int ModoColor(const EstilosGrupos& estilos);

}  // namespace qsl
