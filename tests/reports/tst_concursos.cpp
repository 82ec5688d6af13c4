// The QSL labels for a selection, the Activity DX contest log and the
// most-wanted squares.

#include <QtTest>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "ResumenesDePrueba.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Texto8Bits.h"
#include "core/Textos.h"
#include "core/Utilidades.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/Process.h"
#include "qsl/WAvisoCola.h"
#include "radio/Locators.h"
#include "reports/ActivityDX.h"
#include "reports/CuadriculasBuscadas.h"
#include "reports/EtiquetasSeleccion.h"
#include "reports/Resumen.h"
#include "reports/WResumenes.h"

namespace {

// Distances from JC07AE, as the program computes them: JC48QI lies exactly
// 500 km away, JC48SC just short of it and JC48PL just beyond. From JE02IQ
// the centre of square JF11 lies exactly 1000 km away, that of JD56 just
// beyond.
const QString kPropio = QStringLiteral("JC07AE");

// One Log row as the tests build it. The defaults make a contact that every Activity DX filter in
// OpcionesActivity keeps: 2 m. at 144.3 MHz, SSB, tropo, completed, not SWL, in 2005, at JC48QI,
// exactly 500 km from kPropio. Each test changes only the fields it exercises and reuses the same
// value between inserts, so later rows inherit earlier changes.
struct Contacto {
    QString fechaHora = QStringLiteral("2005-05-10 12:00:00");
    QString estacion = QStringLiteral("EA3AAA");
    double frecuencia = 144.3;
    double frecDown = 0;
    QString modo = QStringLiteral("SSB");
    bool swl = false;
    // Empty qsle and qslr mean no card sent or received. An empty miLocator stands for a contact
    // made from the usual locator.
    QString qsle, qslr, propa = QStringLiteral("TR"), locator = QStringLiteral("JC48QI"),
                        completado = QStringLiteral("SI"), miLocator, indUsado;
    // A QVariant, so a test can store SQL NULL with a default-constructed value, or text of any
    // shape.
    QVariant horaFin;
    QString suRst = QStringLiteral("59"), observacio;
};

// Binds the 17 placeholders in column order. MiRST is fixed at '57', SWL is stored as 1 or 0, and
// SoloIndicativo repeats the station, so the bound list names estacion twice.
void Anyadir(const Contacto& c) {
    BDLog.execute(QStringLiteral("INSERT INTO Log (FechaHora, Estacion, SuRST, MiRST, Frecuencia, FrecDown, Modo, SWL, "
                                 "QSLE, QSLR, TipoPropa, Locator, Completado, MiLocator, IndUsado, HoraFin, "
                                 "Observacio, SoloIndicativo) "
                                 "VALUES (?, ?, ?, '57', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {c.fechaHora, c.estacion, c.suRst, c.frecuencia, c.frecDown, c.modo, c.swl ? 1 : 0, c.qsle, c.qslr,
                   c.propa, c.locator, c.completado, c.miLocator, c.indUsado, c.horaFin, c.observacio, c.estacion});
}

// Restricts the Activity DX summary to 2005, band "2 m." and the phone mode text; OpcionesDePrueba
// supplies the rest. A default Contacto falls inside every one of these limits.
OpcionesResumen OpcionesActivity() {
    OpcionesResumen o = OpcionesDePrueba(QStringLiteral("ActivityDX"));
    o.Anyo = QStringLiteral("2005");
    o.Banda = QStringLiteral("2 m.");
    o.Modo = o.TextoFonia;
    return o;
}

// The file the screen destination writes. Tests read it with LineasDeResumen, or check that it is
// absent when a summary fails.
QString Pantalla() { return FicheroDeDestino(kDestinoPantalla); }

// The queued labels: call, start, end, own locator.
QStringList Cola() {
    // Each queued row becomes six '|'-separated fields in NroRegistro order, so the frequency is
    // field 4. IFNULL turns a NULL end into 'nulo', which keeps a missing end apart from an empty
    // one. QString::number prints 144.3 as "144.3" and 0 as "0".
    QStringList filas;
    db::Statement st(BDLog.connection(), QStringLiteral("SELECT Indicativo, FechaHora, IFNULL(FechaHoraFin, 'nulo'), "
                                                        "MiLocator, Frecuencia, FrecDown FROM ColaQSLs "
                                                        "ORDER BY NroRegistro"));
    while (st.step())
        filas << QStringList{st.raw(0).toString(),
                             st.raw(1).toString(),
                             st.raw(2).toString(),
                             st.raw(3).toString(),
                             QString::number(st.raw(4).toDouble()),
                             QString::number(st.raw(5).toDouble())}
                     .join(QLatin1Char('|'));
    return filas;
}

// Keeps only the first field, the call, of each queued row, in queue order.
QStringList Llamadas() {
    QStringList l;
    for (const QString& f : Cola()) l << f.section(QLatin1Char('|'), 0, 0);
    return l;
}

// The tests call this only for stations that have a single Log row.
QString QSLE(const QString& estacion) {
    return BDLog.scalar(QStringLiteral("SELECT QSLE FROM Log WHERE Estacion = ?"), {estacion}).toString();
}

// Replaces the land squares' range table.
void Tramos(const QList<QPair<QString, QString>>& tramos) {
    // Clears the table first, so only the given runs count. An empty list leaves no runs at all,
    // which mwsSinTramos relies on. Each pair is one run from Desde to Hasta.
    BDTablas.execute(QStringLiteral("DELETE FROM CuadEurTerr"));
    for (const auto& t : tramos)
        BDTablas.execute(QStringLiteral("INSERT INTO CuadEurTerr (Desde, Hasta) VALUES (?, ?)"), {t.first, t.second});
}

// Records a square as worked once, with the given number of confirmations, on a band and
// propagation class. mwsTrabajadas shows that a row on another band or class still leaves the
// square wanted.
void Trabajada(const QString& cuadricula, int confirmaciones, const QString& banda = QStringLiteral("2 m."),
               const QString& clase = QStringLiteral("T")) {
    BDLog.execute(QStringLiteral("INSERT INTO locators (Banda, Locator, TipoPropa, NroQSOs, NroConfirmaciones) "
                                 "VALUES (?, ?, ?, 1, ?)"),
                  {banda, cuadricula, clase, confirmaciones});
}

// referencia is the centre of the search. rango1000 chooses 1000 km instead of the 2200 km shown
// in the header when it is false. Trabajadas 'T' drops every worked square; 'C' drops only
// confirmed ones.
OpcionesResumen OpcionesMWS(const QString& referencia, bool rango1000) {
    OpcionesResumen o = OpcionesDePrueba(QStringLiteral("MWS"));
    o.Locator = referencia;
    o.Rango1000 = rango1000;
    o.Trabajadas = QLatin1Char('T');
    return o;
}

}  // namespace

