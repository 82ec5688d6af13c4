// The logs of the earlier version, URELIB, HAM and XX5XD (a 2 m pair), each
// of 100,000 contacts (or the first argument's number), and the three
// address books of as many addresses, imported into an empty log and address
// book through the folder dialog: DXCC look-up, counters and progress
// window included.

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

#include "EscritorDbf.h"
#include "LogDePrueba.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "exchange/WImportMarel.h"
#include "platform/Controls.h"
#include "platform/DriveList.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "radio/Contadores.h"

namespace {

// Indexed with i % 12.
const char* const kPrefijos[] = {"EA", "F", "DL", "G", "I", "K", "JA", "VK", "PY", "ZS", "UA", "OH"};

// Same call scheme as the other benches, e.g. i = 27 gives "G1BBA".
QString Indicativo(int i) {
    return QString::fromLatin1(kPrefijos[i % 12]) + QString::number(1 + i % 9) + QString(QChar(u'A' + i % 26)) +
           QString(QChar(u'A' + (i / 26) % 26)) + QString(QChar(u'A' + (i / 676) % 26));
}
// The date moves on one day every 50 records, e.g. i = 125 falls on 2000-01-03.
QDate Dia(int i) { return QDate(2000, 1, 1).addDays(i / 50); }
// "HH:MM" from i % 24 and i % 60, e.g. i = 125 gives "05:05".
QString Hora(int i) { return QStringLiteral("%1:%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')); }

// Each run first empties the log and every address except XX9XX, then recalculates the counters
// outside the timing, so each import starts from the same empty state. For an address book, the
// count subtracts 1 for that kept row.
bool Medir(const char* nombre, const QString& programa, const QString& carpeta, int esperados, bool agenda) {
    BDLog.execute(QStringLiteral("DELETE FROM Log"));
    BDDirecc.execute(QStringLiteral("DELETE FROM Direcc WHERE Indicativo <> 'XX9XX'"));
    RecalcularContadores();
    QElapsedTimer reloj;
    reloj.start();
    // Opens the import dialog for the given program.
    MostrarWImportMarel(programa);
    WImportMarel& w = vb::Instance<WImportMarel>();
    // Points the dialog at the generated folder and ticks only the log or only the address book,
    // so one run imports one of the two.
    w.DLB->SetPath(carpeta);
    w.CBLog->SetValue(agenda ? 0 : 1);
    w.CBAgenda->SetValue(agenda ? 1 : 0);
    // The time is read right after the accept click, so it covers whatever that handler does.
    w.BAceptar_Click();
    const qint64 ms = reloj.elapsed();
    const int guardados = agenda ? BDDirecc.scalar(QStringLiteral("SELECT COUNT(*) - 1 FROM Direcc")).toInt()
                                 : BDLog.scalar(QStringLiteral("SELECT COUNT(*) FROM Log")).toInt();
    std::printf("%s: %d %s in %lld ms, %.0f records/s\n", nombre, guardados, agenda ? "addresses" : "contacts", ms,
                ms > 0 ? guardados * 1000.0 / ms : 0.0);
    std::fflush(stdout);
    // Closes the dialog if it is still open, so the next run opens it afresh.
    if (w.Loaded()) w.Unload();
    return guardados == esperados;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The contact count comes from the first argument, as read by LogDePrueba.
    LogDePrueba banco(argc, argv);
    const int n = banco.n;
    QTemporaryDir dir;
    // Every message box is answered Yes, so the imports run without a user.
    vb::SetMessageResponder([](const vb::MessageRecord&) { return int(vb::vbYes); });
    // Creates the named subfolder and returns its path.
    auto carpeta = [&dir](const char* nombre) {
        QDir().mkpath(dir.filePath(QLatin1String(nombre)));
        return dir.filePath(QLatin1String(nombre));
    };

    // The earlier version's folder gets an 18-field log.dbf and a 10-field direcc.dbf.
    const QString marel = carpeta("marel");
    {
        EscritorDbf t;
        t.campo("QSL_E", 'C', 1).campo("QSL_R", 'C', 1).campo("FECHA", 'D', 8).campo("HORA", 'N', 4);
        t.campo("HORA_FIN", 'N', 4).campo("ESTACION", 'C', 15).campo("SU_RST", 'C', 3).campo("MI_RST", 'C', 3);
        t.campo("FRECUENCIA", 'N', 10, 4).campo("MODO", 'C', 4).campo("TIPO_PROPA", 'C', 3).campo("LOCATOR", 'C', 6);
        t.campo("NOMBRE", 'C', 20).campo("POBLACION", 'C', 20).campo("OBSERVACIO", 'C', 40);
        t.campo("COMPLETADO", 'C', 2).campo("IND_USADO", 'C', 12).campo("MI_LOCATOR", 'C', 6);
        static const double kFrecuencias[] = {1.83, 3.65, 7.05, 14.205, 21.3, 28.5, 50.1, 144.3};
        for (int i = 0; i < n; ++i)
            t.registro({i % 3 ? "B" : "", i % 5 ? "" : "D", Dia(i), (i % 24) * 100 + i % 60, (i % 24) * 100 + (i + 5) % 60,
                        Indicativo(i), "59", "57", kFrecuencias[i % 8], i % 2 ? "CW" : "SSB", i % 9 ? "" : "ES",
                        QStringLiteral("JN%1AB").arg(10 + i % 80), "Name", "Town", i % 4 ? "" : "tnx",
                        i % 7 ? "S" : "N", "EA3ZZZ", "JN11CK"});
        t.guardar(marel + QStringLiteral("/log.dbf"));
        EscritorDbf a;
        a.campo("INDICATI", 'C', 15).campo("WHO_IS_WHO", 'C', 20).campo("NOMBRE", 'C', 30).campo("DIREC_L1", 'C', 30);
        a.campo("DIREC_L2", 'C', 30).campo("DIREC_L3", 'C', 30).campo("PAIS", 'C', 20).campo("NOTA", 'C', 40);
        a.campo("TELEFONO", 'C', 15).campo("FAX", 'C', 15);
        for (int i = 0; i < n; ++i)
            a.registro({Indicativo(i), "", "Name", "Street 1", "08001", "Barcelona", "Spain", "", "93", ""});
        a.guardar(marel + QStringLiteral("/direcc.dbf"));
    }
    // URELIB stores band and mode as numbers, 1 to 13 and 1 to 7, and the QSL flags as logical
    // fields.
    const QString urelib = carpeta("urelib");
    {
        EscritorDbf t;
        t.campo("Indicativo", 'C', 15).campo("Fecha", 'D', 8).campo("Hora", 'C', 5).campo("Banda", 'N', 2);
        t.campo("Modo", 'N', 1).campo("Tx", 'C', 3).campo("Rx", 'C', 3).campo("QSLE", 'L', 1).campo("QSLR", 'L', 1);
        t.campo("Observa", 'C', 30).campo("Via", 'C', 12).campo("Nombre", 'C', 20).campo("Locator", 'C', 6);
        t.campo("Zona", 'C', 2).campo("Conti", 'C', 2).campo("Estado", 'C', 6).campo("Numero", 'N', 6);
        t.campo("Pais", 'C', 20).campo("Iota", 'C', 6);
        for (int i = 0; i < n; ++i)
            t.registro({Indicativo(i), Dia(i), Hora(i), 1 + i % 13, 1 + i % 7, i % 2 ? "599" : "59", "57", i % 3 == 0,
                        i % 4 == 0, i % 4 ? "" : "tnx", i % 2 ? "URE" : "", "Name", "JN11CK", "14", "EU",
                        i % 5 ? "" : "B", i, "", ""});
        t.guardar(urelib + QStringLiteral("/log.dbf"));
        EscritorDbf a;
        // The address book has ten generic columns, Age1 to Age10, filled by position, with the
        // call in Age1.
        for (int k = 1; k <= 10; ++k) a.campo(QStringLiteral("Age%1").arg(k), 'C', 20);
        for (int i = 0; i < n; ++i)
            a.registro({Indicativo(i), "Name", "Street 1", "08001", "Barcelona", "Spain", "93", "", "a@b.c", ""});
        a.guardar(urelib + QStringLiteral("/agenda.dbf"));
    }
    // HAM has band names written as frequency text; every 97th record, i = 0 included, has the
    // time "24:00", and every eleventh record has AMTOR.
    const QString ham = carpeta("ham");
    {
        EscritorDbf t;
        t.campo("INDICATIVO", 'C', 15).campo("OBSERVA", 'C', 30).campo("FECHA", 'D', 8).campo("HORA", 'C', 5);
        t.campo("TX", 'C', 3).campo("RX", 'C', 3).campo("BANDA", 'C', 10).campo("MODO", 'C', 5);
        t.campo("QSL_S", 'L', 1).campo("QSL_R", 'L', 1).campo("VIA", 'C', 12).campo("PROPA", 'C', 5);
        t.campo("LOCATOR", 'C', 6);
        static const char* const kBandas[] = {"1.83", "3.65", "7.05", "14.205", "21.3", "28.5", "50.1", "144"};
        for (int i = 0; i < n; ++i)
            t.registro({Indicativo(i), i % 4 ? "" : "tnx", Dia(i), i % 97 ? Hora(i) : "24:00", "59", "57",
                        kBandas[i % 8], i % 11 ? "SSB" : "AMTOR", i % 3 == 0, i % 4 == 0, i % 2 ? "URE" : "",
                        i % 6 ? "" : "AU", "JN11CK"});
        t.guardar(ham + QStringLiteral("/log.dbf"));
        EscritorDbf a;
        for (int k = 1; k <= 8; ++k) a.campo(QStringLiteral("AGE%1").arg(k), 'C', 20);
        for (int i = 0; i < n; ++i) a.registro({Indicativo(i), "Name", "Street 1", "08001", "Barcelona", "Spain", "93", ""});
        a.guardar(ham + QStringLiteral("/agenda.dbf"));
    }
    const QString vhf = carpeta("vhf");
    {
        EscritorDbf t;
        t.campo("WAE", 'C', 4).campo("CALL", 'C', 15).campo("Datum", 'D', 8).campo("Time", 'N', 4);
        t.campo("Mode", 'C', 4).campo("QSL", 'C', 3).campo("Prop", 'C', 3).campo("Loc", 'C', 6);
        t.campo("Name", 'C', 20).campo("Dok", 'C', 5);
        // The pair is split: calls.dat gets the first n - n / 10 records and calls.qso the rest,
        // e.g. n = 100000 gives 90000 and 10000, which together make the n expected.
        const int primera = n - n / 10;
        for (int i = 0; i < primera; ++i)
            t.registro({"DL", Indicativo(i), Dia(i), 0, i % 2 ? "CW" : "SSB", i % 3 ? "" : "QSL", i % 5 ? "TR" : "AU",
                        QStringLiteral("JO%1AB").arg(10 + i % 80), "Hans", i % 2 ? "B12" : ""});
        // Both files are written as tables even though their names end in .dat and .qso.
        t.guardar(vhf + QStringLiteral("/calls.dat"));
        EscritorDbf s;
        s.campo("Call", 'C', 15).campo("Datum", 'D', 8).campo("Time", 'N', 4).campo("Mode", 'C', 4).campo("Prop", 'C', 3);
        for (int i = primera; i < n; ++i) s.registro({Indicativo(i), Dia(i), 0, "SSB", "TR"});
        s.guardar(vhf + QStringLiteral("/calls.qso"));
    }

    // &= keeps every later run going after a failure; XX5XD has no address book run.
    bool bien = true;
    bien &= Medir("Earlier version log", QStringLiteral("Marel"), marel, n, false);
    bien &= Medir("URELIB log", QStringLiteral("URELIB"), urelib, n, false);
    bien &= Medir("HAM log", QStringLiteral("HAM"), ham, n, false);
    bien &= Medir("XX5XD 2 m pair", QStringLiteral("XX5XD"), vhf, n, false);
    bien &= Medir("Earlier version address book", QStringLiteral("Marel"), marel, n, true);
    bien &= Medir("URELIB address book", QStringLiteral("URELIB"), urelib, n, true);
    bien &= Medir("HAM address book", QStringLiteral("HAM"), ham, n, true);
    // std::_Exit ends the process at once, without running destructors.
    std::_Exit(bien ? 0 : 1);
}
