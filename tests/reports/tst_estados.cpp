/*
 * Tests the status summaries by prefix, entity, CQ zone, continent and Spanish province. Each run
 * writes to the screen copy file, whose lines are read back and compared by position: header, key
 * lines, dash line and totals. Each test fills the log through Anyadir with Contacto rows that
 * differ from the defaults only where the case needs, then runs the summary through Ejecutar. init
 * gives every test fresh bases, a fixed own call and locator, and responders that record message
 * boxes and answer process calls. cleanup undoes all of it, so no log rows or looked-up countries
 * pass from one test to the next.
 */
#include <QtTest>

#include <QFile>
#include <QPushButton>

#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "PruebaPrincipal.h"
#include "ResumenesDePrueba.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Process.h"
#include "radio/DatosPais.h"
#include "reports/EstadoDiplomas.h"
#include "reports/EstadoProvincias.h"
#include "reports/Resumen.h"
#include "reports/WResumenes.h"

namespace {

// One log row as the tests insert it. The defaults make a complete, unconfirmed terrestrial
// contact with no own locator, so each test changes only the fields its case turns on. The three
// QVariant fields start null, and the summaries then derive entity, zone or continent from the
// call, as claveDelContacto shows.
struct Contacto {
    QString fechaHora = QStringLiteral("2003-05-10 12:00:00");
    QString estacion = QStringLiteral("EA4AAA");
    double frecuencia = 144.3;
    QString modo = QStringLiteral("SSB");
    bool swl = false;
    // An empty qslr leaves the contact unconfirmed; tests set a letter to confirm one. A
    // completado other than SI keeps the row out of the counts in noContados.
    QString qslr, propa = QStringLiteral("TR"), locator = QStringLiteral("IN80DJ"), completado = QStringLiteral("SI");
    QString miLocator;
    QVariant codDXCC, continente, zonaCQ;
};

// Fixed reports, a zero downlink frequency and an empty QSLE go in for every row. The call is
// bound twice, as Estacion and as SoloIndicativo, and SWL is stored as 1 or 0.
void Anyadir(const Contacto& c) {
    BDLog.execute(QStringLiteral("INSERT INTO Log (FechaHora, Estacion, SuRST, MiRST, Frecuencia, FrecDown, Modo, SWL, "
                                 "QSLE, QSLR, TipoPropa, Locator, Completado, MiLocator, SoloIndicativo, CodDXCC, "
                                 "Continente, ZonaCQ) "
                                 "VALUES (?, ?, '59', '57', ?, 0, ?, ?, '', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {c.fechaHora, c.estacion, c.frecuencia, c.modo, c.swl ? 1 : 0, c.qslr, c.propa, c.locator,
                   c.completado, c.miLocator, c.estacion, c.codDXCC, c.continente, c.zonaCQ});
}

// The test defaults for the named summary; tests then change single fields of the copy they get.
OpcionesResumen Opciones(const QString& resumen) { return OpcionesDePrueba(resumen); }

// Provincias goes to ResumenProvincias and every other kind to ResumenPrefijos, which in these
// tests serves prefixes, entities, CQ zones and continents. The grid list is a throwaway, since
// every run here goes to the screen. The result is the summary's own: false when no row is
// selected, as in sinRegistros.
bool Ejecutar(const OpcionesResumen& o) {
    ListaDeCuadriculas l;
    return o.Resumen == QLatin1String("Provincias") ? ResumenProvincias(o, kDestinoPantalla, l)
                                                    : ResumenPrefijos(o, kDestinoPantalla, l);
}

// The lines of the screen copy.
QStringList Lineas() { return LineasDeResumen(FicheroDeDestino(kDestinoPantalla)); }

// The lines between the page header and the dash line before the totals.
QStringList LineasDeClaves(const QStringList& lineas, int cabecera) {
    // Drops the header lines and the last two. Example: zonasOrdenadas gets 13 lines with a 9-line
    // header, so mid(9, 13 - 9 - 2) yields its 2 key lines. With no key listed the count is 0.
    return lineas.mid(cabecera, lineas.size() - cabecera - 2);
}

// Expectations use the same texts the summaries print, looked up by key, rather than literal
// words.
QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

// The 80-character dash rule that frames headings, warning pages and the totals.
QString Guiones() { return QString(80, QLatin1Char('-')); }

}  // namespace

// Slots with varying cases pair with a _data slot. The two fields live for one test only: they are
// set in init and dropped in cleanup.
class TestEstados : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void claveDelContacto_data();
    void claveDelContacto();
    void zonasOrdenadas();
    void indicativoLargo_data();
    void indicativoLargo();
    void primerContacto_data();
    void primerContacto();
    void noContados();
    void errores_data();
    void errores();
    void sateliteYModo_data();
    void sateliteYModo();
    void saltoDePagina_data();
    void saltoDePagina();
    void sinRegistros_data();
    void sinRegistros();
    void ningunaClaveListada_data();
    void ningunaClaveListada();

    void provincias();
    void provinciasEstaciones_data();
    void provinciasEstaciones();
    void provinciaCompartida();

    void ventana_data();
    void ventana();

