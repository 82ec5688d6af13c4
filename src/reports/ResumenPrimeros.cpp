#include "reports/ResumenPrimeros.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "core/Estado.h"
#include "core/WEstado.h"
#include "db/CaseBlind.h"
#include "db/Error.h"
#include "db/Statement.h"
#include "platform/VB.h"
#include "radio/Contadores.h"
#include "radio/Locators.h"
#include "reports/Iniciales.h"
#include "reports/LocatoresPropios.h"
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
    l.Derecha(qint64(p.nro), 4) << QLatin1Char(' ');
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
        l.Derecha(qint64(p.kms), 5);
    if (LargoTexto(p.locator) < 6 && p.kms != 0) l << QLatin1String("+-");
}

}  // namespace

bool ResumenIniciales(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas) {
    CierreEstado cierre;
    EstadoMostrar(QStringLiteral("ResumenEnCurso"));
    cuadriculas.Vaciar();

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
    TablaIniciales tabla;
    SalidaResumen salida(o, destino);

    // Every station's first contact goes to the scratch table. Listed by
    // date, the lines come in the order the contacts are read (a later
    // station's first contact is never earlier), so they are written as
    // they come; by call they are put in the order the table sorts them in
    // (its call column compares without regard to case, then the number).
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

    // The stations met, by their call's exact bytes; what a line shows of
    // each first contact is copied aside, since the row read is gone with
    // the next one.
    std::vector<Primero> primeros;
    if (!porFecha) primeros.reserve(std::min(q.Filas(), 1 << 22));
    qint32 nro = 0;
    LlavesDeTexto estaciones;
    estaciones.Reservar(std::min(q.Filas(), 1 << 22));
    AlmacenDeTextos almacen;
    // The own locator and the completion answer repeat from contact to
    // contact: each text is judged once.
    LocatoresPropios propios(o.Locator);
    CompletosDeResumen completos;
    {
        db::Statement insertar(tabla.Base().connection(),
                               QStringLiteral("INSERT INTO Iniciales (Nro, FechaHora, Indicativo, RSTE, RSTR, Locator, "
                                              "Kms, QSLE, QSLR, Comentario) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // The texts the rows point to are kept in the store until the end.
        EscrituraAparte<Primero> filas([&](const std::vector<Primero>& lote) {
            for (const Primero& p : lote) {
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
            }
        });
        // Listed by date to a file, the lines are made and written on a
        // thread of their own as well: from then on only that thread uses the
        // output, until it is done. The printer is drawn on from this one.
        std::optional<EscrituraAparte<Primero>> lineasAparte;
        if (porFecha && !salida.EsImpresora())
            lineasAparte.emplace([&](const std::vector<Primero>& lote) {
                for (const Primero& p : lote) escribir(p);
            });
        QByteArray aparte;
        // What a line shows stays in the selection's own store when it keeps
        // it (a wide range), else it is copied aside.
        const auto duradero = [&](int columna) { return q.Utf8Duradero(columna, almacen); };
        const auto principio = [&](int columna, qsizetype n) {
            const QByteArrayView b = Principio(duradero(columna), n, aparte);
            return b.data() == aparte.constData() ? almacen.Copiar(b) : b;
        };
        while (q.Siguiente()) {
            avance.Avanzar();
            const LocatorPropio& propio = propios.De(q.Utf8(cMiLocator));
            if (!propio.pasa || q.Verdadero(cSWL) || !completos.De(q.Utf8(cCompletado))) continue;
            if (!estaciones.AnyadirNueva(q.Utf8(cEstacion), [&] { return duradero(cEstacion); })) continue;
            // A call longer than the scratch column (from another program's file) is cut, as the
            // remark is: one row never stops the summary.
            Primero p;
            p.nro = ++nro;
            p.fechaHora = duradero(cFechaHora);
            p.indicativo = principio(cEstacion, 15);
            p.rste = principio(cSuRst, 8);
            p.rstr = principio(cMiRst, 8);
            p.locator = principio(cLocator, 6);
            p.kms = propio.desde.Kilometros(q.Utf8(cLocator));
            p.qsle = duradero(cQSLE);
            p.qslr = duradero(cQSLR);
            p.comentario = principio(cObservacio, 50);
            filas.Anyadir(p);
            if (!porFecha)
                primeros.push_back(p);
            else if (lineasAparte)
                lineasAparte->Anyadir(p);
            else
                escribir(p);
        }
        filas.Terminar();
        if (lineasAparte) lineasAparte->Terminar();
    }

    if (!porFecha) {
        lineas = salida.CabeceraPagina(pagina);
        std::sort(primeros.begin(), primeros.end(), [](const Primero& a, const Primero& b) {
            const int r = db::compareCaseBlind(a.indicativo, b.indicativo);
            return r != 0 ? r < 0 : a.nro < b.nro;
        });
        for (const Primero& p : primeros) escribir(p);
    }
    tabla.Confirmar();
    salida.CerrarSalida();
    return true;
}
