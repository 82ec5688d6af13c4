/*
 * Checks the band look-ups and filters of the radio module against a small hand-built band table,
 * or against the table loaded from tablas.mdb. The band table lives in the global lists
 * BandaNombre, BandaQRGInicio and BandaQRGFin. Before each test, init opens tablas.mdb in a new
 * program folder, loads the test bands and choice texts, and captures every message box; cleanup
 * undoes this. Data-driven rows cover frequency look-ups, band edges, ADIF names, SQL filter
 * fragments for the log, emission modes and satellite mode frequencies. Filters and satellite
 * parsing run under a locale set by the Regional guard, including one whose decimal separator is a
 * comma.
 */
#include <QtTest>

#include <QLocale>

#include <clocale>
#include <memory>

#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "db/Recordset.h"
#include "platform/MsgBox.h"
#include "radio/Bandas.h"

namespace {

// One row of a band table: its name and its lower and upper edges in MHz, both edges inclusive as
// banda_data shows.
struct Banda {
    const char* nombre;
    double inicio;
    double fin;
};

// A band table with touching bands (6 m. and 4 m. share 52 MHz) and an edge
// that is no whole number (10 m. starts at 28.5), closed by the empty element.
void EstablecerBandas(std::initializer_list<Banda> bandas) {
    // The three lists are parallel: index i of each describes the same band, so all three are
    // cleared and filled together.
    BandaNombre.clear();
    BandaQRGInicio.clear();
    BandaQRGFin.clear();
    for (const Banda& b : bandas) {
        BandaNombre.append(QString::fromUtf8(b.nombre));
        BandaQRGInicio.append(b.inicio);
        BandaQRGFin.append(b.fin);
    }
    // The closing element goes into all three lists, so their lengths stay equal.
    BandaNombre.append(QString());
    BandaQRGInicio.append(0.0);
    BandaQRGFin.append(0.0);
}

void BandasDePrueba() {
    // The rows are in rising order of frequency, as BandasDeTablas reads them from the database.
    EstablecerBandas({{"160 m.", 1.8, 2.0},
                      {"80 m.", 3.5, 3.8},
                      {"40 m.", 7.0, 7.1},
                      {"30 m.", 10.1, 10.15},
                      {"20 m.", 14.0, 14.35},
                      {"15 m.", 21.0, 21.45},
                      {"10 m.", 28.5, 29.7},
                      {"6 m.", 50.0, 52.0},
                      {"4 m.", 52.0, 54.0},
                      {"2 m.", 144.0, 146.0}});
}

// The band table as the start-up loads it from tablas.mdb.
void BandasDeTablas() {
    BandaNombre.clear();
    BandaQRGInicio.clear();
    BandaQRGFin.clear();
    // ORDER BY QRGInicio gives the lists the same rising order as the hand-built table. An empty
    // Bandas table leaves only the closing element.
    for (db::Recordset rs =
             BDTablas.openRecordset(QStringLiteral("SELECT Nombre, QRGInicio, QRGFin FROM Bandas ORDER BY QRGInicio"));
         !rs.eof(); rs.moveNext()) {
        BandaNombre.append(rs.text(QStringLiteral("Nombre")));
        BandaQRGInicio.append(rs.field(QStringLiteral("QRGInicio")).toDouble());
        BandaQRGFin.append(rs.field(QStringLiteral("QRGFin")).toDouble());
    }
    BandaNombre.append(QString());
    BandaQRGInicio.append(0.0);
    BandaQRGFin.append(0.0);
}

void TextosDePrueba() {
    // These are the labels that filtro and filtroEnConsulta give ConstruirFiltroBanda as choices.
    // Their data rows repeat the same strings, so a change here must be made there too.
    TextoTodas = QStringLiteral("Todas");
    TextoTodasMenos50Mhz = QStringLiteral("Todas menos 50 MHz");
    TextoNoWarc = QStringLiteral("No WARC");
    TextoSatelite = QStringLiteral("Satélite");
}

// Sets the C library's and Qt's locale for as long as it lives.
class Regional {
public:
    // anterior_ records the Qt default locale before it is replaced, so the destructor can bring
    // it back.
    explicit Regional(const QString& nombre) : anterior_(QLocale()) {
        // setlocale returns null when the system lacks the named locale. The tests check valido()
        // so that a missing locale fails instead of running under C.
        valido_ = std::setlocale(LC_ALL, nombre.toLatin1().constData()) != nullptr;
        // Qt takes the name without its encoding suffix, so es_ES.UTF-8 becomes es_ES. C maps to
        // QLocale::c().
        QLocale::setDefault(nombre == QLatin1String("C") ? QLocale::c()
                                                         : QLocale(nombre.section(QLatin1Char('.'), 0, 0)));
    }
    ~Regional() {
        // The C library locale goes back to C, not to whatever was set before. Qt's default is
        // restored from anterior_.
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(anterior_);
    }
    bool valido() const { return valido_; }

private:
    QLocale anterior_;
    bool valido_ = false;
};

// Expected fragment for the No WARC choice: the ranges of 10, 15, 20, 40 and 80 m. of the test
// table, highest first, joined by OR in one parenthesis. Each comparison has two blanks after it,
// and numbers have no trailing zeros, e.g. 21 rather than 21.0.
const QString kNoWarc = QStringLiteral(
    "AND (Frecuencia >=  28.5 AND Frecuencia <=  29.7 OR Frecuencia >=  21 AND Frecuencia <=  21.45 OR "
    "Frecuencia >=  14 AND Frecuencia <=  14.35 OR Frecuencia >=  7 AND Frecuencia <=  7.1 OR "
    "Frecuencia >=  3.5 AND Frecuencia <=  3.8) ");

}  // namespace

