/*
 * Tests the statistics reports: the propagation and band counts taken from the log database, and
 * the chart window that shows, saves, prints and closes them. Each test starts from fresh test
 * databases opened in init. It inserts log rows through Anyadir and runs EstadisticaPropagacion or
 * EstadisticaBandas with options built by Opciones. It then reads the shared RotulosEstadistica
 * and CuentasEstadistica lists back through Filas. Chart tests fill those lists directly and open
 * WEstadisticas through AbrirGrafico. Message boxes, file dialogs, modal forms and the printer
 * answer through responders that record each request; cleanup removes them so no test leans on
 * another.
 */
#include <QtTest>

#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPieSeries>
#include <QPushButton>
#include <QSvgRenderer>
#include <QValueAxis>

#include <cmath>
#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "PruebaPrincipal.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "db/Recordset.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "radio/Locators.h"
#include "reports/Estadisticas.h"
#include "reports/GraficoEstadistica.h"
#include "reports/Resumen.h"
#include "reports/Resumenes.h"
#include "reports/WEstadisticas.h"
#include "reports/WResumenes.h"

namespace {

// Varying columns of one log row. The defaults describe a completed, non-SWL terrestrial SSB
// contact on 144.3 (2 m.) to JN11CK, with no own locator and no QSL received, so each test changes
// only the fields its case turns on.
struct Contacto {
    QString estacion = QStringLiteral("EA3AAA");
    double frecuencia = 144.3;
    QString modo = QStringLiteral("SSB");
    bool swl = false;
    QString propa = QStringLiteral("T");
    QString locator = QStringLiteral("JN11CK");
    QString completado = QStringLiteral("SI");
    QString miLocator;
    QString qslr;
};

// Binds the placeholders in order, with SWL stored as 1 or 0 and the station also stored as
// SoloIndicativo. Every row gets the same date and reports; that date falls inside both the range
// from Opciones and the 2003 range used from the summary window.
void Anyadir(const Contacto& c) {
    BDLog.execute(QStringLiteral("INSERT INTO Log (FechaHora, Estacion, SuRST, MiRST, Frecuencia, FrecDown, Modo, SWL, "
                                 "QSLE, QSLR, TipoPropa, Locator, Completado, MiLocator, SoloIndicativo) "
                                 "VALUES ('2003-05-10 12:00:00', ?, '59', '57', ?, 0, ?, ?, '', ?, ?, ?, ?, ?, ?)"),
                  {c.estacion, c.frecuencia, c.modo, c.swl ? 1 : 0, c.qslr, c.propa, c.locator, c.completado,
                   c.miLocator, c.estacion});
}

// Options for the report named resumen that select every inserted row: a date range from 1990 to
// 2030, all modes, all bands and all propagation types. The mode and band words come from the text
// tables, so they match the texts the report code compares against. Locator and Distancia keep
// their defaults.
OpcionesResumen Opciones(const QString& resumen) {
    OpcionesResumen o;
    o.Resumen = resumen;
    o.Desde = QStringLiteral("01/01/1990");
    o.Hasta = QStringLiteral("31/12/2030");
    o.TextoFonia = ObtenerTexto(QStringLiteral("Fonia"));
    o.TextoMixto = ObtenerTexto(QStringLiteral("Mixto"));
    o.TextoTodoModo = ObtenerTexto(QStringLiteral("TodoModo"));
    o.TextoTerrestre = ObtenerTexto(QStringLiteral("Terrestre"));
    o.TextoTerrestreEME = ObtenerTexto(QStringLiteral("Terrestre+EME"));
    o.Modo = o.TextoTodoModo;
    o.Banda = TextoTodas;
    o.Propa = TextoTodas;
    return o;
}

// "label=count" for each chart row, in order.
QStringList Filas() {
    QStringList filas;
    for (int i = 0; i < RotulosEstadistica.size(); ++i)
        filas << RotulosEstadistica.at(i) + QLatin1Char('=') + QString::number(CuentasEstadistica.at(i));
    return filas;
}

// Chart type stored in the first Configuracion row, which is where the chart window writes the
// type chosen by the user.
int TipoGuardado() {
    db::Recordset rs = BDConfig.openRecordset(QStringLiteral("SELECT TipoDiagrama FROM Configuracion"));
    return rs.field(0).toInt();
}

}  // namespace

// Each slot runs between init and cleanup; a slot with a matching _data slot runs once per data
// row.
class TestEstadisticas : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void propagacion_data();
    void propagacion();
    void propagacionSinRegistros();
    void propagacionComoElMotor_data();
    void propagacionComoElMotor();
    void bandas_data();
    void bandas();
    void bandasNingunaContada();
    void bandasDistanciaMinima_data();
    void bandasDistanciaMinima();

    void tipoGuardado_data();
    void tipoGuardado();
    void elegirTipo_data();
    void elegirTipo();
    void filasDelGrafico_data();
    void filasDelGrafico();
    void ejeDeCuentasEntero_data();
    void ejeDeCuentasEntero();
    void cierre_data();
    void cierre();
    void guardarImagen_data();
    void guardarImagen();
    void guardarCancelado();
    void imprimir_data();
    void imprimir();
    void imprimirColor_data();
    void imprimirColor();
    void desdeLaVentanaDeResumenes();

