/*
 * Reads a frequency from free text and appends labelled values to a remark.
 */
#include "exchange/ValoresImportacion.h"

#include "platform/VB.h"

double ObtenerFrecuenciaDeTexto(const QString& texto, bool* ilegible) {
    if (ilegible) *ilegible = false;
    const QString t = vb::Trim(texto).toUpper();
    // "MHZ" is tested first, so a text holding both units is read as MHz. vb::Val reads the number
    // the text starts with.
    if (t.contains(QLatin1String("MHZ"))) return vb::Val(t);
    if (t.contains(QLatin1String("GHZ"))) return vb::Val(t) * 1000;
    for (const char* satelite : {"AO", "RS", "FO"})
        if (t.contains(QLatin1String(satelite))) return 0;
    if (ilegible) *ilegible = true;
    return 0;
}

void AnyadirAObservaciones(QString& observaciones, const QString& etiqueta, const QString& valor) {
    if (vb::Trim(valor).isEmpty()) return;
    if (!observaciones.isEmpty()) observaciones += QStringLiteral(" / ");
    observaciones += etiqueta + valor;
}
