#include "addresses/ImprimirSobre.h"

#include <algorithm>

#include "addresses/AjusteTexto.h"
#include "core/Textos.h"
#include "platform/Beep.h"
#include "platform/Error.h"
#include "platform/MsgBox.h"
#include "platform/Twips.h"
#include "qsl/ImpresionEtiquetas.h"

namespace direcc {

int ModoColorSobre(const FormatoDireccion& formato) {
    for (const FormatoElemento& e : formato.e)
        if (e.FontColor != 0) return vb::vbPRCMColor;
    return vb::vbPRCMMonochrome;
}

void FuenteImpresora(vb::Printer& p, const FormatoElemento& e) {
    p.SetFontName(e.FontName);
    p.SetFontBold(e.FontBold);
    p.SetFontItalic(e.FontItalic);
    p.SetFontUnderline(e.FontUnderline);
    p.SetFontName(e.FontName);
    // A size never stored keeps the printer's.
    if (e.FontSize > 0) p.SetFontSize(e.FontSize);
    // Printed text is never struck through, whatever an earlier job left.
    p.SetFontStrikethru(false);
}

QColor ColorImpresora(const FormatoElemento& e) { return vb::PackedColor(quint32(e.FontColor)); }

void ImprimirSobre(vb::Printer& p, const MuestraDireccion& m, const FormatoDireccion& f,
                   const std::array<bool, kElementos>& imprimir) {
    const auto impr = [&](int e) { return imprimir[size_t(e)]; };
    qsl::TrabajoImpresion(p, [&] {
        p.SetColorMode(ModoColorSobre(f));
        p.SetHeight(kAltoSobre);
        p.SetWidth(kAnchoSobre);
        const double derecha = ZonaImprimible(p).right();

        // A row that would run past the right of what the printer prints
        // moves the whole address left, as far as kIzquierdaMinimaSobre;
        // what still does not fit is shrunk, then cut, line by line.
        const auto ancho = [&](int e, const QString& texto) {
            FuenteImpresora(p, f[e]);
            return p.TextWidth(texto);
        };
        double fin = 0;
        if (impr(EIndicativo) || impr(ENombre)) {
            double w = impr(EIndicativo) ? ancho(EIndicativo, m[Lindicativo].caption) : 0;
            if (impr(ENombre))
                w += ancho(ENombre, (impr(EIndicativo) ? QStringLiteral(" - ") : QString()) + m[LNombre].caption);
            fin = kIzquierdaSobre + w;
        }
        for (int e : {ELinea1, ELinea2, ELinea3, EPais})
            if (impr(e))
                fin = std::max(fin, (e == EPais ? kIzquierdaPaisSobre : kIzquierdaSobre) + ancho(e, m[e].caption));
        const double izquierda =
            kIzquierdaSobre - std::clamp(fin - derecha, 0.0, kIzquierdaSobre - kIzquierdaMinimaSobre);
        const double sangriaPais = kIzquierdaPaisSobre - kIzquierdaSobre;

        // Prints a text that ends its row, in the element's font as fitted:
        // the next row still starts one line of the element's own font lower.
        const auto terminarFila = [&](int e, const QString& separador, const QString& texto) {
            const double siguiente = p.CurrentY() + p.TextHeight();
            ImprimirAjustado(p, separador, texto, ColorImpresora(f[e]), derecha - p.CurrentX());
            p.SetCurrentX(p.LeftMargin());
            p.SetCurrentY(siguiente);
        };

        if (impr(EIndicativo)) {
            p.SetCurrentX(izquierda);
            p.SetCurrentY(kArribaSobre);
            FuenteImpresora(p, f[EIndicativo]);
            ImprimirAjustado(p, QString(), m[Lindicativo].caption, ColorImpresora(f[EIndicativo]), derecha - izquierda);
            // A row ended here moves down one line of the call's own font.
            FuenteImpresora(p, f[EIndicativo]);
        }
        if (impr(ENombre)) {
            const double hInd = m[Lindicativo].height, hNom = m[LNombre].height;
            p.SetCurrentY(hNom < hInd ? kArribaSobre + hInd - hNom : kArribaSobre);
            FuenteImpresora(p, f[ENombre]);
            if (!impr(EIndicativo)) p.SetCurrentX(izquierda);
            terminarFila(ENombre, impr(EIndicativo) ? QStringLiteral(" - ") : QString(), m[LNombre].caption);
        } else if (impr(EIndicativo)) {
            p.Print();
        } else {
            // Without a first row the address starts where that row would.
            p.SetCurrentY(kArribaSobre);
        }

        for (int e : {ELinea1, ELinea2, ELinea3, EPais}) {
            if (!impr(e)) continue;
            p.SetCurrentX(e == EPais ? izquierda + sangriaPais : izquierda);
            FuenteImpresora(p, f[e]);
            terminarFila(e, QString(), m[e].caption);
        }
    });
}

void BotonImprimirSobre(const MuestraDireccion& muestra, const FormatoDireccion& formato,
                        const std::array<bool, kElementos>& imprimir) {
    vb::Pitido(vb::Boton::Otro);
    try {
        ImprimirSobre(vb::printer(), muestra, formato, imprimir);
    } catch (const vb::Error& e) {
        const QString atencion = ObtenerTexto(QStringLiteral("Atencion"));
        if (e.number() == vb::kErrPrintCancelled)
            vb::MsgBox(ObtenerTexto(QStringLiteral("ImpresionCanceladaSobre")), vb::vbExclamation, atencion);
        else
            vb::MsgBox(ObtenerTexto(QStringLiteral("ErrorImpresionSobre")) + QLatin1Char('\n') + e.description(),
                       vb::vbExclamation, atencion);
    }
}

}  // namespace direcc
