#include "reports/ResumenPrimeros.h"

#include <algorithm>

#include "core/Estado.h"
#include "core/WEstado.h"
#include "db/Statement.h"
#include "platform/VB.h"
#include "radio/Contadores.h"
#include "reports/Iniciales.h"
#include "reports/Resumen.h"

namespace {

enum Columna {
    cFechaHora,
    cEstacion,
    cSWL,
    cQSLE,
    cQSLR,
    cLocator,
    cCompletado,
    cMiLocator,
    cSuRst,
    cMiRst,
    cObservacio
};

constexpr int kLineasPorPagina = 61;

}  // namespace

bool ResumenIniciales(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas) {
    CierreEstado cierre;
    EstadoMostrar(QStringLiteral("ResumenEnCurso"));
    cuadriculas.Vaciar();
    Claves claves;

    Condicion donde = CondicionFechas(FechaDesde(o), FechaHasta(o));
    donde += CondicionModo(o);
    donde += CondicionMiLocator(o);
    donde += CondicionBanda(o.Banda);
    donde += CondicionPropagacion(o);
    ConsultaResumen q(QStringLiteral("FechaHora, Estacion, SWL, QSLE, QSLR, Locator, Completado, MiLocator, SuRst, "
                                     "MiRst, Observacio"),
                      donde, QStringLiteral("FechaHora, rowid"));
    if (q.Filas() == 0) return AvisarSinRegistros();
    AvanceResumen avance(q.Filas());
    // About one key per contact at most; the bound is that of the selection.
    claves.Reservar(std::min(q.Filas(), 1 << 22));
    TablaIniciales tabla;
    SalidaResumen salida(o, destino);

    {
        db::Statement insertar(tabla.Base().connection(),
                               QStringLiteral("INSERT INTO Iniciales (Nro, FechaHora, Indicativo, RSTE, RSTR, Locator, "
                                              "Kms, QSLE, QSLR, Comentario) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        while (q.Siguiente()) {
            avance.Avanzar();
            const QString miLocator = MiLocatorOUsual(q.Texto(cMiLocator));
            if (!PasaFiltroMiLocator(miLocator, o.Locator) || q.Verdadero(cSWL) || !EsQSOCompleto(q.Texto(cCompletado)))
                continue;
            const QString estacion = q.Texto(cEstacion);
            const int nro = claves.AnyadirNueva(estacion);
            if (nro == 0) continue;
            const QString locator = q.Texto(cLocator);
            insertar.reset();
            insertar.bind(1, nro);
            insertar.bind(2, q.Texto(cFechaHora));
            // A call longer than the scratch column (from another program's file) is cut, as the
            // remark is: one row never stops the summary.
            insertar.bind(3, db::nonNullText(estacion.left(15)));
            insertar.bind(4, db::nonNullText(q.Texto(cSuRst).left(8)));
            insertar.bind(5, db::nonNullText(q.Texto(cMiRst).left(8)));
            insertar.bind(6, db::nonNullText(locator.left(6)));
            insertar.bind(7, KilometrosEntre(locator, miLocator));
            insertar.bind(8, db::nonNullText(q.Texto(cQSLE)));
            insertar.bind(9, db::nonNullText(q.Texto(cQSLR)));
            insertar.bind(10, db::nonNullText(q.Texto(cObservacio).left(50)));
            insertar.run();
        }
    }

    int pagina = 1;
    int lineas = salida.CabeceraPagina(pagina);
    {
        db::Statement leer(tabla.Base().connection(),
                           QStringLiteral("SELECT Nro, FechaHora, Indicativo, RSTE, RSTR, Locator, Kms, QSLE, QSLR, "
                                          "Comentario FROM Iniciales ORDER BY ") +
                               (o.Trabajadas == QLatin1Char('T') ? QStringLiteral("FechaHora, Nro")
                                                                 : QStringLiteral("Indicativo, Nro")));
        while (leer.step()) {
            const QString fechaHora = leer.raw(1).toString();
            const QString locator = leer.raw(5).toString();
            const qint32 kms = leer.raw(6).toInt();
            const QString qsle = leer.raw(7).toString();
            const QString qslr = leer.raw(8).toString();
            QString linea = AlinearDerecha(QString::number(leer.raw(0).toInt()), 4) + QLatin1Char(' ') +
                            FechaDeGuardada(fechaHora) + QLatin1Char(' ') + HoraDeGuardada(fechaHora) +
                            QLatin1Char(' ') + Rellenar(leer.raw(2).toString(), 16) + Rellenar(locator, 7) +
                            Rellenar(vb::Trim(leer.raw(3).toString()), 9) +
                            Rellenar(vb::Trim(leer.raw(4).toString()), 9) +
                            (qsle.isEmpty() ? QStringLiteral(" /") : qsle + QLatin1Char('/')) +
                            (qslr.isEmpty() ? QStringLiteral(" ") : qslr) + QLatin1Char(' ') +
                            Rellenar(leer.raw(9).toString().left(7), 8) +
                            (kms == 0 ? QString(5, QLatin1Char(' ')) : AlinearDerecha(QString::number(kms), 5));
            if (locator.size() < 6 && kms != 0) linea += QStringLiteral("+-");
            if (lineas == kLineasPorPagina) {
                salida.NuevaPagina();
                lineas = salida.CabeceraPagina(pagina);
            }
            salida.EscribirLinea(linea);
            ++lineas;
        }
    }
    tabla.Confirmar();
    salida.CerrarSalida();
    return true;
}
