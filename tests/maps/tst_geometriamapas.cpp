/*
 * Checks the map geometry: where a grid square's box falls on each picture, the field and square
 * labels, which map a QSO or list is shown on, the grid toggles, centring the view, scroll bar
 * scaling, and that each picture lines up with the grid. initTestCase sets the global corner
 * locators that CajaCuadricula and NumerosCuadriculas read, so it must run first. kEsquinas and
 * MapaDeCoordenadas give an independent conversion from degrees to map units, one unit per degree,
 * x growing east of the west edge and y south of the north edge. Several tests check the library's
 * results against it.
 */
#include <QtTest>

#include "core/Globales.h"
#include "maps/DibujoMapa.h"
#include "maps/GeometriaMapas.h"

// Lets OpcionesRejilla values be stored in QTest data columns.
Q_DECLARE_METATYPE(OpcionesRejilla)

namespace {

// Each list holds one locator per map, upper-left in the first and lower-right in the second, in
// the same map order as kEsquinas.
void EstablecerEsquinas() {
    CuadriculaSupIzq = {QStringLiteral("HQ71"), QStringLiteral("AR09"), QStringLiteral("CP43"), QStringLiteral("MO89"),
                        QStringLiteral("OI35")};
    CuadriculaInfDer = {QStringLiteral("LL47"), QStringLiteral("RA90"), QStringLiteral("GK19"), QStringLiteral("QK55"),
                        QStringLiteral("SD07")};
}

// The upper-left corner of a map in degrees, as its picture covers it.
struct Esquina {
    double oeste;
    double norte;
};
// For HQ71, whose south-west corner is 26 W 71 N, a north-west corner of {-26, 72} puts its box at
// (0, 0, 2, 1).
const Esquina kEsquinas[kNumMapas] = {{-26, 72}, {-180, 90}, {-132, 64}, {76, 60}, {106, -4}};

QPointF MapaDeCoordenadas(int mapa, double longitud, double latitud) {
    // For example, 2 E 41 N on the Europa picture gives (2 + 26, 72 - 41) = (28, 31).
    return {longitud - kEsquinas[mapa].oeste, kEsquinas[mapa].norte - latitud};
}

}  // namespace

class TestGeometriaMapas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { EstablecerEsquinas(); }

    void cajaCuadricula_data();
    void cajaCuadricula();
    void primerosNombresDeCampo_data();
    void primerosNombresDeCampo();
    void numerosDeCuadricula();
    void elegirMapa_data();
    void elegirMapa();
    void esMapaLista_data();
    void esMapaLista();
    void opcionesRejilla_data();
    void opcionesRejilla();
    void centrado_data();
    void centrado();
    void barrasConservanSuPosicion();
    void imagenesAlineadasConLaRejilla_data();
    void imagenesAlineadasConLaRejilla();
};

void TestGeometriaMapas::cajaCuadricula_data() {
    QTest::addColumn<int>("mapa");
    QTest::addColumn<QString>("cuadricula");
    QTest::addColumn<QRectF>("caja");
    // The box of a square is where its south-west corner's longitude and
    // latitude fall on the picture.
    QTest::newRow("esquina de Europa") << kMapaEuropa << "HQ71" << QRectF(0, 0, 2, 1);
    // JN11's corner is 2 E 41 N, so (28, 31), the bottom-left of a 2 by 1 box whose top is 30;
    // IO91 at 2 W 51 N gives (24, 21), and only the first four characters of IN80AB count.
    QTest::newRow("Barcelona JN11") << kMapaEuropa << "JN11" << QRectF(28, 30, 2, 1);
    QTest::newRow("Londres IO91") << kMapaEuropa << "IO91" << QRectF(24, 20, 2, 1);
    QTest::newRow("seis caracteres") << kMapaEuropa << "IN80AB" << QRectF(22, 31, 2, 1);
    // A square west of the picture's edge gets a negative x rather than being clipped.
    QTest::newRow("al oeste del mapa") << kMapaEuropa << "GN11" << QRectF(-32, 30, 2, 1);
    QTest::newRow("Nueva York en el mundo") << kMapaMundo << "FN31" << QRectF(106, 48, 2, 1);
    // The same square lands differently per picture: 74 W 41 N is (106, 49) from the world's
    // corner and (58, 23) from America's.
    QTest::newRow("Nueva York en America") << kMapaUSA << "FN31" << QRectF(58, 22, 2, 1);
    QTest::newRow("Australia pasado el 180") << kMapaAustralia << "AH00" << QRectF(-286, 15, 2, 1);
}

