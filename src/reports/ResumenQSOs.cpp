/*
 * Lists the logged contacts that pass the summary options, one line each with the distance from
 * the own locator, or collects their squares for the map destination. The options become one SQL
 * condition for the query. Each row is then filtered again here for completion, SWL, own locator
 * and minimum distance. Lines go to SalidaResumen, which also writes the page headers. For the
 * map, each square keeps its earliest contact, and the squares go to the caller sorted by that
 * contact.
 */
#include "reports/ResumenQSOs.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

#include "core/Estado.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "platform/VB.h"
#include "radio/Contadores.h"
#include "radio/Locators.h"
#include "reports/CuadriculasDeLocators.h"
#include "reports/LocatoresPropios.h"
#include "reports/Resumen.h"

namespace {

// Positions in the SELECT list below, in the same order: adding or moving a column there needs the
// same change here.
enum Columna {
    cFechaHora,
    cEstacion,
    cModo,
    cSWL,
    cLocator,
    cCompletado,
    cMiLocator,
    cSuRst,
    cMiRst,
    cObservacio,
    cFila
};

constexpr int kLineasPorPagina = 61;

}  // namespace

bool ResumenQSOs(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas) {
    CierreEstado cierre;
    EstadoMostrar(QStringLiteral("ResumenEnCurso"));
    const int distanciaMinima = DistanciaMinima(o);
    cuadriculas.Vaciar();

    Condicion donde = CondicionFechas(FechaDesde(o), FechaHasta(o));
    donde += CondicionModo(o);
    donde += CondicionMiLocator(o);
    donde += CondicionBanda(o.Banda);
    donde += CondicionPropagacion(o);
    donde += CondicionConfirmacion(o);
    donde += CondicionLocator(distanciaMinima);
    // The map lists each square once, in the order of its first contact: the
    // log is read in its own order, not through the date index (a table seek
    // per contact), and each square keeps the earliest contact seen.
    const bool mapa = destino == kDestinoMapa;
    // The order "FechaHora, rowid" lets ConsultaResumen read a wide date range as a table scan
    // sorted in memory; rowid orders contacts that share a date and time.
    ConsultaResumen q(QStringLiteral("FechaHora, Estacion, Modo, SWL, Locator, Completado, MiLocator, SuRst, MiRst, "
                                     "Observacio, rowid"),
                      donde, mapa ? QString() : QStringLiteral("FechaHora, rowid"));
    if (q.Filas() == 0) return AvisarSinRegistros();
    AvanceResumen avance(q.Filas());

    SalidaResumen salida(o, destino);
    int pagina = 1;
    int lineas = salida.CabeceraPagina(pagina);
    qint32 listados = 0;
    // The squares for the map need no distance unless one filters them.
    const bool conDistancia = !mapa || distanciaMinima != 0;
    CuadriculasDeLocators cuadriculasMapa;
    std::vector<PuestoEnFecha> primerasMapa;
    // The own locator and the completion of a contact are judged once per
    // distinct stored text.
    struct Propio {
        QString locator;
        DistanciasDesde desde{QString()};
    };
    MemoriaDeTextos<Propio> propios([&](const QString& guardado) {
        const QString miLocator = MiLocatorDeContacto(guardado, o);
        return Propio{miLocator, DistanciasDesde(miLocator)};
    });
    CompletosDeResumen completos;
    LineaFija linea;
    while (q.Siguiente()) {
        avance.Avanzar();
        if (!completos.De(q.Utf8(cCompletado)) || q.Verdadero(cSWL)) continue;
        const Propio& propio = propios.De(q.Utf8(cMiLocator));
        // A contact whose own locator is blank, when the habitual one does not begin with the
        // chosen locator, is left out.
        if (propio.locator.isEmpty()) continue;
        const QByteArrayView locator = q.Utf8(cLocator);
        float distancia = 0;
        QString textoDistancia;
        // The distance is measured only when both locators are valid; otherwise it stays 0 with a
        // blank text, and PasaDistanciaMinima judges that 0.
        if (conDistancia && propio.desde.Valido() && EsLocatorValidoUtf8(locator)) {
            distancia = propio.desde.Distancia(locator);
            textoDistancia = KilometrosComoTexto(distancia);
        }
        if (!PasaDistanciaMinima(distancia, distanciaMinima)) continue;

        if (mapa) {
            if (!EsCuadriculaValidaUtf8(locator)) continue;
            bool nueva = false;
            // Squares are numbered from 1 in the order first added, so primerasMapa, which grows
            // by one on each new square, holds square n at index n - 1.
            const int cuadricula = cuadriculasMapa.Anyadir(locator, nueva);
            const QByteArrayView fechaHora = q.Utf8(cFechaHora);
            // The rowid settles which of two contacts with the same date and time came first.
            const qint64 fila = static_cast<qint64>(q.Numero(cFila));
            if (nueva)
                primerasMapa.emplace_back(fechaHora, fila);
            else if (primerasMapa[size_t(cuadricula - 1)].LoPrecede(fechaHora, fila))
                primerasMapa[size_t(cuadricula - 1)] = PuestoEnFecha(fechaHora, fila);
        } else {
            const QByteArrayView fechaHora = q.Utf8(cFechaHora);
            linea.Vaciar();
            linea.Fecha(fechaHora) << QLatin1Char(' ');
            linea.Hora(fechaHora, QLatin1String("00:00")) << QLatin1Char(' ');
            linea.Relleno(q.Utf8(cEstacion), 16);
            linea.Relleno(q.Utf8(cLocator), 8);
            linea.Relleno(q.Utf8(cSuRst), 9, true);
            linea.Relleno(q.Utf8(cMiRst), 9, true);
            linea.Relleno(q.Utf8(cModo), 5);
            linea.Relleno(q.Utf8(cObservacio), 11, false, 10);
            linea.Derecha(textoDistancia, 5);
            // The mark flags a distance worked from a locator shorter than six characters; it uses
            // the two extra columns of kAnchoListadoQSOs.
            if (distancia != 0 && LargoTexto(q.Utf8(cLocator)) < 6) linea << QLatin1String("+-");
            // A page holds 61 lines: the QSO header takes 6 (three title lines, a rule and two
            // column lines), which leaves 55 contacts.
            if (lineas == kLineasPorPagina) {
                salida.NuevaPagina();
                lineas = salida.CabeceraPagina(pagina);
            }
            salida.EscribirLinea(linea.Texto());
            ++lineas;
        }
        ++listados;
    }
    if (mapa) {
        // The square indices are sorted by their earliest contact; Cuadricula numbers squares from
        // 1, hence i + 1.
        std::vector<int> orden(primerasMapa.size());
        std::iota(orden.begin(), orden.end(), 0);
        std::sort(orden.begin(), orden.end(),
                  [&](int a, int b) { return primerasMapa[size_t(a)].AntesQue(primerasMapa[size_t(b)]); });
        for (const int i : orden) cuadriculas.Anyadir(cuadriculasMapa.Cuadricula(i + 1));
    } else {
        // The footer counts only the contacts that passed every filter above.
        salida.EscribirLinea(Guiones(kAnchoListadoQSOs));
        salida.EscribirLinea(ObtenerTexto(QStringLiteral("NroQSOsListados:")) + QLatin1Char(' ') +
                             vb::Format(listados, QStringLiteral("#####0")));
    }
    salida.CerrarSalida();
    return true;
}
