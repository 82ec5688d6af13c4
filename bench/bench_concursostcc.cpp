// A TCC contest log of 100,000 contacts (or the second argument's number)
// imported through the contest list window into a log of 1,000,000 contacts
// (or the first argument's number): the entity look-up of each contact and
// the counters included. Prints the rate and how often the progress bar
// moved.

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <set>

#include "EscritorDbf.h"
#include "LogDePrueba.h"
#include "core/Globales.h"
#include "core/WEstado.h"
#include "db/Database.h"
#include "exchange/WImport2.h"
#include "platform/Form.h"

namespace {

// Calls take their prefix from this list in turn, by i % 12.
const char* const kPrefijos[] = {"EA", "F", "DL", "G", "I", "K", "JA", "VK", "PY", "ZS", "UA", "OH"};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The log holds 1,000,000 contacts unless the first argument gives another number.
    LogDePrueba banco(argc, argv, 1000000);
    // toInt gives 0 when the second argument is not a number.
    const int contactos = argc > 2 ? QByteArray(argv[2]).toInt() : 100000;
    const qint64 llenado = banco.LlenarOReusar(QStringLiteral("tcc"));
    std::printf("log of %d contacts ready in %lld ms\n", banco.n, llenado);

    QTemporaryDir dir;
    // The contest list is dlog, with two contests, CQWW and IARU. clog and log hold the
    // per-contest data and the contacts.
    EscritorDbf dlog, clog, log;
    dlog.campo("DLOG1", 'C', 10).campo("DLOG2", 'D', 8).campo("DLOG3", 'C', 4).campo("DLOG4", 'D', 8);
    dlog.campo("DLOG5", 'C', 4).campo("DLOG6", 'C', 12);
    dlog.registro({"CQWW", QDate(2001, 10, 27), "", QDate(2001, 10, 28), "", "EA3AAA"});
    dlog.registro({"IARU", QDate(2001, 7, 14), "", QDate(2001, 7, 15), "", "EA3AAA"});
    clog.campo("CLOG1", 'C', 10).campo("CLOG2", 'C', 30).campo("CLOG3", 'N', 10, 3).campo("CLOG4", 'C', 6);
    clog.campo("CLOG12", 'C', 12);
    clog.registro({"CQWW", "CQ WW DX SSB", 14.2, "JN11CK", "EA3AAA"});
    clog.registro({"IARU", "IARU HF", 7.05, "JN11CK", "EA3AAA"});
    log.campo("LOG1", 'D', 8).campo("LOG2", 'N', 6, 2).campo("LOG3", 'C', 12).campo("LOG4", 'C', 3);
    log.campo("LOG6", 'C', 3).campo("LOG8", 'C', 6).campo("LOG9", 'C', 4).campo("LOG12", 'C', 10);
    log.campo("LOG13", 'C', 12).campo("LOG15", 'C', 4);
    // The contest log to import, with another one's contacts among its own.
    for (int i = 0; i < contactos + contactos / 10; ++i) {
        const bool otro = i % 11 == 10;
        // For example, i = 27 gives "G" (27 % 12 = 3), the digit 1 + 27 % 9 = 1, and the letters
        // B, B, A, so the call is G1BBA.
        const QString call = QString::fromLatin1(kPrefijos[i % 12]) + QString::number(1 + i % 9) +
                             QChar(u'A' + i % 26) + QChar(u'A' + (i / 26) % 26) + QChar(u'A' + (i / 676) % 26);
        // The date moves on one day every 1440 rows. The time is the hour plus the minute over
        // 100, so i = 75 gives 1 + 0.15 = 1.15.
        log.registro({QDate(2001, 10, 27).addDays(i / 1440), (i % 1440) / 60 + (i % 60) / 100.0, call, "59", "59",
                      "JN11CK", "SSB", otro ? "IARU" : "CQWW", "EA3AAA", ""});
    }
    dlog.guardar(dir.filePath(QStringLiteral("dlog.dbf")));
    clog.guardar(dir.filePath(QStringLiteral("clog.dbf")));
    log.guardar(dir.filePath(QStringLiteral("log.dbf")));

    std::set<int> pasos;
    // The set keeps each distinct value the progress window showed.
    WEstado::SetObserver([&](const WEstado& e) { pasos.insert(int(e.Value())); });
    // The count before the import lets guardados count only the rows the import adds.
    const int antes = BDLog.scalar(QStringLiteral("SELECT COUNT(*) FROM Log")).toInt();
    WImport2& w = vb::Instance<WImport2>();
    w.Programa = QStringLiteral("TCC");
    w.Path = dir.path();
    w.Show();
    // IdConcurso runs parallel to the list's items, so only the CQWW entry is selected.
    for (int i = 0; i < w.LBConcursos->count(); ++i)
        if (w.IdConcurso[i] == QLatin1String("CQWW")) w.LBConcursos->item(i)->setSelected(true);

    QElapsedTimer reloj;
    reloj.start();
    w.BAceptar_Click();
    const qint64 ms = reloj.elapsed();
    const int guardados = BDLog.scalar(QStringLiteral("SELECT COUNT(*) FROM Log")).toInt() - antes;
    std::printf("TCC contest log of %d contacts into a log of %d, counters included: %lld ms, %.0f contacts/s, "
                "progress drawn at %zu values\n",
                guardados, antes, ms, ms > 0 ? guardados * 1000.0 / ms : 0.0, pasos.size());
    std::fflush(stdout);
    // Exits 0 only when exactly contactos rows were saved and the progress bar took more than 10
    // distinct values.
    std::_Exit(guardados == contactos && pasos.size() > 10 ? 0 : 1);
}
