#include "addresses/ImprimirSobre.h"

#include "core/Textos.h"
#include "platform/Beep.h"
#include "platform/Error.h"
#include "platform/MsgBox.h"
#include "platform/Twips.h"
#include "qsl/ImpresionEtiquetas.h"

namespace direcc {

namespace {

void Color(vb::Printer& p, qint32 color) { p.SetTextColor(vb::PackedColor(quint32(color))); }

}  // namespace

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

void ImprimirSobre(vb::Printer& p, const MuestraDireccion& m, const FormatoDireccion& f,
                   const std::array<bool, kElementos>& imprimir) {
    const auto impr = [&](int e) { return imprimir[size_t(e)]; };
    qsl::TrabajoImpresion(p, [&] {
        p.SetColorMode(ModoColorSobre(f));
        p.SetHeight(kAltoSobre);
        p.SetWidth(kAnchoSobre);

        if (impr(EIndicativo)) {
            p.SetCurrentX(kIzquierdaSobre);
            p.SetCurrentY(kArribaSobre);
            FuenteImpresora(p, f[EIndicativo]);
            Color(p, f[EIndicativo].FontColor);
            p.PrintOnLine(m[Lindicativo].caption);
        }
        if (impr(ENombre)) {
            const double hInd = m[Lindicativo].height, hNom = m[LNombre].height;
            p.SetCurrentY(hNom < hInd ? kArribaSobre + hInd - hNom : kArribaSobre);
            FuenteImpresora(p, f[ENombre]);
            if (impr(EIndicativo)) {
                Color(p, 0);
                p.PrintOnLine(QStringLiteral(" - "));
            } else {
                p.SetCurrentX(kIzquierdaSobre);
            }
            Color(p, f[ENombre].FontColor);
            p.Print(m[LNombre].caption);
        } else if (impr(EIndicativo)) {
            p.Print();
        } else {
            // Without a first row the address starts where that row would.
            p.SetCurrentY(kArribaSobre);
        }

        for (int e : {ELinea1, ELinea2, ELinea3, EPais}) {
            if (!impr(e)) continue;
            p.SetCurrentX(e == EPais ? kIzquierdaPaisSobre : kIzquierdaSobre);
            FuenteImpresora(p, f[e]);
            Color(p, f[e].FontColor);
            p.Print(m[e].caption);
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