class TestBandas : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void banda_data();
    void banda();
    void bandaQueEmpiezaEnCero();
    void bordes_data();
    void bordes();
    void sinElementoVacio();

    void bandaADIF_data();
    void bandaADIF();
    void deADIF_data();
    void deADIF();
    void nombreADIFVacio();

    void filtro_data();
    void filtro();
    void filtroEnConsulta_data();
    void filtroEnConsulta();

    void emision_data();
    void emision();
    void satelite_data();
    void satelite();

private:
    std::unique_ptr<ProgramFolder> carpeta_;
    QList<vb::MessageRecord> mensajes_;
};

// Runs before every test, so each test starts with a new ProgramFolder, Idioma 1, an empty text
// cache and the test band table. The responder stores each message box and answers OK, so nothing
// waits on a dialog and satelite can inspect what was shown.
void TestBandas::init() {
    carpeta_ = std::make_unique<ProgramFolder>();
    BDTablas = db::Database::open(carpeta_->file(QStringLiteral("tablas.mdb")), db::OpenMode::Exclusive);
    VaciarCacheTextos();
    Idioma = 1;
    BandasDePrueba();
    TextosDePrueba();
    mensajes_.clear();
    vb::SetMessageResponder([this](const vb::MessageRecord& m) {
        mensajes_.append(m);
        return int(vb::vbOK);
    });
}

// BDLog is closed here because filtroEnConsulta opens it. Both databases are closed before the
// folder holding their files is released.
void TestBandas::cleanup() {
    vb::SetMessageResponder({});
    BDLog.close();
    BDTablas.close();
    carpeta_.reset();
}

void TestBandas::banda_data() {
    QTest::addColumn<double>("frecuencia");
    QTest::addColumn<QString>("banda");

    // Edges count at both ends: 14.0 and 14.35 are in 20 m. The value 14.3500001 falls outside,
    // with no tolerance.
    QTest::newRow("inside") << 14.2 << "20 m.";
    QTest::newRow("lower edge") << 14.0 << "20 m.";
    QTest::newRow("upper edge") << 14.35 << "20 m.";
    QTest::newRow("just above") << 14.3500001 << "";
    // 52.0 is both the end of 6 m. and the start of 4 m. The look-up answers 6 m., and only values
    // above 52 reach 4 m.
    QTest::newRow("shared edge goes to the lower band") << 52.0 << "6 m.";
    QTest::newRow("above the shared edge") << 52.5 << "4 m.";
    QTest::newRow("no frequency") << 0.0 << "";
    QTest::newRow("between bands") << 100.0 << "";
    QTest::newRow("last band") << 145.5 << "2 m.";
}

void TestBandas::banda() {
    QFETCH(double, frecuencia);
    QFETCH(QString, banda);
    QCOMPARE(ObtenerBanda(frecuencia), banda);
}

