/*
 * Tests the quick summary of worked squares and DXCC entities. Each test opens fresh test
 * databases, replaces the locators counter table with a fixed set of rows, and checks what
 * SeleccionarLocators picks for a given band, propagation class and confirmation state. Other
 * tests check how LineasCuadriculas groups squares into lines, how LineasEntidades sorts entity
 * lines, how ComponerResumenRapido lays document lines out in pages, and the bytes
 * EscribirFicheroResumen writes. The selections read BDLog and the global band texts TextoTodas
 * and TextoNoWarc, so init must run before every test.
 */
#include <QtTest>

#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "maps/ResumenRapido.h"
#include "maps/SeleccionLocators.h"

// The enums must be declared as metatypes so QTest::addColumn and QFETCH can carry them as data
// columns.
Q_DECLARE_METATYPE(Confirmacion)
Q_DECLARE_METATYPE(ClasePropa)

namespace {

// Counter rows: band, square or entity, class, confirmations.
void Contadores(const char* tabla, const char* columna,
                std::initializer_list<std::tuple<const char*, const char*, const char*, int>> filas) {
    // Each tuple becomes one counter row with NroQSOs fixed at 1, so a row whose last value is 0
    // counts as worked but unconfirmed. Table and column names are spliced in with arg, while the
    // row values are bound as parameters.
    for (const auto& [banda, clave, clase, confirmaciones] : filas)
        BDLog.execute(QStringLiteral("INSERT INTO %1 (Banda, %2, TipoPropa, NroQSOs, NroConfirmaciones) "
                                     "VALUES (?, ?, ?, 1, ?)")
                          .arg(QLatin1String(tabla), QLatin1String(columna)),
                      {QString::fromUtf8(banda), QString::fromUtf8(clave), QString::fromUtf8(clase), confirmaciones});
}

// One square of each of n different fields.
QStringList CuadriculasDeCampos(int n) {
    QStringList l;
    // Both letters run from A to R, so at most 18 × 18 = 324 squares can be produced; a larger n
    // yields fewer. Each square has a different letter pair and so a different field.
    for (char a = 'A'; a <= 'R' && l.size() < n; ++a)
        for (char b = 'A'; b <= 'R' && l.size() < n; ++b) l << QStringLiteral("%1%200").arg(a).arg(b);
    return l;
}

}  // namespace

// Qt runs each private slot as a test, with init before it and cleanup after it, so every test
// starts from freshly opened databases.
class TestResumenRapido : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void seleccion_data();
    void seleccion();
    void entidades();
    void lineasPorCampo_data();
    void lineasPorCampo();
    void entidadesOrdenadas();
    void paginas();
    void bytesDelFichero();
    void indicativo6Metros();

private:
    // Holds the temporary program folder that the test databases live in. cleanup releases it only
    // after the databases are closed.
    std::unique_ptr<ProgramFolder> carpeta_;
};

void TestResumenRapido::init() {
    carpeta_ = std::make_unique<ProgramFolder>();
    AbrirBasesDePrueba(*carpeta_);
    // The selections compare the requested band against these global texts, so they are loaded
    // anew for each test.
    TextoTodas = ObtenerTexto(QStringLiteral("Todas"));
    TextoNoWarc = ObtenerTexto(QStringLiteral("NoWarc"));
    // Both counter tables are emptied so that rows already in the test databases cannot mix with
    // the fixture rows below.
    BDLog.execute(QStringLiteral("DELETE FROM locators"));
    BDLog.execute(QStringLiteral("DELETE FROM EntidadesDXCC"));
    // Fixture: JN11 is confirmed on 20 m but not on 40 m, JN12 is the only EME row, and FN31 and
    // FN32 are satellite rows on two different bands. The data rows of seleccion_data are worked
    // out from these nine rows.
    Contadores("locators", "Locator",
               {{"20 m.", "JN11", "T", 1},
                {"40 m.", "JN11", "T", 0},
                {"40 m.", "IN80", "T", 0},
                {"12 m.", "IO91", "T", 0},
                {"2 m.", "JN12", "E", 2},
                {"2 m.", "JN13", "T", 0},
                {"2 m.", "JN14", "T", 3},
                {"70 cm.", "FN31", "S", 0},
                {"2 m.", "FN32", "S", 1}});
}

