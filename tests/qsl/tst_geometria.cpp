/*
 * Tests the label sheet geometry: fixed sheet types, turning a user sheet in millimetres into
 * twips, when a user sheet counts as empty, where each label's corner falls, type names in each
 * language and back, user sheets stored per label family, and checking a user sheet against the
 * paper. Each test opens the test databases in a fresh program folder, so texts or settings
 * changed by one test are gone before the next.
 */
#include <QtTest>

#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "qsl/GeometriaEtiquetas.h"

// Registering both structs as metatypes lets QTest data columns carry them.
Q_DECLARE_METATYPE(GeometriaHoja)
Q_DECLARE_METATYPE(GeometriaUsuario)

namespace {

// Builds a user sheet with arguments in the struct's own order: left and top margin in mm, labels
// across and down, label height and width, then gaps and the continuous flag, which default to
// none and false.
GeometriaUsuario Usuario(float izq, float sup, qint16 h, qint16 v, float alto, float ancho, float sepH = 0,
                         float sepV = 0, bool continuo = false) {
    return GeometriaUsuario{izq, sup, h, v, alto, ancho, sepH, sepV, continuo};
}

}  // namespace

class TstGeometria : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tiposFijos_data();
    void tiposFijos();
    void conversionUsuario_data();
    void conversionUsuario();
    void vacia_data();
    void vacia();
    void esquinas();
    void nombresDeTipos();
    void mismoNombreGanaElMenor();
    void geometriaDeTexto();
    void leerYEscribirPorFamilia();
    void comprobar_data();
    void comprobar();

private:
    std::unique_ptr<ProgramFolder> carpeta_;
};

// A new folder and freshly opened test databases per test keep stored user sheets and edited texts
// from leaking into later tests.
void TstGeometria::init() {
    carpeta_ = std::make_unique<ProgramFolder>();
    AbrirBasesDePrueba(*carpeta_);
}

// Databases are closed before the folder is released, the reverse of init.
void TstGeometria::cleanup() {
    CerrarBasesDePrueba();
    carpeta_.reset();
}

void TstGeometria::tiposFijos_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<GeometriaHoja>("hoja");
    // Values are in twips, in the order left, top, across, down, height, width, horizontal gap,
    // vertical gap, continuous.
    QTest::newRow("1 continuo") << 1 << GeometriaHoja{510.3, 0, 1, 12, 1360.8, 5783.4, 0, 75.6, true};
    QTest::newRow("2 A4 3x8") << 2 << GeometriaHoja{0, 283.5, 3, 8, 1984.5, 3969, 0, 0, false};
    QTest::newRow("3 A4 2x11") << 3 << GeometriaHoja{113.4, 85.05, 2, 11, 1440.18, 5953.5, 0, 0, false};
}

void TstGeometria::tiposFijos() {
    QFETCH(int, tipo);
    QFETCH(GeometriaHoja, hoja);
    const std::optional<GeometriaHoja> g = GeometriaFija(tipo);
    QVERIFY(g);
    QCOMPARE(*g, hoja);
    // The fixed values are the sheet's millimetres at 56.7 twips each.
    if (tipo == 1) QCOMPARE(12 * (g->Alto + g->SepV), 304 * kTwipsPorMm);
}

void TstGeometria::conversionUsuario_data() {
    QTest::addColumn<GeometriaUsuario>("usuario");
    QTest::addColumn<GeometriaHoja>("hoja");
    // Each millimetre becomes 56.7 twips: 7.5 mm gives 425.25, 40 mm gives 2268 and 100 mm gives
    // 5670, while the counts and the continuous flag pass through unchanged.
    QTest::newRow("100 x 40, 2 x 7, margen 7,5")
        << Usuario(7.5f, 0, 2, 7, 40, 100) << GeometriaHoja{425.25, 0, 2, 7, 2268, 5670, 0, 0, false};
    QTest::newRow("solo el ancho") << Usuario(0, 0, 0, 0, 0, 50) << GeometriaHoja{0, 0, 0, 0, 0, 2835, 0, 0, false};
    QTest::newRow("vacia con margenes") << Usuario(10, 10, 0, 0, 0, 0, 0, 0, true)
                                        << GeometriaHoja{567, 567, 0, 0, 0, 0, 0, 0, true};
    // Gaps scale the same way: 2.5 mm gives 141.75 and 1.25 mm gives 70.875.
    QTest::newRow("huecos") << Usuario(0, 0, 3, 8, 35, 70, 2.5f, 1.25f)
                            << GeometriaHoja{0, 0, 3, 8, 1984.5, 3969, 141.75, 70.875, false};
}