// Qt Test runs init before, and cleanup after, every slot and every data row. The fields collect
// what the replaced message boxes, process launches and modal windows report.
class TestConcursos : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void etiquetasDistanciaMinima_data();
    void etiquetasDistanciaMinima();
    void etiquetasMarcado_data();
    void etiquetasMarcado();
    void etiquetasCampos();
    void etiquetasValoresLargos();
    void etiquetasFormasGuardadas_data();
    void etiquetasFormasGuardadas();
    void etiquetasNingunaPasa();
    void etiquetasColaFalla();
    void etiquetasVentana();

    void activityPunto_data();
    void activityPunto();
    void activityLimiteYTotales();
    void activityLineasTotales_data();
    void activityLineasTotales();
    void activityDuplicados();
    void activitySeleccion();
    void activitySaltoDePagina();
    void activitySinRegistros();

    void mwsTramos_data();
    void mwsTramos();
    void mwsLimite_data();
    void mwsLimite();
    void mwsTrabajadas_data();
    void mwsTrabajadas();
    void mwsSaltoDePagina();
    void mwsImpresora();
    void mwsSinTramos();
    void mwsVentana();

private:
    // Holds the program folder that carries the test databases. It is recreated in each init and
    // released in cleanup only after the databases are closed.
    std::unique_ptr<ProgramFolder> carpeta_;
    // Every message box shown, in order. The responder answers OK, so none blocks the run.
    QList<vb::MessageRecord> mensajes_;
    // Every process launch requested. The responder records the launch and answers 1 instead of
    // starting anything.
    QList<vb::ProcessRecord> procesos_;
    // How many queue notices, the WAvisoCola windows, were shown modally.
    int avisos_ = 0;
};

void TestConcursos::init() {
    carpeta_ = std::make_unique<ProgramFolder>();
    AbrirBasesDePrueba(*carpeta_);
    CargarListasTablas();
    TextoTodas = ObtenerTexto(QStringLiteral("Todas"));
    TextoTodasMenos50Mhz = ObtenerTexto(QStringLiteral("TodasMenos50Mhz"));
    TextoNoWarc = ObtenerTexto(QStringLiteral("NoWarc"));
    TextoSatelite = ObtenerTexto(QStringLiteral("Satelite"));
    // EA3QQQ is the call that appears in the report headers, and kPropio is the reference for
    // every distance in this file. With no other locators, the Activity DX sheets group only by
    // the locators that the contacts carry. SacarAvisoCola is 1, and the label tests expect
    // exactly one notice per queueing.
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET IndicativoPrincipal = 'EA3QQQ', Locator = ?, "
                                    "OtrosLocators = '', SacarAvisoCola = 1"),
                     {kPropio});
    // Kept equal to the configured locator. Label distances for contacts that store no own locator
    // are measured from it.
    LocatorHabitual = kPropio;
    MargenPapel = false;
    SenyalAcustica = 3;
    mensajes_.clear();
    procesos_.clear();
    avisos_ = 0;
    // Every responder and hook captures this, so cleanup must remove all of them before the
    // fixture goes away.
    vb::SetMessageResponder([this](const vb::MessageRecord& m) {
        mensajes_ << m;
        return int(vb::vbOK);
    });
    vb::SetProcessResponder([this](const vb::ProcessRecord& p) {
        procesos_ << p;
        return 1;
    });
    // Counts queue notices and unloads any visible form, so each modal call returns at once
    // instead of waiting for a user.
    vb::SetModalHook([this](vb::Form& f) {
        if (qobject_cast<WAvisoCola*>(&f)) ++avisos_;
        if (f.isVisible()) f.Unload();
    });
}

// The order matters. Windows are freed and hooks are cleared before the databases close. The
// printer is reset after mwsImpresora installs a recording one. The folder goes last.
void TestConcursos::cleanup() {
    vb::FreeInstances();
    vb::SetModalHook(nullptr);
    vb::SetMessageResponder({});
    vb::SetProcessResponder({});
    vb::SetPrinter(nullptr);
    CerrarBasesDePrueba();
    carpeta_.reset();
}

// ---- QSL labels for a selection ----

void TestConcursos::etiquetasDistanciaMinima_data() {
    QTest::addColumn<QString>("distancia");
    QTest::addColumn<QStringList>("colas");
    // EXACTO lies at exactly 500 km, LEJOS just beyond, CORTO just short;
    // SINLOC has no locator, MAL one that is not valid.
    QTest::newRow("500 km") << "500" << QStringList{"LEJOS"};
    QTest::newRow("sin limite") << "0" << QStringList{"EXACTO", "LEJOS", "CORTO", "SINLOC", "MAL"};
}

void TestConcursos::etiquetasDistanciaMinima() {
    QFETCH(QString, distancia);
    QFETCH(QStringList, colas);
    const QList<QPair<const char*, const char*>> contactos = {
        {"EXACTO", "JC48QI"}, {"LEJOS", "JC48PL"}, {"CORTO", "JC48SC"}, {"SINLOC", ""}, {"MAL", "XX99ZZ"}};
    // Inserted in the order the no-limit row expects to find them in the queue.
    for (const auto& [estacion, locator] : contactos) {
        Contacto c;
        c.estacion = QLatin1String(estacion);
        c.locator = QLatin1String(locator);
        Anyadir(c);
    }
    OpcionesResumen o = OpcionesDePrueba(QStringLiteral("Etiquetas"));
    o.Distancia = distancia;
    // True means labels were queued. Success shows only the notice, never a message box.
    QVERIFY(SeleccionEtiquetas(o));
    QCOMPARE(Llamadas(), colas);
    // One queueing, one notice, however many labels.
    QCOMPARE(avisos_, 1);
    QVERIFY(mensajes_.isEmpty());
}