void TestBandas::bandaQueEmpiezaEnCero() {
    // With a band starting at 0.0, a zero frequency finds that band, so zero has no special
    // meaning in the look-up.
    EstablecerBandas({{"LF", 0.0, 0.2}, {"160 m.", 1.8, 2.0}});
    QCOMPARE(ObtenerBanda(0.0), QStringLiteral("LF"));
}

void TestBandas::bordes_data() {
    QTest::addColumn<QString>("banda");
    QTest::addColumn<double>("inicio");
    QTest::addColumn<double>("fin");

    QTest::newRow("2 m.") << "2 m." << 144.0 << 146.0;
    QTest::newRow("10 m.") << "10 m." << 28.5 << 29.7;
    // Names match exactly, letter case included. An unknown or empty name gives 0.0 for both
    // edges.
    QTest::newRow("letter case counts") << "2 M." << 0.0 << 0.0;
    QTest::newRow("unknown") << "3 m." << 0.0 << 0.0;
    QTest::newRow("empty") << "" << 0.0 << 0.0;
}

void TestBandas::bordes() {
    QFETCH(QString, banda);
    QFETCH(double, inicio);
    QFETCH(double, fin);
    QCOMPARE(ObtenerQRGInicio(banda), inicio);
    QCOMPARE(ObtenerQRGFin(banda), fin);
}

void TestBandas::sinElementoVacio() {
    // The last band still counts when the empty element after it is missing.
    BandaNombre.removeLast();
    BandaQRGInicio.removeLast();
    BandaQRGFin.removeLast();
    // 145.0 lies in 2 m., which is now the final element, so the look-up must reach the list's end
    // without a closing element to stop at.
    QCOMPARE(ObtenerBanda(145.0), QStringLiteral("2 m."));
    QCOMPARE(ObtenerQRGFin(QStringLiteral("2 m.")), 146.0);
}

void TestBandas::bandaADIF_data() {
    QTest::addColumn<double>("frecuencia");
    QTest::addColumn<QString>("adif");

    // These frequencies are resolved against the database table, which holds bands the test table
    // lacks, such as the one at 223.0. Neither 100.0 nor 0.0 lies in any band.
    QTest::newRow("2 m.") << 145.0 << "2m";
    QTest::newRow("20 m.") << 14.2 << "20m";
    QTest::newRow("comma in the band name") << 223.0 << "1.25m";
    QTest::newRow("no band") << 100.0 << "";
    QTest::newRow("no frequency") << 0.0 << "";
}

void TestBandas::bandaADIF() {
    QFETCH(double, frecuencia);
    QFETCH(QString, adif);
    // Loads the database band table first, since the hand-built one from init has no band at
    // 223.0.
    BandasDeTablas();
    QCOMPARE(ObtenerBandaADIF(frecuencia), adif);
}

void TestBandas::deADIF_data() {
    QTest::addColumn<QString>("adif");
    QTest::addColumn<QString>("banda");

    // Runs without BandasDeTablas: 70 cm. is absent from the test lists yet is found. ADIF names
    // match regardless of letter case.
    QTest::newRow("2m") << "2m"
                        << "2 m.";
    QTest::newRow("letter case ignored") << "2M"
                                         << "2 m.";
    QTest::newRow("70cm") << "70CM"
                          << "70 cm.";
    QTest::newRow("unknown") << "3m"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
    // Text with quotes is matched as a plain value and finds no band.
    QTest::newRow("quote stays a value") << "2m' OR '1'='1"
                                         << "";
}

void TestBandas::deADIF() {
    QFETCH(QString, adif);
    QFETCH(QString, banda);
    QCOMPARE(ObtenerBandaDeADIF(adif), banda);
}

void TestBandas::nombreADIFVacio() {
    BandasDeTablas();
    // Clearing NombreADIF after the lists are loaded still changes the answer. So the ADIF name is
    // read from Bandas at each call, and a NULL comes back as a null QString.
    BDTablas.execute(QStringLiteral("UPDATE Bandas SET NombreADIF = NULL WHERE Nombre = ?"), {QStringLiteral("2 m.")});
    QCOMPARE(ObtenerBandaADIF(145.0), QString());
}

