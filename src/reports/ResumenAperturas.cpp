#include "reports/ResumenAperturas.h"

#include <QDate>
#include <QStringList>

#include <optional>

#include "core/Estado.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "radio/Contadores.h"
#include "radio/Locators.h"
#include "reports/Iniciales.h"
#include "reports/Resumen.h"

namespace {

enum Columna { cFechaHora, cEstacion, cSWL, cLocator, cCompletado, cMiLocator };

constexpr int kLineasPorPagina = 61;
constexpr qint64 kUnaHora = 3600;

// Seconds since a fixed day of a stored "YYYY-MM-DD HH:MM:SS", read by hand
// since a date parser costs more than the rest of a row.
qint64 Segundos(const QString& g) {
    if (g.size() < 19) return 0;
    auto numero = [&](int desde, int largo) {
        int n = 0;
        for (int i = desde; i < desde + largo; ++i) n = n * 10 + (g.at(i).unicode() - '0');
        return n;
    };
    const qint64 dia = QDate(numero(0, 4), numero(5, 2), numero(8, 2)).toJulianDay();
    return dia * 86400 + numero(11, 2) * 3600 + numero(14, 2) * 60 + numero(17, 2);
}

// One opening while its contacts are read.
struct Apertura {
    QString inicio;  // stored date-time of its first counted contact
    QString ultimo;  // of its last one
    qint64 finVentana = 0;
    qint32 contactos = 0;
    float mejorDistancia = 0;
    QString mejorEstacion, mejorLocator;
    bool faltaLocator = false;
};

QString LineaApertura(const Apertura& a, int cuadriculas) {
    const bool sinCuadriculas = cuadriculas == 0;
    return FechaDeGuardada(a.inicio) + QStringLiteral("  ") + HoraDeGuardada(a.inicio) + QStringLiteral("  ") +
           HoraDeGuardada(a.ultimo) + AlinearDerecha(vb::Format(a.contactos, QStringLiteral("####0")), 9) +
           AlinearDerecha(sinCuadriculas ? QStringLiteral("?") : vb::Format(cuadriculas, QStringLiteral("###")), 9) +
           (!sinCuadriculas && a.faltaLocator ? QStringLiteral("+-") : QStringLiteral("  ")) +
           AlinearDerecha(vb::Format(a.mejorDistancia, QStringLiteral("#####")), 6) + QStringLiteral("   ") +
           Rellenar(a.mejorEstacion, 16) + QLatin1Char(' ') + Rellenar(a.mejorLocator, 8);
}

// The section of one propagation type: its page header and one line per
// opening. False, with nothing written, when the type has no selected
// contacts. The output is opened by the first type that has some.
bool AperturasDeTipo(OpcionesResumen& oSalida, const QString& destino, const QString& tipo,
                     std::optional<SalidaResumen>& salida, ListaDeCuadriculas& cuadriculas) {
    CierreEstado cierre;
    EstadoMostrar(QStringLiteral("ResumenEnCurso"));
    const int distanciaMinima = DistanciaMinima(oSalida);
    Condicion donde = CondicionFechas(FechaDesde(oSalida), FechaHasta(oSalida));
    donde += CondicionModo(oSalida);
    donde += CondicionMiLocator(oSalida);
    donde += CondicionBanda(oSalida.Banda);
    donde += Condicion{QStringLiteral("AND TipoPropa = ? "), {tipo}};
    donde += CondicionLocator(distanciaMinima);
    ConsultaResumen q(QStringLiteral("FechaHora, Estacion, SWL, Locator, Completado, MiLocator"), donde,
                      QStringLiteral("FechaHora, rowid"));
    if (q.Filas() == 0) return false;
    AvanceResumen avance(q.Filas());
    if (!salida) salida.emplace(oSalida, destino);

    // The header names the type summarised, not the user's group choice.
    const QString eleccion = oSalida.Propa;
    int pagina = 1;
    auto cabecera = [&] {
        oSalida.Propa = tipo;
        const int lineas = salida->CabeceraPagina(pagina);
        oSalida.Propa = eleccion;
        return lineas;
    };
    int lineas = cabecera();

    std::optional<Apertura> actual;
    auto escribir = [&] {
        if (!actual || actual->contactos == 0) return;
        const QString linea = LineaApertura(*actual, static_cast<int>(cuadriculas.Lista().size()));
        if (lineas == kLineasPorPagina) {
            salida->NuevaPagina();
            lineas = cabecera();
        }
        salida->EscribirLinea(linea);
        ++lineas;
    };
    while (q.Siguiente()) {
        avance.Avanzar();
        const QString miLocator = MiLocatorOUsual(q.Texto(cMiLocator));
        if (!PasaFiltroMiLocator(miLocator, oSalida.Locator) || q.Verdadero(cSWL) ||
            !EsQSOCompleto(q.Texto(cCompletado)))
            continue;
        const QString locator = q.Texto(cLocator);
        const bool locatorValido = EsLocatorValido(locator);
        float distancia = 0;
        if (locatorValido && EsLocatorValido(miLocator))
            distancia = CalcularDistancia(vb::Trim(locator).toUpper(), vb::Trim(miLocator).toUpper());
        if (!PasaDistanciaMinima(distancia, distanciaMinima)) continue;

        // A counted contact more than an hour after the last one starts a
        // new opening; one exactly an hour after still joins.
        const QString fechaHora = q.Texto(cFechaHora);
        const qint64 segundos = Segundos(fechaHora);
        if (!actual || segundos > actual->finVentana) {
            escribir();
            actual.emplace();
            actual->inicio = fechaHora;
            cuadriculas.Vaciar();
        }
        Apertura& a = *actual;
        a.finVentana = segundos + kUnaHora;
        a.ultimo = fechaHora;
        ++a.contactos;
        if (!locatorValido) a.faltaLocator = true;
        if (distancia > a.mejorDistancia) {
            a.mejorDistancia = distancia;
            a.mejorEstacion = q.Texto(cEstacion);
            a.mejorLocator = locator;
        }
        if (locatorValido) cuadriculas.Anyadir(locator.left(4));
    }
    escribir();
    return true;
}

}  // namespace