private:
    // The temporary program folder holding the bases; provincias also reads its work.mdb directly.
    std::unique_ptr<ProgramFolder> carpeta_;
    // Every message box raised during the test, in order, as recorded by the responder set in
    // init.
    QList<vb::MessageRecord> mensajes_;
};

// Sets the own call and locator both in the configuration table and in LocatorHabitual.
// LocatorHabitual is the locator that contacts without an own locator count as made from. Message
// boxes are recorded and answered OK so none blocks, and every process call returns 1.
void TestEstados::init() {
    carpeta_ = std::make_unique<ProgramFolder>();
    AbrirBasesParaResumenes(*carpeta_);
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET IndicativoPrincipal = 'EA3QQQ', Locator = 'JN11CK'"));
    LocatorHabitual = QStringLiteral("JN11CK");
    MargenPapel = false;
    mensajes_.clear();
    vb::SetMessageResponder([this](const vb::MessageRecord& m) {
        mensajes_ << m;
        return int(vb::vbOK);
    });
    vb::SetProcessResponder([](const vb::ProcessRecord&) { return 1; });
}

// Windows are freed and both responders cleared before the bases close. The country cache is
// emptied so a country inserted by one test, as errores does, cannot reach the next. The folder
// goes last.
void TestEstados::cleanup() {
    vb::FreeInstances();
    vb::SetMessageResponder({});
    vb::SetProcessResponder({});
    CerrarBasesDePrueba();
    VaciarCachePaises();
    carpeta_.reset();
}

// Each row stores a value only in the column its summary reads. A stored non-zero value becomes
// the key as it stands. A null, a 0 or an empty continent makes the summary derive the key from
// the call. One-digit zones get a leading blank to width 2, and a prefix of letters alone gets the
// digit 0.
void TestEstados::claveDelContacto_data() {
    QTest::addColumn<QString>("resumen");
    QTest::addColumn<QString>("estacion");
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<QString>("clave");
    const QVariant nulo;
    QTest::newRow("entidad guardada") << "DXCC"
                                      << "EA4AAA" << QVariant(230) << "DL (Fed. Rep. of Germa)";
    QTest::newRow("entidad nula, buscada") << "DXCC"
                                           << "EA4AAA" << nulo << "EA (Spain)";
    QTest::newRow("entidad 0, buscada") << "DXCC"
                                        << "JA1ABC" << QVariant(0) << "JA (Japan)";
    QTest::newRow("prefijo") << "Prefijos"
                             << "EA4AAA" << nulo << "EA4";
    QTest::newRow("prefijo sin cifra") << "Prefijos"
                                       << "DL" << nulo << "DL0";
    QTest::newRow("zona guardada de una cifra") << "ZonasCQ"
                                                << "EA4AAA" << QVariant(5) << " 5";
    QTest::newRow("zona nula, buscada") << "ZonasCQ"
                                        << "EA4AAA" << nulo << "14";
    QTest::newRow("zona 0, buscada de una cifra") << "ZonasCQ"
                                                  << "W1AW" << QVariant(0) << " 5";
    QTest::newRow("continente guardado") << "Continentes"
                                         << "EA4AAA" << QVariant("AS") << "AS";
    QTest::newRow("continente vacio, buscado") << "Continentes"
                                               << "W1AW" << QVariant("") << "NA";
    QTest::newRow("continente nulo, buscado") << "Continentes"
                                              << "JA1ABC" << nulo << "AS";
}

// One contact gives one key line. Only the first 34 characters, the key column, are compared. The
// expected key is padded to that width, so a shorter key must still be followed by blanks.
void TestEstados::claveDelContacto() {
    QFETCH(QString, resumen);
    QFETCH(QString, estacion);
    QFETCH(QVariant, guardado);
    QFETCH(QString, clave);
    Contacto c;
    c.estacion = estacion;
    if (resumen == QLatin1String("DXCC")) c.codDXCC = guardado;
    if (resumen == QLatin1String("ZonasCQ")) c.zonaCQ = guardado;
    if (resumen == QLatin1String("Continentes")) c.continente = guardado;
    Anyadir(c);
    QVERIFY(Ejecutar(Opciones(resumen)));
    const QStringList claves = LineasDeClaves(Lineas(), 9);
    QCOMPARE(claves.size(), 1);
    QCOMPARE(claves.at(0).left(34), clave.leftJustified(34));
}

