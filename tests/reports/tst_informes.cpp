/*
 * Tests for two report generators, the squares summary (ResumenCuadriculas) and the first-contacts
 * summary (ResumenIniciales), and for two helpers they use: the fixed-width line builder LineaFija
 * and the background writer EscrituraAparte. Before each test, init creates a ProgramFolder, opens
 * the report databases in it, writes the own call and locators, and installs a message responder
 * that records each message box instead of showing it. After each test, cleanup undoes this in
 * reverse order. A typical test inserts contacts through Anyadir and runs a summary to the screen
 * destination. It then reads the written file back and checks line positions, counts, totals and
 * the longest-distance line.
 */
#include <QtTest>

#include <QFile>

#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "ResumenesDePrueba.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "db/Error.h"
#include "db/Statement.h"
#include "platform/MsgBox.h"
#include "reports/Resumen.h"
#include "reports/ResumenCuadriculas.h"
#include "reports/Iniciales.h"
#include "reports/ResumenPrimeros.h"

namespace {

// One Log row. Its defaults give a completed, non-SWL contact in square JN11 that the squares
// summary counts, so each test only changes the fields its case is about.
struct Contacto {
    QString fechaHora = QStringLiteral("2003-05-10 12:00:00");
    QString estacion = QStringLiteral("EA3AAA");
    double frecuencia = 144.3;
    QString modo = QStringLiteral("SSB");
    bool swl = false;
    // qsle, qslr, miLocator and observacio start empty; an empty miLocator stands for the usual
    // own locator.
    QString qsle, qslr, propa = QStringLiteral("TR"), locator = QStringLiteral("JN11CK"),
                        completado = QStringLiteral("SI"), miLocator;
    QString suRst = QStringLiteral("59"), miRst = QStringLiteral("57"), observacio;
};

// The placeholders bind by position, so the value list must follow the column list exactly.
// FrecDown is fixed at 0, SWL is stored as 1 or 0, and SoloIndicativo gets the same text as
// Estacion.
void Anyadir(const Contacto& c) {
    BDLog.execute(QStringLiteral("INSERT INTO Log (FechaHora, Estacion, SuRST, MiRST, Frecuencia, FrecDown, Modo, SWL, "
                                 "QSLE, QSLR, TipoPropa, Locator, Completado, MiLocator, Observacio, SoloIndicativo) "
                                 "VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {c.fechaHora, c.estacion, c.suRst, c.miRst, c.frecuencia, c.modo, c.swl ? 1 : 0, c.qsle, c.qslr,
                   c.propa, c.locator, c.completado, c.miLocator, c.observacio, c.estacion});
}

// Every summary in these tests starts from OpcionesDePrueba with Distancia set to "0"; tests then
// change only the fields they exercise.
OpcionesResumen Opciones(const QString& resumen) {
    OpcionesResumen o = OpcionesDePrueba(resumen);
    o.Distancia = QStringLiteral("0");
    return o;
}

QStringList LeerLineas(const QString& path) { return LineasDeResumen(path); }

// Path of the file that a summary writes for kDestinoPantalla; the tests read it back, or check
// that it is absent.
QString Pantalla() { return FicheroDeDestino(kDestinoPantalla); }

}  // namespace

class TestInformes : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cuadriculasTrabajadasYConfirmadas_data();
    void cuadriculasTrabajadasYConfirmadas();
    void cuadriculasNoContadas();
    void cuadriculasOrdenTotalesYMasLejano();
    void cuadriculasSaltoDePagina();
    void cuadriculasMapa();
    void cuadriculasTablaDeTrabajo();
    void cuadriculasTextosGuardados_data();
    void cuadriculasTextosGuardados();

    void primerosUnaVezPorEstacion();
    void primerosPorIndicativoComoLaTabla();
    void ordenDeFechasComoElMotor_data();
    void ordenDeFechasComoElMotor();
    void lineaFijaComoLosTextos_data();
    void lineaFijaComoLosTextos();
    void escrituraAparte_data();
    void escrituraAparte();
    void primerosConFalloDeLaTabla();
    void indicativoLargo_data();
    void indicativoLargo();
    void primerosCampoQSL_data();
    void primerosCampoQSL();

    void sinRegistros_data();
    void sinRegistros();

private:
    // Owns the program folder that holds the test databases. cleanup resets it only after the
    // databases are closed.
    std::unique_ptr<ProgramFolder> carpeta_;
    // Every message box raised during the current test, in order; init empties it.
    QList<vb::MessageRecord> mensajes_;
};

// The folder must exist before the bases are opened in it. LocatorHabitual (JN01AA) is the point
// that the summaries measure distances from: a contact in JN01AA shows distance 0, and one in
// JN11CK shows 187.
void TestInformes::init() {
    carpeta_ = std::make_unique<ProgramFolder>();
    AbrirBasesParaResumenes(*carpeta_);
    BDConfig.execute(QStringLiteral(
        "UPDATE Configuracion SET IndicativoPrincipal = 'EA3QQQ', Locator = 'JN11CK', NroLineasLog = 50"));
    LocatorHabitual = QStringLiteral("JN01AA");
    MargenPapel = false;
    mensajes_.clear();
    // Answering vbOK at once lets code that asks the user run unattended, and keeps the text,
    // style and title of each box for later checks.
    vb::SetMessageResponder([this](const vb::MessageRecord& m) {
        mensajes_ << m;
        return int(vb::vbOK);
    });
}

