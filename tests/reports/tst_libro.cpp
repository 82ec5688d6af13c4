/*
 * Tests the log listing (ListadoLibro) and the openings summary (ResumenAperturas). Each test
 * inserts contacts into the Log table through Anyadir, runs a report to the screen file or to a
 * recording printer, and checks the lines or printed texts that come back. init runs before every
 * test: it builds a fresh program folder, opens the test databases, sets the main callsign,
 * locator JN11CK and 50 log lines per page, and installs responders that record message boxes and
 * process requests. cleanup undoes this after every test, so no rows, files or responders carry
 * over. The two window tests drive WResumenes through its fields and buttons and check the same
 * outputs.
 */
#include <QtTest>

#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "ResumenesDePrueba.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/Process.h"
#include "reports/ListadoLibro.h"
#include "reports/Resumen.h"
#include "reports/ResumenAperturas.h"
#include "reports/WResumenes.h"

namespace {

// One Log row with the defaults the tests build on: a complete ("SI"), non-SWL contact of type TR,
// sent to locator JN11CK at noon on 10 May 2003. Each test changes only the fields it examines.
struct Contacto {
    QString fechaHora = QStringLiteral("2003-05-10 12:00:00");
    QString estacion = QStringLiteral("EA3AAA");
    // The listing prints this with three decimals, so 1296.2 shows as 1296.200 in libroLinea.
    double frecuencia = 144.3;
    // Zero leaves the downlink out of the notes; 435.01 adds the downlink label and 435.010 to
    // them (see libroNotas).
    double frecDown = 0;
    QString modo = QStringLiteral("SSB");
    bool swl = false;
    // An empty miLocator leaves the contact to be judged by LocatorHabitual, which init sets to
    // JN01AA.
    QString qsle, qslr, propa = QStringLiteral("TR"), locator = QStringLiteral("JN11CK"),
                        completado = QStringLiteral("SI"), miLocator;
    QString suRst = QStringLiteral("59"), miRst = QStringLiteral("57");
    QString nombre, poblacion, observacio, horaFin;
};

// Binds the 19 placeholders in column order. SWL is stored as 1 or 0, and an empty horaFin becomes
// NULL rather than an empty string. SoloIndicativo receives the same text as Estacion, suffix
// included.
void Anyadir(const Contacto& c) {
    BDLog.execute(QStringLiteral("INSERT INTO Log (FechaHora, Estacion, SuRST, MiRST, Frecuencia, FrecDown, Modo, SWL, "
                                 "QSLE, QSLR, TipoPropa, Locator, Nombre, Poblacion, Completado, MiLocator, "
                                 "Observacio, HoraFin, SoloIndicativo) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {c.fechaHora, c.estacion, c.suRst, c.miRst, c.frecuencia, c.frecDown, c.modo, c.swl ? 1 : 0, c.qsle,
                   c.qslr, c.propa, c.locator, c.nombre, c.poblacion, c.completado, c.miLocator, c.observacio,
                   c.horaFin.isEmpty() ? QVariant() : QVariant(c.horaFin), c.estacion});
}

// The openings tests summarise one type unless they choose otherwise.
OpcionesResumen Opciones(const QString& resumen) {
    // Fixing the type to TR matches the Contacto default, so an openings summary gives a single
    // section unless a test sets Propa itself.
    OpcionesResumen o = OpcionesDePrueba(resumen);
    o.Propa = QStringLiteral("TR");
    return o;
}

// The screen destination writes to this file. Tests read it back with LineasDeResumen, or check
// whether it exists to tell whether a summary was written at all.
QString Pantalla() { return FicheroDeDestino(kDestinoPantalla); }

// For example, Hora("10:59") gives "2003-05-10 10:59:00". Every time built this way falls on the
// Contacto default day.
QString Hora(const char* hhmm) { return QStringLiteral("2003-05-10 %1:00").arg(QLatin1String(hhmm)); }

// The opening lines of a section: those after its nine header lines, up to
// the next form feed.
QStringList LineasDeAperturas(const QStringList& lineas) {
    QStringList r;
    // Starts at index 9 and stops at the first form feed, so only the first section or page is
    // returned. Output of nine lines or fewer gives an empty list.
    for (int i = 9; i < lineas.size() && lineas.at(i) != QLatin1String("\f"); ++i) r << lineas.at(i);
    return r;
}

}  // namespace

// QtTest runs each private slot as a test, calling init before it and cleanup after it. Each slot
// ending in _data supplies the rows for the slot of the same name.
class TestLibro : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void libroLinea();
    void libroCampoQSL_data();
    void libroCampoQSL();
    void libroNotas_data();
    void libroNotas();
    void libroMiLocator();
    void libroSaltoDePagina_data();
    void libroSaltoDePagina();
    void libroImpresoraConMargen();
    void libroPdf();

    void aperturasUnaHora_data();
    void aperturasUnaHora();
    void aperturasNoContados();
    void aperturasLinea();
    void aperturasTextosGuardados();
    void aperturasGrupos_data();
    void aperturasGrupos();
    void aperturasSaltoDePagina();
    void aperturasDistanciaMinima();
    void aperturasSinContactos_data();
    void aperturasSinContactos();

    void sinRegistrosLibro();

    void ventanaLibroImprime();
    void ventanaAperturasSinContactos();