void TestGeometriaMapas::cajaCuadricula() {
    QFETCH(int, mapa);
    QFETCH(QString, cuadricula);
    QFETCH(QRectF, caja);
    QCOMPARE(CajaCuadricula(CuadriculaSupIzq[mapa], cuadricula), caja);
    // Checked against the square's own corner in degrees.
    const double oeste = -180 + 20 * (cuadricula[0].unicode() - 'A') + 2 * cuadricula[2].digitValue();
    const double sur = -90 + 10 * (cuadricula[1].unicode() - 'A') + cuadricula[3].digitValue();
    // The Australia row is checked against its listed box only.
    if (mapa != kMapaAustralia) QCOMPARE(caja.bottomLeft(), MapaDeCoordenadas(mapa, oeste, sur));
}

void TestGeometriaMapas::primerosNombresDeCampo_data() {
    QTest::addColumn<int>("mapa");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("nombre");
    QTest::newRow("Europa") << kMapaEuropa << 14.0 << 6.0 << "IP";
    QTest::newRow("America del norte") << kMapaUSA << 0.0 << 8.0 << "CO";
    QTest::newRow("mundo") << kMapaMundo << 6.5 << 3.0 << "AR";
}

void TestGeometriaMapas::primerosNombresDeCampo() {
    QFETCH(int, mapa);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, nombre);
    const std::vector<Rotulo> nombres = NombresCampos(TablaGeometria()[mapa]);
    QVERIFY(!nombres.empty());
    QCOMPARE(nombres.front(), (Rotulo{x, y, nombre}));
    // Every name stands at the same offset from its own field's north-west
    // corner, which lies on a field boundary of the real grid.
    const GeometriaMapa g = TablaGeometria()[mapa];
    for (const Rotulo& r : nombres) {
        // Labels with fewer than two characters carry no field letters to locate, so they are
        // skipped.
        if (r.texto.size() < 2) continue;
        // For Europa's first name IP the north-west corner 20 W 70 N maps to (6, 2), so every name
        // must sit 8 units right and 4 down of its corner.
        const QPointF esquina =
            MapaDeCoordenadas(mapa, -180 + 20 * (r.texto[0].unicode() - 'A'), -80 + 10 * (r.texto[1].unicode() - 'A'));
        QCOMPARE(QPointF(r.x, r.y) - esquina, QPointF(g.DespXLetras, g.DespYLetras));
    }
}

void TestGeometriaMapas::numerosDeCuadricula() {
    const GeometriaMapa g = TablaGeometria()[kMapaEuropa];
    const std::vector<Rotulo> numeros = NumerosCuadriculas(g, CuadriculaSupIzq[kMapaEuropa]);
    // Labels run row by row, west to east, from the corner square HQ71, with the text 0.35 below
    // the box's top.
    QCOMPARE(numeros.front().texto, QStringLiteral("71"));
    QCOMPARE(QPointF(numeros.front().x, numeros.front().y), QPointF(0, 0.35f));
    // 39 columns (0 to 76 by 2) on 45 rows (0 to 44).
    QCOMPARE(numeros.size(), size_t(39 * 45));
    // Index 1 is the next square east and index 3 the first square of the next field east; index
    // 39 starts the row below, and two rows down the digits wrap into the field to the south.
    QCOMPARE(numeros[1].texto, QStringLiteral("81"));
    QCOMPARE(numeros[3].texto, QStringLiteral("01"));
    QCOMPARE(numeros[39].texto, QStringLiteral("70"));
    QCOMPARE(numeros[2 * 39].texto, QStringLiteral("79"));
    // JN11 (Barcelona) shows "11" at its own box.
    const QRectF jn11 = CajaCuadricula(CuadriculaSupIzq[kMapaEuropa], QStringLiteral("JN11"));
    // A label's row is the box top and its column the box left over 2: for JN11, 30 * 39 + 14 =
    // 1184.
    const Rotulo& r = numeros[static_cast<size_t>(jn11.top()) * 39 + static_cast<size_t>(jn11.left() / 2)];
    QCOMPARE(r.texto, QStringLiteral("11"));
    QCOMPARE(r.x, jn11.left());
    QVERIFY(qAbs(r.y - jn11.top() - 0.35) < 1e-6);
}