private:
    // Fills the shared chart lists, sets fixed header lines and shows the window, returning the
    // single WEstadisticas instance.
    WEstadisticas& AbrirGrafico(const QStringList& rotulos, const QList<qint32>& cuentas);

    // Temporary program folder that holds the test databases and any saved images; released in
    // cleanup only after the databases are closed.
    std::unique_ptr<ProgramFolder> carpeta_;
    // Every message box raised during a test, in order, as recorded by the responder installed in
    // init.
    QList<vb::MessageRecord> mensajes_;
    // Button value returned for every message box; a test sets it before the action that asks, for
    // example vbNo to print in monochrome.
    int respuesta_ = vb::vbOK;
    // Answer for every file dialog; Cancel unless a test installs its own responder.
    vb::DialogAnswer respuestaDialogo_;
};

// The globals set here outlive a single test, so each one is set again: band and "all" texts,
// usual locator, paper margin, sound setting, and both chart lists, so that a test sees only the
// rows it makes itself.
void TestEstadisticas::init() {
    carpeta_ = std::make_unique<ProgramFolder>();
    AbrirBasesDePrueba(*carpeta_);
    CargarListasTablas();
    TextoTodas = ObtenerTexto(QStringLiteral("Todas"));
    TextoTodasMenos50Mhz = ObtenerTexto(QStringLiteral("TodasMenos50Mhz"));
    TextoNoWarc = ObtenerTexto(QStringLiteral("NoWarc"));
    TextoSatelite = ObtenerTexto(QStringLiteral("Satelite"));
    // Own callsign and locator JN11CK match LocatorHabitual, so a contact logged with own locator
    // JN11CK counts as made from the usual square.
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET IndicativoPrincipal = 'EA3QQQ', Locator = 'JN11CK'"));
    LocatorHabitual = QStringLiteral("JN11CK");
    MargenPapel = false;
    SenyalAcustica = 3;
    CuentasEstadistica.clear();
    RotulosEstadistica.clear();
    mensajes_.clear();
    respuesta_ = vb::vbOK;
    // Both responders capture this, so cleanup must reset them before the next test object state
    // is used.
    vb::SetMessageResponder([this](const vb::MessageRecord& m) {
        mensajes_ << m;
        return respuesta_;
    });
    respuestaDialogo_ = vb::DialogAnswer::Cancel();
    vb::SetDialogResponder([this](const vb::DialogRecord&) { return respuestaDialogo_; });
}

// Form instances are freed while the databases are still open, and every hook is reset to empty so
// that no lambda capturing this test outlives it.
void TestEstadisticas::cleanup() {
    vb::FreeInstances();
    vb::SetMessageResponder({});
    vb::SetDialogResponder({});
    vb::SetModalHook({});
    vb::SetPrinter({});
    CerrarBasesDePrueba();
    carpeta_.reset();
}

// The lists are filled before Show so the window draws exactly these rows.
WEstadisticas& TestEstadisticas::AbrirGrafico(const QStringList& rotulos, const QList<qint32>& cuentas) {
    RotulosEstadistica = rotulos;
    CuentasEstadistica = cuentas;
    WEstadisticas& w = vb::Instance<WEstadisticas>();
    w.TipoEstadistica = QStringLiteral("EstadisticasPropa");
    w.Cabecera1 = QStringLiteral("QSOs por tipo de propagacion EA3QQQ");
    w.Cabecera2 = QStringLiteral("Modo: Todos");
    w.Cabecera3 = QStringLiteral("Desde el 01/01/1990 al 31/12/2030");
    w.Show();
    // A window that is not exposed only gives a warning; the test goes on and its own checks
    // decide.
    if (!QTest::qWaitForWindowExposed(&w)) qWarning("the chart window was not shown");
    return w;
}

void TestEstadisticas::propagacion_data() {
    QTest::addColumn<QString>("locator");
    QTest::addColumn<QString>("banda");
    QTest::addColumn<QStringList>("filas");
    // The log: ES and EME on 2 m. from the usual square, one T without own
    // locator, one T from IN80, and contacts that never count: an empty
    // type, one marked NO, one "?", an SWL report.
    QTest::newRow("todos") << ""
                           << "" << QStringList{"EME=1", "ES=2", "T=2"};
    QTest::newRow("locator del habitual: sin locator propio cuenta") << "JN11"
                                                                     << "" << QStringList{"EME=1", "ES=2", "T=1"};
    QTest::newRow("otro locator: sin locator propio no cuenta") << "IN80"
                                                                << "" << QStringList{"T=1"};
    QTest::newRow("una banda") << ""
                               << "20 m." << QStringList{"T=1"};
}

