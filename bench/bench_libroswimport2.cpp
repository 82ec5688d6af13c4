// SwissLog and CLog logbooks of 100,000 contacts (or the second argument's
// number) imported through the contest list window into a log that holds
// 1,000,000 contacts already (or the first argument's number), with the
// entity look-up and the counters.

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>

#include <cstdio>

#include "EscritorDbf.h"
#include "LogDePrueba.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "exchange/WImport2.h"
#include "platform/Form.h"

namespace {

const char* const kPrefijos[] = {"EA", "F", "DL", "G", "I", "K", "JA", "VK", "PY", "ZS", "UA", "OH"};

// Calls that are not in the generated log.
QByteArray Indicativo(int i) {
    // Adds a 'Q' after the digit, e.g. i = 0 gives "EA1QAAA".
    return (QString::fromLatin1(kPrefijos[i % 12]) + QString::number(1 + i % 9) + QLatin1Char('Q') +
            QString(QChar(u'A' + i % 26)) + QString(QChar(u'A' + (i / 26) % 26)) + QString(QChar(u'A' + (i / 676) % 26)))
        .toLatin1();
}

// Writes texto.size() into the byte at desde, then ancho bytes of text padded with spaces, e.g.
// "59" at 48 puts 2 in byte 48 and "59" plus five spaces in bytes 49 to 55.
void Campo(QByteArray& r, int desde, int ancho, const QByteArray& texto) {
    r[desde] = char(texto.size());
    r.replace(desde + 1, ancho, texto.leftJustified(ancho, ' ', true));
}

QByteArray RegistroSwissLog(int i) {
    // Records are 128 bytes, and the gaps between fields stay zero.
    QByteArray r(128, '\0');
    // The date moves on one day every 50 records and wraps after 9000 days.
    const QDate d = QDate(2000, 1, 1).addDays(i / 50 % 9000);
    // The date is packed as (year - 2000) * 512 + month * 32 + day, e.g. 2000-02-03 gives 67, and
    // stored low byte first at 14 and 15.
    const int w = (d.year() - 2000) * 512 + d.month() * 32 + d.day();
    r[14] = char(w & 0xff);
    r[15] = char(w >> 8);
    // Start minute and hour, then end minute (i + 5) % 60 with the same hour.
    r[16] = char(i % 60);
    r[17] = char(i % 24);
    r[18] = char((i + 5) % 60);
    r[19] = char(i % 24);
    Campo(r, 0, 13, Indicativo(i));
    Campo(r, 22, 25, "Name");
    Campo(r, 48, 7, "59");
    Campo(r, 56, 7, "57");
    static const char* const kMHz[] = {"7.05", "14.2", "21.3", "28.5", "144.3", "432.2"};
    Campo(r, 64, 5, kMHz[i % 6]);
    Campo(r, 70, 5, i % 2 ? "CW" : "USB");
    r[76] = i % 3 ? 'Y' : 'N';
    r[77] = i % 5 ? ' ' : 'Y';
    Campo(r, 78, 6, QStringLiteral("JN%1AB").arg(10 + i % 80).toLatin1());
    Campo(r, 85, 3, i % 7 ? "" : "MU");
    Campo(r, 89, 38, i % 4 ? "" : "tnx");
    return r;
}

QByteArray LineaCLog(int i) {
    // Lines are 53 space-filled characters plus CRLF.
    QByteArray l(53, ' ');
    const QDate d = QDate(2000, 1, 1).addDays(i / 50 % 900);
    // The last digit of the year goes in as a digit; month, day, hour and minute go in as 48 plus
    // the value, so values above 9 become the characters after '9', e.g. minute 15 is '?'.
    l[0] = char('0' + d.year() % 10);
    l[1] = char(48 + d.month());
    l[2] = char(48 + d.day());
    l[3] = char(48 + i % 24);
    l[4] = char(48 + i % 60);
    // A letter from A to K by i % 11, then '1' or '2' alternately.
    l[6] = char('A' + i % 11);
    l[7] = i % 2 ? '1' : '2';
    l.replace(8, 14, Indicativo(i).leftJustified(14, ' '));
    l.replace(22, 7, QByteArray("599").leftJustified(7, ' '));
    l.replace(29, 7, QByteArray("579").leftJustified(7, ' '));
    l.replace(36, 6, QStringLiteral("JN%1AB").arg(10 + i % 80).toLatin1());
    if (i % 4 == 0) l.replace(47, 3, "QSL");
    return l + "\r\n";
}

// Program and folder are set before Show, so the contest list is filled from that folder; every
// entry is then selected before the timed click.
void Medir(const char* nombre, const QString& programa, const QString& carpeta) {
    WImport2& w = vb::Instance<WImport2>();
    w.Programa = programa;
    w.Path = carpeta;
    w.Show();
    for (int i = 0; i < w.LBConcursos->count(); ++i) w.LBConcursos->item(i)->setSelected(true);
    MedirImportacion(nombre, [&w] { w.BAceptar_Click(); });
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LogDePrueba banco(argc, argv, 1000000);
    // A non-numeric second argument gives 0 records.
    const int n = argc > 2 ? QByteArray(argv[2]).toInt() : 100000;
    const qint64 llenado = banco.LlenarOReusar();
    std::printf("log of %d contacts ready in %lld ms\n", banco.n, llenado);

    QTemporaryDir swiss, clog;
    // The SwissLog file starts with a 128-byte block of 'H', followed by n records; room for n + 1
    // blocks is reserved up front.
    QByteArray b(128, 'H');
    b.reserve(qsizetype(n + 1) * 128);
    for (int i = 0; i < n; ++i) b += RegistroSwissLog(i);
    EscritorDbf::guardar(swiss.filePath(QStringLiteral("log.dat")), b);
    // The CLog file has one header line before the contact lines.
    QByteArray t = QByteArray("XX0XAAAmEA3OWN                      JN11AA\r\n");
    // Uses indexes n to 2n - 1, which do not overlap with the SwissLog records' 0 to n - 1.
    for (int i = 0; i < n; ++i) t += LineaCLog(i + n);
    EscritorDbf::guardar(clog.filePath(QStringLiteral("cq.clg")), t);

    Medir("SwissLog", QStringLiteral("SwissLog"), swiss.path());
    Medir("CLog", QStringLiteral("CLog"), clog.path());
    // Ends at once with exit code 0, without running destructors.
    std::_Exit(0);
}
