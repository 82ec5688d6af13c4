/*
 * Keeps address texts inside their room on a label or envelope. ZonaImprimible gives the page less
 * a margin of at least kMargenMinimoPapel on each side. AjustarAncho shrinks the font in
 * half-point steps until a text fits a width, and cuts characters from its end when even the least
 * size is too wide. ImprimirAjustado prints a separator and a text fitted together, lowering their
 * top by the height lost so that bottoms stay level. It relies on AjustarAncho leaving the
 * printer's font at the size it returns.
 */
#include "addresses/AjusteTexto.h"

#include <algorithm>
#include <cmath>

namespace direcc {

QRectF ZonaImprimible(const vb::Printer& p) {
    const double margen = std::max(p.UnprintableMargin(), kMargenMinimoPapel);
    return QRectF(margen, margen, std::max(0.0, p.Width() - 2 * margen), std::max(0.0, p.Height() - 2 * margen));
}

TextoAjustado AjustarAncho(vb::Printer& p, const QString& texto, double ancho) {
    const double propio = p.FontSize();
    const double ocupa = p.TextWidth(texto);
    if (ocupa <= ancho) return {texto, propio, 0};
    const double alto = p.TextHeight();
    const double minimo = std::min(propio, kTamanyoMinimo);
    const auto cabe = [&](double tamanyo) {
        p.SetFontSize(tamanyo);
        return p.TextWidth(texto) <= ancho;
    };
    // Widths grow with the size nearly in proportion: start from that guess,
    // then step by half points to the largest size that fits.
    constexpr double kPaso = 0.5;
    // Example: a 10 pt text 3000 twips wide in 2000 twips gives 10*2000/3000 = 6.67, floored to
    // 6.5 pt. A width of 0 or less starts at the least size.
    double tamanyo = ancho > 0 ? std::floor(propio * ancho / ocupa / kPaso) * kPaso : minimo;
    tamanyo = std::clamp(tamanyo, minimo, propio);
    if (cabe(tamanyo)) {
        while (tamanyo + kPaso < propio && cabe(tamanyo + kPaso)) tamanyo += kPaso;
        p.SetFontSize(tamanyo);
        return {texto, tamanyo, alto - p.TextHeight()};
    }
    // The guess was still too wide, so step down until a size fits or the least size is reached.
    while (tamanyo > minimo) {
        tamanyo = std::max(minimo, tamanyo - kPaso);
        if (cabe(tamanyo)) return {texto, tamanyo, alto - p.TextHeight()};
    }
    // The font is now at the least size, left there by the last test, so chopping characters
    // measures at that size.
    QString corto = texto;
    while (!corto.isEmpty() && p.TextWidth(corto) > ancho) corto.chop(1);
    return {corto, tamanyo, alto - p.TextHeight()};
}

void ImprimirAjustado(vb::Printer& p, const QString& separador, const QString& texto, const QColor& color,
                      double ancho) {
    const double arriba = p.CurrentY();
    const TextoAjustado t = AjustarAncho(p, separador + texto, ancho);
    // A cut that leaves only the separator prints nothing. With a " - " separator, a result of 3
    // characters means no text survived.
    const bool queda = t.texto.size() > separador.size() || (texto.isEmpty() && t.texto.size() == separador.size());
    if (queda) {
        p.SetCurrentY(arriba + t.bajada);
        if (!separador.isEmpty()) {
            p.SetTextColor(Qt::black);
            p.PrintOnLine(separador);
        }
        p.SetTextColor(color);
        p.PrintOnLine(t.texto.mid(separador.size()));
    }
    // Only y is restored; x stays after whatever was printed.
    p.SetCurrentY(arriba);
}

}  // namespace direcc