// Besides the rows, the window's headers must equal the page-1 title lines for the same options,
// without the page marker.
void TestEstadisticas::propagacion() {
    QFETCH(QString, locator);
    QFETCH(QString, banda);
    QFETCH(QStringList, filas);
    // Frequency defaults to 144.3 so every contact falls on 2 m. unless given otherwise.
    auto con = [](const char* propa, const char* miLocator, double frecuencia = 144.3) {
        Contacto c;
        c.propa = QLatin1String(propa);
        c.miLocator = QLatin1String(miLocator);
        c.frecuencia = frecuencia;
        return c;
    };
    Anyadir(con("ES", "JN11CK"));
    Anyadir(con("ES", "JN11AA"));
    Anyadir(con("EME", "JN11CK"));
    Anyadir(con("T", ""));
    Anyadir(con("T", "IN80DE", 14.2));
    Anyadir(con("", "JN11CK"));
    Contacto no = con("T", "JN11CK");
    no.completado = QStringLiteral("NO");
    Anyadir(no);
    Contacto duda = con("T", "JN11CK");
    duda.completado = QStringLiteral("?");
    Anyadir(duda);
    Contacto swl = con("T", "JN11CK");
    swl.swl = true;
    Anyadir(swl);

    OpcionesResumen o = Opciones(QStringLiteral("EstadisticasPropa"));
    o.Locator = locator;
    if (!banda.isEmpty()) o.Banda = banda;
    QVERIFY(EstadisticaPropagacion(o));
    QCOMPARE(Filas(), filas);
    QVERIFY(mensajes_.isEmpty());
    const WEstadisticas& w = vb::Instance<WEstadisticas>();
    // The 1 asks for the title of the first page; its third line is compared whole against the
    // window's third header.
    const LineasDeTitulo t = LineasTitulo(o, 1);
    QCOMPARE(w.Cabecera1, t.linea1);
    QCOMPARE(w.Cabecera2, t.linea2);
    QCOMPARE(w.Cabecera3, t.linea3);
    QVERIFY(!w.Cabecera3.contains(ObtenerTexto(QStringLiteral("Pag.:"))));
}

// The types are counted while the log is read, not grouped by the engine:
// the rows must be the engine's own "GROUP BY TipoPropa ORDER BY TipoPropa"
// (the column ignores the case of ASCII letters), also for types beyond
// ASCII, signs between the two alphabets, and spellings of one type that
// differ only in case.
void TestEstadisticas::propagacionComoElMotor_data() {
    // Cases cover common types with repeats, signs and letters on both sides of the ASCII letters
    // including accented ones, and one type written in several cases.
    QTest::addColumn<QStringList>("tipos");
    QTest::newRow("habituales") << QStringList{"T", "SAT", "T", "EME", "ES", "T", "SAT", "TR", "F2"};
    QTest::newRow("signos y letras de fuera") << QStringList{"T_", "TA", "T[", "Ta", "É", "é", "E", "T`", "Z", "T_"};
    QTest::newRow("un tipo de dos maneras") << QStringList{"SAT", "T", "sat", "SAT", "Sat", "t"};
}

// The expected rows come from the database itself, so the test holds to whatever grouping and
// order its collation gives rather than to a fixed list.
void TestEstadisticas::propagacionComoElMotor() {
    QFETCH(QStringList, tipos);
    for (const QString& t : tipos) {
        Contacto c;
        c.propa = t;
        c.miLocator = QStringLiteral("JN11CK");
        // Each insert runs inside SinComprobarAnchos.
        SinComprobarAnchos([&] { Anyadir(c); });
    }
    QStringList motor;
    {
        db::Recordset rs = BDLog.openRecordset(
            QStringLiteral("SELECT TipoPropa, COUNT(*) FROM Log GROUP BY TipoPropa ORDER BY TipoPropa"));
        // Rows are read in the engine's order and formatted like Filas, "type=count".
        for (; !rs.eof(); rs.moveNext())
            motor << rs.field(0).toString() + QLatin1Char('=') + QString::number(rs.field(1).toLongLong());
    }
    QVERIFY(EstadisticaPropagacion(Opciones(QStringLiteral("EstadisticasPropa"))));
    // SAT, sat, SAT and Sat form one group of 4, and T with t one group of 2; SAT sorts first, so
    // the counts are {4, 2} whichever spelling labels each group.
    if (QTest::currentDataTag() == QByteArray("un tipo de dos maneras")) {
        // Which spelling names a group is the engine's to choose: only the counts are sure.
        QCOMPARE(Filas().size(), 2);
        QCOMPARE(CuentasEstadistica, (QList<qint32>{4, 2}));
        return;
    }
    QCOMPARE(Filas(), motor);
}

// The only row has an empty type, so nothing is selected. The report returns false after a single
// NoRegistros message titled Atencion. The lists are preset to "antes=7" to show that they are
// left untouched.
void TestEstadisticas::propagacionSinRegistros() {
    Contacto c;
    c.propa.clear();
    Anyadir(c);
    RotulosEstadistica = {QStringLiteral("antes")};
    CuentasEstadistica = {7};
    QVERIFY(!EstadisticaPropagacion(Opciones(QStringLiteral("EstadisticasPropa"))));
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_.at(0).text, ObtenerTexto(QStringLiteral("NoRegistros")));
    QCOMPARE(mensajes_.at(0).title, ObtenerTexto(QStringLiteral("Atencion")));
    // A run that finds nothing leaves the last chart's rows.
    QCOMPARE(Filas(), QStringList{"antes=7"});
}

