/*
 * Sets up the printer for label stock, walks the label corners of each sheet row by row, and wraps
 * a job so it is either ended or killed. ImprimirHojas calls ImprimirHoja once per sheet and keeps
 * a single counter that runs across all the sheets.
 */
#include "qsl/ImpresionEtiquetas.h"

#include <algorithm>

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
            // The count includes the label that answered false.
            if (!etiqueta(EsquinaEtiqueta(hoja, c, r))) return impresas;
        }
    }
    return impresas;
}

int FilasPorHoja(const GeometriaHoja& hoja, bool ultimaFila) {
    // With 12 rows and no last row this gives 11; with 0 rows it gives 0, not -1.
    return std::max(0, ultimaFila ? int(hoja.NroEtiqV) : hoja.NroEtiqV - 1);
}

int EtiquetasPorHoja(const GeometriaHoja& hoja, bool ultimaFila) {
    return std::max(0, int(hoja.NroEtiqH)) * FilasPorHoja(hoja, ultimaFila);
}

int ImprimirHojas(vb::Printer& p, const GeometriaHoja& hoja, int filas, int total,
                  const std::function<void(int, const QPointF&)>& etiqueta) {
    // Without this guard ImprimirHoja would place nothing, k would never grow and the loop would
    // never end.
    if (hoja.NroEtiqH <= 0 || filas <= 0) return 0;
    int k = 0;
    while (k < total) {
        // A new page starts only before the second and later sheets.
        if (k > 0) p.NewPage();
        ImprimirHoja(hoja, filas, [&](const QPointF& esquina) {
            etiqueta(k, esquina);
            // k grows inside the callback, so the next sheet carries on the numbering. With 25
            // labels and 24 per sheet, sheet 1 takes labels 0 to 23 and sheet 2 takes label 24,
            // then stops.
            return ++k < total;
        });
    }
    return k;
}

void TrabajoImpresion(vb::Printer& p, const std::function<void()>& trabajo) {
    try {
        trabajo();
    } catch (...) {
        // The job is killed and the error rethrown; EndDoc runs only after success.
        p.KillDoc();
        throw;
    }
    p.EndDoc();
}

}  // namespace qsl
