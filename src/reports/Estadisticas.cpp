#include "reports/Estadisticas.h"

#include <QHash>
#include <QVariant>

#include <algorithm>
#include <vector>

#include "core/Estado.h"
#include "core/Globales.h"
#include "core/WEstado.h"
#include "db/CaseBlind.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "platform/VB.h"
#include "radio/Bandas.h"
#include "radio/Contadores.h"
#include "radio/Locators.h"
#include "reports/Iniciales.h"
#include "reports/Resumen.h"
#include "reports/WEstadisticas.h"

QList<qint32> CuentasEstadistica;
QStringList RotulosEstadistica;

namespace {

void PonerTitulo(const OpcionesResumen& o) {
    const LineasDeTitulo t = LineasTitulo(o, 1);
    WEstadisticas& w = vb::Instance<WEstadisticas>();
    w.Cabecera1 = t.linea1;
    w.Cabecera2 = t.linea2;
    w.Cabecera3 = t.linea3;
}

// The contacts of the selection by propagation type, as "GROUP BY TipoPropa
// ORDER BY TipoPropa" counts them, counted while the log is read in its own
// order instead of sorted first: a log holds a handful of types. False
// (nothing counted) when two spellings of the selection differ only in case.
bool ContarPorTipo(const Condicion& donde, QStringList& rotulos, QList<qint32>& cuentas) {
    db::Statement st(BDLog.connection(), QStringLiteral("SELECT TipoPropa FROM Log WHERE ") + donde.sql);
    st.bindAll(donde.valores);
    struct Tipo {
        QByteArray texto;
        qint64 cuenta;
    };
    std::vector<Tipo> tipos;
    std::size_t ultimo = 0;
    QByteArray aparte;
    while (st.step()) {
        const std::string_view b = st.utf8(0, aparte);
        const QByteArrayView t(b.data(), qsizetype(b.size()));
        if (ultimo < tipos.size() && tipos[ultimo].texto == t) {
            ++tipos[ultimo].cuenta;
            continue;
        }
        ultimo = 0;
        while (ultimo < tipos.size() && tipos[ultimo].texto != t) ++ultimo;
        if (ultimo == tipos.size()) tipos.push_back({t.toByteArray(), 0});
        ++tipos[ultimo].cuenta;
    }
    std::sort(tipos.begin(), tipos.end(),
              [](const Tipo& a, const Tipo& b) { return db::compareCaseBlind(a.texto, b.texto) < 0; });
    for (std::size_t i = 1; i < tipos.size(); ++i)
        if (db::compareCaseBlind(tipos[i - 1].texto, tipos[i].texto) == 0) return false;
    for (const Tipo& t : tipos) {
        rotulos << QString::fromUtf8(t.texto);
        cuentas << static_cast<qint32>(t.cuenta);
    }
    return true;
}

}  // namespace

bool EstadisticaPropagacion(const OpcionesResumen& o) {
    CierreEstado cierre;
    EstadoMostrar(QStringLiteral("ResumenEnCurso"));
    Condicion donde = CondicionFechas(FechaDesde(o), FechaHasta(o));
    donde += CondicionModo(o);
    // The database counts, so the contacts without own locator are taken in
    // or left out here: they were made from the usual locator.
    if (LocatorHabitual.startsWith(o.Locator))
        donde += CondicionMiLocator(o);
    else
        donde += CondicionMiLocatorGuardado(o);
    donde += CondicionBanda(o.Banda);
    donde += CondicionConfirmacion(o);
    donde += Condicion{QStringLiteral("AND TipoPropa <> '' AND IFNULL(Completado, '') IN ('', 'SI') "
                                      "AND NOT IFNULL(SWL, 0) "),
                       {}};

    QList<qint32> cuentas;
    QStringList rotulos;
    if (!ContarPorTipo(donde, rotulos, cuentas)) {
        // Spellings of one type that differ only in case (another program's
        // file): the engine groups them and names each group.
        db::Statement st(BDLog.connection(), QStringLiteral("SELECT TipoPropa, COUNT(*) FROM Log WHERE ") + donde.sql +
                                                 QStringLiteral("GROUP BY TipoPropa ORDER BY TipoPropa"));
        st.bindAll(donde.valores);
        while (st.step()) {
            rotulos << st.raw(0).toString();
            cuentas << static_cast<qint32>(st.raw(1).toLongLong());
        }
    }
    if (cuentas.isEmpty()) return AvisarSinRegistros();
    PonerTitulo(o);
    CuentasEstadistica = cuentas;
    RotulosEstadistica = rotulos;
    return true;
}

