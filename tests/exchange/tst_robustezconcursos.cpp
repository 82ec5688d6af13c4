// The settings and contact-line readers of the contest imports on spoilt
// files: mutated bytes, very long lines, no line end, binary bytes. Each
// gives a defined result or one message, and the log and its counters are
// either untouched or hold the whole file.

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "ImportacionDePrueba.h"
#include "exchange/Importacion.h"
#include "exchange/ImportarTACLog.h"
#include "exchange/ImportarURECON.h"
#include "platform/IniFile.h"

namespace {

// Handed to the TACLog importer. The list ends with 0.
const QRGsTACLog kQRG{50,   70,    144,   220,   432,   902,    1296,   2300, 3400,
                      5700, 10000, 24000, 47000, 76000, 120000, 144000, 0};

// A valid TACLog file: a settings section, then three contact lines of 18 ';'-separated fields
// ending in CRLF. Every mutation starts from this file.
const QByteArray kTACLog =
    "[TACLog Data]\r\nComment=Field Day\r\nOwnCall=EA1ABC\r\nOwnWWL=IN52PE\r\nBand=C\r\n"
    "[QSORecords]\r\n"
    "19990523;1425;DL1XX;2;599;001;579;002;x;JO31AB;11;12;13;14;15;16;17;X\r\n"
    "19990523;1426;DL2YY;0;59;002;57;003;x;JO32CD;11;12;13;14;15;16;17;S\r\n"
    "19990523;1427;DL3ZZ;1;59;003;59;004;x;JO33EF;11;12;13;14;15;16;17;R\r\n";

// Settings for LeerAjustesURECON: each line is a keyword followed by blanks and a value.
const QByteArray kCfg = "INDICATIVO       EA1ABC\r\nCONCURSO         NACIONAL\r\n";

// A copy with a few bytes changed, inserted or removed at random places.
QByteArray Mutar(QByteArray b, QRandomGenerator& azar) {
    // Makes 1 to 8 changes. Each picks a byte, half the time from the separators and markers the
    // readers split on, then inserts it, removes 1 to 4 bytes, cuts the copy there, or overwrites
    // one byte.
    const int cambios = 1 + int(azar.bounded(8));
    for (int i = 0; i < cambios; ++i) {
        // QRandomGenerator::bounded needs a positive bound, so an empty copy uses position 0.
        const int donde = b.isEmpty() ? 0 : int(azar.bounded(b.size()));
        static const char especiales[] = {'\0', '\r', '\n', ';', '[', ']', '=', '\xff', '\x80', ' '};
        const char byte = azar.bounded(2) ? char(azar.bounded(256)) : especiales[azar.bounded(int(sizeof especiales))];
        switch (azar.bounded(4)) {
            case 0:
                b.insert(donde, byte);
                break;
            case 1:
                if (!b.isEmpty()) b.remove(donde, 1 + int(azar.bounded(4)));
                break;
            case 2:
                b.truncate(donde);
                break;
            default:
                if (!b.isEmpty()) b[donde] = byte;
                break;
        }
    }
    return b;
}

}  // namespace

class TstRobustezConcursos : public QObject {
    Q_OBJECT

    EntornoImportacion e_;
    QTemporaryDir dir_;

    QString Escribir(const QString& nombre, const QByteArray& bytes) {
        const QString ruta = dir_.filePath(nombre);
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write");
        f.write(bytes);
        return ruta;
    }

    // Imports a contest file: either it comes in whole (counters equal to a
    // recount) or it is refused with the log as it was.
    void ImportarEntero(const QString& fichero) {
        // The row count and counters are taken first, so a refused import can be checked against
        // them.
        const int antes = Contactos();
        const QString contadores = Contadores();
        try {
            const importacion::Resultado r = ImportarFicheroTACLog(fichero, kQRG);
            // Vacio is accepted only if nothing was added. A thrown error must leave both the row
            // count and the counters as they were.
            QVERIFY(r == importacion::Resultado::Importado || r == importacion::Resultado::Vacio);
            if (r == importacion::Resultado::Vacio) QCOMPARE(Contactos(), antes);
        } catch (const vb::Error&) {
            QCOMPARE(Contactos(), antes);
            QCOMPARE(Contadores(), contadores);
        }
    }

private slots:
    void init() {
        e_.Abrir();
        e_.respuesta = vb::vbYes;
    }
    void cleanup() { e_.Cerrar(); }

    void ficherosMutados() {
        QRandomGenerator azar(36);
        for (int vuelta = 0; vuelta < 300; ++vuelta) {
            const QString ini = Escribir(QStringLiteral("m.dat"), Mutar(kTACLog, azar));
            // A settings value read from a mutated file must stay within 254 characters, whatever
            // the line holds.
            for (const char* clave : {"Comment", "OwnCall", "OwnWWL", "Band"})
                QVERIFY(vb::GetPrivateProfileString(QStringLiteral("TACLog Data"), QLatin1String(clave),
                                                    QStringLiteral("?"), ini)
                            .size() <= 254);
            ImportarEntero(ini);
            const AjustesURECON a = LeerAjustesURECON(Escribir(QStringLiteral("m.cfg"), Mutar(kCfg, azar)));
            // Whatever the mutated cfg holds, the contest read is either empty or starts with
            // 'C.'.
            QVERIFY(a.concurso.isEmpty() || a.concurso.startsWith(QLatin1String("C.")));
        }
        // After 300 rounds of imports, the counters must still equal a recount.
        QCOMPARE(Contadores(), Recuento());
    }

    void formasExtremas_data() {
        QTest::addColumn<QByteArray>("contenido");
        // 3 MB of '7' makes these lines far longer than the 254-character limit checked below.
        const QByteArray largo(3 * 1024 * 1024, '7');
        QTest::newRow("a very long settings line") << "[TACLog Data]\nComment=" + largo + "\n[QSORecords]\n";
        QTest::newRow("a very long contact line") << "[QSORecords]\n" + largo;
        QTest::newRow("no line end at all") << QByteArray("[QSORecords]19990523;1425;DL1XX;2;599");
        QTest::newRow("CR line ends") << QByteArray(kTACLog).replace("\r\n", "\r");
        // The literal is split after \x00 so that the following '25' is not read as more hex
        // digits of the escape. The length 40 keeps the bytes after the zero, where a C-string
        // constructor would stop.
        QTest::newRow("zero bytes in a contact") << QByteArray(
            "[QSORecords]\n19990523;14\x00"
            "25;DL1XX;2;599\n",
            40);
        QByteArray binario;
        QRandomGenerator azar(7);
        // 200,000 bytes from seed 7, so both binary rows see the same bytes on every run.
        for (int i = 0; i < 200000; ++i) binario += char(azar.bounded(256));
        QTest::newRow("binary bytes") << binario;
        QTest::newRow("binary after the header") << "[QSORecords]\n1" + binario;
    }

    void formasExtremas() {
        QFETCH(QByteArray, contenido);
        const QString fichero = Escribir(QStringLiteral("x.dat"), contenido);
        QVERIFY(
            vb::GetPrivateProfileString(QStringLiteral("TACLog Data"), QStringLiteral("Comment"), QString(), fichero)
                .size() <= 254);
        const AjustesURECON a = LeerAjustesURECON(fichero);
        // The call read from any file cannot be longer than the file itself.
        QVERIFY(a.indicativo.size() <= contenido.size());
        ImportarEntero(fichero);
        QCOMPARE(Contadores(), Recuento());
    }
};

QTEST_MAIN(TstRobustezConcursos)
#include "tst_robustezconcursos.moc"