// There are three contacts: one with a stored zone, one confirmed with a stored one-digit zone,
// and one with a null zone that is looked up to the first one's zone and dated earlier. qslr is
// still set for the third, so that zone counts 2 contacts with 1 confirmed and shows the earlier
// contact as its first. The totals read 2 keys, 3 contacts, 2 confirmed.
void TestEstados::zonasOrdenadas() {
    Contacto c;
    c.zonaCQ = 14;
    c.estacion = QStringLiteral("EA4AAA");
    Anyadir(c);
    c.zonaCQ = 5;
    c.estacion = QStringLiteral("W1AW");
    c.qslr = QStringLiteral("D");
    Anyadir(c);
    c.zonaCQ = QVariant();
    c.estacion = QStringLiteral("EA4BBB");
    c.fechaHora = QStringLiteral("2003-05-09 08:30:00");
    Anyadir(c);
    QVERIFY(Ejecutar(Opciones(QStringLiteral("ZonasCQ"))));
    const QStringList lineas = Lineas();
    // 9 header lines, 2 key lines, the dash line and the totals.
    QCOMPARE(lineas.size(), 9 + 2 + 2);
    QCOMPARE(lineas.at(0).left(T("ResumenZonasCQ").size()), T("ResumenZonasCQ"));
    QCOMPARE(lineas.at(3), Guiones());
    QCOMPARE(lineas.at(7).left(37), T("ZONA-CQ").leftJustified(37));
    // The zone of one digit goes first, padded with a blank, as stored zones and looked-up ones alike.
    QCOMPARE(lineas.at(9),
             QStringLiteral(" 5                                    1    1    W1AW            10/05/2003 12:00"));
    QCOMPARE(lineas.at(10),
             QStringLiteral("14                                    2    1    EA4BBB          09/05/2003 08:30"));
    QCOMPARE(lineas.at(11), Guiones());
    QCOMPARE(lineas.at(12), QStringLiteral("Total:    2                           3    2"));
}

// Deliberate mend: a call longer than its column, as another program's file
// may hold, is listed cut to the column; it never stops the summary.
void TestEstados::indicativoLargo_data() {
    // One row for each kind that ResumenPrefijos serves.
    QTest::addColumn<QString>("resumen");
    for (const char* r : {"Prefijos", "DXCC", "ZonasCQ", "Continentes"}) QTest::newRow(r) << r;
}

// The call is 16 characters long. The listing must show its first 15 followed by a blank on
// exactly one line. The whole output is printed on failure to show where the call went.
void TestEstados::indicativoLargo() {
    QFETCH(QString, resumen);
    Contacto c;
    c.estacion = QStringLiteral("EA4AAAAAAAAAAA/P");
    SinComprobarAnchos([&] { Anyadir(c); });
    QVERIFY(Ejecutar(Opciones(resumen)));
    const QStringList lineas = Lineas();
    QVERIFY2(lineas.filter(QStringLiteral("EA4AAAAAAAAAAA/ ")).size() == 1, qPrintable(lineas.join('\n')));
}

// The two prefixes hold the key, contacts and confirmed columns: zone 14 has 4 contacts with 1
// confirmed, and zone 5 has a single unconfirmed one. With T each zone shows its oldest contact,
// and of two oldest at the same time, the one inserted first. With C only zones with a
// confirmation are listed, each showing its oldest confirmed contact. With P only zones without
// one are listed.
void TestEstados::primerContacto_data() {
    QTest::addColumn<QString>("eleccion");
    QTest::addColumn<QStringList>("claves");
    const QString catorce = QStringLiteral("14                                    4    1    ");
    const QString cinco = QStringLiteral(" 5                                    1    0    ");
    QTest::newRow("trabajadas: el mas antiguo, el primero leido a igual hora")
        << "T"
        << QStringList{cinco + QStringLiteral("W1AW            01/01/2003 00:00"),
                       catorce + QStringLiteral("EA4CCC          08/05/2003 10:00")};
    QTest::newRow("confirmadas: el confirmado mas antiguo")
        << "C" << QStringList{catorce + QStringLiteral("EA4BBB          09/05/2003 10:00")};
    QTest::newRow("pendientes: solo las claves sin confirmar")
        << "P" << QStringList{cinco + QStringLiteral("W1AW            01/01/2003 00:00")};
}

