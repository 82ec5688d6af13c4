#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The system's printers and the program's current printer.
namespace vb {

// Device names of the installed printers, in the order the system lists them.
QStringList ListaImpresoras();
// Tests give their own list.
void SetPrinterListProvider(std::function<QStringList()> provider);

// The current printer's device name; empty for the system's default printer.
QString ImpresoraActual();
void EstablecerImpresoraActual(const QString& nombre);

}  // namespace vb
