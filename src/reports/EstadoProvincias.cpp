/*
 * Builds the award status by Spanish province. The query selects contacts by dates, the EA to EH
 * prefixes, the Spanish fields and the window's mode, own locator, band and propagation, and reads
 * them in rowid order. Each locator is looked up once in a cache, and each placed contact is
 * counted under its province code in EstadosDeClaves. Contacts in squares shared by several
 * provinces go to AvisoDeErrores before the listing. ListarEstados then fills the scratch table
 * TPEA and writes the province lines, and the totals line follows.
 */
#include "reports/EstadoProvincias.h"

#include <QHash>

#include "core/Estado.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "platform/VB.h"
#include "radio/Mapas.h"
#include "reports/EstadoDiplomas.h"

namespace {

// The indexes follow the order of the fields in the query's column list, so the two must change
// together.
enum Columna { cFechaHora, cEstacion, cSWL, cQSLR, cLocator, cCompletado, cMiLocator };

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

// The fields that hold Spain: the mainland, the islands, Ceuta and Melilla.
Condicion CondicionCamposEspanya() {
    return Condicion{QStringLiteral("AND (Locator LIKE 'IL%' OR Locator LIKE 'IN%' OR Locator LIKE 'IM%' OR "
                                    "Locator LIKE 'JN%' OR Locator LIKE 'JM%') "),
                     {}};
}

}  // namespace

bool ResumenProvincias(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas&) {
    CierreEstado cierre;
    EstadoMostrar(QStringLiteral("ResumenEnCurso"));

    Condicion donde = CondicionFechas(FechaDesde(o), FechaHasta(o));
    donde +=
        CondicionPrefijos({QStringLiteral("EA"), QStringLiteral("EB"), QStringLiteral("EC"), QStringLiteral("ED"),
                           QStringLiteral("EE"), QStringLiteral("EF"), QStringLiteral("EG"), QStringLiteral("EH")});
    donde += CondicionCamposEspanya();
    donde += CondicionModo(o);
    donde += CondicionMiLocator(o);
    donde += CondicionBanda(o.Banda);
    donde += CondicionPropagacion(o);
    ConsultaResumen q(QStringLiteral("FechaHora, Estacion, SWL, QSLR, Locator, Completado, MiLocator"), donde,
                      QStringLiteral("rowid"));
    if (q.Filas() == 0) return AvisarSinRegistros();
    AvanceResumen avance(q.Filas());
    TablaDeTrabajo tabla(QStringLiteral("TPEA"));
    SalidaResumen salida(o, destino);
    AvisoDeErrores errores(salida, QStringLiteral("ProvinciaIndeterminada"));

    // A station is worked many times from one locator: each is looked up once.
    QHash<QString, QString> provinciaDe;
    // With Trabajadas 'C', the first contact kept for a province is its earliest confirmed one,
    // under the first-contact rule of EstadosDeClaves.
    EstadosDeClaves estados(o.Trabajadas == QLatin1Char('C'));
    while (q.Siguiente()) {
        avance.Avanzar();
        if (!ContactoConsiderado(q.Texto(cMiLocator), q.Verdadero(cSWL), q.Texto(cCompletado), o)) continue;
        const QString locator = q.Texto(cLocator);
        auto it = provinciaDe.find(locator);
        // A locator seen for the first time is looked up and cached. Later contacts from it reuse
        // the answer, whether that answer is a code, "?" or a comma list.
        if (it == provinciaDe.end()) it = provinciaDe.insert(locator, ObtenerProvinciaTPEA(locator));
        const QString& provincia = it.value();
        // A "?" answer leaves the contact uncounted, and no warning is given for it.
        if (provincia == QLatin1String("?")) continue;
        // A comma in the answer means the square spans several provinces. The contact is counted
        // nowhere and is reported only when the window asks for warnings.
        if (provincia.contains(QLatin1Char(','))) {
            if (o.Avisar) {
                const QString blanco = QStringLiteral(" ");
                errores.Avisar({vb::Trim(q.Texto(cEstacion)) + blanco + T("en") + blanco + vb::Trim(locator) + blanco +
                                    T("ElDia") + blanco + q.Fecha(cFechaHora),
                                T("WEsteLocator") + QStringLiteral(" (") + provincia + QLatin1Char(')')});
            }
            continue;
        }
        estados.Contar(provincia, q.Texto(cEstacion), q.Texto(cFechaHora), q.Texto(cQSLR));
    }
    // After any warnings the status starts on a fresh page, so it does not follow them on the same
    // page.
    if (errores.Hubo()) salida.NuevaPagina();

    // The keys are the province codes stored unchanged in the Matricula column, so the listing
    // follows code order.
    const TotalesEstado t = ListarEstados(
        tabla, QStringLiteral("Matricula"), estados, o, salida, [](const QString& clave) { return clave; },
        [](const QString& matricula, const EstadoDeClave& e) {
            // The name is cut to its column so that the counts stay under their headings.
            return Rellenar(matricula, 4) + Rellenar(ObtenerProvincia(matricula).left(15), 15) +
                   CuentaEnColumna(e.contactos, "#####0", 6) + QLatin1Char(' ') +
                   CuentaEnColumna(e.confirmaciones, "#####0", 6) + QString(12, QLatin1Char(' ')) +
                   Rellenar(e.estacion, 16) + FechaYHoraDePrimero(e.fechaHora, 2);
        });
    // The widths match the province line: provinces in 5 columns, contacts ending at column 25
    // (4+15+6) and confirmations at column 32 (25+1+6).
    salida.EscribirLinea(CuentaEnColumna(t.listadas, "##", 5) + CuentaEnColumna(t.contactos, "#####0", 20) +
                         CuentaEnColumna(t.confirmaciones, "#####0", 7));
    salida.CerrarSalida();
    return true;
}
