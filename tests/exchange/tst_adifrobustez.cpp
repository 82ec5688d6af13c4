// Bad ADIF files: cut, empty, binary, one huge line, thousands of mutated
// files; and an import killed half-way. Each either stores what the file
// holds or gives a message, and the log stays sound.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <random>

#include "../logbook/LogDePrueba.h"
#include "LogGenerado.h"
#include "core/Arranque.h"
#include "core/Textos.h"
#include "db/Statement.h"
#include "exchange/ExportacionADIF.h"
#include "exchange/ImportacionADIF.h"
#include "ImportacionMatada.h"
#include "platform/Application.h"
#include "radio/Contadores.h"
#include "radio/DatosPais.h"
#include "reports/Diplomas.h"

namespace {


// Whether the counters are those a recount gives.
bool ContadoresCuadran() {
    // Takes the counters as text, recounts them from the stored contacts and compares the two, so
    // true means the import kept the counters in step with what it stored.
    const QString antes = LogDePrueba::Contadores();
    RecalcularContadores();
    return LogDePrueba::Contadores() == antes;
}

// One complete ADIF record, all on 5 January 2024, ending in CRLF. Example i=1234: the call is
// EA4X237, so it is written as CALL:7. The time takes the first two digits of 1000+1234=2234, so
// TIME_ON is 2230. The locator is JN(10+34), which is JN44. Hours always fall between 10 and 22.
QByteArray Registro(int i) {
    const QByteArray call = "EA" + QByteArray::number(i % 10) + "X" + QByteArray::number(i % 997);
    return "<QSO_DATE:8>20240105<TIME_ON:4>" + QByteArray::number(1000 + i % 1300).rightJustified(4, '0').left(2) +
           "30<CALL:" + QByteArray::number(call.size()) + ">" + call + "<FREQ:4>14.2<MODE:3>SSB<GRIDSQUARE:4>JN" +
           QByteArray::number(10 + i % 80) + "<QSL_RCVD:1>Y<EOR>\r\n";
}

}  // namespace

class TstADIFRobustez : public QObject {
    Q_OBJECT

    std::unique_ptr<LogDePrueba> log_;

    // Writes the given bytes to the one prueba.adi in the log's folder and returns its path for
    // the import to read.
    QString Escribir(const QByteArray& contenido) {
        const QString f = QDir(log_->carpeta()).filePath(QStringLiteral("prueba.adi"));
        QFile out(f);
        if (out.open(QIODevice::WriteOnly)) out.write(contenido);
        return f;
    }

private slots:
    void init() {
        // Each test gets a fresh log. Award 1 is named IOTA and loaded before any import, so the
        // Diploma1 references that mutaciones stores have an award to export under.
        log_ = std::make_unique<LogDePrueba>();
        NombrarDiploma(1, QStringLiteral("IOTA"), QString());
        CargarDiplomas();
    }
    void cleanup() { log_.reset(); }

