/*
 * Tests the logging program's summary reports against fresh test databases. The areas covered are:
 * the SQL conditions built from report options, validation of those options, the row reader, the
 * fixed-width line builder, the contact list written to a screen file, a disk file, a printer or a
 * map, and the behaviour of the summary window. init creates a ProgramFolder with its databases,
 * sets the station configuration and a few globals, and installs responders. These record message
 * boxes and process launches and answer file dialogs; cleanup removes all of this again. A typical
 * test inserts contacts with Anyadir, runs a report or drives the window with QTest, and then
 * compares output lines, recorded messages or stored configuration.
 */
#include <QtTest>

#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>

#include <cmath>
#include <memory>
#include <vector>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "PruebaPrincipal.h"
#include "ResumenesDePrueba.h"
#include "RotulosDePrueba.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/WTextoPantalla.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/Process.h"
#include "platform/VB.h"
#include "reports/Resumen.h"
#include "reports/ResumenCuadriculas.h"
#include "reports/ResumenQSOs.h"
#include "reports/Resumenes.h"
#include "reports/WResumenes.h"

namespace {

// One contact as the tests insert it. Tests often reuse one instance across several Anyadir calls,
// so a field set for one row carries over to later rows unless it is reset.
struct Contacto {
    QString fechaHora = QStringLiteral("2003-05-10 12:00:00");
    QString estacion = QStringLiteral("EA3AAA");
    double frecuencia = 144.3;
    QString modo = QStringLiteral("SSB");
    bool swl = false;
    // qsle, qslr, propa and miLocator start empty, while locator and completado start filled in.
    QString qsle, qslr, propa, locator = QStringLiteral("JN11CK"), completado = QStringLiteral("SI"), miLocator;
    QString observacio;
};

// Inserts one Log row with positional parameters bound in the order of the column list, so 13
// values fill 13 placeholders. SuRST, MiRST and FrecDown are fixed literals, SWL becomes 0 or 1,
// and SoloIndicativo receives the station a second time.
void Anyadir(const Contacto& c) {
    BDLog.execute(QStringLiteral("INSERT INTO Log (FechaHora, Estacion, SuRST, MiRST, Frecuencia, FrecDown, Modo, SWL, "
                                 "QSLE, QSLR, TipoPropa, Locator, Completado, MiLocator, Observacio, SoloIndicativo) "
                                 "VALUES (?, ?, '59', '57', ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {c.fechaHora, c.estacion, c.frecuencia, c.modo, c.swl ? 1 : 0, c.qsle, c.qslr, c.propa, c.locator,
                   c.completado, c.miLocator, c.observacio, c.estacion});
}

// Contact-list tests start from the test options for the QSOs report and then override single
// fields.
OpcionesResumen OpcionesBase() { return OpcionesDePrueba(QStringLiteral("QSOs")); }

// Reads Estacion through the report's own query reader, ordered by FechaHora and then rowid so
// that rows with equal dates keep their insertion order; tests compare this list with their
// expected stations.
QStringList Estaciones(const Condicion& donde) {
    ConsultaResumen q(QStringLiteral("Estacion"), donde, QStringLiteral("FechaHora, rowid"));
    QStringList e;
    while (q.Siguiente()) e << q.Texto(0);
    return e;
}

// Lets a test receive the raw bytes of the file as well as its decoded lines.
QStringList LeerLineas(const QString& path, QByteArray* bytes = nullptr) { return LineasDeResumen(path, bytes); }

}  // namespace

// The private slots are QtTest cases, and each _data slot feeds rows to the slot of the same name;
// init and cleanup run around every case. The members hold the per-test folder and whatever the
// responders captured.
class TestResumenes : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rangoDeFechas();
    void rotulosCaben_data();
    void rotulosCaben();
    void condiciones_data();
    void condiciones();
    void comprobarOpciones_data();
    void comprobarOpciones();
    void claves();
    void lecturaEnOrdenDeFechas_data();
    void lecturaEnOrdenDeFechas();
    void lecturaDeValores();
    void lineaFija_data();
    void lineaFija();
    void kilometrosComoTexto();

    void listadoDistanciaMinima();
    void listadoLocatorDeCuatro();
    void listadoSaltoDePagina();
    void listadoFicheroWindows1252();
    void listadoMapa();
    void listadoMapaTextosGuardados();
    void mapaEnOrdenDeFechas_data();
    void mapaEnOrdenDeFechas();
    void listadoImpresora_data();
    void listadoImpresora();
    void listadoImpresoraFalla();

    void ventanaCompletaFechas_data();
    void ventanaCompletaFechas();
    void ventanaCompletaAnyo_data();
    void ventanaCompletaAnyo();
    void ventanaSinRegistros();
    void ventanaFechaNoValida();
    void ventanaAPantalla();
    void aPantallaSinProgramaDelEscritorio();
    void ventanaAFicheroCancelado();
    void ventanaOpcionesGuardadas();
    void ventanaPrimeraApertura();
    void tituloDelListado_data();
    void tituloDelListado();
    void ventanaEleccionesEnOtroIdioma_data();
    void ventanaEleccionesEnOtroIdioma();
    void ventanaDestruidaConElFocoEnUnaFecha();
    void ventanaSinFechasEnProgramaNuevo_data();
    void ventanaSinFechasEnProgramaNuevo();
    void ventanaSateliteFijaBanda();
    void ventanaListas();
    void ventanaMapa();

private:
    WResumenes& AbrirVentana(const QString& resumen, int diploma = 0);

    // Owns the temporary folder that holds the databases and the output files; it is reset in
    // cleanup after the databases are closed.
    std::unique_ptr<ProgramFolder> carpeta_;
    // Every message box shown during a test, in order, as recorded by the responder installed in
    // init.
    QList<vb::MessageRecord> mensajes_;
    // Process launches, such as opening the screen file, recorded instead of being run.
    QList<vb::ProcessRecord> procesos_;
    // Answer given to every file dialog: Cancel unless a test sets a path.
    vb::DialogAnswer respuestaDialogo_;
};

void TestResumenes::init() {
    carpeta_ = std::make_unique<ProgramFolder>();
    // Opens the summary databases inside the new folder; this must happen before the configuration
    // UPDATE below.
    AbrirBasesParaResumenes(*carpeta_);
    // Callsign EA3QQQ, home locator JN11CK and two other locators; report titles, distances and
    // the locator list in ventanaListas depend on these values.
    BDConfig.execute(
        QStringLiteral("UPDATE Configuracion SET IndicativoPrincipal = 'EA3QQQ', Locator = 'JN11CK', "
                       "OtrosLocators = 'JN12AA IN80DE'"));
    // Globals are reset on every test because some tests change them, for example listadoImpresora
    // sets MargenPapel.
    LocatorHabitual = QStringLiteral("JN11CK");
    MargenPapel = false;
    SenyalAcustica = 3;
    mensajes_.clear();
    procesos_.clear();
    // Message boxes are recorded and answered with OK, so no modal box can block a test.
    vb::SetMessageResponder([this](const vb::MessageRecord& m) {
        mensajes_ << m;
        return int(vb::vbOK);
    });
    // Returning 1 reports the launch as successful; aPantallaSinProgramaDelEscritorio installs a
    // responder that returns 0 instead.
    vb::SetProcessResponder([this](const vb::ProcessRecord& p) {
        procesos_ << p;
        return 1;
    });
    // With Cancel as the default answer, file dialogs produce no output until a test supplies a
    // path.
    respuestaDialogo_ = vb::DialogAnswer::Cancel();
    vb::SetDialogResponder([this](const vb::DialogRecord&) { return respuestaDialogo_; });
}

void TestResumenes::cleanup() {
    // Windows are freed while the responders and databases still exist, so anything a closing
    // window does still reaches them.
    vb::FreeInstances();
    vb::SetMessageResponder({});
    vb::SetProcessResponder({});
    vb::SetDialogResponder({});
    // The databases are closed before the folder that holds them is removed.
    CerrarBasesDePrueba();
    carpeta_.reset();
}

// Opens the summary window through the program's own entry point for a report kind and optional
// diploma number, then fetches the single instance and waits for it to become active. Focus
// changes and key clicks in the tests depend on an active window. If the window never activates,
// only a warning is logged and the test's own checks then fail.
WResumenes& TestResumenes::AbrirVentana(const QString& resumen, int diploma) {
    WResumenes::Abrir(resumen, diploma);
    WResumenes& w = vb::Instance<WResumenes>();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) qWarning("the summary window did not become active");
    return w;
}

