// Logbooks of other programs of 100,000 contacts (or the first argument's
// number) imported into an empty log through the import engine, counters
// included: the look-up of each contact's entity runs, since none of these
// formats carries entity codes. One figure per format.

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

#include "EscritorDbf.h"
#include "LogDePrueba.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "exchange/ImportarEALog.h"
#include "exchange/ImportarKingWin.h"
#include "exchange/ImportarKonVHF.h"
#include "exchange/ImportarLog40.h"
#include "exchange/ImportarLogIt.h"
#include "exchange/ImportarLogPlus.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "radio/Contadores.h"

namespace {

// One generated contact; i is the row number that every varying field is derived from.
struct Fila {
    QString call;
    QDate fecha;
    QString hora;  // "HH:MM"
    int i;
};

// One source format: the importer to run, the writer of its field layout, and the mapper from a
// contact to values, which must follow the layout's field order.
struct Formato {
    const char* nombre;
    void (*importar)();
    std::function<void(EscritorDbf&)> campos;
    std::function<QVariantList(const Fila&)> fila;
};

// Indexed by i % 12.
const char* const kPrefijos[] = {"EA", "F", "DL", "G", "I", "K", "JA", "VK", "PY", "ZS", "UA", "OH"};
const char* const kBandas[] = {"1.83", "3.65", "7.05", "10.12", "14.2", "18.1", "21.3", "24.9", "28.5", "50.1", "144.3"};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LogDePrueba banco(argc, argv);
    const Formato formatos[] = {
        {"EA-Log", ImportarEALog_Click,
         [](EscritorDbf& t) {
             // Band and mode are small numbers here, filled by the row as 1 + i % 13 and 1 + i %
             // 9; for i = 15 that is band 3 and mode 7.
             t.campo("INDICATIVO", 'C', 15).campo("FECHA", 'D', 8).campo("HORA", 'C', 5).campo("BANDA", 'N', 2);
             t.campo("MODO", 'N', 2).campo("TX", 'C', 3).campo("RX", 'C', 3).campo("QSL_S", 'C', 1);
             t.campo("QSL_R", 'C', 1).campo("VIA", 'C', 12).campo("OBSERVA", 'C', 40).campo("ESTADO", 'C', 4);
         },
         [](const Fila& f) -> QVariantList {
             // QSL sent is marked on rows not divisible by 3, received on every fifth row, and the
             // manager is a call every seventh row instead of "URE".
             return {f.call, f.fecha, f.hora, 1 + f.i % 13, 1 + f.i % 9, "59", "57", f.i % 3 ? QVariant("X") : QVariant(),
                     f.i % 5 ? QVariant() : QVariant("X"), f.i % 7 ? QVariant("URE") : QVariant("EA3XYZ"),
                     f.i % 4 ? QVariant() : QVariant("QSL OK"), f.i % 11 ? QVariant() : QVariant("PM")};
         }},
        {"LogPlus", ImportarLogPlus_Click,
         [](EscritorDbf& t) {
             t.campo("DATE", 'D', 8).campo("TIME", 'C', 5).campo("CALL", 'C', 15).campo("SENT", 'C', 8);
             t.campo("RCVD", 'C', 8).campo("FREQ", 'C', 10).campo("MODE", 'C', 6).campo("QSL", 'C', 1);
             t.campo("GRID", 'C', 6).campo("NAME", 'C', 30).campo("QTH", 'C', 30).campo("NOTE", 'C', 40);
             // The seven 8-wide fields are added in this loop order, and the row supplies one
             // value for each in the same order.
             for (const char* c : {"STATE", "IOTA", "SATELLITE", "SMODE", "COUNTY", "USI", "CANADA"}) t.campo(c, 'C', 8);
             t.campo("END_TIME", 'C', 5).campo("QMGR", 'C', 12).campo("POWER", 'C', 6);
         },
         [](const Fila& f) -> QVariantList {
             // Only STATE gets a value, "CA" on every ninth row; the eight empty braces cover IOTA
             // to CANADA, END_TIME and QMGR, leaving "100" for POWER.
             return {f.fecha, f.hora, f.call, "59", "57", kBandas[f.i % 11], "SSB", "X", "JN11CK", "Juan", "Reus",
                     "nice", f.i % 9 ? QVariant() : QVariant("CA"), {}, {}, {}, {}, {}, {}, {}, {}, "100"};
         }},
        {"Log-It", ImportLogIt_Click,
         [](EscritorDbf& t) {
             t.campo("DATE", 'D', 8).campo("UTC", 'C', 4).campo("CALL", 'C', 15).campo("SENT", 'C', 3);
             t.campo("RECEIVED", 'C', 3).campo("FREQ", 'N', 10, 4).campo("MODE", 'C', 1).campo("QSL_SEND", 'C', 1);
             t.campo("QSL_RECEIV", 'C', 1).campo("QTH_LOCA", 'C', 6).campo("OPERATOR", 'C', 20).campo("QTH", 'C', 20);
             t.campo("REMARK1", 'C', 30).campo("REMARK2", 'C', 30).campo("POS", 'C', 6).campo("POWER", 'C', 6);
             t.campo("ANTENNA", 'C', 20);
         },
         [](const Fila& f) -> QVariantList {
             // Time is "HHMM" with the colon removed, the frequency is numeric, and QSL received
             // is "Y" on odd rows only.
             return {f.fecha, QString(f.hora).remove(':'), f.call, "59", "57", QString(kBandas[f.i % 11]).toDouble(), "U",
                     "Y", f.i % 2 ? "Y" : "", "JN11CK", "-", "Reus", "r1", "r2", "JN01AA", "100", "dipole"};
         }},
        {"KingWin", ImportKingWin_Click,
         [](EscritorDbf& t) {
             t.campo("NUMERO", 'N', 6).campo("FECHA", 'D', 8).campo("HORA", 'C', 5).campo("ESTACION", 'C', 15);
             t.campo("S_RS", 'N', 3).campo("M_RS", 'N', 3).campo("FREC", 'C', 6).campo("MODO", 'C', 4);
             t.campo("PSE", 'C', 1).campo("TNX", 'C', 1).campo("QSL", 'C', 1).campo("OBSERVACIO", 'C', 40);
             t.campo("ISLA", 'C', 20).campo("REFE", 'C', 8).campo("VIA", 'C', 15);
         },
         [](const Fila& f) -> QVariantList {
             // NUMERO carries the row number; the frequency text is "14" on odd rows and "7" on
             // even ones.
             return {f.i, f.fecha, f.hora, f.call, 59, 57, QString::number(f.i % 2 ? 14 : 7), "SSB", "S",
                     f.i % 2 ? "S" : "", "D", "ok", f.i % 10 ? QVariant() : QVariant("Mallorca"), "EU-004", "EA3XX"};
         }},
        {"VHF contest", ImportKonXX5XD_Click,
         [](EscritorDbf& t) {
             t.campo("DATUM", 'D', 8).campo("TIME", 'C', 4).campo("CALL", 'C', 15).campo("RSTG", 'C', 3);
             t.campo("RSTE", 'C', 3).campo("Loc", 'C', 6);
         },
         [](const Fila& f) -> QVariantList {
             // The sent report alternates between "59" and "599".
             return {f.fecha, QString(f.hora).remove(':'), f.call, f.i % 2 ? "59" : "599", "57", "JO31AB"};
         }},
        {"Log 4.0", Importarlog40_Click,
         [](EscritorDbf& t) {
             t.campo("CALL", 'C', 15).campo("DATUM", 'D', 8).campo("Z_VON", 'C', 5).campo("Z_BIS", 'C', 5);
             t.campo("RPT_AB", 'C', 5).campo("RPT_AN", 'C', 5).campo("FREQUENZ", 'N', 10, 4).campo("ART", 'C', 5);
             t.campo("QSL_AB", 'C', 1).campo("QSL_AN", 'C', 1).campo("LOCATOR", 'C', 6).campo("NAME", 'C', 20);
             t.campo("QTH", 'C', 20).campo("ANMERKUNG", 'C', 40).campo("QSL_VIA", 'C', 12).campo("DIG", 'C', 6);
             t.campo("DOK", 'C', 6);
         },
         [](const Fila& f) -> QVariantList {
             // Z_BIS is a constant " : ", QSL_VIA and DIG are null, and DOK is "B01" every third
             // row.
             return {f.call, f.fecha, f.hora, " : ", "599", "579", QString(kBandas[f.i % 11]).toDouble(), "A1A", "J", "",
                     "JO31AB", "Hans", "Bonn", "Hallo", {}, {}, f.i % 3 ? QVariant() : QVariant("B01")};
         }},
    };