void TestBandas::filtro_data() {
    QTest::addColumn<QString>("regional");
    QTest::addColumn<QString>("eleccion");
    QTest::addColumn<QString>("filtro");

    // Every row is added once per locale and named by locale and case, so each filter must come
    // out identical under C and under the comma-decimal es_ES.
    for (const char* r : {"C", "es_ES.UTF-8"}) {
        const QString regional = QString::fromLatin1(r);
        // fila starts a row with its locale column and returns it, so the caller can stream in the
        // choice and the expected filter.
        const auto fila = [&](const char* caso) -> QTestData& { return QTest::addRow("%s, %s", r, caso) << regional; };
        fila("band") << "2 m."
                     << "AND Frecuencia >=  144 AND Frecuencia <=  146 ";
        fila("decimal edge") << "10 m."
                             << "AND Frecuencia >=  28.5 AND Frecuencia <=  29.7 ";
        fila("all") << "Todas"
                    << "";
        // Excludes the range of 6 m., 50 to 52, with strict comparisons so that both edges are
        // excluded.
        fila("all but 50 MHz") << "Todas menos 50 MHz"
                               << "AND (Frecuencia <  50 OR Frecuencia >  52) ";
        fila("non-WARC") << "No WARC" << kNoWarc;
        fila("satellite") << "Satélite"
                          << "AND TipoPropa = 'SAT' ";
        // An unknown band takes the 0.0 edges from ObtenerQRGInicio and ObtenerQRGFin, giving a
        // range that keeps only zero frequencies.
        fila("unknown band") << "3 m."
                             << "AND Frecuencia >=  0 AND Frecuencia <=  0 ";
        // A choice carrying SQL is looked up as a band name and finds none, so it yields the same
        // zero range. Its text never appears in the fragment.
        fila("choice never pasted") << "2 m.' OR 1=1 --"
                                    << "AND Frecuencia >=  0 AND Frecuencia <=  0 ";
    }
}

void TestBandas::filtro() {
    QFETCH(QString, regional);
    QFETCH(QString, eleccion);
    QFETCH(QString, filtro);
    const Regional r(regional);
    QVERIFY(r.valido());
    QCOMPARE(ConstruirFiltroBanda(eleccion), filtro);
}

void TestBandas::filtroEnConsulta_data() {
    QTest::addColumn<QString>("eleccion");
    QTest::addColumn<int>("contactos");

    // Counts over the eight contacts inserted below: 10 m. keeps 28.6 but not 28.4, and all but 50
    // MHz drops only 50.1. No WARC keeps 3.6, 7.05 and 28.6 and drops 10.12 of 30 m. Only 145.9 is
    // SAT, and the unknown band's zero range keeps the 0.0 contact.
    QTest::newRow("band") << "10 m." << 1;
    QTest::newRow("all") << "Todas" << 8;
    QTest::newRow("all but 50 MHz") << "Todas menos 50 MHz" << 7;
    QTest::newRow("non-WARC") << "No WARC" << 3;
    QTest::newRow("satellite") << "Satélite" << 1;
    QTest::newRow("unknown band keeps contacts without frequency") << "3 m." << 1;
}

// The fragment goes after a condition of a real query on Log and selects
// the contacts of the choice, under a comma-decimal locale.
void TestBandas::filtroEnConsulta() {
    QFETCH(QString, eleccion);
    QFETCH(int, contactos);
    const Regional r(QStringLiteral("es_ES.UTF-8"));
    QVERIFY(r.valido());
    // Opened only here and closed by cleanup.
    BDLog = db::Database::open(carpeta_->file(QStringLiteral("log.mdb")), db::OpenMode::Exclusive);
    const QList<QPair<double, QString>> log = {{3.6, "T"},  {7.05, "T"},    {10.12, "T"}, {28.6, "T"},
                                               {50.1, "T"}, {145.9, "SAT"}, {0.0, "T"},   {28.4, "T"}};
    for (const auto& [frecuencia, propa] : log)
        BDLog.execute(
            QStringLiteral("INSERT INTO Log (FechaHora, Estacion, Frecuencia, TipoPropa) VALUES (?, ?, ?, ?)"),
            {QStringLiteral("2024-05-01 10:00:00"), QStringLiteral("EA1QQQ"), frecuencia, propa});
    // The fragment begins with AND, so it must follow a condition; Estacion <> '' holds for every
    // inserted row.
    const QVariant n =
        BDLog.scalar(QStringLiteral("SELECT COUNT(*) FROM Log WHERE Estacion <> '' ") + ConstruirFiltroBanda(eleccion));
    QCOMPARE(n.toInt(), contactos);
}

