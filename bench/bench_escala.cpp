// How the log-wide work grows with the log: every summary kind to a file,
// the statistics, the squares for the map, the printed logbook, the label
// selection and the printing of queued labels, the counter rebuild, the
// browser over a log with missing numbers and the renumbering (alone and
// as the menu runs it), each timed over a generated log of 100,000 and of
// 1,000,000 contacts (the sizes can be given as arguments). The generated
// logs are kept in the temporary folder and reused by the next run.
//
// Prints, per item, the milliseconds at each size, the ratio between the
// two largest sizes, the peak memory of the largest run and the target
// time at 1,000,000 contacts; exits 1 when an item misses its target or
// grows more than 12 times. Arguments that are not numbers pick the items
// to run by a part of their name.

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <vector>

#include "LogDePrueba.h"
#include "core/Globales.h"
#include "core/Mantenimiento.h"
#include "db/Database.h"
#include "logbook/ServiciosLog.h"
#include "logbook/WHojearLog.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "qsl/ColaQSL.h"
#include "qsl/WColaQSLs.h"
#include "radio/Contadores.h"
#include "reports/Diplomas.h"
#include "reports/Resumen.h"
#include "reports/Resumenes.h"

namespace {

struct Resultado {
    std::map<int, qint64> ms;
    std::map<int, qint64> cpu;
    std::map<int, qint64> kb;
    qint64 objetivo = 0;  // ms at 1,000,000 contacts; 0 when the issue sets none
};

std::vector<QString> orden;
QStringList solo;  // the items to run (a part of their name); all when empty
std::map<QString, Resultado> resultados;

// A memory figure of /proc/self/status, in KB: "VmHWM" the peak resident
// memory since the last reset, "VmRSS" the resident memory now.
qint64 Memoria(const char* campo) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray nombre = QByteArray(campo) + ':';
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith(nombre)) return l.mid(nombre.size()).trimmed().split(' ').value(0).toLongLong();
    return 0;
}
qint64 PicoMemoria() { return Memoria("VmHWM"); }

// The processor time of the process, in ms: the machine may be shared.
qint64 TiempoCpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void ReiniciarPico() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

void Medir(int n, const QString& nombre, qint64 objetivo, const std::function<void()>& trabajo) {
    if (!solo.isEmpty() && std::none_of(solo.begin(), solo.end(), [&](const QString& s) { return nombre.contains(s); }))
        return;
    ReiniciarPico();
    const qint64 antes = Memoria("VmRSS");
    QElapsedTimer t;
    t.start();
    const qint64 cpu = TiempoCpu();
    trabajo();
    const qint64 ms = t.elapsed();
    if (!resultados.count(nombre)) orden.push_back(nombre);
    Resultado& r = resultados[nombre];
    r.ms[n] = ms;
    r.kb[n] = PicoMemoria();
    r.cpu[n] = TiempoCpu() - cpu;
    r.objetivo = objetivo;
    // The rise: how far the peak went above what was resident before the item.
    std::printf("  %-34s %8lld ms %8lld ms cpu %8lld KB peak %8lld KB rise\n", qPrintable(nombre), ms, r.cpu[n],
                r.kb[n], r.kb[n] - antes);
    std::fflush(stdout);
}

// References of one award held in its column, as a log that works it holds.
void PrepararLog() {
    BDLog.execute(QStringLiteral("UPDATE Log SET Diploma2 = printf('EU-%03d', (rowid * 7) % 230) WHERE rowid % 3 = 0"));
}