    QTemporaryDir dir;
    // Each format in turn is written to a file, imported into an emptied log and counted.
    for (const Formato& formato : formatos) {
        EscritorDbf t;
        formato.campos(t);
        for (int i = 0; i < banco.n; ++i) {
            // The call is a prefix, a digit 1 to 9 and three letters, such as "EA1AAA" for i = 0
            // or "G1BBA" for i = 27. The triple (i % 12, i % 9, i % 17576) repeats only after
            // 158,184 rows, so calls differ below that count.
            const QString call = QString::fromLatin1(kPrefijos[i % 12]) + QString::number(1 + i % 9) +
                                 QChar(u'A' + i % 26) + QChar(u'A' + (i / 26) % 26) + QChar(u'A' + (i / 676) % 26);
            // Hours run i % 24 and minutes i % 60, so i = 75 gives "03:15".
            const QString hora =
                QStringLiteral("%1:%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'));
            // Fifty contacts a day from 2000-01-01, so 100,000 rows span 2,000 days.
            t.registro(formato.fila({call, QDate(2000, 1, 1).addDays(i / 50), hora, i}));
        }
        const QString fichero = dir.filePath(QStringLiteral("log.dbf"));
        t.guardar(fichero);
        // The importer's file dialog is answered with this format's file.
        vb::SetDialogResponder([&](const vb::DialogRecord&) { return vb::DialogAnswer::Path(fichero); });
        // The log is emptied and the counters recomputed before timing, so no format imports on
        // top of the one before.
        BDLog.execute(QStringLiteral("DELETE FROM Log"));
        RecalcularContadores();

        QElapsedTimer reloj;
        reloj.start();
        formato.importar();
        const qint64 ms = reloj.elapsed();
        // The saved count must equal the generated count, or the run stops with status 1.
        const int guardados = BDLog.scalar(QStringLiteral("SELECT COUNT(*) FROM Log")).toInt();
        std::printf("%-12s import of %d contacts, counters included: %6lld ms, %7.0f contacts/s\n", formato.nombre,
                    guardados, ms, ms > 0 ? guardados * 1000.0 / ms : 0.0);
        // std::_Exit does not flush stdio, so each line is pushed out before a possible exit.
        std::fflush(stdout);
        if (guardados != banco.n) std::_Exit(1);
    }
    // std::_Exit ends the process at once, with no destructors or atexit handlers run.
    std::_Exit(0);
}