// 'B' and 'D' are written into QSLE for each queued contact; 'N' queues without marking anything.
void TestConcursos::etiquetasMarcado_data() {
    QTest::addColumn<QChar>("marca");
    QTest::newRow("buro") << QChar('B');
    QTest::newRow("directa") << QChar('D');
    QTest::newRow("sin marcar") << QChar('N');
}

void TestConcursos::etiquetasMarcado() {
    QFETCH(QChar, marca);
    Contacto c;
    // EA1AAA has an empty QSLE and EA2BBB a single space; both count as not sent. EA3CCC already
    // carries 'B', so it is left out and keeps its mark.
    c.estacion = QStringLiteral("EA1AAA");
    Anyadir(c);
    c.estacion = QStringLiteral("EA2BBB");
    c.qsle = QStringLiteral(" ");
    Anyadir(c);
    c.estacion = QStringLiteral("EA3CCC");
    c.qsle = QStringLiteral("B");
    Anyadir(c);
    OpcionesResumen o = OpcionesDePrueba(QStringLiteral("Etiquetas"));
    o.ImprimirQSL = QLatin1Char('N');
    o.MarcarQSL = marca;
    QVERIFY(SeleccionEtiquetas(o));
    QCOMPARE(Llamadas(), (QStringList{"EA1AAA", "EA2BBB"}));
    const bool marcar = marca != QLatin1Char('N');
    QCOMPARE(QSLE(QStringLiteral("EA1AAA")), marcar ? QString(marca) : QString());
    QCOMPARE(QSLE(QStringLiteral("EA3CCC")), QStringLiteral("B"));

    // A second run finds the marked contacts sent; unmarked ones are queued
    // again.
    const bool otra = SeleccionEtiquetas(o);
    // With marking, nothing is pending any more. The run returns false, the queue stays at 2 rows,
    // there is no second notice, and one NoRegistros message appears. Without marking, both
    // contacts are queued again: 4 rows and 2 notices.
    QCOMPARE(otra, !marcar);
    QCOMPARE(Llamadas().size(), marcar ? 2 : 4);
    QCOMPARE(avisos_, marcar ? 1 : 2);
    QCOMPARE(mensajes_.size(), marcar ? 1 : 0);
    if (marcar) QCOMPARE(mensajes_.first().text, ObtenerTexto(QStringLiteral("NoRegistros")));
}

// Deliberate mend: a stored value longer than the queue's column, from
// another program's file, goes on the label cut to the column; it never
// stops the labels of the others, and the contact is marked as sent.
void TestConcursos::etiquetasValoresLargos() {
    Contacto c;
    c.estacion = QStringLiteral("EA1AAA");
    Anyadir(c);
    c.estacion = QStringLiteral("EA2BBB");
    // Observacio gets 80 characters, and the queue keeps the first 70.
    c.observacio = QString(80, QLatin1Char('x'));
    // A 10-character RST is cut to the queue's 8 characters, giving "599 001 ".
    c.suRst = QStringLiteral("599 001 AB");
    SinComprobarAnchos([&] { Anyadir(c); });
    OpcionesResumen o = OpcionesDePrueba(QStringLiteral("Etiquetas"));
    o.MarcarQSL = QLatin1Char('B');
    QVERIFY(SeleccionEtiquetas(o));
    QVERIFY(mensajes_.isEmpty());
    QCOMPARE(Llamadas(), (QStringList{"EA1AAA", "EA2BBB"}));
    QCOMPARE(BDLog.scalar(QStringLiteral("SELECT Observaciones FROM ColaQSLs WHERE Indicativo = 'EA2BBB'")).toString(),
             QString(70, QLatin1Char('x')));
    QCOMPARE(BDLog.scalar(QStringLiteral("SELECT RST FROM ColaQSLs WHERE Indicativo = 'EA2BBB'")).toString(),
             QStringLiteral("599 001 "));
    QCOMPARE(QSLE(QStringLiteral("EA2BBB")), QStringLiteral("B"));
}

// Stored values in forms other than the program's own (another program's
// file, an older layout) give the label the same texts as the program's own
// forms would.
void TestConcursos::etiquetasFormasGuardadas_data() {
    QTest::addColumn<QString>("estacion");
    QTest::addColumn<QString>("fechaHora");
    QTest::addColumn<QVariant>("horaFin");
    QTest::addColumn<double>("frecuencia");
    QTest::addColumn<QString>("fila");
    // In the stored form, the start loses its seconds, 23:50:17 becomes 23:50:00, and the end
    // keeps its own time but takes the start's date. So the end on 11/05 is written 2005-05-10
    // 00:10:00. The own-locator field is empty because the contact stores none, and the downlink
    // prints as 0.
    QTest::newRow("stored form") << "EA3AAA"
                                 << "2005-05-10 23:50:17" << QVariant("2005-05-11 00:10:00") << 144.3
                                 << "EA3AAA|2005-05-10 23:50:00|2005-05-10 00:10:00||144.3|0";
    // Missing seconds are filled with :00, for the start and for the end alike.
    QTest::newRow("start without seconds") << "EA3AAA"
                                           << "2005-05-10 23:50" << QVariant("2005-05-11 00:10:00") << 144.3
                                           << "EA3AAA|2005-05-10 23:50:00|2005-05-10 00:10:00||144.3|0";
    QTest::newRow("end without seconds") << "EA3AAA"
                                         << "2005-05-10 23:50:00" << QVariant("2005-05-11 00:10") << 144.3
                                         << "EA3AAA|2005-05-10 23:50:00|2005-05-10 00:10:00||144.3|0";
    // An end that holds only a time, "00:10", cannot be read as a date and time, so it becomes
    // NULL ("nulo").
    QTest::newRow("end of a few characters") << "EA3AAA"
                                             << "2005-05-10 23:50:00" << QVariant("00:10") << 144.3
                                             << "EA3AAA|2005-05-10 23:50:00|nulo||144.3|0";
    QTest::newRow("call beyond ASCII") << QString::fromUtf8("EA3ÑÇ")
                                       << "2005-05-10 23:50:00" << QVariant() << 144.3
                                       << QString::fromUtf8("EA3ÑÇ|2005-05-10 23:50:00|nulo||144.3|0");
    // The frequency keeps three decimals: 14.02571 gives 14.026.
    QTest::newRow("frequency cut to three decimals") << "EA3AAA"
                                                     << "2005-05-10 23:50:00" << QVariant() << 14.02571
                                                     << "EA3AAA|2005-05-10 23:50:00|nulo||14.026|0";
}

