/*
 * Tests naming and freeing award slots and the award summary written to the screen file. Each test
 * gets fresh test databases in a temporary program folder from init, adds rows to the Log table
 * through Anyadir, runs ResumenDiploma with options from Opciones, then reads the file back as
 * lines and checks counts, column positions and recorded messages. Message boxes go to a responder
 * that records them and answers OK, so an unexpected box shows up in mensajes_. The helpers Cuerpo
 * and Linea rebuild the table body and row layout so that expected output can be written as data.
 */
#include <QtTest>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Texto8Bits.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "platform/Controls.h"
#include "platform/Error.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Process.h"
#include "radio/Mapas.h"
#include "reports/Diplomas.h"
#include "reports/Resumen.h"
#include "reports/ResumenDiploma.h"
#include "reports/WResumenes.h"

namespace {

// One Log row with defaults that a test overrides field by field; slot picks which DiplomaN column
// gets referencia, and an empty qslr leaves the contact unconfirmed, as confirmadasYPendientes
// shows.
struct Contacto {
    QString fechaHora = QStringLiteral("2003-05-10 12:00:00");
    QString estacion = QStringLiteral("EA3AAA");
    double frecuencia = 14.2;
    QString qslr;
    QString propa = QStringLiteral("TR");
    QString locator = QStringLiteral("JN11CK");
    QString completado = QStringLiteral("SI");
    bool swl = false;
    int slot = 2;
    QString referencia;
};

// The slot goes into the column name unpadded (Diploma2, Diploma10), while Opciones names the
// summary with two digits; the ten placeholders take, in order, date, call, frequency, SWL as 1 or
// 0, QSLR, propagation, locator, completion, the call again for SoloIndicativo, and the reference,
// with MiLocator and QSLE stored as empty text.
void Anyadir(const Contacto& c) {
    BDLog.execute(QStringLiteral("INSERT INTO Log (FechaHora, Estacion, Frecuencia, FrecDown, Modo, SWL, QSLE, QSLR, "
                                 "TipoPropa, Locator, Completado, MiLocator, SoloIndicativo, Diploma%1) "
                                 "VALUES (?, ?, ?, 0, 'SSB', ?, '', ?, ?, ?, ?, '', ?, ?)")
                      .arg(c.slot),
                  {c.fechaHora, c.estacion, c.frecuencia, c.swl ? 1 : 0, c.qslr, c.propa, c.locator, c.completado,
                   c.estacion, c.referencia});
}

// Options for one slot, named with two digits, e.g. slot 5 gives "Diploma05"; the 1990 to 2030
// range takes in the 2003 contacts but not the 1970, 1980 and 1985 ones, and band and propagation
// use TextoTodas, so init must load that text first.
OpcionesResumen Opciones(int slot, const QString& nombre) {
    OpcionesResumen o;
    o.Resumen = QStringLiteral("Diploma%1").arg(slot, 2, 10, QLatin1Char('0'));
    o.Desde = QStringLiteral("01/01/1990");
    o.Hasta = QStringLiteral("31/12/2030");
    o.TextoFonia = QStringLiteral("Fonía");
    o.TextoMixto = QStringLiteral("Mixto");
    o.TextoTodoModo = QStringLiteral("Todos");
    o.TextoTerrestre = QStringLiteral("Terrestre");
    o.TextoTerrestreEME = QStringLiteral("Terrestre y EME");
    o.Modo = o.TextoTodoModo;
    o.Banda = TextoTodas;
    o.Propa = TextoTodas;
    o.NroDiplomaResumen = slot;
    o.DescCortaResumen = nombre;
    return o;
}

// Returns an empty list when the file can't be opened; the text is split on CRLF and the empty
// piece after the last line ending is dropped, so the size is the real line count and a page break
// stands alone as a "\f" line.
QStringList LeerLineas(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lineas = Texto8BitsAUnicode(f.readAll()).split(QStringLiteral("\r\n"));
    if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
    return lineas;
}

QString Pantalla() { return FicheroDeDestino(kDestinoPantalla); }

// The lines of a summary to the screen file between the column header and
// the dash line before the totals.
QStringList Cuerpo(const QStringList& lineas) {
    // Skips the nine header lines and drops the dash and total lines; with the usual twelve-line
    // output (header, one row, dashes, total) one row is left, and a list of two lines or fewer
    // after the header is returned unchanged.
    QStringList cuerpo = lineas.mid(9);
    if (cuerpo.size() >= 2) cuerpo = cuerpo.mid(0, cuerpo.size() - 2);
    return cuerpo;
}

// A table line as the summary lays it out.
QString Linea(const QString& ref, int qsos, int conf, const QString& estacion, const QString& fechaHora) {
    // Widths 34, 5, 5, 4 and 16 put the call at column 48 and, with a 16-character date such as
    // "09/05/2003 08:30", make an 80-character line; leftJustified pads but doesn't cut, so a
    // longer reference pushes the counts right.
    return ref.leftJustified(34) + QString::number(qsos).rightJustified(5) + QString::number(conf).rightJustified(5) +
           QStringLiteral("    ") + estacion.leftJustified(16) + fechaHora;
}

// Every column of every contact, to show what a change touched.
QStringList VolcadoLog() {
    // Each row as name=value pairs joined by '|', with NULL written as "<null>" so that it can be
    // told apart from empty text when rows before and after a change are compared.
    QStringList filas;
    db::Statement st(BDLog.connection(), QStringLiteral("SELECT * FROM Log ORDER BY NroRegistro"));
    while (st.step()) {
        QStringList campos;
        for (int i = 0; i < st.columnCount(); ++i)
            campos << st.columnName(i) + QLatin1Char('=') +
                          (st.isNull(i) ? QStringLiteral("<null>") : st.raw(i).toString());
        filas << campos.join(QLatin1Char('|'));
    }
    return filas;
}

// Rows of the award table as "Numero|DescCorta|DescLarga" in slot order, so index 4 is slot 5.
QStringList Diplomas() {
    QStringList filas;
    db::Statement st(BDConfig.connection(),
                     QStringLiteral("SELECT Numero, DescCorta, DescLarga FROM Diplomas ORDER BY Numero"));
    while (st.step())
        filas << st.raw(0).toString() + QLatin1Char('|') + st.raw(1).toString() + QLatin1Char('|') +
                     st.raw(2).toString();
    return filas;
}

}  // namespace