void TestResumenes::rangoDeFechas() {
    Contacto c;
    // Four contacts, each one minute either side of a boundary of 2003. Names are X plus the date
    // digits, so 2003-01-01 gives X20030101.
    for (const char* f : {"2002-12-31 23:59:00", "2003-01-01 00:00:00", "2003-12-31 23:59:00", "2004-01-01 00:00:00"}) {
        c.fechaHora = QLatin1String(f);
        c.estacion = QStringLiteral("X") + QString(QLatin1String(f)).left(10).remove(QLatin1Char('-'));
        Anyadir(c);
    }
    OpcionesResumen o = OpcionesBase();
    // A dd/mm/yyyy range over 2003 must take in the 00:00 and 23:59 contacts of that year and
    // leave out 2002-12-31 and 2004-01-01, so the upper bound has to cover the whole last day.
    o.Desde = QStringLiteral("01/01/2003");
    o.Hasta = QStringLiteral("31/12/2003");
    QCOMPARE(Estaciones(CondicionFechas(FechaDesde(o), FechaHasta(o))),
             QStringList({QStringLiteral("X20030101"), QStringLiteral("X20031231")}));
}

void TestResumenes::condiciones_data() {
    // Each row names the option field to set, its value, and the stations expected in date order.
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QStringList>("esperadas");
    // Contacts: A SSB 2 m., B CW 20 m. EME, C FM 70 cm. SAT card received,
    // D AM 6 m. card sent, E RTTY 2 m. without propagation, own locator IN80.
    QTest::newRow("un modo") << "modo"
                             << "CW" << QStringList{"B"};
    // Phone covers SSB, FM and AM; CW (B) and RTTY (E) are left out.
    QTest::newRow("fonia") << "modo"
                           << "fonia" << QStringList{"A", "C", "D"};
    // Mixed leaves out only E, the RTTY contact.
    QTest::newRow("mixto") << "modo"
                           << "mixto" << QStringList{"A", "B", "C", "D"};
    QTest::newRow("todos los modos") << "modo"
                                     << "todo" << QStringList{"A", "B", "C", "D", "E"};
    QTest::newRow("banda") << "banda"
                           << "2 m." << QStringList{"A", "E"};
    // Only B, on 14.2, remains under the no-WARC choice.
    QTest::newRow("sin WARC") << "banda"
                              << "nowarc" << QStringList{"B"};
    // D, on 50.1, is the only contact dropped.
    QTest::newRow("sin 6 m.") << "banda"
                              << "menos50" << QStringList{"A", "B", "C", "E"};
    // Only C qualifies, because its propagation is SAT, even though its frequency is 432.2.
    QTest::newRow("satelite") << "banda"
                              << "sat" << QStringList{"C"};
    // E, whose TipoPropa is NULL, counts as terrestrial, while EME (B) and SAT (C) are excluded.
    QTest::newRow("terrestre: sin propagacion incluido") << "propa"
                                                         << "terrestre" << QStringList{"A", "D", "E"};
    QTest::newRow("terrestre y EME") << "propa"
                                     << "terrestreeme" << QStringList{"A", "B", "D", "E"};
    QTest::newRow("un tipo") << "propa"
                             << "EME" << QStringList{"B"};
    // C is the only contact with a received mark, "B".
    QTest::newRow("confirmadas") << "qsl"
                                 << "C" << QStringList{"C"};
    // D alone, with sent mark "D" and a blank received mark, counts as pending.
    QTest::newRow("pendientes de confirmar") << "qsl"
                                             << "P" << QStringList{"D"};
    // Every contact except D, the only one with a sent mark, is selected.
    QTest::newRow("etiquetas sin enviar") << "etiquetas"
                                          << "N" << QStringList{"A", "B", "C", "E"};
    // Only C, which has a received mark, is selected.
    QTest::newRow("etiquetas por contestar") << "etiquetas"
                                             << "P" << QStringList{"C"};
    // A to D have an empty own locator and are kept, while E's own locator is JN11CK after the
    // update and is excluded.
    QTest::newRow("mi locator: los suyos y los que no tienen") << "milocator"
                                                               << "IN80" << QStringList{"A", "B", "C", "D"};
    // The underscore is a LIKE wildcard, yet the result is the same as for IN80.
    QTest::newRow("mi locator: comodines literales") << "milocator"
                                                     << "IN8_" << QStringList{"A", "B", "C", "D"};
    // A minimum of 1 km drops only D, the contact without a locator.
    QTest::newRow("distancia: sin locator fuera") << "distancia"
                                                  << "1" << QStringList{"A", "B", "C", "E"};
}

void TestResumenes::condiciones() {
    QFETCH(QString, campo);
    QFETCH(QString, valor);
    QFETCH(QStringList, esperadas);
    Contacto c;
    c.estacion = "A";
    Anyadir(c);
    // Comma expressions set several fields of the same Contacto, and any field not set keeps the
    // value from the previous row.
    c.estacion = "B", c.modo = "CW", c.frecuencia = 14.2, c.propa = "EME";
    Anyadir(c);
    c.estacion = "C", c.modo = "FM", c.frecuencia = 432.2, c.propa = "SAT", c.qslr = "B";
    Anyadir(c);
    // D clears its propagation and locator and gets a blank received mark and a sent mark.
    c.estacion = "D", c.modo = "AM", c.frecuencia = 50.1, c.propa = "", c.qslr = " ", c.qsle = "D", c.locator = "";
    Anyadir(c);
    // E gets a four-character locator and an own locator, but the UPDATE below overwrites that own
    // locator.
    c.estacion = "E", c.modo = "RTTY", c.frecuencia = 144.2, c.qsle = "", c.qslr = "", c.locator = "JN11",
    c.miLocator = "IN80DE";
    Anyadir(c);
    // E's propagation is Null, as an import may leave it.
    BDLog.execute(QStringLiteral("UPDATE Log SET TipoPropa = NULL, MiLocator = 'JN11CK' WHERE Estacion = 'E'"));

    // Every case starts from the date condition of the default options and appends its own
    // condition with +=.
    OpcionesResumen o = OpcionesBase();
    Condicion donde = CondicionFechas(FechaDesde(o), FechaHasta(o));
    // Keywords map to the option object's texts for phone, mixed and all modes; any other value is
    // passed on as a literal mode.
    if (campo == "modo") {
        o.Modo = valor == "fonia"   ? o.TextoFonia
                 : valor == "mixto" ? o.TextoMixto
                 : valor == "todo"  ? o.TextoTodoModo
                                    : valor;
        donde += CondicionModo(o);
    } else if (campo == "banda") {
        donde += CondicionBanda(valor == "nowarc"    ? TextoNoWarc
                                : valor == "menos50" ? TextoTodasMenos50Mhz
                                : valor == "sat"     ? TextoSatelite
                                                     : valor);
    } else if (campo == "propa") {
        // The terrestrial keywords map to the option texts, and other values such as EME pass
        // through as they are.
        o.Propa = valor == "terrestre" ? o.TextoTerrestre : valor == "terrestreeme" ? o.TextoTerrestreEME : valor;
        donde += CondicionPropagacion(o);
    } else if (campo == "qsl") {
        // Only the first character is used, for example C for confirmed or P for pending.
        o.Trabajadas = valor.at(0);
        donde += CondicionConfirmacion(o);
    } else if (campo == "etiquetas") {
        o.ImprimirQSL = valor.at(0);
        donde += CondicionEtiquetas(o);
    } else if (campo == "milocator") {
        o.Locator = valor;
        donde += CondicionMiLocator(o);
    } else if (campo == "distancia") {
        // The value is the minimum distance in km.
        donde += CondicionLocator(valor.toInt());
    }
    QCOMPARE(Estaciones(donde), esperadas);
    // No chosen value is ever part of the SQL text.
    if (campo != "banda" || valor != "sat") QVERIFY(!donde.sql.contains(valor) || valor.size() < 3);
}

void TestResumenes::comprobarOpciones_data() {
    // Each row gives the date and locator texts, the message key validation should return, and the
    // field it should blame; an empty key together with Ninguno means the options pass.
    QTest::addColumn<QString>("desde");
    QTest::addColumn<QString>("hasta");
    QTest::addColumn<QString>("locator");
    QTest::addColumn<QString>("clave");
    QTest::addColumn<int>("campo");
    QTest::newRow("validas") << "01/01/2003"
                             << "31/12/2003"
                             << ""
                             << "" << int(FalloOpciones::Ninguno);
    // Equal start and end dates are valid, and a four-character locator is accepted.
    QTest::newRow("un solo dia") << "31/12/1999"
                                 << "31/12/1999"
                                 << "JN11"
                                 << "" << int(FalloOpciones::Ninguno);
    QTest::newRow("31 de febrero") << "31/02/1999"
                                   << "31/12/1999"
                                   << ""
                                   << "FechaNoOK" << int(FalloOpciones::Desde);
    QTest::newRow("29 de febrero de un anyo no bisiesto") << "01/01/1999"
                                                          << "29/02/1999"
                                                          << ""
                                                          << "FechaNoOK" << int(FalloOpciones::Hasta);
    // A date mask left untouched is rejected as an invalid start date.
    QTest::newRow("mascara vacia") << "__/__/____"
                                   << "31/12/1999"
                                   << ""
                                   << "FechaNoOK" << int(FalloOpciones::Desde);
    // The end date is valid on its own terms but lies before the start, so the blame falls on the
    // end date.
    QTest::newRow("fin antes del principio") << "02/01/2000"
                                             << "01/01/2000"
                                             << ""
                                             << "FechaFinMal" << int(FalloOpciones::Hasta);
    // A five-character locator is rejected.
    QTest::newRow("locator de cinco") << "01/01/2000"
                                      << "01/01/2000"
                                      << "JN11C"
                                      << "Locator4NoOK" << int(FalloOpciones::Locator);
    // Four characters without the square's digits are also rejected, with the same key.
    QTest::newRow("cuadricula sin cifras") << "01/01/2000"
                                           << "01/01/2000"
                                           << "JNAB"
                                           << "Locator4NoOK" << int(FalloOpciones::Locator);
}