void TestConcursos::etiquetasFormasGuardadas() {
    QFETCH(QString, estacion);
    QFETCH(QString, fechaHora);
    QFETCH(QVariant, horaFin);
    QFETCH(double, frecuencia);
    QFETCH(QString, fila);
    Contacto c;
    c.estacion = estacion;
    c.fechaHora = fechaHora;
    c.horaFin = horaFin;
    c.frecuencia = frecuencia;
    Anyadir(c);
    // The one before sets the frequency the next label may repeat.
    c.fechaHora = QStringLiteral("2005-05-11 08:00:00");
    c.horaFin = QVariant();
    Anyadir(c);
    // Both contacts are queued, but only the first row is compared whole.
    QVERIFY(SeleccionEtiquetas(OpcionesDePrueba(QStringLiteral("Etiquetas"))));
    const QStringList cola = Cola();
    QCOMPARE(cola.size(), 2);
    QCOMPARE(cola.first(), fila);
    QCOMPARE(cola.last().section(QLatin1Char('|'), 4, 4), fila.section(QLatin1Char('|'), 4, 4));
}

void TestConcursos::etiquetasCampos() {
    Contacto c;
    c.estacion = QStringLiteral("SINFIN");
    c.fechaHora = QStringLiteral("2005-05-10 23:50:00");
    // Deliberate mend: the empty date in the end time is no end time, not
    // an end at 00:00.
    c.horaFin = QString::fromLatin1(db::kEmptyDate);
    // The uplink and downlink frequencies are carried onto every label unchanged: 435 and 145.9.
    c.frecuencia = 435.0;
    c.frecDown = 145.9;
    Anyadir(c);
    c.estacion = QStringLiteral("NULO");
    c.horaFin = QVariant();
    Anyadir(c);
    // CONFIN ends on the next day, yet its label end takes the start's date, as in
    // etiquetasFormasGuardadas.
    c.estacion = QStringLiteral("CONFIN");
    c.horaFin = QStringLiteral("2005-05-11 00:10:00");
    c.miLocator = QStringLiteral("JC07AF");
    Anyadir(c);
    QVERIFY(SeleccionEtiquetas(OpcionesDePrueba(QStringLiteral("Etiquetas"))));
    // A contact without own locator is measured from the usual one but its
    // label carries the own locator as stored.
    QCOMPARE(Cola(),
             (QStringList{"SINFIN|2005-05-10 23:50:00|nulo||435|145.9", "NULO|2005-05-10 23:50:00|nulo||435|145.9",
                          "CONFIN|2005-05-10 23:50:00|2005-05-10 00:10:00|JC07AF|435|145.9"}));
}

void TestConcursos::etiquetasNingunaPasa() {
    // Deliberate: a selection none of whose contacts passes the distance
    // makes no labels, so it tells that nothing matched instead of showing
    // the queue notice.
    Contacto c;
    // JC48SC lies just short of 500 km, so no contact passes. With marking set to 'B', the contact
    // must still be unmarked afterwards.
    c.locator = QStringLiteral("JC48SC");
    Anyadir(c);
    OpcionesResumen o = OpcionesDePrueba(QStringLiteral("Etiquetas"));
    o.Distancia = QStringLiteral("500");
    o.MarcarQSL = QLatin1Char('B');
    QVERIFY(!SeleccionEtiquetas(o));
    QVERIFY(Cola().isEmpty());
    QCOMPARE(avisos_, 0);
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(QSLE(QStringLiteral("EA3AAA")), QString());
}

// Dropping ColaQSLs makes storing the labels fail. Both contacts, though selected and meant to be
// marked 'D', keep an empty QSLE. The message starts with the ErrorColaQSL text and may carry more
// after it.
void TestConcursos::etiquetasColaFalla() {
    // The labels and the marks are stored together: a queue that cannot
    // take them leaves every contact unmarked, and says why.
    Contacto c;
    Anyadir(c);
    c.estacion = QStringLiteral("EA4DDD");
    Anyadir(c);
    BDLog.execute(QStringLiteral("DROP TABLE ColaQSLs"));
    OpcionesResumen o = OpcionesDePrueba(QStringLiteral("Etiquetas"));
    o.MarcarQSL = QLatin1Char('D');
    QVERIFY(!SeleccionEtiquetas(o));
    QCOMPARE(QSLE(QStringLiteral("EA3AAA")), QString());
    QCOMPARE(QSLE(QStringLiteral("EA4DDD")), QString());
    QCOMPARE(avisos_, 0);
    QCOMPARE(mensajes_.size(), 1);
    QVERIFY(mensajes_.first().text.startsWith(ObtenerTexto(QStringLiteral("ErrorColaQSL"))));
}

void TestConcursos::etiquetasVentana() {
    Contacto c;
    c.estacion = QStringLiteral("EA1AAA");
    Anyadir(c);
    c.estacion = QStringLiteral("EA2BBB");
    c.qslr = QStringLiteral("B");
    Anyadir(c);
    c.estacion = QStringLiteral("EA3CCC");
    c.qsle = QStringLiteral("D");
    Anyadir(c);
    // The test drives the window's own controls: dates in dd/mm/yyyy form covering 2005, band 2
    // m., the pending and bureau choices, then the print button. EA1AAA has received no card, and
    // EA3CCC already has one sent, so only EA2BBB is queued and marked 'B'.
    WResumenes::Abrir(QStringLiteral("Etiquetas"));
    WResumenes& w = vb::Instance<WResumenes>();
    QVERIFY(w.isVisible());
    w.MEDesde->SetText(QStringLiteral("01/01/2005"));
    w.MEHasta->SetText(QStringLiteral("31/12/2005"));
    w.CBanda->SetText(QStringLiteral("2 m."));
    w.RBPendientes->click();
    w.RBBuro->click();
    QTest::mouseClick(w.BImprimir, Qt::LeftButton);
    // Pending an answer: the card received, none sent.
    QCOMPARE(Llamadas(), QStringList{"EA2BBB"});
    QCOMPARE(QSLE(QStringLiteral("EA2BBB")), QStringLiteral("B"));
    QCOMPARE(avisos_, 1);
    QVERIFY(mensajes_.isEmpty());
    // The window hides itself once the labels are queued.
    QVERIFY(!w.isVisible());
}