void TstGeometria::conversionUsuario() {
    QFETCH(GeometriaUsuario, usuario);
    QFETCH(GeometriaHoja, hoja);
    QCOMPARE(ConvertirGeometriaUsuario(usuario), hoja);
}

void TstGeometria::vacia_data() {
    QTest::addColumn<GeometriaUsuario>("usuario");
    QTest::addColumn<bool>("vacia");
    // Only zero counts and a zero label size make a sheet empty; a single count or width is enough
    // to make it non-empty.
    QTest::newRow("todo a cero") << Usuario(0, 0, 0, 0, 0, 0) << true;
    QTest::newRow("margenes, huecos y continuo no cuentan") << Usuario(10, 10, 0, 0, 0, 0, 3, 3, true) << true;
    QTest::newRow("solo el ancho") << Usuario(0, 0, 0, 0, 0, 50) << false;
    QTest::newRow("solo las filas") << Usuario(0, 0, 0, 4, 0, 0) << false;
}

void TstGeometria::vacia() {
    QFETCH(GeometriaUsuario, usuario);
    QFETCH(bool, vacia);
    QCOMPARE(usuario.Vacia(), vacia);
}

void TstGeometria::esquinas() {
    const GeometriaHoja h = *GeometriaFija(2);
    QCOMPARE(EsquinaEtiqueta(h, 1, 1), QPointF(0, 283.5));
    QCOMPARE(EsquinaEtiqueta(h, 3, 2), QPointF(2 * 3969, 283.5 + 1984.5));
    const GeometriaHoja c = *GeometriaFija(1);
    // On the continuous type a row step is height plus vertical gap, 1360.8 + 75.6 = 1436.4, so
    // row 12 starts 11 steps below a top margin of 0.
    QCOMPARE(EsquinaEtiqueta(c, 1, 12), QPointF(510.3, 11 * 1436.4));
}

void TstGeometria::nombresDeTipos() {
    // In each of the three languages the four names must be distinct, with removeDuplicates
    // finding none, and must map back to their numbers.
    for (int idioma : {1, 2, 3}) {
        Idioma = idioma;
        QStringList nombres;
        for (int t : {1, 2, 3, 999}) nombres << TextoTipoEtiq(t);
        QCOMPARE(nombres.removeDuplicates(), qsizetype(0));
        QCOMPARE(TipoEtiqDeTexto(nombres[0]), qint16(1));
        QCOMPARE(TipoEtiqDeTexto(nombres[2]), qint16(3));
        QCOMPARE(TipoEtiqDeTexto(nombres[3]), qint16(999));
    }
    // A stored type without a name of its own shows the text of its key,
    // which does not exist, and counts as the user type.
    QCOMPARE(TextoTipoEtiq(7), QString());
    QCOMPARE(TipoEtiqDeTexto(QString()), qint16(999));
    QCOMPARE(TipoEtiqDeTexto(QStringLiteral("anything")), qint16(999));
}

void TstGeometria::mismoNombreGanaElMenor() {
    // Gives type 3 the Spanish text of type 2, so two types share one name.
    BDTablas.execute(
        "UPDATE Espanyol SET Texto = (SELECT Texto FROM Espanyol WHERE Nombre = 'TipoEtiq2') "
        "WHERE Nombre = 'TipoEtiq3'");
    // Texts are cached; without emptying the cache the lookup would still see type 3's old name.
    VaciarCacheTextos();
    // With a shared name, the lookup returns the lower type number.
    QCOMPARE(TipoEtiqDeTexto(TextoTipoEtiq(3)), qint16(2));
}