private:
    // Recreated for every test, so the screen file starts absent and the databases start with only
    // the rows the test adds.
    std::unique_ptr<ProgramFolder> carpeta_;
    // One entry per message box the code under test raised. Tests check the text, the title and
    // the icon bits.
    QList<vb::MessageRecord> mensajes_;
    // One entry per process the code asked to start. ventanaAperturasSinContactos expects exactly
    // one when a screen summary is shown.
    QList<vb::ProcessRecord> procesos_;
};

void TestLibro::init() {
    carpeta_ = std::make_unique<ProgramFolder>();
    AbrirBasesParaResumenes(*carpeta_);
    // NroLineasLog is the number of contacts per listing page; libroSaltoDePagina and
    // libroImpresoraConMargen overwrite it.
    BDConfig.execute(QStringLiteral(
        "UPDATE Configuracion SET IndicativoPrincipal = 'EA3QQQ', Locator = 'JN11CK', NroLineasLog = 50"));
    // JN01AA differs from the configured JN11CK, so tests can tell which locator a contact without
    // miLocator is judged by.
    LocatorHabitual = QStringLiteral("JN01AA");
    // Without the margin, listing lines start at column 1. libroImpresoraConMargen turns it on to
    // see the six leading blanks.
    MargenPapel = false;
    mensajes_.clear();
    // Answering vbOK lets every message box return at once, as if accepted, so tests never block.
    vb::SetMessageResponder([this](const vb::MessageRecord& m) {
        mensajes_ << m;
        return int(vb::vbOK);
    });
    procesos_.clear();
    vb::SetProcessResponder([this](const vb::ProcessRecord& p) {
        procesos_ << p;
        return 1;
    });
}

void TestLibro::cleanup() {
    // Window instances such as WResumenes are freed first and the databases closed before the
    // ProgramFolder is destroyed. The printer is reset so that the next RecordPrinting starts from
    // nothing.
    vb::FreeInstances();
    vb::SetMessageResponder({});
    vb::SetProcessResponder({});
    vb::SetPrinter({});
    CerrarBasesDePrueba();
    carpeta_.reset();
}

void TestLibro::libroLinea() {
    Contacto c;
    c.estacion = QStringLiteral("EA3AAA/P");
    c.frecuencia = 1296.2;
    c.qsle = QStringLiteral("B");
    c.qslr = QStringLiteral("D");
    c.nombre = QStringLiteral("Juan");
    Anyadir(c);
    ListaDeCuadriculas l;
    QVERIFY(ListadoLibro(Opciones(QStringLiteral("Listado")), kDestinoPantalla, l));
    const QStringList lineas = LineasDeResumen(Pantalla());
    // Four lines: the two heading lines, the rule of 132 dashes and the one contact.
    QCOMPARE(lineas.size(), 4);
    QCOMPARE(lineas.at(0), ObtenerTexto(QStringLiteral("Cabecera1Listado")));
    QCOMPARE(lineas.at(2), QString(132, QLatin1Char('-')));
    // Columns in order: row number, date as dd/MM/yyyy, time, padded station, both RSTs,
    // frequency, mode, type, locator, sent/received QSL, notes.
    QCOMPARE(lineas.at(3), QStringLiteral("     1 10/05/2003 12:00 EA3AAA/P               59       57  1296.200 SSB  "
                                          "TR  JN11CK B/D Juan"));
    // The notes start under their heading, in column 90.
    QCOMPARE(lineas.at(3).indexOf(QStringLiteral("Juan")), 89);
    // Index 89 is column 90, so the NOTAS heading sits over the notes of each row.
    QCOMPARE(lineas.at(0).indexOf(QStringLiteral("NOTAS")), 89);
}

void TestLibro::libroCampoQSL_data() {
    QTest::addColumn<QString>("qsle");
    QTest::addColumn<QString>("qslr");
    QTest::addColumn<QString>("campo");
    // The field is four characters at index 85: the sent letter, a slash, the received letter and
    // a blank. An empty side becomes a blank, so no QSL at all gives " /  ".
    QTest::newRow("enviada por buro") << "B"
                                      << ""
                                      << "B/  ";
    QTest::newRow("recibida directa") << ""
                                      << "D"
                                      << " /D ";
    QTest::newRow("ninguna") << ""
                             << ""
                             << " /  ";
}

void TestLibro::libroCampoQSL() {
    QFETCH(QString, qsle);
    QFETCH(QString, qslr);
    QFETCH(QString, campo);
    Contacto c;
    c.qsle = qsle;
    c.qslr = qslr;
    // A note makes the row run past the QSL field, so its trailing blank is present to compare.
    c.observacio = QStringLiteral("x");
    Anyadir(c);
    ListaDeCuadriculas l;
    QVERIFY(ListadoLibro(Opciones(QStringLiteral("Listado")), kDestinoPantalla, l));
    QCOMPARE(LineasDeResumen(Pantalla()).at(3).mid(85, 4), campo);
}