// Runs the tests with Qt Test; every test starts from the databases and responders that init sets
// up and cleanup removes.
class TestDiplomas : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void obtenerNroDiploma_data();
    void obtenerNroDiploma();
    void comprobarNombre_data();
    void comprobarNombre();
    void nombrarYLiberar();
    void liberarVaciaSoloSuColumna();
    void liberarSlotFueraDeRango();
    void avisoDeCambio();

    void referenciaConTresContactos();
    void referenciasTalCual();
    void confirmadasYPendientes();
    void referenciaLarga();
    void noContados();
    void prefijoEspanyolAlPrincipio_data();
    void prefijoEspanyolAlPrincipio();
    void tpeaPorLocator();
    void tpeaAvisos();
    void estadoDiplomaSatelite_data();
    void estadoDiplomaSatelite();
    void saltoDePagina();
    void sinRegistros();
    void ventanaEstadoDiploma();

private:
    // Owns the temporary folder that holds the test databases; reset last in cleanup, after the
    // databases are closed.
    std::unique_ptr<ProgramFolder> carpeta_;
    // Every message box shown during a test, in order; cleared in init.
    QList<vb::MessageRecord> mensajes_;
};

// The order matters: the databases must be open before the lists, award names and texts are loaded
// from them, and the "all" texts must be set before Opciones reads TextoTodas.
void TestDiplomas::init() {
    carpeta_ = std::make_unique<ProgramFolder>();
    AbrirBasesDePrueba(*carpeta_);
    CargarListasTablas();
    CargarDiplomas();
    TextoTodas = ObtenerTexto(QStringLiteral("Todas"));
    TextoTodasMenos50Mhz = ObtenerTexto(QStringLiteral("TodasMenos50Mhz"));
    TextoNoWarc = ObtenerTexto(QStringLiteral("NoWarc"));
    TextoSatelite = ObtenerTexto(QStringLiteral("Satelite"));
    // Sets the main call and locator in the configuration and matches LocatorHabitual to the same
    // square.
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET IndicativoPrincipal = 'EA3QQQ', Locator = 'JN11CK'"));
    LocatorHabitual = QStringLiteral("JN11CK");
    MargenPapel = false;
    mensajes_.clear();
    // Each message is recorded and answered OK, so a summary never waits on a box and tests can
    // assert that none was shown.
    vb::SetMessageResponder([this](const vb::MessageRecord& m) {
        mensajes_ << m;
        return int(vb::vbOK);
    });
}

// Frees window instances while the databases are still open, and clears the change hook so that a
// lambda holding a finished test's locals, such as avisoDeCambio's list, can't be called later.
void TestDiplomas::cleanup() {
    vb::FreeInstances();
    vb::SetProcessResponder({});
    EstablecerAlCambiarDiplomas({});
    vb::SetMessageResponder({});
    CerrarBasesDePrueba();
    carpeta_.reset();
}