// The responder is removed first and the databases are closed before the folder is dropped, the
// reverse of the order in init.
void TestInformes::cleanup() {
    vb::SetMessageResponder({});
    CerrarBasesDePrueba();
    carpeta_.reset();
}

// Two contacts in JN11: EA3AAA at 10:00, not answered, and EA3BBB at 12:00 with QSL received "B".
// Choice T lists the square with its first contact, EA3AAA. C lists it with the first confirmed
// contact, EA3BBB. P lists nothing, because the square already has a confirmation. The counts " 2
// 1" read as contacts worked and confirmed.
void TestInformes::cuadriculasTrabajadasYConfirmadas_data() {
    QTest::addColumn<QString>("eleccion");
    QTest::addColumn<QString>("linea");
    QTest::newRow("trabajadas") << "T"
                                << " JN11     2     1       EA3AAA          10/05/2003 10:00   JN11CK     "
                                   "187";
    QTest::newRow("confirmadas") << "C"
                                 << " JN11     2     1       EA3BBB          10/05/2003 12:00   JN11CK     "
                                    "187";
    QTest::newRow("pendientes") << "P" << QString();
}

void TestInformes::cuadriculasTrabajadasYConfirmadas() {
    QFETCH(QString, eleccion);
    QFETCH(QString, linea);
    Contacto c;
    c.fechaHora = QStringLiteral("2003-05-10 10:00:00");
    Anyadir(c);
    c.fechaHora = QStringLiteral("2003-05-10 12:00:00");
    c.estacion = QStringLiteral("EA3BBB");
    c.qslr = QStringLiteral("B");
    Anyadir(c);
    OpcionesResumen o = Opciones(QStringLiteral("Cuadriculas"));
    // Only the first character of the choice letter is passed.
    o.Trabajadas = eleccion.at(0);
    ListaDeCuadriculas l;
    QVERIFY(ResumenCuadriculas(o, kDestinoPantalla, l));
    const QStringList lineas = LeerLineas(Pantalla());
    // Nine header lines, the squares, the dashes, the totals, the longest.
    QCOMPARE(lineas.size(), 9 + (linea.isEmpty() ? 0 : 1) + 3);
    if (!linea.isEmpty()) {
        QCOMPARE(lineas.at(9), linea);
        // Totals for this data: 1 square, 2 contacts, 1 confirmed.
        QCOMPARE(lineas.at(11), QStringLiteral("    1     2     1"));
    } else {
        QCOMPARE(lineas.at(10), QStringLiteral("    0     0     0"));
    }
    // The longest distance counts every counted contact, listed or not.
    QVERIFY(lineas.last().contains(QStringLiteral(" 187 Kms. ")));
    QVERIFY(lineas.last().contains(QStringLiteral("EA3AAA")));
}

// Four contacts, each differing from the counted default in one field: marked SWL, completion
// "NO", own locator IN80DE, and locator XX99. The Locator option is set to "JN". None of the four
// is counted, and no message box may appear.
void TestInformes::cuadriculasNoContadas() {
    Contacto c;
    c.swl = true;
    Anyadir(c);
    c.swl = false;
    c.completado = QStringLiteral("NO");
    Anyadir(c);
    c.completado = QStringLiteral("SI");
    c.miLocator = QStringLiteral("IN80DE");
    Anyadir(c);
    c.miLocator.clear();
    c.locator = QStringLiteral("XX99");
    Anyadir(c);
    OpcionesResumen o = Opciones(QStringLiteral("Cuadriculas"));
    o.Locator = QStringLiteral("JN");
    ListaDeCuadriculas l;
    // Rows selected, none counted: header, dashes, zero totals and the
    // longest-distance line from its starting values.
    QVERIFY(ResumenCuadriculas(o, kDestinoPantalla, l));
    const QStringList lineas = LeerLineas(Pantalla());
    QCOMPARE(lineas.size(), 12);
    QCOMPARE(lineas.at(10), QStringLiteral("    0     0     0"));
    QVERIFY(lineas.at(11).startsWith(ObtenerTexto(QStringLiteral("MAXIMA_DISTANCIA:")) + QStringLiteral(" 0 Kms. ")));
    QVERIFY(mensajes_.isEmpty());
}