void TestLibro::libroNotas_data() {
    QTest::addColumn<bool>("swl");
    QTest::addColumn<double>("frecDown");
    QTest::addColumn<QString>("completado");
    QTest::addColumn<QString>("horaFin");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("poblacion");
    QTest::addColumn<QString>("observacio");
    QTest::addColumn<QString>("notas");
    // The downlink label and its colon; 435.01 then prints as 435.010.
    const QString bajada = ObtenerTexto(QStringLiteral("DBFredDown")) + QStringLiteral(":");
    const QString fin = ObtenerTexto(QStringLiteral("QSOFinalizadoALas:"));
    // The parts are joined by "/" in this order: SWL, downlink, not-complete text, end time as
    // HH:mm, name, town, observation.
    const QString todas = QStringLiteral("SWL/") + bajada + QStringLiteral("435.010/") +
                          ObtenerTexto(QStringLiteral("QSONoCompleto")) + QStringLiteral("/") + fin +
                          QStringLiteral("12:34/Juan/Reus/tnx");
    // With every part present the notes pass 40 characters, and the expected text is cut at 40.
    QTest::newRow("todo en orden, cortado a 40") << true << 435.01 << "NO"
                                                 << "2003-05-10 12:34:00"
                                                 << "Juan"
                                                 << "Reus"
                                                 << "tnx" << todas.left(40);
    // "NIL" alone gives the not-heard text; no other part is present.
    QTest::newRow("sin escuchar") << false << 0.0 << "NIL"
                                  << ""
                                  << ""
                                  << ""
                                  << "" << ObtenerTexto(QStringLiteral("No escuchado"));
    // An end time of exactly midnight adds nothing, so only the doubtful-completion text and the
    // town remain.
    QTest::newRow("completo en duda") << false << 0.0 << "?"
                                      << "2003-05-10 00:00:00"
                                      << ""
                                      << "Reus"
                                      << "" << ObtenerTexto(QStringLiteral("QSOCompleto?")) + QStringLiteral("/Reus");
    QTest::newRow("fin a medianoche y completo: nada") << false << 0.0 << "SI"
                                                       << "2003-05-10 00:00:00"
                                                       << ""
                                                       << ""
                                                       << "" << QString();
    // Empty parts are skipped together with their separator, so the name and observation are
    // joined by a single slash.
    QTest::newRow("huecos sin barras dobles") << false << 0.0 << "SI"
                                              << ""
                                              << "Ana"
                                              << ""
                                              << "qsl via buro"
                                              << "Ana/qsl via buro";
}

void TestLibro::libroNotas() {
    QFETCH(bool, swl);
    QFETCH(double, frecDown);
    QFETCH(QString, completado);
    QFETCH(QString, horaFin);
    QFETCH(QString, nombre);
    QFETCH(QString, poblacion);
    QFETCH(QString, observacio);
    QFETCH(QString, notas);
    Contacto c;
    c.swl = swl;
    c.frecDown = frecDown;
    c.completado = completado;
    c.horaFin = horaFin;
    c.nombre = nombre;
    c.poblacion = poblacion;
    c.observacio = observacio;
    Anyadir(c);
    ListaDeCuadriculas l;
    QVERIFY(ListadoLibro(Opciones(QStringLiteral("Listado")), kDestinoPantalla, l));
    const QString linea = LineasDeResumen(Pantalla()).at(3);
    QCOMPARE(linea.mid(89), notas);
    // 89 characters before the notes plus at most 40 of notes gives the 129 limit.
    QVERIFY(linea.size() <= 129);
}

void TestLibro::libroMiLocator() {
    Contacto c;
    c.estacion = QStringLiteral("EA1AAA");
    c.miLocator = QStringLiteral("JN11CK");
    Anyadir(c);
    c.estacion = QStringLiteral("EA2AAA");
    c.miLocator = QStringLiteral("IN80DE");  // another own locator
    Anyadir(c);
    c.estacion = QStringLiteral("EA4AAA");
    c.miLocator.clear();  // judged by the usual one, JN01AA
    c.swl = true;         // listed like any other
    c.completado = QStringLiteral("NO");
    Anyadir(c);
    OpcionesResumen o = Opciones(QStringLiteral("Listado"));
    ListaDeCuadriculas l;
    // Selects contacts by the first letters of the own locator. EA1AAA (JN11CK) passes, EA2AAA
    // (IN80DE) does not, and EA4AAA, which has none, passes through the usual JN01AA.
    o.Locator = QStringLiteral("JN");
    QVERIFY(ListadoLibro(o, kDestinoPantalla, l));
    QStringList lineas = LineasDeResumen(Pantalla());
    // Three header lines plus the two contacts that passed, in insertion order.
    QCOMPARE(lineas.size(), 5);
    QVERIFY(lineas.at(3).contains(QStringLiteral("EA1AAA")));
    QVERIFY(lineas.at(4).contains(QStringLiteral("EA4AAA")));
    // Every row selected, none listed: the header alone.
    o.Locator = QStringLiteral("IN");
    // Only EA4AAA is left, and its usual locator JN01AA does not start with IN.
    BDLog.execute(QStringLiteral("DELETE FROM Log WHERE Estacion <> 'EA4AAA'"));
    QVERIFY(ListadoLibro(o, kDestinoPantalla, l));
    QCOMPARE(LineasDeResumen(Pantalla()).size(), 3);
    // The empty listing still returns true and raises no message, unlike the no-rows case in
    // sinRegistrosLibro.
    QVERIFY(mensajes_.isEmpty());
}

