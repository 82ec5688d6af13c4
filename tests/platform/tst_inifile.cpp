/*
 * Checks vb::GetPrivateProfileString against INI files written byte for byte into a temporary
 * folder, covering matching of sections and keys, trimming, repeated names, line ends, code page,
 * binary noise, a missing file and the length cap. Each row of valores_data is written to the same
 * prueba.ini, truncated each time, and looked up with the default "?", so "?" means not found.
 */
#include <QtTest>

#include "platform/IniFile.h"

// The reader of other programs' INI files, on files written byte for byte.
class TestIniFile : public QObject {
    Q_OBJECT

private slots:
    void valores_data();
    void valores();
    void ficheroQueFalta();
    void valorLargo();

private:
    QTemporaryDir dir_;
    // Truncates and rewrites prueba.ini and returns its path; a file that cannot be opened stops
    // the whole run through qFatal.
    QString Escribir(const QByteArray& bytes) {
        const QString ruta = dir_.filePath(QStringLiteral("prueba.ini"));
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write");
        f.write(bytes);
        return ruta;
    }
};

void TestIniFile::valores_data() {
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<QString>("seccion");
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QString>("esperado");

    // A keyed section with CRLF line ends, followed by a section of record lines that hold no =.
    const QByteArray tac =
        "[TACLog Data]\r\nComment=Field Day\r\nOwnCall=EA1ABC\r\nBand=C\r\n"
        "[QSORecords]\r\n19990523;1425;DL1XX;0;599\r\n";
    QTest::newRow("key of the section") << tac << "TACLog Data"
                                        << "OwnCall"
                                        << "EA1ABC";
    QTest::newRow("section and key in any case") << tac << "taclog data"
                                                 << "BAND"
                                                 << "C";
    // Comment exists only in the first section, so asking for it in QSORecords gives the default.
    QTest::newRow("key of another section") << tac << "QSORecords"
                                            << "Comment"
                                            << "?";
    QTest::newRow("missing section") << tac << "Log"
                                     << "Call"
                                     << "?";
    QTest::newRow("missing key") << tac << "TACLog Data"
                                 << "OwnWWL"
                                 << "?";
    QTest::newRow("blanks and tabs around key and value")
        << QByteArray("[Log]\n  Call \t=  \tEA3XYZ \t\nLocator=JN11\n") << "Log"
        << "Call"
        << "EA3XYZ";
    QTest::newRow("blanks inside the value stay") << QByteArray("[Log]\nName = Field  Day 99 \n") << "Log"
                                                  << "Name"
                                                  << "Field  Day 99";
    // An empty value counts as found: the result is "" rather than the default, and the later
    // Call=X is never read.
    QTest::newRow("an empty value is no default") << QByteArray("[Log]\nCall=\nCall=X\n") << "Log"
                                                  << "Call"
                                                  << "";
    // Keys match without regard to case, and the first one met is returned.
    QTest::newRow("first key of the name wins") << QByteArray("[Log]\ncall=FIRST\nCALL=SECOND\n") << "Log"
                                                << "Call"
                                                << "FIRST";
    // The later [LOG] would match by name, but only the first [Log] is searched, so Locator is not
    // found.
    QTest::newRow("only the first section of the name is searched")
        << QByteArray("[Log]\nCall=A\n[Otra]\nCall=B\n[LOG]\nLocator=JN11\n") << "Log"
        << "Locator"
        << "?";
    QTest::newRow("lines without = are passed over") << QByteArray("[S]\n19990523;1425\n\n; note\nKey=V\n") << "S"
                                                     << "Key"
                                                     << "V";
    QTest::newRow("a key before any section is in none") << QByteArray("Key=V\n[S]\nOther=W\n") << "S"
                                                         << "Key"
                                                         << "?";
    QTest::newRow("= inside the value") << QByteArray("[S]\nKey=a=b\n") << "S"
                                        << "Key"
                                        << "a=b";
    QTest::newRow("section name with blanks inside brackets")
        << QByteArray("[ TACLog Data ]\nBand=E\n") << "TACLog Data"
        << "Band"
        << "E";
    // A lone CR ends a line just as LF or CRLF does.
    QTest::newRow("CR alone ends a line") << QByteArray("[S]\rA=1\rKey=V\r") << "S"
                                          << "Key"
                                          << "V";
    QTest::newRow("no line end after the last value") << QByteArray("[S]\nKey=end") << "S"
                                                      << "Key"
                                                      << "end";
    // The expected strings show that the bytes are read in an 8-bit code page rather than UTF-8,
    // and that case is ignored for accented letters as well as plain ones.
    QTest::newRow("8-bit code page") << QByteArray(
                                            "[S\xd1]\nN\xf3mbre=Espa\xf1"
                                            "a \x80\n")
                                     << QString::fromUtf8("sñ") << QString::fromUtf8("NÓMBRE")
                                     << QString::fromUtf8("España €");
    QTest::newRow("binary bytes in other lines")
        << QByteArray("\x00\xff\x01[\x00]\n[S]\n\x00\x02=\x03\nKey=ok\n", 23) << "S"
        << "Key"
        << "ok";
}

void TestIniFile::valores() {
    QFETCH(QByteArray, contenido);
    QFETCH(QString, seccion);
    QFETCH(QString, clave);
    QFETCH(QString, esperado);
    QCOMPARE(vb::GetPrivateProfileString(seccion, clave, QStringLiteral("?"), Escribir(contenido)), esperado);
}

// A missing file gives back the default unchanged.
void TestIniFile::ficheroQueFalta() {
    QCOMPARE(vb::GetPrivateProfileString(QStringLiteral("Log"), QStringLiteral("Call"), QStringLiteral("def"),
                                         dir_.filePath(QStringLiteral("no-such.ini"))),
             QStringLiteral("def"));
    // A folder in place of the file reads as a missing file.
    QCOMPARE(vb::GetPrivateProfileString(QStringLiteral("Log"), QStringLiteral("Call"), QString(), dir_.path()),
             QString());
}

void TestIniFile::valorLargo() {
    // The caller's buffer holds 254 characters and the closing zero: a longer
    // value, and a longer default, come back cut.
    const QByteArray largo(300, 'x');
    // The file holds a 300-character value, longer than the 254 that can come back.
    const QString ruta = Escribir("[S]\nKey=" + largo + "\n");
    QCOMPARE(vb::GetPrivateProfileString(QStringLiteral("S"), QStringLiteral("Key"), QString(), ruta),
             QString(254, QLatin1Char('x')));
    // The 400-character default for a missing key is cut to the same 254 characters.
    QCOMPARE(
        vb::GetPrivateProfileString(QStringLiteral("S"), QStringLiteral("None"), QString(400, QLatin1Char('d')), ruta),
        QString(254, QLatin1Char('d')));
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
