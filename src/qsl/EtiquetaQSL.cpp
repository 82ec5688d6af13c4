/*
 * Lays out and prints the two QSL label frames, all in twips: the settings dialog's sample and the
 * label of one queued contact. EstilosDe turns the stored fonts into group styles, and
 * AplicarEstilos copies them onto every element of a group that has a font name.
 * ComponerMuestraQSL or CargarMuestraCola then set visibility and texts (each setter measures
 * again), then rows (FilasFormato*) and then columns (Columnas*), in that order, since every
 * position is worked out from measured widths and heights. The sample writes its column offsets
 * into m.posiciones, the queue reads them back from ConfigQSL.PosLinea, and ImprimirFormato1/2
 * rebuild the positions from those offsets when printing.
 */
#include "qsl/EtiquetaQSL.h"

#include <cmath>

#include "core/Utilidades.h"
#include "platform/Twips.h"
#include "platform/VB.h"

namespace qsl {

namespace {

// Frame 0 is the grid format (FmtoEtiq 0) and frame 1 the free format. Rows of the free format
// overlap by kOctavo (25 / 8), and kHueco separates a column's text from its line.
constexpr double kPaso = 25;       // vertical step
constexpr double kOctavo = 3.125;  // an eighth of the vertical step
constexpr double kHueco = 70;      // horizontal gap

// Elements of each group, and the one whose font a printed group takes.
constexpr std::array<Elemento, kGrupos> kRepresentante = {Lindicativo, LToRadio, LFecha, LTextoUsuario, LMiLocator};

}  // namespace

// Each element not listed (the two locators, the propagation info, the comment) falls through to
// GAdicionales, so a new element joins that group unless it is added here.
Grupo GrupoDe(Elemento e) {
    switch (e) {
        case Lindicativo:
            return GIndicativo;
        case LToRadio:
        case LDate:
        case LTime:
        case LRST:
        case LMHz:
        case L2Way:
            return GCabecera;
        case LFecha:
        case LHora:
        case LHora2:
        case LControl:
        case LControl2:
        case LFrecuencia:
        case LFrecuencia2:
        case LModo:
            return GDatosQSO;
        case LTextoUsuario:
            return GTextoUsuario;
        default:
            return GAdicionales;
    }
}

// Groups are read in the stored column order. The name is copied even when it is empty, and
// AplicarEstilos then skips that group. The colour is taken for every group, named or not.
EstilosGrupos EstilosDe(const ConfigQSL& config) {
    EstilosGrupos estilos;
    for (int g = 0; g < kGrupos; ++g) {
        const FuenteGrupo& f = config.Fuentes[g];
        // A stored size of 0 or less becomes 8 points: FontSize 0 gives 8.0, FontSize 10 gives
        // 10.0.
        estilos[g].fuente = {f.FontName,      f.FontSize > 0 ? double(f.FontSize) : 8.0,
                             f.FontBold,      f.FontItalic,
                             f.FontUnderline, f.FontStrikethru};
        estilos[g].color = vb::PackedColor(quint32(f.FontColor));
    }
    return estilos;
}

// Both setters measure again, so width and height always match the current text and font that the
// layout functions read.
void ElementoEtiqueta::SetTexto(const QString& t) {
    texto = t;
    Medir();
}

void ElementoEtiqueta::SetEstilo(const EstiloGrupo& estilo) {
    fuente = estilo.fuente;
    color = estilo.color;
    Medir();
}

// Measures only when the text or the font differs from the last measured pair, so setting the same
// text again costs nothing. Code that assigns texto or fuente directly must call Medir itself.
void ElementoEtiqueta::Medir() {
    if (medido_ && texto == textoMedido_ && fuente == fuenteMedida_) return;
    const QSizeF size = vb::TextSizeTwips(fuente, texto);
    width = size.width();
    height = size.height();
    textoMedido_ = texto;
    fuenteMedida_ = fuente;
    medido_ = true;
}

// Every element of both frames gets a starting font, a bold call sign and sample texts, and is
// measured. Fixed anchors follow: the first horizontal and vertical lines and some left edges of
// frame 0, and the title and call sign of frame 1.
MuestraQSL::MuestraQSL() {
    vb::PrinterFont inicial;
    inicial.Name = QStringLiteral("MS Sans Serif");
    inicial.Size = 8.25;
    for (MarcoEtiqueta& f : marco) {
        for (int i = 0; i < kElementos; ++i) f.e[i].fuente = inicial;
        f.e[Lindicativo].fuente.Bold = true;
        f.e[Lindicativo].texto = QStringLiteral("VP2V/WA3XXX/MM");
        f.e[LHora].texto = QStringLiteral("11:00");
        f.e[LHora2].texto = QStringLiteral("11:23");
        f.e[LControl].texto = QStringLiteral("599");
        f.e[LControl2].texto = QStringLiteral("001");
        f.e[LModo].texto = QStringLiteral("RTTY");
        f.e[LRST].texto = QStringLiteral("RST");
        f.e[LMHz].texto = QStringLiteral("MHz");
        // Needed here because the fields above were written directly, not through the setters.
        for (ElementoEtiqueta& e : f.e) e.Medir();
    }
    MarcoEtiqueta& f1 = marco[0];
    // The first horizontal line is the top anchor of FilasFormato1. Only x1 of the other two is
    // set, because their y comes from FilasFormato1 and their x2 from CierreFormato1.
    f1.linea[kLineaH1] = {60, 270, 60, 270};
    f1.linea[kLineaH1 + 1].x1 = 60;
    f1.linea[kLineaH1 + 2].x1 = 60;
    f1.linea[kLineaV1] = {45, 270, 45, 270};
    for (int k : {1, 3, 4, 6}) f1.linea[kLineaV1 + k].y1 = 285;
    for (int k : {2, 5}) f1.linea[kLineaV1 + k].y1 = 270;
    // The call sign's left edge is where ColumnasMuestraFormato1 starts chaining columns.
    f1.e[Lindicativo].left = 120;
    f1.e[LSuLocator].left = 105;
    f1.e[LMiLocator].left = 75;
    f1.e[LTextoUsuario].left = 60;

    // FilasFormato2 starts from these two tops and moves one of them so the title and the call
    // sign share a bottom.
    MarcoEtiqueta& f2 = marco[1];
    f2.e[LToRadio].left = 195;
    f2.e[LToRadio].top = 210;
    f2.e[Lindicativo].top = 225;
    for (Elemento e : {LFecha, LMiLocator, LComentario, LTextoUsuario}) f2.e[e].left = 180;
}

// A group with an empty font name is skipped, so its elements keep the font they already have. For
// each group every element is tested with GrupoDe.
void AplicarEstilos(MuestraQSL& m, const EstilosGrupos& estilos) {
    for (int g = 0; g < kGrupos; ++g) {
        if (estilos[g].fuente.Name.isEmpty()) continue;
        for (MarcoEtiqueta& f : m.marco)
            for (int i = 0; i < kElementos; ++i)
                if (GrupoDe(Elemento(i)) == g) f.e[i].SetEstilo(estilos[g]);
    }
}

namespace {

// Sets both frames, visible or not. 250 twips are added to the given height.
void Tamanyo(MuestraQSL& m, double ancho, double alto) {
    for (MarcoEtiqueta& f : m.marco) {
        f.ancho = ancho;
        f.alto = alto + 250;
    }
}

// Words of the label in its own language.
void PalabrasEtiqueta(MuestraQSL& m, bool ingles) {
    // Frame 0 gets the upper-case grid header "TO RADIO", frame 1 the inline title "To Radio:".
    for (int i = 0; i < 2; ++i) {
        auto& e = m.marco[i].e;
        if (i == 0)
            e[LToRadio].SetTexto(ingles ? QStringLiteral("TO RADIO") : QStringLiteral("A RADIO"));
        else
            e[LToRadio].SetTexto(ingles ? QStringLiteral("To Radio:") : QStringLiteral("A Radio:"));
        e[LDate].SetTexto(ingles ? QStringLiteral("DATE") : QStringLiteral("FECHA"));
        e[LTime].SetTexto(ingles ? QStringLiteral("UTC") : QStringLiteral("HORA"));
        e[L2Way].SetTexto(ingles ? QStringLiteral("2Way") : QStringLiteral("MODO"));
    }
}

// Example: izquierda 100, derecha 500, width 200 gives left = (500 - 100 - 200) / 2 + 100 = 200. A
// text wider than the span starts left of izquierda.
void CentrarEntre(ElementoEtiqueta& e, double izquierda, double derecha) {
    e.left = (derecha - izquierda - e.width) / 2 + izquierda;
}

// Format 1 rows, the same for the sample and a queued contact.
void FilasFormato1(MarcoEtiqueta& f, bool adicionales) {
    // Rows from the top down: headers one step below the first line, the second line under the
    // headers, the first data row, the second data row under the taller of call sign and date, the
    // third line, then the optional extras row and the user text. For example, with the first line
    // at 270 and headers 195 high, the headers sit at 295 and the second line at 490.
    auto& e = f.e;
    auto& l = f.linea;
    double y = l[kLineaH1].y1 + kPaso;
    for (Elemento h : {LToRadio, LDate, LTime, LRST, LMHz, L2Way}) e[h].top = y;
    y = e[LToRadio].top + e[LToRadio].height;
    l[kLineaH1 + 1].y1 = l[kLineaH1 + 1].y2 = y;
    y = l[kLineaH1 + 1].y1 + kPaso;
    for (Elemento d : {Lindicativo, LFecha, LHora, LControl, LFrecuencia, LModo}) e[d].top = y;
    // The call sign and the date use different groups, so their heights can differ. The taller one
    // decides.
    y = e[Lindicativo].top + std::max(e[Lindicativo].height, e[LFecha].height);
    for (Elemento d : {LSuLocator, LHora2, LFrecuencia2, LControl2}) e[d].top = y;
    y = e[LHora2].top + e[LHora2].height;
    l[kLineaH1 + 2].y1 = l[kLineaH1 + 2].y2 = y;
    y = l[kLineaH1 + 2].y1 + kPaso;
    if (adicionales) {
        for (Elemento d : {LMiLocator, LInfo, LComentario}) e[d].top = y;
        // The user text goes an eighth of a step below the extras row. Without extras it takes the
        // extras row's place.
        y = e[LMiLocator].top + e[LMiLocator].height + kOctavo;
    }
    e[LTextoUsuario].top = y;
    // All seven vertical lines end at the third horizontal line, so the grid closes there.
    for (int k = 0; k < 7; ++k) l[kLineaV1 + k].y2 = l[kLineaH1 + 2].y1;
}

// Format 1 after its vertical lines are placed: extras, grid width, headers.
void CierreFormato1(MarcoEtiqueta& f) {
    auto& e = f.e;
    auto& l = f.linea;
    e[LInfo].left = e[LMiLocator].left + e[LMiLocator].width + 200;
    e[LComentario].left = e[LInfo].left + e[LInfo].width + 200;
    for (int k = 0; k < 3; ++k) l[kLineaH1 + k].x2 = l[kLineaV1 + 6].x1;
    const std::array<Elemento, 6> cabeceras = {LToRadio, LDate, LTime, LRST, LMHz, L2Way};
    for (int k = 0; k < 6; ++k) CentrarEntre(e[cabeceras[k]], l[kLineaV1 + k].x1, l[kLineaV1 + k + 1].x1);
}

// A vertical line, so both ends share the x.
void PonerLineaV(MarcoEtiqueta& f, int k, double x) { f.linea[kLineaV1 + k].x1 = f.linea[kLineaV1 + k].x2 = x; }

void ColumnasMuestraFormato1(MarcoEtiqueta& f, Posiciones& pos) {
    auto& e = f.e;
    auto& l = f.linea;
    const auto v = [&](int k) { return l[kLineaV1 + k].x1; };
    PonerLineaV(f, 1, e[Lindicativo].left + e[Lindicativo].width + kHueco);
    e[LFecha].left = v(1) + kHueco;
    PonerLineaV(f, 2, e[LFecha].left + e[LFecha].width + kHueco);
    e[LHora].left = e[LHora2].left = v(2) + kHueco;
    PonerLineaV(f, 3, e[LHora].left + e[LHora].width + kHueco);
    e[LControl].left = v(3) + kHueco;
    PonerLineaV(f, 4, e[LControl].left + e[LControl].width + kHueco);
    e[LFrecuencia].left = e[LFrecuencia2].left = v(4) + kHueco;
    PonerLineaV(f, 5, e[LFrecuencia].left + e[LFrecuencia].width + kHueco);
    e[LModo].left = v(5) + kHueco;
    PonerLineaV(f, 6, e[LModo].left + e[LModo].width + kHueco);
    CierreFormato1(f);
    pos[0] = 0;
    for (int k = 1; k < 7; ++k) pos[k] = v(k) - v(0);
}

void ColumnasColaFormato1(MarcoEtiqueta& f, const Posiciones& pos) {
    auto& e = f.e;
    const auto& l = f.linea;
    for (int k = 1; k < 7; ++k) PonerLineaV(f, k, pos[k]);
    CierreFormato1(f);
    const auto v = [&](int k) { return l[kLineaV1 + k].x1; };
    // The two rows of each column. Single-row columns list their element twice, and centring it
    // twice gives the same result.
    const std::array<std::array<Elemento, 2>, 6> datos = {{{Lindicativo, Lindicativo},
                                                           {LFecha, LFecha},
                                                           {LHora, LHora2},
                                                           {LControl, LControl2},
                                                           {LFrecuencia, LFrecuencia2},
                                                           {LModo, LModo}}};
    for (int k = 0; k < 6; ++k)
        for (Elemento d : datos[k]) CentrarEntre(e[d], v(k), v(k + 1));
}

// Format 2 rows, the same for the sample and a queued contact.
void FilasFormato2(MarcoEtiqueta& f, bool reservarSuLocator, bool adicionales, bool comentario) {
    // Bottom-aligns the title and the call sign by moving the shorter one down. Example: call sign
    // at 225 and 240 high, title 195 high, puts the title at 270. The rows below then start an
    // eighth of a step above the previous row's bottom.
    auto& e = f.e;
    auto& l = f.linea;
    ElementoEtiqueta& titulo = e[LToRadio];
    ElementoEtiqueta& indicativo = e[Lindicativo];
    if (titulo.height > indicativo.height)
        indicativo.top = titulo.top + titulo.height - indicativo.height;
    else
        titulo.top = indicativo.top + indicativo.height - titulo.height;
    double y = indicativo.top + indicativo.height - kOctavo;
    if (reservarSuLocator) {
        e[LSuLocator].top = y;
        y = e[LSuLocator].top + e[LSuLocator].height;
    }
    // Two steps of space before the header row.
    y += 2 * kPaso;
    for (Elemento h : {LDate, LTime, LMHz, L2Way, LRST}) e[h].top = y;
    y = e[LDate].top + e[LDate].height;
    // One underline per column, all at the bottom of the header row.
    for (int k = 0; k < 5; ++k) l[kLine1 + k].y1 = l[kLine1 + k].y2 = y;
    y = l[kLine1].y1 + kPaso;
    for (Elemento d : {LFecha, LHora, LFrecuencia, LModo, LControl}) e[d].top = y;
    y = e[LFecha].top + e[LFecha].height - kOctavo;
    for (Elemento d : {LHora2, LFrecuencia2, LControl2}) e[d].top = y;
    y = e[LHora2].top + e[LHora2].height + 2 * kPaso;
    if (adicionales) {
        e[LMiLocator].top = e[LInfo].top = y;
        y = e[LInfo].top + e[LInfo].height - kOctavo;
        if (comentario) {
            e[LComentario].top = y;
            y = e[LComentario].top + e[LComentario].height - kOctavo;
        }
    }
    e[LTextoUsuario].top = y;
}

// Header order matches the data columns: date, time, MHz, mode, report.
constexpr std::array<Elemento, 5> kCabeceras2 = {LDate, LTime, LMHz, L2Way, LRST};

// Each header is centred over its underline's span.
void CentrarCabeceras2(MarcoEtiqueta& f) {
    for (int k = 0; k < 5; ++k) CentrarEntre(f.e[kCabeceras2[k]], f.linea[kLine1 + k].x1, f.linea[kLine1 + k].x2);
}

// The call sign goes kHueco right of the title, with its partner's locator under it. Data columns
// chain from the date with kHueco gaps, the report column with two. Each underline spans its data
// text exactly, and the lengths become pos[0..4] with pos[5] and pos[6] zero, the free-format
// meaning of PosLinea.
void ColumnasMuestraFormato2(MarcoEtiqueta& f, bool locatorPropio, Posiciones& pos) {
    auto& e = f.e;
    auto& l = f.linea;
    e[Lindicativo].left = e[LToRadio].left + e[LToRadio].width + kHueco;
    e[LSuLocator].left = e[Lindicativo].left;
    e[LHora].left = e[LHora2].left = e[LFecha].left + e[LFecha].width + kHueco;
    e[LFrecuencia].left = e[LFrecuencia2].left = e[LHora].left + e[LHora].width + kHueco;
    e[LModo].left = e[LFrecuencia].left + e[LFrecuencia].width + kHueco;
    e[LControl].left = e[LModo].left + e[LModo].width + 2 * kHueco;
    // When my locator is shown, the propagation info follows it after three gaps. Otherwise the
    // info takes my locator's place.
    e[LInfo].left = locatorPropio ? e[LMiLocator].left + e[LMiLocator].width + 3 * kHueco : e[LMiLocator].left;
    const std::array<Elemento, 5> datos = {LFecha, LHora, LFrecuencia, LModo, LControl};
    for (int k = 0; k < 5; ++k) {
        l[kLine1 + k].x1 = e[datos[k]].left;
        l[kLine1 + k].x2 = e[datos[k]].left + e[datos[k]].width;
    }
    CentrarCabeceras2(f);
    for (int k = 0; k < 5; ++k) pos[k] = l[kLine1 + k].x2 - l[kLine1 + k].x1;
    pos[5] = pos[6] = 0;
}

// Rebuilds the underlines from the stored lengths, starting at the title's left edge. Each one
// starts kHueco after the previous one ends, and the report column two gaps after. Example: title
// at 195, lengths 1200 and 600, gives 195..1395 and then 1465..2065.
void ColumnasColaFormato2(MarcoEtiqueta& f, bool locatorPropio, const Posiciones& pos) {
    auto& e = f.e;
    auto& l = f.linea;
    e[Lindicativo].left = e[LToRadio].left + e[LToRadio].width + kHueco;
    e[LSuLocator].left = e[Lindicativo].left;
    e[LInfo].left = locatorPropio ? e[LMiLocator].left + e[LMiLocator].width + 3 * kHueco : e[LMiLocator].left;
    double x = e[LToRadio].left;
    for (int k = 0; k < 5; ++k) {
        if (k > 0) x = l[kLine1 + k - 1].x2 + (k == 4 ? 2 * kHueco : kHueco);
        l[kLine1 + k].x1 = x;
        l[kLine1 + k].x2 = x + pos[k];
    }
    CentrarCabeceras2(f);
    const std::array<std::array<Elemento, 2>, 5> datos = {
        {{LFecha, LFecha}, {LHora, LHora2}, {LFrecuencia, LFrecuencia2}, {LModo, LModo}, {LControl, LControl2}}};
    for (int k = 0; k < 5; ++k)
        for (Elemento d : datos[k]) CentrarEntre(e[d], l[kLine1 + k].x1, l[kLine1 + k].x2);
}

}  // namespace

// Texts and visibility go into both frames, but rows and columns are worked out only for the
// chosen frame, and m.posiciones is refreshed from it.
void ComponerMuestraQSL(MuestraQSL& m, const OpcionesMuestra& o, const EstilosGrupos& estilos, double ancho,
                        double alto) {
    Tamanyo(m, ancho, alto);
    AplicarEstilos(m, estilos);
    for (MarcoEtiqueta& f : m.marco) {
        auto& e = f.e;
        e[LControl2].visible = false;  // the dialog's sample has no serial
        if (o.info) {
            e[LMiLocator].visible = o.locatorPropio;
            // Texts of hidden extras are emptied. The propagation info's position uses my
            // locator's width only when my locator is shown.
            e[LMiLocator].SetTexto(!o.locatorPropio ? QString()
                                   : o.ingles       ? QStringLiteral("My Loc: GG44HH")
                                                    : QStringLiteral("Mi Loc: GG44HH"));
            e[LSuLocator].visible = o.locatorCorr;
            e[LInfo].visible = o.propagacion;
            e[LInfo].SetTexto(o.propagacion ? QStringLiteral("QSO via: SAT") : QString());
            e[LComentario].visible = o.comentario;
        } else {
            for (Elemento x : {LMiLocator, LSuLocator, LInfo, LComentario}) e[x].visible = false;
        }
        e[LTextoUsuario].visible = o.usuario;
        e[LSuLocator].SetTexto(o.ingles ? QStringLiteral("(In KK34JQ)") : QStringLiteral("(En KK34JQ)"));
        e[LComentario].SetTexto(o.ingles ? QStringLiteral("Remarks....") : QStringLiteral("Observaciones..."));
        e[LTextoUsuario].SetTexto(o.ingles ? QStringLiteral("User text....") : QStringLiteral("Texto de usuario..."));
        e[LFecha].SetTexto(o.ingles ? QStringLiteral("23/Aug/2000") : QStringLiteral("23/Ago/2000"));
        e[LFrecuencia].SetTexto(o.soloMHz ? QStringLiteral("12345") : QStringLiteral("12345.678"));
        e[LFrecuencia2].SetTexto(o.soloMHz ? QStringLiteral("12346") : QStringLiteral("12346.678"));
    }
    PalabrasEtiqueta(m, o.ingles);
    // Format 0 lays out the grid frame. Any other value lays out frame 1.
    if (o.formato == 0) {
        FilasFormato1(m.marco[0], o.info);
        ColumnasMuestraFormato1(m.marco[0], m.posiciones);
    } else {
        FilasFormato2(m.marco[1], o.locatorCorr, o.info, o.comentario);
        ColumnasMuestraFormato2(m.marco[1], o.locatorPropio, m.posiciones);
    }
}

// ---------------------------------------------------------------- texts of a queued contact

QString FormatearFechaEtiqueta(const QDateTime& fecha, bool ingles) {
    static const char* const kIngles[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static const char* const kEspanyol[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                            "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
    // An empty date gives an empty text, so no month index is looked up.
    if (EsFechaVacia(fecha)) return QString();
    // Month 1 to 12 becomes index 0 to 11, giving the form the sample shows, such as "23/Aug/2000"
    // or "23/Ago/2000".
    const int mes = fecha.date().month() - 1;
    return FechaATexto(fecha, QStringLiteral("DD")) + QLatin1Char('/') +
           QLatin1String(ingles ? kIngles[mes] : kEspanyol[mes]) + QLatin1Char('/') +
           FechaATexto(fecha, QStringLiteral("YYYY"));
}

namespace {

// Where the report and the serial part: the first blank, else the first
// "/", else the first "-"; -1 when there is none.
qsizetype Separador(const QString& s) {
    // A blank anywhere wins over a slash, and a slash over a dash. "599 001" gives 3, "59/012"
    // gives 2.
    for (QChar c : {QLatin1Char(' '), QLatin1Char('/'), QLatin1Char('-')}) {
        const qsizetype i = s.indexOf(c);
        if (i >= 0) return i;
    }
    return -1;
}

}  // namespace

// A trimmed text shorter than 5 is the whole report. Otherwise the part before the separator, or
// the first three characters when there is none. "59 012" gives "59", "599001" gives "599", "5991"
// stays "5991".
QString ObtenerReporte(const QString& rst) {
    const QString s = vb::Trim(rst);
    if (s.size() < 5) return s;
    const qsizetype sep = Separador(s);
    return sep >= 0 ? s.left(sep) : s.left(3);
}

// Mirrors ObtenerReporte: 4 characters or fewer, or no separator, give no serial. "599 001" gives
// "001", "599001" gives an empty serial.
QString ObtenerNroSerie(const QString& rst) {
    const QString s = vb::Trim(rst);
    if (s.size() <= 4) return QString();
    const qsizetype sep = Separador(s);
    return sep >= 0 ? s.mid(sep + 1) : QString();
}

// Whole MHz drop the fraction, so 14.2 gives "14". Otherwise three decimals with a point whatever
// the locale's comma: "14.200".
QString TextoFrecuencia(double mhz, bool soloMHz) {
    if (soloMHz) return vb::Format(std::floor(mhz), QStringLiteral("0"));
    return ComaAPunto(vb::Format(mhz, QStringLiteral("0.000")));
}

// An empty locator or six blanks means none was stored, so the usual locator is printed.
QString ObtenerMiLocator(const QString& locator, const QString& locatorHabitual) {
    if (locator.isEmpty() || locator == QLatin1String("      ")) return locatorHabitual;
    return locator;
}

QString ObtenerTextoPropagacion(const QString& codigo) { return QStringLiteral("QSO via: ") + codigo; }

// Codes as in ImprLinea: 1 always, 2 above 30 MHz, 3 above 30 MHz with a locator other than the
// usual one. 4 or any other code never prints. Example: 144.3 MHz with code 3 and the usual
// locator gives false.
bool ReglaLocatorPropio(const ConfigQSL& a, const DatosCola& d, const QString& locatorHabitual) {
    const bool vhf = d.Frecuencia > 30;
    return a.ImprLocPropio == 1 || (a.ImprLocPropio == 2 && vhf) ||
           (a.ImprLocPropio == 3 && vhf && d.MiLocator != locatorHabitual);
}

// Above 30 MHz means strictly above, so exactly 30 MHz counts as HF. Code 3 or any other code
// gives false.
bool ReglaLocatorCorr(const ConfigQSL& a, const DatosCola& d) {
    return a.ImprLocCorr == 1 || (a.ImprLocCorr == 2 && d.Frecuencia > 30);
}

bool ReglaPropagacion(const ConfigQSL& a, const DatosCola& d) {
    return a.ImprPropa == 1 || (a.ImprPropa == 2 && d.Frecuencia > 30);
}

namespace {

// In blank mode the date, call sign and start time are emptied, while the comment, user text, end
// time and report are still filled. The caller empties the frequencies.
void CargarDatosQSOMuestra(MarcoEtiqueta& f, const DatosCola& d, const ConfigQSL& a, bool enBlanco) {
    auto& e = f.e;
    e[LComentario].SetTexto(d.Observaciones);
    e[LTextoUsuario].SetTexto(a.TextoUsuario);
    if (enBlanco) {
        e[LFecha].SetTexto(QString());
        e[Lindicativo].SetTexto(QString());
        e[LHora].SetTexto(QString());
    } else {
        e[LFecha].SetTexto(FormatearFechaEtiqueta(d.FechaHora, a.Ingles));
        e[Lindicativo].SetTexto(d.Indicativo);
        e[LHora].SetTexto(d.FechaHora.toString(QStringLiteral("HH:mm")));
    }
    const QTime fin = d.FechaHoraFin ? d.FechaHoraFin->time() : QTime(0, 0);
    // The end time shows only when it has a non-zero hour or minute. No end time, or an end at
    // 00:00, hides it.
    e[LHora2].visible = fin.hour() != 0 || fin.minute() != 0;
    e[LHora2].SetTexto(e[LHora2].visible ? d.FechaHoraFin->toString(QStringLiteral("HH:mm")) : QString());
    // An EME contact whose report is "O" or "0" prints "O" in quotes and no serial.
    if (d.Propa == QLatin1String("EME") && (d.RST == QLatin1String("O") || d.RST == QLatin1String("0"))) {
        e[LControl].SetTexto(QStringLiteral("\"O\""));
        e[LControl2].SetTexto(QString());
    } else {
        e[LControl].SetTexto(ObtenerReporte(d.RST));
        e[LControl2].SetTexto(ObtenerNroSerie(d.RST));
    }
    e[LModo].SetTexto(d.Modo);
}

}  // namespace

// The frame is chosen by FmtoEtiq (non-zero means frame 1), and only that one is visible and laid
// out, though texts go into both. A contact whose call sign is in textosEnBlanco prints a label
// with its contact data emptied.
void CargarMuestraCola(MuestraQSL& m, const DatosCola& d, const ConfigQSL& a, const QStringList& textosEnBlanco,
                       const QString& locatorHabitual, double ancho, double alto) {
    const int formato = a.FmtoEtiq != 0 ? 1 : 0;
    m.marco[1].visible = formato == 1;
    m.marco[0].visible = formato == 0;
    Tamanyo(m, ancho, alto);
    AplicarEstilos(m, EstilosDe(a));
    const bool enBlanco = textosEnBlanco.contains(d.Indicativo);
    const bool propio = ReglaLocatorPropio(a, d, locatorHabitual);
    const bool corr = ReglaLocatorCorr(a, d);
    const bool propa = ReglaPropagacion(a, d);
    for (MarcoEtiqueta& f : m.marco) {
        auto& e = f.e;
        // Unlike the sample, a queued label shows the serial part of the report.
        e[LControl2].visible = true;
        if (a.AdicionalesYdImpr) {
            e[LMiLocator].visible = propio;
            // Named as the dialog's sample names it ("My Loc: GG44HH").
            e[LMiLocator].SetTexto(propio ? (a.Ingles ? QStringLiteral("My Loc: ") : QStringLiteral("Mi Loc: ")) +
                                                ObtenerMiLocator(d.MiLocator, locatorHabitual)
                                          : QString());
            // The partner's locator shows only when the contact has one and its rule allows it.
            e[LSuLocator].visible = !d.SuLocator.isEmpty() && corr;
            e[LInfo].visible = propa;
            e[LInfo].SetTexto(propa ? ObtenerTextoPropagacion(d.Propa) : QString());
            e[LComentario].visible = a.ComentarioYdImpr;
        } else {
            for (Elemento x : {LMiLocator, LSuLocator, LInfo, LComentario}) e[x].visible = false;
        }
        e[LTextoUsuario].visible = a.TextoUsuarioYdImpr;
        e[LSuLocator].SetTexto((a.Ingles ? QStringLiteral("(In ") : QStringLiteral("(En ")) + d.SuLocator +
                               QLatin1Char(')'));
    }
    PalabrasEtiqueta(m, a.Ingles);
    for (MarcoEtiqueta& f : m.marco) CargarDatosQSOMuestra(f, d, a, enBlanco);
    for (MarcoEtiqueta& f : m.marco) {
        auto& e = f.e;
        if (enBlanco) {
            e[LFrecuencia].SetTexto(QString());
            e[LFrecuencia2].SetTexto(QString());
        } else {
            e[LFrecuencia].SetTexto(TextoFrecuencia(d.Frecuencia, a.SoloMHz));
            // Without a downlink frequency the second frequency is hidden.
            e[LFrecuencia2].visible = d.FrecDown != 0;
            e[LFrecuencia2].SetTexto(d.FrecDown != 0 ? TextoFrecuencia(d.FrecDown, a.SoloMHz) : QString());
        }
    }
    if (formato == 0) {
        FilasFormato1(m.marco[0], a.AdicionalesYdImpr);
        ColumnasColaFormato1(m.marco[0], a.PosLinea);
    } else {
        // Only the rule (corr) decides whether a row is reserved for the partner's locator. A
        // comment row needs both extras and comment.
        FilasFormato2(m.marco[1], corr, a.AdicionalesYdImpr, a.AdicionalesYdImpr && a.ComentarioYdImpr);
        ColumnasColaFormato2(m.marco[1], propio, a.PosLinea);
    }
}

// ---------------------------------------------------------------- printing

CondicionesImpresion CondicionesMuestra(const OpcionesMuestra& o) {
    // In the sample, the partner's locator needs the extras switch. The other flags are copied as
    // they are, and the printers use my locator, propagation and comment only inside the extras
    // row.
    return {o.info && o.locatorCorr, o.info, o.locatorPropio, o.propagacion, o.comentario, o.usuario};
}

// The partner's locator needs the extras switch, a stored locator and its rule. My locator and
// propagation follow their rules alone, like the layout.
CondicionesImpresion CondicionesCola(const ConfigQSL& a, const DatosCola& d, const QString& locatorHabitual) {
    CondicionesImpresion c;
    c.suLocator = a.AdicionalesYdImpr && !d.SuLocator.isEmpty() && ReglaLocatorCorr(a, d);
    c.adicionales = a.AdicionalesYdImpr;
    c.miLocator = ReglaLocatorPropio(a, d, locatorHabitual);
    c.propagacion = ReglaPropagacion(a, d);
    c.comentario = a.ComentarioYdImpr;
    c.usuario = a.TextoUsuarioYdImpr;
    return c;
}

// Colour mode as soon as any of the five groups is not black, including groups with no font name
// of their own.
int ModoColor(const EstilosGrupos& estilos) {
    for (const EstiloGrupo& g : estilos)
        if (g.color != QColor(Qt::black)) return vb::vbPRCMColor;
    return vb::vbPRCMMonochrome;
}

namespace {

// Sets the printer's font property by property, in the order the label
// printers always have, then the group's text colour. Printed labels are
// never struck through.
void AplicarGrupo(vb::Printer& p, const MarcoEtiqueta& m, Grupo g) {
    // The group's font is read from its representative element in the frame, so it is the style
    // AplicarEstilos left on that element.
    const ElementoEtiqueta& e = m.e[kRepresentante[g]];
    p.SetFontName(e.fuente.Name);
    p.SetFontBold(e.fuente.Bold);
    p.SetFontItalic(e.fuente.Italic);
    p.SetFontUnderline(e.fuente.Underline);
    p.SetFontStrikethru(false);
    p.SetFontName(e.fuente.Name);
    p.SetFontSize(e.fuente.Size);
    p.SetTextColor(e.color);
}

// Moves the printer's current position before printing, so each text starts exactly at x, y.
void ImprimirEn(vb::Printer& p, const ElementoEtiqueta& e, double x, double y) {
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    p.PrintOnLine(e.texto);
}

}  // namespace

// Rebuilds the grid from the offsets: P(k) is pos[k - 1], so column k runs from x + P(k) to x +
// P(k + 1), and the lines run from x + P(1) to x + P(7). Example: x 1000 and offsets 0 and 1690
// centre the call sign between 1000 and 2690. The font switches before each group's texts.
void ImprimirFormato1(vb::Printer& p, const MarcoEtiqueta& m, double x, double y, const Posiciones& pos,
                      const CondicionesImpresion& c, const VarianteImpresion& v) {
    const auto& e = m.e;
    const auto P = [&](int k) { return pos[k - 1]; };
    const auto centrar = [&](Elemento el, int k, double fila) {
        ImprimirEn(p, e[el], x + P(k) + (P(k + 1) - P(k) - e[el].width) / 2, fila);
    };
    const double arriba = y + 2 * kPaso;
    double cy = arriba;
    p.Line(x + P(1), arriba, x + P(7), arriba, Qt::black);
    AplicarGrupo(p, m, GCabecera);
    cy += kPaso;
    centrar(LToRadio, 1, cy);
    centrar(LDate, 2, cy);
    centrar(LTime, 3, cy);
    centrar(LRST, 4, cy);
    centrar(LMHz, 5, cy);
    centrar(L2Way, 6, cy);
    cy += e[LToRadio].height;
    p.Line(x + P(1), cy, x + P(7), cy, Qt::black);
    AplicarGrupo(p, m, GIndicativo);
    cy += kPaso;
    centrar(Lindicativo, 1, cy);
    AplicarGrupo(p, m, GDatosQSO);
    centrar(LFecha, 2, cy);
    centrar(LHora, 3, cy);
    centrar(LControl, 4, cy);
    centrar(LFrecuencia, 5, cy);
    centrar(LModo, 6, cy);
    // The taller of call sign and date, as in FilasFormato1.
    cy += e[Lindicativo].height > e[LFecha].height ? e[Lindicativo].height : e[LFecha].height;
    centrar(LHora2, 3, cy);
    if (v.conControl2) centrar(LControl2, 4, cy);
    centrar(LFrecuencia2, 5, cy);
    if (c.suLocator) {
        AplicarGrupo(p, m, GAdicionales);
        ImprimirEn(p, e[LSuLocator], x + P(1) + kHueco, cy);
    }
    cy += e[LHora2].height;
    p.Line(x + P(1), cy, x + P(7), cy, Qt::black);
    // Seven vertical lines from the top line down to the bottom line.
    for (int k = 1; k <= 7; ++k) p.Line(x + P(k), arriba, x + P(k), cy, Qt::black);
    AplicarGrupo(p, m, GAdicionales);
    cy += kPaso;
    if (c.adicionales) {
        p.SetCurrentX(x + P(1));
        p.SetCurrentY(cy);
        if (c.miLocator) {
            p.PrintOnLine(e[LMiLocator].texto);
            // The extras share one line. After each text the printer's current x is moved three
            // gaps further right.
            p.SetCurrentX(p.CurrentX() + 3 * kHueco);
        }
        if (c.propagacion) {
            p.PrintOnLine(e[LInfo].texto);
            p.SetCurrentX(p.CurrentX() + 3 * kHueco);
        }
        if (c.comentario) p.PrintOnLine(e[LComentario].texto);
    }
    AplicarGrupo(p, m, GTextoUsuario);
    if (c.usuario) {
        // With extras, the user text goes one my-locator height, less an eighth of a step, below
        // them. Without extras it takes the extras row.
        if (c.adicionales) cy += e[LMiLocator].height - kOctavo;
        ImprimirEn(p, e[LTextoUsuario], x + P(1), cy);
    }
}

// col[k] is where underline k starts: x, then each previous start plus its stored length plus one
// gap, and three gaps before the report. Headers are always centred over their underlines, while
// data are centred or left-aligned as the variant asks.
void ImprimirFormato2(vb::Printer& p, const MarcoEtiqueta& m, double x, double y, const Posiciones& pos,
                      const CondicionesImpresion& c, const VarianteImpresion& v) {
    const auto& e = m.e;
    const double ht = e[LToRadio].height;
    const double hc = e[Lindicativo].height;
    const double wt = e[LToRadio].width;
    std::array<double, 5> col;
    col[0] = x;
    col[1] = col[0] + pos[0] + kHueco;
    col[2] = col[1] + pos[1] + kHueco;
    col[3] = col[2] + pos[2] + kHueco;
    col[4] = col[3] + pos[3] + 3 * kHueco;
    const auto centrado = [&](Elemento el, int k) { return col[k] + (pos[k] - e[el].width) / 2; };
    const auto dato = [&](Elemento el, int k, double fila) {
        ImprimirEn(p, e[el], v.centrarDatos ? centrado(el, k) : col[k], fila);
    };

    AplicarGrupo(p, m, GCabecera);
    // The shorter of title and call sign is moved down so both share a bottom, as in
    // FilasFormato2.
    ImprimirEn(p, e[LToRadio], x, hc > ht ? y + hc - ht : y);
    AplicarGrupo(p, m, GIndicativo);
    ImprimirEn(p, e[Lindicativo], x + wt + kHueco, ht > hc ? y + ht - hc : y);
    const double r1 = y + std::max(ht, hc) - kOctavo;
    double r2 = r1;
    if (c.suLocator) {
        AplicarGrupo(p, m, GAdicionales);
        ImprimirEn(p, e[LSuLocator], x + wt + kHueco, r1);
        r2 = r1 + e[LSuLocator].height;
    }
    const double r3 = r2 + 2 * kPaso;
    AplicarGrupo(p, m, GCabecera);
    const std::array<Elemento, 5> cabeceras = {LDate, LTime, LMHz, L2Way, LRST};
    for (int k = 0; k < 5; ++k) ImprimirEn(p, e[cabeceras[k]], centrado(cabeceras[k], k), r3);
    const double r4 = r3 + e[LDate].height;
    // Underlines at the bottom of the header row, each pos[k] long.
    for (int k = 0; k < 5; ++k) p.Line(col[k], r4, col[k] + pos[k], r4, Qt::black);
    AplicarGrupo(p, m, GDatosQSO);
    const double r5 = r4 + kPaso;
    const std::array<Elemento, 5> datos = {LFecha, LHora, LFrecuencia, LModo, LControl};
    for (int k = 0; k < 5; ++k) dato(datos[k], k, r5);
    const double r6 = r5 + e[LFecha].height - kOctavo;
    dato(LHora2, 1, r6);
    dato(LFrecuencia2, 2, r6);
    if (v.conControl2) dato(LControl2, 4, r6);
    AplicarGrupo(p, m, GAdicionales);
    const double r7 = r6 + e[LHora2].height + 2 * kPaso;
    double r8 = r7;
    if (c.adicionales) {
        p.SetCurrentX(x);
        p.SetCurrentY(r7);
        if (c.miLocator) {
            p.PrintOnLine(e[LMiLocator].texto);
            p.SetCurrentX(p.CurrentX() + 3 * kHueco);
        }
        if (c.propagacion) p.PrintOnLine(e[LInfo].texto);
        if (c.comentario) {
            // The comment row sits one my-locator height, less an eighth of a step, below the
            // extras row.
            r8 = r7 + e[LMiLocator].height - kOctavo;
            ImprimirEn(p, e[LComentario], x, r8);
        }
    }
    AplicarGrupo(p, m, GTextoUsuario);
    if (c.usuario) {
        double r9 = r7;
        // The user text goes under the comment when there is one, else under the extras row.
        // Without extras it takes the extras row's place.
        if (c.adicionales)
            r9 = c.comentario ? r8 + e[LComentario].height - kOctavo : r7 + e[LMiLocator].height - kOctavo;
        ImprimirEn(p, e[LTextoUsuario], x, r9);
    }
}

}  // namespace qsl