void TestGeometriaMapas::elegirMapa_data() {
    QTest::addColumn<QString>("mapa");
    QTest::addColumn<QString>("locator");
    QTest::addColumn<QString>("miLocator");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<int>("elegido");
    // In QSO mode the map must take in both locators and the type is ignored; FN31 with JN11 goes
    // to the world map.
    QTest::newRow("QSO en Europa") << "QSO"
                                   << "IN80"
                                   << "JN11"
                                   << "" << kMapaEuropa;
    QTest::newRow("QSO con Nueva York") << "QSO"
                                        << "FN31"
                                        << "JN11"
                                        << "" << kMapaMundo;
    QTest::newRow("QSO en America") << "QSO"
                                    << "FN31"
                                    << "EM12"
                                    << "Europa" << kMapaUSA;
    QTest::newRow("QSO en Asia") << "QSO"
                                 << "PM95"
                                 << "OL72"
                                 << "" << kMapaAsia;
    QTest::newRow("QSO en Australia") << "QSO"
                                      << "QF56"
                                      << "RE78"
                                      << "" << kMapaAustralia;
    // Field A of 180 degrees east lies on the Australia picture but not in
    // its area.
    QTest::newRow("QSO al este del 180") << "QSO"
                                         << "AH10"
                                         << "QF56"
                                         << "" << kMapaMundo;
    // For list maps the type names the region, any other text gives the world map, and an empty
    // map name gives the Europa map whatever the type.
    QTest::newRow("lista en Asia") << "CuadriculasTrabajadas"
                                   << ""
                                   << ""
                                   << "Asia" << kMapaAsia;
    QTest::newRow("lista mundo") << "LocatorsConfirmados"
                                 << ""
                                 << ""
                                 << "Mundo" << kMapaMundo;
    QTest::newRow("lista otro texto") << "MWS"
                                      << ""
                                      << ""
                                      << "cualquiera" << kMapaMundo;
    QTest::newRow("lista en Australia") << "QSOsTrabajados"
                                        << ""
                                        << ""
                                        << "Australia" << kMapaAustralia;
    QTest::newRow("sin tipo") << ""
                              << ""
                              << ""
                              << "Asia" << kMapaEuropa;
}

void TestGeometriaMapas::elegirMapa() {
    QFETCH(QString, mapa);
    QFETCH(QString, locator);
    QFETCH(QString, miLocator);
    QFETCH(QString, tipo);
    QFETCH(int, elegido);
    QCOMPARE(ElegirMapa(mapa, locator, miLocator, tipo), elegido);
}

void TestGeometriaMapas::esMapaLista_data() {
    QTest::addColumn<QString>("mapa");
    QTest::addColumn<bool>("lista");
    // The match is exact: lower-case "mws", a bare "Locators" and the empty string are not lists;
    // the empty one gets a readable row name.
    for (const char* k : {"LocatorsTrabajados", "LocatorsConfirmados", "LocatorsPdtesConfirmar", "QSOsTrabajados",
                          "QSOsPdtesConfirmar", "CuadriculasConfirmadas", "ActivityDX", "MWS"})
        QTest::newRow(k) << k << true;
    for (const char* k : {"QSO", "", "Locators", "mws"}) QTest::newRow(*k ? k : "vacio") << k << false;
}

void TestGeometriaMapas::esMapaLista() {
    QFETCH(QString, mapa);
    QFETCH(bool, lista);
    QCOMPARE(EsMapaLista(mapa), lista);
}

void TestGeometriaMapas::opcionesRejilla_data() {
    QTest::addColumn<int>("orden");
    QTest::addColumn<OpcionesRejilla>("antes");
    QTest::addColumn<OpcionesRejilla>("despues");
    // The flags are fields, small squares and numbers; turning one on also turns on those before
    // it, and turning one off also turns off those after it.
    const OpcionesRejilla nada{}, campos{true, false, false}, ambas{true, true, false}, todo{true, true, true};
    QTest::newRow("numeros desde nada encienden todo") << 2 << nada << todo;
    QTest::newRow("numeros apagados solos") << 2 << todo << ambas;
    QTest::newRow("campos apagados apagan todo") << 0 << todo << nada;
    QTest::newRow("campos encendidos solos") << 0 << nada << campos;
    QTest::newRow("pequenyas encienden campos") << 1 << nada << ambas;
    QTest::newRow("pequenyas apagan numeros") << 1 << todo << campos;
    // A stored state out of order is kept as loaded until a command fixes it.
    QTest::newRow("numeros sin rejilla se apagan") << 2 << OpcionesRejilla{false, false, true} << nada;
}

void TestGeometriaMapas::opcionesRejilla() {
    QFETCH(int, orden);
    QFETCH(OpcionesRejilla, antes);
    QFETCH(OpcionesRejilla, despues);
    // Indexed by the orden column: 0 toggles fields, 1 small squares, 2 numbers.
    OpcionesRejilla (*const reglas[])(OpcionesRejilla) = {AlternarCuadriculas, AlternarPequenyas, AlternarNumeros};
    QCOMPARE(reglas[orden](antes), despues);
}

