#include "addresses/MuestraDireccion.h"

#include <algorithm>

namespace direcc {

namespace {

struct Diseno {
    double left, top;
};
constexpr Diseno kDiseno[kEtiquetasMuestra] = {{240, 360},  {1320, 360}, {240, 720}, {240, 1080},
                                               {240, 1440}, {840, 1920}, {1080, 360}};

double Bottom(const EtiquetaMuestra& l) { return l.top + l.height; }

}  // namespace

vb::PrinterFont FuenteVentana() {
    vb::PrinterFont f;
    f.Name = QStringLiteral("MS Sans Serif");
    f.Size = 8;
    return f;
}

void Medir(EtiquetaMuestra& l) {
    const QSizeF s = vb::TextSizeTwips(l.font, l.caption);
    l.width = s.width();
    l.height = s.height();
}

void PonerTexto(EtiquetaMuestra& l, const QString& texto) {
    l.caption = texto;
    Medir(l);
}

MuestraDireccion MuestraInicial(double ancho, double alto) {
    MuestraDireccion m;
    m.ancho = ancho;
    m.alto = alto;
    for (int i = 0; i < kEtiquetasMuestra; ++i) {
        EtiquetaMuestra& l = m[i];
        l.font = FuenteVentana();
        l.left = kDiseno[i].left;
        l.top = kDiseno[i].top;
        PonerTexto(l, i == LGuion ? QStringLiteral("-") : QString());
    }
    return m;
}

vb::PrinterFont FuenteDe(const FormatoElemento& e) {
    vb::PrinterFont f;
    f.Name = e.FontName;
    f.Size = e.FontSize;
    f.Bold = e.FontBold;
    f.Italic = e.FontItalic;
    f.Underline = e.FontUnderline;
    f.Strikethru = e.FontStrikethru;
    return f;
}

void ComponerMuestraDireccion(MuestraDireccion& m, const FormatoDireccion& formato, const EntradaMuestra& entrada) {
    const auto impr = [&](int e) { return entrada.imprimir[size_t(e)]; };
    EtiquetaMuestra& ind = m[Lindicativo];
    EtiquetaMuestra& nom = m[LNombre];
    EtiquetaMuestra& guion = m[LGuion];

    // 1. Address-label windows: the frame follows the label.
    if (entrada.anchoEtiq && entrada.altoEtiq) {
        m.alto = *entrada.altoEtiq + 500;
        m.ancho = *entrada.anchoEtiq + 500;
    }

    // 2. Fonts, printed or not; an element without a font name keeps its label's.
    for (int e = 0; e < kElementos; ++e) {
        const FormatoElemento& f = formato[e];
        if (f.FontName.isEmpty()) continue;
        EtiquetaMuestra& l = m[e];
        const double tamanyo = l.font.Size;
        l.font = FuenteDe(f);
        // A size that was never stored keeps the label's.
        if (f.FontSize <= 0) l.font.Size = tamanyo;
        l.color = f.FontColor;
        Medir(l);
    }

    // 3. Call sign and separator. The separator is drawn as it prints: in
    // the name's font and black; a typed address with neither call sign nor
    // name shows none.
    if (impr(EIndicativo)) {
        PonerTexto(ind, entrada.indicativo);
        const bool nadaTecleado =
            entrada.tecleados && entrada.indicativo.isEmpty() && (*entrada.tecleados)[ENombre].isEmpty();
        guion.font = nom.font;
        guion.color = 0;
        PonerTexto(guion, nadaTecleado ? QString() : QStringLiteral(" - "));
        nom.left = ind.left + ind.width + guion.width + 15;
        guion.left = ind.left + ind.width + 15;
        guion.visible = true;
        ind.visible = true;
    } else {
        PonerTexto(ind, QString());
        PonerTexto(guion, QString());
        nom.left = ind.left;
        guion.visible = false;
        ind.visible = false;
    }

    // 4. Name, aligned on the call sign's bottom when it is the shorter.
    if (impr(ENombre)) {
        if (entrada.tecleados) PonerTexto(nom, (*entrada.tecleados)[ENombre]);
        nom.visible = true;
        guion.visible = true;
        if (impr(EIndicativo)) {
            const double top = nom.height < ind.height ? entrada.topIndicativo + ind.height - nom.height
                                                       : double(entrada.topIndicativo);
            nom.top = top;
            guion.top = top;
        }
    } else {
        nom.visible = false;
        guion.visible = false;
    }

    // 5. Lines and country.
    for (int e : {ELinea1, ELinea2, ELinea3, EPais}) {
        if (entrada.tecleados && impr(e)) PonerTexto(m[e], (*entrada.tecleados)[size_t(e)]);
        m[e].visible = impr(e);
    }

    // 6. Vertical flow: 25 twips below each printed row; a hidden one takes no room.
    double y;
    if (impr(EIndicativo) && impr(ENombre))
        y = std::max(Bottom(ind), Bottom(nom));
    else if (impr(EIndicativo))
        y = Bottom(ind);
    else if (impr(ENombre))
        y = Bottom(nom);
    else
        y = ind.top;
    for (int e : {ELinea1, ELinea2, ELinea3}) {
        m[e].top = y + 25;
        if (impr(e)) y = Bottom(m[e]);
    }
    m[LPais].top = y + 25;
}

}  // namespace direcc