void TstGeometria::geometriaDeTexto() {
    const GeometriaUsuario u = Usuario(7.5f, 0, 2, 7, 40, 100);
    // A fixed type's name yields its fixed sheet and ignores the user sheet passed in; the user
    // type's name yields the converted user sheet.
    QCOMPARE(GeometriaDeTexto(TextoTipoEtiq(2), u), *GeometriaFija(2));
    QCOMPARE(GeometriaDeTexto(TextoTipoEtiq(999), u), ConvertirGeometriaUsuario(u));
    // An empty user sheet in the queue window: all zeros, no question.
    QCOMPARE(GeometriaDeTexto(TextoTipoEtiq(999), GeometriaUsuario{}), GeometriaHoja{});
}

void TstGeometria::leerYEscribirPorFamilia() {
    // With nothing stored yet, the QSL family reads as an all-zero sheet.
    QCOMPARE(LeerGeometriaUsuario(FamiliaEtiquetas::QSL), GeometriaUsuario{});
    const GeometriaUsuario direccion = Usuario(7.5f, 12.25f, 2, 7, 40, 100, 2.5f, 0, true);
    // Writing one family must leave the other untouched; the address family lands in the
    // Configuracion table, as the direct query on its top margin shows.
    EscribirGeometriaUsuario(FamiliaEtiquetas::Direccion, direccion);
    QCOMPARE(LeerGeometriaUsuario(FamiliaEtiquetas::Direccion), direccion);
    QCOMPARE(LeerGeometriaUsuario(FamiliaEtiquetas::QSL), GeometriaUsuario{});
    QCOMPARE(BDConfig.scalar("SELECT CIEDMargenSupU FROM Configuracion").toDouble(), 12.25);
    const GeometriaUsuario qsl = Usuario(0, 0, 1, 12, 24, 102, 0, 1.33f, true);
    EscribirGeometriaUsuario(FamiliaEtiquetas::QSL, qsl);
    QCOMPARE(LeerGeometriaUsuario(FamiliaEtiquetas::QSL), qsl);
    QCOMPARE(LeerGeometriaUsuario(FamiliaEtiquetas::Direccion), direccion);
    // A column without a value reads as 0.
    BDConfig.execute("UPDATE ConfigQSL SET CIEQAltoEtiqU = NULL, CIEQNroEtiqHU = NULL");
    const GeometriaUsuario leida = LeerGeometriaUsuario(FamiliaEtiquetas::QSL);
    QCOMPARE(leida.Alto, 0.0f);
    QCOMPARE(leida.NroEtiqH, qint16(0));
    // Only the exact, case-sensitive "Direccion" selects the address family; another case or an
    // empty type falls back to QSL.
    QCOMPARE(FamiliaDeTipo(QStringLiteral("Direccion")), FamiliaEtiquetas::Direccion);
    QCOMPARE(FamiliaDeTipo(QStringLiteral("direccion")), FamiliaEtiquetas::QSL);
    QCOMPARE(FamiliaDeTipo(QString()), FamiliaEtiquetas::QSL);
}