// Three contacts give two squares, IO91 (two contacts) and JN01 (one contact), listed in that
// order. G4BBB's "D" is the only confirmation, so the totals are 2 squares, 3 contacts and 1
// confirmed.
void TestInformes::cuadriculasOrdenTotalesYMasLejano() {
    Contacto c;
    c.fechaHora = QStringLiteral("2003-05-10 10:00:00");
    c.estacion = QStringLiteral("G4AAA");
    c.locator = QStringLiteral("IO91");  // four characters: approximate
    Anyadir(c);
    c.fechaHora = QStringLiteral("2003-05-10 11:00:00");
    c.estacion = QStringLiteral("F5AAA");
    c.locator = QStringLiteral("JN01AA");  // the own locator: distance 0
    Anyadir(c);
    c.fechaHora = QStringLiteral("2003-05-10 12:00:00");
    c.estacion = QStringLiteral("G4BBB");
    c.locator = QStringLiteral("IO91");  // as far as the first: the first stays
    c.qslr = QStringLiteral("D");
    Anyadir(c);
    ListaDeCuadriculas l;
    QVERIFY(ResumenCuadriculas(Opciones(QStringLiteral("Cuadriculas")), kDestinoPantalla, l));
    const QStringList lineas = LeerLineas(Pantalla());
    QCOMPARE(lineas.size(), 9 + 2 + 3);
    // A four-character locator is shown as stored, and its line ends with " Aprox.".
    QVERIFY(lineas.at(9).startsWith(QStringLiteral(" IO91     2     1       G4AAA")));
    QVERIFY2(lineas.at(9).contains(QStringLiteral("   IO91   ")) && lineas.at(9).endsWith(QStringLiteral(" Aprox.")),
             qPrintable(lineas.at(9)));
    QCOMPARE(lineas.at(10),
             QStringLiteral(" JN01     1     0       F5AAA           10/05/2003 11:00   JN01AA        "));
    QCOMPARE(lineas.at(12), QStringLiteral("    2     3     1"));
    // The tie between the two IO91 contacts keeps the earlier one, G4AAA at 10:00. The line shows
    // its date, the "a las" text and the time.
    const QString masLejano = lineas.at(13);
    QVERIFY2(masLejano.contains(QStringLiteral(" G4AAA ")) &&
                 masLejano.endsWith(QStringLiteral("10/05/2003 ") + ObtenerTexto(QStringLiteral("a las")) +
                                    QStringLiteral(" 10:00")),
             qPrintable(masLejano));
}

// 53 contacts in squares JA05..JA95, JB05..JB95 and so on; each field letter gives ten squares.
// The 53rd contact (n = 52) lands in JF25. With this setup, 52 square lines fill the first page.
void TestInformes::cuadriculasSaltoDePagina() {
    Contacto c;
    int n = 0;
    for (char campo = 'A'; campo <= 'R' && n < 53; ++campo)
        for (int d = 0; d < 10 && n < 53; ++d, ++n) {
            c.locator = QStringLiteral("J%1%2").arg(QLatin1Char(campo)).arg(d) + QStringLiteral("0");
            // The assignment on this line is the one the contact is inserted with.
            c.locator = QStringLiteral("J") + QLatin1Char(campo) + QString::number(d) + QStringLiteral("5");
            c.estacion = QStringLiteral("EA%1").arg(n);
            Anyadir(c);
        }
    ListaDeCuadriculas l;
    QVERIFY(ResumenCuadriculas(Opciones(QStringLiteral("Cuadriculas")), kDestinoPantalla, l));
    // Indices 0-60 are the 9 header lines and the first 52 squares. Index 61 is the form feed,
    // 62-70 the second header (its third line, index 64, ends with page 2), 71 is JF25, and 72-74
    // are the dashes, totals and longest distance.
    const QStringList lineas = LeerLineas(Pantalla());
    // 9 header lines and 52 squares, the form feed, a new header, the 53rd.
    QCOMPARE(lineas.at(61), QStringLiteral("\f"));
    QVERIFY(lineas.at(64).endsWith(ObtenerTexto(QStringLiteral("Pag.:")) + QStringLiteral(" 2")));
    QVERIFY(lineas.at(71).startsWith(QStringLiteral(" JF25")));
    QCOMPARE(lineas.size(), 61 + 1 + 9 + 1 + 3);
}

// The map destination fills the list with each distinct four-character square in sorted order, and
// writes no screen file.
void TestInformes::cuadriculasMapa() {
    Contacto c;
    c.locator = QStringLiteral("JN12AB");
    Anyadir(c);
    c.locator = QStringLiteral("IN80");
    Anyadir(c);
    c.locator = QStringLiteral("JN12XX");
    c.qslr = QStringLiteral("B");
    Anyadir(c);
    ListaDeCuadriculas l;
    QVERIFY(ResumenCuadriculas(Opciones(QStringLiteral("Cuadriculas")), kDestinoMapa, l));
    QCOMPARE(l.Lista(), QStringList({QStringLiteral("IN80"), QStringLiteral("JN12")}));
    QVERIFY(!QFile::exists(Pantalla()));
    OpcionesResumen o = Opciones(QStringLiteral("Cuadriculas"));
    // JN12 has a confirmed contact (JN12XX, answer "B"), so the pending choice keeps only IN80.
    // The second run reuses l, and the comparison shows that the list is replaced, not appended
    // to.
    o.Trabajadas = QLatin1Char('P');
    QVERIFY(ResumenCuadriculas(o, kDestinoMapa, l));
    QCOMPARE(l.Lista(), QStringList({QStringLiteral("IN80")}));
}

