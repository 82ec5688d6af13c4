#include "reports/ResumenQSOs.h"

#include <cmath>

#include "core/Estado.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "platform/VB.h"
#include "radio/Contadores.h"
#include "radio/Locators.h"
#include "reports/Resumen.h"

namespace {

enum Columna { cFechaHora, cEstacion, cModo, cSWL, cLocator, cCompletado, cMiLocator, cSuRst, cMiRst, cObservacio };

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
    ConsultaResumen q(QStringLiteral("FechaHora, Estacion, Modo, SWL, Locator, Completado, MiLocator, SuRst, MiRst, "
                                     "Observacio"),
                      donde, QStringLiteral("FechaHora, rowid"));
    if (q.Filas() == 0) return AvisarSinRegistros();
    AvanceResumen avance(q.Filas());

    SalidaResumen salida(o, destino);
    int pagina = 1;
    int lineas = salida.CabeceraPagina(pagina);
    qint32 listados = 0;
    // The squares for the map need no distance unless one filters them.
    const bool conDistancia = !salida.EsMapa() || distanciaMinima != 0;
    LineaFija linea;
    while (q.Siguiente()) {
        avance.Avanzar();
        if (!EsQSOCompleto(q.Texto(cCompletado)) || q.Verdadero(cSWL)) continue;
        const QString miLocator = MiLocatorDeContacto(q.Texto(cMiLocator), o);
        if (miLocator.isEmpty()) continue;
        const QString locator = q.Texto(cLocator);
        float distancia = 0;
        QString textoDistancia;
        if (conDistancia && EsLocatorValido(miLocator) && EsLocatorValido(locator)) {
            distancia = CalcularDistancia(vb::Trim(locator).toUpper(), vb::Trim(miLocator).toUpper());
            textoDistancia = KilometrosComoTexto(distancia);
        }
        if (!PasaDistanciaMinima(distancia, distanciaMinima)) continue;

        if (salida.EsMapa()) {
            if (EsCuadriculaValida(locator)) cuadriculas.Anyadir(locator.left(4));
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
            if (distancia != 0 && locator.size() < 6) linea << QLatin1String("+-");
            if (lineas == kLineasPorPagina) {
                salida.NuevaPagina();
                lineas = salida.CabeceraPagina(pagina);
            }
            salida.EscribirLinea(linea.Texto());
            ++lineas;
        }
        ++listados;
    }
    if (!salida.EsMapa()) {
        salida.EscribirLinea(Guiones(80));
        salida.EscribirLinea(ObtenerTexto(QStringLiteral("NroQSOsListados:")) + QLatin1Char(' ') +
                             vb::Format(listados, QStringLiteral("#####0")));
    }
    salida.CerrarSalida();
    return true;
}
