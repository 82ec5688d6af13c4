/*
 * Builds the worked-squares summary in two passes. First, the selected contacts are read once and
 * folded into one Cuadricula per four-character square, while the farthest contact is tracked. The
 * squares are numbered by CuadriculasDeLocators in the order they are first met. They are then
 * written to the scratch table Iniciales and read back sorted by square. On that read they are
 * filtered by the worked or confirmed choice, and either listed page by page with totals and the
 * longest distance, or, for the map, only their names are handed to the caller's list.
 */
#include "reports/ResumenCuadriculas.h"

#include <QVector>

#include <algorithm>
#include <numeric>

#include "core/Estado.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "db/Statement.h"
#include "platform/VB.h"
#include "radio/Contadores.h"
#include "radio/Locators.h"
#include "reports/CuadriculasDeLocators.h"
#include "reports/Iniciales.h"
#include "reports/LocatoresPropios.h"
#include "reports/Resumen.h"

namespace {

// Positions of the columns in the select list given to ConsultaResumen below; the two orders must
// match.
enum Columna { cFechaHora, cEstacion, cSWL, cQSLR, cLocator, cCompletado, cMiLocator, cFila };

constexpr int kLineasPorPagina = 61;

// A copy of a contact's texts, made only for the farthest contact and for each square's kept first
// contact.
struct Contacto {
    QString estacion;
    QString fechaHora;  // stored form; empty for a blank first contact
    QString locator;
    qint32 kms = 0;
};

// Tally of one square; its place in datos is one less than the number CuadriculasDeLocators gives
// it.
struct Cuadricula {
    qint32 contactos = 0;
    qint32 confirmaciones = 0;
    Contacto primero;
    PuestoEnFecha puesto;  // the map: the square's first contact
};

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

}  // namespace