// Two runs over two contacts. If the second run did not empty the Iniciales table, it would hold
// four rows, not two.
void TestInformes::cuadriculasTablaDeTrabajo() {
    Contacto c;
    c.locator = QStringLiteral("JN12AB");
    Anyadir(c);
    c.locator = QStringLiteral("IN80");
    Anyadir(c);
    ListaDeCuadriculas l;
    QVERIFY(ResumenCuadriculas(Opciones(QStringLiteral("Cuadriculas")), kDestinoPantalla, l));
    QVERIFY(ResumenCuadriculas(Opciones(QStringLiteral("Cuadriculas")), kDestinoPantalla, l));
    // Each run empties the table first; its rows stay after the run.
    db::Database work = db::Database::open(carpeta_->file("work.mdb"), db::OpenMode::Shared);
    QCOMPARE(work.scalar(QStringLiteral("SELECT COUNT(*) FROM Iniciales")).toInt(), 2);
    // The JN12AB contact is numbered 1 in the table.
    QCOMPARE(work.scalar(QStringLiteral("SELECT Nro FROM Iniciales WHERE Loc4 = 'JN12'")).toInt(), 1);
}

void TestInformes::cuadriculasTextosGuardados_data() {
    // Contacts as other programs store them, each "locator/own locator/
    // completion/answer" (an empty own locator stands for the usual one),
    // and the square lines listed. The file is written in Windows-1252.
    QTest::addColumn<QStringList>("contactos");
    QTest::addColumn<QChar>("trabajadas");
    QTest::addColumn<QStringList>("lineas");
    // Builds an expected square line for a contact of EA3AAA at the default time. The square
    // column, the counts and the locator-with-distance column are supplied per row.
    const auto linea = [](const char* cuadricula, const char* cuentas, const char* locatorYKms) {
        return QLatin1String(cuadricula) + QLatin1String(cuentas) +
               QStringLiteral("       EA3AAA          10/05/2003 12:00   ") + QLatin1String(locatorYKms);
    };
    // Locators keep their blanks and case: " jn12 " shows as square "  jn1" at 299 km, while
    // "jn12ab" and "JN12AB" make two separate lines at 203 km.
    QTest::newRow("blanks and lower case")
        << QStringList{QStringLiteral(" jn12 ///"), QStringLiteral("jn12ab///"), QStringLiteral("JN12AB///")}
        << QChar(u'T')
        << QStringList{linea("  jn1", "     1     0", " jn12      299"),
                       linea(" jn12", "     1     0", "jn12ab     203"),
                       linea(" JN12", "     1     0", "JN12AB     203")};
    // The own locator read from each row (here " in80 " and "jn11ck") replaces the usual one for
    // that contact's distance.
    QTest::newRow("own locators stored apart")
        << QStringList{QStringLiteral("JN12AB/ in80 //"), QStringLiteral("IN80/jn11ck//")} << QChar(u'T')
        << QStringList{linea(" IN80", "     1     0", "IN80       445 Aprox."),
                       linea(" JN12", "     1     0", "JN12AB     451")};
    // Upper case makes a long s an S and a dotless i an I.
    QTest::newRow("letters outside ASCII") << QStringList{QStringLiteral("JN11\u017f\u017f///B"),
                                                          QStringLiteral("\u0131o91///"), QStringLiteral("JN11///")}
                                           << QChar(u'T')
                                           << QStringList{linea(" JN11", "     2     1", "JN11??     304"),
                                                          linea(" ?o91", "     1     0", "?o91      1170 Aprox.")};
    // In the output, the contacts with completion "N" and "?" drop out, while "no" in lower case
    // stays listed. The two JN11 contacts, answered "d" and "B", count 2 worked and 1 confirmed.
    QTest::newRow("completion and answers")
        << QStringList{QStringLiteral("JN12AB//no/ "), QStringLiteral("IN80//N/B"), QStringLiteral("IO91//?/D"),
                       QStringLiteral("JN11//SI/d"), QStringLiteral("JN11AA//SI/B")}
        << QChar(u'T')
        << QStringList{linea(" JN11", "     2     1", "JN11       257 Aprox."),
                       linea(" JN12", "     1     0", "JN12AB     203")};
    // With the confirmed choice, the square line shows JN12AA, the answered contact, although
    // JN12AB comes first in the log.
    QTest::newRow("confirmed, the first answered")
        << QStringList{QStringLiteral("JN12AB//SI/ "), QStringLiteral("JN12AA//SI/D")} << QChar(u'C')
        << QStringList{linea(" JN12", "     2     1", "JN12AA     200")};
}

