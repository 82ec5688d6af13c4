// Every summary kind, the statistics and the label selection run over one
// generated log of a few thousand contacts, their whole output compared
// with a fingerprint of the output as it stands: a change in how the
// summaries read the log must not move a single byte of what they write.
//
// Set MAREL_HUELLAS=1 to print the table of fingerprints instead of
// checking it, and MAREL_HUELLAS_DIR=<folder> to keep every output there
// (to compare two builds with diff).

#include <QtTest>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <functional>
#include <memory>

#include "BasesDePrueba.h"
#include "LogGenerado.h"
#include "ProgramFolder.h"
#include "PruebaPrincipal.h"
#include "ResumenesDePrueba.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "reports/Diplomas.h"
#include "reports/Estadisticas.h"
#include "reports/Resumen.h"
#include "reports/Resumenes.h"

namespace {

// The fingerprints hold only for this count together with the other arguments GenerarLog gets in
// init.
constexpr int kContactos = 4000;

// Where a case sends its output, and so how salidaEntera gathers it: a file read back, the grid
// list, the recorded printer calls, the statistics arrays, or the QSL queue together with the Log
// marks.
enum class Destino { Fichero, Mapa, Impresora, Grafico, Cola };

// One fingerprinted run: row name, summary kind, destination, an optional change to the test
// options and the expected fingerprint. An empty ajustar leaves the defaults as they are.
struct Caso {
    const char* nombre;
    const char* resumen;
    Destino destino;
    std::function<void(OpcionesResumen&)> ajustar;
    const char* huella;  // SHA-1 of the output, as written by the summaries before their reading was changed
};

// The narrow date range shared by several cases; some cases pass it whole as their ajustar.
void Estrecho(OpcionesResumen& o) {
    o.Desde = QStringLiteral("15/03/2001");
    o.Hasta = QStringLiteral("20/09/2002");
}

// The titles as written since a summary of all bands says "en todas las
// bandas" and one with no distance asked leaves the distance out; the
// contact list's rules take its distance mark.
const Caso kCasos[] = {
    {"QSOs", "QSOs", Destino::Fichero, {}, "20bea39216e3d12a030bcf34006796a01486e7aa"},
    {"QSOs estrecho 20 m. 500 km", "QSOs", Destino::Fichero,
     [](OpcionesResumen& o) {
         Estrecho(o);
         o.Banda = QStringLiteral("20 m.");
         o.Distancia = QStringLiteral("500");
     },
     "11c9983ac475e510d8a10cbea8924c597de64c7d"},
    {"QSOs confirmados CW", "QSOs", Destino::Fichero,
     [](OpcionesResumen& o) {
         o.Trabajadas = QLatin1Char('C');
         o.Modo = QStringLiteral("CW");
     },
     "ea0d61c9cfcc4d88c5ede2021b457f9682f2409b"},
    {"QSOs al mapa", "QSOs", Destino::Mapa, {}, "e89057ae03f1b61b2beb910371d275f3d983f214"},
    // The printed outputs as written since printed summaries keep a margin
    // from the paper's edges (the same lines, a quarter of an inch in).
    {"QSOs a la impresora", "QSOs", Destino::Impresora, Estrecho, "124a98a63b1413d63f9f4095d61ece1a7a6e5e29"},
    {"Iniciales", "Iniciales", Destino::Fichero, {}, "4a464a5f9f33b53b9d1fb6ec85e2ea7ed58cf2e7"},
    {"Iniciales confirmados", "Iniciales", Destino::Fichero,
     [](OpcionesResumen& o) { o.Trabajadas = QLatin1Char('C'); }, "c08ebf521fea0ec1a4d49914471cd4cae7835b4e"},
    {"Cuadriculas", "Cuadriculas", Destino::Fichero, {}, "64c2ce67ee127da1bf669e8823cb98a601bc5cfb"},
    {"Cuadriculas estrecho fonia", "Cuadriculas", Destino::Fichero,
     [](OpcionesResumen& o) {
         Estrecho(o);
         o.Modo = o.TextoFonia;
     },
     "80977863de5035d6795481c19c6ec23fc5b430f1"},
    {"Cuadriculas al mapa", "Cuadriculas", Destino::Mapa, {}, "82da18b49fd3d06e109193c3cae3fd92ad7a4af4"},
    {"Prefijos", "Prefijos", Destino::Fichero, {}, "1a4396df77323b634333c0b39379cae8fb9f04cc"},
    {"DXCC", "DXCC", Destino::Fichero, {}, "2ae7efc8c21a0ed2845bddcc21f7c21dcb33a204"},
    {"DXCC pendientes", "DXCC", Destino::Fichero, [](OpcionesResumen& o) { o.Trabajadas = QLatin1Char('P'); },
     "c41b8704a398b640a7a34fa29addd0f794b259b1"},
    {"ZonasCQ", "ZonasCQ", Destino::Fichero, {}, "1162659155ef3a774f5a3fc5b78fa8f5e765bc41"},
    {"Continentes", "Continentes", Destino::Fichero, {}, "4549c1900187a06f0546f355d7cf6701a7961ad6"},
    {"Provincias", "Provincias", Destino::Fichero, {}, "43ce392fc61d1323b0dedda362f63acca6720130"},
    {"Diploma IOTA", "Diploma02", Destino::Fichero, {}, "f5d2e3ff5c9037c3b736bdcbc9a5c5b24003bccb"},
    {"Diploma TPEA", "Diploma03", Destino::Fichero, {}, "753cfdc10a0db89e9783d90064d79b6989321b65"},
    {"Estado DXCC", "DXCC", Destino::Fichero, [](OpcionesResumen& o) { o.Diploma = -1; },
     "43f0731b9cb2519c105ba759a7a8d61a354ea580"},
    {"Estado IOTA", "Diploma02", Destino::Fichero, [](OpcionesResumen& o) { o.Diploma = -1; },
     "1877d6aa9ddd516cfa98fadbba4928390a9ef99e"},
    {"Listado", "Listado", Destino::Fichero, {}, "506dfb0040e7204cdd468968d31cf8ea0accbf4e"},
    {"Listado estrecho 2 m.", "Listado", Destino::Fichero,
     [](OpcionesResumen& o) {
         Estrecho(o);
         o.Banda = QStringLiteral("2 m.");
     },
     "36a97fa0c3bdc053bc7384aeb2119b713a9de713"},
    {"Listado a la impresora", "Listado", Destino::Impresora, Estrecho, "07df23f787b8f52dd1bfed5e739cf4daa30ec7a7"},
    {"Aperturas", "Aperturas", Destino::Fichero, {}, "86df3ed99153be562fbaf6619a1e9c5a8a032ad0"},
    {"Aperturas 6 m. Es", "Aperturas", Destino::Fichero,
     [](OpcionesResumen& o) {
         o.Banda = QStringLiteral("6 m.");
         o.Propa = QStringLiteral("ES");
     },
     "e8dda3401311a6a2279455ebde6d74c9d1578f12"},
    {"ActivityDX", "ActivityDX", Destino::Fichero,
     [](OpcionesResumen& o) {
         o.Anyo = QStringLiteral("2005");
         o.Banda = QStringLiteral("2 m.");
         o.Modo = o.TextoMixto;
     },
     "3303648c1a07525776dac4e3b779ce56a41168a8"},
    {"ActivityDX al mapa", "ActivityDX", Destino::Mapa,
     [](OpcionesResumen& o) {
         o.Anyo = QStringLiteral("2005");
         o.Banda = QStringLiteral("2 m.");
         o.Modo = o.TextoMixto;
     },
     "f4b63a80ce948214403aa6c70a650e653c529db0"},
    {"MWS", "MWS", Destino::Fichero, [](OpcionesResumen& o) { o.Locator = QStringLiteral("JN11"); },
     "d01e886433ebfbfb0b2ace8aa32741a05d0d0cb6"},
    {"MWS al mapa 2200 km", "MWS", Destino::Mapa,
     [](OpcionesResumen& o) {
         o.Locator = QStringLiteral("JN11");
         o.Rango1000 = false;
     },
     "89d9b0f1bba2fdc33ee5766bdce2bafd306e30c8"},
    {"EstadisticasPropa", "EstadisticasPropa", Destino::Grafico, {}, "300914a5f70287b0b52b58db26b54f1fe7430ad8"},
    {"EstadisticasBanda", "EstadisticasBanda", Destino::Grafico, {}, "73bc92588f7b57d24377e6e8a32612801b03cd62"},
    {"EstadisticasBanda 1000 km fonia", "EstadisticasBanda", Destino::Grafico,
     [](OpcionesResumen& o) {
         o.Distancia = QStringLiteral("1000");
         o.Modo = o.TextoFonia;
     },
     "cbe086ab89be9787a24c2f6c8b4bbfb921c2d957"},
    {"Etiquetas", "Etiquetas", Destino::Cola, [](OpcionesResumen& o) { o.ImprimirQSL = QLatin1Char('N'); },
     "b99cd55059015fc77ddc4375d3fbd5c6765d2152"},
    {"Etiquetas marcadas 1000 km", "Etiquetas", Destino::Cola,
     [](OpcionesResumen& o) {
         o.ImprimirQSL = QLatin1Char('P');
         o.MarcarQSL = QLatin1Char('B');
         o.Distancia = QStringLiteral("1000");
     },
     "c1d3ebbff07703376952eb75b342b653c3c492ad"},
};

// The rows of a statement, each column as text and Null marked, one row a line.
QByteArray Volcado(const QString& sql) {
    // Each column is followed by '|', and nulls are written as <null> so they differ from empty
    // text; each row ends with a newline. Example: a row of 1, null and empty text gives
    // 1|<null>|| and a newline.
    QByteArray bytes;
    db::Statement st(BDLog.connection(), sql);
    while (st.step()) {
        for (int i = 0; i < st.columnCount(); ++i) {
            bytes += st.isNull(i) ? QByteArray("<null>") : st.raw(i).toString().toUtf8();
            bytes += '|';
        }
        bytes += '\n';
    }
    return bytes;
}

// Writes one line per text drawn, with document, page, position, bold flag, font name and text.
// Then comes one line per page setup, and last the number of documents ended, with no newline
// after it. The two-argument arg call fills %6 and %7 together.
QByteArray Impreso(const vb::RecordingPrinter& p) {
    QByteArray bytes;
    for (const auto& t : p.texts)
        bytes += QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                     .arg(t.document)
                     .arg(t.page)
                     .arg(t.x)
                     .arg(t.y)
                     .arg(t.font.Bold)
                     .arg(t.font.Name, t.text)
                     .toUtf8();
    for (const auto& s : p.pages)
        bytes += QStringLiteral("pagina %1 %2 %3\n").arg(s.page).arg(s.paperSize).arg(s.orientation).toUtf8();
    bytes += QByteArray::number(p.documentsEnded);
    return bytes;
}

}  // namespace

