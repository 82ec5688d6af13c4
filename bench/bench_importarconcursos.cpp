// A TACLog contest file and an EasyLog logbook of 100,000 contacts each (or
// the second argument's number), imported into a log of 1,000,000 contacts
// (or the first argument's), DXCC look-up and counters included.

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "EscritorDbf.h"
#include "LogDePrueba.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "exchange/Importacion.h"
#include "exchange/ImportarEasyLog.h"
#include "exchange/ImportarTACLog.h"

namespace {

// Indicativo indexes this table with i % 12.
const char* const kPrefijos[] = {"EA", "F", "DL", "G", "I", "K", "JA", "VK", "PY", "ZS", "UA", "OH"};

// Same call scheme as the other benches, e.g. i = 27 gives "G1BBA".
QString Indicativo(int i) {
    return QString::fromLatin1(kPrefijos[i % 12]) + QString::number(1 + i % 9) + QString(QChar(u'A' + i % 26)) +
           QString(QChar(u'A' + (i / 26) % 26)) + QString(QChar(u'A' + (i / 676) % 26));
}

// Hour i % 24 and minute i % 60 around the separator, e.g. Hora(125, ":") gives "05:05"; an empty
// separator gives "0505".
QString Hora(int i, const QString& separador) {
    return QStringLiteral("%1%2%3")
        .arg(i % 24, 2, 10, QLatin1Char('0'))
        .arg(separador)
        .arg(i % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LogDePrueba banco(argc, argv, 1000000);
    // std::atoi gives 0 for a non-numeric argument, which means no records.
    const int n = argc > 2 ? std::atoi(argv[2]) : 100000;
    // The plain generated log that the other import benches keep too.
    const qint64 lleno = banco.LlenarOReusar(QStringLiteral("registros"));
    std::printf("log of %d contacts ready in %lld ms\n", banco.n, lleno);
    QTemporaryDir dir;

    // A section of header keys with CRLF line ends, then the records section.
    QByteArray tac =
        "[TACLog Data]\r\nComment=Field Day\r\nOwnCall=EA1ABC\r\nOwnWWL=IN52PE\r\nBand=C\r\n"
        "[QSORecords]\r\n";
    // About 80 bytes per line, reserved up front so the buffer does not keep growing as the n
    // lines are appended.
    tac.reserve(qsizetype(n) * 80);
    // Four mode codes and four QSL marks, one of them empty, picked with i % 4.
    static const char* const kModos[] = {"0", "1", "2", "6"};
    static const char* const kQSL[] = {"", "S", "R", "X"};
    // One semicolon-separated line per contact: a date that moves on every 200 records, a time
    // with no separator, call, mode, report 599 with serial i, report 579 with serial i + 1, a
    // locator, empty fields, and the QSL mark.
    for (int i = 0; i < n; ++i)
        tac +=
            (QDate(2021, 1, 1).addDays(i / 200).toString(QStringLiteral("yyyyMMdd")) + QLatin1Char(';') +
             Hora(i, QString()) + QLatin1Char(';') + Indicativo(i) + QLatin1Char(';') + QLatin1String(kModos[i % 4]) +
             QStringLiteral(";599;%1;579;%2;x;JN%3AB;;;;;;;;").arg(i).arg(i + 1).arg(10 + i % 80) +
             QLatin1String(kQSL[i % 4]) + QStringLiteral("\r\n"))
                .toLatin1();
    const QString tacFichero = dir.filePath(QStringLiteral("TL210101.dat"));
    // The static guardar writes the raw bytes as they are, with no table layout.
    EscritorDbf::guardar(tacFichero, tac);

    // Twenty-four fields; each registro below must list its values in this same order.
    EscritorDbf t;
    t.campo("DATE", 'D', 8).campo("TIME_INI", 'C', 5).campo("TIME_END", 'C', 5).campo("FREQUENCY", 'C', 10);
    t.campo("BAND", 'C', 6).campo("CALL", 'C', 15).campo("MODE", 'C', 10).campo("RST_SND", 'C', 3);
    t.campo("RST_RCV", 'C', 3).campo("SWL", 'C', 1).campo("QSL_SND", 'C', 1).campo("QSL_RCV", 'C', 1);
    t.campo("VIA", 'C', 12).campo("NOTE", 'C', 60).campo("LOCATOR", 'C', 8).campo("NAME", 'C', 20);
    t.campo("QTH", 'C', 20).campo("SAT", 'C', 10).campo("IOTA_ISL", 'C', 30).campo("POWER", 'C', 6);
    t.campo("WAC", 'C', 2).campo("WAZ", 'C', 3).campo("ITU", 'N', 3).campo("IOTA_REF", 'C', 8);
    // Frequencies in mixed forms, one of them empty, paired by index with the band names below.
    static const char* const kFrecuencias[] = {"14195", "7.05", "", "21.3", "144300", "3.65"};
    static const char* const kBandas[] = {"20m", "40m", "15m", "15m", "2m", "80m"};
    for (int i = 0; i < n; ++i)
        t.registro({QDate(2022, 1, 1).addDays(i / 200),
                    Hora(i, QStringLiteral(":")),
                    Hora(i + 7, QStringLiteral(":")),
                    QLatin1String(kFrecuencias[i % 6]),
                    QLatin1String(kBandas[i % 6]),
                    Indicativo(i),
                    i % 3 ? "SSB" : "USB/DIGI",
                    "59",
                    "57",
                    QVariant(),
                    i % 5 ? "N" : "D",
                    i % 4 ? "Y" : "",
                    QVariant(),
                    i % 7 ? QVariant("tnx QSO") : QVariant("good tropo"),
                    QStringLiteral("jn%1ab").arg(10 + i % 80),
                    "Name",
                    "Town",
                    QVariant(),
                    QVariant(),
                    "100",
                    "EU",
                    "14",
                    28,
                    i % 11 ? QVariant() : QVariant("EU-004")});
    // Bench.log is created as a folder, and the table goes inside it as Bench.dbf.
    const QString libro = dir.filePath(QStringLiteral("Bench.log"));
    QDir().mkpath(libro);
    t.guardar(libro + QStringLiteral("/Bench.dbf"));

    // Seventeen values ending in 0, handed to the TACLog importer.
    const QRGsTACLog qrg{50,   70,    144,   220,   432,   902,    1296,   2300, 3400,
                         5700, 10000, 24000, 47000, 76000, 120000, 144000, 0};
    // Each count that MedirImportacion returns must equal n for the run to pass.
    const int a = MedirImportacion("TACLog", [&] { ImportarFicheroTACLog(tacFichero, qrg); });
    const int b = MedirImportacion("EasyLog", [&] { ImportarLibroEasyLog(libro); });
    // std::_Exit ends the process at once, without running destructors.
    std::_Exit(a == n && b == n ? 0 : 1);
}