void TestInformes::cuadriculasTextosGuardados() {
    QFETCH(QStringList, contactos);
    QFETCH(QChar, trabajadas);
    QFETCH(QStringList, lineas);
    for (const QString& texto : contactos) {
        const QStringList partes = texto.split(QLatin1Char('/'));
        Contacto c;
        c.locator = partes.at(0);
        c.miLocator = partes.at(1);
        // An empty completion part keeps the default "SI".
        if (!partes.at(2).isEmpty()) c.completado = partes.at(2);
        c.qslr = partes.at(3);
        Anyadir(c);
    }
    OpcionesResumen o = Opciones(QStringLiteral("Cuadriculas"));
    o.Trabajadas = trabajadas;
    ListaDeCuadriculas l;
    QVERIFY(ResumenCuadriculas(o, kDestinoPantalla, l));
    const QStringList todas = LeerLineas(Pantalla());
    // Drops the 9 header lines and the last 3 lines (dashes, totals, longest), leaving only the
    // square lines.
    QCOMPARE(todas.mid(9, todas.size() - 12), lineas);
}

// F5ZZZ's SWL contact at 09:00 is not listed. Its three later contacts give one line, the 10:00
// one. F5ZZZ/P counts as a separate station, and EA1AAA's four-character locator line ends with
// "+-".
void TestInformes::primerosUnaVezPorEstacion() {
    Contacto c;
    c.fechaHora = QStringLiteral("2003-05-10 09:00:00");
    c.estacion = QStringLiteral("F5ZZZ");
    c.swl = true;  // makes no first contact
    Anyadir(c);
    c.swl = false;
    for (const char* h : {"10:00", "11:00", "12:00"}) {
        c.fechaHora = QStringLiteral("2003-05-10 %1:00").arg(QLatin1String(h));
        c.observacio = QStringLiteral("Hora %1 y algo").arg(QLatin1String(h));
        Anyadir(c);
    }
    c.fechaHora = QStringLiteral("2003-05-10 10:30:00");
    c.estacion = QStringLiteral("F5ZZZ/P");
    Anyadir(c);
    c.fechaHora = QStringLiteral("2003-05-10 10:45:00");
    c.estacion = QStringLiteral("EA1AAA");
    c.locator = QStringLiteral("IN80");
    Anyadir(c);
    OpcionesResumen o = Opciones(QStringLiteral("Iniciales"));
    ListaDeCuadriculas l;
    QVERIFY(ResumenIniciales(o, kDestinoPantalla, l));
    QStringList lineas = LeerLineas(Pantalla());
    QCOMPARE(lineas.size(), 6 + 3);
    QCOMPARE(lineas.at(6),
             QStringLiteral("   1 10/05/2003 10:00 F5ZZZ           JN11CK 59       57        /  Hora 10   187"));
    QVERIFY(lineas.at(7).startsWith(QStringLiteral("   2 10/05/2003 10:30 F5ZZZ/P ")));
    QVERIFY2(lineas.at(8).startsWith(QStringLiteral("   3 10/05/2003 10:45 EA1AAA          IN80   ")) &&
                 lineas.at(8).endsWith(QStringLiteral("+-")),
             qPrintable(lineas.at(8)));
    // Alphabetical: by call, each keeping its number.
    o.Trabajadas = QLatin1Char('C');
    QVERIFY(ResumenIniciales(o, kDestinoPantalla, l));
    lineas = LeerLineas(Pantalla());
    QVERIFY(lineas.at(6).startsWith(QStringLiteral("   3 ")));
    QVERIFY(lineas.at(7).startsWith(QStringLiteral("   1 ")));
    QVERIFY(lineas.at(8).startsWith(QStringLiteral("   2 ")));
}

// By call, the stations come in the order the scratch table sorts them in:
// its call column ignores the case of ASCII letters only, so calls that
// differ in case, the signs between the two alphabets, letters beyond ASCII
// and calls cut to the column all keep the engine's order, ties by number.
void TestInformes::primerosPorIndicativoComoLaTabla() {
    // 18 calls mixing case, the ASCII signs between upper and lower case, accented letters, a call
    // that is a prefix of another, and calls over 15 characters.
    const char* const indicativos[] = {"ea3ax",  "EA3AX",          "EA3_X",           "EA3[X",  "EA3`X", "EA3{X",
                                       "ÉA3X",   "éa3x",           "EA3A",            "EA3AX/P", "EA3AXA", "0A3X",
                                       "EA3AAA/P/QRP/XYZ", "EA3AAA/P/QRP/XYA", "EA3AAA/P/QRP/XY", "Z", "z", "EA3ÅX"};
    Contacto c;
    int minuto = 59;
    // SinComprobarAnchos lets the calls longer than the Estacion column go into the log.
    SinComprobarAnchos([&] {
        for (const char* i : indicativos) {
            // Later stations first in the log, so that number and call order differ.
            c.fechaHora = QStringLiteral("2003-05-10 12:%1:00").arg(minuto--, 2, 10, QLatin1Char('0'));
            c.estacion = QString::fromUtf8(i);
            Anyadir(c);
        }
    });
    OpcionesResumen o = Opciones(QStringLiteral("Iniciales"));
    o.Trabajadas = QLatin1Char('C');
    ListaDeCuadriculas l;
    QVERIFY(ResumenIniciales(o, kDestinoPantalla, l));
    QStringList numeros;
    // The first 6 lines are the header; the first four characters of each detail line are its
    // number.
    for (const QString& linea : LeerLineas(Pantalla()).mid(6)) numeros << linea.left(4).trimmed();
    QStringList tabla;
    {
        db::Database work = db::Database::open(carpeta_->file("work.mdb"), db::OpenMode::Shared);
        db::Statement st(work.connection(), QStringLiteral("SELECT Nro FROM Iniciales ORDER BY Indicativo, Nro"));
        while (st.step()) tabla << st.text(0);
    }
    // One table row per call shows that none of them was merged with another or dropped.
    QCOMPARE(tabla.size(), int(std::size(indicativos)));
    QCOMPARE(numeros, tabla);
}