void TstGeometria::comprobar_data() {
    QTest::addColumn<GeometriaUsuario>("usuario");
    QTest::addColumn<int>("fallo");  // -1: none
    // Checks measure against A4, 210 × 297 mm: 7.5 + 2 × 100 = 207.5 across and 7 × 40 = 280 down
    // fit.
    QTest::newRow("buena") << Usuario(7.5f, 0, 2, 7, 40, 100) << -1;
    // An empty sheet passes whatever its margins.
    QTest::newRow("vacia: sin hoja de usuario") << Usuario(10, 10, 0, 0, 0, 0) << -1;
    // Deliberate mend: the whole sheet must lie on the paper, up to the last
    // label of the last row and column, not only the first label.
    QTest::newRow("como el tipo 3: la segunda columna acaba 2 mm fuera")
        << Usuario(2, 1.5f, 2, 11, 25.4f, 105) << int(FalloGeometria::NoCabeEnElPapel);
    // Without the margin, two columns take 2 × 105 = 210 mm, exactly the width, and 1.5 + 11 ×
    // 25.4 = 280.9 mm down, so reaching the paper edge itself is allowed.
    QTest::newRow("como el tipo 3 sin margen izquierdo") << Usuario(0, 1.5f, 2, 11, 25.4f, 105) << -1;
    // 15 + 3 × 99.1 = 312.3 mm across.
    QTest::newRow("tercera columna fuera del papel")
        << Usuario(15, 5, 3, 7, 38.1f, 99.1f) << int(FalloGeometria::NoCabeEnElPapel);
    // 5 + 9 × 38.1 = 347.9 mm down.
    QTest::newRow("novena fila fuera del papel")
        << Usuario(5, 5, 2, 9, 38.1f, 99.1f) << int(FalloGeometria::NoCabeEnElPapel);
    // Seven 40 mm rows take 280 mm, and the 3 mm gaps between them add 18 more, past 297.
    QTest::newRow("las separaciones sacan la ultima fila")
        << Usuario(0, 0, 1, 7, 40, 100, 0, 3) << int(FalloGeometria::NoCabeEnElPapel);
    // Gaps count only between labels: 2.5 + 2 × 100 + 5 = 207.5 across and 7 × 40 + 6 × 2.83 =
    // 296.98 down fit, but would not if every label carried its own gap.
    QTest::newRow("justo en A4 con separaciones") << Usuario(2.5f, 0, 2, 7, 40, 100, 5, 2.83f) << -1;
    // A zero count reports SinEtiquetas even when a label size is given; a zero height with both
    // counts set reports EtiquetaSinTamanyo.
    QTest::newRow("cero en horizontal") << Usuario(0, 0, 0, 7, 40, 100) << int(FalloGeometria::SinEtiquetas);
    QTest::newRow("cero en vertical") << Usuario(0, 0, 2, 0, 40, 100) << int(FalloGeometria::SinEtiquetas);
    QTest::newRow("sin alto") << Usuario(0, 0, 2, 7, 0, 100) << int(FalloGeometria::EtiquetaSinTamanyo);
    // 10 + 200.5 = 210.5 mm is over the width, while 10 + 200 = 210 in a later row just fits.
    QTest::newRow("mas ancha que A4") << Usuario(10, 0, 1, 7, 40, 200.5f) << int(FalloGeometria::NoCabeEnElPapel);
    QTest::newRow("justo en A4") << Usuario(10, 0, 1, 7, 40, 200) << -1;
    QTest::newRow("mas alta que A4") << Usuario(0, 0, 1, 1, 298, 100) << int(FalloGeometria::NoCabeEnElPapel);
    // Continuous paper has its own limits: a 215 × 300 mm label fits without margins, but a 5 mm
    // top margin pushes it out.
    QTest::newRow("cabe en continuo") << Usuario(0, 0, 1, 1, 300, 215, 0, 0, true) << -1;
    QTest::newRow("no cabe en continuo") << Usuario(0, 5, 1, 1, 300, 215, 0, 0, true)
                                         << int(FalloGeometria::NoCabeEnElPapel);
}

void TstGeometria::comprobar() {
    QFETCH(GeometriaUsuario, usuario);
    QFETCH(int, fallo);
    const std::optional<FalloGeometria> f = ComprobarGeometriaUsuario(usuario);
    // A missing failure becomes -1 so that it compares with the data table's marker.
    QCOMPARE(f ? int(*f) : -1, fallo);
}

// No widgets are created, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(TstGeometria)
#include "tst_geometria.moc"
