// EasyLog logbooks: the mode, QSL and frequency rules, the logbook's folder
// and what an import of it stores.

#include <QDate>
#include <QTemporaryDir>
#include <QTest>

#include <QListWidget>
#include <QPushButton>

#include "EscritorDbf.h"
#include "ImportacionDePrueba.h"
#include "ListaConcursosDePrueba.h"
#include "core/Textos.h"
#include "exchange/Importacion.h"
#include "exchange/ImportarEasyLog.h"
#include "exchange/WImport2.h"
#include "reports/Diplomas.h"

// Tests the EasyLog importer in two ways: first the helpers that map one mode, QSL flag, frequency
// or folder name, then whole imports of logbook folders that the tests write themselves. Each
// import test builds a dBASE table with Tabla and writes it with Guardar into a "<name>.log"
// folder in a fresh temporary directory, usually with a Log.ini beside it. It then runs
// ImportarLibroEasyLog through Importar, or drives the WImport2 list window from Ventana. The
// stored rows are read back with Contacto and Contactos, and the dialog texts the importer
// produced are read from e_.mensajes. e_.respuesta supplies the answer to any question asked. init
// opens the environment and creates the directory before each test, and cleanup undoes both in
// reverse order.
Q_DECLARE_METATYPE(importacion::Resultado)

namespace {

// One column of the test table: its dBASE name, its type letter ('D' date, 'C' character, 'N'
// numeric) and its width, plus the value a row gets when its map says nothing about this column.
struct Campo {
    const char* nombre;
    char tipo;
    int largo;
    QVariant valor;  // of a plain, valid row
};

// Built once and returned by reference. Tests that rename or drop columns take a copy first. The
// order matters: the format check in formato and tablaVacia looks only at the first column, DATE,
// and the second, TIME_INI. Columns whose value is an empty QVariant are blank in the plain row.
const QList<Campo>& Campos() {
    static const QList<Campo> campos{{"DATE", 'D', 8, QDate(2003, 7, 12)},
                                     {"TIME_INI", 'C', 5, "14:05"},
                                     {"TIME_END", 'C', 5, "14:15"},
                                     {"FREQUENCY", 'C', 10, "14.195"},
                                     {"BAND", 'C', 6, "20m"},
                                     {"CALL", 'C', 15, "DL1XX"},
                                     {"MODE", 'C', 10, "SSB"},
                                     {"RST_SND", 'C', 3, "59"},
                                     {"RST_RCV", 'C', 3, "57"},
                                     {"SWL", 'C', 1, {}},
                                     {"QSL_SND", 'C', 1, {}},
                                     {"QSL_RCV", 'C', 1, {}},
                                     {"VIA", 'C', 12, {}},
                                     {"NOTE", 'C', 60, {}},
                                     {"LOCATOR", 'C', 8, {}},
                                     {"NAME", 'C', 20, "Hans"},
                                     {"QTH", 'C', 20, "Bonn"},
                                     {"SAT", 'C', 10, {}},
                                     {"IOTA_ISL", 'C', 30, {}},
                                     {"POWER", 'C', 6, "100"},
                                     {"WAC", 'C', 2, "EU"},
                                     {"WAZ", 'C', 3, "14"},
                                     {"ITU", 'N', 3, 28},
                                     {"IOTA_REF", 'C', 8, {}}};
    return campos;
}

// A contact table: one row per map, the plain row's values where a map says
// nothing; `campos` may rename or drop fields.
EscritorDbf Tabla(const QList<QVariantMap>& filas, QList<Campo> campos = {}) {
    // An empty list means the full standard layout. formato, tablaVacia, ventana and campoQueFalta
    // pass a renamed or shortened copy instead.
    if (campos.isEmpty()) campos = Campos();
    EscritorDbf t;
    for (const Campo& c : campos) t.campo(QLatin1String(c.nombre), c.tipo, c.largo);
    for (const QVariantMap& fila : filas) {
        QVariantList valores;
        // QMap::value returns the stored value whenever the key is present, even if that value is
        // an empty QVariant. This is how a test blanks a plain value such as DATE. Keys the map
        // lacks take Campo::valor.
        for (const Campo& c : campos) valores << fila.value(QLatin1String(c.nombre), c.valor);
        t.registro(valores);
    }
    return t;
}

}  // namespace