// A wide date range is read as a scan of the log and put in date order
// here: the order is the engine's "ORDER BY FechaHora, rowid", with many
// contacts at the same minute, the log's own order unrelated to its dates,
// numbers missing, and a date not in the stored form (which the engine
// sorts as a text like any other).
void TestInformes::ordenDeFechasComoElMotor_data() {
    QTest::addColumn<int>("contactos");
    QTest::addColumn<bool>("fechaRara");
    QTest::addColumn<bool>("unDia");  // a range narrow enough to be read through the date index
    QTest::newRow("pocos") << 40 << false << false;
    QTest::newRow("muchos") << 3000 << false << false;
    QTest::newRow("muchos, una fecha sin hora") << 3000 << true << false;
    QTest::newRow("un dia de muchos") << 3000 << false << true;
}

void TestInformes::ordenDeFechasComoElMotor() {
    QFETCH(int, contactos);
    QFETCH(bool, fechaRara);
    QFETCH(bool, unDia);
    Contacto c;
    // A fixed-seed linear congruential sequence (multiplied by 1103515245, plus 12345, wrapping at
    // 2^32), so every run inserts the same data.
    quint32 azar = 12345;
    {
        db::Transaction t(BDLog);
        for (int i = 0; i < contactos; ++i) {
            azar = azar * 1103515245u + 12345u;
            // The top 4 bits pick day 10 + (0..15 % 5), that is days 10 to 14. Bits 16 and up pick
            // minute 00 to 06 (% 7), so many contacts share a minute.
            c.fechaHora = QStringLiteral("2003-05-%1 12:%2:00")
                              .arg(10 + int(azar >> 28) % 5)
                              .arg(int(azar >> 16) % 7, 2, 10, QLatin1Char('0'));
            // With 3000 contacts this is row 1501, stored as "2003-05-12" with no time.
            if (fechaRara && i == contactos / 2 + 1) c.fechaHora = QStringLiteral("2003-05-12");
            c.estacion = QStringLiteral("EA%1X").arg(i);
            c.observacio = QStringLiteral("nota %1").arg(i);
            Anyadir(c);
        }
        // A contact long after the others makes a day a small part of the log.
        c.fechaHora = QStringLiteral("2005-01-01 00:00:00");
        c.estacion = QStringLiteral("EA3LEJOS");
        Anyadir(c);
        // Deleting each NroRegistro with remainder 3 modulo 7 leaves gaps in the numbering.
        BDLog.execute(QStringLiteral("DELETE FROM Log WHERE NroRegistro % 7 = 3"));
        t.commit();
    }
    QStringList motor;
    {
        // The reference order: the same date range, read straight from the engine, with ties
        // broken by rowid.
        db::Statement st(BDLog.connection(), QStringLiteral("SELECT Estacion FROM Log WHERE FechaHora >= ? AND "
                                                            "FechaHora <= ? ORDER BY FechaHora, rowid"));
        st.bind(1, unDia ? QStringLiteral("2003-05-12 00:00:00") : QStringLiteral("2000-01-01 00:00:00"));
        st.bind(2, unDia ? QStringLiteral("2003-05-12 23:59:59") : QStringLiteral("2010-01-01 00:00:00"));
        while (st.step()) motor << st.text(0);
    }
    OpcionesResumen o = Opciones(QStringLiteral("Iniciales"));
    // Both bounds on 12/05/2003 narrow the summary to that one day, matching the bounds bound on
    // the reference query.
    if (unDia) o.Desde = o.Hasta = QStringLiteral("12/05/2003");
    ListaDeCuadriculas l;
    QVERIFY(ResumenIniciales(o, kDestinoPantalla, l));
    QStringList lista;
    for (const QString& linea : LeerLineas(Pantalla()))
        if (linea.size() > 40 && linea.at(4) == QLatin1Char(' ') && linea.at(7) == QLatin1Char('/')) {
            // Number, date, the time when there is one, the call.
            const QStringList campos = linea.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // The row stored without a time has no hh:mm field, so its call is the third field
            // instead of the fourth.
            const int llamada = campos.at(2).contains(QLatin1Char(':')) ? 3 : 2;
            lista << campos.at(llamada);
            // The rest of the line is that contact's.
            if (campos.mid(llamada + 1, 3) != QStringList{"JN11CK", "59", "57"} || !linea.contains(QLatin1String("nota")))
                QFAIL(qPrintable(linea));
        }
    QCOMPARE(lista.size(), motor.size());
    QCOMPARE(lista, motor);
}