void TestResumenes::comprobarOpciones() {
    QFETCH(QString, desde);
    QFETCH(QString, hasta);
    QFETCH(QString, locator);
    QFETCH(QString, clave);
    QFETCH(int, campo);
    OpcionesResumen o = OpcionesBase();
    o.Desde = desde;
    o.Hasta = hasta;
    o.Locator = locator;
    const FalloOpciones f = ComprobarOpciones(o);
    QCOMPARE(f.clave, clave);
    // The field is compared as an int because the data table stores the enum in that form.
    QCOMPARE(int(f.campo), campo);
}

void TestResumenes::claves() {
    Claves c;
    // Keys are numbered from 1 in insertion order, and 0 means not found.
    QCOMPARE(c.BuscarClave(QStringLiteral("EA")), 0);
    QCOMPARE(c.Anyadir(QStringLiteral("EA")), 1);
    QCOMPARE(c.Anyadir(QStringLiteral("DL")), 2);
    // Adding a key that already exists returns its number without creating a new entry.
    QCOMPARE(c.Anyadir(QStringLiteral("EA")), 1);
    QCOMPARE(c.BuscarClave(QStringLiteral("DL")), 2);
    // Lookups are exact, so a different case or a trailing blank finds nothing.
    QCOMPARE(c.BuscarClave(QStringLiteral("ea")), 0);
    QCOMPARE(c.BuscarClave(QStringLiteral("EA ")), 0);
    QVERIFY(c.ExisteClave(QStringLiteral("DL")));
    QCOMPARE(c.Clave(2), QStringLiteral("DL"));
    // Reiniciar empties the table completely.
    c.Reiniciar();
    QCOMPARE(c.Cuenta(), 0);
    QVERIFY(!c.ExisteClave(QStringLiteral("EA")));
}

void TestResumenes::lecturaEnOrdenDeFechas_data() {
    QTest::addColumn<QString>("desde");
    QTest::addColumn<QString>("hasta");
    // The log is stored out of date order, with equal dates and stored
    // dates of other forms (as other programs' files may leave them).
    QTest::newRow("rango amplio, leido del log entero") << "01/01/1990"
                                                        << "31/12/2030";
    QTest::newRow("rango estrecho, por el indice") << "10/05/2003"
                                                   << "10/05/2003";
}

void TestResumenes::lecturaEnOrdenDeFechas() {
    QFETCH(QString, desde);
    QFETCH(QString, hasta);
    Contacto c;
    int n = 0;
    // E1 to E10 in insertion order. E1, E4 and E8 share one timestamp, E5 has no seconds, and E6
    // has no leading zero in its month.
    for (const char* f : {"2003-05-10 12:00:00", "2001-01-01 00:00:00", "2003-05-10 11:59:59", "2003-05-10 12:00:00",
                          "2003-05-10 12:00", "2003-5-10 12:00:00", "2010-07-01 08:00:00", "2003-05-10 12:00:00",
                          "2003-05-10 00:00:00", "1999-12-31 23:59:59"}) {
        c.fechaHora = QLatin1String(f);
        c.estacion = QStringLiteral("E%1").arg(++n);
        Anyadir(c);
    }
    OpcionesResumen o = OpcionesBase();
    o.Desde = desde;
    o.Hasta = hasta;
    const Condicion donde = CondicionFechas(FechaDesde(o), FechaHasta(o));
    QStringList esperadas;
    // The expected order comes straight from the database, using the same condition and ORDER BY
    // FechaHora, rowid; Estaciones must match it exactly, including rowid order for ties.
    db::Statement st(BDLog.connection(), QStringLiteral("SELECT Estacion FROM Log WHERE ") + donde.sql +
                                             QStringLiteral("ORDER BY FechaHora, rowid"));
    st.bindAll(donde.valores);
    while (st.step()) esperadas << st.text(0);
    // At least four rows must match, so a near-empty result cannot pass trivially.
    QVERIFY(esperadas.size() >= 4);
    QCOMPARE(Estaciones(donde), esperadas);
}

void TestResumenes::lecturaDeValores() {
    // Every kind of stored value reads the same however the rows are read.
    Contacto c;
    // A non-ASCII station, an observation with blanks on both sides, a three-decimal frequency and
    // SWL set.
    c.estacion = QStringLiteral("ÑANDÚ");
    c.observacio = QStringLiteral("  con blancos ");
    c.frecuencia = 144.305;
    c.swl = true;
    Anyadir(c);
    // This adds a NULL, an integer, a real and a two-byte blob, so text, integer, real, blob and
    // null values are all read.
    BDLog.execute(
        QStringLiteral("UPDATE Log SET MiLocator = NULL, ZonaCQ = 14, FrecDown = 2.5, "
                       "Diploma1 = X'00FF'"));
    const QString columnas =
        QStringLiteral("Estacion, Observacio, Frecuencia, SWL, MiLocator, ZonaCQ, FrecDown, Diploma1");
    const OpcionesResumen o = OpcionesBase();
    ConsultaResumen q(columnas, CondicionFechas(FechaDesde(o), FechaHasta(o)), QStringLiteral("FechaHora, rowid"));
    // A plain statement over the whole Log serves as the reference; the table holds only this row.
    db::Statement st(BDLog.connection(), QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM Log"));
    QVERIFY(q.Siguiente());
    QVERIFY(st.step());
    // All eight columns are read through every accessor and compared with the statement's text,
    // raw value and null flag.
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(q.Texto(i), st.text(i));
        QCOMPARE(q.Utf8(i).toByteArray(), st.text(i).toUtf8());
        QCOMPARE(q.Numero(i), st.raw(i).toDouble());
        QCOMPARE(q.Verdadero(i), st.raw(i).toLongLong() != 0);
        QCOMPARE(q.EsNulo(i), st.isNull(i));
    }
    // The date condition yields exactly the one row.
    QVERIFY(!q.Siguiente());
}

void TestResumenes::lineaFija_data() {
    QTest::addColumn<QString>("texto");
    // The texts cover empty input, text longer than every field, multi-byte UTF-8, surrounding
    // blanks, blanks only, and a character outside the BMP that takes two QChars and four UTF-8
    // bytes.
    QTest::newRow("ascii") << "EA3AAA";
    QTest::newRow("vacio") << "";
    QTest::newRow("mas largo que el campo") << "EA3AAA/P/MM/QRP/X";
    QTest::newRow("acentos y euro") << "Año € ñandú";
    QTest::newRow("blancos a los lados") << "  59 +  ";
    QTest::newRow("solo blancos") << "   ";
    QTest::newRow("fuera del plano basico") << "\U0001F600 abc";
}

void TestResumenes::lineaFija() {
    // The line built in place reads as the same line joined from texts.
    QFETCH(QString, texto);
    const QByteArray utf8 = texto.toUtf8();
    LineaFija l;
    // Pads to 8; with true, trims first and pads to 9; with a last argument of 10, cuts to 10
    // characters and pads to 11.
    l.Relleno(utf8, 8);
    l.Relleno(utf8, 9, true);
    l.Relleno(utf8, 11, false, 10);
    // Right-aligns in 12, after a literal separator comes the trimmed text cut to 3.
    l.Derecha(QByteArrayView(utf8), 12);
    l << QLatin1Char('|');
    // Anyadir returns how much it wrote, which must equal the QString length of the trimmed text
    // cut to 3.
    const qsizetype escritos = l.Anyadir(utf8, true, 3);
    QCOMPARE(l.Texto(), Rellenar(texto, 8) + Rellenar(vb::Trim(texto), 9) + Rellenar(texto.left(10), 11) +
                            AlinearDerecha(texto, 12) + QLatin1Char('|') + vb::Trim(texto).left(3));
    QCOMPARE(escritos, vb::Trim(texto).left(3).size());
    // Vaciar leaves the line with an empty text.
    l.Vaciar();
    QCOMPARE(l.Texto(), QString());
}