class TstImportarEasyLog : public QObject {
    Q_OBJECT

    EntornoImportacion e_;
    // Created again in init, so every test starts with an empty folder. It is a pointer so that
    // cleanup can delete it before the environment is closed.
    std::unique_ptr<QTemporaryDir> dir_;

    // A logbook is a folder named after it with a .log extension: "Field Day" maps to <tmp>/Field
    // Day.log.
    QString Carpeta(const QString& nombre = QStringLiteral("Field Day")) const {
        return dir_->filePath(nombre + QStringLiteral(".log"));
    }

    // Writes <name>.log/<name>.dbf and, unless ini is a null QByteArray, a Log.ini beside it. The
    // default ini supplies EA3XYZ and jn11ck, which the plain row expects in IndUsado and
    // MiLocator.
    void Guardar(const EscritorDbf& t, const QString& nombre = QStringLiteral("Field Day"),
                 const QByteArray& ini = "[Log]\r\nCall=EA3XYZ\r\nLocator=jn11ck\r\n") {
        // The folder must exist before the table and the ini can be written into it.
        QDir(dir_->path()).mkpath(Carpeta(nombre));
        t.guardar(Carpeta(nombre) + QLatin1Char('/') + nombre + QStringLiteral(".dbf"));
        if (!ini.isNull()) {
            QFile f(Carpeta(nombre) + QStringLiteral("/Log.ini"));
            // qFatal ends the whole run here, so a test never goes on to import a logbook that is
            // only half written.
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write");
            f.write(ini);
        }
    }

    // The captured messages are cleared first, so every later check of e_.mensajes or e_.Textos
    // sees only this import's dialogs.
    importacion::Resultado Importar(const QString& nombre = QStringLiteral("Field Day")) {
        e_.mensajes.clear();
        return ImportarLibroEasyLog(Carpeta(nombre));
    }

    // Opens the contest list for the EasyLog format on the temporary folder and returns the
    // window, which the test then drives.
    WImport2& Ventana() { return VentanaConcursos(e_, QStringLiteral("EasyLog"), dir_->path()); }

private slots:
    void init() {
        e_.Abrir();
        dir_ = std::make_unique<QTemporaryDir>();
    }
    void cleanup() {
        // The directory is removed before Cerrar runs, the reverse of the order used in init.
        dir_.reset();
        e_.Cerrar();
    }

    // These cases pin down rules that are easy to break. A bare usb or LSB becomes SSB, but
    // USB/DIGI keeps USB. PSK31 is cut to four letters, while PACKET/1200 keeps all six letters
    // before its slash. A leading slash leaves nothing.
    void modos_data() {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("usb") << "usb"
                             << "SSB";
        QTest::newRow("LSB with blanks") << " LSB "
                                         << "SSB";
        QTest::newRow("PSK31 cut to four") << "PSK31"
                                           << "PSK3";
        QTest::newRow("SSB/USB") << "SSB/USB"
                                 << "SSB";
        QTest::newRow("USB/DIGI keeps USB") << "USB/DIGI"
                                            << "USB";
        QTest::newRow("PACKET/1200 not cut") << "PACKET/1200"
                                             << "PACKET";
        QTest::newRow("leading slash") << "/CW"
                                       << "";
        QTest::newRow("CW") << "cw"
                            << "CW";
        QTest::newRow("RTTY") << "RTTY"
                              << "RTTY";
        QTest::newRow("empty") << ""
                               << "";
    }

    void modos() {
        QFETCH(QString, modo);
        QFETCH(QString, esperado);
        QCOMPARE(ModoEasyLog(modo), esperado);
    }

    // Only an upper-case D stays D. Missing, blank and upper-case N all give nothing. The other
    // letters tried (Y, lower-case d and lower-case n) give B.
    void qsl_data() {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("missing") << QVariant() << "";
        QTest::newRow("blank") << QVariant("  ") << "";
        QTest::newRow("N") << QVariant("N") << "";
        QTest::newRow("D") << QVariant("D") << "D";
        QTest::newRow("lower-case d") << QVariant("d") << "B";
        QTest::newRow("lower-case n") << QVariant("n") << "B";
        QTest::newRow("Y") << QVariant("Y") << "B";
    }

    void qsl() {
        QFETCH(QVariant, valor);
        QFETCH(QString, codigo);
        QCOMPARE(QSLEasyLog(valor), codigo);
    }