void TestLibro::libroSaltoDePagina_data() {
    QTest::addColumn<int>("lineasLog");
    QTest::addColumn<int>("contactos");
    QTest::newRow("50 por pagina") << 50 << 51;
    QTest::newRow("una por pagina") << 1 << 3;
    // A stored zero is expected to behave as one contact per page, which the test mirrors with
    // std::max below.
    QTest::newRow("cero guardado cuenta como una") << 0 << 2;
}

void TestLibro::libroSaltoDePagina() {
    QFETCH(int, lineasLog);
    QFETCH(int, contactos);
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET NroLineasLog = ?"), {lineasLog});
    Contacto c;
    for (int i = 0; i < contactos; ++i) {
        c.estacion = QStringLiteral("EA%1").arg(i);
        Anyadir(c);
    }
    ListaDeCuadriculas l;
    QVERIFY(ListadoLibro(Opciones(QStringLiteral("Listado")), kDestinoPantalla, l));
    const QStringList lineas = LineasDeResumen(Pantalla());
    const int porPagina = std::max(1, lineasLog);
    // Each page: three header lines and its contacts, then a form feed.
    int i = 0, visto = 0, paginas = 0;
    // Walks the output page by page and checks every contact line in order, rather than trusting a
    // fixed line count.
    while (i < lineas.size()) {
        ++paginas;
        QCOMPARE(lineas.at(i), ObtenerTexto(QStringLiteral("Cabecera1Listado")));
        i += 3;
        int enPagina = 0;
        while (i < lineas.size() && lineas.at(i) != QLatin1String("\f")) {
            // The blanks around the callsign keep EA1 from matching inside EA10 and later rows.
            QVERIFY(lineas.at(i).contains(QStringLiteral(" EA%1 ").arg(visto)));
            ++visto;
            ++enPagina;
            ++i;
        }
        // Full pages first, then the remainder. With 51 contacts at 50 per page, page 1 holds
        // min(50, 51) = 50 and page 2 holds min(50, 1) = 1.
        QCOMPARE(enPagina, std::min(porPagina, contactos - (paginas - 1) * porPagina));
        // Steps over the form feed; the last page may have none after it.
        if (i < lineas.size()) ++i;
    }
    QCOMPARE(visto, contactos);
    // Ceiling division: (51 + 49) / 50 = 2 pages, 3 / 1 = 3 and 2 / 1 = 2.
    QCOMPARE(paginas, (contactos + porPagina - 1) / porPagina);
}

void TestLibro::libroImpresoraConMargen() {
    MargenPapel = true;
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET NroLineasLog = 50"));
    Contacto c;
    // 51 identical contacts at 50 per page force a second printed page.
    for (int i = 0; i < 51; ++i) Anyadir(c);
    vb::RecordingPrinter& p = vb::RecordPrinting();
    // Portrait and 12 points are set beforehand so the test can see the listing switch to
    // landscape and give both settings back afterwards.
    p.SetOrientation(vb::vbPRORPortrait);
    p.SetFontSize(12);
    ListaDeCuadriculas l;
    QVERIFY(ListadoLibro(Opciones(QStringLiteral("Listado")), kDestinoImpresora, l));
    QCOMPARE(p.documentsEnded, 1);
    QCOMPARE(int(p.pages.size()), 2);
    QCOMPARE(p.pages.at(0).orientation, int(vb::vbPRORLandscape));
    QCOMPARE(p.pages.at(0).paperSize, int(vb::vbPRPSA4));
    // Two empty lines print nothing: the page shows two headings, the rule
    // and 50 contacts, each after the six blanks of the margin.
    const auto pagina1 = p.TextsOnPage(1, 1);
    QCOMPARE(int(pagina1.size()), 3 + 50);
    QCOMPARE(pagina1.at(0).text, QStringLiteral("      ") + ObtenerTexto(QStringLiteral("Cabecera1Listado")));
    QVERIFY(!pagina1.at(0).font.Bold);
    // Six margin blanks plus the row number right-aligned in six characters gives eleven blanks
    // before the "1".
    QVERIFY(pagina1.at(3).text.startsWith(QStringLiteral("           1 10/05/2003")));
    // Page 2 repeats the three header texts above the one remaining contact.
    QCOMPARE(int(p.TextsOnPage(1, 2).size()), 3 + 1);
    // Deliberate mend: 55 lines do not fit at 10 points, so the listing
    // prints smaller rather than letting the sheet break half way; every
    // line fits across and down the landscape page.
    QVERIFY(pagina1.at(0).font.Size < 10);
    // Each text's box must lie inside the page, both across and down.
    for (const auto& t : pagina1) {
        QVERIFY(t.x + t.width <= p.pages.at(0).size.width());
        QVERIFY(t.y + t.height <= p.pages.at(0).size.height());
    }
    // The printer gets its own orientation and size back.
    QCOMPARE(p.Orientation(), int(vb::vbPRORPortrait));
    QCOMPARE(p.FontSize(), 12.0);
    // A page that fits keeps the size of every summary.
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET NroLineasLog = 40"));
    p.Clear();
    QVERIFY(ListadoLibro(Opciones(QStringLiteral("Listado")), kDestinoImpresora, l));
    QCOMPARE(p.TextsOnPage(2, 1).at(0).font.Size, 10.0);
    QCOMPARE(int(p.pages.size()), 2);
}