void TestResumenes::kilometrosComoTexto() {
    // Every distance a summary works out reads as the general number
    // pattern writes it: halves, the floats next to them, the far side of
    // the Earth and beyond what a float holds whole.
    std::vector<float> kms = {0.0f,    0.25f,    0.5f,     1.5f,       2.5f,        299.97f,     300.12f,
                              1234.5f, 19999.5f, 20037.5f, 8388607.5f, 16777215.0f, 16777216.0f, 3.0e9f};
    // Adds the floats just below and just above each half-way value, where rounding to whole
    // kilometres changes.
    for (float base : {0.5f, 1.5f, 2.5f, 1234.5f, 4095.5f, 19999.5f}) {
        kms.push_back(std::nextafter(base, 0.0f));
        kms.push_back(std::nextafter(base, 1.0e9f));
    }
    // The fixed seed gives the same 20000 distances in 0..20040 km on every run.
    QRandomGenerator azar(29);
    for (int i = 0; i < 20000; ++i) kms.push_back(static_cast<float>(azar.generateDouble() * 20040.0));
    // The reference is vb::Format with the whole-number pattern ####0.
    for (const float k : kms) QCOMPARE(KilometrosComoTexto(k), vb::Format(k, QStringLiteral("####0")));
}

void TestResumenes::listadoDistanciaMinima() {
    // The comparison is strict, so 300.1 passes 300 and exactly 300.0 does not, yet 0.0 passes a
    // minimum of 0.
    QVERIFY(PasaDistanciaMinima(300.1f, 300));
    QVERIFY(!PasaDistanciaMinima(300.0f, 300));
    QVERIFY(PasaDistanciaMinima(0.0f, 0));
    // Two subsquares 300.12 km and 299.97 km away: both read "300", one passes.
    Contacto c;
    c.miLocator = QStringLiteral("JN11CK");
    c.estacion = QStringLiteral("LEJOS");
    c.locator = QStringLiteral("IN91HS");
    Anyadir(c);
    c.estacion = QStringLiteral("JUSTO");
    c.locator = QStringLiteral("IN91HF");
    Anyadir(c);
    c.estacion = QStringLiteral("SINLOC");
    c.locator = QString();
    Anyadir(c);
    OpcionesResumen o = OpcionesBase();
    o.Distancia = QStringLiteral("300");
    ListaDeCuadriculas l;
    // Writes the contact list to the screen destination's file.
    QVERIFY(ResumenQSOs(o, kDestinoPantalla, l));
    const QStringList lineas = LeerLineas(FicheroDeDestino(kDestinoPantalla));
    // Six header lines, one contact line, and two closing lines ending with the count. Only LEJOS,
    // at 300.12 km, passes; JUSTO, at 299.97 km, and SINLOC, without a locator, are dropped.
    QCOMPARE(lineas.size(), 6 + 1 + 2);
    // The station field starts at column 17, and the distance fills the five columns from 75,
    // right-aligned.
    QVERIFY(lineas.at(6).mid(17, 16).startsWith(QStringLiteral("LEJOS")));
    QCOMPARE(lineas.at(6).mid(75, 5), QStringLiteral("  300"));
    QCOMPARE(lineas.last(), ObtenerTexto(QStringLiteral("NroQSOsListados:")) + QStringLiteral(" 1"));
}

void TestResumenes::listadoLocatorDeCuatro() {
    Contacto c;
    c.estacion = QStringLiteral("CUATRO");
    c.locator = QStringLiteral("JN12");
    Anyadir(c);
    c.estacion = QStringLiteral("SEIS");
    c.locator = QStringLiteral("JN12MM");
    Anyadir(c);
    c.estacion = QStringLiteral("IGUAL");
    c.locator = QStringLiteral("JN11CK");
    Anyadir(c);
    c.estacion = QStringLiteral("MALO");
    c.locator = QStringLiteral("ZZ99");
    Anyadir(c);
    c.estacion = QStringLiteral("LEJOS");
    c.locator = QStringLiteral("RF80");
    Anyadir(c);
    ListaDeCuadriculas l;
    QVERIFY(ResumenQSOs(OpcionesBase(), kDestinoPantalla, l));
    const QStringList lineas = LeerLineas(FicheroDeDestino(kDestinoPantalla));
    // CUATRO, with a four-character locator, gives an 82-character line ending in +- after its
    // distance, while SEIS, with six characters, stays at 80.
    QCOMPARE(lineas.at(6).size(), 82);
    QVERIFY(lineas.at(6).endsWith(QStringLiteral("+-")));
    QCOMPARE(lineas.at(7).size(), 80);
    // Both lines show the same distance figure.
    QCOMPARE(lineas.at(7).mid(75), lineas.at(6).mid(75, 5));
    // IGUAL, at the home locator, shows 0.
    QCOMPARE(lineas.at(8).mid(75), QStringLiteral("    0"));
    // MALO, with ZZ99, gets a blank distance.
    QCOMPARE(lineas.at(9).mid(75), QStringLiteral("     "));
    // Deliberate mend: a five-digit distance and its mark stay within the
    // rules, which are as wide as the widest line.
    QVERIFY(lineas.at(10).mid(75).contains(QRegularExpression(QStringLiteral("^\\d{5}\\+-$"))));
    for (const int i : {3, 5, 11}) QCOMPARE(lineas.at(i), QString(82, QLatin1Char('-')));
}

void TestResumenes::listadoSaltoDePagina() {
    Contacto c;
    // 56 listed contacts one minute apart, so they sort in insertion order.
    for (int i = 1; i <= 56; ++i) {
        c.fechaHora = QStringLiteral("2003-05-10 12:%1:00").arg(i, 2, 10, QLatin1Char('0'));
        c.estacion = QStringLiteral("EA%1").arg(i);
        Anyadir(c);
    }
    // Not complete, SWL: never listed.
    c.completado = QStringLiteral("NO");
    Anyadir(c);
    c.completado = QStringLiteral("SI");
    c.swl = true;
    Anyadir(c);
    ListaDeCuadriculas l;
    QVERIFY(ResumenQSOs(OpcionesBase(), kDestinoPantalla, l));
    const QStringList lineas = LeerLineas(FicheroDeDestino(kDestinoPantalla));
    // Page 1: 6 header lines and 55 contacts, then the form feed.
    QCOMPARE(lineas.at(61), QStringLiteral("\f"));
    QVERIFY(lineas.at(2).endsWith(ObtenerTexto(QStringLiteral("Pag.:")) + QStringLiteral(" 1")));
    QCOMPARE(lineas.at(2).indexOf(ObtenerTexto(QStringLiteral("Pag.:"))), 72);
    QVERIFY(lineas.at(64).endsWith(ObtenerTexto(QStringLiteral("Pag.:")) + QStringLiteral(" 2")));
    // EA55 ends page 1 and EA56 opens page 2; the trailing blank stops EA5 or EA550 from matching.
    QVERIFY(lineas.at(60).mid(17).startsWith(QStringLiteral("EA55 ")));
    QVERIFY(lineas.at(68).mid(17).startsWith(QStringLiteral("EA56 ")));
    // 61 lines on page 1, the form feed, six headers, one contact and two closing lines.
    QCOMPARE(lineas.size(), 61 + 1 + 6 + 1 + 2);
    // The count is 56, so the incomplete and SWL contacts are not counted.
    QVERIFY(lineas.last().endsWith(QStringLiteral(" 56")));
}

void TestResumenes::listadoFicheroWindows1252() {
    Contacto c;
    c.observacio = QStringLiteral("Año €");
    Anyadir(c);
    // A disk-file destination is a path in the test folder rather than a destination constant.
    const QString fichero = carpeta_->file(QStringLiteral("lista.txt"));
    ListaDeCuadriculas l;
    QVERIFY(ResumenQSOs(OpcionesBase(), fichero, l));
    QByteArray bytes;
    const QStringList lineas = LeerLineas(fichero, &bytes);
    // The raw bytes hold the observation as the single-byte sequence checked here rather than as
    // UTF-8.
    QVERIFY(bytes.contains(QByteArray("A\xF1o \x80")));
    // Every line ends in CR LF, and no bare LF occurs.
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    // LeerLineas decodes the file again, so the original text is found on the contact line.
    QVERIFY(lineas.at(6).contains(QStringLiteral("Año €")));
    // Run again: the file is overwritten, not appended to.
    QVERIFY(ResumenQSOs(OpcionesBase(), fichero, l));
    QCOMPARE(LeerLineas(fichero).size(), lineas.size());
}

void TestResumenes::listadoMapa() {
    Contacto c;
    c.locator = QStringLiteral("JN12AB");
    Anyadir(c);
    c.locator = QStringLiteral("JN12XX");
    Anyadir(c);
    c.locator = QStringLiteral("IN80");
    Anyadir(c);
    c.locator = QString();
    Anyadir(c);
    ListaDeCuadriculas l;
    // For the map destination the report collects squares and writes no screen file. JN12AB and
    // JN12XX give one JN12, and the empty locator gives none.
    QVERIFY(ResumenQSOs(OpcionesBase(), kDestinoMapa, l));
    QCOMPARE(l.Lista(), QStringList({QStringLiteral("JN12"), QStringLiteral("IN80")}));
    QVERIFY(!QFile::exists(FicheroDeDestino(kDestinoPantalla)));
}