void TestResumenRapido::cleanup() {
    // The databases are closed before the folder that holds their files is released.
    CerrarBasesDePrueba();
    carpeta_.reset();
}

void TestResumenRapido::seleccion_data() {
    QTest::addColumn<Confirmacion>("estado");
    QTest::addColumn<ClasePropa>("propa");
    QTest::addColumn<QString>("banda");
    QTest::addColumn<QStringList>("cuadriculas");
    const auto T = ClasePropa::Terrestre;
    const auto W = Confirmacion::Trabajadas, C = Confirmacion::Confirmadas, P = Confirmacion::Pendientes;
    // Worked means any row on the band, whatever its confirmation count. The result comes back
    // sorted.
    QTest::newRow("trabajadas en 40") << W << T << "40 m." << QStringList{"IN80", "JN11"};
    // Confirmed on 20 m only: still pending on 40 m, not on all bands.
    QTest::newRow("pendientes en 40") << P << T << "40 m." << QStringList{"IN80", "JN11"};
    // JN11 drops out because its 20 m row is confirmed. JN12 and the FN squares drop out because
    // their class is not terrestrial.
    QTest::newRow("pendientes en todas") << P << T << "Todas" << QStringList{"IN80", "IO91", "JN13"};
    QTest::newRow("confirmadas en todas") << C << T << "Todas" << QStringList{"JN11", "JN14"};
    // JN11 has rows on both 20 m and 40 m but is listed only once.
    QTest::newRow("trabajadas en todas, una vez")
        << W << T << "Todas" << QStringList{"IN80", "IO91", "JN11", "JN13", "JN14"};
    // The 12 m square IO91 and the 2 m squares are left out; only the 20 m and 40 m squares
    // remain.
    QTest::newRow("sin WARC") << W << T << "No WARC" << QStringList{"IN80", "JN11"};
    QTest::newRow("EME") << W << ClasePropa::EME << "2 m." << QStringList{"JN12"};
    // TerrEME merges the EME row JN12 with the terrestrial 2 m rows JN13 and JN14.
    QTest::newRow("terrestre y EME") << W << ClasePropa::TerrEME << "2 m." << QStringList{"JN12", "JN13", "JN14"};
    QTest::newRow("pendientes terrestre y EME") << P << ClasePropa::TerrEME << "2 m." << QStringList{"JN13"};
    // Satellite selection ignores the band. 40 m is asked for, yet both the 70 cm and the 2 m
    // satellite squares come back.
    QTest::newRow("satelite sin banda") << W << ClasePropa::Satelite << "40 m." << QStringList{"FN31", "FN32"};
    // FN31 has no confirmations, while FN32 has one, so only FN31 is pending.
    QTest::newRow("satelite pendientes") << P << ClasePropa::Satelite << "2 m." << QStringList{"FN31"};
    QTest::newRow("nada") << C << T << "80 m." << QStringList{};
}

void TestResumenRapido::seleccion() {
    QFETCH(Confirmacion, estado);
    QFETCH(ClasePropa, propa);
    QFETCH(QString, banda);
    QFETCH(QStringList, cuadriculas);
    EleccionLocators e;
    e.Estado = estado;
    e.Propa = propa;
    e.Banda = banda;
    // QCOMPARE on lists checks order as well as content, so the selection must return its squares
    // sorted and without repeats.
    QCOMPARE(SeleccionarLocators(BDLog, e), cuadriculas);
}