// Four contacts are looked up to zone 14: one at the default time, one confirmed and earlier, and
// two unconfirmed, earlier still, sharing one time. A fifth, in zone 5, is older than all of them.
void TestEstados::primerContacto() {
    QFETCH(QString, eleccion);
    QFETCH(QStringList, claves);
    Contacto c;
    c.estacion = QStringLiteral("EA4AAA");
    c.fechaHora = QStringLiteral("2003-05-10 12:00:00");
    Anyadir(c);
    c.estacion = QStringLiteral("EA4BBB");
    c.fechaHora = QStringLiteral("2003-05-09 10:00:00");
    c.qslr = QStringLiteral("B");
    Anyadir(c);
    // Earlier, but read later and unconfirmed.
    c.estacion = QStringLiteral("EA4CCC");
    c.fechaHora = QStringLiteral("2003-05-08 10:00:00");
    c.qslr = QString();
    Anyadir(c);
    c.estacion = QStringLiteral("EA4DDD");
    Anyadir(c);
    c.estacion = QStringLiteral("W1AW");
    c.fechaHora = QStringLiteral("2003-01-01 00:00:00");
    Anyadir(c);
    OpcionesResumen o = Opciones(QStringLiteral("ZonasCQ"));
    // Trabajadas takes the row's choice letter: T, C or P.
    o.Trabajadas = eleccion.at(0);
    QVERIFY(Ejecutar(o));
    const QStringList lineas = Lineas();
    QCOMPARE(LineasDeClaves(lineas, 9), claves);
    // The totals cover the listed keys only.
    qint32 contactos = 0;
    // Sums the contacts column, characters 34 to 38 of each key line, and compares it with the
    // totals' contact figure in characters 11 to 38 of the last line. Example: for P the sum is 1,
    // so the totals must read 1, not the 5 contacts in the log.
    for (const QString& l : claves) contactos += l.mid(34, 5).toInt();
    QCOMPARE(lineas.last().mid(11, 28).trimmed().toInt(), contactos);
}

// Seven contacts are added, but only two may count under JN11. The first three have no own locator
// and so would match the usual locator; a total of 2 therefore shows that NO, ? and SWL rows are
// left out. The unknown-entity row is skipped without any message. The row with no own locator and
// the row with an own locator inside JN11 both count.
void TestEstados::noContados() {
    Contacto c;
    c.completado = QStringLiteral("NO");
    Anyadir(c);
    c.completado = QStringLiteral("?");
    Anyadir(c);
    c.completado = QStringLiteral("SI");
    c.swl = true;
    Anyadir(c);
    c.swl = false;
    // One made from another own locator; those without own locator count as made from the usual one.
    c.miLocator = QStringLiteral("IN80AA");
    Anyadir(c);
    c.miLocator = QString();
    c.estacion = QStringLiteral("Q1ABC");  // no entity: an error, but never reported without CBAvisar
    Anyadir(c);
    c.estacion = QStringLiteral("EA4CCC");
    Anyadir(c);
    c.estacion = QStringLiteral("EA4BBB");
    c.miLocator = QStringLiteral("JN11CA");
    Anyadir(c);
    OpcionesResumen o = Opciones(QStringLiteral("DXCC"));
    // The filter is a 4-character square, matched against each contact's own locator, or against
    // LocatorHabitual when none is stored.
    o.Locator = QStringLiteral("JN11");
    QVERIFY(Ejecutar(o));
    const QStringList lineas = Lineas();
    QCOMPARE(lineas.at(0).left(T("ResumenDXCC").size()), T("ResumenDXCC"));
    QCOMPARE(LineasDeClaves(lineas, 9).size(), 1);
    // One entity, 2 contacts, 0 confirmed.
    QCOMPARE(lineas.last(), QStringLiteral("Total:    1                           2    0"));
    // Now only the contact made from the other own locator remains.
    o.Locator = QStringLiteral("IN80");
    QVERIFY(Ejecutar(o));
    QCOMPARE(Lineas().last(), QStringLiteral("Total:    1                           1    0"));
}

// Each row gives the lines one failing contact prints. The varias zonas row prints two lines, the
// second indented 16 blanks, with the zones the entity spans.
void TestEstados::errores_data() {
    QTest::addColumn<QString>("resumen");
    QTest::addColumn<QString>("estacion");
    QTest::addColumn<QStringList>("error");
    QTest::newRow("entidad desconocida") << "DXCC"
                                         << "Q1ABC"
                                         << QStringList{"Q1ABC -> " + T("Entidad") + " " + T("NoExisteEnBD")};
    QTest::newRow("movil maritimo") << "DXCC"
                                    << "EA4AAA/MM"
                                    << QStringList{"EA4AAA/MM -> " + T("Entidad") + " " + T("NoExisteEnBD")};
    QTest::newRow("prefijo espanyol sin cifra") << "Prefijos"
                                                << "EA" << QStringList{"EA -> " + T("Error4")};
    QTest::newRow("demasiadas barras") << "Prefijos"
                                       << "EA/DL1AB/X1" << QStringList{"EA/DL1AB/X1 -> " + T("Error3")};
    QTest::newRow("continente de un movil maritimo") << "Continentes"
                                                     << "EA4AAA/MM" << QStringList{"EA4AAA/MM -> " + T("ErrorQ")};
    // The look-up names the call after its failure code; the report shows the code's own text.
    QTest::newRow("continente sin entidad") << "Continentes"
                                            << "Q1ABC" << QStringList{"Q1ABC -> " + T("ErrorP")};
    QTest::newRow("varias zonas") << "ZonasCQ"
                                  << "QZ1ABC"
                                  << QStringList{"QZ1ABC -> (" + T("VariasZonasCQ"),
                                                 QString(16, ' ') + T("EstaPodriaSer") + " 06,07)"};
}