// The lookup is exact and case-sensitive: "iota" and "WAE" match nothing and give 0, a name held
// by two slots gives the lower number, 2 for IOTA, and empty text gives the first free slot, 5.
void TestDiplomas::obtenerNroDiploma_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("nro");
    // The slots as shipped: WAS, IOTA, TPEA, DIE, then six free ones; slot
    // 7 is named IOTA as well and slot 8 "WAE " with a trailing blank.
    QTest::newRow("nombre exacto") << "IOTA" << 2;
    QTest::newRow("otra caja no coincide") << "iota" << 0;
    QTest::newRow("tercero") << "TPEA" << 3;
    QTest::newRow("blanco final cuenta") << "WAE" << 0;
    QTest::newRow("con su blanco") << "WAE " << 8;
    QTest::newRow("vacio da el primer libre") << "" << 5;
    QTest::newRow("desconocido") << "WAZ" << 0;
}

void TestDiplomas::obtenerNroDiploma() {
    QFETCH(QString, texto);
    QFETCH(int, nro);
    // NombrarDiploma writes only the table; CargarDiplomas reloads the names in memory that
    // ObtenerNroDiploma reads, and the check on slot 3 shows the shipped names are untouched.
    NombrarDiploma(7, QStringLiteral("IOTA"), QString());
    NombrarDiploma(8, QStringLiteral("WAE "), QString());
    CargarDiplomas();
    QCOMPARE(DiplomaDescCorta[3], QStringLiteral("TPEA"));
    QCOMPARE(ObtenerNroDiploma(texto), nro);
}

// The check returns empty text when the name is allowed and otherwise a text key. Blank-only
// counts as empty, the in-use test ignores letter case unlike ObtenerNroDiploma, a slot may keep
// its own name, and only letters, digits and underscore pass, so blanks, hyphen, colon and an
// accented letter are refused.
void TestDiplomas::comprobarNombre_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("nro");
    QTest::addColumn<QString>("fallo");
    QTest::newRow("vacio") << "" << 5 << "NombreDiplomaVacio";
    QTest::newRow("solo blancos") << "   " << 5 << "NombreDiplomaVacio";
    QTest::newRow("usado") << "IOTA" << 5 << "NombreDiplomaEnUso";
    QTest::newRow("usado en minusculas") << "iota" << 5 << "NombreDiplomaEnUso";
    QTest::newRow("el suyo propio") << "IOTA" << 2 << "";
    QTest::newRow("con blanco") << "WA E" << 5 << "NombreDiplomaNoADIF";
    QTest::newRow("blanco final") << "WAE " << 5 << "NombreDiplomaNoADIF";
    QTest::newRow("guion") << "WA-E" << 5 << "NombreDiplomaNoADIF";
    QTest::newRow("letra acentuada") << QStringLiteral("CASTAÑA") << 5 << "NombreDiplomaNoADIF";
    QTest::newRow("dos puntos") << "WAE:1" << 5 << "NombreDiplomaNoADIF";
    QTest::newRow("letras cifras y subrayado") << "US_CA2" << 5 << "";
}

void TestDiplomas::comprobarNombre() {
    QFETCH(QString, nombre);
    QFETCH(int, nro);
    QFETCH(QString, fallo);
    QCOMPARE(ComprobarNombreDiploma(nombre, nro), fallo);
}

// Freeing keeps the row, all ten remain, and sets both texts to empty text rather than NULL.
void TestDiplomas::nombrarYLiberar() {
    NombrarDiploma(5, QStringLiteral("WAE"), QStringLiteral("Worked All Europe"));
    QCOMPARE(Diplomas().at(4), QStringLiteral("5|WAE|Worked All Europe"));
    LiberarDiploma(5);
    QCOMPARE(Diplomas().at(4), QStringLiteral("5||"));
    // Both texts hold the empty text, never Null.
    QCOMPARE(BDConfig
                 .scalar(QStringLiteral("SELECT COUNT(*) FROM Diplomas WHERE DescCorta IS NULL OR DescLarga IS "
                                        "NULL"))
                 .toInt(),
             0);
    QCOMPARE(Diplomas().size(), 10);
}

