// The QSL labels for a selection, the Activity DX contest log and the
// most-wanted squares over a 100,000-contact log: the labels for every
// contact with marking, the contest log of one year on 2 m holding the
// whole log, and the most-wanted squares of the whole map within 2200 km
// with the counters of that log.

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

#include "LogDePrueba.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "radio/Contadores.h"
#include "reports/ActivityDX.h"
#include "reports/CuadriculasBuscadas.h"
#include "reports/EtiquetasSeleccion.h"
#include "reports/Resumen.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vb::SetModalHook([](vb::Form& f) {
        if (f.isVisible()) f.Unload();
    });
    LogDePrueba banco(argc, argv);
    banco.CargarListas();
    BDConfig.execute(
        QStringLiteral("UPDATE Configuracion SET IndicativoPrincipal = 'EA3QQQ', Locator = 'JN11CK', "
                       "SacarAvisoCola = 1"));
    banco.Llenar();
    const int n = banco.n;
    const ProgramFolder& carpeta = banco.carpeta;
    RecalcularContadores();

    QElapsedTimer t;
    t.start();
    OpcionesResumen e = OpcionesDeBanco(QStringLiteral("Etiquetas"));
    e.MarcarQSL = QLatin1Char('B');
    e.ImprimirQSL = QLatin1Char('T');
    const bool etiquetas = SeleccionEtiquetas(e);
    const qint64 tEtiquetas = t.restart();
    const qint64 cola = BDLog.scalar(QStringLiteral("SELECT COUNT(*) FROM ColaQSLs")).toLongLong();

    // The whole log in one year on 2 m, by phone or CW, from three own squares.
    BDLog.execute(
        QStringLiteral("UPDATE Log SET FechaHora = '2004' || substr(FechaHora, 5), Frecuencia = 144.3, "
                       "Modo = CASE WHEN rowid % 2 = 0 THEN 'SSB' ELSE 'CW' END, "
                       "MiLocator = CASE rowid % 3 WHEN 0 THEN 'JN11CK' WHEN 1 THEN 'JN12AA' "
                       "ELSE '' END"));
    t.restart();
    OpcionesResumen a = OpcionesDeBanco(QStringLiteral("ActivityDX"));
    a.Anyo = QStringLiteral("2004");
    a.Banda = QStringLiteral("2 m.");
    a.Modo = a.TextoMixto;
    ListaDeCuadriculas l;
    const QString fichero = carpeta.file(QStringLiteral("activity.txt"));
    const bool activity = ResumenActivityDX(a, fichero, l);
    const qint64 tActivity = t.restart();

    OpcionesResumen m = OpcionesDeBanco(QStringLiteral("MWS"));
    m.Locator = QStringLiteral("JN11CK");
    m.Rango1000 = false;
    m.Avisar = true;
    m.Trabajadas = QLatin1Char('C');
    const bool mws = ResumenMWS(m, carpeta.file(QStringLiteral("mws.txt")), l);
    const qint64 tMws = t.elapsed();

    std::printf(
        "Over %d contacts: QSL labels for every contact, marked, %lld ms (%lld queued); Activity DX of one "
        "year holding the whole log to a file %lld ms; most-wanted squares, land and sea within 2200 km, "
        "%lld ms\n",
        n, tEtiquetas, cola, tActivity, tMws);
    return etiquetas && activity && mws && tEtiquetas < 2000 && tActivity < 2000 && tMws < 2000 ? 0 : 1;
}