void TestResumenRapido::entidades() {
    // Entity rows are keyed by DXCC number stored as text: entity 281 is confirmed on 20 m but not
    // on 40 m, and entity 230 is unconfirmed on 20 m.
    Contadores("EntidadesDXCC", "DXCC", {{"20 m.", "281", "T", 1}, {"20 m.", "230", "T", 0}, {"40 m.", "281", "T", 0}});
    EleccionLocators e;
    e.Entidades = true;
    e.Banda = QStringLiteral("20 m.");
    const QStringList lineas = SeleccionarLocators(BDLog, e);
    // With Entidades set, the selection returns formatted entity lines instead of squares, here
    // ordered 230 before 281.
    QCOMPARE(lineas, (QStringList{LineaEntidad(230), LineaEntidad(281)}));
    // Line layout: the prefix cut to 13 characters and padded to 14, then the entity name. The
    // next check makes sure the name is not empty, so the comparison is not trivially met.
    QCOMPARE(lineas[1], DXCCPrefix[281].left(13).leftJustified(14) + DXCCEntity[281]);
    QVERIFY(!DXCCEntity[281].isEmpty());
    // Entity 281 is pending on 40 m. Across all bands, its 20 m confirmation removes it, which
    // leaves only 230.
    e.Estado = Confirmacion::Pendientes;
    e.Banda = QStringLiteral("40 m.");
    QCOMPARE(SeleccionarLocators(BDLog, e), QStringList{LineaEntidad(281)});
    e.Banda = TextoTodas;
    QCOMPARE(SeleccionarLocators(BDLog, e), QStringList{LineaEntidad(230)});
}

void TestResumenRapido::lineasPorCampo_data() {
    QTest::addColumn<QStringList>("cuadriculas");
    QTest::addColumn<QStringList>("lineas");
    QStringList diecisiete;
    for (int i = 0; i < 17; ++i) diecisiete << QStringLiteral("JN%1").arg(i + 10);
    // Seventeen squares of one field: the first line joins sixteen of them with commas, and the
    // seventeenth goes onto a second line.
    QTest::newRow("17 de un campo") << diecisiete << QStringList{diecisiete.mid(0, 16).join(','), diecisiete.at(16)};
    // The trailing empty entry ends the list and adds neither a blank nor a comma.
    QTest::newRow("sin blancos ni coma final")
        << QStringList{"JN39", "JN49", "JN59", ""} << QStringList{"JN39,JN49,JN59"};
    // A change of field (IN to JN) starts a new line, even when the first line is far from full.
    QTest::newRow("5 y 3") << QStringList{"IN60", "IN61", "IN62", "IN63", "IN64", "JN01", "JN02", "JN03", ""}
                           << QStringList{"IN60,IN61,IN62,IN63,IN64", "JN01,JN02,JN03"};
    // A list holding only the empty terminator gives no lines at all.
    QTest::newRow("vacia") << QStringList{""} << QStringList{};
}

void TestResumenRapido::lineasPorCampo() {
    QFETCH(QStringList, cuadriculas);
    QFETCH(QStringList, lineas);
    QCOMPARE(LineasCuadriculas(cuadriculas), lineas);
}

void TestResumenRapido::entidadesOrdenadas() {
    // Empty and blank-only entries are dropped, and the rest are sorted as text, so 9A comes
    // before DL and EA.
    const QStringList l{"EA            Spain", "", "9A            Croatia", "DL            Germany", "   "};
    QCOMPARE(LineasEntidades(l),
             (QStringList{"9A            Croatia", "DL            Germany", "EA            Spain"}));
}