void TestEstadisticas::bandas_data() {
    QTest::addColumn<QString>("locator");
    QTest::addColumn<QStringList>("filas");
    // The log, in storing order: 2 m., 20 m., 2 m. without own locator,
    // 20 m. from IN80, 70 cm. incomplete ("N..."), 2 m. with Completado
    // empty, 2 m. SWL, a frequency outside every band, frequency 0.
    QTest::newRow("todos, por frecuencia") << "" << QStringList{"20 m.=2", "2 m.=3"};
    // The IN80 contact leaves 20 m.; the 2 m. contact without own locator stays because the usual
    // locator is in JN11.
    QTest::newRow("locator del habitual") << "JN11" << QStringList{"20 m.=1", "2 m.=3"};
    QTest::newRow("otro locator") << "IN80" << QStringList{"20 m.=1"};
}

// Rows are stored in the order listed in the data comment; only Completado, SWL, frequency and own
// locator vary.
void TestEstadisticas::bandas() {
    QFETCH(QString, locator);
    QFETCH(QStringList, filas);
    auto con = [](double frecuencia, const char* miLocator = "JN11CK") {
        Contacto c;
        c.frecuencia = frecuencia;
        c.miLocator = QLatin1String(miLocator);
        return c;
    };
    Anyadir(con(144.3));
    Anyadir(con(14.2));
    Anyadir(con(144.2, ""));
    Anyadir(con(14.25, "IN80DE"));
    Contacto incompleto = con(432.2);
    incompleto.completado = QStringLiteral("No");
    Anyadir(incompleto);
    Contacto vacio = con(145.0);
    vacio.completado.clear();
    Anyadir(vacio);
    Contacto swl = con(144.3);
    swl.swl = true;
    Anyadir(swl);
    Anyadir(con(3.0));
    Anyadir(con(0));

    OpcionesResumen o = Opciones(QStringLiteral("EstadisticasBanda"));
    o.Locator = locator;
    // The band the options were left at plays no part (deliberate mend: the
    // title read "on band 2 m." over every band's bar).
    o.Banda = QStringLiteral("2 m.");
    // Although o.Banda names 2 m., every band gets a row, and the title is the one built for all
    // bands, ending with the EnTodasLasBandas text.
    QVERIFY(EstadisticaBandas(o));
    QCOMPARE(Filas(), filas);
    QVERIFY(mensajes_.isEmpty());
    OpcionesResumen todas = o;
    todas.Banda = TextoTodas;
    const QString titulo = vb::Instance<WEstadisticas>().Cabecera1;
    QCOMPARE(titulo, LineasTitulo(todas, 1).linea1);
    QVERIFY(titulo.endsWith(" " + ObtenerTexto("EnTodasLasBandas")));
}

// Rows exist here but none falls in a band (SWL, and 3.0 outside every band). The report still
// succeeds, showing an empty chart and no message, which differs from the no-rows case.
void TestEstadisticas::bandasNingunaContada() {
    Contacto swl;
    swl.swl = true;
    Anyadir(swl);
    Contacto fuera;
    fuera.frecuencia = 3.0;
    Anyadir(fuera);
    RotulosEstadistica = {QStringLiteral("antes")};
    CuentasEstadistica = {7};
    // Success clears the old "antes=7" rows, so Filas comes back empty.
    QVERIFY(EstadisticaBandas(Opciones(QStringLiteral("EstadisticasBanda"))));
    QVERIFY(Filas().isEmpty());
    QVERIFY(mensajes_.isEmpty());

    // Only a frequency of 0: nothing to select at all.
    BDLog.execute(QStringLiteral("DELETE FROM Log"));
    Contacto sinFrecuencia;
    sinFrecuencia.frecuencia = 0;
    Anyadir(sinFrecuencia);
    // A row with frequency 0 is not selected at all, so this run fails with NoRegistros like the
    // propagation report.
    QVERIFY(!EstadisticaBandas(Opciones(QStringLiteral("EstadisticasBanda"))));
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_.at(0).text, ObtenerTexto(QStringLiteral("NoRegistros")));
}

// Distancia is a whole-kilometre minimum: for a distance such as 123.4, a limit of 123 keeps the
// contact and 124 drops it. An empty limit keeps everything, including the contact whose locator
// gives no distance.
void TestEstadisticas::bandasDistanciaMinima_data() {
    QTest::addColumn<int>("margen");
    QTest::addColumn<QStringList>("filas");
    // The limit is set against the contact's distance d: its whole
    // kilometres below it passes, the next whole kilometre does not.
    QTest::newRow("por debajo de la distancia") << 0 << QStringList{"2 m.=1"};
    QTest::newRow("por encima de la distancia") << 1 << QStringList{};
    QTest::newRow("sin limite") << -1 << QStringList{"20 m.=1", "2 m.=1"};
}

