/*
 * Tests the 8-bit text layer: LeerLinea, which reads one line of bytes from a QIODevice into a
 * QByteArray and returns false once input is used up, and the pair Texto8BitsAUnicode and
 * UnicodeATexto8Bits, which turn bytes into characters and back. The line tests feed a QBuffer or
 * a sparse temporary file and collect lines until LeerLinea returns false. They cover the line-end
 * forms, the limit kLargoMaximoLinea and the vb::Error thrown past it. The character tests check
 * single bytes both ways, a round trip of all 256 byte values, and '?' for characters that have no
 * byte.
 */
#include <QtTest>

#include <sys/resource.h>

#include "core/Texto8Bits.h"
#include "platform/Error.h"

namespace {

// The most memory the process has held so far, in KiB.
long PicoDeMemoria() {
    rusage uso{};
    // ru_maxrss is a high-water mark that never falls, so a difference between two readings shows
    // only growth beyond the earlier peak; a test run after a larger one would see no rise at all.
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

}  // namespace

class TestTexto8Bits : public QObject {
    Q_OBJECT

private slots:
    // First, while the process has held little memory.
    void ficheroSinFinesDeLinea();
    void lineaMasLarga();
    void todosLosBytesVuelvenIguales();
    void caracteres_data();
    void caracteres();
    void sinSitioEnLaPagina_data();
    void sinSitioEnLaPagina();
    void lineas_data();
    void lineas();
};

// A 400 MB file without a line end is refused after its first megabyte,
// without taking memory in proportion to the file.
void TestTexto8Bits::ficheroSinFinesDeLinea() {
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("una linea.txt")));
    QVERIFY(f.open(QIODevice::ReadWrite));
    // A few real bytes with no line end start the file, so the reader has text to take before it
    // meets the zeros.
    f.write("EA3AAA ");
    // The rest is a hole of zero bytes that takes no room on the disk.
    QVERIFY(f.resize(qint64(400) << 20));
    // After the write and resize the position is still past the text, so it goes back to 0 and the
    // read starts at the first byte.
    QVERIFY(f.seek(0));
    // Read just before the call, so only growth caused by LeerLinea counts; the limit below, 32 *
    // 1024 KiB, is 32 MiB against the 400 MiB file.
    const long antes = PicoDeMemoria();
    QByteArray linea;
    QString clave, nombre;
    // If nothing is thrown, clave stays empty and the first compare fails.
    try {
        LeerLinea(f, linea);
    } catch (const vb::Error& e) {
        clave = e.textKey();
        nombre = e.description();
    }
    QCOMPARE(clave, QStringLiteral("LineaDemasiadoLarga"));
    QVERIFY2(nombre.contains(QStringLiteral("una linea.txt")), qPrintable(nombre));
    QVERIFY2(PicoDeMemoria() - antes < 32 * 1024, qPrintable(QString::number(PicoDeMemoria() - antes)));
    // The position shows how far the reader went: at most kLargoMaximoLinea plus 8192 bytes, so it
    // stopped soon after the limit instead of scanning the whole file.
    QVERIFY(f.pos() <= kLargoMaximoLinea + 8192);
}

// A line of the longest length is read; one byte more refuses the file.
void TestTexto8Bits::lineaMasLarga() {
    // Exactly the limit, then LF: the limit itself is allowed, and the LF is used up so the next
    // call starts at "second".
    QByteArray bytes(kLargoMaximoLinea, 'x');
    bytes += "\nsecond";
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QByteArray linea;
    QVERIFY(LeerLinea(buffer, linea));
    QCOMPARE(linea.size(), kLargoMaximoLinea);
    QVERIFY(LeerLinea(buffer, linea));
    QCOMPARE(linea, QByteArray("second"));

    QByteArray larga(kLargoMaximoLinea + 1, 'x');
    QBuffer otro(&larga);
    QVERIFY(otro.open(QIODevice::ReadOnly));
    int numero = 0;
    try {
        // One byte over with no line end at all; numero stays 0 if nothing is thrown, so the
        // compare then fails.
        LeerLinea(otro, linea);
    } catch (const vb::Error& e) {
        numero = e.number();
    }
    QCOMPARE(numero, int(vb::ErrOverflow));
}

void TestTexto8Bits::todosLosBytesVuelvenIguales() {
    QByteArray todos;
    // Every byte value must give one character and come back as the same byte, so no two bytes may
    // share a character.
    for (int b = 0; b < 256; ++b) todos += char(b);
    const QString texto = Texto8BitsAUnicode(todos);
    QCOMPARE(texto.size(), 256);
    QCOMPARE(UnicodeATexto8Bits(texto), todos);
}