void TestLibro::libroPdf() {
    // The check reads the PDF back with pdftotext, so the test is skipped where that tool cannot
    // be found.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("poppler-utils is not installed");
    Contacto c;
    c.observacio = QStringLiteral("Año nuevo");
    Anyadir(c);
    const QString pdf = carpeta_->file(QStringLiteral("libro.pdf"));
    // Printer output goes to this PDF file instead of the recorder.
    vb::PrintToPdf(pdf);
    ListaDeCuadriculas l;
    QVERIFY(ListadoLibro(Opciones(QStringLiteral("Listado")), kDestinoImpresora, l));
    QProcess texto;
    // -layout keeps the columns on their lines, and "-" sends the text to standard output.
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(texto.waitForFinished(30000));
    const QString salida = QString::fromUtf8(texto.readAllStandardOutput());
    QVERIFY2(salida.contains(QStringLiteral("10/05/2003 12:00 EA3AAA")), qPrintable(salida));
    // The non-ASCII "ñ" must reach the PDF as the same character.
    QVERIFY(salida.contains(QStringLiteral("Año nuevo")));
}

void TestLibro::aperturasUnaHora_data() {
    QTest::addColumn<QStringList>("horas");
    QTest::addColumn<QStringList>("aperturas");
    QTest::newRow("cada hora justa: una")
        << QStringList{"10:00", "11:00", "12:00"} << QStringList{"10/05/2003  10:00  12:00        3"};
    QTest::newRow("una hora y un minuto: dos")
        << QStringList{"10:00", "11:01"}
        << QStringList{"10/05/2003  10:00  10:00        1", "10/05/2003  11:01  11:01        1"};
}

void TestLibro::aperturasUnaHora() {
    QFETCH(QStringList, horas);
    QFETCH(QStringList, aperturas);
    Contacto c;
    for (const QString& h : horas) {
        // The temporary byte array lives until the end of the statement, and Hora has copied the
        // text by then.
        c.fechaHora = Hora(h.toLatin1().constData());
        Anyadir(c);
    }
    ListaDeCuadriculas l;
    QVERIFY(ResumenAperturas(Opciones(QStringLiteral("Aperturas")), kDestinoPantalla, l));
    const QStringList lineas = LineasDeAperturas(LineasDeResumen(Pantalla()));
    QCOMPARE(lineas.size(), aperturas.size());
    for (int i = 0; i < lineas.size(); ++i)
        QVERIFY2(lineas.at(i).startsWith(aperturas.at(i)), qPrintable(lineas.at(i)));
}

void TestLibro::aperturasNoContados() {
    Contacto c;
    c.fechaHora = Hora("10:00");
    Anyadir(c);
    c.fechaHora = Hora("10:59");
    // If the SWL contact extended the opening, the 11:00 contact would still join; the count of 2
    // shows it is not counted either.
    c.swl = true;  // neither ends nor extends the opening
    Anyadir(c);
    c.swl = false;
    c.fechaHora = Hora("11:00");
    Anyadir(c);
    c.fechaHora = Hora("11:30");
    // The incomplete contact at 11:30 neither counts nor extends: were it to extend, 12:20 would
    // be 50 minutes later and would join.
    c.completado = QStringLiteral("NO");
    Anyadir(c);
    c.completado = QStringLiteral("SI");
    c.fechaHora = Hora("12:10");
    // Its own locator IN80DE does not match the JN filter, so it is dropped. 12:20 is then 80
    // minutes after 11:00 and opens a new opening of one.
    c.miLocator = QStringLiteral("IN80DE");  // another own locator
    Anyadir(c);
    c.miLocator.clear();
    c.fechaHora = Hora("12:20");
    Anyadir(c);
    OpcionesResumen o = Opciones(QStringLiteral("Aperturas"));
    o.Locator = QStringLiteral("JN");
    ListaDeCuadriculas l;
    QVERIFY(ResumenAperturas(o, kDestinoPantalla, l));
    const QStringList lineas = LineasDeAperturas(LineasDeResumen(Pantalla()));
    QCOMPARE(lineas.size(), 2);
    QVERIFY2(lineas.at(0).startsWith(QStringLiteral("10/05/2003  10:00  11:00        2")), qPrintable(lineas.at(0)));
    QVERIFY2(lineas.at(1).startsWith(QStringLiteral("10/05/2003  12:20  12:20        1")), qPrintable(lineas.at(1)));
}