QStringList TiposDeAperturas(const OpcionesResumen& o) {
    const bool terrestre = o.Propa == o.TextoTerrestre;
    const bool terrestreEME = o.Propa == o.TextoTerrestreEME;
    if (!terrestre && !terrestreEME && o.Propa != TextoTodas) return {o.Propa};
    QStringList tipos;
    // The first item of the list is offered by no choice and never summarised.
    for (int i = 2; i < ListaTiposPropa.size(); ++i) {
        const QString& tipo = ListaTiposPropa.at(i);
        if ((terrestre || terrestreEME) && tipo == QLatin1String("SAT")) continue;
        if (terrestre && tipo == QLatin1String("EME")) continue;
        tipos << tipo;
    }
    return tipos;
}

bool ResumenAperturas(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas) {
    cuadriculas.Vaciar();
    OpcionesResumen oSalida = o;
    std::optional<SalidaResumen> salida;
    const QStringList tipos = TiposDeAperturas(o);
    const bool grupo = tipos.size() != 1 || tipos.first() != o.Propa;
    bool alguno = false;
    for (const QString& tipo : tipos) {
        if (!AperturasDeTipo(oSalida, destino, tipo, salida, cuadriculas)) continue;
        alguno = true;
        if (grupo) salida->NuevaPagina();
    }
    if (!alguno) {
        // Rather than an empty file or page with no word of why.
        vb::MsgBox(ObtenerTexto(QStringLiteral("AperturasSinQSOs")) + QLatin1Char(' ') + o.Propa, vb::vbExclamation,
                   ObtenerTexto(QStringLiteral("Atencion")));
        return false;
    }
    salida->CerrarSalida();
    return true;
}