// One data-driven slot runs every entry of kCasos.
class TestGuardaResumenes : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void salidaEntera_data();
    void salidaEntera();

private:
    std::unique_ptr<ProgramFolder> carpeta_;
};

// Every case gets fresh bases and regenerates the same log, so each starts from identical rows
// even after an earlier case wrote QSL marks. Message boxes answer OK and any visible modal form
// is unloaded at once, so no run waits for input.
void TestGuardaResumenes::init() {
    carpeta_ = std::make_unique<ProgramFolder>();
    AbrirBasesParaResumenes(*carpeta_);
    LocatorHabitual = QStringLiteral("JN11CK");
    vb::SetMessageResponder([](const vb::MessageRecord&) { return int(vb::vbOK); });
    vb::SetModalHook([](vb::Form& f) {
        if (f.isVisible()) f.Unload();
    });
    BDConfig.execute(
        QStringLiteral("UPDATE Configuracion SET IndicativoPrincipal = 'EA3QQQ', Locator = 'JN11CK', "
                       "OtrosLocators = '', SacarAvisoCola = 1"));
    GenerarLog(BDLog, kContactos, 29);
    // References for two awards: one held in its column, one (the Spanish
    // provinces) mostly taken from the square.
    BDLog.execute(QStringLiteral("UPDATE Log SET Diploma2 = printf('EU-%03d', (rowid * 7) % 230) WHERE rowid % 3 = 0"));
    // Every third row gets a Diploma2 reference from (rowid * 7) % 230 in three digits: rowid 3
    // gives 21, written EU-021. Every 97th row gets B in Diploma3.
    BDLog.execute(QStringLiteral("UPDATE Log SET Diploma3 = 'B' WHERE rowid % 97 = 0"));
    NombrarDiploma(2, QStringLiteral("IOTA"), QStringLiteral("Islands"));
    NombrarDiploma(3, QStringLiteral("TPEA"), QStringLiteral("Provincias"));
    // The two awards are named before this load, so the loaded list includes them.
    CargarDiplomas();
}