void TestDiplomas::liberarVaciaSoloSuColumna() {
    // Three slot 3 contacts on 10, 11 and 12 May with references M0 to M2; other slot columns are
    // then filled, and one Diploma3 is set to NULL, so freeing must clear a NULL as well and leave
    // every other column alone.
    for (int i = 0; i < 3; ++i) {
        Contacto c;
        c.fechaHora = QStringLiteral("2003-05-1%1 12:00:00").arg(i);
        c.slot = 3;
        c.referencia = QStringLiteral("M%1").arg(i);
        Anyadir(c);
    }
    BDLog.execute(QStringLiteral("UPDATE Log SET Diploma2 = 'EU-001', Diploma4 = 'EA-123', Diploma10 = 'X'"));
    BDLog.execute(
        QStringLiteral("UPDATE Log SET Diploma3 = NULL WHERE Estacion = 'EA3AAA' AND "
                       "FechaHora = '2003-05-12 12:00:00'"));
    QStringList antes = VolcadoLog();
    const QStringList diplomasAntes = Diplomas();
    LiberarDiploma(3);
    // Every Diploma3 value, "<null>" included, is cut to "Diploma3=", so the comparison demands
    // empty text in that column on each row and no change anywhere else.
    for (QString& fila : antes) fila.replace(QRegularExpression(QStringLiteral("Diploma3=[^|]*")), "Diploma3=");
    QCOMPARE(VolcadoLog(), antes);
    QStringList diplomasDespues = diplomasAntes;
    // Index 2 is slot 3; only its texts may change.
    diplomasDespues[2] = QStringLiteral("3||");
    QCOMPARE(Diplomas(), diplomasDespues);
}

void TestDiplomas::liberarSlotFueraDeRango() {
    // Slots run from 1 to 10, so 0 and 11 raise the subscript error, whose number NumeroDeError
    // returns.
    QCOMPARE(NumeroDeError([] { LiberarDiploma(0); }), int(vb::ErrSubscriptOutOfRange));
    QCOMPARE(NumeroDeError([] { LiberarDiploma(11); }), int(vb::ErrSubscriptOutOfRange));
    QCOMPARE(NumeroDeError([] { NombrarDiploma(11, QStringLiteral("X"), QString()); }),
             int(vb::ErrSubscriptOutOfRange));
}

void TestDiplomas::avisoDeCambio() {
    QStringList visto;
    // The main window's refresh runs before the names in memory are
    // reloaded, and reads the table itself.
    EstablecerAlCambiarDiplomas([&] { visto << DiplomaDescCorta[5]; });
    NombrarDiploma(5, QStringLiteral("WAE"), QString());
    AvisarCambioDiplomas();
    QCOMPARE(visto, QStringList{QString()});
    QCOMPARE(DiplomaDescCorta[5], QStringLiteral("WAE"));
    // With the hook cleared, AvisarCambioDiplomas still reloads the names, so freeing the slot
    // shows at once as an empty name.
    EstablecerAlCambiarDiplomas({});
    LiberarDiploma(5);
    AvisarCambioDiplomas();
    QCOMPARE(DiplomaDescCorta[5], QString());
}

// Three contacts for EU-001, two with a card, plus one with a blank reference that must be left
// out. The row shows 3 worked and 2 confirmed, with the call and date of the earliest contact,
// EA6BBB on 9 May, although that one was added second and has no card.
void TestDiplomas::referenciaConTresContactos() {
    Contacto c;
    c.referencia = QStringLiteral("EU-001");
    c.fechaHora = QStringLiteral("2003-05-10 12:00:00");
    c.estacion = QStringLiteral("EA6AAA");
    c.qslr = QStringLiteral("B");
    Anyadir(c);
    c.fechaHora = QStringLiteral("2003-05-09 08:30:00");
    c.estacion = QStringLiteral("EA6BBB");
    c.qslr.clear();
    Anyadir(c);
    c.fechaHora = QStringLiteral("2003-05-11 12:00:00");
    c.estacion = QStringLiteral("EA6CCC");
    c.qslr = QStringLiteral("B");
    Anyadir(c);
    // A blank reference is no reference.
    c.referencia = QStringLiteral("   ");
    Anyadir(c);
    ListaDeCuadriculas l;
    QVERIFY(ResumenDiploma(Opciones(2, QStringLiteral("IOTA")), kDestinoPantalla, l));
    const QStringList lineas = LeerLineas(Pantalla());
    // Nine header lines, one row, the dash line and the total line.
    QCOMPARE(lineas.size(), 12);
    QVERIFY(lineas.at(0).contains(QStringLiteral("IOTA")));
    QCOMPARE(lineas.at(9), Linea("EU-001", 3, 2, "EA6BBB", "09/05/2003 08:30"));
    QCOMPARE(lineas.at(10), QString(80, QLatin1Char('-')));
    // "Total:    1" is 11 characters holding the reference count; the worked total right-aligned
    // in 28 ends at column 39 and the 5-wide confirmed total at 44, under Linea's two count
    // columns.
    QCOMPARE(lineas.at(11),
             QStringLiteral("Total:    1") + QStringLiteral("3").rightJustified(28) + QStringLiteral("    2"));
    // The column positions of the layout.
    QCOMPARE(lineas.at(9).indexOf(QStringLiteral("EA6BBB")), 48);
    QCOMPARE(lineas.at(9).size(), 80);
    // The scratch table keeps the run's references.
    db::Database work = db::Database::open(carpeta_->file(QStringLiteral("work.mdb")), db::OpenMode::Exclusive);
    QCOMPARE(
        work.scalar(QStringLiteral("SELECT Prefijo || '|' || NroQSOs || '|' || NroConfirmados FROM TPEA")).toString(),
        QStringLiteral("EU-001|3|2"));
}