// The log gets the failing call twice, around one good contact. With Avisar set, the output opens
// with a warning page: dash, the kind's heading, dash, then each failing contact's lines with a
// dash between them, ended by a form feed. The summary proper follows.
void TestEstados::errores() {
    QFETCH(QString, resumen);
    QFETCH(QString, estacion);
    QFETCH(QStringList, error);
    // An entity spanning two CQ zones.
    BDTablas.execute(
        QStringLiteral("INSERT INTO Paises (Indicat, DXCC, CQ, Contin, Latitud, Longitud, ITU, NomArea, "
                       "Codigo) VALUES ('QZ', 'QZ', '06,07', 'SA', -30, -70, '14', 'Nowhere', 112)"));
    // Without this the look-up could miss the entity just inserted.
    VaciarCachePaises();
    Contacto c;
    c.estacion = estacion;
    Anyadir(c);
    c.estacion = QStringLiteral("W1AW");
    Anyadir(c);
    c.estacion = estacion;
    c.fechaHora = QStringLiteral("2003-05-11 12:00:00");
    Anyadir(c);
    OpcionesResumen o = Opciones(resumen);
    o.Avisar = true;
    QVERIFY(Ejecutar(o));
    QStringList lineas = Lineas();
    // The warning heading depends on the summary kind; the last branch covers Continentes.
    const QString cabecera = resumen == QLatin1String("DXCC")       ? T("PaisIndeterminado")
                             : resumen == QLatin1String("Prefijos") ? T("PrefijoIndeterminado")
                             : resumen == QLatin1String("ZonasCQ")  ? T("ZonaCQIndeterminada")
                                                                    : T("ContinenteIndeterminado");
    QStringList esperadas{Guiones(), cabecera, Guiones()};
    esperadas << error << Guiones() << error << QStringLiteral("\f");
    QCOMPARE(lineas.mid(0, esperadas.size()), esperadas);
    // Then the summary proper on a new page, counting only the contact it could place.
    lineas = lineas.mid(esperadas.size());
    QVERIFY(lineas.at(2).endsWith(T("Pag.:") + QStringLiteral(" 1")));
    QCOMPARE(LineasDeClaves(lineas, 9).size(), 1);
    QVERIFY(lineas.last().startsWith(QStringLiteral("Total:    1")));

    // Unchecked, the contacts are passed over silently.
    o.Avisar = false;
    QVERIFY(Ejecutar(o));
    lineas = Lineas();
    QVERIFY(lineas.at(0).startsWith(ObtenerTexto(QStringLiteral("Resumen") + resumen)));
    // No warning page: 9 header lines, one key, the dash line and the totals.
    QCOMPARE(lineas.size(), 9 + 1 + 2);
}

// diploma -1 runs award-status mode and 0 the plain summary; contados is the expected contact
// figure in the totals. In award-status mode the band alone decides: Satelite keeps only the
// satellite contact, while any other band leaves it out and the dates do not apply. In the plain
// summary the dates drop the old contact, and propagation Todas keeps the satellite one.
void TestEstados::sateliteYModo_data() {
    QTest::addColumn<int>("diploma");
    QTest::addColumn<QString>("banda");
    QTest::addColumn<QString>("propa");
    QTest::addColumn<int>("contados");
    // One terrestrial contact on 2 m inside the dates, one on 2 m before them, one by satellite.
    QTest::newRow("diploma, satelite: solo los de satelite") << -1 << "Satelite"
                                                             << "" << 1;
    QTest::newRow("diploma, todas: sin satelite, sin fechas") << -1 << "Todas"
                                                              << "" << 2;
    QTest::newRow("diploma, 2 m: sin satelite") << -1 << "2 m."
                                                << "" << 2;
    QTest::newRow("resumen, todas: con fechas y satelite") << 0 << "Todas"
                                                           << "Todas" << 2;
    QTest::newRow("resumen, terrestre") << 0 << "Todas"
                                        << "Terrestre" << 1;
}

void TestEstados::sateliteYModo() {
    QFETCH(int, diploma);
    QFETCH(QString, banda);
    QFETCH(QString, propa);
    QFETCH(int, contados);
    Contacto c;
    Anyadir(c);
    c.fechaHora = QStringLiteral("1985-01-01 10:00:00");
    Anyadir(c);
    c.fechaHora = QStringLiteral("2003-05-11 12:00:00");
    c.propa = QStringLiteral("SAT");
    Anyadir(c);
    OpcionesResumen o = Opciones(QStringLiteral("Continentes"));
    o.Diploma = diploma;
    // Maps the row's words to the program's own band and propagation texts; anything else passes
    // through as given.
    o.Banda = banda == QLatin1String("Satelite") ? TextoSatelite : banda == QLatin1String("Todas") ? TextoTodas : banda;
    o.Propa = propa == QLatin1String("Todas")       ? TextoTodas
              : propa == QLatin1String("Terrestre") ? o.TextoTerrestre
                                                    : propa;
    QVERIFY(Ejecutar(o));
    const QStringList lineas = Lineas();
    // Characters 11 to 38 of the totals line hold the contact count.
    QCOMPARE(lineas.last().mid(11, 28).trimmed().toInt(), contados);
    // Award-status mode has no propagation and date lines.
    QCOMPARE(lineas.at(1).startsWith(T("Modo")), diploma != 0);
}