void TestBandas::emision_data() {
    QTest::addColumn<QString>("emision");
    QTest::addColumn<QString>("modo");

    // Known codes are matched after trimming and upper-casing. An unknown code comes back exactly
    // as given, blanks included.
    QTest::newRow("trimmed and upper-cased") << " j3e "
                                             << "SSB";
    QTest::newRow("A1A") << "A1A"
                         << "CW";
    QTest::newRow("A3E") << "a3e"
                         << "AM";
    QTest::newRow("F3E") << "F3E"
                         << "FM";
    QTest::newRow("J3A") << "J3A"
                         << "SSB";
    QTest::newRow("A3J") << "A3J"
                         << "SSB";
    QTest::newRow("unknown comes back unchanged") << "PKT "
                                                  << "PKT ";
    QTest::newRow("empty") << ""
                           << "";
}

void TestBandas::emision() {
    QFETCH(QString, emision);
    QFETCH(QString, modo);
    QCOMPARE(EmisionAModo(emision), modo);
}

void TestBandas::satelite_data() {
    QTest::addColumn<QString>("modo");
    QTest::addColumn<double>("subida");
    QTest::addColumn<double>("bajada");
    QTest::addColumn<QString>("aviso");

    // Mode letters and K names are trimmed and matched in any letter case. Numeric text becomes
    // the uplink with a 0.0 downlink, and it is read with a dot as decimal point.
    QTest::newRow("mode A, lower case") << "a" << 145.0 << 29.0 << "";
    QTest::newRow("mode B") << "B" << 435.0 << 145.0 << "";
    QTest::newRow("mode J, blanks") << " j " << 145.0 << 435.0 << "";
    QTest::newRow("mode L") << "L" << 1269.0 << 435.0 << "";
    QTest::newRow("1K3") << "1k3" << 1296.0 << 0.0 << "";
    QTest::newRow("10K") << "10K" << 10000.0 << 0.0 << "";
    QTest::newRow("76K") << "76K" << 76000.0 << 0.0 << "";
    QTest::newRow("a number") << "145.95" << 145.95 << 0.0 << "";
    QTest::newRow("a number with blanks") << " 435 " << 435.0 << 0.0 << "";
    // An unknown mode gives 0.0 for both frequencies and one warning in all, though two functions
    // are called. The notice shows the mode trimmed and upper-cased.
    QTest::newRow("unknown") << "X" << 0.0 << 0.0 << "(Mode=X)";
    QTest::newRow("unknown, trimmed in the notice") << " x1 " << 0.0 << 0.0 << "(Mode=X1)";
    QTest::newRow("comma is no decimal point") << "145,95" << 0.0 << 0.0 << "(Mode=145,95)";
}

void TestBandas::satelite() {
    QFETCH(QString, modo);
    QFETCH(double, subida);
    QFETCH(double, bajada);
    QFETCH(QString, aviso);
    // Under es_ES a comma is the decimal separator, so the 145,95 row shows that parsing does not
    // follow the locale.
    const Regional r(QStringLiteral("es_ES.UTF-8"));
    QCOMPARE(ObtenerFrecuenciaSat(modo), subida);
    QCOMPARE(ObtenerFrecDownSat(modo), bajada);
    if (aviso.isEmpty()) {
        QVERIFY(mensajes_.isEmpty());
        return;
    }
    // Exactly one message: its text is the ModoSatFastLogNoOK text followed by the mode notice,
    // with an OK button only and the Atencion title.
    QCOMPARE(mensajes_.size(), 1);
    const QString texto = ObtenerTexto(QStringLiteral("ModoSatFastLogNoOK"));
    QVERIFY(!texto.isEmpty());
    QCOMPARE(mensajes_.first().text, texto + aviso);
    QCOMPARE(mensajes_.first().style, int(vb::vbOKOnly));
    QCOMPARE(mensajes_.first().title, ObtenerTexto(QStringLiteral("Atencion")));
}

// These tests open no windows, so a core application is enough.
QTEST_GUILESS_MAIN(TestBandas)
#include "tst_bandas.moc"
