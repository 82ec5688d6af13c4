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

void SetPrinterListProvider(std::function<QStringList()> p) { provider() = std::move(p); }

QString ImpresoraActual() { return actual(); }

void EstablecerImpresoraActual(const QString& nombre) { actual() = nombre; }

}  // namespace vb
