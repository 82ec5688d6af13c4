/*
 * Tests LectorDbf against tables that EscritorDbf writes into a temporary folder. Each test
 * declares fields and records, then either saves the table or takes its bytes(), spoils them with
 * an Alteracion and saves them raw. It then opens a LectorDbf and walks it with moveFirst,
 * moveNext and eof, reading values by index or by name. The checks cover how each field type
 * decodes, that deleted records are skipped, that field and file names match ignoring case, and
 * that a file whose header, size and records disagree is refused whole with ErrCorrupt. When main
 * gets the option --leer-con-poca-memoria, it instead runs a child that reads large files under an
 * address-space limit.
 */
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <cstdio>
#include <functional>
#include <new>

#include "BasesDePrueba.h"
#include "EscritorDbf.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "db/Error.h"
#include "exchange/LectorDbf.h"

using Alteracion = std::function<void(QByteArray&)>;
// Registering Alteracion as a metatype lets a QTest data column hold a lambda that spoils the
// bytes of a valid table before it is saved.
Q_DECLARE_METATYPE(Alteracion)

namespace {

// Writes v little-endian over the four bytes from pos on, so 1000 becomes 232, 3, 0, 0. The tests
// use it at offset 4, where the dBase header keeps the record count.
void Poner32(QByteArray& b, int pos, quint32 v) {
    for (int k = 0; k < 4; ++k) b[pos + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
}

// Writes the low 16 bits of v little-endian at pos and pos + 1. It is used at offset 8 for the
// header length and at offset 10 for the record length.
void Poner16(QByteArray& b, int pos, int v) {
    b[pos] = static_cast<char>(v & 0xFF);
    b[pos + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// A logbook-like table of five records, the third marked deleted.
EscritorDbf TablaCinco() {
    // Each record is 12 + 8 + 4 + 10 + 1 = 35 bytes of fields plus one deletion flag, so 36 bytes
    // in all. The tests that spoil bytes count on this width.
    EscritorDbf t;
    t.campo("INDICATIVO", 'C', 12).campo("FECHA", 'D', 8).campo("HORA", 'N', 4).campo("QRG", 'N', 10, 4);
    t.campo("QSL_E", 'L', 1);
    t.registro({"EA3AAA", QDate(2001, 2, 3), 930, 144.3, true});
    t.registro({"EA3BBB", QDate(2002, 3, 4), 2400, 50.11, false});
    // The trailing true marks this third record deleted, so the reader must report four records.
    t.registro({"BORRADO", QDate(2003, 4, 5), 1, 7.0, true}, true);
    // Only the call is set here; registrosYCampos expects every other field of this record to read
    // as null.
    t.registro({"EA3CCC", QVariant(), QVariant(), QVariant(), QVariant()});
    // A logical written as "?" reads as null, so this record's QSL_E is null too.
    t.registro({"EA3DDD", QDate(2004, 5, 6), 15, 432.2, "?"});
    return t;
}

// Collects the INDICATIVO of every record from the first one to eof. It leaves the reader at eof.
QStringList Indicativos(LectorDbf& lector) {
    QStringList calls;
    for (lector.moveFirst(); !lector.eof(); lector.moveNext()) calls << lector.text("INDICATIVO");
    return calls;
}

}  // namespace

class TstLectorDbf : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test. dir_ is shared by all tests, so a file saved under a name a previous
    // test used overwrites that file.
    void init() { QVERIFY(dir_.isValid()); }

    // Each row gives a field's type, width and decimals, the raw bytes written as its content, and
    // the QVariant the reader must return; a null QVariant means the field has no value.
    void valores_data() {
        QTest::addColumn<char>("tipo");
        QTest::addColumn<int>("longitud");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QVariant>("esperado");

        const QVariant nulo;
        QTest::newRow("text keeps leading blanks, loses trailing ones")
            << 'C' << 10 << 0 << QByteArray("  jo31ab  ") << QVariant(QStringLiteral("  jo31ab"));
        QTest::newRow("text of blanks is no value") << 'C' << 6 << 0 << QByteArray("      ") << nulo;
        QTest::newRow("text padded with NULs")
            << 'C' << 6 << 0 << QByteArray("AB\0\0\0\0", 6) << QVariant(QStringLiteral("AB"));
        QTest::newRow("text in Windows-1252")
            << 'C' << 12 << 0 << QByteArray("Mu\xF1oz \x80 Jos\xE9") << QVariant(QStringLiteral(u"Muñoz € José"));
        QTest::newRow("Windows-1252 punctuation")
            << 'C' << 4 << 0 << QByteArray("\x93\x94\x96\x8A") << QVariant(QStringLiteral(u"\u201C\u201D\u2013\u0160"));
        // Numeric fields come back as double even when they have no decimals, so 930 is expected
        // as 930.0.
        QTest::newRow("integer") << 'N' << 4 << 0 << QByteArray(" 930") << QVariant(930.0);
        QTest::newRow("decimals") << 'N' << 10 << 4 << QByteArray("  144.3000") << QVariant(144.3);
        QTest::newRow("negative") << 'N' << 7 << 2 << QByteArray(" -12.50") << QVariant(-12.5);
        QTest::newRow("plus sign") << 'N' << 3 << 0 << QByteArray(" +7") << QVariant(7.0);
        QTest::newRow("float type reads as numeric") << 'F' << 8 << 3 << QByteArray("   1.250") << QVariant(1.25);
        QTest::newRow("number of blanks is no value") << 'N' << 5 << 0 << QByteArray("     ") << nulo;
        QTest::newRow("overflow stars are no value") << 'N' << 5 << 0 << QByteArray("*****") << nulo;
        QTest::newRow("unreadable number is no value") << 'N' << 5 << 0 << QByteArray("12a  ") << nulo;
        QTest::newRow("date") << 'D' << 8 << 0 << QByteArray("20240131") << QVariant(QDate(2024, 1, 31));
        QTest::newRow("date of blanks is no date") << 'D' << 8 << 0 << QByteArray("        ") << nulo;
        // A date of zeros counts as blank, while the rows below, which are filled but invalid,
        // come back as text.
        QTest::newRow("date of zeros is no date") << 'D' << 8 << 0 << QByteArray("00000000") << nulo;
        QTest::newRow("29 February of a leap year")
            << 'D' << 8 << 0 << QByteArray("20240229") << QVariant(QDate(2024, 2, 29));
        // A date that cannot be read is not taken for a blank one: its text
        // comes back, for the caller to refuse.
        QTest::newRow("month 13 reads as its text") << 'D' << 8 << 0 << QByteArray("20241301") << QVariant("20241301");
        QTest::newRow("30 February reads as its text")
            << 'D' << 8 << 0 << QByteArray("20240230") << QVariant("20240230");
        QTest::newRow("letters read as their text") << 'D' << 8 << 0 << QByteArray("2003XX10") << QVariant("2003XX10");
        // The leading blank is dropped, so " 2003021" returns as "2003021".
        QTest::newRow("short date reads as its text") << 'D' << 8 << 0 << QByteArray(" 2003021") << QVariant("2003021");
        QTest::newRow("zeros and digits read as their text")
            << 'D' << 8 << 0 << QByteArray("20030000") << QVariant("20030000");
        QTest::newRow("logical T") << 'L' << 1 << 0 << QByteArray("T") << QVariant(true);
        QTest::newRow("logical t") << 'L' << 1 << 0 << QByteArray("t") << QVariant(true);
        QTest::newRow("logical Y") << 'L' << 1 << 0 << QByteArray("Y") << QVariant(true);
        QTest::newRow("logical y") << 'L' << 1 << 0 << QByteArray("y") << QVariant(true);
        QTest::newRow("logical F") << 'L' << 1 << 0 << QByteArray("F") << QVariant(false);
        QTest::newRow("logical f") << 'L' << 1 << 0 << QByteArray("f") << QVariant(false);
        QTest::newRow("logical N") << 'L' << 1 << 0 << QByteArray("N") << QVariant(false);
        QTest::newRow("logical n") << 'L' << 1 << 0 << QByteArray("n") << QVariant(false);
        QTest::newRow("logical ? is no value") << 'L' << 1 << 0 << QByteArray("?") << nulo;
        QTest::newRow("logical blank is no value") << 'L' << 1 << 0 << QByteArray(" ") << nulo;
        // For a memo field, only the block number is in the record, and the reader returns null
        // for it.
        QTest::newRow("memo block number is skipped") << 'M' << 10 << 0 << QByteArray("        12") << nulo;
    }

    // Builds a one-record table whose first field holds the raw bytes unchanged, so the reader's
    // decoding alone decides the result.
    void valores() {
        QFETCH(char, tipo);
        QFETCH(int, longitud);
        QFETCH(int, decimales);
        QFETCH(QByteArray, contenido);
        QFETCH(QVariant, esperado);

        // A character field after the tested one shows that its width is respected.
        EscritorDbf t;
        t.campo("VALOR", tipo, longitud, decimales).campo("DESPUES", 'C', 3);
        t.registro({contenido, "XYZ"});
        const QString path = dir_.filePath("valores.dbf");
        t.guardar(path);

        LectorDbf lector(path);
        QCOMPARE(lector.recordCount(), 1);
        const QVariant valor = lector.field(0);
        // Nullness is checked first, then the type id, so a double 930.0 cannot pass as the
        // integer 930 through QVariant's loose comparison.
        QCOMPARE(valor.isNull(), esperado.isNull());
        if (!esperado.isNull()) {
            QCOMPARE(valor.typeId(), esperado.typeId());
            QCOMPARE(valor, esperado);
        }
        // DESPUES reads back as XYZ only if the tested field used exactly its declared width.
        QCOMPARE(lector.text("DESPUES"), QStringLiteral("XYZ"));
    }

    void registrosYCampos() {
        const QString path = dir_.filePath("log.dbf");
        TablaCinco().guardar(path);
        LectorDbf lector(path);

        // The field list keeps the declared order and gives the name, type, width and decimals of
        // each field.
        const QList<CampoDbf>& campos = lector.fields();
        QCOMPARE(campos.size(), 5);
        QCOMPARE(lector.fieldName(0), QStringLiteral("INDICATIVO"));
        QCOMPARE(campos[0].tipo, 'C');
        QCOMPARE(campos[0].longitud, 12);
        QCOMPARE(campos[3].nombre, QStringLiteral("QRG"));
        QCOMPARE(campos[3].tipo, 'N');
        QCOMPARE(campos[3].longitud, 10);
        QCOMPARE(campos[3].decimales, 4);
        QCOMPARE(campos[4].tipo, 'L');

        // The deleted record is skipped, the others come in file order.
        QCOMPARE(lector.recordCount(), 4);
        QCOMPARE(Indicativos(lector), QStringList({"EA3AAA", "EA3BBB", "EA3CCC", "EA3DDD"}));

        lector.moveFirst();
        // Names are matched ignoring case, and operator[] works like field() by name.
        QCOMPARE(lector.field("fecha").toDate(), QDate(2001, 2, 3));
        QCOMPARE(lector.field("Hora").toDouble(), 930.0);
        QCOMPARE(lector["qrg"].toDouble(), 144.3);
        QCOMPARE(lector.field(4), QVariant(true));
        QCOMPARE(lector.fieldIndex("qsl_e"), 4);
        QCOMPARE(lector.fieldIndex("QSL"), -1);

        // Two steps from the first record skip the deleted third one and land on EA3CCC.
        lector.moveNext();
        lector.moveNext();
        QCOMPARE(lector.text("INDICATIVO"), QStringLiteral("EA3CCC"));
        for (const char* nombre : {"FECHA", "HORA", "QRG", "QSL_E"}) QVERIFY2(lector.isNull(nombre), nombre);
        lector.moveNext();
        QVERIFY(lector.isNull("QSL_E"));
        // Moving past the fifth record, which is the fourth one kept, reaches eof.
        lector.moveNext();
        QVERIFY(lector.eof());

        // At eof, reading a field and moving on both fail with ErrNoCurrentRecord.
        QCOMPARE(NumeroDeError([&] { lector.field(0); }), int(db::ErrNoCurrentRecord));
        QCOMPARE(NumeroDeError([&] { lector.moveNext(); }), int(db::ErrNoCurrentRecord));
        lector.moveFirst();
        QCOMPARE(NumeroDeError([&] { lector.field("NO_EXISTE"); }), int(db::ErrItemNotFound));
        // Index 5 is one past the last of the five fields, and -1 is before the first. Both fail
        // like an unknown name.
        QCOMPARE(NumeroDeError([&] { lector.field(5); }), int(db::ErrItemNotFound));
        QCOMPARE(NumeroDeError([&] { lector.field(-1); }), int(db::ErrItemNotFound));
    }

    // Names are stored as written in the file, and lookups still ignore case.
    void nombresEnMinusculas() {
        EscritorDbf t;
        t.campo("call", 'C', 8).campo("Dxcc_Wae", 'C', 4);
        t.registro({"EA3AAA", "EA"});
        const QString path = dir_.filePath("vhf.dbf");
        t.guardar(path);

        LectorDbf lector(path);
        QCOMPARE(lector.fieldName(0), QStringLiteral("call"));
        QCOMPARE(lector.text("CALL"), QStringLiteral("EA3AAA"));
        QCOMPARE(lector.text("dxcc_wae"), QStringLiteral("EA"));
    }

    // A table that has fields but no records opens with a count of 0 and is at eof at once.
    void tablaVacia() {
        EscritorDbf t;
        t.campo("CALL", 'C', 8);
        const QString path = dir_.filePath("vacia.dbf");
        t.guardar(path);

        LectorDbf lector(path);
        QCOMPARE(lector.recordCount(), 0);
        QVERIFY(lector.eof());
        QCOMPARE(lector.fieldCount(), 1);
    }

    // Each row gives the files on disk, the name asked for and the file that must be opened. A
    // differently cased name is found, and an exact spelling wins over other casings.
    void nombreDeFichero_data() {
        QTest::addColumn<QStringList>("enDisco");
        QTest::addColumn<QString>("pedido");
        QTest::addColumn<QString>("abierto");

        QTest::newRow("exact name") << QStringList{"log.dbf"} << QStringLiteral("log.dbf") << QStringLiteral("log.dbf");
        QTest::newRow("upper case on disk")
            << QStringList{"LOG.DBF"} << QStringLiteral("log.dbf") << QStringLiteral("LOG.DBF");
        QTest::newRow("mixed case asked")
            << QStringList{"agenda.dbf"} << QStringLiteral("Agenda.DBF") << QStringLiteral("agenda.dbf");
        QTest::newRow("other extension") << QStringList{"CALLS.DAT"} << QStringLiteral("calls.dat")
                                         << QStringLiteral("CALLS.DAT");
        QTest::newRow("exact spelling wins")
            << QStringList{"LOG.DBF", "Log.dbf", "log.dbf"} << QStringLiteral("Log.dbf") << QStringLiteral("Log.dbf");
    }

    void nombreDeFichero() {
        QFETCH(QStringList, enDisco);
        QFETCH(QString, pedido);
        QFETCH(QString, abierto);

        // Each row works in its own subfolder named after its data tag, so files from other rows
        // cannot match.
        const QDir carpeta(dir_.filePath(QTest::currentDataTag()));
        QVERIFY(carpeta.mkpath("."));
        for (const QString& nombre : enDisco) {
            EscritorDbf t;
            t.campo("FICHERO", 'C', 20);
            // Each file holds its own name, so text("FICHERO") shows which of the similar names
            // was opened.
            t.registro({nombre});
            t.guardar(carpeta.filePath(nombre));
        }

        // BuscarFichero resolves the name on its own, and the reader's path() must agree with it.
        QCOMPARE(BuscarFichero(carpeta.filePath(pedido)), std::optional<QString>(carpeta.filePath(abierto)));
        LectorDbf lector(carpeta.filePath(pedido));
        QCOMPARE(lector.path(), carpeta.filePath(abierto));
        QCOMPARE(lector.text("FICHERO"), abierto);
    }

    void ficheroQueNoExiste() {
        QCOMPARE(BuscarFichero(dir_.filePath("falta.dbf")), std::nullopt);
        // A folder is not returned as a file.
        QCOMPARE(BuscarFichero(dir_.path()), std::nullopt);
        QCOMPARE(NumeroDeError([&] { LectorDbf lector(dir_.filePath("falta.dbf")); }), int(db::ErrFileNotFound));
        // A path whose parent folders do not exist fails the same way as a missing file.
        QCOMPARE(NumeroDeError([&] { LectorDbf lector(dir_.filePath("no/hay/carpeta.dbf")); }),
                 int(db::ErrFileNotFound));
        // A folder named like the table is not the table.
        QVERIFY(QDir(dir_.path()).mkdir("carpeta.dbf"));
        QCOMPARE(NumeroDeError([&] { LectorDbf lector(dir_.filePath("CARPETA.DBF")); }), int(db::ErrFileNotFound));
    }

    // Deliberate mend: a file whose size, header and records do not agree is
    // refused whole, never read in part, so that no caller stores the
    // records of a cut or spoilt file in place of good data.
    void ficheroQueNoCuadra_data() {
        // An empty key means the spoilt file must still read as the four live records. Any other
        // key is the one its refusal must carry.
        QTest::addColumn<Alteracion>("alteracion");
        QTest::addColumn<QString>("clave");

        // Header 32 + 5 * 32 + 1 = 193 bytes, records of 1 + 12 + 8 + 4 + 10 + 1 = 36 bytes.
        const int cabecera = 193;
        const int registro = 36;
        // The trailing end mark is optional: the file reads the same with it and without it.
        QTest::newRow("whole, with its end mark") << Alteracion([](QByteArray&) {}) << QString();
        QTest::newRow("whole, without an end mark") << Alteracion([](QByteArray& b) { b.chop(1); }) << QString();
        // Offset 4 is the record count. A count of 1000 asks for far more bytes than the file
        // holds.
        QTest::newRow("count larger than the file")
            << Alteracion([](QByteArray& b) { Poner32(b, 4, 1000); }) << QStringLiteral("DbfCortado");
        // At 36 bytes a record, 0xFFFFFFFF records is more than 32 bits can hold, and the file
        // must still count as cut.
        QTest::newRow("count near 2^32") << Alteracion([](QByteArray& b) { Poner32(b, 4, 0xFFFFFFFF); })
                                         << QStringLiteral("DbfCortado");
        // 193 + 3 * 36 + 20 = 321 bytes, which ends 20 bytes into the fourth record.
        QTest::newRow("cut inside the fourth record")
            << Alteracion([=](QByteArray& b) { b.truncate(cabecera + 3 * registro + 20); })
            << QStringLiteral("DbfCortado");
        // Dropping the end mark and one more byte cuts the last record short by one byte.
        QTest::newRow("cut inside the last record")
            << Alteracion([](QByteArray& b) { b.chop(2); }) << QStringLiteral("DbfCortado");
        // Only the 193-byte header is left, still counting five records.
        QTest::newRow("cut after the header")
            << Alteracion([=](QByteArray& b) { b.truncate(cabecera); }) << QStringLiteral("DbfCortado");
        // The count says 2 while five records follow, so the file is longer than its header says.
        QTest::newRow("count smaller than the file")
            << Alteracion([](QByteArray& b) { Poner32(b, 4, 2); }) << QStringLiteral("DbfAlargado");
        QTest::newRow("more after the end mark")
            << Alteracion([](QByteArray& b) { b += "junk"; }) << QStringLiteral("DbfAlargado");
        // The end mark is chopped and the first record appended, so six records follow a count of
        // five.
        QTest::newRow("a record more than counted") << Alteracion([=](QByteArray& b) {
            b.chop(1);
            b += b.mid(cabecera, registro);
        }) << QStringLiteral("DbfAlargado");
        // Offset 10 is the record length. 37 is one more than the 36 bytes the fields add up to.
        QTest::newRow("record length beyond its fields")
            << Alteracion([](QByteArray& b) { Poner16(b, 10, 37); }) << QStringLiteral("DbfLargoRegistro");
        // Byte 192 is the mark that ends the field descriptors.
        QTest::newRow("descriptors without their end mark")
            << Alteracion([=](QByteArray& b) { b[cabecera - 1] = 'X'; }) << QStringLiteral("DbfCabecera");
        // 193 + 2 * 36 = 265 is the flag byte of the third record. An end mark there comes before
        // the count is reached.
        QTest::newRow("end mark before the header's count")
            << Alteracion([=](QByteArray& b) { b[cabecera + 2 * registro] = '\x1A'; })
            << QStringLiteral("DbfRegistroDanyado");
        // 193 + 4 * 36 = 337 is the fifth record's flag byte, replaced here by 'X'.
        QTest::newRow("damaged flag of the last record")
            << Alteracion([=](QByteArray& b) { b[cabecera + 4 * registro] = 'X'; })
            << QStringLiteral("DbfRegistroDanyado");
    }

    // The file is either read as the four live records in order or refused with ErrCorrupt. A
    // refusal must name the path with native separators and carry the row's key.
    void ficheroQueNoCuadra() {
        QFETCH(Alteracion, alteracion);
        QFETCH(QString, clave);

        QByteArray b = TablaCinco().bytes();
        alteracion(b);
        const QString path = dir_.filePath("cortado.dbf");
        EscritorDbf::guardar(path, b);

        QString rechazo;
        // Each QCOMPARE inside returns from the test on failure; only an ErrorDbf is caught, and
        // it leaves its key in rechazo.
        try {
            LectorDbf lector(path);
            const QStringList calls = Indicativos(lector);
            QCOMPARE(lector.recordCount(), 4);
            QCOMPARE(calls, QStringList({"EA3AAA", "EA3BBB", "EA3CCC", "EA3DDD"}));
        } catch (const ErrorDbf& e) {
            QCOMPARE(e.number(), int(db::ErrCorrupt));
            QVERIFY(e.description().contains(QDir::toNativeSeparators(path)));
            rechazo = e.clave();
        }
        // rechazo stays empty when nothing was thrown, which matches the rows whose key is empty.
        QCOMPARE(rechazo, clave);
    }

    // A refused file is named in the user's language: cut, garbage, empty,
    // missing, or asked for a field it lacks.
    void rechazosEnElIdioma_data() {
        // Idioma selects the language of the messages. The test databases are opened before it is
        // set and closed at the end.
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("inicio");
        QTest::newRow("Spanish") << 1 << QStringLiteral("El fichero ");
        QTest::newRow("English") << 2 << QStringLiteral("The file ");
        QTest::newRow("Catalan") << 3 << QStringLiteral("El fitxer ");
    }
    void rechazosEnElIdioma() {
        QFETCH(int, idioma);
        QFETCH(QString, inicio);
        ProgramFolder carpeta;
        AbrirBasesDePrueba(carpeta);
        Idioma = idioma;
        const QByteArray bueno = TablaCinco().bytes();
        const QString path = dir_.filePath("rechazado.dbf");
        // Every case must raise a db::Error whose description starts with the language's opening
        // and names a .dbf file.
        const std::pair<const char*, std::function<void()>> casos[] = {
            {"cut",
             [&] {
                 // The good table with its last 40 bytes cut off.
                 EscritorDbf::guardar(path, bueno.left(bueno.size() - 40));
                 LectorDbf l(path);
             }},
            {"garbage",
             [&] {
                 // 300 bytes of 'x', with no valid header.
                 EscritorDbf::guardar(path, QByteArray(300, 'x'));
                 LectorDbf l(path);
             }},
            {"zero bytes",
             [&] {
                 // A file of zero bytes.
                 EscritorDbf::guardar(path, QByteArray());
                 LectorDbf l(path);
             }},
            {"missing", [&] { LectorDbf l(dir_.filePath("no.dbf")); }},
            {"unknown field",
             [&] {
                 // A readable table where only the lookup of an unknown field fails.
                 EscritorDbf::guardar(path, bueno);
                 LectorDbf l(path);
                 l.field("NADA");
             }},
        };
        for (const auto& [caso, abrir] : casos) {
            QString texto;
            try {
                abrir();
            } catch (const db::Error& e) {
                texto = e.description();
            }
            // A case that throws nothing leaves texto empty, which fails startsWith.
            QVERIFY2(texto.startsWith(inicio), qPrintable(QStringLiteral("%1: %2").arg(caso, texto)));
            QVERIFY2(texto.contains(QStringLiteral(".dbf")), qPrintable(texto));
        }
        CerrarBasesDePrueba();
    }

    // The file is read through a small buffer: a file far larger than the
    // memory the reader may use is refused by its size, and a long one is
    // read whole.
    void ficheroEnorme() {
        // Reruns this same executable as a child with the memory option and the temporary folder,
        // and allows it two minutes.
        QProcess hijo;
        hijo.start(QCoreApplication::applicationFilePath(), {"--leer-con-poca-memoria", dir_.path()});
        QVERIFY(hijo.waitForFinished(120000));
        const QByteArray salida = hijo.readAllStandardOutput();
        // A nonzero exit code (2, 3 or 4 from the child) fails here and prints everything the
        // child wrote.
        QVERIFY2(hijo.exitStatus() == QProcess::NormalExit && hijo.exitCode() == 0,
                 (salida + hijo.readAllStandardError()).constData());
        // The child must count all 200000 records of the long file and refuse the padded one as
        // longer than its header says.
        QCOMPARE(salida, QByteArray("DbfAlargado 200000\n"));
    }

    void ficheroMalFormado_data() {
        QTest::addColumn<Alteracion>("alteracion");

        // Every row below must fail at construction with ErrCorrupt.
        QTest::newRow("empty file") << Alteracion([](QByteArray& b) { b.clear(); });
        QTest::newRow("shorter than a header") << Alteracion([](QByteArray& b) { b.truncate(20); });
        QTest::newRow("cut inside the field descriptors") << Alteracion([](QByteArray& b) { b.truncate(100); });
        QTest::newRow("text file") << Alteracion(
            [](QByteArray& b) { b = "CALL;DXCC_WAE;LOCATOR\nEA3AAA;EA;JN11AA\nEA3BBB;EA;JN01AB\n"; });
        QTest::newRow("unknown version") << Alteracion([](QByteArray& b) { b[0] = 0x02; });
        // A header length of 60000 bytes runs past the end of the file.
        QTest::newRow("header length beyond the file") << Alteracion([](QByteArray& b) { Poner16(b, 8, 60000); });
        // 40 bytes is the 32-byte header plus only 8 more, less than one 32-byte field descriptor.
        QTest::newRow("header length without room for a field") << Alteracion([](QByteArray& b) { Poner16(b, 8, 40); });
        QTest::newRow("record length zero") << Alteracion([](QByteArray& b) { Poner16(b, 10, 0); });
        // 20 bytes is shorter than the 36 bytes the declared fields need.
        QTest::newRow("record shorter than its fields") << Alteracion([](QByteArray& b) { Poner16(b, 10, 20); });
        // Byte 32 is where the first descriptor starts; the end mark there leaves the table with
        // no fields.
        QTest::newRow("no fields") << Alteracion([](QByteArray& b) { b[32] = 0x0D; });
        // A NUL as the first byte of the first name leaves that field without a name.
        QTest::newRow("field without a name") << Alteracion([](QByteArray& b) { b[32] = '\0'; });
        // Offset 16 within a descriptor is its field length, here set to 0.
        QTest::newRow("field of length zero") << Alteracion([](QByteArray& b) { b[32 + 16] = 0; });
    }

    // The error must come from the constructor itself, before any record is read.
    void ficheroMalFormado() {
        QFETCH(Alteracion, alteracion);

        QByteArray b = TablaCinco().bytes();
        alteracion(b);
        const QString path = dir_.filePath("malo.dbf");
        EscritorDbf::guardar(path, b);

        QCOMPARE(NumeroDeError([&] { LectorDbf lector(path); }), int(db::ErrCorrupt));
    }

    // Every cut of a valid file either reads whole records or is refused;
    // none may read past the end.
    void cualquierCorte() {
        // Tries every prefix of the file, from 0 bytes up to the full size.
        const QByteArray entero = TablaCinco().bytes();
        const QString path = dir_.filePath("corte.dbf");
        // A prefix that opens must read every field of every record. It may lack only the final
        // end mark, and it holds at most four records.
        for (int largo = 0; largo <= entero.size(); ++largo) {
            EscritorDbf::guardar(path, entero.left(largo));
            try {
                LectorDbf lector(path);
                QVERIFY(lector.recordCount() <= 4);
                for (; !lector.eof(); lector.moveNext())
                    for (int i = 0; i < lector.fieldCount(); ++i) lector.field(i);
                // Only the end mark may be missing from a file that is read.
                QVERIFY(largo >= entero.size() - 1);
            } catch (const db::Error& e) {
                // Any refusal must be ErrCorrupt and carry a description.
                QCOMPARE(e.number(), int(db::ErrCorrupt));
                QVERIFY(!e.description().isEmpty());
            }
        }
    }

    // The same for any spoilt byte of the header and field descriptors.
    void cualquierByteDeCabecera() {
        // Five values at each of the 193 header positions make 965 spoilt files.
        const QByteArray entero = TablaCinco().bytes();
        const QString path = dir_.filePath("cabecera.dbf");
        const int largoCabecera = 193;
        for (int pos = 0; pos < largoCabecera; ++pos) {
            for (const char valor : {'\x00', '\xFF', '\x0D', '\x01', '*'}) {
                QByteArray b = entero;
                b[pos] = valor;
                EscritorDbf::guardar(path, b);
                // A spoilt file may read or be refused, but reading all its fields must not fail
                // with any error other than ErrCorrupt.
                try {
                    LectorDbf lector(path);
                    for (; !lector.eof(); lector.moveNext())
                        for (int i = 0; i < lector.fieldCount(); ++i) lector.field(i);
                } catch (const db::Error& e) {
                    QCOMPARE(e.number(), int(db::ErrCorrupt));
                }
            }
        }
    }

private:
    // A temporary folder for the whole test object, removed when the object is destroyed.
    QTemporaryDir dir_;
};

// The child of the memory test: under a limit of address space far below the
// file sizes, reads a long file whole and opens one followed by gigabytes of
// junk; it writes how many records the first held and why the second was
// refused.
int LeerConPocaMemoria(const QString& carpeta) {
    // Each record takes 1 + 12 + 200 = 213 bytes, so 200000 records come to 42,600,000 bytes after
    // the header.
    EscritorDbf t;
    t.campo("CALL", 'C', 12).campo("NOTA", 'C', 200);
    for (int r = 0; r < 200000; ++r) t.registro({QStringLiteral("DL%1").arg(r), QStringLiteral("x")});
    const QString largo = carpeta + "/largo.dbf";
    t.guardar(largo);
    const QString enorme = carpeta + "/enorme.dbf";
    // The copy is grown by 6 << 30 bytes, 6 GiB past the long file's size.
    QFile::copy(largo, enorme);
    // A sparse tail: gigabytes of zeros that take no room on the disk.
    if (!QFile(enorme).resize(QFileInfo(largo).size() + (qint64(6) << 30))) return 3;

    // The limit is set after the table was written: the process keeps
    // what it uses now and may take 256 MiB more.
    QFile status("/proc/self/status");
    // Reads this process's VmSize line, in KiB, from /proc/self/status.
    status.open(QIODevice::ReadOnly);
    qint64 kib = 0;
    for (const QByteArray& linea : status.readAll().split('\n'))
        if (linea.startsWith("VmSize:")) kib = linea.mid(7).trimmed().split(' ').first().toLongLong();
    // Soft and hard limits are both VmSize + 262144 KiB, in bytes. For example, a VmSize of 300000
    // KiB gives a limit of 562144 KiB.
    const rlimit limite{rlim_t(kib + 256 * 1024) * 1024, rlim_t(kib + 256 * 1024) * 1024};
    // Exit code 4 when VmSize was not found or the limit was refused, code 3 when the resize
    // failed, and code 2 on bad_alloc. The parent fails on any of them.
    if (kib == 0 || setrlimit(RLIMIT_AS, &limite) != 0) return 4;

    try {
        int n = 0;
        // Every NOTA holds "x", so n reaches 200000 only if each record was read.
        for (LectorDbf lector(largo); !lector.eof(); lector.moveNext()) n += lector.field(1).isNull() ? 0 : 1;
        try {
            LectorDbf otro(enorme);
            std::printf("read %d, and the junk-followed file\n", n);
        } catch (const ErrorDbf& e) {
            // A refusal prints its key and n, the line the parent expects.
            std::printf("%s %d\n", qPrintable(e.clave()), n);
        }
    } catch (const std::bad_alloc&) {
        std::printf("bad_alloc\n");
        return 2;
    }
    return 0;
}

// Exactly three arguments with the memory option start the child; any other command line runs the
// tests.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--leer-con-poca-memoria")
        return LeerConPocaMemoria(QString::fromLocal8Bit(argv[2]));
    TstLectorDbf t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_lectordbf.moc"