    // A value inside the band is taken as MHz. Otherwise it is read as kHz if a thousandth of it
    // falls in the band. Otherwise the number is kept as it is. Every result is cut to whole kHz,
    // so 14.1957 becomes 14.195. A value that is missing, zero or not a number gives the band's
    // lower edge (20m gives 14.0). It gives 0 when the band is empty or unknown.
    void frecuencias_data() {
        QTest::addColumn<QVariant>("frecuencia");
        QTest::addColumn<QString>("banda");
        QTest::addColumn<double>("mhz");
        QTest::newRow("MHz inside the band") << QVariant("14.195") << "20m" << 14.195;
        QTest::newRow("kHz") << QVariant("14195") << "20m" << 14.195;
        QTest::newRow("cut to whole kHz") << QVariant("14.1957") << "20m" << 14.195;
        QTest::newRow("neither in the band") << QVariant("7.05") << "20m" << 7.05;
        QTest::newRow("numeric field") << QVariant(14.2) << "20m" << 14.2;
        // The band name is matched regardless of case: 40M works like 40m, and 7050 is read as
        // kHz.
        QTest::newRow("numeric kHz") << QVariant(7050.0) << "40M" << 7.05;
        QTest::newRow("0: the band's lower edge") << QVariant("0") << "20m" << 14.0;
        QTest::newRow("missing: the lower edge") << QVariant() << "20m" << 14.0;
        QTest::newRow("missing, no band") << QVariant() << "" << 0.0;
        QTest::newRow("missing, unknown band") << QVariant() << "99m" << 0.0;
        // With an unknown band there is nothing to test kHz against, so 14195 stays 14195 MHz.
        QTest::newRow("kHz need the band") << QVariant("14195") << "99m" << 14195.0;
        QTest::newRow("without band, cut") << QVariant("144.3007") << "" << 144.3;
        QTest::newRow("no number at the start: none") << QVariant("abc") << "20m" << 14.0;
        // Both edges of the band count as inside it, so 14.35 and 14350 both give 14.35.
        QTest::newRow("upper edge included") << QVariant("14.35") << "20m" << 14.35;
        QTest::newRow("upper edge in kHz") << QVariant("14350") << "20m" << 14.35;
    }

    void frecuencias() {
        QFETCH(QVariant, frecuencia);
        QFETCH(QString, banda);
        QFETCH(double, mhz);
        QCOMPARE(FrecuenciaEasyLog(frecuencia, banda), mhz);
    }