void TestEstadisticas::bandasDistanciaMinima() {
    QFETCH(int, margen);
    QFETCH(QStringList, filas);
    Contacto lejos;
    lejos.locator = QStringLiteral("JN02AA");
    lejos.miLocator = QStringLiteral("JN11CK");
    Anyadir(lejos);
    // A locator that is not valid has no distance: only counted without limit.
    Contacto sinLocator;
    sinLocator.frecuencia = 14.2;
    sinLocator.locator = QStringLiteral("XX99");
    Anyadir(sinLocator);
    const float d = CalcularDistancia(QStringLiteral("JN02AA"), QStringLiteral("JN11CK"));
    // A whole-number distance would make floor(d) equal d, and the two limit cases would no longer
    // sit on either side of it.
    QVERIFY(d != std::floor(d));
    OpcionesResumen o = Opciones(QStringLiteral("EstadisticasBanda"));
    // Margin -1 stands for no limit and sends an empty string; otherwise the limit is floor(d)
    // plus the margin.
    o.Distancia = margen < 0 ? QString() : QString::number(static_cast<int>(std::floor(d)) + margen);
    QVERIFY(EstadisticaBandas(o));
    QCOMPARE(Filas(), filas);
}

// Stored 1, 0 and 14 open as bars, 3D bars and pie. Any other value, 5 or NULL included, opens as
// bars with the DiagBarras button pressed.
void TestEstadisticas::tipoGuardado_data() {
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("boton");
    QTest::newRow("barras") << QVariant(1) << 1 << "DiagBarras";
    QTest::newRow("barras 3D") << QVariant(0) << 0 << "DiagBarras3D";
    QTest::newRow("pastel") << QVariant(14) << 14 << "DiagPastel";
    QTest::newRow("desconocido") << QVariant(5) << 1 << "DiagBarras";
    QTest::newRow("nulo") << QVariant() << 1 << "DiagBarras";
}

// Checks in one pass the menu ticks, the toolbar button values, the single series (pie for type
// 14, bars otherwise), that the stored value is left as it was, the caption, help context 114 and
// the second header label.
void TestEstadisticas::tipoGuardado() {
    QFETCH(QVariant, guardado);
    QFETCH(int, tipo);
    QFETCH(QString, boton);
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET TipoDiagrama = ?"), {guardado});
    WEstadisticas& w = AbrirGrafico({QStringLiteral("T")}, {3});
    QCOMPARE(w.ChartType(), tipo);
    QCOMPARE(w.DiagramaBarras->isChecked(), tipo == 1);
    QCOMPARE(w.DiagramaBarras3D->isChecked(), tipo == 0);
    QCOMPARE(w.DiagramaPastel->isChecked(), tipo == 14);
    for (const char* b : {"DiagBarras", "DiagBarras3D", "DiagPastel"})
        QCOMPARE(w.ValorBoton(QLatin1String(b)), boton == QLatin1String(b) ? 1 : 0);
    const QList<QAbstractSeries*> series = w.MSChart1->chart()->series();
    QCOMPARE(series.size(), 1);
    QCOMPARE(series.at(0)->type(), tipo == 14 ? QAbstractSeries::SeriesTypePie : QAbstractSeries::SeriesTypeBar);
    // Opening never changes what is stored.
    db::Recordset rs = BDConfig.openRecordset(QStringLiteral("SELECT TipoDiagrama FROM Configuracion"));
    QCOMPARE(rs.field(0), guardado);
    QCOMPARE(w.Caption(), ObtenerTexto(QStringLiteral("WResumenEstadisticasPropa")));
    QCOMPARE(w.HelpContextID(), 114);
    QCOMPARE(w.LCabecera2->text(), w.Cabecera2);
}

void TestEstadisticas::elegirTipo_data() {
    QTest::addColumn<bool>("porBoton");
    QTest::newRow("menu") << false;
    QTest::newRow("barra") << true;
}

// The stored value 5 is not a known type, so the window opens as bars. Choosing through the menu
// item or through the toolbar button stores the new type at once.
void TestEstadisticas::elegirTipo() {
    QFETCH(bool, porBoton);
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET TipoDiagrama = 5"));
    WEstadisticas& w = AbrirGrafico({QStringLiteral("T"), QStringLiteral("ES")}, {3, 1});
    auto elegir = [&](const char* boton, QAction* item) {
        if (porBoton)
            w.Boton(QLatin1String(boton))->trigger();
        else
            item->trigger();
    };
    elegir("DiagBarras3D", w.DiagramaBarras3D);
    QCOMPARE(TipoGuardado(), 0);
    QCOMPARE(w.ChartType(), 0);
    QVERIFY(w.DiagramaBarras3D->isChecked());
    QVERIFY(!w.DiagramaBarras->isChecked());
    QCOMPARE(w.ValorBoton(QStringLiteral("DiagBarras3D")), 1);
    QCOMPARE(w.ValorBoton(QStringLiteral("DiagBarras")), 0);
    // The type already shown, chosen again, stays chosen and stored.
    elegir("DiagBarras3D", w.DiagramaBarras3D);
    QVERIFY(w.DiagramaBarras3D->isChecked());
    QCOMPARE(w.ValorBoton(QStringLiteral("DiagBarras3D")), 1);
    QCOMPARE(TipoGuardado(), 0);
    // A change of type keeps the rows.
    elegir("DiagPastel", w.DiagramaPastel);
    QCOMPARE(TipoGuardado(), 14);
    QCOMPARE(w.Filas(), 2);
    // The window is reopened through the same instance; opening it as a pie shows that the stored
    // 14 is read back.
    w.Unload();
    AbrirGrafico({QStringLiteral("T")}, {1});
    QCOMPARE(w.ChartType(), 14);
}