// ---- Activity DX ----

void TestConcursos::activityPunto_data() {
    QTest::addColumn<QString>("banda");
    QTest::addColumn<float>("distancia");
    QTest::addColumn<bool>("punto");
    QTest::newRow("2 m. en el limite") << "2 m." << 500.0f << true;
    QTest::newRow("2 m. casi") << "2 m." << 499.9f << false;
    QTest::newRow("70 cm. en el limite") << "70 cm." << 300.0f << true;
    QTest::newRow("70 cm. casi") << "70 cm." << 299.9f << false;
    QTest::newRow("70 cm. lejos") << "70 cm." << 499.0f << true;
}

void TestConcursos::activityPunto() {
    QFETCH(QString, banda);
    QFETCH(float, distancia);
    QFETCH(bool, punto);
    QCOMPARE(PuntoActivityDX(distancia, banda), punto);
}

// EA2BBB at exactly 500 km scores a point, and EA1AAA just short opens the square JC48 as a
// multiplier. Contact lines are ordered by call, so EA1AAA is listed first although it was logged
// later. EA3CCC, in the same square and short of 500 km, adds nothing and is not listed.
void TestConcursos::activityLimiteYTotales() {
    Contacto c;
    c.estacion = QStringLiteral("EA2BBB");
    c.locator = QStringLiteral("JC48QI");  // exactly 500 km: a point
    Anyadir(c);
    c.estacion = QStringLiteral("EA1AAA");
    c.locator = QStringLiteral("JC48SC");  // just short: the square's multiplier only
    c.fechaHora = QStringLiteral("2005-06-01 08:30:00");
    c.modo = QStringLiteral("FM");
    Anyadir(c);
    c.estacion = QStringLiteral("EA3CCC");
    c.locator = QStringLiteral("JC48SC");  // neither: not listed
    Anyadir(c);
    // Checks the distance that the exact-limit case depends on.
    QCOMPARE(CalcularDistancia(QStringLiteral("JC48QI"), kPropio), 500.0f);
    ListaDeCuadriculas l;
    QVERIFY(ResumenActivityDX(OpcionesActivity(), kDestinoPantalla, l));
    const QStringList lineas = LineasDeResumen(Pantalla());
    // The header shows the configured call and only the first four characters of the own locator,
    // JC07, beside the year, band and class.
    QCOMPARE(lineas.at(0), QStringLiteral("         A c t i v i t y              Callsign  : EA3QQQ"));
    QCOMPARE(lineas.at(1), QString(38, ' ') + QStringLiteral("Locator   : JC07"));
    QCOMPARE(lineas.at(2), QStringLiteral("       D X - C O N T E S T            Year      : 2005"));
    QCOMPARE(lineas.at(3), QString(38, ' ') + QStringLiteral("Band      : 2 m."));
    QCOMPARE(lineas.at(4), QStringLiteral("      VHF-DX-Gruppe DL-West           Class     : Phone"));
    QCOMPARE(lineas.at(8), QStringLiteral("EA1AAA          JC48SC 01/06/2005   FM         TR           0         1"));
    QCOMPARE(lineas.at(9), QString(80, '-'));
    QCOMPARE(lineas.at(10), QStringLiteral("EA2BBB          JC48QI 10/05/2005   SSB        TR           1         0"));
    QCOMPARE(lineas.at(12), QString());
    // The footer leaves the page count blank and totals the point and multiplier columns, 1 and 1.
    // A form feed ends the page.
    QCOMPARE(lineas.at(13),
             QStringLiteral("    Page 1 of     pages") + QString(35, ' ') + QStringLiteral("  1         1"));
    QCOMPARE(lineas.at(14), QStringLiteral("\f"));
    // The summary sheet.
    const int s = 15;
    QCOMPARE(lineas.at(s + 1), QString(38, ' ') + QStringLiteral("Locator   : JC07"));
    // Score: 1 point times 1 multiplier gives a total of 1. The worked squares are listed by their
    // four-character square, JC48.
    QCOMPARE(lineas.mid(s + 6, 5), (QStringList{QString(), "QSO points :     1", "Multipliers:   x 1",
                                                "            -------", "Total      :     1"}));
    QCOMPARE(lineas.mid(s + 11),
             (QStringList{QString(), " SUMMARY OF WORKED SQUARES (MULTIPLIERS)", QString(80, '='), "JC48"}));
}

// The total is points times multipliers: 123 × 45 = 5535 and 7 × 1000 = 7000. Numbers are
// right-aligned to five columns, and the "x" moves left as the multiplier widens, from "  x 1" to
// "x 1000".
void TestConcursos::activityLineasTotales_data() {
    QTest::addColumn<qint64>("puntos");
    QTest::addColumn<qint64>("multiplicadores");
    QTest::addColumn<QStringList>("lineas");
    QTest::newRow("cero") << qint64(0) << qint64(0)
                          << QStringList{"QSO points :     0", "Multipliers:   x 0", "            -------",
                                         "Total      :     0"};
    QTest::newRow("tres cifras") << qint64(123) << qint64(45)
                                 << QStringList{"QSO points :   123", "Multipliers:  x 45", "            -------",
                                                "Total      :  5535"};
    QTest::newRow("mil multiplicadores") << qint64(7) << qint64(1000)
                                         << QStringList{"QSO points :     7", "Multipliers: x 1000",
                                                        "            -------", "Total      :  7000"};
}