void TestResumenes::listadoMapaTextosGuardados() {
    // Locators as other programs store them, in date order: the squares are
    // their first four characters as they stand, once each, when those form
    // a square (" jn1" does not).
    Contacto c;
    int minuto = 0;
    for (const QString& l :
         {QStringLiteral(" jn12 "), QStringLiteral("jn12ab"), QStringLiteral("JN12"), QStringLiteral("\u0131o91"),
          QStringLiteral("JN11\u017f\u017f"), QStringLiteral("JN11"), QStringLiteral("jn1"), QStringLiteral("SN11"),
          QStringLiteral("JN11ZZ"), QString(), QStringLiteral("IN8"), QStringLiteral("IN80  ")}) {
        c.fechaHora = QStringLiteral("2003-05-10 12:%1:00").arg(minuto++, 2, 10, QLatin1Char('0'));
        c.locator = l;
        Anyadir(c);
    }
    c.fechaHora = QStringLiteral("2003-05-10 13:00:00");
    c.locator = QStringLiteral("KN01");
    c.miLocator = QStringLiteral("jn11\u017f\u017f");  // an own locator outside ASCII still counts
    Anyadir(c);
    ListaDeCuadriculas l;
    QVERIFY(ResumenQSOs(OpcionesBase(), kDestinoMapa, l));
    // Case is kept, so jn12 and JN12 are separate entries, and ıo91 is accepted. SN11 is left out,
    // as are the short and empty texts. JN11 and its variants appear once, and KN01 comes last by
    // date.
    QCOMPARE(l.Lista(), (QStringList{QStringLiteral("jn12"), QStringLiteral("JN12"), QStringLiteral("\u0131o91"),
                                     QStringLiteral("JN11"), QStringLiteral("IN80"), QStringLiteral("KN01")}));
}

void TestResumenes::mapaEnOrdenDeFechas_data() {
    QTest::addColumn<QString>("resumen");
    QTest::addColumn<QChar>("trabajadas");
    // Together with the next column, these say how to read the squares back from the screen file.
    QTest::addColumn<int>("cabecera");  // header lines of the file
    QTest::addColumn<int>("columna");   // where the file's lines hold the square
    QTest::newRow("contact list") << QStringLiteral("QSOs") << QChar(u'T') << 6 << 33;
    QTest::newRow("squares, all") << QStringLiteral("Cuadriculas") << QChar(u'T') << 9 << 1;
    QTest::newRow("squares, confirmed") << QStringLiteral("Cuadriculas") << QChar(u'C') << 9 << 1;
    QTest::newRow("squares, not confirmed") << QStringLiteral("Cuadriculas") << QChar(u'P') << 9 << 1;
}

void TestResumenes::mapaEnOrdenDeFechas() {
    // The log's own order is not its date order: the squares for the map
    // come in the order the file lists them (first contacts by date, then
    // by entry), ties of date and squares told apart by case included.
    QFETCH(QString, resumen);
    QFETCH(QChar, trabajadas);
    QFETCH(int, cabecera);
    QFETCH(int, columna);
    // One log row: date, locator, received mark, SWL flag and completion.
    struct Fila {
        const char* fecha;
        const char* locator;
        const char* qslr;
        bool swl;
        const char* completado;
    };
    // Rows are stored out of date order. They include an SWL row, an incomplete row, lowercase
    // squares, and two rows at 2003-05-10 10:00:00.
    const Fila filas[] = {
        {"2003-05-12 10:00:00", "JN12AB", "B", false, "SI"}, {"2003-05-10 10:00:00", "IN80", "", false, "SI"},
        {"2003-05-11 10:00:00", "jn12cd", "D", false, "SI"}, {"2003-05-10 10:00:00", "JN12XX", "", false, "SI"},
        {"2003-05-09 10:00:00", "KN01", "B", true, "SI"},    {"2003-05-13 10:00:00", "KN01AA", "B", false, "SI"},
        {"2003-05-08 10:00:00", "JO01", "B", false, "NO"},   {"2003-05-07 10:00:00", "IN80MM", "B", false, "SI"},
        {"2003-05-10 09:59:59", "io91", "", false, "SI"},    {"2003-05-14 10:00:00", "IO91AA", "D", false, "SI"},
        {"2003-05-15 10:00:00", "jn01ab", "", false, "SI"},  {"2003-05-06 10:00:00", "JN01", "", false, "SI"},
    };
    for (const Fila& f : filas) {
        Contacto c;
        c.fechaHora = QLatin1String(f.fecha);
        c.locator = QLatin1String(f.locator);
        c.qslr = QLatin1String(f.qslr);
        c.qsle = QStringLiteral("B");
        c.swl = f.swl;
        c.completado = QLatin1String(f.completado);
        Anyadir(c);
    }
    OpcionesResumen o = OpcionesDePrueba(resumen);
    o.Trabajadas = trabajadas;
    // The same procedure runs once to the screen file and once for the map, with identical
    // options.
    const ProcedimientoResumen p = ProcedimientoDe(resumen);
    ListaDeCuadriculas archivo, mapa;
    QVERIFY(p.conDestino(o, kDestinoPantalla, archivo));
    QVERIFY(p.conDestino(o, kDestinoMapa, mapa));
    QStringList esperadas;
    const QStringList lineas = LeerLineas(FicheroDeDestino(kDestinoPantalla));
    // Expected squares are read from the lines after the header up to the first dashed rule: four
    // characters at the column, first occurrence only.
    for (int i = cabecera; i < lineas.size() && !lineas.at(i).startsWith(QStringLiteral("---")); ++i) {
        const QString cuadricula = lineas.at(i).mid(columna, 4);
        if (!esperadas.contains(cuadricula)) esperadas << cuadricula;
    }
    // At least two squares are required, so the order is actually tested.
    QVERIFY(esperadas.size() >= 2);
    QCOMPARE(mapa.Lista(), esperadas);
}

void TestResumenes::listadoImpresora_data() {
    QTest::addColumn<bool>("margen");
    QTest::newRow("sin margen") << false;
    QTest::newRow("margen del papel") << true;
}

void TestResumenes::listadoImpresora() {
    QFETCH(bool, margen);
    MargenPapel = margen;
    Contacto c;
    for (int i = 1; i <= 56; ++i) {
        c.fechaHora = QStringLiteral("2003-05-10 12:%1:00").arg(i, 2, 10, QLatin1Char('0'));
        c.estacion = QStringLiteral("EA%1").arg(i);
        Anyadir(c);
    }
    // RecordPrinting installs a recording printer; tests remove it with SetPrinter(nullptr).
    vb::RecordingPrinter& p = vb::RecordPrinting();
    // A bold 14-point font, landscape orientation and Letter paper are set first, so the report's
    // own settings and their restoration can be seen.
    vb::PrinterFont antes;
    antes.Name = QStringLiteral("Times New Roman");
    antes.Size = 14;
    antes.Bold = true;
    p.SetFont(antes);
    p.SetOrientation(vb::vbPRORLandscape);
    p.SetPaperSize(vb::vbPRPSLetter);

    ListaDeCuadriculas l;
    QVERIFY(ResumenQSOs(OpcionesBase(), kDestinoImpresora, l));
    // One document of two pages, the first forced to A4 portrait.
    QCOMPARE(p.documentsEnded, 1);
    QCOMPARE(int(p.pages.size()), 2);
    QCOMPARE(p.pages.at(0).paperSize, vb::vbPRPSA4);
    QCOMPARE(p.pages.at(0).orientation, vb::vbPRORPortrait);
    const auto pagina1 = p.TextsOnPage(1, 1);
    const auto pagina2 = p.TextsOnPage(1, 2);
    // Page 1 carries 61 texts, six headers and 55 contacts, as in the file; page 2 has the
    // headers, EA56 and two closing lines.
    QCOMPARE(int(pagina1.size()), 61);
    QCOMPARE(int(pagina2.size()), 6 + 1 + 2);
    // With the paper margin on, each printed line starts with six blanks.
    const QString blancos = margen ? QStringLiteral("      ") : QString();
    for (const auto& t : pagina1) {
        QCOMPARE(t.font.Name, QStringLiteral("Courier new"));
        QCOMPARE(t.font.Size, 10.0);
        QVERIFY(t.text.startsWith(blancos));
    }
    QVERIFY(pagina1.at(0).font.Bold);
    QVERIFY(pagina1.at(5).font.Bold);
    QVERIFY(!pagina1.at(6).font.Bold);
    // Column offsets shift by the margin width.
    QVERIFY(pagina2.at(6).text.mid(blancos.size() + 17).startsWith(QStringLiteral("EA56 ")));
    QVERIFY(pagina2.at(2).text.endsWith(QStringLiteral(" 2")));
    // The printer gets its settings back.
    QCOMPARE(p.Font(), antes);
    QCOMPARE(p.Orientation(), vb::vbPRORLandscape);
    QCOMPARE(p.PaperSize(), vb::vbPRPSLetter);
    vb::SetPrinter(nullptr);
}