void TestGeometriaMapas::centrado_data() {
    QTest::addColumn<int>("mapa");
    QTest::addColumn<QString>("locator");
    QTest::addColumn<QString>("miLocator");
    QTest::addColumn<double>("visible");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("v");
    QTest::newRow("todo visible") << kMapaEuropa << "IN80"
                                  << "JN11" << 100.0 << 100.0 << 100.0;
    // Middle of IN80 and JN11: 25 degrees east, 13.5 rows above LL47's row.
    QTest::newRow("mitad visible") << kMapaEuropa << "IN80"
                                   << "JN11" << 50.0 << 100.0 * (100.0 * 25 / 76 - 25) / 50
                                   << 100.0 * (100 - 100.0 * 13.5 / 44.6 - 25) / 50;
    // A midpoint in the corner cannot be centred, so both positions stop at 0.
    QTest::newRow("esquina recortada") << kMapaEuropa << "HQ71"
                                       << "HQ71" << 50.0 << 0.0 << 0.0;
}

void TestGeometriaMapas::centrado() {
    QFETCH(int, mapa);
    QFETCH(QString, locator);
    QFETCH(QString, miLocator);
    QFETCH(double, visible);
    QFETCH(double, h);
    QFETCH(double, v);
    const PosicionVista p = CentrarQSO(mapa, TablaGeometria()[mapa], locator, miLocator, visible, visible);
    // Positions are compared within 1e-4, printing the value got on failure.
    QVERIFY2(qAbs(p.h - h) < 1e-4, qPrintable(QString::number(p.h)));
    QVERIFY2(qAbs(p.v - v) < 1e-4, qPrintable(QString::number(p.v)));
}

void TestGeometriaMapas::barrasConservanSuPosicion() {
    // The value keeps its share of the range: 50 of 100 becomes 150 of 300, a zero old maximum
    // gives 0, and 1 of 3 becomes 3 of 10.
    QCOMPARE(ValorConMaximoNuevo(50, 100, 300), 150);
    QCOMPARE(ValorConMaximoNuevo(10, 0, 300), 0);
    QCOMPARE(ValorConMaximoNuevo(1, 3, 10), 3);  // 33 percent of 10
    QCOMPARE(ValorBarra(50, 5), 2);              // 2.5 rounds to even
    QCOMPARE(ValorBarra(100, 0), 0);
}

void TestGeometriaMapas::imagenesAlineadasConLaRejilla_data() {
    QTest::addColumn<int>("mapa");
    QTest::addColumn<double>("longitud");
    QTest::addColumn<double>("latitud");
    QTest::addColumn<bool>("tierra");
    QTest::newRow("Madrid") << kMapaEuropa << -3.7 << 40.4 << true;
    QTest::newRow("interior de Inglaterra") << kMapaEuropa << -1.5 << 52.5 << true;
    QTest::newRow("golfo de Vizcaya") << kMapaEuropa << -5.0 << 45.5 << false;
    QTest::newRow("Mediterraneo") << kMapaEuropa << 5.0 << 40.0 << false;
    QTest::newRow("Sahara") << kMapaMundo << 10.0 << 25.0 << true;
    QTest::newRow("Pacifico") << kMapaMundo << -150.0 << 0.0 << false;
    QTest::newRow("Pensilvania") << kMapaUSA << -77.0 << 41.0 << true;
    QTest::newRow("Atlantico frente a Nueva York") << kMapaUSA << -70.0 << 39.0 << false;
    QTest::newRow("Mongolia") << kMapaAsia << 105.0 << 46.0 << true;
    QTest::newRow("mar de Filipinas") << kMapaAsia << 130.0 << 20.0 << false;
    QTest::newRow("centro de Australia") << kMapaAustralia << 134.0 << -24.0 << true;
    QTest::newRow("mar de Tasmania") << kMapaAustralia << 160.0 << -38.0 << false;
}

void TestGeometriaMapas::imagenesAlineadasConLaRejilla() {
    QFETCH(int, mapa);
    QFETCH(double, longitud);
    QFETCH(double, latitud);
    QFETCH(bool, tierra);
    const GeometriaMapa g = TablaGeometria()[mapa];
    const QImage imagen = CargarImagenMapa(mapa);
    // Each map's picture is expected at its own size, the world one 720 by 540 and the rest 760 by
    // 495.
    const QSize tamanyos[kNumMapas] = {{760, 495}, {720, 540}, {760, 495}, {760, 495}, {760, 495}};
    QCOMPARE(imagen.size(), tamanyos[mapa]);
    const QPointF u = MapaDeCoordenadas(mapa, longitud, latitud);
    // The map units go through PixelMapa for the loaded picture's size and round to the nearest
    // pixel.
    const QPoint p = PixelMapa(g, imagen.size(), u.x(), u.y()).toPoint();
    const QColor c = imagen.pixelColor(p);
    // Land is drawn warm (more red than blue), sea cool.
    QCOMPARE(c.red() > c.blue(), tierra);
}

QTEST_MAIN(TestGeometriaMapas)
#include "tst_geometriamapas.moc"