void TestConcursos::activityLineasTotales() {
    QFETCH(qint64, puntos);
    QFETCH(qint64, multiplicadores);
    QFETCH(QStringList, lineas);
    QCOMPARE(LineasTotalesActivityDX(puntos, multiplicadores), lineas);
}

// The lowercase repeat has an earlier date, yet the EA3ABC row logged first is the one kept.
// EA1ZZZ inherits the date 02/01/2005 from the repeat.
void TestConcursos::activityDuplicados() {
    Contacto c;
    c.estacion = QStringLiteral("EA3ABC");
    c.locator = QStringLiteral("JC48QI");
    Anyadir(c);
    // Deliberate mend: the same station in other letter case is the same
    // station; the first contact in the log's order stays.
    c.estacion = QStringLiteral("ea3abc");
    c.locator = QStringLiteral("jc48pl");
    c.fechaHora = QStringLiteral("2005-01-02 10:00:00");
    Anyadir(c);
    c.estacion = QStringLiteral("EA1ZZZ");
    c.locator = QStringLiteral("JC48SC");
    Anyadir(c);
    // Worked again from another own square, which sorts first but has
    // fewer rows: listed on its own later sheet, scoring a point, but the
    // square is no new multiplier there.
    c.estacion = QStringLiteral("EA3ABC");
    c.locator = QStringLiteral("JC48QI");
    c.miLocator = QStringLiteral("JC00AA");
    c.indUsado = QStringLiteral("EA3QQQ/P");
    Anyadir(c);
    ListaDeCuadriculas l;
    QVERIFY(ResumenActivityDX(OpcionesActivity(), kDestinoPantalla, l));
    const QStringList lineas = LineasDeResumen(Pantalla());
    QStringList listadas;
    for (const QString& linea : lineas)
        if (linea.startsWith(QStringLiteral("EA")) || linea.startsWith(QStringLiteral("ea"))) listadas << linea;
    QCOMPARE(listadas, (QStringList{"EA1ZZZ          JC48SC 02/01/2005   SSB        TR           0         1",
                                    "EA3ABC          JC48QI 10/05/2005   SSB        TR           1         0",
                                    "EA3ABC          JC48QI 02/01/2005   SSB        TR           1         0"}));
    // The sheet for JC07 comes first and the JC00 sheet follows from its 16th line. Each sheet's
    // header carries the call used from that square, EA3QQQ/P on the second.
    QCOMPARE(lineas.at(1), QString(38, ' ') + QStringLiteral("Locator   : JC07"));
    QCOMPARE(lineas.at(16), QString(38, ' ') + QStringLiteral("Locator   : JC00"));
    QCOMPARE(lineas.at(15), QStringLiteral("         A c t i v i t y              Callsign  : EA3QQQ/P"));
    // The summary sheet joins every own square and every call used, separated by commas. Its total
    // is 2: two points times one multiplier.
    QVERIFY(lineas.contains(QString(38, ' ') + QStringLiteral("Locator   : JC00,JC07")));
    QVERIFY(lineas.contains(QStringLiteral("         A c t i v i t y              Callsign  : EA3QQQ,EA3QQQ/P")));
    QVERIFY(lineas.contains(QStringLiteral("Total      :     2")));

    // The work table holds exactly the three listed contacts, without the lowercase duplicate.
    db::Database work = db::Database::open(carpeta_->file(QStringLiteral("work.mdb")), db::OpenMode::ReadOnly);
    QCOMPARE(work.scalar(QStringLiteral("SELECT COUNT(*) FROM ActivityDX")).toInt(), 3);
}

void TestConcursos::activitySeleccion() {
    // Every contact but the first two is left out, each for one reason.
    const struct {
        const char* locator;
        const char* cambio;
    } casos[] = {{"JC48QI", ""},     {"JC49AA", "cw"},  {"JC50AA", "am"},    {"JC51AA", "eme"},
                 {"JC52AA", "sat"},  {"JC53AA", "swl"}, {"JC54AA", "no"},    {"JC55AA", "anyo"},
                 {"JC56AA", "70cm"}, {"XX99", "mal"},   {"      ", "blanco"}};
    for (const auto& caso : casos) {
        Contacto c;
        c.locator = QLatin1String(caso.locator);
        // The call is "EA" plus the trimmed locator, so the blank case is plain "EA".
        c.estacion = QStringLiteral("EA%1").arg(c.locator.trimmed());
        const QString cambio = QLatin1String(caso.cambio);
        if (cambio == QLatin1String("cw")) c.modo = QStringLiteral("FM");
        if (cambio == QLatin1String("am")) c.modo = QStringLiteral("AM");
        if (cambio == QLatin1String("eme")) c.propa = QStringLiteral("EME");
        if (cambio == QLatin1String("sat")) c.propa = QStringLiteral("SAT");
        if (cambio == QLatin1String("swl")) c.swl = true;
        if (cambio == QLatin1String("no")) c.completado = QStringLiteral("NO");
        if (cambio == QLatin1String("anyo")) c.fechaHora = QStringLiteral("2006-01-01 00:00:00");
        if (cambio == QLatin1String("70cm")) c.frecuencia = 432.2;
        Anyadir(c);
    }
    ListaDeCuadriculas l;
    // The map destination returns the worked squares in the list and writes no screen file.
    QVERIFY(ResumenActivityDX(OpcionesActivity(), kDestinoMapa, l));
    QCOMPARE(l.Lista(), (QStringList{"JC48", "JC49"}));
    QVERIFY(!QFile::exists(Pantalla()));
}

