#include "reports/ResumenPrimeros.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

#include "core/Estado.h"
#include "core/WEstado.h"
#include "db/Error.h"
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

// What a line of the summary shows of a station's first contact, as the
// scratch table keeps it.
struct Primero {
    qint32 nro = 0;
    QByteArrayView fechaHora, indicativo, rste, rstr, locator, qsle, qslr, comentario;
    qint32 kms = 0;
};

void LineaDePrimero(LineaFija& l, const Primero& p) {
    l.Vaciar();
    l.Derecha(QString::number(p.nro), 4) << QLatin1Char(' ');
    l.Fecha(p.fechaHora) << QLatin1Char(' ');
    l.Hora(p.fechaHora, QLatin1String("")) << QLatin1Char(' ');
    l.Relleno(p.indicativo, 16);
    l.Relleno(p.locator, 7);
    l.Relleno(p.rste, 9, true);
    l.Relleno(p.rstr, 9, true);
    if (p.qsle.isEmpty()) {
        l << QLatin1String(" /");
    } else {
        l.Anyadir(p.qsle);
        l << QLatin1Char('/');
    }
    if (p.qslr.isEmpty())
        l << QLatin1Char(' ');
    else
        l.Anyadir(p.qslr);
    l << QLatin1Char(' ');
    l.Relleno(p.comentario, 8, false, 7);
    if (p.kms == 0)
        l.Blancos(5);
    else
        l.Derecha(QString::number(p.kms), 5);
    if (LargoTexto(p.locator) < 6 && p.kms != 0) l << QLatin1String("+-");
}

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

    // Every station's first contact goes to the scratch table. Listed by
    // date, the lines come in the order the contacts are read (a later
    // station's first contact is never earlier), so they are written as
    // they come; by call they are read back from the table in that order.
    const bool porFecha = o.Trabajadas == QLatin1Char('T');
    int pagina = 1;
    int lineas = 0;
    LineaFija linea;
    const auto escribir = [&](const Primero& p) {
        LineaDePrimero(linea, p);
        if (lineas == kLineasPorPagina) {
            salida.NuevaPagina();
            lineas = salida.CabeceraPagina(pagina);
        }
        salida.EscribirLinea(linea.Texto());
        ++lineas;
    };
    if (porFecha) lineas = salida.CabeceraPagina(pagina);
    {
        db::Statement insertar(tabla.Base().connection(),
                               QStringLiteral("INSERT INTO Iniciales (Nro, FechaHora, Indicativo, RSTE, RSTR, Locator, "
                                              "Kms, QSLE, QSLR, Comentario) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        QByteArray aparte[6];
        while (q.Siguiente()) {
            avance.Avanzar();
            const QString miLocator = MiLocatorOUsual(q.Texto(cMiLocator));
            if (!PasaFiltroMiLocator(miLocator, o.Locator) || q.Verdadero(cSWL) || !EsQSOCompleto(q.Texto(cCompletado)))
                continue;
            const QString estacion = q.Texto(cEstacion);
            const int nro = claves.AnyadirNueva(estacion);
            if (nro == 0) continue;
            // A call longer than the scratch column (from another program's file) is cut, as the
            // remark is: one row never stops the summary.
            Primero p;
            p.nro = nro;
            p.fechaHora = q.Utf8(cFechaHora);
            p.indicativo = Principio(q.Utf8(cEstacion), 15, aparte[0]);
            p.rste = Principio(q.Utf8(cSuRst), 8, aparte[1]);
            p.rstr = Principio(q.Utf8(cMiRst), 8, aparte[2]);
            p.locator = Principio(q.Utf8(cLocator), 6, aparte[3]);
            p.kms = KilometrosEntre(q.Texto(cLocator), miLocator);
            p.qsle = q.Utf8(cQSLE);
            p.qslr = q.Utf8(cQSLR);
            p.comentario = Principio(q.Utf8(cObservacio), 50, aparte[4]);
            insertar.reset();
            insertar.bind(1, p.nro);
            insertar.bindUtf8(2, p.fechaHora);
            insertar.bindUtf8(3, p.indicativo);
            insertar.bindUtf8(4, p.rste);
            insertar.bindUtf8(5, p.rstr);
            insertar.bindUtf8(6, p.locator);
            insertar.bind(7, p.kms);
            insertar.bindUtf8(8, p.qsle);
            insertar.bindUtf8(9, p.qslr);
            insertar.bindUtf8(10, p.comentario);
            insertar.run();
            if (porFecha) escribir(p);
        }
    }

    if (!porFecha) {
        lineas = salida.CabeceraPagina(pagina);
        db::Statement leer(tabla.Base().connection(),
                           QStringLiteral("SELECT Nro, FechaHora, Indicativo, RSTE, RSTR, Locator, Kms, QSLE, QSLR, "
                                          "Comentario FROM Iniciales ORDER BY Indicativo, Nro"));
        QByteArray aparte[8];
        while (leer.step()) {
            Primero p;
            p.nro = leer.raw(0).toInt();
            p.fechaHora = Utf8DeColumna(leer, 1, aparte[0]);
            p.indicativo = Utf8DeColumna(leer, 2, aparte[1]);
            p.rste = Utf8DeColumna(leer, 3, aparte[2]);
            p.rstr = Utf8DeColumna(leer, 4, aparte[3]);
            p.locator = Utf8DeColumna(leer, 5, aparte[4]);
            p.kms = leer.raw(6).toInt();
            p.qsle = Utf8DeColumna(leer, 7, aparte[5]);
            p.qslr = Utf8DeColumna(leer, 8, aparte[6]);
            p.comentario = Utf8DeColumna(leer, 9, aparte[7]);
            escribir(p);
        }
    }
    tabla.Confirmar();
    salida.CerrarSalida();
    return true;
}