void TestGuardaResumenes::cleanup() {
    vb::FreeInstances();
    vb::SetMessageResponder({});
    vb::SetModalHook({});
    // Also drops the recording printer set up by the printed cases.
    vb::SetPrinter({});
    CerrarBasesDePrueba();
    carpeta_.reset();
}

void TestGuardaResumenes::salidaEntera_data() {
    QTest::addColumn<int>("caso");
    // One row per case, named after it, carrying its index into kCasos.
    for (int i = 0; i < int(std::size(kCasos)); ++i) QTest::newRow(kCasos[i].nombre) << i;
}

void TestGuardaResumenes::salidaEntera() {
    QFETCH(int, caso);
    const Caso& c = kCasos[caso];
    OpcionesResumen o = OpcionesDePrueba(QString::fromLatin1(c.resumen));
    if (EsTipoDiploma(o.Resumen)) {
        // Award kinds carry their number in the last two characters: Diploma02 gives 2, named
        // IOTA, and any other gives TPEA.
        o.NroDiplomaResumen = o.Resumen.right(2).toInt();
        o.DescCortaResumen = o.NroDiplomaResumen == 2 ? QStringLiteral("IOTA") : QStringLiteral("TPEA");
    }
    // The case's change runs after the award fields are set, so it can override them.
    if (c.ajustar) c.ajustar(o);
    const ProcedimientoResumen p = ProcedimientoDe(o.Resumen);
    ListaDeCuadriculas l;
    QByteArray salida;
    switch (c.destino) {
        case Destino::Fichero: {
            // The summary writes this file, which is then read back whole as raw bytes.
            const QString fichero = carpeta_->file(QStringLiteral("salida.txt"));
            QVERIFY(p.conDestino(o, fichero, l));
            QFile f(fichero);
            QVERIFY(f.open(QIODevice::ReadOnly));
            salida = f.readAll();
            break;
        }
        case Destino::Mapa:
            QVERIFY(p.conDestino(o, kDestinoMapa, l));
            // The map destination fills the grid list, whose lines joined by newlines are the
            // output.
            salida = l.Lista().join(QLatin1Char('\n')).toUtf8();
            break;
        case Destino::Impresora: {
            // The recording printer is set up before the run so every printer call reaches it.
            vb::RecordingPrinter& impresora = vb::RecordPrinting();
            QVERIFY(p.conDestino(o, kDestinoImpresora, l));
            salida = Impreso(impresora);
            break;
        }
        case Destino::Grafico:
            QVERIFY(p.sinDestino(o));
            // One line per statistics label with its count; value(i) gives 0 where the counts are
            // shorter than the labels.
            for (int i = 0; i < RotulosEstadistica.size(); ++i)
                salida += (RotulosEstadistica.at(i) + QLatin1Char(' ') + QString::number(CuentasEstadistica.value(i)) +
                           QLatin1Char('\n'))
                              .toUtf8();
            break;
        case Destino::Cola:
            QVERIFY(p.sinDestino(o));
            // The queue rows, then the QSLE mark of every log row, so cases that mark contacts
            // show their marks too.
            salida = Volcado(QStringLiteral("SELECT * FROM ColaQSLs ORDER BY rowid")) +
                     Volcado(QStringLiteral("SELECT NroRegistro, QSLE FROM Log ORDER BY NroRegistro"));
            break;
    }
    // Guards against a run that writes nothing still passing its comparison.
    QVERIFY(salida.size() > 0);
    // Outputs that name the day they were made are fingerprinted as of the
    // day the fingerprints were taken.
    salida.replace(QDateTime::currentDateTime().date().toString(QStringLiteral("dd/MM/yyyy")).toLatin1(),
                   QByteArrayLiteral("15/12/2026"));
    // SHA-1 of the bytes in lowercase hex, the form the table holds.
    const QString huella = QString::fromLatin1(QCryptographicHash::hash(salida, QCryptographicHash::Sha1).toHex());
    const QString dir = qEnvironmentVariable("MAREL_HUELLAS_DIR");
    // Saving happens before the comparison and independently of it, so a failing case still leaves
    // its output for diff.
    if (!dir.isEmpty()) {
        QFile f(QDir(dir).filePath(QString::fromLatin1(c.nombre) + QStringLiteral(".txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(salida);
    }
    // In print mode the line gives name, fingerprint and byte count, and the comparison is
    // skipped.
    if (qEnvironmentVariableIsSet("MAREL_HUELLAS")) {
        qInfo("HUELLA %s %s %lld", c.nombre, qPrintable(huella), static_cast<long long>(salida.size()));
        return;
    }
    QCOMPARE(huella, QString::fromLatin1(c.huella));
}

MAREL_TEST_MAIN(TestGuardaResumenes)
#include "tst_guardaresumenes.moc"
