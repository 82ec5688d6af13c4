#include "reports/ResumenAperturas.h"

#include <QDate>
#include <QHash>
#include <QStringList>

#include <cstring>
#include <optional>
#include <vector>

#include "core/Estado.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "radio/Contadores.h"
#include "radio/Locators.h"
#include "reports/CuadriculasDeLocators.h"
#include "reports/Iniciales.h"
#include "reports/LocatoresPropios.h"
#include "reports/Resumen.h"

namespace {

enum Columna { cFechaHora, cEstacion, cSWL, cLocator, cCompletado, cMiLocator, cTipoPropa };

constexpr int kLineasPorPagina = 61;
constexpr qint64 kUnaHora = 3600;

// Seconds since a fixed day of a stored "YYYY-MM-DD HH:MM:SS", read by hand
// since a date parser costs more than the rest of a row; the contacts come
// in date order, so the day of the last one read is kept.
class Segundos {
public:
    qint64 De(QByteArrayView g) {
        if (g.size() < 19) return 0;
        auto numero = [&](int desde, int largo) {
            int n = 0;
            for (int i = desde; i < desde + largo; ++i) n = n * 10 + (g.at(i) - '0');
            return n;
        };
        if (g.first(10) != QByteArrayView(fecha_, 10)) {
            std::memcpy(fecha_, g.data(), 10);
            dia_ = QDate(numero(0, 4), numero(5, 2), numero(8, 2)).toJulianDay();
        }
        return dia_ * 86400 + numero(11, 2) * 3600 + numero(14, 2) * 60 + numero(17, 2);
    }

private:
    char fecha_[10] = {};
    qint64 dia_ = 0;
};

// One opening while its contacts are read.
struct Apertura {
    QByteArray inicio;  // stored date-time of its first counted contact
    QByteArray ultimo;  // of its last one
    qint64 finVentana = 0;
    qint32 contactos = 0;
    float mejorDistancia = 0;
    QByteArray mejorEstacion, mejorLocator;  // stored texts
    bool faltaLocator = false;
};

// The best distance as vb::Format(kms, "#####") writes it: no digit for
// less than half a kilometre.
QString KilometrosSinCero(float kms) {
    const QString texto = KilometrosComoTexto(kms);
    return texto == QLatin1String("0") ? QString() : texto;
}

QString LineaApertura(const Apertura& a, int cuadriculas, LineaFija& linea) {
    // An opening often holds a single contact, so there are about as many
    // lines as contacts: the line is built in place from the stored texts.
    const bool sinCuadriculas = cuadriculas == 0;
    linea.Vaciar();
    linea.Fecha(a.inicio) << QLatin1String("  ");
    linea.Hora(a.inicio, QLatin1String()) << QLatin1String("  ");
    linea.Hora(a.ultimo, QLatin1String());
    linea.Derecha(qint64(a.contactos), 9);
    if (sinCuadriculas)
        linea.Derecha(QByteArrayView("?"), 9);
    else
        linea.Derecha(qint64(cuadriculas), 9);
    linea << (!sinCuadriculas && a.faltaLocator ? QLatin1String("+-") : QLatin1String("  "));
    linea.Derecha(KilometrosSinCero(a.mejorDistancia), 6) << QLatin1String("   ");
    linea.Relleno(a.mejorEstacion, 16) << QLatin1Char(' ');
    linea.Relleno(a.mejorLocator, 8);
    // A copy of its own: the line's room is used again for the next one.
    return QString(linea.Texto().constData(), linea.Largo());
}

// The squares of the opening under way, in the order they came. Every
// square met is numbered once and keeps the last opening that met it, so
// that a new opening, often of a single contact, needs no emptying.
class CuadriculasDeApertura {
public:
    void Nueva() {
        ++apertura_;
        actuales_.clear();
    }
    void Anyadir(QByteArrayView locatorUtf8) {
        bool nueva = false;
        const int i = vistas_.Anyadir(locatorUtf8, nueva);
        if (nueva) ultimaApertura_.push_back(0);
        qint64& ultima = ultimaApertura_[size_t(i - 1)];
        if (ultima == apertura_) return;
        ultima = apertura_;
        actuales_.push_back(i);
    }
    int Cuenta() const { return static_cast<int>(actuales_.size()); }
    void Copiar(ListaDeCuadriculas& lista) const {
        lista.Vaciar();
        for (const int i : actuales_) lista.Anyadir(vistas_.Cuadricula(i));
    }

private:
    CuadriculasDeLocators vistas_;
    std::vector<qint64> ultimaApertura_;  // by square
    qint64 apertura_ = 0;
    std::vector<int> actuales_;
};

// What one propagation type gathers while the contacts are read: whether it
// had any selected contact, its opening under way and the lines of those
// already closed.
struct Seccion {
    bool seleccionada = false;
    std::optional<Apertura> actual;
    CuadriculasDeApertura cuadriculas;
    QStringList lineas;
    LineaFija linea;

    void CerrarApertura() {
        if (actual && actual->contactos > 0) lineas << LineaApertura(*actual, cuadriculas.Cuenta(), linea);
    }
};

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
    const QStringList tipos = TiposDeAperturas(o);
    const bool grupo = tipos.size() != 1 || tipos.first() != o.Propa;