void TestEstadisticas::filasDelGrafico_data() {
    QTest::addColumn<int>("tipo");
    QTest::newRow("barras") << 1;
    QTest::newRow("barras 3D") << 0;
    QTest::newRow("pastel") << 14;
}

// Bar types get one bar set per row, each holding its count at index 0; the pie gets one slice per
// row. Both must follow the given row order.
void TestEstadisticas::filasDelGrafico() {
    QFETCH(int, tipo);
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET TipoDiagrama = ?"), {tipo});
    WEstadisticas& w = AbrirGrafico({QStringLiteral("T"), QStringLiteral("ES"), QStringLiteral("EME")}, {12, 3, 1});
    QAbstractSeries* serie = w.MSChart1->chart()->series().at(0);
    // The legend names the rows in the order given, whatever the type.
    auto* grafico = static_cast<GraficoEstadistica*>(w.MSChart1->chart());
    QCOMPARE(grafico->Leyenda(), QStringList({"T", "ES", "EME"}));
    QList<qreal> valores;
    if (tipo == 14) {
        for (QPieSlice* s : static_cast<QPieSeries*>(serie)->slices()) valores << s->value();
    } else {
        for (QBarSet* s : static_cast<QBarSeries*>(serie)->barSets()) valores << s->at(0);
    }
    QCOMPARE(valores, QList<qreal>({12, 3, 1}));
    // The exported image has the chart's own size in pixels.
    const QImage imagen = w.ImagenGrafico();
    QCOMPARE(imagen.size(), w.MSChart1->chart()->size().toSize());

    // No rows: an empty chart, no legend.
    w.Unload();
    // The window is opened again with no rows on the same chart object, which must then have no
    // series and no legend.
    AbrirGrafico({}, {});
    QVERIFY(w.MSChart1->chart()->series().isEmpty());
    QVERIFY(grafico->Leyenda().isEmpty());
}

// Counts are whole: every tick of the value axis stands on a whole number,
// a step apart of at least one, the highest bar below the top.
void TestEstadisticas::ejeDeCuentasEntero_data() {
    QTest::addColumn<QList<qint32>>("cuentas");
    QTest::newRow("none") << QList<qint32>{0};
    QTest::newRow("one") << QList<qint32>{1};
    QTest::newRow("two") << QList<qint32>{2, 1};
    QTest::newRow("three") << QList<qint32>{3};
    QTest::newRow("seven") << QList<qint32>{7, 2, 5};
    QTest::newRow("thirteen") << QList<qint32>{13};
    QTest::newRow("hundreds") << QList<qint32>{999, 17};
    QTest::newRow("large") << QList<qint32>{1234567};
}

// Each case is drawn directly on a GraficoEstadistica for both bar types. For counts {7, 2, 5}, a
// top of 8 with 5 ticks gives a step of 2 and passes; a top of 7 fails because the highest bar
// must stay below the top.
void TestEstadisticas::ejeDeCuentasEntero() {
    QFETCH(QList<qint32>, cuentas);
    QStringList rotulos;
    for (int i = 0; i < cuentas.size(); ++i) rotulos << QString("Fila %1").arg(i);
    for (int tipo : {kDiagramaBarras, kDiagramaBarras3D}) {
        GraficoEstadistica grafico;
        grafico.Dibujar(tipo, rotulos, cuentas);
        const auto ejes = grafico.axes(Qt::Vertical);
        QCOMPARE(ejes.size(), 1);
        auto* eje = qobject_cast<QValueAxis*>(ejes.first());
        QVERIFY(eje);
        QCOMPARE(eje->min(), 0.0);
        QVERIFY(eje->tickCount() >= 2);
        // The step is derived from the axis range: with min 0 it is max divided by the gaps
        // between ticks.
        const double paso = eje->max() / (eje->tickCount() - 1);
        QVERIFY2(paso >= 1 && paso == std::floor(paso), qPrintable(QString::number(paso)));
        QCOMPARE(eje->labelFormat(), QString("%d"));
        QVERIFY(eje->max() > *std::max_element(cuentas.begin(), cuentas.end()));
        QVERIFY(eje->tickCount() <= 8);
    }
}

void TestEstadisticas::cierre_data() {
    QTest::addColumn<int>("forma");
    QTest::newRow("Esc") << 0;
    QTest::newRow("F3") << 1;
    QTest::newRow("tecla Salir") << 2;
    QTest::newRow("menu Salir") << 3;
}