void TestResumenes::listadoImpresoraFalla() {
    // Deliberate: a print job that fails is reported, and the window stays
    // open as after any output that was not produced.
    Anyadir(Contacto());
    vb::RecordingPrinter& p = vb::RecordPrinting();
    // EndDoc fails with a printer error, so the job fails after printing has started.
    p.failEndDocWith = vb::kErrPrinter;
    WResumenes& w = AbrirVentana(QStringLiteral("QSOs"));
    w.MEDesde->SetText(QStringLiteral("01/01/2003"));
    w.MEHasta->SetText(QStringLiteral("31/12/2003"));
    QTest::mouseClick(w.BImprimir, Qt::LeftButton);
    QCOMPARE(mensajes_.size(), 1);
    // Exactly one message, starting with the summary error text.
    QVERIFY(mensajes_.at(0).text.startsWith(ObtenerTexto(QStringLiteral("ErrorResumen"))));
    QVERIFY(w.isVisible());
    // After the failure the font name is back to the PrinterFont default.
    QCOMPARE(p.FontName(), vb::PrinterFont().Name);
    vb::SetPrinter(nullptr);
}

void TestResumenes::ventanaCompletaFechas_data() {
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("resultado");
    // Typed digits fill the dd/mm/yyyy mask. Years of one or two digits expand, so 3 and 03 give
    // 2003 and 45 gives 1945; empty input leaves the blank mask.
    QTest::newRow("anyo de dos cifras") << "010203"
                                        << "01/02/2003";
    QTest::newRow("anyo de una cifra") << "01023"
                                       << "01/02/2003";
    QTest::newRow("anyo 45") << "010245"
                             << "01/02/1945";
    QTest::newRow("anyo entero") << "01022010"
                                 << "01/02/2010";
    QTest::newRow("vacia") << ""
                           << "__/__/____";
}

void TestResumenes::ventanaCompletaFechas() {
    QFETCH(QString, tecleado);
    QFETCH(QString, resultado);
    WResumenes& w = AbrirVentana(QStringLiteral("QSOs"));
    // Focus, select-all and cursor at 0 make the typing start at the first position of the mask.
    w.MEDesde->setFocus();
    w.MEDesde->selectAll();
    w.MEDesde->setCursorPosition(0);
    QTest::keyClicks(w.MEDesde, tecleado);
    // Moving focus away triggers completion of the date.
    w.TBDistancia->setFocus();
    QCOMPARE(w.MEDesde->Text(), resultado);
    // The completed date is also stored in the configuration as ReDesdeFecha.
    QCOMPARE(BDConfig.scalar(QStringLiteral("SELECT ReDesdeFecha FROM Configuracion")).toString(), resultado);
}

void TestResumenes::ventanaCompletaAnyo_data() {
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("resultado");
    // Empty input gives 2000, 5 gives 2005, 29 gives 2029 and 45 gives 1945; three and four digits
    // stay as typed.
    QTest::newRow("vacio") << ""
                           << "2000";
    QTest::newRow("5") << "5"
                       << "2005";
    QTest::newRow("29") << "29"
                        << "2029";
    QTest::newRow("45") << "45"
                        << "1945";
    QTest::newRow("123") << "123"
                         << "123";
    QTest::newRow("1999") << "1999"
                          << "1999";
}

// Deliberate mend: Activity DX's mode list showed "Fonía (SSB, FM...".
void TestResumenes::rotulosCaben_data() {
    // Every combination of languages 1 to 3 with three report kinds.
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("resumen");
    for (const char* resumen : {"ActivityDX", "QSOs", "Cuadriculas"}) {
        QTest::addRow("es %s", resumen) << 1 << resumen;
        QTest::addRow("en %s", resumen) << 2 << resumen;
        QTest::addRow("ca %s", resumen) << 3 << resumen;
    }
}

void TestResumenes::rotulosCaben() {
    QFETCH(int, idioma);
    QFETCH(QString, resumen);
    Idioma = idioma;
    // The lists are loaded in the chosen language before the window is built.
    CargarListasTablas();
    WResumenes& w = AbrirVentana(resumen);
    const QStringList cortados = RotulosCortados(&w);
    w.Unload();
    // The language is restored before the check, because a failing QVERIFY returns at once and
    // would otherwise leave later tests in another language.
    Idioma = 1;
    CargarListasTablas();
    // The clipped captions are printed when the list is not empty.
    QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(", ")));
}

void TestResumenes::ventanaCompletaAnyo() {
    QFETCH(QString, tecleado);
    QFETCH(QString, resultado);
    WResumenes& w = AbrirVentana(QStringLiteral("ActivityDX"));
    // The year box is visible for Activity DX.
    QVERIFY(w.TBAnyo->isVisible());
    w.TBAnyo->setFocus();
    w.TBAnyo->clear();
    QTest::keyClicks(w.TBAnyo, tecleado);
    // Moving focus to the mode box completes the year, which is also stored as ReAnyo.
    w.CModo->setFocus();
    QCOMPARE(w.TBAnyo->text(), resultado);
    QCOMPARE(BDConfig.scalar(QStringLiteral("SELECT ReAnyo FROM Configuracion")).toString(), resultado);
}

void TestResumenes::ventanaSinRegistros() {
    Contacto c;
    // The only contact, from 1995, lies outside the 2000 range.
    c.fechaHora = QStringLiteral("1995-01-01 10:00:00");
    Anyadir(c);
    WResumenes& w = AbrirVentana(QStringLiteral("QSOs"));
    w.MEDesde->SetText(QStringLiteral("01/01/2000"));
    w.MEHasta->SetText(QStringLiteral("31/12/2000"));
    QTest::mouseClick(w.BAPantalla, Qt::LeftButton);
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_.at(0).text, ObtenerTexto(QStringLiteral("NoRegistros")));
    // Keeps only the style bits compared against vbExclamation.
    QCOMPARE(mensajes_.at(0).style & 0x70, int(vb::vbExclamation));
    QCOMPARE(mensajes_.at(0).title, ObtenerTexto(QStringLiteral("Atencion")));
    // The window stays open with its dates intact; nothing is launched and no file is written.
    QVERIFY(w.isVisible());
    QVERIFY(procesos_.isEmpty());
    QVERIFY(!QFile::exists(FicheroDeDestino(kDestinoPantalla)));
    QCOMPARE(w.MEDesde->Text(), QStringLiteral("01/01/2000"));
}

void TestResumenes::ventanaFechaNoValida() {
    Anyadir(Contacto());
    WResumenes& w = AbrirVentana(QStringLiteral("QSOs"));
    // Two bad ranges in turn, each giving one message: 31/02 as the start, then an end before the
    // start.
    w.MEDesde->SetText(QStringLiteral("31/02/2003"));
    w.MEHasta->SetText(QStringLiteral("31/12/2003"));
    QTest::mouseClick(w.BAPantalla, Qt::LeftButton);
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_.at(0).text, ObtenerTexto(QStringLiteral("FechaNoOK")));
    w.MEDesde->SetText(QStringLiteral("01/06/2003"));
    w.MEHasta->SetText(QStringLiteral("01/05/2003"));
    QTest::mouseClick(w.BAPantalla, Qt::LeftButton);
    QCOMPARE(mensajes_.size(), 2);
    QCOMPARE(mensajes_.at(1).text, ObtenerTexto(QStringLiteral("FechaFinMal")));
    QVERIFY(w.isVisible());
    QVERIFY(procesos_.isEmpty());
    QVERIFY(!QFile::exists(FicheroDeDestino(kDestinoPantalla)));
}

void TestResumenes::ventanaAPantalla() {
    Anyadir(Contacto());
    WResumenes& w = AbrirVentana(QStringLiteral("QSOs"));
    w.MEDesde->SetText(QStringLiteral("01/01/2003"));
    w.MEHasta->SetText(QStringLiteral("31/12/2003"));
    w.CModo->setFocus();
    // Return in the mode box starts screen output.
    QTest::keyClick(w.CModo, Qt::Key_Return);
    QVERIFY(mensajes_.isEmpty());
    // Screen output writes the file, requests one launch that opens it as a local file URL, and
    // closes the window.
    QCOMPARE(procesos_.size(), 1);
    QCOMPARE(procesos_.at(0).kind, vb::ProcessRecord::Open);
    QCOMPARE(procesos_.at(0).url.toLocalFile(), FicheroDeDestino(kDestinoPantalla));
    QVERIFY(QFile::exists(FicheroDeDestino(kDestinoPantalla)));
    QVERIFY(!w.isVisible());
}