void TestDiplomas::referenciasTalCual() {
    Contacto c;
    c.slot = 5;
    // Five references that differ only by case, comma, quote or blanks; each must give a row of
    // its own.
    for (const char* ref : {"eu-001", "EU-001", "A,B", " O'X ", "EU 001"}) {
        c.referencia = QLatin1String(ref);
        Anyadir(c);
    }
    NombrarDiploma(5, QStringLiteral("WAE"), QString());
    ListaDeCuadriculas l;
    QVERIFY(ResumenDiploma(Opciones(5, QStringLiteral("WAE")), kDestinoPantalla, l));
    QStringList refs;
    // Only the 34-character reference column is kept, trimmed, so blanks around " O'X " don't
    // count here.
    for (const QString& linea : Cuerpo(LeerLineas(Pantalla()))) refs << linea.left(34).trimmed();
    // Letter case, commas and inner blanks are part of the reference; the
    // order is the database's text order, which ignores letter case.
    QCOMPARE(refs.size(), 5);
    QCOMPARE(refs.at(0), QStringLiteral("A,B"));
    // Rows 1 and 2 are "EU 001" and one of the two EU-001 spellings, blank sorting before hyphen
    // once case is ignored.
    QCOMPARE(QStringList(refs.mid(1, 2)).join(' ').toUpper(), QStringLiteral("EU 001 EU-001"));
    QVERIFY(refs.contains(QStringLiteral("eu-001")));
    QCOMPARE(refs.at(4), QStringLiteral("O'X"));
}

// Deliberate mend: a reference or call longer than the summary's columns,
// from another program's file, is listed cut; it never stops the summary.
void TestDiplomas::referenciaLarga() {
    // A normal row first, so the long reference sorts after it as row 1.
    Contacto c;
    c.slot = 5;
    c.referencia = QStringLiteral("EU-001");
    Anyadir(c);
    c.referencia = QString(40, QLatin1Char('R'));
    c.estacion = QStringLiteral("EA3AAA/P/QRP/XYZ");
    // SinComprobarAnchos lets a 40-character reference and a 16-character call into the log.
    SinComprobarAnchos([&] { Anyadir(c); });
    NombrarDiploma(5, QStringLiteral("WAE"), QString());
    ListaDeCuadriculas l;
    QVERIFY(ResumenDiploma(Opciones(5, QStringLiteral("WAE")), kDestinoPantalla, l));
    const QStringList cuerpo = Cuerpo(LeerLineas(Pantalla()));
    QCOMPARE(cuerpo.size(), 2);
    // The reference is cut to 35 characters and runs straight into the count column, and the call
    // is cut to 15, "EA3AAA/P/QRP/XY".
    QCOMPARE(cuerpo.at(1), Linea(QString(35, QLatin1Char('R')), 1, 0, QStringLiteral("EA3AAA/P/QRP/XY"),
                                 QStringLiteral("10/05/2003 12:00")));
}