// Keys go to the focused widget, or to the window when nothing has focus. The unload is checked
// with QTRY_VERIFY, which waits for it through the event loop.
void TestEstadisticas::cierre() {
    QFETCH(int, forma);
    WEstadisticas& w = AbrirGrafico({QStringLiteral("T")}, {1});
    QWidget* foco = w.focusWidget() ? w.focusWidget() : &w;
    switch (forma) {
        case 0:
            QTest::keyClick(foco, Qt::Key_Escape);
            break;
        case 1:
            QTest::keyClick(foco, Qt::Key_F3);
            break;
        case 2:
            w.Boton(QStringLiteral("Salir"))->trigger();
            break;
        default:
            w.Salir->trigger();
            break;
    }
    QTRY_VERIFY(!w.Loaded());
    QVERIFY(!w.isVisible());
}

// A name without an extension is saved as SVG. The extension's case is kept as given, as in
// "grafico.PNG".
void TestEstadisticas::guardarImagen_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("escrito");
    QTest::newRow("svg") << "grafico.svg"
                         << "grafico.svg";
    QTest::newRow("png") << "grafico.PNG"
                         << "grafico.PNG";
    QTest::newRow("sin extension") << "grafico"
                                   << "grafico.svg";
}

// The dialog responder answers with a path inside the test folder and records the request, whose
// filter must offer both svg and png.
void TestEstadisticas::guardarImagen() {
    QFETCH(QString, nombre);
    QFETCH(QString, escrito);
    WEstadisticas& w = AbrirGrafico({QStringLiteral("T"), QStringLiteral("ES")}, {5, 2});
    QList<vb::DialogRecord> dialogos;
    vb::SetDialogResponder([&](const vb::DialogRecord& d) {
        dialogos << d;
        return vb::DialogAnswer::Path(carpeta_->file(nombre));
    });
    // The clipboard is cleared first, so the later image check proves that saving put the chart
    // there.
    QGuiApplication::clipboard()->clear();
    w.Boton(QStringLiteral("Guardar"))->trigger();
    QCOMPARE(dialogos.size(), 1);
    QVERIFY(dialogos.at(0).filter.contains(QLatin1String("*.svg")));
    QVERIFY(dialogos.at(0).filter.contains(QLatin1String("*.png")));
    QVERIFY(mensajes_.isEmpty());
    const QString fichero = carpeta_->file(escrito);
    if (escrito.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer svg(fichero);
        QVERIFY(svg.isValid());
        // SVG keeps the chart's size as its view box, while PNG is written at twice the chart's
        // size in pixels.
        QCOMPARE(svg.viewBox().size(), w.MSChart1->chart()->size().toSize());
    } else {
        const QImage imagen(fichero);
        QVERIFY(!imagen.isNull());
        QCOMPARE(imagen.size(), w.MSChart1->chart()->size().toSize() * 2);
    }
    // Saving leaves the chart on the clipboard as well.
    QVERIFY(!QGuiApplication::clipboard()->image().isNull());
    // The folder chosen is the next start.
    db::Recordset rs = BDConfig.openRecordset(QStringLiteral("SELECT DirImagenes FROM Configuracion"));
    QCOMPARE(QDir(rs.field(0).toString()), QDir(carpeta_->path()));
}

// The dialog answers Cancel by default from init, so Save As writes no file and leaves the text on
// the clipboard. Copy then puts an image on the clipboard along with valid SVG data under
// image/svg+xml.
void TestEstadisticas::guardarCancelado() {
    WEstadisticas& w = AbrirGrafico({QStringLiteral("T")}, {5});
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    const QStringList antes = QDir(carpeta_->path()).entryList(QDir::Files);
    w.GuardarComo->trigger();
    QCOMPARE(QDir(carpeta_->path()).entryList(QDir::Files), antes);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));
    w.CopiarAPortapapeles->trigger();
    const QMimeData* datos = QGuiApplication::clipboard()->mimeData();
    QVERIFY(datos->hasImage());
    QVERIFY(QSvgRenderer(datos->data(QStringLiteral("image/svg+xml"))).isValid());
}

void TestEstadisticas::imprimir_data() {
    QTest::addColumn<bool>("margen");
    QTest::newRow("sin margen") << false;
    QTest::newRow("con margen") << true;
}