// Deliberate mend: on a desktop that cannot open the file, "to screen"
// wrote it and showed nothing. The program's text window shows it, read
// back from the code page it was written in.
void TestResumenes::aPantallaSinProgramaDelEscritorio() {
    // A responder returning 0 reports that the desktop could not open the file.
    vb::SetProcessResponder([this](const vb::ProcessRecord& p) {
        procesos_ << p;
        return 0;
    });
    Anyadir(Contacto());
    WResumenes& w = AbrirVentana(QStringLiteral("QSOs"));
    w.MEDesde->SetText(QStringLiteral("01/01/2003"));
    w.MEHasta->SetText(QStringLiteral("31/12/2003"));
    QTest::mouseClick(w.BAPantalla, Qt::LeftButton);
    QCOMPARE(procesos_.size(), 1);
    QVERIFY(mensajes_.isEmpty());
    QVERIFY(!w.isVisible());
    // The text window shows the file read-only in a fixed-pitch font, with header text and the
    // callsign.
    WTextoPantalla& t = vb::Instance<WTextoPantalla>();
    QVERIFY(t.isVisible());
    QVERIFY(t.TTexto->isReadOnly());
    const QString texto = t.TTexto->toPlainText();
    QVERIFY2(texto.contains(ObtenerTexto(QStringLiteral("TipoDePropagacion:"))), qPrintable(texto));
    QVERIFY(texto.contains(QStringLiteral("EA3QQQ")));
    QVERIFY(QFontInfo(t.TTexto->font()).fixedPitch());
    // Esc closes it.
    QTest::keyClick(t.TTexto, Qt::Key_Escape);
    QVERIFY(!t.isVisible());
}

void TestResumenes::ventanaAFicheroCancelado() {
    Anyadir(Contacto());
    WResumenes& w = AbrirVentana(QStringLiteral("QSOs"));
    w.MEDesde->SetText(QStringLiteral("01/01/2003"));
    w.MEHasta->SetText(QStringLiteral("31/12/2003"));
    // First click: the dialog is cancelled, the window stays, and no message appears.
    QTest::mouseClick(w.BAFichero, Qt::LeftButton);
    QVERIFY(w.isVisible());
    QVERIFY(mensajes_.isEmpty());
    // Second click: the dialog answers a path without extension, and the file is written as
    // salida.txt.
    respuestaDialogo_ = vb::DialogAnswer::Path(carpeta_->file(QStringLiteral("salida")));
    QTest::mouseClick(w.BAFichero, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QVERIFY(QFile::exists(carpeta_->file(QStringLiteral("salida.txt"))));
    // No launch follows output to a file.
    QVERIFY(procesos_.isEmpty());
}

void TestResumenes::ventanaOpcionesGuardadas() {
    WResumenes& w = AbrirVentana(QStringLiteral("QSOs"));
    w.CBanda->SetText(QStringLiteral("20 m."));
    w.CModo->SetText(QStringLiteral("CW"));
    w.RBConfirmadas->click();
    w.CBAvisar->SetValue(0);
    w.MEDesde->SetText(QStringLiteral("01/01/2001"));
    // Focus goes into the date box and out again, so the box's lost-focus handling runs.
    w.MEDesde->setFocus();
    w.CModo->setFocus();
    // Choices set before Cancel are still kept.
    w.BCancelar->click();
    QVERIFY(!w.isVisible());

    // A different report kind opens with the same stored choices.
    WResumenes& c = AbrirVentana(QStringLiteral("Cuadriculas"));
    QCOMPARE(c.CBanda->Text(), QStringLiteral("20 m."));
    QCOMPARE(c.CModo->Text(), QStringLiteral("CW"));
    QVERIFY(c.RBConfirmadas->isChecked());
    QCOMPARE(c.CBAvisar->Value(), 0);
    QCOMPARE(c.MEDesde->Text(), QStringLiteral("01/01/2001"));

    // A window open for one kind is built again for another.
    WResumenes::Abrir(QStringLiteral("DXCC"), -1);
    QVERIFY(!c.MEDesde->isVisible());
    QCOMPARE(c.CBanda->Text(), QStringLiteral("20 m."));
    QCOMPARE(c.CBanda->List(c.CBanda->ListCount() - 1), TextoTodas);
    QCOMPARE(c.CBanda->List(c.CBanda->ListCount() - 2), TextoSatelite);
}

void TestResumenes::ventanaPrimeraApertura() {
    // Empty stored choices, with ReBanda set to the no-WARC text.
    BDConfig.execute(
        QStringLiteral("UPDATE Configuracion SET ReDesdeFecha = '', ReModo = '', ReBanda = ?, RePropa = '', "
                       "ReTrabajadas = '', ReMarcarQSL = '', ReImprimirQSL = ''"),
        {TextoNoWarc});
    WResumenes& w = AbrirVentana(QStringLiteral("QSOs"));
    // Defaults: a blank date, all modes, 2 m. instead of the stored no-WARC band, all propagation,
    // pending, not marked, and all.
    QCOMPARE(w.MEDesde->Text(), QStringLiteral("__/__/____"));
    QCOMPARE(w.CModo->Text(), ObtenerTexto(QStringLiteral("TodoModo")));
    QCOMPARE(w.CBanda->Text(), QStringLiteral("2 m."));
    QCOMPARE(w.CPropa->Text(), TextoTodas);
    QVERIFY(w.RBPdtesConfirmar->isChecked());
    QVERIFY(w.RBNoMarcar->isChecked());
    QVERIFY(w.RBTodas->isChecked());
    // Nothing is stored until an option changes.
    QCOMPARE(BDConfig.scalar(QStringLiteral("SELECT ReBanda FROM Configuracion")).toString(), TextoNoWarc);
    w.Unload();
    WResumenes& a = AbrirVentana(QStringLiteral("ActivityDX"));
    // Activity DX defaults its mode to phone.
    QCOMPARE(a.CModo->Text(), ObtenerTexto(QStringLiteral("Fonia")));

    // The most-wanted squares store their forced choices, but not the usual locator.
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET ReLocator = 'IN80', ReTrabajadas = 'C', ReAvisar = 1"));
    // Opening MWS over the open window shows home locator JN11CK and RB1000, stores T and 0, and
    // leaves ReLocator at IN80.
    WResumenes::Abrir(QStringLiteral("MWS"));
    QCOMPARE(a.CLocator->Text(), QStringLiteral("JN11CK"));
    QVERIFY(a.RB1000->isChecked());
    QCOMPARE(BDConfig.scalar(QStringLiteral("SELECT ReTrabajadas FROM Configuracion")).toString(), QStringLiteral("T"));
    QCOMPARE(BDConfig.scalar(QStringLiteral("SELECT ReAvisar FROM Configuracion")).toInt(), 0);
    QCOMPARE(BDConfig.scalar(QStringLiteral("SELECT ReLocator FROM Configuracion")).toString(), QStringLiteral("IN80"));
}

// The contact list's title in each language: all bands read as such, and a
// distance clause only when a distance was asked (deliberate mend: "en la
// banda todas las bandas" and "Distancia mayor de:  Kms.").
void TestResumenes::tituloDelListado_data() {
    QTest::addColumn<int>("idioma");
    QTest::addColumn<bool>("todas");
    QTest::addColumn<QString>("distancia");
    QTest::addColumn<QString>("linea1");
    QTest::addColumn<QString>("linea3");
    QTest::newRow("es, all bands, no distance") << 1 << true << ""
                                                << "Listado de QSOs trabajados por EA3QQQ en todas las bandas"
                                                << "Desde el 01/01/1990 al 31/12/2030" + QString(39, ' ') + "Pág.: 1";
    QTest::newRow("en, 2 m., 500 km") << 2 << false << "500"
                                      << "List of QSOs worked by EA3QQQ on band 2 m."
                                      << "From 01/01/1990 to 31/12/2030" + QString(11, ' ') +
                                             "Distance over: 500 Kms." + QString(9, ' ') + "Page: 1";
    QTest::newRow("ca, all bands, distance 0") << 3 << true << "0"
                                               << "Llistat de QSOs treballats per EA3QQQ a totes les bandes"
                                               << "Des del 01/01/1990 al 31/12/2030" + QString(40, ' ') + "Pàg.: 1";
}
void TestResumenes::tituloDelListado() {
    QFETCH(int, idioma);
    QFETCH(bool, todas);
    QFETCH(QString, distancia);
    QFETCH(QString, linea1);
    QFETCH(QString, linea3);
    Idioma = idioma;
    // TextoTodas is global and follows the language, so it is reloaded before the options are
    // built and restored afterwards.
    TextoTodas = ObtenerTexto(QStringLiteral("Todas"));
    OpcionesResumen o = OpcionesBase();
    o.Trabajadas = QLatin1Char('T');
    o.Banda = todas ? TextoTodas : QStringLiteral("2 m.");
    o.Distancia = distancia;
    const LineasDeTitulo t = LineasTitulo(o, 1);
    // The language is restored before comparing, so a failure does not leak it into later tests.
    Idioma = 1;
    TextoTodas = ObtenerTexto(QStringLiteral("Todas"));
    QCOMPARE(t.linea1, linea1);
    QCOMPARE(t.linea3, linea3);
}

// Deliberate mend: the pseudo-choices (all bands, terrestrial and EME, all
// modes) stored in one language come back by what they mean in another,
// instead of falling back to the defaults.
void TestResumenes::ventanaEleccionesEnOtroIdioma_data() {
    QTest::addColumn<int>("guardado");
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QStringList>("vistos");  // caption, band, propagation, mode
    QTest::newRow("Spanish, then English")
        << 1 << 2 << QStringList{"List of QSOs", "All", "Terrestrial and EME", "All modes"};
    QTest::newRow("English, then Catalan")
        << 2 << 3 << QStringList{"Llistat de QSOs", "Totes", "Terrestre i EME", "Tots"};
    QTest::newRow("Catalan, then Spanish")
        << 3 << 1 << QStringList{"Listado de QSOs", "Todas", "Terrestre y EME", "Todos"};
}
void TestResumenes::ventanaEleccionesEnOtroIdioma() {
    QFETCH(int, guardado);
    QFETCH(int, idioma);
    QFETCH(QStringList, vistos);
    // Switches language and reloads the tables and the global band texts used by the window and
    // the conditions.
    const auto enIdioma = [](int i) {
        Idioma = i;
        CargarListasTablas();
        TextoTodas = ObtenerTexto(QStringLiteral("Todas"));
        TextoTodasMenos50Mhz = ObtenerTexto(QStringLiteral("TodasMenos50Mhz"));
        TextoNoWarc = ObtenerTexto(QStringLiteral("NoWarc"));
        TextoSatelite = ObtenerTexto(QStringLiteral("Satelite"));
    };
    enIdioma(guardado);
    // Stores the pseudo-choices as text in the saving language.
    BDConfig.execute(
        QStringLiteral("UPDATE Configuracion SET ReBanda = ?, RePropa = ?, ReModo = ?"),
        {TextoTodas, ObtenerTexto(QStringLiteral("Terrestre+EME")), ObtenerTexto(QStringLiteral("TodoModo"))});
    enIdioma(idioma);
    WResumenes& w = AbrirVentana(QStringLiteral("QSOs"));
    // The texts are captured before Unload, and the language is restored before the comparison.
    const QStringList textos{w.windowTitle(), w.CBanda->Text(), w.CPropa->Text(), w.CModo->Text()};
    const int bandas = w.CBanda->ListCount();
    w.Unload();
    enIdioma(1);
    QCOMPARE(textos, vistos);
    // The band list must have been built, with more than two entries.
    QVERIFY(bandas > 2);
}

// The window goes away with the focus in a date box, whose lost-focus
// handler completes the date and stores the options: it must not run on the
// half-destroyed window (the sanitizer build reads freed memory otherwise).
void TestResumenes::ventanaDestruidaConElFocoEnUnaFecha() {
    // A QPointer notices the deletion; FreeInstances then frees the window with focus still in the
    // date box and typed digits pending.
    QPointer<WResumenes> w = &AbrirVentana(QStringLiteral("QSOs"));
    w->MEDesde->setFocus();
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->MEDesde));
    QTest::keyClicks(w->MEDesde, QStringLiteral("010103"));
    vb::FreeInstances();
    QVERIFY(w.isNull());
    // No message box may appear during the teardown.
    QVERIFY(mensajes_.isEmpty());
}