void TestLibro::aperturasTextosGuardados() {
    // Locators and own locators as other programs store them: the squares of
    // an opening are the first four characters as they stand, once each.
    struct Fila {
        const char* hora;
        QString locator;
        QString miLocator;
    };
    const Fila filas[] = {
        {"08:00", QStringLiteral("JN11CK"), QString()},
        {"08:10", QStringLiteral("jn11aa"), QString()},
        {"08:20", QStringLiteral("JN11\u017f\u017f"), QString()},  // upper case makes it JN11SS
        {"08:30", QStringLiteral(" jn12 "), QStringLiteral(" in80 ")},
        {"08:40", QStringLiteral("JN11AB"), QStringLiteral("in80de")},
        {"08:50", QStringLiteral("jn1"), QString()},
        {"20:00", QStringLiteral("in80"), QString()},
        {"20:10", QStringLiteral("IN80"), QString()},
        {"20:20", QStringLiteral("\u0131n80"), QString()},
    };
    Contacto c;
    for (const Fila& f : filas) {
        c.fechaHora = Hora(f.hora);
        c.locator = f.locator;
        c.miLocator = f.miLocator;
        // The station is "EA3" plus the hour, for example "EA308" for 08:30. It shows which
        // contact gave the best distance.
        c.estacion = QStringLiteral("EA3%1").arg(QLatin1String(f.hora).left(2));
        Anyadir(c);
    }
    ListaDeCuadriculas l;
    QVERIFY(ResumenAperturas(Opciones(QStringLiteral("Aperturas")), kDestinoPantalla, l));
    const QStringList lineas = LineasDeAperturas(LineasDeResumen(Pantalla()));
    // The best distance is from the contact's own locator, " in80 ".
    QCOMPARE(lineas,
             (QStringList{QStringLiteral("10/05/2003  08:00  08:50        6        3+-   546   EA308            "
                                         " jn12   "),
                          QStringLiteral("10/05/2003  20:00  20:20        3        3     259   EA320            "
                                         "in80    ")}));
    // l keeps the squares of the last opening as stored. The three spellings of the evening square
    // count as three texts, which also gives the 3 in that row.
    QCOMPARE(l.Lista(), (QStringList{QStringLiteral("in80"), QStringLiteral("IN80"), QStringLiteral("\u0131n80")}));
}

void TestLibro::aperturasLinea() {
    Contacto c;
    c.locator.clear();
    c.fechaHora = Hora("08:00");
    // With no valid locator among its contacts, the opening shows "?" for squares and leaves its
    // remaining columns blank.
    Anyadir(c);  // an opening with no valid locator
    c.fechaHora = Hora("08:30");
    c.locator = QStringLiteral("XX99");
    Anyadir(c);
    c.fechaHora = Hora("20:00");
    c.locator = QStringLiteral("JN11CK");
    c.estacion = QStringLiteral("EA3AAA");
    Anyadir(c);
    c.fechaHora = Hora("20:10");
    c.estacion = QStringLiteral("EA3BBB");  // as far: the first stays
    Anyadir(c);
    c.fechaHora = Hora("20:20");
    c.estacion = QStringLiteral("EA3CCC");
    c.locator = QStringLiteral("JN01");
    Anyadir(c);
    c.fechaHora = Hora("20:30");
    c.locator.clear();
    Anyadir(c);
    c.fechaHora = QStringLiteral("2003-05-10 23:40:00");
    c.locator = QStringLiteral("JN11CK");
    Anyadir(c);
    c.fechaHora = QStringLiteral("2003-05-11 00:20:00");  // across midnight
    Anyadir(c);
    ListaDeCuadriculas l;
    QVERIFY(ResumenAperturas(Opciones(QStringLiteral("Aperturas")), kDestinoPantalla, l));
    const QStringList lineas = LineasDeAperturas(LineasDeResumen(Pantalla()));
    QCOMPARE(lineas.size(), 3);
    // After the "?", 36 blanks fill the distance, station and locator columns.
    QCOMPARE(lineas.at(0), QStringLiteral("10/05/2003  08:00  08:30        2        ?") +
                               QString(2 + 6 + 3 + 16 + 1 + 8, QLatin1Char(' ')));
    // Two squares (JN11 and JN01) and 187 km from the usual JN01AA. EA3BBB is as far as EA3AAA, so
    // the earlier contact is named.
    QCOMPARE(lineas.at(1), QStringLiteral("10/05/2003  20:00  20:30        4        2+-   187   EA3AAA           "
                                          "JN11CK  "));
    // 23:40 and 00:20 are 40 minutes apart across midnight, so they form one opening dated by its
    // start.
    QCOMPARE(lineas.at(2).left(33), QStringLiteral("10/05/2003  23:40  00:20        2"));
    // The squares of the last opening stay.
    QCOMPARE(l.Lista(), QStringList{QStringLiteral("JN11")});
}

void TestLibro::aperturasGrupos_data() {
    QTest::addColumn<QString>("eleccion");
    QTest::addColumn<QStringList>("secciones");
    // Terrestre covers ES and TR, "Terrestre y EME" adds EME, Todas adds SAT, and a single type
    // gives just that type.
    QTest::newRow("terrestre") << "Terrestre" << QStringList{"ES", "TR"};
    QTest::newRow("terrestre y EME") << "Terrestre y EME" << QStringList{"ES", "TR", "EME"};
    QTest::newRow("todas") << "Todas" << QStringList{"ES", "TR", "EME", "SAT"};
    QTest::newRow("un tipo") << "EME" << QStringList{"EME"};
}