void TestResumenRapido::paginas() {
    EleccionLocators e;
    e.Banda = QStringLiteral("2 m.");
    QStringList lista = CuadriculasDeCampos(57);
    // The empty string ends the list, as in the lists SeleccionarLocators feeds in.
    lista << QString();
    const DocumentoResumen d = ComponerResumenRapido(e, lista);
    // 4 header lines and 56 body lines, the break, a second header, the
    // 57th line and the total.
    QCOMPARE(d.size(), size_t(4 + 56 + 1 + 4 + 1 + 2));
    const QString pagina = ObtenerTexto("Pag.:");
    QVERIFY(d[2].Texto.endsWith(pagina + " 1"));
    // The page label starts at column 72 of the third header line.
    QCOMPARE(d[2].Texto.indexOf(pagina), 72);
    QCOMPARE(d[3].Texto, QString(80, '-'));
    QVERIFY(d[0].Negrita && d[3].Negrita && !d[4].Negrita);
    // Body lines sit at indices 4 to 59 and hold lista[0] to lista[55], so a page carries 56
    // squares.
    QCOMPARE(d[59].Texto, lista[55]);
    QVERIFY(d[60].Salto);
    // Indices 61 to 64 repeat the four header lines, now with page 2.
    QCOMPARE(d[61].Texto, d[0].Texto);
    QVERIFY(d[63].Texto.endsWith(pagina + " 2"));
    QCOMPARE(d[65].Texto, lista[56]);
    // A blank line separates the last square from the total.
    QCOMPARE(d[66].Texto, QString());
    // The total counts the 57 squares, not the empty terminator.
    QCOMPARE(d[67].Texto, ObtenerTexto("TOTAL:") + " 57 " + ObtenerTexto("ResumenCuadriculas"));
    QVERIFY(d[67].Negrita);
}

void TestResumenRapido::bytesDelFichero() {
    EleccionLocators e;
    e.Estado = Confirmacion::Pendientes;
    e.Propa = ClasePropa::TerrEME;
    e.Banda = TextoTodas;
    QStringList lista = CuadriculasDeCampos(57);
    lista << QString();
    const QString fichero = carpeta_->file("resumen.txt");
    EscribirFicheroResumen(fichero, ComponerResumenRapido(e, lista));
    QFile f(fichero);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Windows-1252: "Pág.:" and "pendientes de confirmación" in one byte a letter.
    QVERIFY(bytes.contains("P\xE1g.: 1\r\n"));
    QVERIFY(bytes.contains("confirmaci\xF3n"));
    QVERIFY(bytes.contains("\r\n\f\r\n"));
    QCOMPARE(bytes.count('\f'), 1);
    // There is one CRLF per document line, 68 in all, with the page break written as a form feed
    // between two CRLFs.
    QCOMPARE(bytes.count("\r\n"), 68);
    // Equal counts of CRLF and LF show that no bare LF is written.
    QCOMPARE(bytes.count('\n'), 68);
    QVERIFY(bytes.endsWith("\r\n"));
    QVERIFY(
        bytes.startsWith(("Cuadr\xED"
                          "culas pendientes de confirmaci\xF3n por  en todas las bandas\r\n")));
    // A file that cannot be written is reported, not passed over.
    bool fallo = false;
    try {
        // The directories in this path do not exist, so opening the file fails and the write must
        // throw vb::Error.
        EscribirFicheroResumen(carpeta_->file("no/existe/resumen.txt"), {});
    } catch (const vb::Error&) {
        fallo = true;
    }
    QVERIFY(fallo);
}

void TestResumenRapido::indicativo6Metros() {
    // With Indicativo50 empty, the 6 m header falls back to the main callsign. Once Indicativo50
    // is set, it replaces the main callsign on 6 m only; 2 m still shows the main one.
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET IndicativoPrincipal = 'EA3XYZ', Indicativo50 = ''"));
    EleccionLocators e;
    e.Banda = QStringLiteral("6 m.");
    QVERIFY(ComponerResumenRapido(e, {"JN11", ""})[0].Texto.contains(" EA3XYZ "));
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET Indicativo50 = 'EA3ZZZ'"));
    QVERIFY(ComponerResumenRapido(e, {"JN11", ""})[0].Texto.contains(" EA3ZZZ "));
    e.Banda = QStringLiteral("2 m.");
    QVERIFY(ComponerResumenRapido(e, {"JN11", ""})[0].Texto.contains(" EA3XYZ "));
}

QTEST_MAIN(TestResumenRapido)
#include "tst_resumenrapido.moc"
