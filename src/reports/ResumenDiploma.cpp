#include "reports/ResumenDiploma.h"

#include <QVector>

#include "core/Estado.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "db/Statement.h"
#include "platform/Error.h"
#include "platform/VB.h"
#include "radio/Contadores.h"
#include "radio/Mapas.h"
#include "reports/Diplomas.h"
#include "reports/Iniciales.h"
#include "reports/Resumen.h"

namespace {

enum Columna { cFechaHora, cEstacion, cSWL, cQSLR, cLocator, cCompletado, cMiLocator, cReferencia };

constexpr int kLineasPorPagina = 61;

struct Referencia {
    qint32 contactos = 0;
    qint32 confirmados = 0;
    // The contact shown: its call and stored date-time; empty for none.
    QString estacion;
    QString fechaHora;
};

bool EsConfirmado(const QString& qslr) { return qslr == QLatin1String("B") || qslr == QLatin1String("D"); }

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

Condicion Trozo(const QString& sql) { return Condicion{sql, {}}; }

// Calls that begin with a Spanish prefix. Only the beginning counts: a pair
// of letters further on ("DL1EAB") says nothing of the country.
Condicion CondicionIndicativoEspanyol() {
    return Trozo(
        QStringLiteral("AND UPPER(SUBSTR(Estacion, 1, 2)) IN ('EA', 'EB', 'EC', 'ED', 'EE', 'EF', 'EG', "
                       "'EH', 'AM', 'AN', 'AO') "));
}

// The contacts that hold a reference in the award's column; for "TPEA" also
// those whose locator may lie in Spain, which take their province from it.
Condicion CondicionReferencia(const QString& columna, bool tpea) {
    const QString conReferencia = QStringLiteral("TRIM(IFNULL(") + columna + QStringLiteral(", '')) <> ''");
    if (!tpea) return Trozo(QStringLiteral("AND (") + conReferencia + QStringLiteral(") "));
    return Trozo(QStringLiteral("AND (Locator LIKE 'IL%' OR Locator LIKE 'IN%' OR Locator LIKE 'IM%' OR "
                                "Locator LIKE 'JN%' OR Locator LIKE 'JM%' OR (") +
                 conReferencia + QStringLiteral(")) "));
}

}  // namespace

