/*
 * Turns the squares or entities chosen in the locators chooser into a paged text summary. A header
 * carries the title, the propagation class and the page number. The body is either the squares
 * grouped by field or the entity lines sorted. PaginarResumen splits the body into pages and
 * appends the total.
 */
#include "maps/ResumenRapido.h"

#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/Utilidades.h"
#include "platform/VB.h"
#include "radio/Bandas.h"

namespace {

// Looks up the interface text stored under the given key.
QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

// The width the propagation line is filled to before its page number.
constexpr int kAnchoPropagacion = 72;
// Width of the dashed rule that closes each header.
constexpr int kAnchoGuiones = 80;
constexpr int kCuadriculasPorLinea = 16;

QString TextoEstado(Confirmacion c) {
    switch (c) {
        case Confirmacion::Trabajadas:
            return T("Trabajadas");
        case Confirmacion::Confirmadas:
            return T("Confirmadas");
        case Confirmacion::Pendientes:
            break;
    }
    return T("PendientesConfirmacion");
}

QString TextoPropa(ClasePropa p) {
    switch (p) {
        case ClasePropa::Terrestre:
            return T("Terrestre");
        case ClasePropa::EME:
            return T("EME");
        case ClasePropa::Satelite:
            return T("Satelite");
        case ClasePropa::TerrEME:
            break;
    }
    return T("Terrestre+EME");
}

QString LineaTitulo(const EleccionLocators& e) {
    // A 6 m summary is signed with the 6 m call when there is one.
    QString indicativo;
    // The 6 m call is used only when it is set; an empty one falls back to the main call.
    if (e.Banda == QLatin1String("6 m.")) indicativo = LeerIndicativo50();
    if (indicativo.isEmpty()) indicativo = LeerIndicativoPrincipal();
    const QString b = QStringLiteral(" ");
    return (e.Entidades ? T("ResumenRapidoDXCC") : T("ResumenRapido")) + b + TextoEstado(e.Estado) + b + T("Por") + b +
           indicativo + b + EnLaBanda(e.Banda);
}

}  // namespace

QStringList LineasCuadriculas(const QStringList& cuadriculas) {
    QStringList lineas;
    QStringList linea;
    QString campo;
    for (const QString& c : cuadriculas) {
        if (c.isEmpty()) continue;
        // A new line starts when the field, the first two characters, changes or when the line
        // already holds 16 squares. Example: IN70, IN71, IO70 gives "IN70,IN71" and "IO70". The
        // input order is kept, so a field that reappears later starts its own line.
        if (linea.isEmpty() || c.left(2) != campo || linea.size() == kCuadriculasPorLinea) {
            if (!linea.isEmpty()) lineas << linea.join(QLatin1Char(','));
            linea.clear();
        }
        campo = c.left(2);
        linea << c;
    }
    if (!linea.isEmpty()) lineas << linea.join(QLatin1Char(','));
    return lineas;
}

QStringList LineasEntidades(const QStringList& entidades) {
    QStringList lineas;
    // Blank is judged on the trimmed text, but the line is kept as given.
    for (const QString& e : OrdenarLista(entidades, QStringLiteral("Ascendente")))
        if (!vb::Trim(e).isEmpty()) lineas << e;
    return lineas;
}

DocumentoResumen ComponerResumenRapido(const EleccionLocators& e, const QStringList& lista) {
    const QString titulo = LineaTitulo(e);
    // Padding to 72 characters puts "Pag.:" in the same column on every page; a longer text is not
    // cut.
    const QString propagacion =
        (T("TipoDePropagacion:") + QLatin1Char(' ') + TextoPropa(e.Propa)).leftJustified(kAnchoPropagacion);
    // The header is rebuilt for each page number, and all four of its lines are bold.
    auto cabecera = [&](int pagina) -> DocumentoResumen {
        return {{titulo, true},
                {QString(), true},
                {propagacion + T("Pag.:") + vb::Str(pagina), true},
                {QString(kAnchoGuiones, QLatin1Char('-')), true}};
    };
    int filas = 0;
    // Counts the non-empty elements, so the trailing empty element the chooser leaves is not
    // counted.
    for (const QString& l : lista)
        if (!l.isEmpty()) ++filas;
    const QString total =
        T("TOTAL:") + vb::Str(filas) + QLatin1Char(' ') + (e.Entidades ? T("EntidadesDXCC") : T("ResumenCuadriculas"));
    const QStringList cuerpo = e.Entidades ? LineasEntidades(lista) : LineasCuadriculas(lista);
    // The closing is a bold blank line followed by the bold total.
    return PaginarResumen(cabecera, cuerpo, {{QString(), true}, {total, true}}, kLineasPorPaginaRapido);
}
