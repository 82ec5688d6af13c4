// The main window on a large log: storing a contact (validation, duplicate
// test, row, counters and last-contact row) and leaving the call box
// (earlier contacts, locator vote, VHF list, DXCC, distance, notices), for
// a call with 50 earlier contacts and for one never worked. Beside the
// store's time, the flushes to disk the engine asked for per store.
//
// Usage: bench_principal [contacts ...]   (default 100000 1000000)

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "BasesDePrueba.h"
#include "ContadorSincronizaciones.h"
#include "LogGenerado.h"
#include "ProgramFolder.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "entry/DisenyoPrincipal.h"
#include "entry/WPrincipal.h"
#include "platform/Beep.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "radio/Contadores.h"

namespace {

// The middle and slowest of a series of timings, in ms.
struct Medida {
    double mediana, peor;
};

// Goal for the store's median, in ms, and for its flushes to disk.
constexpr double kObjetivoGuardar = 10;
// Compared with <= against the median flush count, while the store goal is compared with a strict
// <.
constexpr double kObjetivoSincronizaciones = 2;

// One size's outcome: the store median in ms, the median flushes per store, and in media the total
// flushes divided by the 200 stores.
struct Resultado {
    int n;
    double guardar;
    long sincronizaciones;  // median
    double media;
};

// Runs paso veces times and sorts the ms; for 200 runs mediana is element 100, the upper of the
// two middle values. veces must be at least 1, since element size/2 is read.
Medida Medir(int veces, const std::function<void(int)>& paso) {
    std::vector<double> ms;
    QElapsedTimer t;
    for (int i = 0; i < veces; ++i) {
        t.start();
        paso(i);
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

// Looks the control up by its name, read as Latin-1, and sets its text through vb::SetText as
// typing would.
void Poner(WPrincipal& w, const char* nombre, const QString& texto) {
    vb::SetText(w.Control<QWidget>(QString::fromLatin1(nombre)), texto);
}

// Each size gets a fresh folder and databases, so no size sees an earlier size's contacts or
// settings.
Resultado Ejecutar(int n) {
    ProgramFolder carpeta;
    AbrirBasesDePrueba(carpeta);
    BDVhf = db::Database::open(carpeta.file(QStringLiteral("vhf.mdb")), db::OpenMode::Exclusive);
    BDConfig.execute(
        QStringLiteral("UPDATE Configuracion SET IndicativoPrincipal = 'EA3QQQ', Locator = 'JN11CK', AnchoVentana = "
                       "?, AltoVentana = ?, EstadoReloj = 0, CamposAArrastrar = 0, ConfirmacionAlAnyadir = 0, "
                       "AsumirLocator = 1, AsumirNombre = 1, AsumirPoblacion = 1"),
        {disenyo::kAnchoExterior, disenyo::kAltoExterior});
    QElapsedTimer t;
    t.start();
    GenerarLog(BDLog, n);
    {
        // 50 earlier contacts of one station, some portable, with two locators.
        db::Transaction tx(BDLog);
        // Dates cycle through days 1..28 (i = 30 gives 2010-01-03); i % 5 == 0 makes 10 of the 50
        // contacts EA3BEN/P and i % 3 == 0 gives 17 the locator JN12AA.
        for (int i = 0; i < 50; ++i)
            BDLog.execute(QStringLiteral("INSERT INTO Log (FechaHora, Estacion, SoloIndicativo, Frecuencia, Modo, "
                                         "Locator, Nombre, Poblacion, TipoPropa, QSLE, QSLR, Completado, SWL, Random) "
                                         "VALUES (?, ?, 'EA3BEN', 144.3, 'SSB', ?, 'Pere', 'Girona', '', 'B', '', "
                                         "'SI', 0, 0)"),
                          {QStringLiteral("2010-01-%1 10:00:00").arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                           i % 5 ? QStringLiteral("EA3BEN") : QStringLiteral("EA3BEN/P"),
                           i % 3 ? QStringLiteral("JN11CK") : QStringLiteral("JN12AA")});
        tx.commit();
    }
    // The recount comes after the extra inserts so the counters include them; preparacion covers
    // generation, inserts and recount.
    RecalcularContadores();
    const qint64 preparacion = t.elapsed();
    SecuenciaFinalArranque();

    WPrincipal& w = vb::Instance<WPrincipal>();
    w.Show();
    auto* indicativo = w.Control<QLineEdit>(QStringLiteral("TBIndicativo"));

    // Each step sets the call, marks the call box as the last field and runs its lost-focus
    // handler, 200 times.
    auto salir = [&](const QString& llamada) {
        return Medir(200, [&](int) {
            indicativo->setText(llamada);
            w.UltimoCampo = indicativo;
            w.TBIndicativo_LostFocus();
        });
    };
    // This first series is thrown away, so the measured ones do not pay for the first reads.
    salir(QStringLiteral("EA3BEN"));  // warm the caches once
    const Medida conHistoria = salir(QStringLiteral("EA3BEN"));
    const Medida nuevo = salir(QStringLiteral("ZL9ZZZ"));

    int duplicados = 0;
    // Every message box is counted and answered with OK, so a store never waits on a dialog; the
    // count is printed as the boxes.
    vb::SetMessageResponder([&](const vb::MessageRecord&) {
        ++duplicados;
        return int(vb::vbOK);
    });
    const qint64 antes = BDLog.scalar(QStringLiteral("SELECT count(*) FROM Log")).toLongLong();
    std::vector<double> msGuardar;
    std::vector<long> sincronizaciones;
    constexpr int kGuardados = 200;
    contador_sinc::Empezar();
    for (int i = 0; i < kGuardados; ++i) {
        Poner(w, "MEFecha", QStringLiteral("15/12/2026"));
        // The time moves one minute per store (i = 135 gives 02:15), so all 200 stores differ in
        // time, while the calls cycle through DL0ABC..DL9ABC.
        Poner(w, "MEHora",
              QStringLiteral("%1:%2").arg(i / 60, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')));
        Poner(w, "TBIndicativo", QStringLiteral("DL%1ABC").arg(i % 10));
        Poner(w, "TBControlEnv", QStringLiteral("59"));
        Poner(w, "TBControlRec", QStringLiteral("57"));
        Poner(w, "TBFrecuencia", QStringLiteral("144.3"));
        Poner(w, "CModo", QStringLiteral("SSB"));
        // The locator digits are i % 10 and i / 10 % 10: i = 47 gives JO74.
        Poner(w, "TBLocator", QStringLiteral("JO%1%2").arg(i % 10).arg(i / 10 % 10));
        Poner(w, "CQSOCompleto", QStringLiteral("SI"));
        Poner(w, "TBMiIndicativo", QStringLiteral("EA3QQQ"));
        Poner(w, "TBMiLocator", QStringLiteral("JN11CK"));
        QElapsedTimer reloj;
        reloj.start();
        // Flushes are taken as the counter's difference across the single click.
        const long antesSinc = contador_sinc::Sincronizaciones();
        w.BAceptar_Click();
        msGuardar.push_back(reloj.nsecsElapsed() / 1e6);
        sincronizaciones.push_back(contador_sinc::Sincronizaciones() - antesSinc);
    }
    // The average divides the counter's total after the loop by the 200 stores, so rare flushes
    // that the median hides still show here.
    const double porGuardado = double(contador_sinc::Sincronizaciones()) / kGuardados;
    std::sort(sincronizaciones.begin(), sincronizaciones.end());
    std::sort(msGuardar.begin(), msGuardar.end());
    const Medida guardar{msGuardar[msGuardar.size() / 2], msGuardar.back()};
    const qint64 despues = BDLog.scalar(QStringLiteral("SELECT count(*) FROM Log")).toLongLong();

    std::printf("Log of %d contacts (made and counted in %lld ms):\n", n, preparacion);
    std::printf("  leaving the call box, 50 earlier contacts: median %.2f ms, worst %.2f ms\n", conHistoria.mediana,
                conHistoria.peor);
    std::printf("  leaving the call box, never worked:        median %.2f ms, worst %.2f ms\n", nuevo.mediana,
                nuevo.peor);
    std::printf("  storing a contact (BAceptar_Click):         median %.2f ms, worst %.2f ms (%lld stored, %d boxes)\n",
                guardar.mediana, guardar.peor, despues - antes, duplicados);
    std::printf("  flushes to disk per store:                  %.2f on average, median %ld, most %ld (%.2f ms each)\n",
                porGuardado, sincronizaciones[sincronizaciones.size() / 2], sincronizaciones.back(),
                contador_sinc::MsSincronizando() / std::max(1L, contador_sinc::Sincronizaciones()));
    // The responder, windows and databases are released so the next size starts from nothing.
    vb::SetMessageResponder({});
    vb::FreeInstances();
    CerrarBasesDePrueba();
    return {n, guardar.mediana, sincronizaciones[sincronizaciones.size() / 2], porGuardado};
}

}  // namespace

int main(int argc, char* argv[]) {
    // Runs without a display unless a platform is already chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Every connection opened from here on has its flushes counted.
    contador_sinc::Empezar();
    // The beep hook is made empty so stores make no sound.
    vb::SetBeepHook([] {});
    std::vector<int> tamanyos;
    for (int i = 1; i < argc; ++i) tamanyos.push_back(std::atoi(argv[i]));
    // Without arguments both default sizes are run, which also yields the ratio line.
    if (tamanyos.empty()) tamanyos = {100000, 1000000};
    std::vector<Resultado> resultados;
    for (int n : tamanyos) resultados.push_back(Ejecutar(n));
    bool bien = true;
    for (const Resultado& r : resultados) {
        // A size passes only when both the store median and the median flush count meet their
        // goals.
        const bool cumple = r.guardar < kObjetivoGuardar && r.sincronizaciones <= kObjetivoSincronizaciones;
        bien = bien && cumple;
        std::printf(
            "Storing at %d contacts: median %.2f ms (goal < %.0f ms), median %ld flushes per store (goal <= %.0f; "
            "%.2f on average with the log's periodic folding into the file)%s\n",
            r.n, r.guardar, kObjetivoGuardar, r.sincronizaciones, kObjetivoSincronizaciones, r.media,
            cumple ? "" : "  MISSED");
    }
    // The ratio divides the last size's store median by the first one's: 6.0 ms over 3.0 ms prints
    // 2.00.
    if (resultados.size() > 1)
        std::printf("Storing, ratio %d/%d contacts: %.2f\n", resultados.back().n, resultados.front().n,
                    resultados.back().guardar / resultados.front().guardar);
    return bien ? 0 : 1;
}
