// The logbooks that the contest list window finds in a StnMst, SwissLog or
// CLog folder, and the value conversions of those programs' importers.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "exchange/ImportarCLog.h"
#include "exchange/ImportarStnMst.h"
#include "exchange/ImportarSwissLog.h"
#include "platform/Application.h"

class TstListasConcursos : public QObject {
    Q_OBJECT

private slots:
    // What each lister lists of a folder's files: the program's extensions
    // in any case, in name order (CLog's .clg before its .klg), never
    // COUNTRY.MDB for StnMst, never folders or hidden files.
    void Listas_data() {
        // Each row names the lister to run, the names to create in a fresh temporary folder, and
        // the exact list expected back, order included.
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QStringList>("ficheros");
        QTest::addColumn<QStringList>("lineas");
        QTest::newRow("StnMst, country table only") << "StnMst" << QStringList{"COUNTRY.MDB"} << QStringList{};
        QTest::newRow("StnMst, country table in small letters")
            << "StnMst" << QStringList{"country.mdb", "Country.Mdb"} << QStringList{};
        QTest::newRow("StnMst, one logbook") << "StnMst" << QStringList{"COUNTRY.MDB", "EA3AAA.MDB"}
                                             << QStringList{"EA3AAA.MDB"};
        // Only the exact name COUNTRY.MDB, in any case, is left out: OLDCOUNTRY.MDB is still
        // listed, country.mdb.bak is dropped for lacking the .mdb extension, and A.mdb before
        // b.mdb shows that the name order ignores case.
        QTest::newRow("StnMst, names holding the country table's")
            << "StnMst" << QStringList{"OLDCOUNTRY.MDB", "country.mdb.bak", "b.mdb", "A.mdb", "notes.txt"}
            << QStringList{"A.mdb", "b.mdb", "OLDCOUNTRY.MDB"};
        // sub.mdb is made a folder here, so a matching extension alone must not get it listed.
        QTest::newRow("StnMst, folder") << "StnMst" << QStringList{"sub.mdb/", "log.mdb"} << QStringList{"log.mdb"};
        QTest::newRow("SwissLog") << "SwissLog" << QStringList{"zz.dat", "LOG.DAT", "b.Dat", "x.data", "y.dbf"}
                                  << QStringList{"b.Dat", "LOG.DAT", "zz.dat"};
        QTest::newRow("SwissLog, empty folder") << "SwissLog" << QStringList{} << QStringList{};
        // The two .clg files come first in name order, then the two .klg files, while e.log
        // matches neither extension.
        QTest::newRow("CLog, .clg first") << "CLog" << QStringList{"a.klg", "b.clg", "C.CLG", "d.KLG", "e.log"}
                                          << QStringList{"b.clg", "C.CLG", "a.klg", "d.KLG"};
        QTest::newRow("CLog, K-Log only") << "CLog" << QStringList{"cq.klg"} << QStringList{"cq.klg"};
    }
    void Listas() {
        QFETCH(QString, programa);
        QFETCH(QStringList, ficheros);
        QFETCH(QStringList, lineas);
        QTemporaryDir carpeta;
        for (const QString& f : ficheros) {
            // A trailing slash marks a folder: the slash is chopped off and a subdirectory is
            // made, so no file of that name exists.
            if (f.endsWith(QLatin1Char('/'))) {
                QDir(carpeta.path()).mkdir(f.chopped(1));
                continue;
            }
            // Opening for writing creates the file empty, as these rows test only names.
            QFile fichero(carpeta.filePath(f));
            QVERIFY(fichero.open(QIODevice::WriteOnly));
        }
        // Any program other than StnMst or SwissLog goes to the CLog lister.
        const QStringList hallados = programa == QLatin1String("StnMst")   ? ConcursosStnMst(carpeta.path())
                                     : programa == QLatin1String("SwissLog") ? ConcursosSwissLog(carpeta.path())
                                                                             : ConcursosCLog(carpeta.path());
        QCOMPARE(hallados, lineas);
    }

    void Carpetas() {
        // A missing folder and an empty path both give an empty list.
        QCOMPARE(ConcursosSwissLog(QStringLiteral("/no/such/folder")), QStringList{});
        QCOMPARE(ConcursosStnMst(QString()), QStringList{});
    }

