// The record-file importers (HamIII, UKWTest, FastLog) on files that are not
// what they should be: mutated, cut, huge and sparse, and an import killed
// half-way. Every case ends in a clear message or the rows of the whole
// file, never part of them, with the counters a recount gives.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "BasesDePrueba.h"
#include "ImportacionDePrueba.h"
#include "ImportacionMatada.h"
#include "RegistrosDePrueba.h"
#include "core/Arranque.h"
#include "core/Textos.h"
#include "exchange/ImportarFastLog.h"
#include "exchange/ImportarHamIII.h"
#include "exchange/ImportarUKWTest.h"
#include "platform/Error.h"

namespace {

// Handed to the HamIII importer. The generator writes mode values 1 + i % 9, so it uses 1 to 9,
// one value for each of the nine non-empty names.
const std::array<QString, 10> kModos{"", "SSB", "CW", "AM", "FM", "RTTY", "AMTO", "PKT", "FAX", "SSTV"};
// Handed to the UKWTest importer. It has eight entries, matching the i % 8 that the generator
// packs into the band byte.
const std::array<double, 8> kQRG{144, 432, 1296, 2300, 3400, 5700, 10000, 24000};

// Zero-padded decimal, e.g. Cifras(7, 2) gives '07'. rightJustified does not truncate by default,
// so a value wider than ancho is kept whole.
QByteArray Cifras(int valor, int ancho) { return QByteArray::number(valor).rightJustified(ancho, '0'); }
// Gives a distinct call for each index: i = 12 gives 'EA4R12' (digit 1 + 12 % 9 = 4). No two
// generated contacts share a call.
QByteArray Indicativo(int i) { return "EA" + QByteArray::number(1 + i % 9) + "R" + QByteArray::number(i); }

// Bundles what a test needs about one record format, a generator for a valid file of n contacts
// and the import call, so each test runs unchanged over all three formats.
struct Formato {
    const char* nombre;
    const char* fichero;  // the file's name, which HamIII reads
    std::function<QByteArray(int)> generar;  // a file of n contacts
    std::function<importacion::Resultado(const QString&)> importar;
};

// Built once, on first use. Each generator describes its fixed-length records with
// FormatoRegistro: a field name with offset and width, plus values for fields the row does not
// give.
const QList<Formato>& Formatos() {
    static const QList<Formato> formatos{
        {"HamIII", "VB98123.Log",
         [](int n) {
             // HamIII files are a 94-byte header record holding the own call and locator, followed
             // by one 94-byte record per contact.
             const FormatoRegistro cabecera{94, {{"indicativo", {0, 15}}, {"locator", {40, 6}}}, {}, '\0'};
             const FormatoRegistro contacto{
                 94,
                 {{"indicativo", {0, 15}}, {"fecha", {15, 8}}, {"hora", {23, 4}}, {"rsts", {27, 3}}, {"nrs", {30, 2}},
                  {"modo", {39, 1}}, {"locator", {40, 6}}},
                 {{"fecha", "19980503"}, {"rsts", "59"}},
                 '\0'};
             QByteArray b = cabecera.Registro({{"indicativo", "EA3XYZ"}, {"locator", "JN01AB"}});
             // The time steps one minute per contact and wraps daily: i = 75 gives hora '0115'.
             // nrs wraps at 65536, and the locator digits run from 10 to 89.
             for (int i = 0; i < n; ++i)
                 b += contacto.Registro({{"indicativo", Indicativo(i)},
                                         {"hora", Cifras(i / 60 % 24, 2) + Cifras(i % 60, 2)},
                                         {"nrs", i % 65536},
                                         {"modo", 1 + i % 9},
                                         {"locator", "JN" + Cifras(10 + i % 80, 2) + "AB"}});
             return b;
         },
         [](const QString& f) { return ImportarFicheroHamIII(f, kModos); }},
        {"UKWTest", "cq.bin",
         [](int n) {
             // UKWTest files are a 1144-byte settings record followed by one 60-byte record per
             // contact.
             const FormatoRegistro ajustes{1144, {{"indicativo", {0, 12}}, {"version", {23, 4}}}, {}, '\0'};
             const FormatoRegistro contacto{
                 60, {{"segundos", {0, 4}}, {"indicativo", {4, 12}}, {"rsts", {17, 3}}, {"rstr", {23, 6}},
                      {"locator", {30, 6}}, {"banda", {39, 1}}},
                 {}, '\0'};
             QByteArray b = ajustes.Registro({{"indicativo", "EA3XYZ"}, {"version", "4.07"}});
             // The seconds advance by 60 per contact. banda packs i % 8 into bits 3 to 5 and sets
             // bit 2 unless i is a multiple of 3: i = 5 gives 5 << 3 | 4 = 44. rsts alternates
             // between '59 ' and '599'.
             for (int i = 0; i < n; ++i)
                 b += contacto.Registro({{"segundos", 894201900 + 60 * i},
                                         {"indicativo", Indicativo(i)},
                                         {"rsts", i % 2 ? "599" : "59 "},
                                         {"rstr", "579001"},
                                         {"locator", "JN" + Cifras(10 + i % 80, 2) + "AB"},
                                         {"banda", (i % 8) << 3 | (i % 3 ? 4 : 0)}});
             return b;
         },
         [](const QString& f) { return ImportarFicheroUKWTest(f, kQRG); }},
        {"FastLog", "dx.log",
         [](int n) {
             // FastLog files have no header, only 64-byte contact records. The band text rotates
             // through six values, some of them letters, and every fourth contact carries 'via
             // TROPO' as its note.
             const FormatoRegistro contacto{
                 64, {{"fecha", {0, 8}}, {"hora", {8, 4}}, {"banda", {12, 3}}, {"modo", {15, 3}},
                      {"indicativo", {18, 10}}, {"rsts", {28, 6}}, {"rstr", {34, 6}}, {"locator", {40, 6}},
                      {"nota", {46, 12}}, {"qsle", {58, 1}}},
                 {{"fecha", "05/03/99"}, {"modo", "SSB"}, {"rsts", "59"}, {"rstr", "57"}}};
             static const char* const kBandas[] = {"144", "432", "B", "28", "1K3", "A"};
             QByteArray b;
             for (int i = 0; i < n; ++i)
                 b += contacto.Registro({{"hora", Cifras(i / 60 % 24, 2) + Cifras(i % 60, 2)},
                                         {"banda", kBandas[i % 6]},
                                         {"indicativo", Indicativo(i)},
                                         {"locator", "JN" + Cifras(10 + i % 80, 2) + "AB"},
                                         {"nota", i % 4 ? "------------" : "via TROPO"},
                                         {"qsle", i % 3 ? "S" : " "}});
             return b;
         },
         [](const QString& f) { return ImportarFicheroFastLog(f); }},
    };
    return formatos;
}

// qFatal ends the process, so a caller always gets a real entry back. The data rows take every
// name from Formatos.
const Formato& FormatoLlamado(const QString& nombre) {
    for (const Formato& f : Formatos())
        if (nombre == QLatin1String(f.nombre)) return f;
    qFatal("no format %s", qPrintable(nombre));
}

// Resident memory in kB, read from the VmRSS line of Linux's /proc/self/status. It returns 0 when
// the file cannot be opened or the line is absent.
qint64 MemoriaKB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:")) return l.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

}  // namespace

