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

// The choice that prints into a PDF file asked for when printing starts. No
// system printer can bear this name (their names hold no blanks).
inline const QString kImpresoraPdf = QStringLiteral("PDF file");

// Where a job started now goes, from the printer list read now: the chosen
// printer when it is installed, else the system's default, else the first
// printer listed; kImpresoraPdf when the choice is the PDF file or when no
// printer is installed. A printer added while the program runs is used at
// the next job.
QString ImpresoraDelTrabajo(const QString& elegida);

// The current printer's device name; empty for the system's default printer,
// kImpresoraPdf for a PDF file.
QString ImpresoraActual();
void EstablecerImpresoraActual(const QString& nombre);

}  // namespace vb