// cabecera is the header length of each kind. A page holds 61 minus that in key lines, as the row
// names give.
void TestEstados::saltoDePagina_data() {
    QTest::addColumn<QString>("resumen");
    QTest::addColumn<int>("cabecera");
    QTest::newRow("prefijos: 52 por pagina") << "Prefijos" << 9;
    QTest::newRow("provincias: 57 por pagina") << "Provincias" << 4;
}

// Writes one more contact than a page holds, each with its own key: a new subsquare with a made-up
// province code, and a call whose prefix differs per row. Example for Prefijos: porPagina is 52,
// so 53 contacts are written. Row 52 gets subsquare letters C and E (52/24 = 2, 52%24 = 4) and
// province X52.
void TestEstados::saltoDePagina() {
    QFETCH(QString, resumen);
    QFETCH(int, cabecera);
    const int porPagina = 61 - cabecera;
    Contacto c;
    // Made-up province codes for the subsquares of a square at sea.
    for (int i = 0; i <= porPagina; ++i) {
        const QString sub = QStringLiteral("IM00") + QChar('A' + i / 24) + QChar('A' + i % 24);
        BDTablas.execute(QStringLiteral("INSERT INTO TPEA (TPEA_LOC, TPEA_PRO) VALUES (?, ?)"),
                         {sub, QStringLiteral("X%1").arg(i, 2, 10, QLatin1Char('0'))});
        c.locator = sub;
        c.estacion = QStringLiteral("EA%1A%2").arg(i % 10).arg(QChar('A' + i / 10));
        if (resumen == QLatin1String("Prefijos"))
            c.estacion = QStringLiteral("%1%2AB").arg(QChar('A' + i / 10)).arg(i % 10);
        Anyadir(c);
    }
    QVERIFY(Ejecutar(Opciones(resumen)));
    const QStringList lineas = Lineas();
    // Page one's 61 lines, the form feed, the header again, the one remaining key line, the dash
    // line and the totals.
    QCOMPARE(lineas.size(), 61 + 1 + cabecera + 1 + 2);
    QCOMPARE(lineas.at(61), QStringLiteral("\f"));
    QVERIFY(lineas.at(2).endsWith(T("Pag.:") + QStringLiteral(" 1")));
    QVERIFY(lineas.at(62 + 2).endsWith(T("Pag.:") + QStringLiteral(" 2")));
    // The last header line is repeated unchanged on page 2.
    QCOMPARE(lineas.at(62 + cabecera - 1), lineas.at(cabecera - 1));
    // The totals lines need no page break of their own.
    QCOMPARE(lineas.at(lineas.size() - 2), Guiones());
    // Province totals begin with the key count right-aligned in 5 characters, 58 here. Prefix
    // totals show 53 after Total:.
    if (resumen == QLatin1String("Provincias")) {
        QCOMPARE(lineas.at(cabecera).left(4), QStringLiteral("X00 "));
        // Page one lists X00 up to one below porPagina, so page 2 opens with the key numbered
        // porPagina.
        QCOMPARE(lineas.at(62 + cabecera).left(4), QStringLiteral("X%1 ").arg(porPagina));
        QCOMPARE(lineas.last().left(5), QStringLiteral("   58"));
    } else {
        QCOMPARE(lineas.last().left(11), QStringLiteral("Total:   53"));
    }
}

void TestEstados::sinRegistros_data() {
    QTest::addColumn<QString>("resumen");
    for (const char* r : {"Prefijos", "DXCC", "ZonasCQ", "Continentes", "Provincias"}) QTest::newRow(r) << r;
}

// The only contact is older than Desde, so no row is selected. The summary returns false, shows
// one warning box and writes no screen file. The style is masked so that the icon is compared
// apart from any button bits.
void TestEstados::sinRegistros() {
    QFETCH(QString, resumen);
    Contacto c;
    c.fechaHora = QStringLiteral("1985-01-01 10:00:00");
    Anyadir(c);
    OpcionesResumen o = Opciones(resumen);
    o.Desde = QStringLiteral("01/01/2000");
    QVERIFY(!Ejecutar(o));
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_.at(0).text, T("NoRegistros"));
    QCOMPARE(mensajes_.at(0).style & 0x70, int(vb::vbExclamation));
    QCOMPARE(mensajes_.at(0).title, T("Atencion"));
    QVERIFY(!QFile::exists(FicheroDeDestino(kDestinoPantalla)));
}

