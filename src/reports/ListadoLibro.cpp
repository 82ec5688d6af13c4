/*
 * Prints the logbook. It selects contacts by dates, own locator and band in record-number order,
 * drops those the own-locator filter rejects, and writes one fixed-width line per contact through
 * SalidaResumen. Each line ends with a notes field joined by UnirConBarra. `lineas` starts at what
 * CabeceraPagina returns and counts the contact lines after it, so the page limit adds 5 (printer
 * with MargenPapel) or 3 to NroLineasLog.
 */
#include "reports/ListadoLibro.h"

#include <algorithm>

#include "core/Estado.h"
#include "core/Globales.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/VB.h"
#include "reports/Iniciales.h"
#include "reports/Resumen.h"

namespace {

// These indices follow the order of the column list given to ConsultaResumen, so reordering one
// without the other reads the wrong columns.
enum Columna {
    cNroRegistro,
    cFechaHora,
    cEstacion,
    cSuRst,
    cMiRst,
    cFrecuencia,
    cFrecDown,
    cModo,
    cSWL,
    cQSLE,
    cQSLR,
    cTipoPropa,
    cLocator,
    cNombre,
    cPoblacion,
    cObservacio,
    cCompletado,
    cMiLocator,
    cHoraFin
};

// The contact lines of a page, from the settings row; a missing row is
// fatal, as everywhere the settings are read.
int LineasLog() {
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT NroLineasLog FROM Configuracion"));
    if (!st.step()) {
        vb::MsgBox(QStringLiteral("Configuration data record not found"), vb::vbCritical,
                   QStringLiteral("Configuration error"));
        TerminarPrograma();
    }
    // The print-options dialog never stores less than one line; a page
    // without room for a contact would never fill.
    return std::max(1, st.raw(0).toInt());
}

// Courier 10 holds some 52 lines on a landscape A4 sheet. A page of more
// lines is printed smaller, so that every sheet holds the header and its
// contact lines instead of the printer breaking the page half way.
void AjustarLetraALaPagina(int lineas) {
    vb::Printer& p = vb::printer();
    try {
        // The font shrinks by 0.25 point while the lines are taller than the printable height,
        // which is the sheet height less twice the top margin. The loop stops once the size
        // reaches 4: from 4.25 it sets 4.0, and then the test fails.
        for (double tamanyo = p.FontSize(); tamanyo > 4 && lineas * p.TextHeight() > p.Height() - 2 * p.TopMargin();) {
            tamanyo -= 0.25;
            p.SetFontSize(tamanyo);
        }
    } catch (const vb::Error&) {
        // A printer that refuses a size prints as it can.
    }
}

// Any other answer gives the empty text, which UnirConBarra leaves out of the notes.
QString CompletadoEnNotas(const QString& completado) {
    if (completado == QLatin1String("NO")) return ObtenerTexto(QStringLiteral("QSONoCompleto"));
    if (completado == QLatin1String("NIL")) return ObtenerTexto(QStringLiteral("No escuchado"));
    if (completado == QLatin1String("?")) return ObtenerTexto(QStringLiteral("QSOCompleto?"));
    return QString();
}

}  // namespace

// For example, "" joined with "SWL" gives "SWL", joining "" leaves it unchanged, and joining "A"
// then gives "SWL/A".
void UnirConBarra(QString& acumulado, const QString& pieza) {
    if (pieza.isEmpty()) return;
    if (acumulado.isEmpty())
        acumulado = pieza;
    else
        acumulado += QLatin1Char('/') + pieza;
}

