// An EA-Log logbook of 100,000 contacts (or the first argument's number)
// imported into an empty log through the import engine, counters included:
// the look-up of each contact's entity runs, since EA-Log has no codes.

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

#include "EscritorDbf.h"
#include "LogDePrueba.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "exchange/ImportarEALog.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LogDePrueba banco(argc, argv);
    static const char* const kPrefijos[] = {"EA", "F", "DL", "G", "I", "K", "JA", "VK", "PY", "ZS", "UA", "OH"};
    EscritorDbf t;
    t.campo("INDICATIVO", 'C', 15).campo("FECHA", 'D', 8).campo("HORA", 'C', 5).campo("BANDA", 'N', 2);
    t.campo("MODO", 'N', 2).campo("TX", 'C', 3).campo("RX", 'C', 3).campo("QSL_S", 'C', 1).campo("QSL_R", 'C', 1);
    t.campo("VIA", 'C', 12).campo("OBSERVA", 'C', 40).campo("ESTADO", 'C', 4);
    for (int i = 0; i < banco.n; ++i) {
        const QString call = QString::fromLatin1(kPrefijos[i % 12]) + QString::number(1 + i % 9) +
                             QString(QChar(u'A' + i % 26)) + QString(QChar(u'A' + (i / 26) % 26)) +
                             QString(QChar(u'A' + (i / 676) % 26));
        t.registro({call, QDate(2000, 1, 1).addDays(i / 50), QStringLiteral("%1:%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')),
                    1 + i % 13, 1 + i % 9, "59", "57", i % 3 ? QVariant("X") : QVariant(), i % 5 ? QVariant() : QVariant("X"),
                    i % 7 ? QVariant("URE") : QVariant("EA3XYZ"), i % 4 ? QVariant() : QVariant("QSL OK"),
                    i % 11 ? QVariant() : QVariant("PM")});
    }
    QTemporaryDir dir;
    const QString fichero = dir.filePath(QStringLiteral("Log.dbf"));
    t.guardar(fichero);
    vb::SetDialogResponder([&](const vb::DialogRecord&) { return vb::DialogAnswer::Path(fichero); });

    QElapsedTimer reloj;
    reloj.start();
    ImportarEALog_Click();
    const qint64 ms = reloj.elapsed();
    const int guardados = BDLog.scalar(QStringLiteral("SELECT COUNT(*) FROM Log")).toInt();
    std::printf("EA-Log import of %d contacts, counters included: %lld ms, %.0f contacts/s\n", guardados, ms,
                ms > 0 ? guardados * 1000.0 / ms : 0.0);
    std::fflush(stdout);
    std::_Exit(guardados == banco.n ? 0 : 1);
}