bool ResumenDiploma(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas) {
    CierreEstado cierre;
    EstadoMostrar(QStringLiteral("ResumenEnCurso"));
    cuadriculas.Vaciar();
    if (o.NroDiplomaResumen < 1 || o.NroDiplomaResumen > kNroDiplomas)
        throw vb::Error(vb::ErrSubscriptOutOfRange, QStringLiteral("Diploma %1").arg(o.NroDiplomaResumen));
    const QString columna = QStringLiteral("Diploma") + QString::number(o.NroDiplomaResumen);
    const bool tpea = o.DescCortaResumen == QLatin1String("TPEA");
    const bool espanyol = tpea || o.DescCortaResumen == QLatin1String("DIE");
    const bool estadoDiploma = o.Diploma == -1;

    Condicion donde =
        estadoDiploma ? Trozo(QStringLiteral("FechaHora IS NOT NULL ")) : CondicionFechas(FechaDesde(o), FechaHasta(o));
    donde += CondicionModo(o);
    donde += CondicionMiLocator(o);
    donde += CondicionBanda(o.Banda);
    if (!estadoDiploma)
        donde += CondicionPropagacion(o);
    else if (o.Banda != TextoSatelite)
        donde += Trozo(QStringLiteral(" AND IFNULL(TipoPropa, '') <> 'SAT' "));
    if (espanyol) donde += CondicionIndicativoEspanyol();
    donde += CondicionReferencia(columna, tpea);
    ConsultaResumen q(QStringLiteral("FechaHora, Estacion, SWL, QSLR, Locator, Completado, MiLocator, ") + columna,
                      donde, QStringLiteral("rowid"));
    if (q.Filas() == 0) return AvisarSinRegistros();
    AvanceResumen avance(q.Filas());
    TablaDeTrabajo tabla(QStringLiteral("TPEA"));
    SalidaResumen salida(o, destino);

    const bool soloConfirmadas = o.Trabajadas == QLatin1Char('C');
    Claves claves;
    QVector<Referencia> datos;
    bool avisado = false;
    while (q.Siguiente()) {
        avance.Avanzar();
        const QString miLocator = MiLocatorOUsual(q.Texto(cMiLocator));
        if (!PasaFiltroMiLocator(miLocator, o.Locator) || q.Verdadero(cSWL) || !EsQSOCompleto(q.Texto(cCompletado)))
            continue;
        QString referencia = vb::Trim(q.Texto(cReferencia));
        if (tpea && referencia.isEmpty()) referencia = ObtenerProvinciaTPEA(q.Texto(cLocator));
        if (referencia == QLatin1String("?")) continue;
        if (tpea && referencia.contains(QLatin1Char(','))) {
            if (o.Avisar) {
                if (!avisado) {
                    salida.EscribirLinea(Guiones(80));
                    salida.EscribirLinea(T("ProvinciaIndeterminada"));
                }
                const QString blanco = QStringLiteral(" ");
                salida.EscribirLinea(Guiones(80));
                salida.EscribirLinea(q.Texto(cEstacion).remove(blanco) + blanco + T("en") + blanco +
                                     q.Texto(cLocator).remove(blanco) + blanco + T("ElDia") + blanco +
                                     q.Fecha(cFechaHora));
                salida.EscribirLinea(T("WEsteLocator") + QStringLiteral(" (") + referencia + QLatin1Char(')'));
                avisado = true;
            }
            continue;
        }

        const QString qslr = q.Texto(cQSLR);
        const bool confirmado = EsConfirmado(qslr);
        // With the confirmed choice the contact shown has a card received.
        const bool puedeMostrarse = !(soloConfirmadas && vb::Trim(qslr).isEmpty());
        const QString fechaHora = q.Texto(cFechaHora);
        const int k = claves.BuscarClave(referencia);
        if (k != 0) {
            Referencia& r = datos[k - 1];
            ++r.contactos;
            if (confirmado) {
                ++r.confirmados;
                if (r.estacion.isEmpty()) {
                    r.estacion = q.Texto(cEstacion);
                    r.fechaHora = fechaHora;
                }
            }
            if (fechaHora < r.fechaHora && puedeMostrarse) {
                r.estacion = q.Texto(cEstacion);
                r.fechaHora = fechaHora;
            }
        } else {
            claves.Anyadir(referencia);
            Referencia r;
            r.contactos = 1;
            r.confirmados = confirmado ? 1 : 0;
            if (puedeMostrarse) {
                r.estacion = q.Texto(cEstacion);
                r.fechaHora = fechaHora;
            }
            datos.append(r);
        }
    }
    if (avisado) salida.NuevaPagina();

    int pagina = 1;
    int lineas = salida.CabeceraPagina(pagina);
    {
        db::Statement insertar(
            tabla.Base().connection(),
            QStringLiteral("INSERT INTO TPEA (Prefijo, NroQSOs, NroConfirmados, Estacion, FechaHora) "
                           "VALUES (?, ?, ?, ?, ?)"));
        for (int i = 0; i < datos.size(); ++i) {
            const Referencia& r = datos.at(i);
            insertar.reset();
            insertar.bind(1, claves.Clave(i + 1));
            insertar.bind(2, r.contactos);
            insertar.bind(3, r.confirmados);
            insertar.bind(4, db::nonNullText(r.estacion));
            insertar.bind(5, r.fechaHora.isEmpty() ? QVariant() : QVariant(r.fechaHora));
            insertar.run();
        }
    }

    qint32 listadas = 0, totalContactos = 0, totalConfirmados = 0;
    {
        db::Statement leer(tabla.Base().connection(),
                           QStringLiteral("SELECT Prefijo, NroQSOs, NroConfirmados, Estacion, FechaHora FROM TPEA "
                                          "ORDER BY Prefijo, rowid"));
        while (leer.step()) {
            const qint32 contactos = leer.raw(1).toInt();
            const qint32 confirmados = leer.raw(2).toInt();
            const bool listada = o.Trabajadas == QLatin1Char('T') || (soloConfirmadas && confirmados > 0) ||
                                 (o.Trabajadas == QLatin1Char('P') && confirmados == 0);
            if (!listada) continue;
            const QString fechaHora = leer.raw(4).toString();
            const QString linea = Rellenar(leer.raw(0).toString(), 34) +
                                  AlinearDerecha(vb::Format(contactos, QStringLiteral("#####0")), 5) +
                                  AlinearDerecha(vb::Format(confirmados, QStringLiteral("#####0")), 5) +
                                  QString(4, QLatin1Char(' ')) + Rellenar(leer.raw(3).toString(), 16) +
                                  Rellenar(FechaDeGuardada(fechaHora), 10) + QLatin1Char(' ') +
                                  HoraDeGuardada(fechaHora);
            if (lineas == kLineasPorPagina) {
                salida.NuevaPagina();
                lineas = salida.CabeceraPagina(pagina);
            }
            salida.EscribirLinea(linea);
            ++lineas;
            ++listadas;
            totalContactos += contactos;
            totalConfirmados += confirmados;
        }
    }
    tabla.Confirmar();

    salida.EscribirLinea(Guiones(80));
    salida.EscribirLinea(QStringLiteral("Total:") + AlinearDerecha(vb::Format(listadas, QStringLiteral("#####")), 5) +
                         AlinearDerecha(vb::Format(totalContactos, QStringLiteral("#####0")), 28) +
                         AlinearDerecha(vb::Format(totalConfirmados, QStringLiteral("#####0")), 5));
    salida.CerrarSalida();
    return true;
}
