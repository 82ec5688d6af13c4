#include "qsl/ImpresionEtiquetas.h"

#include "platform/Error.h"

namespace qsl {

void PrepararImpresora(vb::Printer& p, int modoColor, bool papelContinuo, bool vertical) {
    p.SetColorMode(modoColor);
    if (papelContinuo) {
        try {
            p.SetPaperSize(vb::vbPRPSFanfoldStdGerman);
        } catch (const vb::Error&) {
            // A printer without fanfold paper prints on A4, without a word.
            p.SetPaperSize(vb::vbPRPSA4);
        }
    } else {
        p.SetPaperSize(vb::vbPRPSA4);
    }
    if (vertical) p.SetOrientation(vb::vbPRORPortrait);
}

int ImprimirHoja(const GeometriaHoja& hoja, int filas, const std::function<bool(const QPointF&)>& etiqueta) {
    int impresas = 0;
    for (int r = 1; r <= filas; ++r) {
        for (int c = 1; c <= hoja.NroEtiqH; ++c) {
            ++impresas;
            if (!etiqueta(EsquinaEtiqueta(hoja, c, r))) return impresas;
        }
    }
    return impresas;
}

void TrabajoImpresion(vb::Printer& p, const std::function<void()>& trabajo) {
    try {
        trabajo();
    } catch (...) {
        p.KillDoc();
        throw;
    }
    p.EndDoc();
}

}  // namespace qsl