    // A name without any extension comes back unchanged.
    void nombres_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("folder") << "Field Day.log"
                                << "Field Day";
        // deliberate mend: only the last extension goes, so the import opens
        // the listed logbook's own folder
        QTest::newRow("a further point") << "Contest.2001.log"
                                         << "Contest.2001";
        QTest::newRow("no extension") << "Plain"
                                      << "Plain";
    }

    void nombres() {
        QFETCH(QString, entrada);
        QFETCH(QString, nombre);
        QCOMPARE(NombreLibroEasyLog(entrada), nombre);
    }

    // One row each: the fields that differ from the plain row, and the
    // columns they give.
    void reglas_data() {
        QTest::addColumn<QVariantMap>("campos");
        QTest::addColumn<QVariantMap>("esperado");
        // Putting nada, an empty QVariant, into a row map blanks that column instead of using the
        // plain value (see Tabla).
        const QVariant nada;
        auto fila = [](const char* nombre, const QVariantMap& c, const QVariantMap& e) {
            QTest::newRow(nombre) << c << e;
        };
        // What the plain row must store. TIME_INI at 14:05 on the DATE gives FechaHora, and
        // TIME_END on the same day gives HoraFin. RST_SND goes to SuRST and RST_RCV to MiRST. The
        // ini fills IndUsado and MiLocator. The WAZ text "14" becomes the number 14 in ZonaCQ.
        fila("plain row", {},
             {{"FechaHora", Momento(2003, 7, 12, 14, 5)},
              {"HoraFin", Momento(2003, 7, 12, 14, 15)},
              {"Estacion", "DL1XX"},
              {"SoloIndicativo", "DL1XX"},
              {"SuRST", "59"},
              {"MiRST", "57"},
              {"Frecuencia", 14.195},
              {"Modo", "SSB"},
              {"SWL", 0},
              {"QSLE", ""},
              {"QSLR", ""},
              {"TipoPropa", ""},
              {"Nombre", "Hans"},
              {"Poblacion", "Bonn"},
              {"Observacio", ""},
              {"IndUsado", "EA3XYZ"},
              {"MiLocator", "jn11ck"},
              {"OutPwr", "100"},
              {"QSLManager", ""},
              {"Continente", "EU"},
              {"ZonaCQ", 14},
              {"ZonaITU", 28},
              {"Diploma1", ""},
              {"Diploma2", ""}});
        // Without a DATE the day falls back to 2000-01-01. FechaHora is then midnight of that day
        // even though TIME_INI is 14:05, while HoraFin still takes 14:15.
        fila("no date", {{"DATE", nada}},
             {{"FechaHora", Momento(2000, 1, 1)}, {"HoraFin", Momento(2000, 1, 1, 14, 15)}});
        // When TIME_END is blanked as well, HoraFin also falls to midnight.
        fila("no date, no end", {{"DATE", nada}, {"TIME_END", nada}}, {{"HoraFin", Momento(2000, 1, 1)}});
        // A start time without its colon, such as 1405, is not read as a time, so FechaHora keeps
        // only the date.
        fila("start not a time", {{"TIME_INI", "1405"}}, {{"FechaHora", Momento(2003, 7, 12)}});
        fila("end not a time", {{"TIME_END", "xx"}}, {{"HoraFin", Momento(2003, 7, 12)}});
        // deliberate mend: an end before the start falls on the next day
        fila("end past midnight", {{"TIME_INI", "23:30"}, {"TIME_END", "00:10"}},
             {{"FechaHora", Momento(2003, 7, 12, 23, 30)}, {"HoraFin", Momento(2003, 7, 13, 0, 10)}});
        // The whole-import path applies the same frequency rules: 14195 under 20m is stored as
        // 14.195, a missing value gives the lower edge 14.0, and with no band it gives 0.
        fila("kHz", {{"FREQUENCY", "14195"}}, {{"Frecuencia", 14.195}});
        fila("no frequency", {{"FREQUENCY", nada}}, {{"Frecuencia", 14.0}});
        fila("no frequency, no band", {{"FREQUENCY", nada}, {"BAND", nada}}, {{"Frecuencia", 0.0}});
        fila("mode with slash", {{"MODE", "USB/DIGI"}}, {{"Modo", "USB"}});
        fila("no mode", {{"MODE", nada}}, {{"Modo", ""}});
        // Hyphens become slashes ("ea3-xyz/p" becomes "ea3/xyz/p") and the case is kept.
        // SoloIndicativo takes xyz.
        fila("normalised call", {{"CALL", "ea3-xyz/p"}}, {{"Estacion", "ea3/xyz/p"}, {"SoloIndicativo", "xyz"}});
        // A missing call stores a single blank in Estacion, not an empty string.
        fila("no call: the filler of Estacion", {{"CALL", nada}}, {{"Estacion", " "}});
        // Any SWL mark, here X, is stored as 1.
        fila("SWL", {{"SWL", "X"}}, {{"SWL", 1}});
        fila("cards", {{"QSL_SND", "D"}, {"QSL_RCV", "Y"}}, {{"QSLE", "D"}, {"QSLR", "B"}});
        // Observacio is built as NOTE, then " / SAT:" and the satellite, then " / " and the
        // island, each part only when that field has a value.
        fila("note and satellite", {{"NOTE", "TEST"}, {"SAT", "AO-40"}}, {{"Observacio", "TEST / SAT:AO-40"}});
        fila("note, satellite and island", {{"NOTE", "QRP"}, {"SAT", "FO-29"}, {"IOTA_ISL", "Mallorca"}},
             {{"Observacio", "QRP / SAT:FO-29 / Mallorca"}});
        // Without a NOTE nothing is appended, so SAT and IOTA_ISL leave Observacio empty.
        fila("no note: nothing appended", {{"SAT", "AO-40"}, {"IOTA_ISL", "Mallorca"}}, {{"Observacio", ""}});
        // A propagation word inside the note sets TipoPropa: tropo gives TR.
        fila("propagation from the note", {{"NOTE", "nice tropo today"}}, {{"TipoPropa", "TR"}});
        // A note that reads SAT sets no propagation, even though a SAT field is present.
        fila("SAT is no propagation word", {{"NOTE", "SAT"}, {"SAT", "AO-40"}}, {{"TipoPropa", ""}});
        // deliberate mend: a valid locator is stored trimmed and upper-cased
        fila("lower-case locator", {{"LOCATOR", "jn11ab"}}, {{"Locator", "JN11AB"}});
        // A leading blank is trimmed, and a four-character square counts as a valid locator.
        fila("square", {{"LOCATOR", " JN11"}}, {{"Locator", "JN11"}});
        // Three characters are not a locator, so the stored value is empty.
        fila("invalid locator", {{"LOCATOR", "JN1"}}, {{"Locator", ""}});
        fila("manager", {{"VIA", "EA3XX"}}, {{"QSLManager", "EA3XX"}});
        // A zone that is not a number is stored as 0.
        fila("zone not a number", {{"WAZ", "x"}}, {{"ZonaCQ", 0}});
        // IOTA_REF goes into the award slot named IOTA, which reglas makes slot 2. Diploma1 stays
        // empty.
        fila("IOTA into its slot", {{"IOTA_REF", "EU-001"}}, {{"Diploma2", "EU-001"}, {"Diploma1", ""}});
    }

    // Before the one-row table is imported, award slot 2 is named IOTA and the awards are
    // reloaded, so that the IOTA_REF case has a slot to go to. Only the columns that a row lists
    // are compared, and on a mismatch the failure message shows the key, the stored value and the
    // expected value.
    void reglas() {
        QFETCH(QVariantMap, campos);
        QFETCH(QVariantMap, esperado);
        NombrarDiploma(2, QStringLiteral("IOTA"), QString());
        CargarDiplomas();
        Guardar(Tabla({campos}));
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        // If any dialog appeared, the failure message prints all of their texts.
        QVERIFY2(e_.mensajes.isEmpty(), qPrintable(e_.Textos().join('\n')));
        const QVariantMap c = Contacto(0);
        for (auto it = esperado.cbegin(); it != esperado.cend(); ++it)
            QVERIFY2(c.value(it.key()) == it.value(),
                     qPrintable(it.key() + ": " + c.value(it.key()).toString() + " <> " + it.value().toString()));
        QCOMPARE(Contadores(), Recuento());
    }

    void iotaSinDiploma() {
        // A slot named iota in lower case is not the IOTA slot: the reference
        // goes nowhere.
        NombrarDiploma(2, QStringLiteral("iota"), QString());
        CargarDiplomas();
        Guardar(Tabla({{{"IOTA_REF", "EU-001"}}}));
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        const QVariantMap c = Contacto(0);
        // All ten award slots must stay empty.
        for (int n = 1; n <= 10; ++n) QCOMPARE(c.value(QStringLiteral("Diploma%1").arg(n)).toString(), QString());
    }

    // A null ini means no Log.ini is written. The import still succeeds, and IndUsado and
    // MiLocator are left empty.
    void sinIni() {
        Guardar(Tabla({{}}), QStringLiteral("Field Day"), QByteArray());
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        QCOMPARE(Contacto(0).value("IndUsado").toString(), QString());
        QCOMPARE(Contacto(0).value("MiLocator").toString(), QString());
    }

    // The format check reads the first two column names without regard to case. DATE followed by
    // TIME_INI passes. TIME in second place, or the two names swapped, gives FormatoMal.
    void formato_data() {
        QTest::addColumn<QByteArray>("primero");
        QTest::addColumn<QByteArray>("segundo");
        QTest::addColumn<importacion::Resultado>("resultado");
        QTest::newRow("lower-case names pass")
            << QByteArray("date") << QByteArray("time_ini") << importacion::Resultado::Importado;
        QTest::newRow("TIME second") << QByteArray("DATE") << QByteArray("TIME") << importacion::Resultado::FormatoMal;
        QTest::newRow("TIME_INI first") << QByteArray("TIME_INI") << QByteArray("DATE")
                                        << importacion::Resultado::FormatoMal;
    }

    void formato() {
        QFETCH(QByteArray, primero);
        QFETCH(QByteArray, segundo);
        QFETCH(importacion::Resultado, resultado);
        QList<Campo> campos = Campos();
        // nombre points into the QFETCH locals, which live until the end of the test, so the
        // pointer is still valid while Tabla and Guardar use it.
        campos[0].nombre = primero.constData();
        campos[1].nombre = segundo.constData();
        Guardar(Tabla({{}}, campos));
        QCOMPARE(Importar(), resultado);
        // A FormatoMal result shows exactly one message, FormatoEasyLogMal, and stores nothing.
        if (resultado == importacion::Resultado::FormatoMal) {
            QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("FormatoEasyLogMal")});
            QCOMPARE(Contactos(), 0);
        }
    }

    void tablaVacia() {
        // Empty: nothing said, not even about its format.
        QList<Campo> campos = Campos();
        // TIME in second place would give FormatoMal (see formato). An empty table returns Vacio
        // before the format is judged.
        campos[1].nombre = "TIME";
        Guardar(Tabla({}, campos));
        QCOMPARE(Importar(), importacion::Resultado::Vacio);
        QVERIFY(e_.mensajes.isEmpty());
    }

    // Yes imports the three rows again, so 6 are stored. No keeps only the first import's 3.
    void yaImportado_data() {
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<importacion::Resultado>("resultado");
        QTest::addColumn<int>("contactos");
        QTest::newRow("Yes") << int(vb::vbYes) << importacion::Resultado::Importado << 6;
        QTest::newRow("No") << int(vb::vbNo) << importacion::Resultado::No << 3;
    }

    void yaImportado() {
        QFETCH(int, respuesta);
        QFETCH(importacion::Resultado, resultado);
        QFETCH(int, contactos);
        // The undated first row is not looked up; the dated one and the row
        // after it are.
        const QVariant nada;
        // Three rows: EA1AAA undated, the plain dated DL1XX, and EA2BBB undated. Only DL1XX and
        // the row after it take part in the look-up.
        Guardar(Tabla({{{"DATE", nada}, {"CALL", "EA1AAA"}}, {}, {{"DATE", nada}, {"CALL", "EA2BBB"}}}));
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        // respuesta answers the already-imported question. The style is masked with 7, which keeps
        // the button set, and that set must be Yes/No.
        e_.respuesta = respuesta;
        QCOMPARE(Importar(), resultado);
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("LogYaImport")});
        QCOMPARE(e_.mensajes[0].style & 7, int(vb::vbYesNo));
        QCOMPARE(Contactos(), contactos);
    }

    // The look-up compares the mode as it is stored, cut to its column.
    void yaImportadoConModoCortado() {
        // PACKET/12 maps to PACKET and is stored as PACK. The second import must still find that
        // stored value.
        Guardar(Tabla({{{"MODE", "PACKET/12"}}}));
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        QCOMPARE(Contacto(0)["Modo"].toString(), QStringLiteral("PACK"));
        e_.respuesta = vb::vbNo;
        QCOMPARE(Importar(), importacion::Resultado::No);
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("LogYaImport")});
        QCOMPARE(Contactos(), 1);
    }

    void yaImportadoEnKHz() {
        // The look-up compares the number the logbook holds: kilohertz are
        // not found, and the logbook comes in again without a question.
        Guardar(Tabla({{{"FREQUENCY", "14195"}}}));
        // The first import stores 14.195 MHz, so the second import looks up 14195, finds nothing,
        // and imports again.
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        QVERIFY(e_.mensajes.isEmpty());
        QCOMPARE(Contactos(), 2);
    }

    void sinFilaConFecha() {
        // deliberate mend: with no dated row there is nothing to look up, and
        // the logbook imports without the question.
        const QVariant nada;
        Guardar(Tabla({{{"DATE", nada}}}));
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        QVERIFY(e_.mensajes.isEmpty());
        QCOMPARE(Contactos(), 2);
    }

    // A logbook folder without its .dbf makes the import throw vb::Error, and nothing is stored.
    void sinTabla() {
        QDir(dir_->path()).mkpath(Carpeta());
        QVERIFY_THROWS_EXCEPTION(vb::Error, Importar());
        QCOMPARE(Contactos(), 0);
    }

    // Every .log entry is listed by its name without the extension, whether it is a folder or a
    // plain file such as X.log. Other.dat is left out.
    void lista() {
        Guardar(Tabla({{}}));
        Guardar(Tabla({{}}), QStringLiteral("Contest.2001"));
        QFile x(dir_->filePath(QStringLiteral("X.log")));
        QVERIFY(x.open(QIODevice::WriteOnly));
        x.close();
        QDir(dir_->path()).mkdir(QStringLiteral("Other.dat"));
        WImport2& w = Ventana();
        QCOMPARE(LineasConcursos(w), (QStringList{"Contest.2001", "Field Day", "X"}));
        QVERIFY(e_.mensajes.isEmpty());
        w.Unload();
        // After the folder is emptied, opening the window again must show NoConcursosTCC and leave
        // Aceptar disabled.
        QDir(dir_->path()).removeRecursively();
        QDir().mkpath(dir_->path());
        WImport2& v = Ventana();
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("NoConcursosTCC")});
        QVERIFY(!v.BAceptar->isEnabled());
        v.Unload();
    }

    // Through the window, every logbook selected: what ends the run.
    void ventana_data() {
        // bueno is one plain row. formato puts TIME in second place. importado means A was already
        // imported and the question is answered No. fichero is a plain A.log file instead of a
        // folder. vacio is an empty table.
        QTest::addColumn<QString>("primero");  // what the first logbook is
        QTest::addColumn<int>("contactos");
        QTest::addColumn<bool>("cierra");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("both come in") << "bueno" << 2 << true << "ImportOK";
        QTest::newRow("another format ends the run") << "formato" << 0 << false << "FormatoEasyLogMal";
        QTest::newRow("No ends the run") << "importado" << 1 << false << "LogYaImport";
        QTest::newRow("a plain file stops the run with a message") << "fichero" << 0 << false << "";
        QTest::newRow("an empty table goes on") << "vacio" << 1 << true << "ImportOK";
    }

    void ventana() {
        QFETCH(QString, primero);
        QFETCH(int, contactos);
        QFETCH(bool, cierra);
        QFETCH(QString, mensaje);
        QList<Campo> campos = Campos();
        if (primero == "formato") campos[1].nombre = "TIME";
        if (primero == "fichero") {
            QFile x(dir_->filePath(QStringLiteral("A.log")));
            QVERIFY(x.open(QIODevice::WriteOnly));
        } else {
            // A is an empty table for vacio and one plain row otherwise. B always holds one row,
            // for EA2BBB.
            Guardar(Tabla(primero == "vacio" ? QList<QVariantMap>{} : QList<QVariantMap>{{}}, campos), "A");
        }
        // A is imported in advance, so the window's run asks the already-imported question about
        // it.
        if (primero == "importado") QCOMPARE(Importar("A"), importacion::Resultado::Importado);
        Guardar(Tabla({{{"CALL", "EA2BBB"}}}), "B");
        WImport2& w = Ventana();
        QCOMPARE(LineasConcursos(w), (QStringList{"A", "B"}));
        e_.respuesta = vb::vbNo;
        // Both logbooks are selected and A runs first. A stop at A therefore leaves B unimported:
        // 0 contacts for formato and fichero, and for importado only the 1 from A's earlier
        // import.
        for (int i = 0; i < 2; ++i) w.LBConcursos->item(i)->setSelected(true);
        w.BAceptar_Click();
        QCOMPARE(Contactos(), contactos);
        // The window closes only when the run ends with ImportOK.
        QCOMPARE(w.isVisible(), !cierra);
        QCOMPARE(e_.mensajes.size(), 1);
        // For the plain file, the single message only has to mention A.
        if (mensaje.isEmpty())
            QVERIFY(e_.mensajes[0].text.contains(QLatin1String("A")));
        else
            QCOMPARE(e_.mensajes[0].text, ObtenerTexto(mensaje));
        QCOMPARE(Contadores(), Recuento());
        if (w.isVisible()) w.Unload();
    }

    // Dropping the last column, IOTA_REF, keeps DATE and TIME_INI in place, so the format check
    // still passes. The import then throws vb::Error and stores nothing.
    void campoQueFalta() {
        QList<Campo> campos = Campos();
        campos.removeLast();
        Guardar(Tabla({{}}, campos));
        QVERIFY_THROWS_EXCEPTION(vb::Error, Importar());
        QCOMPARE(Contactos(), 0);
    }
};

QTEST_MAIN(TstImportarEasyLog)
#include "tst_importareasylog.moc"