void TestLibro::aperturasGrupos() {
    QFETCH(QString, eleccion);
    QFETCH(QStringList, secciones);
    Contacto c;
    // Contacts are inserted in the reverse of the expected section order, so the order checked is
    // the report's own.
    for (const char* propa : {"SAT", "EME", "TR", "ES"}) {
        c.propa = QLatin1String(propa);
        Anyadir(c);
    }
    OpcionesResumen o = Opciones(QStringLiteral("Aperturas"));
    // Todas is passed as the TextoTodas value, which is the form the options carry for every type.
    o.Propa = eleccion == QLatin1String("Todas") ? TextoTodas : eleccion;
    ListaDeCuadriculas l;
    QVERIFY(ResumenAperturas(o, kDestinoPantalla, l));
    const QStringList lineas = LineasDeResumen(Pantalla());
    // A choice is a group when it yields more than one section or a section named differently from
    // the choice. The single type EME is not a group.
    const bool grupo = secciones.size() > 1 || secciones.first() != eleccion;
    // Each section: nine header lines and its one opening, and after it a
    // page break when the choice is a group.
    const int porSeccion = 10 + (grupo ? 1 : 0);
    QCOMPARE(lineas.size(), porSeccion * secciones.size());
    const QString propa = ObtenerTexto(QStringLiteral("TipoDePropagacion:")) + QLatin1Char(' ');
    for (int s = 0; s < secciones.size(); ++s) {
        QVERIFY2(lineas.at(s * porSeccion + 1).startsWith(propa + secciones.at(s) + QLatin1Char(' ')),
                 qPrintable(lineas.at(s * porSeccion + 1)));
        // Page numbers start at 1 for every type.
        QVERIFY(lineas.at(s * porSeccion + 2).endsWith(ObtenerTexto(QStringLiteral("Pag.:")) + QStringLiteral(" 1")));
        if (grupo) QCOMPARE(lineas.at(s * porSeccion + 10), QStringLiteral("\f"));
    }
}

void TestLibro::aperturasSaltoDePagina() {
    Contacto c;
    // 53 openings two hours apart: 52 fill the first page under the nine
    // header lines, the 53rd starts page 2.
    QDateTime t(QDate(2003, 5, 10), QTime(0, 0));
    for (int i = 0; i < 53; ++i) {
        // Steps of 7200 seconds keep every gap at two hours, so each contact is an opening of its
        // own.
        c.fechaHora = t.addSecs(7200LL * i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        Anyadir(c);
    }
    ListaDeCuadriculas l;
    QVERIFY(ResumenAperturas(Opciones(QStringLiteral("Aperturas")), kDestinoPantalla, l));
    const QStringList lineas = LineasDeResumen(Pantalla());
    // Page 1 is 9 header lines plus 52 openings (61 lines), then a form feed, page 2's nine header
    // lines and the last opening: 72 lines.
    QCOMPARE(lineas.size(), 61 + 1 + 9 + 1);
    QCOMPARE(lineas.at(61), QStringLiteral("\f"));
    QVERIFY(lineas.at(64).endsWith(ObtenerTexto(QStringLiteral("Pag.:")) + QStringLiteral(" 2")));
    // The 53rd opening is 52 × 2 h = 104 h after midnight on 10 May, which is 14 May at 08:00.
    QVERIFY(lineas.at(71).startsWith(QStringLiteral("14/05/2003  08:00")));
}

void TestLibro::aperturasDistanciaMinima() {
    Contacto c;
    c.fechaHora = Hora("10:00");
    c.locator = QStringLiteral("JN01AB");  // a few km
    Anyadir(c);
    c.fechaHora = Hora("10:30");
    c.locator = QStringLiteral("RE78IR");  // the far side of the Earth
    c.estacion = QStringLiteral("ZL1AAA");
    Anyadir(c);
    c.fechaHora = Hora("10:40");
    c.locator.clear();  // never counts with a minimum distance
    Anyadir(c);
    OpcionesResumen o = Opciones(QStringLiteral("Aperturas"));
    ListaDeCuadriculas l;
    // At 19000 km only the contact near the antipode passes; the JN01AB contact and the one
    // without a locator drop out.
    o.Distancia = QStringLiteral("19000");
    QVERIFY(ResumenAperturas(o, kDestinoPantalla, l));
    QStringList lineas = LineasDeAperturas(LineasDeResumen(Pantalla()));
    QCOMPARE(lineas.size(), 1);
    QVERIFY2(lineas.at(0).startsWith(QStringLiteral("10/05/2003  10:30  10:30        1        1  ")),
             qPrintable(lineas.at(0)));
    QVERIFY(lineas.at(0).contains(QStringLiteral("ZL1AAA")));
    // Deliberate mend: a minimum beyond any distance on Earth (and beyond 16
    // bits) counts nothing, rather than wrapping round and counting all.
    o.Distancia = QStringLiteral("40000");
    QVERIFY(ResumenAperturas(o, kDestinoPantalla, l));
    QVERIFY(LineasDeAperturas(LineasDeResumen(Pantalla())).isEmpty());
}

void TestLibro::aperturasSinContactos_data() {
    QTest::addColumn<QString>("eleccion");
    QTest::newRow("un tipo") << "MS";
    QTest::newRow("terrestre") << "Terrestre";
}

void TestLibro::aperturasSinContactos() {
    QFETCH(QString, eleccion);
    Contacto c;
    c.propa = QStringLiteral("SAT");
    Anyadir(c);
    // Pre-filling the screen file lets the test see whether a summary overwrote it.
    // LineasDeResumen returns it without its line ending.
    QFile viejo(Pantalla());
    QVERIFY(viejo.open(QIODevice::WriteOnly));
    viejo.write("anterior\r\n");
    viejo.close();
    OpcionesResumen o = Opciones(QStringLiteral("Aperturas"));
    // The only contact is SAT, so neither MS nor Terrestre has a contact to summarise.
    o.Propa = eleccion;
    ListaDeCuadriculas l;
    // Deliberate mend: the user is told that the choice had no contacts, and
    // no empty summary is written over the last one.
    QVERIFY(!ResumenAperturas(o, kDestinoPantalla, l));
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_.at(0).text, ObtenerTexto(QStringLiteral("AperturasSinQSOs")) + QLatin1Char(' ') + eleccion);
    // The mask 0x70 keeps only the icon bits of the message box style.
    QCOMPARE(mensajes_.at(0).style & 0x70, int(vb::vbExclamation));
    QCOMPARE(mensajes_.at(0).title, ObtenerTexto(QStringLiteral("Atencion")));
    QCOMPARE(LineasDeResumen(Pantalla()), QStringList{QStringLiteral("anterior")});
    // Nor is a print job started.
    vb::RecordingPrinter& p = vb::RecordPrinting();
    // Run against the printer, the same choice must fail before any text is printed or any
    // document ended.
    QVERIFY(!ResumenAperturas(o, kDestinoImpresora, l));
    QVERIFY(p.texts.empty());
    QCOMPARE(p.documentsEnded, 0);
}