class TstRegistrosRobustez : public QObject {
    Q_OBJECT

    EntornoImportacion e_;
    // Holds the files the tests write. QTemporaryDir removes it together with the test object.
    QTemporaryDir carpeta_;

    // Imports under the importer's edge as the list window has it: a
    // failure is an error with its message.
    importacion::Resultado Importar(const Formato& f, const QString& ruta, QString* error = nullptr) {
        // Clears the messages so that those seen afterwards belong to this import alone.
        e_.mensajes.clear();
        try {
            return f.importar(ruta);
        } catch (const vb::Error& e) {
            if (error) *error = e.description();
            // A thrown vb::Error becomes FormatoMal, so callers test a single result. Its
            // description reaches the caller only when error is given.
            return importacion::Resultado::FormatoMal;
        }
    }

private slots:
    void init() { e_.Abrir(); }
    void cleanup() { e_.Cerrar(); }

    // Thousands of mutated files (MAREL_FUZZ_VUELTAS per format, 600 by
    // default): cut, bytes changed, bytes inserted, records swapped. Whole
    // or nothing, and the counters a recount's.
    void Mutaciones_data() {
        QTest::addColumn<QString>("formato");
        for (const Formato& f : Formatos()) QTest::newRow(f.nombre) << QString::fromLatin1(f.nombre);
    }
    void Mutaciones() {
        QFETCH(QString, formato);
        const Formato& f = FormatoLlamado(formato);
        const QByteArray bueno = f.generar(12);
        const QString ruta = carpeta_.filePath(QLatin1String(f.fichero));
        // MAREL_FUZZ_VUELTAS overrides the 600 rounds. The fixed seed 37 makes every run produce
        // the same mutations, so a failing round number can be replayed.
        const int vueltas = qEnvironmentVariableIsSet("MAREL_FUZZ_VUELTAS") ? qEnvironmentVariableIntValue("MAREL_FUZZ_VUELTAS") : 600;
        QRandomGenerator azar(37);
        e_.respuesta = vb::vbYes;
        for (int vuelta = 0; vuelta < vueltas; ++vuelta) {
            QByteArray b = bueno;
            // The five mutations take turns: a cut at a random length, up to 12 random bytes
            // overwritten, a run of 1 to 89 equal bytes inserted, up to 30 bytes set to 0 or 0xFF,
            // and 1 to 2999 random bytes either alone or after a random prefix.
            switch (vuelta % 5) {
            case 0: b.truncate(azar.bounded(b.size())); break;
            case 1:
                for (int k = 0; k < 1 + azar.bounded(12); ++k) b[azar.bounded(b.size())] = char(azar.bounded(256));
                break;
            case 2: b.insert(azar.bounded(b.size()), QByteArray(azar.bounded(1, 90), char(azar.bounded(256)))); break;
            case 3:
                for (int k = 0; k < 1 + azar.bounded(30); ++k) b[azar.bounded(b.size())] = char(azar.bounded(2) ? 0 : 0xFF);
                break;
            default: {
                QByteArray basura(azar.bounded(1, 3000), '\0');
                for (char& c : basura) c = char(azar.bounded(256));
                b = azar.bounded(2) ? basura : b.left(azar.bounded(b.size())) + basura;
            }
            }
            GuardarFichero(ruta, b);
            // The row count is taken before and after the import to tell a whole import from
            // nothing.
            const int antes = Contactos();
            QString error;
            const importacion::Resultado r = Importar(f, ruta, &error);
            const int despues = Contactos();
            const QString contexto = QStringLiteral("%1 mutation %2: %3 %4").arg(formato).arg(vuelta).arg(error, e_.Textos().join('|'));
            // An imported file must add rows and leave counters equal to a recount. The log is
            // then emptied and the counters recalculated, so the next round starts from zero.
            if (r == importacion::Resultado::Importado) {
                QVERIFY2(despues > antes, qPrintable(contexto));
                const QString contados = Contadores();
                QCOMPARE(Recuento(), contados);
                BDLog.execute(QStringLiteral("DELETE FROM Log"));
                RecalcularContadores();
            } else {
                // Any other result must leave the row count unchanged, and a format error's
                // message must name the file.
                QVERIFY2(despues == antes, qPrintable(contexto));
                if (r == importacion::Resultado::FormatoMal) QVERIFY2(error.contains(f.fichero), qPrintable(contexto));
            }
        }
        // After all rounds, SQLite's integrity check must still answer 'ok'.
        QCOMPARE(BDLog.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }

    // Sparse files of several GB, of zeros alone or with whole contacts in
    // front: a message at the first zero record, nothing stored, the memory
    // flat.
    void FicherosEnormes_data() {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<int>("delante");
        for (const Formato& f : Formatos()) {
            QTest::newRow(qPrintable(QStringLiteral("%1 zeros").arg(f.nombre))) << QString::fromLatin1(f.nombre) << 0;
            QTest::newRow(qPrintable(QStringLiteral("%1 contacts then zeros").arg(f.nombre))) << QString::fromLatin1(f.nombre) << 3;
        }
    }
    void FicherosEnormes() {
        QFETCH(QString, formato);
        QFETCH(int, delante);
        const Formato& f = FormatoLlamado(formato);
        const QString ruta = carpeta_.filePath(QLatin1String(f.fichero));
        QFile fichero(ruta);
        QVERIFY(fichero.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (delante) fichero.write(f.generar(delante));
        // Extends the file to 3 GiB. The added bytes read as zeros, so the importer meets a zero
        // record right after any whole contacts.
        QVERIFY(fichero.resize(qint64(3) << 30));
        fichero.close();
        e_.respuesta = vb::vbYes;
        const qint64 memoria = MemoriaKB();
        QString error;
        const importacion::Resultado r = Importar(f, ruta, &error);
        // Either a format error or an empty result is accepted, but one of them must leave a
        // message.
        QVERIFY2(r == importacion::Resultado::FormatoMal || r == importacion::Resultado::Vacio, qPrintable(error));
        QVERIFY2(!error.isEmpty() || !e_.mensajes.isEmpty(), "no message");
        QCOMPARE(Contactos(), 0);
        QCOMPARE(Contadores(), QString());
        // Resident memory may grow by less than 64 MB, far below the file's size, so the file
        // cannot have been read whole into memory.
        QVERIFY2(MemoriaKB() - memoria < 64 * 1024, qPrintable(QString::number(MemoriaKB() - memoria)));
        QFile::remove(ruta);
    }

    // A child killed while it imports 60,000 records leaves the log as it
    // was or with every record, and its counters a recount's.
    void MatadoAMitad_data() {
        QTest::addColumn<QString>("formato");
        for (const Formato& f : Formatos()) QTest::newRow(f.nombre) << QString::fromLatin1(f.nombre);
    }
    void MatadoAMitad() {
        QFETCH(QString, formato);
        const Formato& f = FormatoLlamado(formato);
        const QString ruta = carpeta_.filePath(QLatin1String(f.fichero));
        GuardarFichero(ruta, f.generar(60000));
        importacion_matada::Comprobar(e_.carpeta->path(), ruta, 60000, {0, 400, 1500, -1}, formato);
    }
};

// main replaces a QtTest macro because the same binary also runs as the child. When EsHijo returns
// true, this process only imports the file with the named format and exits with codigo.
int main(int argc, char* argv[]) {
    vb::Application app(argc, argv);
    int codigo;
    const auto importar = [](const QString& fichero, const QString& formato) { FormatoLlamado(formato).importar(fichero); };
    if (importacion_matada::EsHijo(argc, argv, importar, codigo)) return codigo;
    // Set after the child check, so only the test run gets this attribute.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstRegistrosRobustez t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_registrosrobustez.moc"
