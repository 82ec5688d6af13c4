// The Access reader on real database files (the public samples beside the
// project's shared fixtures), on files that are no database, and on
// thousands of spoilt copies.

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include "core/Textos.h"
#include "exchange/LectorAccess.h"
#include "platform/Application.h"
#include "platform/Error.h"

namespace {

// The shared fixtures lie beside the repository (or beside the folder of
// its work trees).
QString Muestra(const char* nombre) {
    for (const char* arriba : {"/../shared/fixtures/mdb/", "/../../shared/fixtures/mdb/"}) {
        const QString ruta = QStringLiteral(MAREL_SOURCE_DIR) + QLatin1String(arriba) + QLatin1String(nombre);
        if (QFileInfo::exists(ruta)) return QFileInfo(ruta).canonicalFilePath();
    }
    return {};
}

QString Huella(const QString& fichero) {
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
}

// Every row of a table as text, one line per row, values by "|", Null as
// "NULL" and each value with its type.
QStringList Volcado(FilasAccess& t) {
    QStringList filas;
    for (t.Primera(); !t.Fin(); t.Siguiente()) {
        QStringList v;
        for (int c = 0; c < t.Columnas().size(); ++c) {
            const QVariant x = t.Valor(c);
            v << (x.isNull() ? QStringLiteral("NULL") : QString::fromLatin1(x.typeName()) + QLatin1Char(':') + x.toString());
        }
        filas << v.join(QLatin1Char('|'));
    }
    return filas;
}

// The text key of the error a reading raises; empty when none.
QString ErrorAlLeer(const QString& fichero, const QString& tabla, QStringList* filas = nullptr) {
    try {
        TablaAccess t(fichero, tabla);
        const QStringList leidas = Volcado(t);
        if (filas) *filas = leidas;
        return {};
    } catch (const vb::Error& e) {
        return e.textKey();
    }
}

long MemoriaMaximaKb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

}  // namespace

class TstLectorAccess : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta_;

