#pragma once

// A text summary laid out in pages, and its two destinations: a text file
// in the system's 8-bit code page, lines ended by CR LF and a page break as
// a line holding only a form feed; or the printer, "Courier new" 10, a new
// page for each break and six blanks before every line with text when
// MargenPapel is set.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vb {
class Printer;
}

struct LineaResumen {
    QString Texto;
    bool Negrita = false;
    // A page break: no text of its own.
    bool Salto = false;
};
using DocumentoResumen = std::vector<LineaResumen>;

// The lines of a page header for a page number (from 1).
using CabeceraDePagina = std::function<DocumentoResumen(int pagina)>;

// Pages of `lineasPorPagina` body lines, each after its header; the closing
// lines follow the last body line on the same page, whatever its length.
DocumentoResumen PaginarResumen(const CabeceraDePagina& cabecera, const QStringList& cuerpo,
                                const DocumentoResumen& cierre, int lineasPorPagina);

// The file's bytes.
QByteArray BytesResumen(const DocumentoResumen& documento);
// Creates or overwrites the file; throws vb::Error when it cannot be
// written.
void EscribirFicheroResumen(const QString& fichero, const DocumentoResumen& documento);
// Prints the document as one job; the printer's font name, bold flag and
// size are put back afterwards, also when printing fails.
void ImprimirResumen(vb::Printer& impresora, const DocumentoResumen& documento);