bool EstadisticaBandas(const OpcionesResumen& o) {
    enum Columna { cFrecuencia, cCompletado, cSWL, cLocator, cMiLocator };
    CierreEstado cierre;
    EstadoMostrar(QStringLiteral("ResumenEnCurso"));
    const int distanciaMinima = DistanciaMinima(o);
    Condicion donde = CondicionFechas(FechaDesde(o), FechaHasta(o));
    donde += CondicionModo(o);
    donde += CondicionMiLocator(o);
    donde += CondicionPropagacion(o);
    donde += CondicionConfirmacion(o);
    donde += CondicionLocator(distanciaMinima);
    donde += Condicion{QStringLiteral("AND Frecuencia <> 0 "), {}};
    // Read in the log's own order: the bands are put in frequency order
    // afterwards, each at the lowest frequency counted in it, which is the
    // order a read sorted by frequency meets them in.
    ConsultaResumen q(QStringLiteral("Frecuencia, Completado, SWL, Locator, MiLocator"), donde, QString());
    if (q.Filas() == 0) return AvisarSinRegistros();
    AvanceResumen avance(q.Filas());
    // Every band is counted, whatever band the options were left at.
    OpcionesResumen todas = o;
    todas.Banda = TextoTodas;
    PonerTitulo(todas);

    struct Banda {
        QString nombre;
        double menor;
        qint32 cuenta;
    };
    std::vector<Banda> bandas;
    QHash<QString, size_t> indices;
    QHash<double, QString> bandaDe;
    while (q.Siguiente()) {
        avance.Avanzar();
        const QString miLocator = MiLocatorOUsual(q.Texto(cMiLocator));
        if (!PasaFiltroMiLocator(miLocator, o.Locator) || q.Verdadero(cSWL) || !EsQSOCompleto(q.Texto(cCompletado)))
            continue;
        if (distanciaMinima != 0) {
            const QString locator = q.Texto(cLocator);
            float distancia = 0;
            if (EsLocatorValido(miLocator) && EsLocatorValido(locator))
                distancia = CalcularDistancia(vb::Trim(locator).toUpper(), vb::Trim(miLocator).toUpper());
            if (!PasaDistanciaMinima(distancia, distanciaMinima)) continue;
        }
        const double frecuencia = q.Numero(cFrecuencia);
        auto b = bandaDe.constFind(frecuencia);
        if (b == bandaDe.constEnd()) b = bandaDe.insert(frecuencia, ObtenerBanda(frecuencia));
        const QString& banda = *b;
        if (banda.isEmpty()) continue;
        const auto i = indices.constFind(banda);
        if (i == indices.constEnd()) {
            indices.insert(banda, bandas.size());
            bandas.push_back({banda, frecuencia, 1});
        } else {
            Banda& esta = bandas[*i];
            esta.menor = std::min(esta.menor, frecuencia);
            ++esta.cuenta;
        }
    }
    std::stable_sort(bandas.begin(), bandas.end(), [](const Banda& a, const Banda& b) { return a.menor < b.menor; });
    RotulosEstadistica.clear();
    QList<qint32> cuentas;
    for (const Banda& b : bandas) {
        RotulosEstadistica << b.nombre;
        cuentas << b.cuenta;
    }
    CuentasEstadistica = cuentas;
    return true;
}