void TestLibro::sinRegistrosLibro() {
    Contacto c;
    // A single contact from 1985 leaves the listing with no rows: it returns false, shows
    // NoRegistros and writes no screen file.
    c.fechaHora = QStringLiteral("1985-01-01 10:00:00");
    Anyadir(c);
    ListaDeCuadriculas l;
    QVERIFY(!ListadoLibro(Opciones(QStringLiteral("Listado")), kDestinoPantalla, l));
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_.at(0).text, ObtenerTexto(QStringLiteral("NoRegistros")));
    QCOMPARE(mensajes_.at(0).style & 0x70, int(vb::vbExclamation));
    QCOMPARE(mensajes_.at(0).title, ObtenerTexto(QStringLiteral("Atencion")));
    QVERIFY(!QFile::exists(Pantalla()));
}

void TestLibro::ventanaLibroImprime() {
    Anyadir(Contacto());
    vb::RecordingPrinter& p = vb::RecordPrinting();
    // Opened for the listing, the window hides the mode combo.
    WResumenes::Abrir(QStringLiteral("Listado"));
    WResumenes& w = vb::Instance<WResumenes>();
    QVERIFY(!w.CModo->isVisibleTo(&w));
    w.MEDesde->SetText(QStringLiteral("01/01/2003"));
    w.MEHasta->SetText(QStringLiteral("31/12/2003"));
    // Printing is expected to succeed without a message, print one landscape page with the three
    // header texts and the one contact, and close the window.
    QTest::mouseClick(w.BImprimir, Qt::LeftButton);
    QVERIFY(mensajes_.isEmpty());
    QCOMPARE(p.documentsEnded, 1);
    QCOMPARE(p.pages.at(0).orientation, int(vb::vbPRORLandscape));
    QCOMPARE(int(p.TextsOnPage(1, 1).size()), 3 + 1);
    QVERIFY(!w.isVisible());
}

void TestLibro::ventanaAperturasSinContactos() {
    Contacto c;
    c.propa = QStringLiteral("ES");
    Anyadir(c);
    WResumenes::Abrir(QStringLiteral("Aperturas"));
    WResumenes& w = vb::Instance<WResumenes>();
    w.MEDesde->SetText(QStringLiteral("01/01/2003"));
    w.MEHasta->SetText(QStringLiteral("31/12/2003"));
    // MS has no contacts here, while the only contact is ES.
    w.CPropa->setCurrentIndex(w.CPropa->findText(QStringLiteral("MS")));
    QTest::mouseClick(w.BAPantalla, Qt::LeftButton);
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_.at(0).text, ObtenerTexto(QStringLiteral("AperturasSinQSOs")) + QStringLiteral(" MS"));
    // On the no-contacts message the window stays open, no process is requested and no screen file
    // is written.
    QVERIFY(w.isVisible());
    QVERIFY(procesos_.isEmpty());
    QVERIFY(!QFile::exists(Pantalla()));
    // The same window with a type that has contacts shows the summary.
    w.CPropa->setCurrentIndex(w.CPropa->findText(QStringLiteral("ES")));
    QTest::mouseClick(w.BAPantalla, Qt::LeftButton);
    // The message count stays at one. The single process request and the one opening show that the
    // summary was written and shown, after which the window closes.
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(procesos_.size(), 1);
    QCOMPARE(LineasDeAperturas(LineasDeResumen(Pantalla())).size(), 1);
    QVERIFY(!w.isVisible());
}

QTEST_MAIN(TestLibro)
#include "tst_libro.moc"