bool ListadoLibro(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas) {
    CierreEstado cierre;
    EstadoMostrar(QStringLiteral("ImpresionEnCurso"));
    // Nothing here adds squares, so the list comes back empty rather than keeping an earlier
    // summary's squares.
    cuadriculas.Vaciar();
    const bool margen = destino == kDestinoImpresora && MargenPapel;
    const int limite = LineasLog() + (margen ? 5 : 3);

    Condicion donde = CondicionFechas(FechaDesde(o), FechaHasta(o));
    donde += CondicionMiLocator(o);
    donde += CondicionBanda(o.Banda);
    ConsultaResumen q(QStringLiteral("NroRegistro, FechaHora, Estacion, SuRST, MiRST, Frecuencia, FrecDown, Modo, "
                                     "SWL, QSLE, QSLR, TipoPropa, Locator, Nombre, Poblacion, Observacio, "
                                     "Completado, MiLocator, HoraFin"),
                      donde, QStringLiteral("NroRegistro"));
    // AvisarSinRegistros returns false, which becomes this function's result.
    if (q.Filas() == 0) return AvisarSinRegistros();
    AvanceResumen avance(q.Filas());

    const QString textoFrecDown = ObtenerTexto(QStringLiteral("DBFredDown")) + QLatin1Char(':');
    const QString textoFin = ObtenerTexto(QStringLiteral("QSOFinalizadoALas:"));
    FormatoRepetido frecuencias(QStringLiteral("####0.000"));
    SalidaResumen salida(o, destino);
    if (salida.EsImpresora()) AjustarLetraALaPagina(limite);
    int pagina = 1;
    int lineas = salida.CabeceraPagina(pagina);
    LineaFija linea;
    while (q.Siguiente()) {
        avance.Avanzar();
        // The SQL piece also lets through contacts without an own locator. Here those are placed
        // by the usual own locator and skipped when that fails the filter.
        if (!PasaFiltroMiLocator(MiLocatorOUsual(q.Texto(cMiLocator)), o.Locator)) continue;

        QString notas;
        if (q.Verdadero(cSWL)) UnirConBarra(notas, QStringLiteral("SWL"));
        const double frecDown = q.Numero(cFrecDown);
        if (frecDown != 0) UnirConBarra(notas, textoFrecDown + frecuencias.De(frecDown));
        UnirConBarra(notas, CompletadoEnNotas(q.Texto(cCompletado)));
        const QString horaFin = HoraDeGuardada(q.Texto(cHoraFin));
        // An end time of "00:00" counts as none.
        if (!horaFin.isEmpty() && horaFin != QLatin1String("00:00")) UnirConBarra(notas, textoFin + horaFin);
        UnirConBarra(notas, q.Texto(cNombre));
        UnirConBarra(notas, q.Texto(cPoblacion));
        UnirConBarra(notas, q.Texto(cObservacio));

        // The view is valid only until the next row, so it is used by both Fecha and Hora before
        // Siguiente runs again.
        const QByteArrayView fechaHora = q.Utf8(cFechaHora);
        linea.Vaciar();
        linea.Derecha(EnteroComoTexto(q.Numero(cNroRegistro)), 6) << QLatin1Char(' ');
        linea.Fecha(fechaHora) << QLatin1Char(' ');
        linea.Hora(fechaHora, QLatin1String("00:00")) << QLatin1Char(' ');
        linea.Relleno(q.Utf8(cEstacion), 17);
        linea.Derecha(q.Utf8(cSuRst), 8);
        linea.Derecha(q.Utf8(cMiRst), 9);
        linea.Derecha(frecuencias.De(q.Numero(cFrecuencia)), 10) << QLatin1Char(' ');
        linea.Relleno(q.Utf8(cModo), 5);
        linea.Relleno(q.Utf8(cTipoPropa), 4);
        linea.Relleno(q.Utf8(cLocator), 7);
        linea.Relleno(q.Utf8(cQSLE), 1) << QLatin1Char('/');
        linea.Relleno(q.Utf8(cQSLR), 2);
        // Only the first 40 characters of the notes are printed.
        linea << notas.left(40);
        // The check runs before writing, so a new page starts only when a line is waiting for it,
        // and no empty page is left at the end.
        if (lineas == limite) {
            salida.NuevaPagina();
            lineas = salida.CabeceraPagina(pagina);
        }
        salida.EscribirLinea(linea.Texto());
        ++lineas;
    }
    salida.CerrarSalida();
    return true;
}