    void FechaHoraStnMst_data() {
        QTest::addColumn<int>("fecha");
        QTest::addColumn<int>("hora");
        QTest::addColumn<QDateTime>("momento");
        // The expected moments are built in UTC, so the conversion must return UTC times to
        // compare equal.
        auto m = [](int a, int mes, int d, int h, int min) { return QDateTime(QDate(a, mes, d), QTime(h, min), Qt::UTC); };
        // fecha is YYMMDD and hora HHMM as plain integers: 990523 splits into year 99, month 05,
        // day 23, and 1425 into 14:25.
        QTest::newRow("23 May 1999") << 990523 << 1425 << m(1999, 5, 23, 14, 25);
        // A five-digit date is a year that lost its leading zero: 50101 reads as 05 01 01, that is
        // 2005-01-01, and hora 5 is 00:05.
        QTest::newRow("five digits") << 50101 << 5 << m(2005, 1, 1, 0, 5);
        // Together with the next row, two-digit years below 30 fall in 20xx and 30 upward in 19xx.
        QTest::newRow("year 29") << 290101 << 1200 << m(2029, 1, 1, 12, 0);
        QTest::newRow("year 30") << 300101 << 1200 << m(1930, 1, 1, 12, 0);
        QTest::newRow("midnight") << 991231 << 0 << m(1999, 12, 31, 0, 0);
        QTest::newRow("last minute") << 991231 << 2359 << m(1999, 12, 31, 23, 59);
        // An impossible day, month or time, or a negative date, gives a null QDateTime.
        QTest::newRow("no such day") << 990231 << 1200 << QDateTime();
        QTest::newRow("month 13") << 991301 << 1200 << QDateTime();
        QTest::newRow("no such time") << 990101 << 2460 << QDateTime();
        QTest::newRow("hour 24") << 990101 << 2400 << QDateTime();
        QTest::newRow("negative") << -1 << 1200 << QDateTime();
    }
    void FechaHoraStnMst() {
        QFETCH(int, fecha);
        QFETCH(int, hora);
        QFETCH(QDateTime, momento);
        // The leading :: calls the free function, since this slot has the same name.
        QCOMPARE(::FechaHoraStnMst(fecha, hora), momento);
    }

    void Conversiones() {
        // Each pair is a report as typed and as RSTStnMst keeps it: 5/9a becomes 59A, 59 123 keeps
        // only 59, 5/95a becomes 59A, and a leading space makes " 5/9" come out as 5/.
        const std::pair<const char*, const char*> reportes[] = {
            {"5/9", "59"},    {"5/9A", "59A"}, {"5/9a", "59A"}, {"5/9 A", "59A"}, {"59", "59"},  {"599", "599"},
            {"59A", "59A"},   {"59 123", "59"}, {"5/", "5/"},    {"5", "5"},       {"", ""},      {" 5/9", "5/"},
            {"5/9 xyz", "59"}, {"5/95a", "59A"}, {"  ", ""}};
        for (const auto& [rst, guardado] : reportes)
            QVERIFY2(RSTStnMst(QLatin1String(rst)) == QLatin1String(guardado), rst);

        // Only upper-case USB and LSB become SSB; lower case and a trailing space pass unchanged,
        // and PACTOR is cut to PACT.
        const std::pair<const char*, const char*> modos[] = {{"USB", "SSB"}, {"LSB", "SSB"},   {"usb", "usb"},
                                                             {"lsb", "lsb"}, {"SSB", "SSB"},   {"PACTOR", "PACT"},
                                                             {"CW", "CW"},   {"USB ", "USB "}, {"", ""}};
        for (const auto& [modo, guardado] : modos) QVERIFY2(ModoSwissLog(QLatin1String(modo)) == QLatin1String(guardado), modo);
    }

    void TextoSwissLog_data() {
        QTest::addColumn<int>("longitud");
        QTest::addColumn<QByteArray>("caracteres");
        QTest::addColumn<int>("maximo");
        QTest::addColumn<QString>("texto");
        // The length byte comes first, then a field of maximo bytes, of which only that many
        // characters are taken.
        QTest::newRow("length 0") << 0 << QByteArray("ABCDE") << 5 << "";
        QTest::newRow("length 2 of 5") << 2 << QByteArray("SSBxx") << 5 << "SS";
        QTest::newRow("length equal to the maximum") << 5 << QByteArray("RTTY1") << 5 << "RTTY1";
        // A length byte above maximo is read as the first character, followed by the whole field:
        // 6 gives \x06ABCDE, and 'H' (72) gives HB9ABC.
        QTest::newRow("length above the maximum") << 6 << QByteArray("ABCDE") << 5 << "\x06" "ABCDE";
        QTest::newRow("length byte of a letter") << int('H') << QByteArray("B9ABC") << 5 << "HB9ABC";
        // Bytes decode as Windows-1252: 0xE9 becomes é, and a length byte of 0x80 becomes €.
        QTest::newRow("Windows-1252") << 4 << QByteArray("Jos\xe9x") << 5 << QString::fromUtf8("José");
        QTest::newRow("length byte 0x80") << 0x80 << QByteArray("EA3A") << 4 << QString::fromUtf8("€EA3A");
    }
    void TextoSwissLog() {
        QFETCH(int, longitud);
        QFETCH(QByteArray, caracteres);
        QFETCH(int, maximo);
        QFETCH(QString, texto);
        QCOMPARE(::TextoSwissLog(char(longitud), caracteres, maximo), texto);
    }
};

int main(int argc, char* argv[]) {
    // The application object exists before qExec runs any slot and lasts until the tests finish.
    vb::Application app(argc, argv);
    TstListasConcursos t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_listasconcursos.moc"