private slots:
    void initTestCase() {
        if (Muestra("testV1997.mdb").isEmpty()) QSKIP("the sample Access files are not beside the repository");
        TablaAccess::EsperaMaximaMs() = 10000;
    }

    // Both engines' samples, read whole: columns, rows, values and their
    // types (Jet 3 and Jet 4 texts, whole numbers, doubles, currency,
    // dates, Yes/No).
    void Muestras_data() {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QStringList>("columnas");
        QTest::addColumn<QStringList>("filas");
        QTest::newRow("Jet 3") << Muestra("testV1997.mdb") << "Table1"
                               << QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "I"}
                               << QStringList{
                                      "QString:a|QString:b|int:0|int:0|int:0|double:0|QDateTime:1981-12-12T00:00:00.000Z|"
                                      "double:0|bool:false",
                                      "QString:abcdefg|QString:hijklmnop|int:2|int:222|int:333333333|double:444.555|"
                                      "QDateTime:1974-09-21T00:00:00.000Z|double:3.5|bool:true"};
        QTest::newRow("Jet 4") << Muestra("fixedTextTestV2000.mdb") << "users"
                               << QStringList{"i_user_id", "c_user_login", "c_user_pwd", "c_user_session", "c_user_name",
                                              "i_user_flags", "i_user_type", "i_user_merch", "c_flag_", "d_stamp_"}
                               << QStringList{"int:1|QString:CORE USER|QString: |QString:-1|QString:Core User|int:1|"
                                              "int:16408|int:-1|QString:N|QDateTime:2009-11-05T23:41:28.000Z",
                                              "int:2|QString:admin|QString:X03MO1qnZdYdgyfeuILPmQ==|QString:-1|"
                                              "QString:Admin User|int:1|int:81928|int:120|QString:N|"
                                              "QDateTime:2009-10-22T03:57:13.000Z"};
        QTest::newRow("table of no rows") << Muestra("testV1997.mdb") << "Table3" << QStringList{"a", "b"} << QStringList{};
        // Table names are matched without regard to letter case.
        QTest::newRow("name in small letters") << Muestra("testV1997.mdb") << "table3" << QStringList{"a", "b"}
                                               << QStringList{};
    }
    void Muestras() {
        QFETCH(QString, fichero);
        QFETCH(QString, tabla);
        QFETCH(QStringList, columnas);
        QFETCH(QStringList, filas);
        const QString antes = Huella(fichero);
        const QDateTime fecha = QFileInfo(fichero).lastModified();
        TablaAccess t(fichero, tabla);
        QCOMPARE(t.Columnas(), columnas);
        QCOMPARE(t.Filas(), qint64(filas.size()));
        QCOMPARE(Volcado(t), filas);
        // Read again from the first row: the same rows.
        QCOMPARE(Volcado(t), filas);
        // Columns by name, letter case aside.
        if (!filas.isEmpty()) {
            t.Primera();
            QCOMPARE(t.Valor(columnas.last().toUpper()), t.Valor(int(columnas.size()) - 1));
            QCOMPARE(t.Indice(QStringLiteral("no such column")), -1);
            QVERIFY_THROWS_EXCEPTION(vb::Error, t.Valor(QStringLiteral("no such column")));
        }
        // The other program's file is only read: bytes and date unchanged.
        QCOMPARE(Huella(fichero), antes);
        QCOMPARE(QFileInfo(fichero).lastModified(), fecha);
    }

    void Tablas() {
        QCOMPARE(TablaAccess::Tablas(Muestra("testV1997.mdb")), (QStringList{"Table1", "Table2", "Table3", "Table4"}));
        QCOMPARE(TablaAccess::Tablas(Muestra("emptyV2000.mdb")), QStringList{});
        // A file that may not be written is read all the same.
        const QString soloLectura = carpeta_.filePath(QStringLiteral("protegido.mdb"));
        QVERIFY(QFile::copy(Muestra("fixedTextTestV2000.mdb"), soloLectura));
        QVERIFY(QFile::setPermissions(soloLectura, QFileDevice::ReadOwner));
        QStringList filas;
        QCOMPARE(ErrorAlLeer(soloLectura, QStringLiteral("USERS"), &filas), QString());
        QCOMPARE(filas.size(), 2);
    }

    // Jet 3 texts are Windows-1252: bytes written into a copy of a sample's
    // text read back as their characters.
    void TextoJet3() {
        QFile muestra(Muestra("testV1997.mdb"));
        QVERIFY(muestra.open(QIODevice::ReadOnly));
        QByteArray b = muestra.readAll();
        const qsizetype donde = b.indexOf("hijklmnop");
        QVERIFY(donde > 0);
        b.replace(donde, 9, QByteArray("Pa\xf1os \x80\xe9x", 9));
        const QString copia = carpeta_.filePath(QStringLiteral("cp1252.mdb"));
        QFile f(copia);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(b);
        f.close();
        TablaAccess t(copia, QStringLiteral("Table1"));
        t.Siguiente();
        QCOMPARE(t.Texto(QStringLiteral("B")), QString::fromUtf8("Paños €éx"));
    }

    // What is no database, or not this one's table, is refused with a
    // message naming the file.
    void NoSonBasesDeDatos_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("clave");
        QFile muestra(Muestra("fixedTextTestV2000.mdb"));
        muestra.open(QIODevice::ReadOnly);
        const QByteArray bueno = muestra.readAll();
        QByteArray texto;
        while (texto.size() < 20000) texto += "QSONU;FECHA;UTC;INDICATIVO\r\n1;01/02/2003;12:00;EA3AAA\r\n";
        QTest::newRow("empty file") << QByteArray() << "users" << "AccessNoAbre";
        QTest::newRow("text file") << texto << "users" << "AccessNoAbre";
        QTest::newRow("zeros") << QByteArray(8192, '\0') << "users" << "AccessNoAbre";
        QTest::newRow("first page only") << bueno.left(4096) << "users" << "AccessNoAbre";
        QTest::newRow("cut in half") << bueno.left(bueno.size() / 2) << "users" << "AccessDanyado";
        QTest::newRow("no such table") << bueno << "Libro" << "AccessSinTabla";
    }
    void NoSonBasesDeDatos() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, tabla);
        QFETCH(QString, clave);
        const QString fichero = carpeta_.filePath(QStringLiteral("malo.mdb"));
        QFile f(fichero);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        const QString error = ErrorAlLeer(fichero, tabla);
        // A cut file may lose the table's pages or its rows' pages.
        if (clave == QLatin1String("AccessDanyado"))
            QVERIFY2(!error.isEmpty(), "a cut database read as whole");
        else
            QCOMPARE(error, clave);
        try {
            TablaAccess t(fichero, tabla);
            Volcado(t);
        } catch (const vb::Error& e) {
            QVERIFY2(e.description().contains(QDir::toNativeSeparators(fichero)), qPrintable(e.description()));
        }
        QCOMPARE(ErrorAlLeer(carpeta_.filePath(QStringLiteral("none.mdb")), tabla), QStringLiteral("AccessNoAbre"));
    }

    // A huge sparse file is refused at once, without reading it into memory.
    void Enorme() {
        const QString fichero = carpeta_.filePath(QStringLiteral("enorme.mdb"));
        QFile f(fichero);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QFile muestra(Muestra("testV1997.mdb"));
        QVERIFY(muestra.open(QIODevice::ReadOnly));
        f.write(muestra.readAll());
        QVERIFY(f.resize(qint64(3) << 30));
        f.close();
        const long antes = MemoriaMaximaKb();
        QElapsedTimer reloj;
        reloj.start();
        QStringList filas;
        const QString error = ErrorAlLeer(fichero, QStringLiteral("Table1"), &filas);
        QVERIFY2(error.isEmpty() || error.startsWith(QLatin1String("Access")), qPrintable(error));
        if (error.isEmpty()) QCOMPARE(filas.size(), 2);
        QVERIFY(reloj.elapsed() < 60000);
        QVERIFY(MemoriaMaximaKb() - antes < 50 * 1024);
    }

    // Thousands of spoilt copies of both samples: each is read whole or
    // refused with one of the reader's errors; none ends or stops this
    // program.
    void Mutaciones() {
        // Some spoilt files send the library round in circles: the reader
        // gives up on them after this long.
        TablaAccess::EsperaMaximaMs() = 1500;
        QRandomGenerator azar(35);
        const QString ruta = carpeta_.filePath(QStringLiteral("mutado.mdb"));
        int leidos = 0, rechazados = 0;
        for (const char* muestra : {"testV1997.mdb", "fixedTextTestV2000.mdb"}) {
            QFile m(Muestra(muestra));
            QVERIFY(m.open(QIODevice::ReadOnly));
            const QByteArray bueno = m.readAll();
            const QString tabla = QString::fromLatin1(muestra).startsWith(QLatin1String("test")) ? "Table1" : "users";
            for (int vuelta = 0; vuelta < 600; ++vuelta) {
                QByteArray b = bueno;
                switch (vuelta % 4) {
                case 0: b.truncate(azar.bounded(b.size() + 1)); break;
                case 1:
                    for (int k = 0; k < 1 + azar.bounded(40); ++k) b[azar.bounded(b.size())] = char(azar.bounded(256));
                    break;
                case 2: {
                    // Bytes changed on the pages that hold the catalogue,
                    // the table and its rows, past the file's header.
                    for (int k = 0; k < 1 + azar.bounded(8); ++k)
                        b[2048 + azar.bounded(b.size() - 2048)] = char(azar.bounded(256));
                    break;
                }
                default: {
                    const int desde = azar.bounded(b.size());
                    const int largo = azar.bounded(1, 600);
                    for (int k = desde; k < std::min(int(b.size()), desde + largo); ++k) b[k] = char(vuelta % 8 ? 0xff : 0);
                    break;
                }
                }
                QFile f(ruta);
                QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(b);
                f.close();
                QStringList filas;
                const QString error = ErrorAlLeer(ruta, tabla, &filas);
                if (error.isEmpty()) {
                    ++leidos;
                } else {
                    ++rechazados;
                    QVERIFY2(error.startsWith(QLatin1String("Access")), qPrintable(error));
                }
            }
        }
        QVERIFY2(leidos > 100 && rechazados > 100, qPrintable(QStringLiteral("%1 %2").arg(leidos).arg(rechazados)));
        TablaAccess::EsperaMaximaMs() = 10000;
    }
};

int main(int argc, char* argv[]) {
    vb::Application app(argc, argv);
    TstLectorAccess t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_lectoraccess.moc"