// Trabajadas 'C' lists only references with a confirmed contact, 'P' only those with none, and 'T'
// all of them.
void TestDiplomas::confirmadasYPendientes() {
    Contacto c;
    c.referencia = QStringLiteral("EU-002");  // unconfirmed only
    Anyadir(c);
    c.referencia = QStringLiteral("EU-003");  // first read unconfirmed, later a card
    c.fechaHora = QStringLiteral("2003-05-01 10:00:00");
    c.estacion = QStringLiteral("EA6AAA");
    Anyadir(c);
    c.fechaHora = QStringLiteral("2003-06-01 10:00:00");
    c.estacion = QStringLiteral("EA6DDD");
    c.qslr = QStringLiteral("D");
    Anyadir(c);
    ListaDeCuadriculas l;
    OpcionesResumen o = Opciones(2, QStringLiteral("IOTA"));
    o.Trabajadas = QLatin1Char('C');
    QVERIFY(ResumenDiploma(o, kDestinoPantalla, l));
    // EU-003 counts both contacts, 2 worked and 1 confirmed, but shows the confirmed one, EA6DDD
    // on 1 June.
    QCOMPARE(Cuerpo(LeerLineas(Pantalla())), QStringList{Linea("EU-003", 2, 1, "EA6DDD", "01/06/2003 10:00")});
    o.Trabajadas = QLatin1Char('P');
    QVERIFY(ResumenDiploma(o, kDestinoPantalla, l));
    QCOMPARE(Cuerpo(LeerLineas(Pantalla())), QStringList{Linea("EU-002", 1, 0, "EA3AAA", "10/05/2003 12:00")});
    o.Trabajadas = QLatin1Char('T');
    QVERIFY(ResumenDiploma(o, kDestinoPantalla, l));
    QCOMPARE(Cuerpo(LeerLineas(Pantalla())).size(), 2);
    // With all references listed, EU-003 shows its earliest contact, EA6AAA on 1 May, after
    // EU-002.
    QCOMPARE(Cuerpo(LeerLineas(Pantalla())).at(1), Linea("EU-003", 2, 1, "EA6AAA", "01/05/2003 10:00"));
}

void TestDiplomas::noContados() {
    Contacto c;
    c.referencia = QStringLiteral("EU-001");
    // An SWL report and contacts marked "?" or "NO" are selected but not counted.
    c.swl = true;
    Anyadir(c);
    c.swl = false;
    c.completado = QStringLiteral("?");
    Anyadir(c);
    c.completado = QStringLiteral("NO");
    Anyadir(c);
    ListaDeCuadriculas l;
    // Contacts selected, none counted: the header, the dashes and a total
    // line without a count.
    QVERIFY(ResumenDiploma(Opciones(2, QStringLiteral("IOTA")), kDestinoPantalla, l));
    const QStringList lineas = LeerLineas(Pantalla());
    // Eleven lines: no row, and the total's count field is blank, so "Total:" is padded to 11
    // characters by blanks alone.
    QCOMPARE(lineas.size(), 11);
    QCOMPARE(lineas.at(10),
             QStringLiteral("Total:     ") + QStringLiteral("0").rightJustified(28) + QStringLiteral("    0"));
    // Selected but uncounted contacts still make a summary, so the "no records" message isn't
    // shown.
    QVERIFY(mensajes_.isEmpty());
}

// Slot 4 is DIE as shipped; the only contact is counted if the call starts with a Spanish prefix,
// directly or in the "EA6/DL1ABC" or "DL1ABC/EA8" forms.
void TestDiplomas::prefijoEspanyolAlPrincipio_data() {
    QTest::addColumn<QString>("estacion");
    QTest::addColumn<bool>("contado");
    QTest::newRow("EA") << "EA8AAA" << true;
    QTest::newRow("EH") << "EH9XX" << true;
    QTest::newRow("AM") << "AM70E" << true;
    QTest::newRow("portable desde EA") << "EA6/DL1ABC" << true;
    QTest::newRow("extranjero en EA") << "DL1ABC/EA8" << true;
    // Deliberate mend: the Spanish prefix is looked for at the beginning of
    // the call, not anywhere in it.
    QTest::newRow("EA en el sufijo") << "DL1EAB" << false;
    QTest::newRow("AO en medio") << "G4AOX" << false;
    QTest::newRow("otro pais") << "F5AAA" << false;
}

void TestDiplomas::prefijoEspanyolAlPrincipio() {
    QFETCH(QString, estacion);
    QFETCH(bool, contado);
    Contacto c;
    c.slot = 4;
    c.estacion = estacion;
    c.referencia = QStringLiteral("TF-001");
    Anyadir(c);
    ListaDeCuadriculas l;
    const bool hecho = ResumenDiploma(Opciones(4, QStringLiteral("DIE")), kDestinoPantalla, l);
    // With its only contact left out, the summary returns false, so the result follows contado.
    QCOMPARE(hecho, contado);
    if (contado) QCOMPARE(Cuerpo(LeerLineas(Pantalla())).size(), 1);
}