    // Each file gives what it holds (its complete records) or one message
    // and nothing.
    void entradasMalas_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<int>("filas");  // -1: a message and nothing stored
        QByteArray tres;
        for (int i = 0; i < 3; ++i) tres += Registro(i);
        // Three records of roughly a hundred bytes each. Dropping the last 20 bytes cuts into the
        // third record's tail, so only the first two are whole.
        QTest::newRow("cut inside the last record") << tres.left(tres.size() - 20) << 2;
        // The search starts at byte 200, so it finds a CALL tag inside the third record. Cutting
        // six bytes later keeps "<CALL:" but none of its length digits.
        QTest::newRow("cut inside a length") << tres.left(tres.indexOf("<CALL:", 200) + 6) << 2;
        QTest::newRow("empty") << QByteArray() << -1;
        // Three good records followed by one with a bad date: the expected -1 means the whole file
        // is refused, not just the bad record.
        QTest::newRow("a date that is no date") << tres + "<QSO_DATE:8>2024XX01<EOR>" << -1;
        QByteArray binario(200000, '\0');
        // The fixed seed gives the same 200,000 bytes on every run.
        std::mt19937 rnd(30);
        for (char& c : binario) c = char(rnd());
        QTest::newRow("binary") << binario << -2;  // anything but a crash
        QByteArray linea;
        // chopped(2) drops each record's CRLF, so all 60,000 records run together on one line.
        for (int i = 0; i < 60000; ++i) linea += Registro(i).chopped(2);
        QTest::newRow("sixty thousand records on one line") << linea << 60000;
        QTest::newRow("ten megabytes of one line of text") << QByteArray(10 << 20, 'x') << 0;
        // The declared length 10485760 equals 10<<20, so the value fills exactly to the <EOR> and
        // one record results.
        QTest::newRow("ten megabytes of one value") << "<COMMENT:10485760>" + QByteArray(10 << 20, 'y') + "<EOR>" << 1;
    }
    void entradasMalas() {
        QFETCH(QByteArray, contenido);
        QFETCH(int, filas);
        // One contact is stored first, so every count below also checks that it survives: 1 +
        // filas after a success, 1 after a refusal.
        log_->Contacto(QStringLiteral("EA3OLD"));
        const bool bien = vb::RunGuarded([&] { ImportarFicheroADIF(Escribir(contenido)); });
        // For -1 the import must report failure, leave exactly one message and keep only EA3OLD.
        // For -2 only the counter and integrity checks after the branch apply.
        if (filas == -1) {
            QVERIFY(!bien);
            QCOMPARE(log_->mensajes.size(), 1);
            QCOMPARE(Contactos(), 1);
        } else if (filas >= 0) {
            QVERIFY(bien);
            QCOMPARE(Contactos(), 1 + filas);
        }
        QVERIFY(ContadoresCuadran());
        QVERIFY(BDLog.integrityProblems().isEmpty());
    }

    // Thousands of files mutated from one the export wrote, with a fixed
    // seed: every one stores whole or not at all, and the log stays sound.
    void mutaciones() {
        for (int i = 0; i < 12; ++i)
            log_->Contacto(QStringLiteral("EA%1ABC").arg(i), {{"Observacio", "tnx <73> JN11"},
                                                              {"Diploma1", "EU-00" + QString::number(i % 10)},
                                                              {"QSLE", i % 2 ? "B" : "D"},
                                                              {"QSLR", i % 3 ? "" : "D"},
                                                              {"HoraFin", QVariant()}});
        ExportarFicheroADIF(QDir(log_->carpeta()).filePath(QStringLiteral("base.adi")));
        QFile base(QDir(log_->carpeta()).filePath(QStringLiteral("base.adi")));
        QVERIFY(base.open(QIODevice::ReadOnly));
        const QByteArray original = base.readAll();
        // ADIF syntax signs, digits, the letters of EOR and a few bytes above 127. Subtracting 1
        // from sizeof drops the terminating NUL.
        static const char kSignos[] = "<>:\r\n0123456789EORHabc \xC3\xA9\x80";

        // The fixed seed makes the 3,000 mutated files the same on each run, so a failing round
        // can be replayed.
        std::mt19937 rnd(3030);
        int fallidas = 0;
        for (int vuelta = 0; vuelta < 3000; ++vuelta) {
            QByteArray b = original;
            const int cambios = 1 + int(rnd() % 8);
            // The loop stops once b is empty, because taking rnd() modulo a size of zero would be
            // undefined.
            for (int k = 0; k < cambios && !b.isEmpty(); ++k) {
                const int p = int(rnd() % unsigned(b.size()));
                // The six kinds of change are: overwrite a byte at random, overwrite it with a
                // syntax sign, insert a sign, remove up to 20 bytes, truncate at p, and insert a
                // copy of up to 199 bytes from elsewhere in the file.
                switch (rnd() % 6) {
                    case 0:
                        b[p] = char(rnd());
                        break;
                    case 1:
                        b[p] = kSignos[rnd() % (sizeof kSignos - 1)];
                        break;
                    case 2:
                        b.insert(p, kSignos[rnd() % (sizeof kSignos - 1)]);
                        break;
                    case 3:
                        b.remove(p, 1 + int(rnd() % 20));
                        break;
                    case 4:
                        b.truncate(p);
                        break;
                    case 5:
                        b.insert(p, b.mid(int(rnd() % unsigned(b.size())), int(rnd() % 200)));
                        break;
                }
            }
            // Contacts pile up across rounds, since the log is never reset. A refused file must
            // leave the count unchanged and exactly one message, and the messages are cleared each
            // round so the count is per file.
            const qlonglong antes = Contactos();
            log_->mensajes.clear();
            const bool bien = vb::RunGuarded([&] { ImportarFicheroADIF(Escribir(b)); });
            if (!bien) {
                ++fallidas;
                QCOMPARE(Contactos(), antes);
                QCOMPARE(log_->mensajes.size(), 1);
            }
            if (vuelta % 500 == 499) QVERIFY(ContadoresCuadran());
        }
        // At least one mutated file must be refused, and enough must be accepted that the log
        // holds more than 3,000 contacts at the end.
        QVERIFY(fallidas > 0);
        QVERIFY(Contactos() > 3000);
        QVERIFY(BDLog.integrityProblems().isEmpty());
    }

    // A child importing 100,000 contacts, killed at several moments: the log
    // is as before or whole, sound, and its counters agree with a recount.
    void hijoMatado() {
        const QString fichero = QDir(log_->carpeta()).filePath(QStringLiteral("grande.adi"));
        {
            QFile f(fichero);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Made for the kill test\r\n<EOH>\r\n");
            for (int i = 0; i < 100000; ++i) f.write(Registro(i));
        }
        // Fifty generated contacts and a recount come before the kills, so the log is neither
        // empty nor out of step when the child starts.
        GenerarLog(BDLog, 50);
        RecalcularContadores();
        importacion_matada::Comprobar(log_->carpeta(), fichero, 100000, {150, 600, 1200, 2000, -1});
        BDVhf = db::Database::open(QDir(log_->carpeta()).filePath(QStringLiteral("vhf.mdb")), db::OpenMode::Exclusive);
    }
};

int main(int argc, char* argv[]) {
    vb::Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    int codigo;
    // When this process is the child started by importacion_matada, it only imports the given file
    // and returns its code. It never runs the tests, and the second argument is ignored.
    if (importacion_matada::EsHijo(argc, argv, [](const QString& f, const QString&) { ImportarFicheroADIF(f); }, codigo)) return codigo;
    TstADIFRobustez tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_adifrobustez.moc"