void TestTexto8Bits::caracteres_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("caracter");
    // In these rows the bytes 0x80 to 0x9F give characters outside that range, the unassigned 0x81
    // and 0x9D give the character of the same number, and bytes from 0xA0 up give the same number.
    QTest::addRow("plain letter") << 0x41 << 0x41;
    QTest::addRow("euro sign") << 0x80 << 0x20AC;
    QTest::addRow("low double quote") << 0x84 << 0x201E;
    QTest::addRow("S caron") << 0x8A << 0x0160;
    QTest::addRow("left single quote") << 0x91 << 0x2018;
    QTest::addRow("en dash") << 0x96 << 0x2013;
    QTest::addRow("trade mark") << 0x99 << 0x2122;
    QTest::addRow("Y diaeresis") << 0x9F << 0x0178;
    QTest::addRow("unassigned 0x81") << 0x81 << 0x0081;
    QTest::addRow("unassigned 0x9D") << 0x9D << 0x009D;
    QTest::addRow("no-break space") << 0xA0 << 0x00A0;
    QTest::addRow("N tilde") << 0xD1 << 0x00D1;
    QTest::addRow("o acute") << 0xF3 << 0x00F3;
    QTest::addRow("y diaeresis") << 0xFF << 0x00FF;
}

void TestTexto8Bits::caracteres() {
    QFETCH(int, byte);
    QFETCH(int, caracter);
    // Checked both ways, so a byte that decodes right but encodes to another byte still fails.
    const QByteArray b(1, char(byte));
    QCOMPARE(Texto8BitsAUnicode(b), QString(QChar(caracter)));
    QCOMPARE(UnicodeATexto8Bits(QString(QChar(caracter))), b);
}

void TestTexto8Bits::sinSitioEnLaPagina_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addRow("Japanese") << QString::fromUtf8("日本") << QByteArray("??");
    // A character outside the basic plane is two QChars in a QString but must give a single '?'.
    QTest::addRow("outside the basic plane is one character") << QString::fromUtf8("a😀b") << QByteArray("a?b");
    // U+0080 has no byte, since byte 0x80 decodes to the euro sign, not to U+0080.
    QTest::addRow("control 0x80 has no byte") << QString(QChar(0x80)) << QByteArray("?");
    QTest::addRow("Cyrillic among Latin") << QString::fromUtf8("EA3Ж") << QByteArray("EA3?");
    // The literal is split because "\x805" would be read as one hex escape; ñ, ó and € each keep
    // their single byte.
    QTest::addRow("Spanish text") << QString::fromUtf8("Añón €5")
                                  << QByteArray(
                                         "A\xF1\xF3n \x80"
                                         "5");
}

void TestTexto8Bits::sinSitioEnLaPagina() {
    QFETCH(QString, texto);
    QFETCH(QByteArray, bytes);
    QCOMPARE(UnicodeATexto8Bits(texto), bytes);
}

void TestTexto8Bits::lineas_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QByteArray>>("lineas");
    using L = QList<QByteArray>;
    QTest::addRow("CR LF") << QByteArray("a\r\nbc\r\n") << L{"a", "bc"};
    QTest::addRow("LF") << QByteArray("a\nbc\n") << L{"a", "bc"};
    QTest::addRow("CR alone") << QByteArray("a\rbc\r") << L{"a", "bc"};
    // CR LF, LF and a lone CR each end one line; LF then CR is two ends, with an empty line
    // between.
    QTest::addRow("LF CR is two ends") << QByteArray("a\n\rb") << L{"a", "", "b"};
    QTest::addRow("empty lines kept") << QByteArray("\n\r\n\nx") << L{"", "", "", "x"};
    QTest::addRow("last line without an end") << QByteArray("a\nlast") << L{"a", "last"};
    QTest::addRow("empty file") << QByteArray() << L{};
    // The length 4 keeps the zero byte inside the data, and the line read must keep it too.
    QTest::addRow("zero bytes stay") << QByteArray("a\0b\n", 4) << L{QByteArray("a\0b", 3)};
    // A line of 1000 bytes followed by CR LF: the CR and the LF must both be taken as one end, so
    // the next line starts at the first 'y'.
    QTest::addRow("a line longer than the read-ahead")
        << QByteArray(1000, 'x') + "\r\n" + QByteArray(600, 'y') << L{QByteArray(1000, 'x'), QByteArray(600, 'y')};
}

void TestTexto8Bits::lineas() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QByteArray>, lineas);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QList<QByteArray> leidas;
    QByteArray linea;
    while (LeerLinea(buffer, linea)) leidas << linea;
    QCOMPARE(leidas, lineas);
}

QTEST_GUILESS_MAIN(TestTexto8Bits)
#include "tst_texto8bits.moc"