// ObtenerProvinciaTPEA maps a six-character Spanish locator to a province code; with no typed
// reference the summary takes the province from the locator.
void TestDiplomas::tpeaPorLocator() {
    // Madrid, Barcelona and Las Palmas de Gran Canaria.
    const QString madrid = QStringLiteral("IN80DK");
    const QString barcelona = QStringLiteral("JN11CJ");
    const QString canarias = QStringLiteral("IL28GC");
    QCOMPARE(ObtenerProvinciaTPEA(madrid), QStringLiteral("M"));
    QCOMPARE(ObtenerProvinciaTPEA(barcelona), QStringLiteral("B"));
    QCOMPARE(ObtenerProvinciaTPEA(canarias), QStringLiteral("GC"));
    Contacto c;
    c.slot = 3;
    for (const QString& loc : {madrid, madrid, barcelona, canarias}) {
        c.locator = loc;
        Anyadir(c);
    }
    c.locator = QStringLiteral("IN80");  // no subsquare: no province, left out
    Anyadir(c);
    c.locator = QStringLiteral("IO91WM");  // not selected: neither a Spanish square nor a reference
    Anyadir(c);
    c.locator = madrid;
    c.referencia = QStringLiteral("TO");  // a typed reference wins over the locator
    Anyadir(c);
    c.referencia.clear();
    c.estacion = QStringLiteral("F5AAA");  // not Spanish
    Anyadir(c);
    ListaDeCuadriculas l;
    QVERIFY(ResumenDiploma(Opciones(3, QStringLiteral("TPEA")), kDestinoPantalla, l));
    QStringList cuerpo;
    // The first 44 characters hold reference and both counts; simplified collapses the padding, so
    // Madrid's two contacts read "M 2 0".
    for (const QString& linea : Cuerpo(LeerLineas(Pantalla()))) cuerpo << linea.left(44).simplified();
    // Rows sorted by reference; the four-character square, the non-Spanish square and the F5AAA
    // contact make no row.
    QCOMPARE(cuerpo, (QStringList{"B 1 0", "GC 1 0", "M 2 0", "TO 1 0"}));
}

void TestDiplomas::tpeaAvisos() {
    Contacto c;
    c.slot = 3;
    // "M,TO" names two provinces, so that contact is left out of the table; only B makes a row.
    c.referencia = QStringLiteral("M,TO");
    Anyadir(c);
    c.referencia = QStringLiteral("B");
    Anyadir(c);
    ListaDeCuadriculas l;
    OpcionesResumen o = Opciones(3, QStringLiteral("TPEA"));
    QVERIFY(ResumenDiploma(o, kDestinoPantalla, l));
    // Without Avisar, nine header lines, the B row, dashes and total.
    QCOMPARE(LeerLineas(Pantalla()).size(), 12);
    o.Avisar = true;
    QVERIFY(ResumenDiploma(o, kDestinoPantalla, l));
    const QStringList lineas = LeerLineas(Pantalla());
    // With Avisar, five warning lines and a page break come ahead of the same twelve lines.
    QCOMPARE(lineas.size(), 5 + 1 + 12);
    QCOMPARE(lineas.at(1), ObtenerTexto(QStringLiteral("ProvinciaIndeterminada")));
    // The warning names the contact's call, locator and date in day/month/year form.
    QCOMPARE(lineas.at(3), QStringLiteral("EA3AAA ") + ObtenerTexto(QStringLiteral("en")) + QStringLiteral(" JN11CK ") +
                               ObtenerTexto(QStringLiteral("ElDia")) + QStringLiteral(" 10/05/2003"));
    QCOMPARE(lineas.at(4), ObtenerTexto(QStringLiteral("WEsteLocator")) + QStringLiteral(" (M,TO)"));
    // The warnings stand on a page of their own ahead of the table.
    QCOMPARE(lineas.at(5), QStringLiteral("\f"));
    QCOMPARE(lineas.at(6 + 9).left(1), QStringLiteral("B"));
}

// Award status, Diploma -1, with either all bands or only satellite.
void TestDiplomas::estadoDiplomaSatelite_data() {
    QTest::addColumn<bool>("satelite");
    QTest::addColumn<QString>("estacion");
    QTest::newRow("todas las bandas sin satelite") << false << "EA3TTT";
    QTest::newRow("solo satelite") << true << "EA3SSS";
}