// The vbNo answer to "En color?" prints in monochrome. The question offers Yes/No/Cancel with No
// as the default button.
void TestEstadisticas::imprimir() {
    QFETCH(bool, margen);
    MargenPapel = margen;
    respuesta_ = vb::vbNo;
    WEstadisticas& w = AbrirGrafico({QStringLiteral("T"), QStringLiteral("ES")}, {5, 2});
    vb::RecordingPrinter& impresora = vb::RecordPrinting();
    w.Boton(QStringLiteral("Imprimir"))->trigger();
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_.at(0).text, ObtenerTexto(QStringLiteral("En color?")));
    QCOMPARE(mensajes_.at(0).style, vb::vbYesNoCancel | vb::vbQuestion | vb::vbDefaultButton2);
    QCOMPARE(impresora.documentsEnded, 1);
    QCOMPARE(impresora.pages.size(), size_t(1));
    QCOMPARE(impresora.pages.at(0).colorMode, vb::vbPRCMMonochrome);
    // With MargenPapel each header line is pushed in by 20 spaces and the picture starts at x 750;
    // without it both start at 0.
    const QString blancos = margen ? QString(20, QLatin1Char(' ')) : QString();
    QCOMPARE(impresora.texts.size(), size_t(3));
    QCOMPARE(impresora.texts.at(0).text, blancos + w.Cabecera1);
    QCOMPARE(impresora.texts.at(1).text, blancos + w.Cabecera2);
    QCOMPARE(impresora.texts.at(2).text, blancos + w.Cabecera3);
    QCOMPARE(impresora.texts.at(0).x, 0.0);
    // The three header lines must end above y 750, where the picture begins.
    QVERIFY(impresora.texts.at(2).y < 750);
    QCOMPARE(impresora.pictures.size(), size_t(1));
    const auto& imagen = impresora.pictures.at(0);
    QCOMPARE(imagen.x, margen ? 750.0 : 0.0);
    QCOMPARE(imagen.y, 750.0);
    // The picture is the printer width minus 2000 wide, with its height taken from the 2.1955
    // width-to-height ratio.
    QCOMPARE(imagen.width, impresora.Width() - 2000);
    QCOMPARE(imagen.height, imagen.width / 2.1955);
    // Enough dots for the paper, in the chart's own shape.
    QVERIFY(imagen.pixels.width() > 1500);
    // The pixels behind the picture must keep that same ratio within 0.02, with more than 1500
    // dots across.
    QVERIFY(std::abs(double(imagen.pixels.width()) / imagen.pixels.height() - 2.1955) < 0.02);
    QVERIFY(!QGuiApplication::clipboard()->image().isNull());
}

void TestEstadisticas::imprimirColor_data() {
    QTest::addColumn<int>("antes");
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<int>("enLaPagina");
    QTest::newRow("monocromo, en color") << int(vb::vbPRCMMonochrome) << int(vb::vbYes) << int(vb::vbPRCMColor);
    QTest::newRow("color, sin color") << int(vb::vbPRCMColor) << int(vb::vbNo) << int(vb::vbPRCMMonochrome);
    QTest::newRow("cancelado") << int(vb::vbPRCMMonochrome) << int(vb::vbCancel) << 0;
}

// Yes prints in colour and No in monochrome. Cancel prints nothing and leaves the clipboard as it
// was. In every case the printer's earlier colour mode is restored afterwards.
void TestEstadisticas::imprimirColor() {
    QFETCH(int, antes);
    QFETCH(int, respuesta);
    QFETCH(int, enLaPagina);
    respuesta_ = respuesta;
    WEstadisticas& w = AbrirGrafico({QStringLiteral("T")}, {5});
    vb::RecordingPrinter& impresora = vb::RecordPrinting();
    impresora.SetColorMode(antes);
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    w.Imprimir->trigger();
    if (enLaPagina == 0) {
        QVERIFY(impresora.pages.empty());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));
    } else {
        QCOMPARE(impresora.pages.size(), size_t(1));
        QCOMPARE(impresora.pages.at(0).colorMode, enLaPagina);
    }
    // The printer gets its own colour mode back.
    QCOMPARE(impresora.ColorMode(), antes);
}

// The log holds one 2 m. contact and two 20 m. contacts, all dated 2003. The modal hook records
// the chart's caption, first header and row count, then unloads the chart so the modal call
// returns.
void TestEstadisticas::desdeLaVentanaDeResumenes() {
    Contacto c;
    Anyadir(c);
    // The same Contacto is reused, so only the frequency changes between inserts.
    c.frecuencia = 14.2;
    Anyadir(c);
    Anyadir(c);
    InstalarGraficoEnResumenes();
    QStringList vistas;
    vb::SetModalHook([&](vb::Form& f) {
        auto& w = static_cast<WEstadisticas&>(f);
        vistas << w.Caption() << w.LCabecera1->text() << QString::number(w.Filas());
        w.Unload();
    });
    WResumenes::Abrir(QStringLiteral("EstadisticasBanda"), 0);
    WResumenes& r = vb::Instance<WResumenes>();
    QVERIFY(QTest::qWaitForWindowExposed(&r));
    r.MEDesde->SetText(QStringLiteral("01/01/2003"));
    r.MEHasta->SetText(QStringLiteral("31/12/2003"));
    r.CModo->SetText(ObtenerTexto(QStringLiteral("TodoModo")));
    r.CPropa->SetText(TextoTodas);
    r.BAPantalla->click();
    QVERIFY(mensajes_.isEmpty());
    // Exactly one chart was shown, as the hook recorded three values in total.
    QCOMPARE(vistas.size(), 3);
    QCOMPARE(vistas.at(0), ObtenerTexto(QStringLiteral("WResumenEstadisticasBanda")));
    OpcionesResumen todas = r.Opciones();
    todas.Banda = TextoTodas;
    // The header is the all-bands title for the options the summary window produced.
    QCOMPARE(vistas.at(1), LineasTitulo(todas, 1).linea1);
    QCOMPARE(vistas.at(2), QStringLiteral("2"));
    QCOMPARE(Filas(), QStringList({"20 m.=2", "2 m.=1"}));
    // The summary window closes once the chart is closed.
    QVERIFY(!r.isVisible());
    EstablecerMostrarGrafico({});
}

MAREL_TEST_MAIN(TestEstadisticas)
#include "tst_estadisticas.moc"
