// 100,000 records (or the second argument's number) of each record-file
// format -- HamIII, UKWTest, FastLog -- imported one after the other into a
// log of 1,000,000 contacts (or the first argument's number), entity look-up
// and counters included.

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

#include "LogDePrueba.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "exchange/ImportarFastLog.h"
#include "exchange/ImportarHamIII.h"
#include "exchange/ImportarUKWTest.h"

namespace {

// Twelve prefixes, and Indicativo picks one with i % 12, so the index always stays in range.
const char* const kPrefijos[] = {"EA", "F", "DL", "G", "I", "K", "JA", "VK", "PY", "ZS", "UA", "OH"};

// Builds a call from prefix, digit 1 to 9 and three letters taken from i in base 26; e.g. i = 27
// gives "G", then 1 + 27 % 9 = 1, then 'A' + 1, 'A' + 1 and 'A' + 0, so "G1BBA".
QByteArray Indicativo(int i) {
    return (QString::fromLatin1(kPrefijos[i % 12]) + QString::number(1 + i % 9) + QChar(u'A' + i % 26) +
            QChar(u'A' + (i / 26) % 26) + QChar(u'A' + (i / 676) % 26))
        .toLatin1();
}

// Overwrites exactly ancho bytes from desde with v, which is padded with relleno or cut to that
// width, so every record keeps its fixed size and later offsets stay put.
void Poner(QByteArray& r, int desde, int ancho, const QByteArray& v, char relleno = ' ') {
    r.replace(desde, ancho, v.leftJustified(ancho, relleno, true));
}

// Zero-pads on the left, e.g. Cifras(7, 2) is "07"; a longer value is not cut here, but Poner cuts
// it to its field width.
QByteArray Cifras(int valor, int ancho) { return QByteArray::number(valor).rightJustified(ancho, '0'); }

QByteArray HamIII(int n) {
    // A 94-byte header holding the own call at offset 0 and the locator at offset 40, followed by
    // n records of the same size.
    QByteArray f(94, '\0');
    Poner(f, 0, 15, "EA3XYZ", '\0');
    Poner(f, 40, 6, "JN01AB", '\0');
    for (int i = 0; i < n; ++i) {
        QByteArray r(94, '\0');
        // The date moves on one day every 500 records, e.g. i = 1000 falls on 2000-01-03.
        const QDate dia = QDate(2000, 1, 1).addDays(i / 500);
        Poner(r, 0, 15, Indicativo(i), '\0');
        Poner(r, 15, 4, Cifras(dia.year(), 4));
        Poner(r, 19, 2, Cifras(dia.month(), 2));
        Poner(r, 21, 2, Cifras(dia.day(), 2));
        // Hour is i / 60 % 24 and minute i % 60, e.g. i = 125 gives 02:05.
        Poner(r, 23, 2, Cifras(i / 60 % 24, 2));
        Poner(r, 25, 2, Cifras(i % 60, 2));
        Poner(r, 27, 3, "59", '\0');
        // The record index is stored as a low byte and seven more bits at offsets 30 and 31, e.g.
        // i = 300 gives 0x2C then 0x01; indexes of 32768 or more wrap around.
        r[30] = char(i & 0xFF);
        r[31] = char(i >> 8 & 0x7F);
        Poner(r, 32, 3, "57", '\0');
        // A single byte from 1 to 9, never 0.
        r[39] = char(1 + i % 9);
        // Locators run from JN10AB to JN89AB and repeat every 80 records.
        Poner(r, 40, 6, "JN" + Cifras(10 + i % 80, 2) + "AB", '\0');
        f += r;
    }
    return f;
}

QByteArray UKWTest(int n) {
    // A 1144-byte header with call, locator and the text "4.07" at fixed offsets, followed by
    // 60-byte records.
    QByteArray f(1144, '\0');
    Poner(f, 0, 12, "EA3XYZ", '\0');
    Poner(f, 13, 6, "JN01AB", '\0');
    Poner(f, 23, 4, "4.07");
    for (int i = 0; i < n; ++i) {
        QByteArray r(60, '\0');
        // The value grows by 37 per record and goes into bytes 0 to 3, lowest byte first, in the
        // loop below.
        const quint32 s = 946684800u + quint32(i) * 37;
        for (int b = 0; b < 4; ++b) r[b] = char(s >> (8 * b) & 0xFF);
        Poner(r, 4, 12, Indicativo(i), '\0');
        // Alternates between "599" and the space-padded "59 ".
        Poner(r, 17, 3, i % 2 ? "599" : "59 ");
        Poner(r, 23, 6, "579001");
        Poner(r, 30, 6, "JN" + Cifras(10 + i % 80, 2) + "AB", '\0');
        // Bits 3 to 5 take i % 8, and bit 2 is set when i is not a multiple of 3; e.g. i = 5 gives
        // 5 << 3 | 4 = 44.
        r[39] = char((i % 8) << 3 | (i % 3 ? 4 : 0));
        f += r;
    }
    return f;
}

QByteArray FastLog(int n) {
    static const char* const kBandas[] = {"144", "432", "B  ", "28 ", "1K3", "50 ", "14 ", "A  "};
    QByteArray f;
    for (int i = 0; i < n; ++i) {
        // Records are 64 space-filled bytes with no header, so the file is just the records end to
        // end.
        QByteArray r(64, ' ');
        const QDate dia = QDate(2000, 1, 1).addDays(i / 500);
        // Date as dd/MM/yy, e.g. 03/01/00 for i = 1000.
        Poner(r, 0, 8, (Cifras(dia.day(), 2) + '/' + Cifras(dia.month(), 2) + '/' + Cifras(dia.year() % 100, 2)));
        Poner(r, 8, 4, Cifras(i / 60 % 24, 2) + Cifras(i % 60, 2));
        // Eight band codes cycle with i % 8.
        Poner(r, 12, 3, kBandas[i % 8]);
        Poner(r, 15, 3, i % 2 ? "CW " : "SSB");
        Poner(r, 18, 10, Indicativo(i));
        Poner(r, 28, 6, "59");
        // Every tenth record, starting with i = 0, has dashes in place of the second report.
        Poner(r, 34, 6, i % 10 ? "57" : "------");
        Poner(r, 40, 6, "JN" + Cifras(10 + i % 80, 2) + "AB");
        // Every fourth record has "via TROPO"; the others have a dash-filled field.
        Poner(r, 46, 12, i % 4 ? "------------" : "via TROPO");
        // "S" unless i is a multiple of 3, and "R" only on multiples of 5.
        Poner(r, 58, 1, i % 3 ? "S" : " ");
        Poner(r, 59, 1, i % 5 ? " " : "R");
        f += r;
    }
    return f;
}

// Counts Log rows before and after, so only the rows this import adds are counted, however big the
// log already is. The run passes only when the importer returns Importado and exactly n rows were
// added.
bool Medir(const char* nombre, int n, const std::function<importacion::Resultado()>& importar) {
    const int antes = BDLog.scalar(QStringLiteral("SELECT COUNT(*) FROM Log")).toInt();
    QElapsedTimer reloj;
    reloj.start();
    const importacion::Resultado r = importar();
    const qint64 ms = reloj.elapsed();
    const int guardados = BDLog.scalar(QStringLiteral("SELECT COUNT(*) FROM Log")).toInt() - antes;
    std::printf("%-8s %d records into a log of %d: %lld ms, %.0f records/s\n", nombre, guardados, antes, ms,
                ms > 0 ? guardados * 1000.0 / ms : 0.0);
    std::fflush(stdout);
    return r == importacion::Resultado::Importado && guardados == n;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // One million contacts unless the first argument gives another count.
    LogDePrueba banco(argc, argv, 1000000);
    // A non-numeric second argument turns into 0 records.
    const int n = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 100000;
    banco.CargarListas();
    // The "registros" key picks the generated log that is filled or reused here.
    std::printf("%d contacts: log ready in %lld ms\n", banco.n, banco.LlenarOReusar(QStringLiteral("registros")));
    QTemporaryDir dir;
    // Writes the generated bytes under the temporary folder and returns the path for the importer.
    auto guardar = [&dir](const char* nombre, const QByteArray& bytes) {
        const QString ruta = dir.filePath(QLatin1String(nombre));
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return ruta;
    };
    const QString hamiii = guardar("VB00001.Log", HamIII(n));
    const QString ukwtest = guardar("cq.bin", UKWTest(n));
    const QString fastlog = guardar("dx.log", FastLog(n));
    // Ten modes with an empty entry first, handed to the HamIII importer.
    const std::array<QString, 10> modos{"", "SSB", "CW", "AM", "FM", "RTTY", "AMTO", "PKT", "FAX", "SSTV"};
    const std::array<double, 8> qrg{144, 432, 1296, 2300, 3400, 5700, 10000, 24000};
    // The three imports run in turn on the same log, so each later one starts with the rows the
    // earlier ones added; putting Medir before "&& bien" keeps every import running after a
    // failure.
    bool bien = Medir("HamIII", n, [&] { return ImportarFicheroHamIII(hamiii, modos); });
    bien = Medir("UKWTest", n, [&] { return ImportarFicheroUKWTest(ukwtest, qrg); }) && bien;
    bien = Medir("FastLog", n, [&] { return ImportarFicheroFastLog(fastlog); }) && bien;
    // Exit code 0 only if all three imports passed.
    return bien ? 0 : 1;
}