void Correr(int n) {
    LogDePrueba banco(n);
    banco.CargarListas();
    std::printf("%d contacts: log ready in %lld ms\n", n, banco.LlenarOReusar(QStringLiteral("escala"), PrepararLog));
    BDConfig.execute(QStringLiteral(
        "UPDATE Configuracion SET IndicativoPrincipal = 'EA3QQQ', Locator = 'JN11CK', SacarAvisoCola = 0"));
    NombrarDiploma(2, QStringLiteral("IOTA"), QStringLiteral("Islands"));
    CargarDiplomas();
    vb::SetModalHook([](vb::Form& f) {
        if (f.isVisible()) f.Unload();
    });
    const QString fichero = banco.carpeta.file(QStringLiteral("salida.txt"));

    auto resumen = [&](const char* nombre, const char* kind, const QString& destino, qint64 objetivo,
                       const std::function<void(OpcionesResumen&)>& ajustar = {}) {
        OpcionesResumen o = OpcionesDeBanco(QString::fromLatin1(kind));
        if (EsTipoDiploma(o.Resumen)) {
            o.NroDiplomaResumen = 2;
            o.DescCortaResumen = QStringLiteral("IOTA");
        }
        if (ajustar) ajustar(o);
        const ProcedimientoResumen p = ProcedimientoDe(o.Resumen);
        Medir(n, QString::fromLatin1(nombre), objetivo, [&] {
            ListaDeCuadriculas l;
            const bool hecho = p.conDestino ? p.conDestino(o, destino, l) : p.sinDestino(o);
            if (!hecho) std::printf("  %s produced nothing\n", nombre);
        });
    };
    auto activity = [](OpcionesResumen& o) {
        o.Anyo = QStringLiteral("2005");
        o.Banda = QStringLiteral("2 m.");
        o.Modo = o.TextoMixto;
    };
    auto mws = [](OpcionesResumen& o) { o.Locator = QStringLiteral("JN11"); };
    auto estado = [](OpcionesResumen& o) { o.Diploma = -1; };

    resumen("contact list", "QSOs", fichero, 3000);
    resumen("first contacts", "Iniciales", fichero, 3000);
    resumen("worked squares", "Cuadriculas", fichero, 3000);
    resumen("prefixes", "Prefijos", fichero, 3000);
    resumen("entities", "DXCC", fichero, 3000);
    resumen("CQ zones", "ZonasCQ", fichero, 3000);
    resumen("continents", "Continentes", fichero, 3000);
    resumen("provinces", "Provincias", fichero, 3000);
    resumen("award references", "Diploma02", fichero, 3000);
    resumen("award status (entities)", "DXCC", fichero, 3000, estado);
    resumen("award status (references)", "Diploma02", fichero, 3000, estado);
    resumen("openings", "Aperturas", fichero, 3000);
    resumen("ActivityDX", "ActivityDX", fichero, 3000, activity);
    resumen("most wanted squares", "MWS", fichero, 3000, mws);
    resumen("printed logbook to a file", "Listado", fichero, 4000);
    resumen("band statistics", "EstadisticasBanda", QString(), 1500);
    resumen("propagation statistics", "EstadisticasPropa", QString(), 1500);
    resumen("worked squares to the map", "Cuadriculas", kDestinoMapa, 2000);
    resumen("contact list to the map", "QSOs", kDestinoMapa, 2000);
    resumen("most wanted squares to the map", "MWS", kDestinoMapa, 2000, mws);
    // The printed logbook of a large log is a PDF of some hundreds of MB:
    // printed only when MAREL_ESCALA_IMPRESORA is set.
    if (n <= 100000 || qEnvironmentVariableIsSet("MAREL_ESCALA_IMPRESORA")) {
        vb::PrintToPdf(banco.carpeta.file(QStringLiteral("libro.pdf")));
        resumen("printed logbook to the printer", "Listado", kDestinoImpresora, 0);
        vb::SetPrinter({});
        QFile::remove(banco.carpeta.file(QStringLiteral("libro.pdf")));
    }
    resumen("label selection", "Etiquetas", QString(), 3000,
            [](OpcionesResumen& o) { o.ImprimirQSL = QLatin1Char('P'); });

    // Printing queued labels: one label in twenty contacts.
    BDLog.execute(QStringLiteral("DELETE FROM ColaQSLs"));
    BDConfig.execute(QStringLiteral("UPDATE ConfigQSL SET CIEQTipoEtiq = 3, CIEQUltimaLinea = 1"));
    {
        std::vector<ContactoCola> contactos;
        for (int i = 0; i < n / 20; ++i)
            contactos.push_back({QStringLiteral("EA%1XY%2").arg(i % 10).arg(i % 26 + 10, 0, 36).toUpper(),
                                 QDate(2020, 1, 1).addDays(i % 3000).toString(QStringLiteral("dd/MM/yyyy")),
                                 QStringLiteral("12:34"), i % 3 ? QString() : QStringLiteral("12:50"),
                                 QStringLiteral("59 ") + QString::number(i % 500), QString::number(1.8 + i % 400),
                                 QString(), QStringLiteral("SSB"), QStringLiteral("JN11CK"), QStringLiteral("JN01"),
                                 i % 2 ? QStringLiteral("T") : QStringLiteral("SAT"),
                                 QStringLiteral("tnx for the qso")});
        AnyadirAColaQSLs(contactos);
    }
    vb::SetMessageResponder([](const vb::MessageRecord&) { return int(vb::vbYes); });
    vb::SetModalHook({});
    vb::PrintToPdf(banco.carpeta.file(QStringLiteral("cola.pdf")));
    Medir(n, QStringLiteral("printing queued labels (n/20)"), 8000, [] {
        WColaQSLs& w = vb::Instance<WColaQSLs>();
        w.Show();
        w.ImprimirTodas->trigger();
        w.Unload();
    });
    vb::SetPrinter({});
    QFile::remove(banco.carpeta.file(QStringLiteral("cola.pdf")));
    vb::FreeInstances();
    vb::SetMessageResponder([](const vb::MessageRecord&) { return int(vb::vbOK); });

    Medir(n, QStringLiteral("RecalcularContadores"), 5000, [] { RecalcularContadores(); });

    BDLog.execute(QStringLiteral("DELETE FROM Log WHERE NroRegistro % 100 = 0"));
    UltimoNroRegistro = 0;
    for (const bool final : {false, true}) {
        QElapsedTimer t;
        qint64 abierto = 0;
        vb::SetModalHook([&](vb::Form& f) {
            auto& w = static_cast<WHojearLog&>(f);
            w.DBGrid1->grab();
            abierto = t.elapsed();
            w.Unload();
        });
        const QString nombre = final ? QStringLiteral("browser, 1% missing, at the last")
                                     : QStringLiteral("browser, 1% missing, at the first");
        Medir(n, nombre, 300, [&] {
            t.start();
            if (final)
                HojearLogFinal();
            else
                HojearLog(0);
        });
        // The time to the first drawing of the window, not to its closing.
        if (resultados.count(nombre) && resultados[nombre].ms.count(n)) resultados[nombre].ms[n] = abierto;
        vb::SetModalHook({});
        vb::FreeInstances();
    }

    Medir(n, QStringLiteral("RenumerarLog (1% missing)"), 6000, [] { RenumerarLog(); });
    BDLog.execute(QStringLiteral("DELETE FROM Log WHERE NroRegistro % 100 = 0"));
    Medir(n, QStringLiteral("renumbering from the menu"), 6000, [] { RenumerarYRepararTodo(); });
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    std::vector<int> tamanyos;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        bool numero = false;
        const int n = a.toInt(&numero);
        if (numero)
            tamanyos.push_back(n);
        else
            solo << a;
    }
    if (tamanyos.empty()) tamanyos = {100000, 1000000};
    for (const int n : tamanyos) Correr(n);

    const int mayor = tamanyos.back();
    const int menor = tamanyos.size() > 1 ? tamanyos[tamanyos.size() - 2] : mayor;
    std::printf("\n%-34s %10s %10s %7s %10s %10s %8s\n", "item", "ms small", "ms large", "ratio", "cpu large",
                "peak KB", "target");
    bool bien = true;
    for (const QString& nombre : orden) {
        const Resultado& r = resultados[nombre];
        if (!r.ms.count(menor) || !r.ms.count(mayor)) continue;
        const qint64 a = r.ms.at(menor), b = r.ms.at(mayor);
        const double ratio = a > 0 ? double(b) / double(a) : 0;
        const double escala = double(mayor) / 1e6;
        const bool cumple = (r.objetivo == 0 || b <= r.objetivo * escala) && (menor == mayor || ratio <= 12 || b < 50);
        bien = bien && cumple;
        std::printf("%-34s %10lld %10lld %7.1f %10lld %10lld %8lld %s\n", qPrintable(nombre), a, b, ratio,
                    r.cpu.at(mayor), r.kb.at(mayor), r.objetivo, cumple ? "" : "MISSED");
    }
    return bien ? 0 : 1;
}
