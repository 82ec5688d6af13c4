/*
 * Stores a test printer list and the current printer name in function-local statics. Where each
 * print job goes is decided from the printer list as it is read at that call. ListaImpresoras
 * returns the installed provider's list when there is one, else the system's list.
 * ImpresoraDelTrabajo builds on it.
 */
#include "platform/Impresoras.h"

#include <QPrinterInfo>

namespace vb {

namespace {

std::function<QStringList()>& provider() {
    static std::function<QStringList()> p;
    return p;
}

QString& actual() {
    static QString a;
    return a;
}

}  // namespace

QStringList ListaImpresoras() {
    if (provider()) return provider()();
    return QPrinterInfo::availablePrinterNames();
}

QString ImpresoraDelTrabajo(const QString& elegida) {
    if (elegida == kImpresoraPdf) return kImpresoraPdf;
    const QStringList instaladas = ListaImpresoras();
    if (instaladas.isEmpty()) return kImpresoraPdf;
    if (!elegida.isEmpty() && instaladas.contains(elegida)) return elegida;
    // With a provider installed, the system's default printer is not asked, so a test's list falls
    // back to its first name.
    const QString porDefecto = provider() ? QString() : QPrinterInfo::defaultPrinterName();
    return instaladas.contains(porDefecto) ? porDefecto : instaladas.first();
}

void SetPrinterListProvider(std::function<QStringList()> p) { provider() = std::move(p); }

QString ImpresoraActual() { return actual(); }

void EstablecerImpresoraActual(const QString& nombre) { actual() = nombre; }

}  // namespace vb
