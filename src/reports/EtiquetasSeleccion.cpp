#include "reports/EtiquetasSeleccion.h"

#include <QVector>

#include <vector>

#include "core/Estado.h"
#include "core/Globales.h"
#include "core/WEstado.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "platform/VB.h"
#include "qsl/ColaQSL.h"
#include "radio/Locators.h"
#include "reports/Resumen.h"

namespace {

enum Columna {
    cNroRegistro,
    cEstacion,
    cFechaHora,
    cHoraFin,
    cSuRST,
    cFrecuencia,
    cFrecDown,
    cModo,
    cLocator,
    cMiLocator,
    cTipoPropa,
    cObservacio
};

// "####0.000": megahertz with three decimals.
QString Frecuencia(double mhz) { return QString::number(mhz, 'f', 3); }

}  // namespace

QString HoraFinDeEtiqueta(const QString& g) {
    if (g.size() < 16 || g == QLatin1String(db::kEmptyDate)) return QString();
    return g.mid(11, 5);
}

bool SeleccionEtiquetas(const OpcionesResumen& o) {
    CierreEstado cierre;
    EstadoMostrar(QStringLiteral("ImpresionEnCurso"));
    const int distanciaMinima = DistanciaMinima(o);

    Condicion donde = CondicionFechas(FechaDesde(o), FechaHasta(o));
    donde += CondicionModo(o);
    donde += CondicionMiLocator(o);
    donde += CondicionBanda(o.Banda);
    donde += CondicionPropagacion(o);
    donde += CondicionLocator(distanciaMinima);
    donde += CondicionEtiquetas(o);
    ConsultaResumen q(
        QStringLiteral("NroRegistro, Estacion, FechaHora, HoraFin, SuRST, Frecuencia, FrecDown, Modo, "
                       "Locator, MiLocator, TipoPropa, Observacio"),
        donde,
        // Cards received and not sent are few: reading the log
        // in its own order and sorting them beats going through
        // the date index for every contact.
        o.ImprimirQSL == QLatin1Char('P') ? QStringLiteral("+FechaHora, rowid") : QStringLiteral("FechaHora, rowid"));
    if (q.Filas() == 0) return AvisarSinRegistros();
    AvanceResumen avance(q.Filas());

    std::vector<ContactoCola> etiquetas;
    QVector<qint64> registros;
    while (q.Siguiente()) {
        avance.Avanzar();
        QString miLocator = vb::Trim(q.Texto(cMiLocator));
        if (miLocator.isEmpty()) miLocator = LocatorHabitual;
        if (!o.Locator.isEmpty() && !miLocator.startsWith(o.Locator)) continue;
        const QString locator = q.Texto(cLocator);
        if (distanciaMinima > 0) {
            float distancia = 0;
            if (EsLocatorValido(locator) && EsLocatorValido(miLocator))
                distancia = CalcularDistancia(vb::Trim(locator).toUpper(), vb::Trim(miLocator).toUpper());
            if (!PasaDistanciaMinima(distancia, distanciaMinima)) continue;
        }

        // Each text is cut to its queue column: a value longer than the log
        // allows, from another program's file, never stops the labels.
        ContactoCola c;
        c.Indicativo = q.Texto(cEstacion).left(50);
        c.Fecha = q.Fecha(cFechaHora);
        c.Hora = q.Hora(cFechaHora);
        c.HoraFin = HoraFinDeEtiqueta(q.Texto(cHoraFin));
        c.RST = q.Texto(cSuRST).left(8);
        c.Frecuencia = Frecuencia(q.Numero(cFrecuencia));
        c.FrecDown = Frecuencia(q.Numero(cFrecDown));
        c.Modo = q.Texto(cModo).left(4);
        c.SuLocator = locator.left(6);
        // The label carries the own locator as stored, not the usual one.
        c.MiLocator = q.Texto(cMiLocator).left(6);
        c.Propa = q.Texto(cTipoPropa).left(3);
        c.Observaciones = q.Texto(cObservacio).left(70);
        etiquetas.push_back(std::move(c));
        registros << static_cast<qint64>(q.Numero(cNroRegistro));
    }
    // Rows that all fail the locator or distance rule make no labels: the
    // queue notice would tell of labels that are not there.
    if (etiquetas.empty()) return AvisarSinRegistros();

    try {
        db::Transaction t(BDLog);
        AnyadirAColaQSLs(etiquetas);
        if (o.MarcarQSL == QLatin1Char('B') || o.MarcarQSL == QLatin1Char('D')) {
            // One statement for all the contacts: their numbers go in as one
            // bound list.
            QStringList numeros;
            numeros.reserve(registros.size());
            for (const qint64 nro : registros) numeros << QString::number(nro);
            BDLog.execute(QStringLiteral("UPDATE Log SET QSLE = ? WHERE NroRegistro IN "
                                         "(SELECT value FROM json_each(?))"),
                          {QString(o.MarcarQSL), QLatin1Char('[') + numeros.join(QLatin1Char(',')) + QLatin1Char(']')});
        }
        t.commit();
    } catch (const db::Error& e) {
        EstadoCerrar();
        InformarErrorCola(e);
        return false;
    }
    EstadoCerrar();
    MostrarAvisoCola();
    return true;
}