// Deliberate mend: the kinds that hide the date boxes run on a fresh program,
// whose stored dates are empty and cannot be mended from the window.
void TestResumenes::ventanaSinFechasEnProgramaNuevo_data() {
    QTest::addColumn<QString>("resumen");
    QTest::newRow("most-wanted squares") << "MWS";
    QTest::newRow("Activity DX") << "ActivityDX";
}

void TestResumenes::ventanaSinFechasEnProgramaNuevo() {
    QFETCH(QString, resumen);
    // Empty stored dates and a stored year of 2003.
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET ReDesdeFecha = '', ReHastaFecha = '', ReAnyo = '2003'"));
    Contacto c;
    c.locator = QStringLiteral("JN12AA");
    Anyadir(c);
    WResumenes& w = AbrirVentana(resumen);
    // Both kinds hide the date boxes.
    QVERIFY(!w.MEDesde->isVisible() && !w.MEHasta->isVisible());
    QTest::mouseClick(w.BAPantalla, Qt::LeftButton);
    QStringList textos;
    for (const auto& m : mensajes_) textos << m.text;
    // FechaNoOK does not appear, and screen output goes ahead with one launch and the file.
    QVERIFY2(!textos.contains(ObtenerTexto(QStringLiteral("FechaNoOK"))), qPrintable(textos.join('|')));
    QCOMPARE(procesos_.size(), 1);
    QVERIFY(QFile::exists(FicheroDeDestino(kDestinoPantalla)));
}

void TestResumenes::ventanaSateliteFijaBanda() {
    WResumenes& w = AbrirVentana(QStringLiteral("QSOs"));
    // SAT propagation sets the band to all and disables the band box.
    w.CPropa->SetText(QStringLiteral("SAT"));
    QCOMPARE(w.CBanda->Text(), TextoTodas);
    QVERIFY(!w.CBanda->isEnabled());
    // Another propagation enables the box again and keeps all.
    w.CPropa->SetText(QStringLiteral("EME"));
    QVERIFY(w.CBanda->isEnabled());
    QCOMPARE(w.CBanda->Text(), TextoTodas);
    w.CPropa->SetText(QStringLiteral("SAT"));
    // Opening DXCC enables the band box even with SAT still chosen.
    WResumenes::Abrir(QStringLiteral("DXCC"), -1);
    QVERIFY(w.CBanda->isEnabled());
}

void TestResumenes::ventanaListas() {
    // Extra blanks between and after the other locators.
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET OtrosLocators = 'JN12AA   IN80DE '"));
    WResumenes& w = AbrirVentana(QStringLiteral("Listado"));
    QCOMPARE(w.CBanda->List(w.CBanda->ListCount() - 2), TextoTodas);
    QCOMPARE(w.CBanda->List(w.CBanda->ListCount() - 1), TextoTodasMenos50Mhz);
    // Three entries despite the blanks, with IN80DE last.
    QCOMPARE(w.CLocator->ListCount(), 3);
    QCOMPARE(w.CLocator->List(2), QStringLiteral("IN80DE"));
    // Activity DX has two bands and lists CW first among the modes.
    WResumenes::Abrir(QStringLiteral("ActivityDX"));
    QCOMPARE(w.CBanda->ListCount(), 2);
    QCOMPARE(w.CModo->List(0), QStringLiteral("CW"));
    // Labels: Frame3 is shown, Frame4 sits about 100 units below it (within 15), there is no
    // screen button, and Imprimir is the default button, aligned with the world map button.
    WResumenes::Abrir(QStringLiteral("Etiquetas"));
    QVERIFY(w.Frame3->isVisible());
    QVERIFY(qAbs(vb::Top(w.Frame4) - (vb::Top(w.Frame3) + vb::Height(w.Frame3) + 100)) <= 15);
    QVERIFY(!w.BAPantalla->isVisible());
    QCOMPARE(w.DefaultButton(), w.BImprimir);
    QCOMPARE(vb::Left(w.BImprimir), vb::Left(w.BMapaMundo));
}

void TestResumenes::ventanaMapa() {
    Contacto c;
    c.locator = QStringLiteral("JN12AB");
    Anyadir(c);
    c.locator = QStringLiteral("IN80");
    Anyadir(c);
    QList<EntregaMapa> mapas;
    // Replaces the map display with a collector; it is reset at the end of the test.
    EstablecerMostrarMapa([&](const EntregaMapa& e) { mapas << e; });
    WResumenes& w = AbrirVentana(QStringLiteral("QSOs"));
    w.MEDesde->SetText(QStringLiteral("01/01/2003"));
    w.MEHasta->SetText(QStringLiteral("31/12/2003"));
    w.RBConfirmadas->click();
    QVERIFY(w.BMapaEuropa->isVisible());
    // Nothing confirmed: no map, the window stays.
    QTest::mouseClick(w.BMapaMundo, Qt::LeftButton);
    QVERIFY(mapas.isEmpty());
    QVERIFY(w.isVisible());
    // With all worked contacts, the Europe map receives both squares in date order and the
    // callsign, and the window closes.
    w.RBTrabajadas->click();
    QTest::mouseClick(w.BMapaEuropa, Qt::LeftButton);
    QCOMPARE(mapas.size(), 1);
    QCOMPARE(mapas.at(0).TipoDeMapa, QStringLiteral("Europa"));
    QCOMPARE(mapas.at(0).Mapa, QStringLiteral("QSOsTrabajados"));
    QVERIFY(mapas.at(0).Estacion.startsWith(QStringLiteral("EA3QQQ ")));
    QCOMPARE(mapas.at(0).Cuadriculas, QStringList({QStringLiteral("JN12"), QStringLiteral("IN80")}));
    QVERIFY(!w.isVisible());
    EstablecerMostrarMapa({});
}

MAREL_TEST_MAIN(TestResumenes)
#include "tst_resumenes.moc"