void TestDiplomas::estadoDiplomaSatelite() {
    QFETCH(bool, satelite);
    QFETCH(QString, estacion);
    Contacto c;
    c.referencia = QStringLiteral("EU-001");
    c.estacion = QStringLiteral("EA3TTT");
    // Both contacts lie before 1990, outside the range Opciones sets.
    c.fechaHora = QStringLiteral("1980-01-01 00:00:00");  // outside the dates, which award status ignores
    Anyadir(c);
    c.estacion = QStringLiteral("EA3SSS");
    c.fechaHora = QStringLiteral("1970-01-01 00:00:00");
    c.propa = QStringLiteral("SAT");
    Anyadir(c);
    OpcionesResumen o = Opciones(2, QStringLiteral("IOTA"));
    o.Diploma = -1;
    // With all bands the terrestrial EA3TTT is shown, although the satellite contact is older, so
    // all bands leaves satellite out; with the satellite band only EA3SSS remains.
    o.Banda = satelite ? TextoSatelite : TextoTodas;
    ListaDeCuadriculas l;
    QVERIFY(ResumenDiploma(o, kDestinoPantalla, l));
    const QStringList cuerpo = Cuerpo(LeerLineas(Pantalla()));
    QCOMPARE(cuerpo.size(), 1);
    // Columns 48 to 63 hold the call.
    QCOMPARE(cuerpo.at(0).mid(48, 16).trimmed(), estacion);
}

void TestDiplomas::saltoDePagina() {
    Contacto c;
    for (int i = 1; i <= 53; ++i) {
        // Three-digit numbers keep text order and number order the same, R001 to R053.
        c.referencia = QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0'));
        Anyadir(c);
    }
    ListaDeCuadriculas l;
    QVERIFY(ResumenDiploma(Opciones(2, QStringLiteral("IOTA")), kDestinoPantalla, l));
    const QStringList lineas = LeerLineas(Pantalla());
    // Nine header lines and 52 references, then a page break and the header.
    QVERIFY(lineas.at(60).startsWith(QStringLiteral("R052")));
    QCOMPARE(lineas.at(61), QStringLiteral("\f"));
    QVERIFY(lineas.at(64).endsWith(QStringLiteral(" 2")));
    QVERIFY(lineas.at(71).startsWith(QStringLiteral("R053")));
    QCOMPARE(lineas.size(), 74);
}

// The only contact sits in slot 5 while slot 2 is summarised, so nothing is selected.
void TestDiplomas::sinRegistros() {
    Contacto c;
    c.slot = 5;
    c.referencia = QStringLiteral("X");
    Anyadir(c);
    ListaDeCuadriculas l;
    QVERIFY(!ResumenDiploma(Opciones(2, QStringLiteral("IOTA")), kDestinoPantalla, l));
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_.at(0).text, ObtenerTexto(QStringLiteral("NoRegistros")));
    // With nothing selected, the summary returns false, shows one NoRegistros message and writes
    // no screen file.
    QVERIFY(!QFile::exists(Pantalla()));
}

void TestDiplomas::ventanaEstadoDiploma() {
    Contacto c;
    c.referencia = QStringLiteral("EU-001");
    c.fechaHora = QStringLiteral("1985-03-01 10:00:00");
    Anyadir(c);
    QList<vb::ProcessRecord> procesos;
    // Each launched process is recorded, and the responder reports success with 1.
    vb::SetProcessResponder([&](const vb::ProcessRecord& p) {
        procesos << p;
        return 1;
    });
    // Deliberate mend: award status starts even though no dates were ever
    // stored, since it reads none and shows no date boxes.
    WResumenes::Abrir(QStringLiteral("Diploma02"), -1);
    WResumenes& w = vb::Instance<WResumenes>();
    QVERIFY(w.Caption().contains(QStringLiteral("IOTA")));
    QCOMPARE(w.HelpContextID(), 145);
    // Award status has no dates, distance, propagation or map.
    for (QWidget* oculto :
         std::initializer_list<QWidget*>{w.MEDesde, w.MEHasta, w.TBDistancia, w.CPropa, w.BMapaEuropa, w.BMapaMundo})
        QVERIFY(!oculto->isVisible());
    // Picks all bands in the combo before the screen button runs the summary from the window's own
    // options.
    w.CBanda->setCurrentIndex(w.CBanda->findText(TextoTodas));
    QTest::mouseClick(w.BAPantalla, Qt::LeftButton);
    // The first message, if any, is shown as the failure text.
    QVERIFY2(mensajes_.isEmpty(), qPrintable(mensajes_.value(0).text));
    // Showing the result on screen launches exactly one process.
    QCOMPARE(procesos.size(), 1);
    const QStringList lineas = LeerLineas(Pantalla());
    QCOMPARE(lineas.size(), 12);
    QCOMPARE(lineas.at(9), Linea("EU-001", 1, 0, "EA3AAA", "01/03/1985 10:00"));
    // The window is hidden once the summary is shown.
    QVERIFY(!w.isVisible());
}

// QTEST_MAIN builds the test runner, and the moc include is needed because the class is declared
// in this file.
QTEST_MAIN(TestDiplomas)
#include "tst_diplomas.moc"