bool ResumenCuadriculas(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas) {
    CierreEstado cierre;
    EstadoMostrar(QStringLiteral("ResumenEnCurso"));
    const int distanciaMinima = DistanciaMinima(o);
    cuadriculas.Vaciar();

    Condicion donde = CondicionFechas(FechaDesde(o), FechaHasta(o));
    donde += CondicionModo(o);
    donde += CondicionMiLocator(o);
    donde += CondicionBanda(o.Banda);
    donde += CondicionPropagacion(o);
    // Only contacts with some locator are selected; whether it is valid is checked per row.
    donde += Condicion{QStringLiteral("AND Locator <> '' "), {}};
    // The map takes only each square's counts: the log is read in its own
    // order, not through the date index (a table seek per contact), and the
    // squares are put back in the order of their first contacts.
    const bool mapa = destino == kDestinoMapa;
    ConsultaResumen q(QStringLiteral("FechaHora, Estacion, SWL, QSLR, Locator, Completado, MiLocator, rowid"), donde,
                      mapa ? QString() : QStringLiteral("FechaHora, rowid"));
    // An empty selection tells the user and returns false before any scratch table or output is
    // opened.
    if (q.Filas() == 0) return AvisarSinRegistros();
    AvanceResumen avance(q.Filas());
    TablaIniciales tabla;
    SalidaResumen salida(o, destino);

    QVector<Cuadricula> datos;
    Contacto masLejano;
    const bool soloConfirmadas = o.Trabajadas == QLatin1Char('C');
    // The map needs a distance only when one filters the contacts.
    const bool kmsSiempre = !mapa || distanciaMinima != 0;
    // The own locator and the completion of a contact are judged once per
    // distinct stored text.
    LocatoresPropios propios(o.Locator);
    CompletosDeResumen completos;
    CuadriculasDeLocators cuadriculasLeidas;
    while (q.Siguiente()) {
        avance.Avanzar();
        const LocatorPropio& propio = propios.De(q.Utf8(cMiLocator));
        // Contacts from an own locator not chosen, SWL listens and uncompleted contacts are never
        // counted.
        if (!propio.pasa || q.Verdadero(cSWL) || !completos.De(q.Utf8(cCompletado))) continue;
        const QByteArrayView qslr = q.Utf8(cQSLR);
        // Only a QSLR of B or D counts as a confirmation.
        const bool confirmado = qslr == QByteArrayView("B") || qslr == QByteArrayView("D");
        const QByteArrayView locator = q.Utf8(cLocator);
        if (!EsLocatorValidoUtf8(locator)) continue;
        // On the map with no minimum distance, kms stays 0 and the zero minimum lets every contact
        // through.
        const qint32 kms = kmsSiempre ? propio.desde.Kilometros(locator) : 0;
        if (!PasaDistanciaMinima(kms, distanciaMinima)) continue;
        bool nueva = false;
        // The number is 1-based: the third distinct square met gets 3 and lives in datos[2]; nueva
        // tells whether this is its first contact.
        const int indice = cuadriculasLeidas.Anyadir(locator, nueva);

        // The contact's texts are made only for the few rows kept.
        const auto contacto = [&](qint32 distancia) {
            return Contacto{q.Texto(cEstacion), q.Texto(cFechaHora), q.Texto(cLocator), distancia};
        };
        // Strictly greater, so of two contacts at the same distance the one read first stays.
        if (kms > masLejano.kms) masLejano = contacto(kms);
        const auto primero = [&] { return contacto(kmsSiempre ? kms : propio.desde.Kilometros(q.Utf8(cLocator))); };
        if (!nueva) {
            Cuadricula& c = datos[indice - 1];
            ++c.contactos;
            // The map's rows come in no date order, so the square's place is moved to the earliest
            // contact by date, then by row.
            if (mapa && c.puesto.LoPrecede(q.Utf8(cFechaHora), static_cast<qint64>(q.Numero(cFila))))
                c.puesto = PuestoEnFecha(q.Utf8(cFechaHora), static_cast<qint64>(q.Numero(cFila)));
            if (confirmado) {
                ++c.confirmaciones;
                // A square whose first contact was not kept takes its first confirmed one.
                if (c.primero.fechaHora.isEmpty()) c.primero = primero();
            }
        } else {
            Cuadricula c;
            c.contactos = 1;
            c.confirmaciones = confirmado ? 1 : 0;
            // When only confirmed squares are asked for, a new square keeps its first contact only
            // if its QSLR holds some text; otherwise a later confirmation fills it in.
            if (!(soloConfirmadas && vb::Trim(q.Texto(cQSLR)).isEmpty())) c.primero = primero();
            if (mapa) c.puesto = PuestoEnFecha(q.Utf8(cFechaHora), static_cast<qint64>(q.Numero(cFila)));
            datos.append(c);
        }
    }

    // The page starts with the header's line count; a new page and header follow whenever 61 lines
    // are reached.
    int pagina = 1;
    int lineas = salida.CabeceraPagina(pagina);

    {
        db::Statement insertar(tabla.Base().connection(),
                               QStringLiteral("INSERT INTO Iniciales (Nro, FechaHora, Indicativo, Locator, Kms, Loc4, "
                                              "NroConfirmados) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        // The squares go in as a read in date order met them: the order of
        // the squares that sort alike stays what it was.
        QVector<int> orden(datos.size());
        // orden[k] = k keeps datos order, which for a listing is the date order of each square's
        // first contact.
        std::iota(orden.begin(), orden.end(), 0);
        if (mapa)
            std::sort(orden.begin(), orden.end(),
                      [&](int a, int b) { return datos.at(a).puesto.AntesQue(datos.at(b).puesto); });
        for (const int i : orden) {
            const Cuadricula& c = datos.at(i);
            insertar.reset();
            insertar.bind(1, c.contactos);
            // A square with no first contact kept gets a null date.
            insertar.bind(2, c.primero.fechaHora.isEmpty() ? QVariant() : QVariant(c.primero.fechaHora));
            // Cut to the scratch column: a longer call from another program's file never stops the summary.
            insertar.bind(3, db::nonNullText(c.primero.estacion.left(15)));
            insertar.bind(4, db::nonNullText(c.primero.locator));
            insertar.bind(5, c.primero.kms);
            // Loc4 holds the square's name, read back with the 1-based number i + 1.
            insertar.bind(6, cuadriculasLeidas.Cuadricula(i + 1));
            insertar.bind(7, c.confirmaciones);
            insertar.run();
        }
    }

    qint32 listadas = 0, totalContactos = 0, totalConfirmaciones = 0;
    {
        // Read back sorted by square name; the listing's choice of squares is applied to these
        // rows below.
        db::Statement leer(tabla.Base().connection(),
                           QStringLiteral("SELECT Nro, FechaHora, Indicativo, Locator, Kms, Loc4, NroConfirmados "
                                          "FROM Iniciales ORDER BY Loc4"));
        while (leer.step()) {
            const qint32 nro = leer.raw(0).toInt();
            const qint32 confirmaciones = leer.raw(6).toInt();
            // T lists every square, C those with at least one confirmation, P those with none.
            const bool listada = o.Trabajadas == QLatin1Char('T') || (soloConfirmadas && confirmaciones > 0) ||
                                 (o.Trabajadas == QLatin1Char('P') && confirmaciones == 0);
            if (!listada) continue;
            const QString loc4 = leer.raw(5).toString();
            // For the map only the square's name is passed on; no line, total or page break is
            // written for it.
            if (salida.EsMapa()) {
                cuadriculas.Anyadir(loc4);
                continue;
            }
            const QString fechaHora = leer.raw(1).toString();
            const QString locator = leer.raw(3).toString();
            const qint32 kms = leer.raw(4).toInt();
            // Fixed columns: the square, its contacts and confirmations right-aligned in 6, then
            // the call padded to 16, date, time, locator padded to 7 and kms in 7, blank when
            // zero.
            QString linea = QLatin1Char(' ') + loc4 + AlinearDerecha(QString::number(nro), 6) +
                            AlinearDerecha(QString::number(confirmaciones), 6) + QString(7, QLatin1Char(' ')) +
                            Rellenar(leer.raw(2).toString(), 16) + Rellenar(FechaDeGuardada(fechaHora), 10) +
                            QLatin1Char(' ') + Rellenar(HoraDeGuardada(fechaHora), 5) + QStringLiteral("   ") +
                            Rellenar(locator, 7) +
                            (kms == 0 ? QString(7, QLatin1Char(' ')) : AlinearDerecha(QString::number(kms), 7));
            // A locator of fewer than six characters gives only an approximate distance.
            if (locator.size() < 6 && kms != 0) linea += QStringLiteral(" Aprox.");
            if (lineas == kLineasPorPagina) {
                salida.NuevaPagina();
                lineas = salida.CabeceraPagina(pagina);
            }
            salida.EscribirLinea(linea);
            ++lineas;
            ++listadas;
            // Totals cover only the squares listed, not every square read.
            totalContactos += nro;
            totalConfirmaciones += confirmaciones;
        }
    }
    tabla.Confirmar();

    // The totals and the farthest contact follow the last square; the map gets neither.
    if (!salida.EsMapa()) {
        salida.EscribirLinea(Guiones(80));
        // Counts of squares listed, their contacts and their confirmations, aligned under the
        // columns of the lines.
        salida.EscribirLinea(QLatin1Char(' ') + AlinearDerecha(vb::Format(listadas, QStringLiteral("###0")), 4) +
                             AlinearDerecha(vb::Format(totalContactos, QStringLiteral("#####0")), 6) +
                             AlinearDerecha(vb::Format(totalConfirmaciones, QStringLiteral("#####0")), 6));
        const QString blanco = QStringLiteral(" ");
        // The farthest of all counted contacts, whether or not its square is listed; with none
        // kept, zero kms and empty texts are written.
        salida.EscribirLinea(
            T("MAXIMA_DISTANCIA:") + blanco + QString::number(masLejano.kms) + QStringLiteral(" Kms. ") + T("con") +
            blanco + masLejano.estacion + blanco + T("en") + blanco + masLejano.locator + blanco + T("el") + blanco +
            FechaDeGuardada(masLejano.fechaHora) + blanco + T("a las") + blanco + HoraDeGuardada(masLejano.fechaHora));
    }
    salida.CerrarSalida();
    return true;
}