// A line built in place from stored bytes reads as the same line joined
// from texts: plain ASCII and other texts, blanks at the ends, texts longer
// than their width and than their cut.
void TestInformes::lineaFijaComoLosTextos_data() {
    QTest::addColumn<QString>("texto");
    // Cases include empty and blank-only text, non-ASCII letters, text longer than 16 characters,
    // and dates that are whole, date-only, or cut mid-way.
    for (const char* t : {"", "EA3X", "  EA3X  ", "       ", "EA3AAA/P/QRP/XYZ", "Ñandú en el 20", " café ",
                          "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ", "2003-05-10 12:34:56", "2003-05-10", "2003-05-10 1", "2003-05-1"})
        QTest::newRow(t) << QString::fromUtf8(t);
}

void TestInformes::lineaFijaComoLosTextos() {
    QFETCH(QString, texto);
    const QByteArray utf8 = texto.toUtf8();
    const QString recortado = texto.trimmed();
    // Width 0 and widths shorter than the text are included. For example, -4936 needs 5 characters
    // at width 4.
    for (const int ancho : {0, 4, 8, 16}) {
        LineaFija l;
        l << QLatin1Char('>');
        l.Relleno(utf8, ancho);
        // The trimmed text is cut to 6 characters, then padded to the width, as
        // Rellenar(recortado.left(6), ancho) expects.
        l.Relleno(utf8, ancho, true, 6);
        l.Derecha(QByteArrayView(utf8), ancho);
        l.Derecha(qint64(-ancho * 1234), ancho);
        l.Derecha(qint64(ancho), ancho);
        // Appends the trimmed text. The count returned must equal the trimmed QString's length,
        // not its UTF-8 byte count; for " café " that is 4.
        const qsizetype escritos = l.Anyadir(utf8, true);
        // The time is characters 11 to 15 when the text has at least 16 characters. "2003-05-10
        // 12:34:56" gives "12:34", while "2003-05-10 1" (12 characters) falls back to "--:--".
        l.Fecha(utf8).Hora(utf8, QLatin1String("--:--"));
        const QString esperada = QLatin1Char('>') + Rellenar(texto, ancho) + Rellenar(recortado.left(6), ancho) +
                                 AlinearDerecha(texto, ancho) + AlinearDerecha(QString::number(-ancho * 1234), ancho) +
                                 AlinearDerecha(QString::number(ancho), ancho) + recortado +
                                 FechaDeGuardada(texto) + (texto.size() < 16 ? QStringLiteral("--:--") : texto.mid(11, 5));
        QCOMPARE(l.Texto(), esperada);
        QCOMPARE(escritos, recortado.size());
    }
}

// The rows written on the writer's thread come in the order they were
// handed over; an error of the writer stops it and comes out of Terminar,
// also when the summary has handed over far more than the writer took.
void TestInformes::escrituraAparte_data() {
    // Up to 600000 rows, failing at no row, mid-way, or at row 0.
    QTest::addColumn<int>("filas");
    QTest::addColumn<int>("fallaEn");  // -1: never
    QTest::newRow("ninguna") << 0 << -1;
    QTest::newRow("menos de un lote") << 10 << -1;
    QTest::newRow("varios lotes") << 20000 << -1;
    QTest::newRow("falla en medio") << 20000 << 9000;
    QTest::newRow("falla en la primera, mucho pendiente") << 600000 << 0;
}

void TestInformes::escrituraAparte() {
    QFETCH(int, filas);
    QFETCH(int, fallaEn);
    std::vector<int> escritas;
    bool lanzado = false;
    try {
        // The callback receives each batch and throws at the failing row, so only the rows before
        // it are recorded.
        EscrituraAparte<int> e([&](const std::vector<int>& lote) {
            for (const int f : lote) {
                if (f == fallaEn) throw db::Error(db::ErrGeneric, QStringLiteral("disco lleno"));
                escritas.push_back(f);
            }
        });
        for (int i = 0; i < filas; ++i) e.Anyadir(i);
        // Terminar must return the rows handed over, or rethrow the writer's error. With 600000
        // rows and failure at row 0, it still has to come back.
        e.Terminar();
    } catch (const db::Error& error) {
        lanzado = true;
        QCOMPARE(error.description(), QStringLiteral("disco lleno"));
    }
    QCOMPARE(lanzado, fallaEn >= 0);
    // With a failure at row k, exactly rows 0..k-1 must have been written, in order. Otherwise,
    // all rows.
    const int esperadas = fallaEn >= 0 ? fallaEn : filas;
    QCOMPARE(int(escritas.size()), esperadas);
    for (int i = 0; i < esperadas; ++i)
        if (escritas[i] != i) QFAIL(qPrintable(QStringLiteral("row %1 came as %2").arg(i).arg(escritas[i])));
}