void TestConcursos::activitySaltoDePagina() {
    // 27 squares, each a new multiplier: 26 on the first page.
    for (int i = 0; i < 27; ++i) {
        Contacto c;
        // Calls EA00 to EA26, so text order matches insertion order. Squares run from KC10 to
        // KC36, all in the one field KC.
        c.estacion = QStringLiteral("EA%1").arg(i, 2, 10, QLatin1Char('0'));
        c.locator = QStringLiteral("KC%1").arg(i + 10);
        Anyadir(c);
    }
    ListaDeCuadriculas l;
    QVERIFY(ResumenActivityDX(OpcionesActivity(), kDestinoPantalla, l));
    const QStringList lineas = LineasDeResumen(Pantalla());
    // Header lines 1 to 8, contacts from line 9 to 60, the footer.
    QCOMPARE(lineas.at(8).left(6), QStringLiteral("EA00  "));
    QCOMPARE(lineas.at(58).left(6), QStringLiteral("EA25  "));
    QCOMPARE(lineas.at(60), QString());
    QVERIFY(lineas.at(61).startsWith(QStringLiteral("    Page 1 of     pages")));
    QVERIFY(lineas.at(61).endsWith(QStringLiteral("        26")));
    QCOMPARE(lineas.at(62), QStringLiteral("\f"));
    // Page 2 repeats the first page's header. Its one contact again starts 8 lines in, and its
    // footer and form feed follow three lines after it.
    QCOMPARE(lineas.at(63), lineas.at(0));
    QCOMPARE(lineas.at(71).left(6), QStringLiteral("EA26  "));
    QVERIFY(lineas.at(74).startsWith(QStringLiteral("    Page 2 of     pages")));
    QVERIFY(lineas.at(74).endsWith(QStringLiteral("         1")));
    QCOMPARE(lineas.at(75), QStringLiteral("\f"));
    QVERIFY(lineas.contains(QStringLiteral("Multipliers:  x 27")));
    // One field, 27 squares: lines of 16 and 11.
    QCOMPARE(lineas.last().count(QLatin1Char(',')), 10);
    QCOMPARE(lineas.at(lineas.size() - 2).count(QLatin1Char(',')), 15);
}

void TestConcursos::activitySinRegistros() {
    Anyadir(Contacto());
    OpcionesResumen o = OpcionesActivity();
    // Every contact is in 2005, so asking for 2004 selects none. The summary returns false, shows
    // NoRegistros and writes no file.
    o.Anyo = QStringLiteral("2004");
    ListaDeCuadriculas l;
    QVERIFY(!ResumenActivityDX(o, kDestinoPantalla, l));
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_.first().text, ObtenerTexto(QStringLiteral("NoRegistros")));
    QVERIFY(!QFile::exists(Pantalla()));
}

// ---- Most-wanted squares ----

void TestConcursos::mwsTramos_data() {
    QTest::addColumn<QString>("desde");
    QTest::addColumn<QString>("hasta");
    QTest::addColumn<int>("cuantas");
    QTest::addColumn<QString>("ultima");
    QTest::newRow("una") << "JN11"
                         << "JN11" << 1 << "JN11";
    QTest::newRow("cruza R a A") << "RN81"
                                 << "AN11" << 4 << "AN11";
    // Deliberate mend: an end never met going east stops after one circle.
    QTest::newRow("fin en otra fila") << "JN11"
                                      << "JO11" << 180 << "JN01";
    // "X1" is not a square, so the run is empty.
    QTest::newRow("sin cuadricula") << "X1"
                                    << "JN11" << 0 << "";
}

void TestConcursos::mwsTramos() {
    QFETCH(QString, desde);
    QFETCH(QString, hasta);
    QFETCH(int, cuantas);
    QFETCH(QString, ultima);
    const QStringList c = CuadriculasDeTramo(desde, hasta);
    // Only the count and the last square are compared.
    QCOMPARE(int(c.size()), cuantas);
    if (cuantas > 0) QCOMPARE(c.last(), ultima);
}

void TestConcursos::mwsLimite_data() {
    QTest::addColumn<bool>("rango1000");
    QTest::addColumn<QStringList>("buscadas");
    // The range is inclusive. JF11's centre, exactly 1000 km from JE02IQ, is kept at 1000 km.
    // JD56, just beyond, appears only in the 2200 km range.
    QTest::newRow("1000 km") << true << QStringList{"JF11"};
    QTest::newRow("2200 km") << false << QStringList{"JD56", "JF11"};
}

void TestConcursos::mwsLimite() {
    QFETCH(bool, rango1000);
    QFETCH(QStringList, buscadas);
    QCOMPARE(CalcularDistancia(QStringLiteral("JF11"), QStringLiteral("JE02IQ")), 1000.0f);
    Tramos({{"JD56", "JD56"}, {"JF11", "JF11"}});
    ListaDeCuadriculas l;
    QVERIFY(ResumenMWS(OpcionesMWS(QStringLiteral("JE02IQ"), rango1000), kDestinoMapa, l));
    QCOMPARE(l.Lista(), buscadas);
    // The screen output starts its squares after a 9-line header. JD56 and JF11 lie in different
    // fields, so each gets its own line.
    QVERIFY(ResumenMWS(OpcionesMWS(QStringLiteral("JE02IQ"), rango1000), kDestinoPantalla, l));
    // One field to a line.
    QCOMPARE(LineasDeResumen(Pantalla()).mid(9), buscadas);
}

void TestConcursos::mwsTrabajadas_data() {
    QTest::addColumn<QChar>("eleccion");
    QTest::addColumn<QStringList>("buscadas");
    // With 'T', JN11 is dropped because it was worked, even though unconfirmed, and JN21 is
    // dropped because it was confirmed. With 'C', only the confirmed JN21 is dropped. JN31, worked
    // only on 70 cm., and JN41, worked only with class E, stay wanted in both cases.
    QTest::newRow("no trabajadas") << QChar('T') << QStringList{"JN31", "JN41"};
    QTest::newRow("sin confirmar") << QChar('C') << QStringList{"JN11", "JN31", "JN41"};
}

void TestConcursos::mwsTrabajadas() {
    QFETCH(QChar, eleccion);
    QFETCH(QStringList, buscadas);
    // A run goes east: the longitude digit is the third character.
    Tramos({{"JN11", "JN41"}});
    Trabajada(QStringLiteral("JN11"), 0);
    Trabajada(QStringLiteral("JN21"), 2);
    // Other bands and classes leave a square wanted.
    Trabajada(QStringLiteral("JN31"), 1, QStringLiteral("70 cm."));
    Trabajada(QStringLiteral("JN41"), 1, QStringLiteral("2 m."), QStringLiteral("E"));
    // JN21MM at 1000 km is expected to reach all four squares of the run, as the 'C' row lists
    // them.
    OpcionesResumen o = OpcionesMWS(QStringLiteral("JN21MM"), true);
    o.Trabajadas = eleccion;
    ListaDeCuadriculas l;
    QVERIFY(ResumenMWS(o, kDestinoMapa, l));
    QCOMPARE(l.Lista(), buscadas);
}

