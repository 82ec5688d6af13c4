/*
 * Lays a summary out in pages and sends it to a text file or to the printer. PaginarResumen calls
 * the header function once per page and marks breaks with lines whose Salto is set. BytesResumen
 * and ImprimirResumen each turn those break lines into their own kind of page break.
 */
#include "maps/ResumenTexto.h"

#include <QFile>
#include <QSaveFile>

#include "core/Globales.h"
#include "core/Texto8Bits.h"
#include "platform/Error.h"
#include "platform/Printer.h"

namespace {

// The error a file that cannot be written raises (path or file access).
constexpr int kErrAccesoFichero = 75;

// Form feed, written as a line of its own to break the page.
constexpr char kSaltoPagina = '\f';

}  // namespace

DocumentoResumen PaginarResumen(const CabeceraDePagina& cabecera, const QStringList& cuerpo,
                                const DocumentoResumen& cierre, int lineasPorPagina) {
    int pagina = 1;
    // The first header is written before the loop, so an empty body still gives one header
    // followed by the closing.
    DocumentoResumen documento = cabecera(pagina++);
    int lineas = 0;
    for (const QString& linea : cuerpo) {
        // A break is added only when another body line follows a full page, so no empty page is
        // left at the end. Example: 57 lines at 56 per page gives header, 56 lines, break, header,
        // 1 line, closing.
        if (lineas == lineasPorPagina) {
            documento.push_back({QString(), false, true});
            const DocumentoResumen nueva = cabecera(pagina++);
            documento.insert(documento.end(), nueva.begin(), nueva.end());
            lineas = 0;
        }
        documento.push_back({linea});
        ++lineas;
    }
    documento.insert(documento.end(), cierre.begin(), cierre.end());
    return documento;
}

QByteArray BytesResumen(const DocumentoResumen& documento) {
    QByteArray bytes;
    for (const LineaResumen& l : documento) {
        // A break line writes only the form feed; its text is ignored.
        bytes += l.Salto ? QByteArray(1, kSaltoPagina) : UnicodeATexto8Bits(l.Texto);
        bytes += "\r\n";
    }
    return bytes;
}

void EscribirFicheroResumen(const QString& fichero, const DocumentoResumen& documento) {
    // A summary that cannot be written whole leaves the file as it was.
    QSaveFile f(fichero);
    // QSaveFile writes to a temporary file and renames it on commit. With the fallback set, it
    // writes the target directly when a temporary file cannot be made in that directory.
    f.setDirectWriteFallback(true);
    if (!f.open(QIODevice::WriteOnly) || f.write(BytesResumen(documento)) < 0 || !f.commit())
        throw vb::Error::FromText(kErrAccesoFichero, QStringLiteral("ResumenNoEscrito"), {fichero});
}

void ImprimirResumen(vb::Printer& impresora, const DocumentoResumen& documento) {
    const vb::PrinterFont antes = impresora.Font();
    // The destructor runs on return and when an exception is thrown. It cancels a job that was not
    // ended, then puts back the font.
    struct Restaurar {
        vb::Printer& p;
        vb::PrinterFont f;
        ~Restaurar() {
            if (p.Printing()) p.KillDoc();
            p.SetFontName(f.Name);
            p.SetFontBold(f.Bold);
            p.SetFontSize(f.Size);
        }
    } restaurar{impresora, antes};
    impresora.SetFontName(QStringLiteral("Courier new"));
    impresora.SetFontSize(10);
    const QString margen = MargenPapel ? QStringLiteral("      ") : QString();
    for (const LineaResumen& l : documento) {
        if (l.Salto) {
            impresora.NewPage();
            continue;
        }
        impresora.SetFontBold(l.Negrita);
        // Empty lines are printed without the margin.
        impresora.Print(l.Texto.isEmpty() ? QString() : margen + l.Texto);
    }
    impresora.EndDoc();
}