void TestEstados::ningunaClaveListada_data() {
    QTest::addColumn<QString>("resumen");
    QTest::addColumn<QString>("totales");
    QTest::addColumn<int>("cabecera");
    // The zeros in these totals lines stand in the same columns as in totals that list keys.
    // Prefix totals still print Total:, province totals do not.
    QTest::newRow("prefijos") << "Prefijos"
                              << "Total:" + QString(32, ' ') + "0" + QString(4, ' ') + "0" << 9;
    QTest::newRow("provincias") << "Provincias" << QString(24, ' ') + "0" + QString(6, ' ') + "0" << 4;
}

// The one contact is unconfirmed, so with C no key is listed. Unlike sinRegistros, rows were
// selected, so the run still returns true and writes the header, the dash line and zero totals.
void TestEstados::ningunaClaveListada() {
    QFETCH(QString, resumen);
    QFETCH(QString, totales);
    QFETCH(int, cabecera);
    Anyadir(Contacto());
    OpcionesResumen o = Opciones(resumen);
    o.Trabajadas = QLatin1Char('C');
    QVERIFY(Ejecutar(o));
    const QStringList lineas = Lineas();
    QCOMPARE(lineas.size(), cabecera + 2);
    QCOMPARE(lineas.at(cabecera), Guiones());
    QCOMPARE(lineas.last(), totales);
}

void TestEstados::provincias() {
    Contacto c;
    c.estacion = QStringLiteral("EA4AAA");
    c.locator = QStringLiteral("IN80DJ");  // Madrid
    Anyadir(c);
    c.estacion = QStringLiteral("EB3BBB");
    c.locator = QStringLiteral("JN11CJ");  // Barcelona
    c.fechaHora = QStringLiteral("2003-05-11 09:15:00");
    Anyadir(c);
    c.estacion = QStringLiteral("EA3CCC");
    c.fechaHora = QStringLiteral("2003-05-09 18:40:00");
    c.qslr = QStringLiteral("B");
    Anyadir(c);
    c.qslr = QString();
    c.estacion = QStringLiteral("EA8DDD");
    c.locator = QStringLiteral("IL28GC");  // Las Palmas de Gran Canaria
    Anyadir(c);
    c.estacion = QStringLiteral("EA8EEE");
    c.locator = QStringLiteral("IL18VL");  // Santa Cruz de Tenerife
    Anyadir(c);
    // A square alone places no contact, even with CBAvisar.
    c.locator = QStringLiteral("IN80");
    Anyadir(c);
    OpcionesResumen o = Opciones(QStringLiteral("Provincias"));
    o.Avisar = true;
    QVERIFY(Ejecutar(o));
    const QStringList lineas = Lineas();
    QCOMPARE(lineas.at(0).left(T("ResumenProvincias").size()), T("ResumenProvincias"));
    QVERIFY(lineas.at(0).contains(T("Trabajadas")));
    QCOMPARE(lineas.at(3), Guiones());
    const QStringList esperadas{
        QStringLiteral("B   Barcelona           2      1            EA3CCC          09/05/2003  18:40"),
        QStringLiteral("GC  Las Palmas          1      0            EA8DDD          09/05/2003  18:40"),
        QStringLiteral("M   Madrid              1      0            EA4AAA          10/05/2003  12:00"),
        QStringLiteral("TF  Santa Cruz de T     1      0            EA8EEE          09/05/2003  18:40")};
    QCOMPARE(LineasDeClaves(lineas, 4), esperadas);
    // 4 provinces, 5 contacts, 1 confirmed.
    QCOMPARE(lineas.last(), QStringLiteral("    4                   5      1"));

    // The scratch table holds the provinces of the run, written as one.
    db::Database work = db::Database::open(carpeta_->file(QStringLiteral("work.mdb")), db::OpenMode::Exclusive);
    // Ordering inside the subquery fixes the order group_concat sees, so the string can be
    // compared.
    QCOMPARE(work.scalar(QStringLiteral("SELECT group_concat(Matricula || ':' || NroQSOs || ':' || NroConfirmados) "
                                        "FROM (SELECT * FROM TPEA ORDER BY Matricula)"))
                 .toString(),
             QStringLiteral("B:2:1,GC:1:0,M:1:0,TF:1:0"));
    work.close();
}

// contado says whether the second contact counts as Spanish and is placed in a province.
void TestEstados::provinciasEstaciones_data() {
    QTest::addColumn<QString>("estacion");
    QTest::addColumn<QString>("locator");
    QTest::addColumn<bool>("contado");
    QTest::newRow("EA") << "EA4AAA"
                        << "IN80DJ" << true;
    QTest::newRow("EH") << "EH4AAA"
                        << "IN80DJ" << true;
    QTest::newRow("portable en Espanya") << "DL1ABC/EA8"
                                         << "IL28GC" << true;
    QTest::newRow("espanyol desde Canarias") << "EA8/DL1ABC"
                                             << "IL28GC" << true;
    // Deliberate mend: the Spanish prefixes are tested where a prefix stands, not anywhere in the call.
    QTest::newRow("EA dentro de un indicativo frances") << "F5EAB"
                                                        << "JN11CJ" << false;
    QTest::newRow("EI no es espanyol") << "EI4AAA"
                                       << "IN80DJ" << false;
    QTest::newRow("fuera de los campos de Espanya") << "EA4AAA"
                                                    << "IO91AA" << false;
}