// A scratch row the table refuses (a card state longer than its column,
// from another program's file) stops the summary with the engine's error,
// as it did when the rows were written one by one: never a summary that
// looks whole over a table that is not.
void TestInformes::primerosConFalloDeLaTabla() {
    Contacto c;
    {
        db::Transaction t(BDLog);
        // 9000 ordinary contacts come before the bad one. The table must reject a row after this
        // many.
        for (int i = 0; i < 9000; ++i) {
            c.estacion = QStringLiteral("EA%1X").arg(i);
            Anyadir(c);
        }
        t.commit();
    }
    c.estacion = QStringLiteral("EA3LARGO");
    // "BD" is longer than the QSLE column, which is why SinComprobarAnchos is needed to store it.
    c.qsle = QStringLiteral("BD");
    SinComprobarAnchos([&] { Anyadir(c); });
    ListaDeCuadriculas l;
    QVERIFY_THROWS_EXCEPTION(db::Error, ResumenIniciales(Opciones(QStringLiteral("Iniciales")), kDestinoPantalla, l));
}

// Deliberate mend: a call longer than its column, from another program's
// file, is listed cut to the column; it never stops the summary.
void TestInformes::indicativoLargo_data() {
    QTest::addColumn<QString>("resumen");
    QTest::newRow("primeros") << "Iniciales";
    QTest::newRow("cuadriculas") << "Cuadriculas";
}

// A 16-character call and an overlong SuRST. Both summaries must succeed, and exactly one line
// must hold the call cut to 15 characters and followed by a blank.
void TestInformes::indicativoLargo() {
    QFETCH(QString, resumen);
    Contacto c;
    c.estacion = QStringLiteral("EA3AAA/P/QRP/XYZ");
    c.suRst = QStringLiteral("599 001 AB");
    SinComprobarAnchos([&] { Anyadir(c); });
    ListaDeCuadriculas l;
    const bool hecho = resumen == QLatin1String("Iniciales")
                           ? ResumenIniciales(Opciones(resumen), kDestinoPantalla, l)
                           : ResumenCuadriculas(Opciones(resumen), kDestinoPantalla, l);
    QVERIFY(hecho);
    const QStringList lineas = LeerLineas(Pantalla());
    QVERIFY2(lineas.filter(QStringLiteral("EA3AAA/P/QRP/XY ")).size() == 1, qPrintable(lineas.join('\n')));
}

void TestInformes::primerosCampoQSL_data() {
    QTest::addColumn<QString>("qsle");
    QTest::addColumn<QString>("qslr");
    QTest::addColumn<QString>("campo");
    QTest::newRow("enviada por buro") << "B"
                                      << ""
                                      << "B/ ";
    QTest::newRow("recibida directa") << ""
                                      << "D"
                                      << " /D";
    QTest::newRow("ninguna") << ""
                             << ""
                             << " / ";
}

// Each case sets at most one of QSL sent and QSL received. The field shows them as
// "sent/received", with a blank for an empty side.
void TestInformes::primerosCampoQSL() {
    QFETCH(QString, qsle);
    QFETCH(QString, qslr);
    QFETCH(QString, campo);
    Contacto c;
    c.qsle = qsle;
    c.qslr = qslr;
    Anyadir(c);
    ListaDeCuadriculas l;
    QVERIFY(ResumenIniciales(Opciones(QStringLiteral("Iniciales")), kDestinoPantalla, l));
    // Offset 63 skips number (4), blank, date (10), blank, time (5), blank, call (16), locator (7)
    // and two RST columns (9 each). It lands on the 3-character QSL field.
    QCOMPARE(LeerLineas(Pantalla()).at(6).mid(4 + 1 + 10 + 1 + 5 + 1 + 16 + 7 + 9 + 9, 3), campo);
}

void TestInformes::sinRegistros_data() {
    QTest::addColumn<QString>("resumen");
    QTest::newRow("cuadriculas") << "Cuadriculas";
    QTest::newRow("primeros") << "Iniciales";
}

// The only contact is dated 1985, and neither summary selects it with the test options.
void TestInformes::sinRegistros() {
    QFETCH(QString, resumen);
    Contacto c;
    c.fechaHora = QStringLiteral("1985-01-01 10:00:00");
    Anyadir(c);
    ListaDeCuadriculas l;
    bool hecho = true;
    if (resumen == QLatin1String("Cuadriculas")) hecho = ResumenCuadriculas(Opciones(resumen), kDestinoPantalla, l);
    if (resumen == QLatin1String("Iniciales")) hecho = ResumenIniciales(Opciones(resumen), kDestinoPantalla, l);
    // With nothing selected, each summary returns false, shows one warning and writes no screen
    // file.
    QVERIFY(!hecho);
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_.at(0).text, ObtenerTexto(QStringLiteral("NoRegistros")));
    // Masking with 0x70 keeps only the icon bits of the VB message-box style.
    QCOMPARE(mensajes_.at(0).style & 0x70, int(vb::vbExclamation));
    QCOMPARE(mensajes_.at(0).title, ObtenerTexto(QStringLiteral("Atencion")));
    QVERIFY(!QFile::exists(Pantalla()));
}

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestInformes)
#include "tst_informes.moc"