    // One pass over the log for every type summarised: each type's openings
    // only depend on its own contacts, taken in time order.
    QHash<QString, int> indice;
    std::vector<Seccion> secciones;
    QString marcas;
    QVariantList valores;
    for (const QString& tipo : tipos) {
        if (indice.contains(tipo)) continue;
        indice.insert(tipo, static_cast<int>(secciones.size()));
        secciones.emplace_back();
        marcas += marcas.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        valores << tipo;
    }
    {
        CierreEstado cierre;
        EstadoMostrar(QStringLiteral("ResumenEnCurso"));
        const int distanciaMinima = DistanciaMinima(o);
        Condicion donde = CondicionFechas(FechaDesde(o), FechaHasta(o));
        donde += CondicionModo(o);
        donde += CondicionMiLocator(o);
        donde += CondicionBanda(o.Banda);
        donde += Condicion{QStringLiteral("AND TipoPropa IN (") + marcas + QStringLiteral(") "), valores};
        donde += CondicionLocator(distanciaMinima);
        ConsultaResumen q(QStringLiteral("FechaHora, Estacion, SWL, Locator, Completado, MiLocator, TipoPropa"), donde,
                          QStringLiteral("FechaHora, rowid"));
        AvanceResumen avance(q.Filas());
        // The types as stored, to find a contact's section without a text
        // made per row; a type of another spelling goes to the first.
        std::vector<QByteArray> tiposGuardados;
        for (const QVariant& v : valores) tiposGuardados.push_back(v.toString().toUtf8());
        Segundos segundosDe;
        // The own locator and the completion of a contact are judged once
        // per distinct stored text.
        LocatoresPropios propios(o.Locator);
        CompletosDeResumen completos;
        while (q.Siguiente()) {
            avance.Avanzar();
            const QByteArrayView tipo = q.Utf8(cTipoPropa);
            std::size_t s = 0;
            while (s < tiposGuardados.size() && tipo != QByteArrayView(tiposGuardados[s])) ++s;
            Seccion& seccion = secciones[s < tiposGuardados.size() ? s : 0];
            seccion.seleccionada = true;
            const LocatorPropio& propio = propios.De(q.Utf8(cMiLocator));
            if (!propio.pasa || q.Verdadero(cSWL) || !completos.De(q.Utf8(cCompletado))) continue;
            const QByteArrayView locator = q.Utf8(cLocator);
            const bool locatorValido = EsLocatorValidoUtf8(locator);
            const float distancia = propio.desde.Distancia(locator);
            if (!PasaDistanciaMinima(distancia, distanciaMinima)) continue;

            // A counted contact more than an hour after the last one starts
            // a new opening; one exactly an hour after still joins.
            const QByteArrayView fechaHora = q.Utf8(cFechaHora);
            const qint64 segundos = segundosDe.De(fechaHora);
            if (!seccion.actual || segundos > seccion.actual->finVentana) {
                seccion.CerrarApertura();
                seccion.actual.emplace();
                seccion.actual->inicio = fechaHora.toByteArray();
                seccion.cuadriculas.Nueva();
            }
            Apertura& a = *seccion.actual;
            a.finVentana = segundos + kUnaHora;
            a.ultimo.resize(0);
            a.ultimo.append(fechaHora);
            ++a.contactos;
            if (!locatorValido) a.faltaLocator = true;
            if (distancia > a.mejorDistancia) {
                a.mejorDistancia = distancia;
                a.mejorEstacion = q.Utf8(cEstacion).toByteArray();
                a.mejorLocator = q.Utf8(cLocator).toByteArray();
            }
            if (locatorValido) seccion.cuadriculas.Anyadir(q.Utf8(cLocator));
        }
    }

    bool alguna = false;
    for (Seccion& seccion : secciones) {
        seccion.CerrarApertura();
        alguna = alguna || seccion.seleccionada;
    }
    if (!alguna) {
        // Rather than an empty file or page with no word of why.
        vb::MsgBox(ObtenerTexto(QStringLiteral("AperturasSinQSOs")) + QLatin1Char(' ') + o.Propa, vb::vbExclamation,
                   ObtenerTexto(QStringLiteral("Atencion")));
        return false;
    }

    // Each type with selected contacts: its header, which names the type and
    // numbers its pages from 1, and its openings, 52 to a page.
    OpcionesResumen oSalida = o;
    SalidaResumen salida(oSalida, destino);
    for (const QString& tipo : tipos) {
        const Seccion& seccion = secciones[indice.value(tipo)];
        if (!seccion.seleccionada) continue;
        oSalida.Propa = tipo;
        int pagina = 1;
        int lineas = salida.CabeceraPagina(pagina);
        for (const QString& linea : seccion.lineas) {
            if (lineas == kLineasPorPagina) {
                salida.NuevaPagina();
                lineas = salida.CabeceraPagina(pagina);
            }
            salida.EscribirLinea(linea);
            ++lineas;
        }
        if (grupo) salida.NuevaPagina();
        if (!seccion.lineas.isEmpty()) seccion.cuadriculas.Copiar(cuadriculas);
    }
    salida.CerrarSalida();
    return true;
}