// A baseline Spanish contact at the default locator always counts. The totals' contact figure,
// characters 5 to 24 of the last line, is therefore 2 when the row's contact counts and 1 when it
// does not.
void TestEstados::provinciasEstaciones() {
    QFETCH(QString, estacion);
    QFETCH(QString, locator);
    QFETCH(bool, contado);
    Contacto c;
    c.estacion = QStringLiteral("EA4ZZZ");
    Anyadir(c);
    c.estacion = estacion;
    c.locator = locator;
    Anyadir(c);
    QVERIFY(Ejecutar(Opciones(QStringLiteral("Provincias"))));
    QCOMPARE(Lineas().last().mid(5, 20).trimmed().toInt(), contado ? 2 : 1);
}

// Without Avisar the contact in the shared square is left out silently, and the one other contact
// gives 4 + 1 + 2 lines. With Avisar a warning page comes first, naming call, square, day and the
// table's provinces for it, then the same summary. Either way the totals read 1 province, 1
// contact.
void TestEstados::provinciaCompartida() {
    // A square the table gives to two provinces.
    BDTablas.execute(QStringLiteral("INSERT INTO TPEA (TPEA_LOC, TPEA_PRO) VALUES ('IM00XX', 'B,GI')"));
    Contacto c;
    c.estacion = QStringLiteral("EA3AAA");
    c.locator = QStringLiteral("IM00XX");
    Anyadir(c);
    c.estacion = QStringLiteral("EA4AAA");
    c.locator = QStringLiteral("IN80DJ");
    Anyadir(c);
    OpcionesResumen o = Opciones(QStringLiteral("Provincias"));
    QVERIFY(Ejecutar(o));
    QCOMPARE(Lineas().size(), 4 + 1 + 2);
    o.Avisar = true;
    QVERIFY(Ejecutar(o));
    const QStringList lineas = Lineas();
    const QStringList esperadas{Guiones(),
                                T("ProvinciaIndeterminada"),
                                Guiones(),
                                "EA3AAA " + T("en") + " IM00XX " + T("ElDia") + " 10/05/2003",
                                T("WEsteLocator") + " (B,GI)",
                                QStringLiteral("\f")};
    QCOMPARE(lineas.mid(0, esperadas.size()), esperadas);
    QCOMPARE(lineas.size(), esperadas.size() + 4 + 1 + 2);
    QCOMPARE(lineas.last(), QStringLiteral("    1                   1      0"));
}

// diploma -1 opens the window in award-status mode and 0 as a plain summary; primera is the start
// of the first key line.
void TestEstados::ventana_data() {
    QTest::addColumn<QString>("resumen");
    QTest::addColumn<int>("diploma");
    QTest::addColumn<QString>("primera");
    QTest::newRow("entidades, modo diploma") << "DXCC" << -1 << "EA (Spain)";
    QTest::newRow("prefijos, resumen") << "Prefijos" << 0 << "EA4";
    QTest::newRow("provincias") << "Provincias" << 0 << "M   Madrid";
}

// The saved configuration gives the window its starting dates, confirmation choice and empty band,
// mode and propagation. The test sets the band to all and clicks the screen button. No message box
// may appear, the window must hide, and the first key line, after a 4- or 9-line header, must
// start with the expected key.
void TestEstados::ventana() {
    QFETCH(QString, resumen);
    QFETCH(int, diploma);
    QFETCH(QString, primera);
    Anyadir(Contacto());
    BDConfig.execute(
        QStringLiteral("UPDATE Configuracion SET ReDesdeFecha = '01/01/2003', ReHastaFecha = "
                       "'31/12/2003', ReTrabajadas = 'T', ReBanda = '', ReModo = '', RePropa = ''"));
    WResumenes::Abrir(resumen, diploma);
    WResumenes& w = vb::Instance<WResumenes>();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // These kinds have no map.
    QVERIFY(!w.BMapaEuropa->isVisible());
    QVERIFY(!w.BMapaMundo->isVisible());
    w.CBanda->SetText(TextoTodas);
    QTest::mouseClick(w.BAPantalla, Qt::LeftButton);
    QVERIFY(mensajes_.isEmpty());
    QVERIFY(!w.isVisible());
    const QStringList lineas = Lineas();
    QCOMPARE(lineas.at(resumen == QLatin1String("Provincias") ? 4 : 9).left(primera.size()), primera);
}

MAREL_TEST_MAIN(TestEstados)
#include "tst_estados.moc"
