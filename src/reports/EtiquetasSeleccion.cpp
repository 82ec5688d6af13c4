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

namespace {

// The label of a stored contact when its row cannot be written straight
// from the stored bytes: each text is cut to its queue column (a value
// longer than the log allows, from another program's file, never stops the
// labels).
ContactoCola ContactoColaDeGuardado(const ContactoGuardadoCola& g) {
    const auto texto = [](QByteArrayView b, int ancho) { return QString::fromUtf8(b).left(ancho); };
    const QString inicio = QString::fromUtf8(g.FechaHora);
    ContactoCola c;
    c.Indicativo = texto(g.Estacion, 50);
    c.Fecha = inicio.size() < 10 ? QString()
                                 : inicio.mid(8, 2) + QLatin1Char('/') + inicio.mid(5, 2) + QLatin1Char('/') + inicio.left(4);
    c.Hora = inicio.size() < 16 ? QStringLiteral("00:00") : inicio.mid(11, 5);
    c.HoraFin = HoraFinDeEtiqueta(QString::fromUtf8(g.HoraFin));
    c.RST = texto(g.SuRST, 8);
    c.Frecuencia = Frecuencia(g.Frecuencia);
    c.FrecDown = Frecuencia(g.FrecDown);
    c.Modo = texto(g.Modo, 4);
    c.SuLocator = texto(g.Locator, 6);
    c.MiLocator = texto(g.MiLocator, 6);
    c.Propa = texto(g.TipoPropa, 3);
    c.Observaciones = texto(g.Observacio, 70);
    return c;
}

}  // namespace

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

    try {
        // The labels go into the queue as the rows are read, in the same
        // transaction as the marks.
        db::Transaction t(BDLog);
        EscritorCola cola;
        QVector<qint64> registros;
        while (q.Siguiente()) {
            avance.Avanzar();
            const QByteArrayView miLocatorGuardado = q.Utf8(cMiLocator);
            if (!o.Locator.isEmpty() || distanciaMinima > 0) {
                QString miLocator = vb::Trim(QString::fromUtf8(miLocatorGuardado));
                if (miLocator.isEmpty()) miLocator = LocatorHabitual;
                if (!o.Locator.isEmpty() && !miLocator.startsWith(o.Locator)) continue;
                if (distanciaMinima > 0) {
                    const QString locator = q.Texto(cLocator);
                    float distancia = 0;
                    if (EsLocatorValido(locator) && EsLocatorValido(miLocator))
                        distancia = CalcularDistancia(vb::Trim(locator).toUpper(), vb::Trim(miLocator).toUpper());
                    if (!PasaDistanciaMinima(distancia, distanciaMinima)) continue;
                }
            }
            ContactoGuardadoCola g;
            g.Estacion = q.Utf8(cEstacion);
            g.FechaHora = q.Utf8(cFechaHora);
            g.HoraFin = q.Utf8(cHoraFin);
            g.SuRST = q.Utf8(cSuRST);
            g.Frecuencia = q.Numero(cFrecuencia);
            g.FrecDown = q.Numero(cFrecDown);
            g.Modo = q.Utf8(cModo);
            g.Locator = q.Utf8(cLocator);
            // The label carries the own locator as stored, not the usual one.
            g.MiLocator = miLocatorGuardado;
            g.TipoPropa = q.Utf8(cTipoPropa);
            g.Observacio = q.Utf8(cObservacio);
            if (!cola.AnyadirGuardado(g)) cola.Anyadir(ContactoColaDeGuardado(g));
            registros << static_cast<qint64>(q.Numero(cNroRegistro));
        }
        // Rows that all fail the locator or distance rule make no labels:
        // the queue notice would tell of labels that are not there.
        if (registros.isEmpty()) {
            t.rollback();
            return AvisarSinRegistros();
        }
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