void TestConcursos::mwsSaltoDePagina() {
    // Every row of squares of the world, 2200 km around a square in the far
    // north, where squares are small: more lines than two pages hold.
    QList<QPair<QString, QString>> vueltas;
    // 18 fields × 10 latitude digits = 180 runs, each running from field A digit 0 to field R
    // digit 9 of one row, so every square on Earth is a candidate.
    for (char campo = 'A'; campo <= 'R'; ++campo)
        for (char d = '0'; d <= '9'; ++d)
            vueltas.append({QStringLiteral("A%1%2%3").arg(campo).arg(QChar('0')).arg(d),
                            QStringLiteral("R%1%2%3").arg(campo).arg(QChar('9')).arg(d)});
    {
        // The delete and all 180 inserts are committed together in one transaction.
        db::Transaction t(BDTablas);
        Tramos(vueltas);
        t.commit();
    }
    // KQ25 is in the far north. With the 2200 km range, more squares qualify than two pages hold.
    OpcionesResumen o = OpcionesMWS(QStringLiteral("KQ25"), false);
    ListaDeCuadriculas l;
    QVERIFY(ResumenMWS(o, kDestinoPantalla, l));
    const QStringList lineas = LineasDeResumen(Pantalla());
    // The header carries today's date, so the expected text is built at run time in the same
    // DD/MM/YYYY form.
    const QString fecha = FechaATexto(QDateTime::currentDateTime(), QStringLiteral("DD/MM/YYYY"));
    QCOMPARE(
        lineas.mid(0, 9),
        (QStringList{"         M W S / D X C C              Callsign  : EA3QQQ", QString(38, ' ') + "Locator   : KQ25",
                     "   Most Wanted Squares / DXCCs        Date      : " + fecha,
                     QString(38, ' ') + "Range     : 2200 Km.", "      VHF-DX-Gruppe DL-West           Page      : 1",
                     QString(80, '-'), QString(), "M)ost (W)anted (S)quares:", QString(25, '=')}));
    // 51 square lines on the first page, 54 on the next.
    const int primera = lineas.indexOf(QStringLiteral("\f"));
    // The first page holds its 9 header lines and 51 square lines, so its form feed falls at index
    // 60. The next page has a 6-line header and 54 square lines, and its page number is on its
    // fifth line.
    QCOMPARE(primera, 9 + 51);
    const int segunda = lineas.indexOf(QStringLiteral("\f"), primera + 1);
    QCOMPARE(segunda, primera + 1 + 6 + 54);
    QVERIFY(lineas.size() > segunda + 7);
    QCOMPARE(lineas.at(primera + 5), QStringLiteral("      VHF-DX-Gruppe DL-West           Page      : 2"));
    // Each square line holds at most 16 squares, all from one field: their first two characters
    // match.
    for (int i = 9; i < primera; ++i) {
        const QStringList c = lineas.at(i).split(QLatin1Char(','));
        QVERIFY(c.size() <= 16);
        for (const QString& s : c) QCOMPARE(s.left(2), c.first().left(2));
    }
}

void TestConcursos::mwsImpresora() {
    Tramos({{"JN11", "JN21"}});
    // Records what is printed instead of printing it. cleanup removes the recorder.
    vb::RecordingPrinter& p = vb::RecordPrinting();
    ListaDeCuadriculas l;
    QVERIFY(ResumenMWS(OpcionesMWS(QStringLiteral("JN11MM"), true), kDestinoImpresora, l));
    QCOMPARE(p.documentsEnded, 1);
    const auto pagina = p.TextsOnPage(1, 1);
    // The empty line prints nothing.
    QCOMPARE(int(pagina.size()), 9);
    for (int i = 0; i < 6; ++i) QVERIFY(pagina.at(i).font.Bold);
    QVERIFY(!pagina.at(8).font.Bold);
    QCOMPARE(pagina.at(8).text, QStringLiteral("JN11,JN21"));
    // The printer's font is left not bold after the report.
    QCOMPARE(p.Font().Bold, false);
}

void TestConcursos::mwsSinTramos() {
    // No runs means no candidate squares. The summary returns false, shows NoRegistros and writes
    // no screen file.
    Tramos({});
    ListaDeCuadriculas l;
    QVERIFY(!ResumenMWS(OpcionesMWS(QStringLiteral("JN11"), true), kDestinoPantalla, l));
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_.first().text, ObtenerTexto(QStringLiteral("NoRegistros")));
    QVERIFY(!QFile::exists(Pantalla()));
}

void TestConcursos::mwsVentana() {
    // The window opens on the usual own locator and writes the screen copy.
    Tramos({{"JC07", "JC17"}});
    Trabajada(QStringLiteral("JC17"), 1);
    // Report dates are stored in the configuration before the window opens.
    BDConfig.execute(
        QStringLiteral("UPDATE Configuracion SET ReDesdeFecha = '01/01/2005', "
                       "ReHastaFecha = '31/12/2005'"));
    WResumenes::Abrir(QStringLiteral("MWS"));
    WResumenes& w = vb::Instance<WResumenes>();
    // The window's locator field starts on the configured own locator.
    QCOMPARE(w.CLocator->Text(), kPropio);
    QTest::mouseClick(w.BAPantalla, Qt::LeftButton);
    QVERIFY(mensajes_.isEmpty());
    QCOMPARE(procesos_.size(), 1);
    // JC17 is worked, so JC07 is the last square listed. The screen button writes the file,
    // requests one process launch and hides the window, all without any message.
    QCOMPARE(LineasDeResumen(Pantalla()).last(), QStringLiteral("JC07"));
    QVERIFY(!w.isVisible());
}

// QTEST_MAIN builds the application and runs every private slot. The .moc include is required
// because Q_OBJECT is used in a .cpp file.
QTEST_MAIN(TestConcursos)
#include "tst_concursos.moc"
