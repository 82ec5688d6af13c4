/*
 * Summarises one user award from the reference column of its slot. The selected contacts are read
 * in row order, and the reference of each counted contact (for TPEA, the province from its locator
 * when it has none) is tallied in EstadosDeClaves. ListarEstados then writes the references
 * through the scratch table TPEA, one line each, followed by the totals. A contact whose reference
 * is "?" is skipped, and a TPEA contact whose reference holds a comma is skipped and reported
 * among the warnings when the options ask for it.
 */
#include "reports/ResumenDiploma.h"

#include "core/Estado.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "platform/Error.h"
#include "platform/VB.h"
#include "radio/Mapas.h"
#include "reports/Diplomas.h"
#include "reports/EstadoDiplomas.h"

namespace {

// Column positions in the select list, with the award's own column last.
enum Columna { cFechaHora, cEstacion, cSWL, cQSLR, cLocator, cCompletado, cMiLocator, cReferencia };

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

// The Spanish prefixes of the awards for Spanish provinces and islands.
QStringList PrefijosEspanyoles() {
    return {QStringLiteral("EA"), QStringLiteral("EB"), QStringLiteral("EC"), QStringLiteral("ED"),
            QStringLiteral("EE"), QStringLiteral("EF"), QStringLiteral("EG"), QStringLiteral("EH"),
            QStringLiteral("AM"), QStringLiteral("AN"), QStringLiteral("AO")};
}

// The contacts that hold a reference in the award's column; for "TPEA" also
// those whose locator may lie in Spain, which take their province from it.
Condicion CondicionReferencia(const QString& columna, bool tpea) {
    // A reference counts when its column, read as empty when NULL, holds more than blanks.
    const QString conReferencia = QStringLiteral("TRIM(IFNULL(") + columna + QStringLiteral(", '')) <> ''");
    if (!tpea) return Condicion{QStringLiteral("AND (") + conReferencia + QStringLiteral(") "), {}};
    // For TPEA a contact without a reference still passes when its locator starts with one of
    // these fields, so that a province can be drawn from it.
    return Condicion{QStringLiteral("AND (Locator LIKE 'IL%' OR Locator LIKE 'IN%' OR Locator LIKE 'IM%' OR "
                                    "Locator LIKE 'JN%' OR Locator LIKE 'JM%' OR (") +
                         conReferencia + QStringLiteral(")) "),
                     {}};
}

}  // namespace

bool ResumenDiploma(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas) {
    CierreEstado cierre;
    EstadoMostrar(QStringLiteral("ResumenEnCurso"));
    cuadriculas.Vaciar();
    // A slot outside 1..kNroDiplomas raises a subscript error before any query is made.
    if (o.NroDiplomaResumen < 1 || o.NroDiplomaResumen > kNroDiplomas)
        throw vb::Error(vb::ErrSubscriptOutOfRange, QStringLiteral("Diploma %1").arg(o.NroDiplomaResumen));
    // The slot number is checked: the column name cannot be bound.
    const QString columna = QStringLiteral("Diploma") + QString::number(o.NroDiplomaResumen);
    const bool tpea = o.DescCortaResumen == QLatin1String("TPEA");

    Condicion donde = CondicionDeEstado(o);
    // DIE and TPEA only take calls with the listed prefixes.
    if (tpea || o.DescCortaResumen == QLatin1String("DIE")) donde += CondicionPrefijos(PrefijosEspanyoles());
    donde += CondicionReferencia(columna, tpea);
    ConsultaResumen q(QStringLiteral("FechaHora, Estacion, SWL, QSLR, Locator, Completado, MiLocator, ") + columna,
                      donde, QStringLiteral("rowid"));
    if (q.Filas() == 0) return AvisarSinRegistros();
    AvanceResumen avance(q.Filas());
    TablaDeTrabajo tabla(QStringLiteral("TPEA"));
    SalidaResumen salida(o, destino);
    AvisoDeErrores avisos(salida, QStringLiteral("ProvinciaIndeterminada"));

    EstadosDeClaves estados(o.Trabajadas == QLatin1Char('C'));
    while (q.Siguiente()) {
        avance.Avanzar();
        if (!ContactoConsiderado(q.Texto(cMiLocator), q.Verdadero(cSWL), q.Texto(cCompletado), o)) continue;
        QString referencia = vb::Trim(q.Texto(cReferencia));
        // For TPEA a blank reference is taken from the locator; a "?" reference, given or derived,
        // is never counted.
        if (tpea && referencia.isEmpty()) referencia = ObtenerProvinciaTPEA(q.Texto(cLocator));
        if (referencia == QLatin1String("?")) continue;
        // A TPEA reference with a comma is not counted; with o.Avisar the call and locator, blanks
        // removed, and the date are reported along with it.
        if (tpea && referencia.contains(QLatin1Char(','))) {
            if (o.Avisar) {
                const QString blanco = QStringLiteral(" ");
                avisos.Avisar({q.Texto(cEstacion).remove(blanco) + blanco + T("en") + blanco +
                                   q.Texto(cLocator).remove(blanco) + blanco + T("ElDia") + blanco +
                                   q.Fecha(cFechaHora),
                               T("WEsteLocator") + QStringLiteral(" (") + referencia + QLatin1Char(')')});
            }
            continue;
        }
        estados.Contar(referencia, q.Texto(cEstacion), q.Texto(cFechaHora), q.Texto(cQSLR));
    }
    // Warnings, if any, end with a page break so the listing starts on a page of its own.
    if (avisos.Hubo()) salida.NuevaPagina();

    // References are listed as they stand: the key function returns them unchanged.
    const TotalesEstado t = ListarEstados(
        tabla, QStringLiteral("Prefijo"), estados, o, salida, [](const QString& referencia) { return referencia; },
        LineaDeEstado);
    salida.EscribirLinea(LineaDeTotales(t));
    salida.CerrarSalida();
    return true;
}
