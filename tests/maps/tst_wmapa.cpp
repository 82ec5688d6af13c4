/*
 * Tests the map window WMapa: opening it for one contact or for a list of worked squares, choosing
 * among the regional and world maps, grid options kept in the configuration database, the scrolled
 * viewport, saving, copying and printing the picture, and closing it. Dialogs, message boxes,
 * modal display and the printer are replaced through vb responders, a modal hook and a recording
 * printer, and cleanup resets them so none carries over into the next test. Marks are checked by
 * counting exact ColorMarcas pixels on PictureIn inside a square's box, which is mapped to pixels
 * through the map geometry. AbrirQSO and AbrirLista set the public fields of WMapa before calling
 * Load, which draws the map from them.
 */
#include <QtTest>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QScrollBar>

#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "maps/AbrirMapa.h"
#include "maps/DibujoMapa.h"
#include "maps/ListaCuadriculas.h"
#include "maps/WMapa.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "radio/Locators.h"

namespace {

// Fills the upper-left and lower-right corner squares of the five maps, indexed by map number.
// PixelesRojos reads CuadriculaSupIzq with MapaActual to place a square's box.
void EstablecerEsquinas() {
    CuadriculaSupIzq = {QStringLiteral("HQ71"), QStringLiteral("AR09"), QStringLiteral("CP43"), QStringLiteral("MO89"),
                        QStringLiteral("OI35")};
    CuadriculaInfDer = {QStringLiteral("LL47"), QStringLiteral("RA90"), QStringLiteral("GK19"), QStringLiteral("QK55"),
                        QStringLiteral("SD07")};
}

// Pixels of pure mark red on a square's box on the drawn map, its outline
// included; a negative margin looks inside the outline only.
int PixelesRojos(const WMapa& w, const QString& cuadricula, int margen = 1) {
    // The box corners are converted to pixels, rounded outward by toAlignedRect, widened or
    // narrowed by the margin, and clipped to the image so the loops never read outside it. For
    // example, a margin of -2 removes two pixels from each side, which keeps outlines shared with
    // neighbouring squares out of the count.
    const GeometriaMapa g = TablaGeometria()[w.MapaActual()];
    const QRectF caja = CajaCuadricula(CuadriculaSupIzq[w.MapaActual()], cuadricula);
    const QImage& imagen = w.PictureIn();
    const QRect r = QRectF(PixelMapa(g, imagen.size(), caja.left(), caja.top()),
                           PixelMapa(g, imagen.size(), caja.right(), caja.bottom()))
                        .toAlignedRect()
                        .adjusted(-margen, -margen, margen, margen)
                        .intersected(imagen.rect());
    int rojos = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (imagen.pixel(x, y) == ColorMarcas().rgb()) ++rojos;
    return rojos;
}

// Counts every marked pixel in the picture; tests use it to prove that there is no mark anywhere,
// or none outside a given box.
int PixelesRojosEnTodo(const QImage& imagen) {
    int rojos = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (imagen.pixel(x, y) == ColorMarcas().rgb()) ++rojos;
    return rojos;
}

int Opcion(const char* columna) {
    // Reads one column of the configuration row; a NULL value converts to 0.
    return BDConfig.scalar(QStringLiteral("SELECT %1 FROM Configuracion").arg(columna)).toInt();
}

}  // namespace

// The slots share one WMapa instance from vb::Instance, so a test that opens the window twice
// unloads it in between.
class TestWMapa : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void qsoEnEuropaConDistanciaYAprox();
    void vistaLlenaLaVentana_data();
    void vistaLlenaLaVentana();
    void qsoConLocatorsDeSeisSinAprox();
    void qsoConNuevaYorkAbreElMundo();
    void mismoLocatorEnAmbosExtremos();
    void listaVaciaSinMarcas();
    void listaConSeisCaracteresYElementoVacio();
    void listaRegionalSoloMarcaSuArea();
    void opcionesDeRejillaGuardadas();
    void mapaMundoTieneSusOpciones();
    void cambioDeMapaPorBarra();
    void vistaCentradaEnElQSO();
    void guardarImagen_data();
    void guardarImagen();
    void guardarCancelado();
    void copiarAreaVisible();
    void imprimir_data();
    void imprimir();
    void imprimirCancelado();
    void impresionFallidaRestauraLaImpresora();
    void aperturaDesdeLasVentanasDeContacto_data();
    void aperturaDesdeLasVentanasDeContacto();
    void mapaRegionalDelLocatorHabitual_data();
    void mapaRegionalDelLocatorHabitual();
    void cierre_data();
    void cierre();

private:
    WMapa& AbrirQSO(const QString& locator, const QString& miLocator);
    WMapa& AbrirLista(const QString& tipo, const QStringList& lista);

    // Holds the temporary program folder for the test databases.
    std::unique_ptr<ProgramFolder> carpeta_;
};

void TestWMapa::init() {
    carpeta_ = std::make_unique<ProgramFolder>();
    AbrirBasesDePrueba(*carpeta_);
    EstablecerEsquinas();
    // ListaCuadriculas is the global list that list maps draw. It is cleared so a list from an
    // earlier test cannot show up.
    ListaCuadriculas.clear();
}

void TestWMapa::cleanup() {
    // Responders and the printer are reset before the instances are freed, then the databases are
    // closed, and only then is their folder released.
    vb::SetDialogResponder({});
    vb::SetMessageResponder({});
    vb::SetPrinter(nullptr);
    MargenPapel = false;
    vb::FreeInstances();
    CerrarBasesDePrueba();
    carpeta_.reset();
}

WMapa& TestWMapa::AbrirQSO(const QString& locator, const QString& miLocator) {
    WMapa& w = vb::Instance<WMapa>();
    w.Mapa = QStringLiteral("QSO");
    // The station text keeps its surrounding spaces; the caption checks expect it verbatim.
    w.Estacion = QStringLiteral(" EA3XYZ ");
    w.Locator = locator;
    w.MiLocator = miLocator;
    // The window is sized before Load so that the viewport and scroll bars are laid out for the
    // loaded picture.
    w.resize(1400, 900);
    w.Load();
    return w;
}

WMapa& TestWMapa::AbrirLista(const QString& tipo, const QStringList& lista) {
    ListaCuadriculas = lista;
    WMapa& w = vb::Instance<WMapa>();
    w.Mapa = QStringLiteral("LocatorsTrabajados");
    w.Estacion = QStringLiteral("EA3XYZ 2 m.");
    w.TipoDeMapa = tipo;
    w.resize(1400, 900);
    w.Load();
    return w;
}

void TestWMapa::qsoEnEuropaConDistanciaYAprox() {
    WMapa& w = AbrirQSO(QStringLiteral("IN80"), QStringLiteral("JN11"));
    // Both squares lie in Europe, so the Europe map is chosen and its toolbar key and menu item
    // are checked.
    QCOMPARE(w.MapaActual(), kMapaEuropa);
    // The distance is computed on its own and checked only against a range, so the caption check
    // does not depend on its exact value.
    const int km = static_cast<int>(CalcularDistancia(QStringLiteral("IN80"), QStringLiteral("JN11")));
    QVERIFY(km > 400 && km < 600);
    QCOMPARE(w.Caption(), ObtenerTexto("WMapaQSO") + " EA3XYZ " + ObtenerTexto("en") + " IN80, " +
                              ObtenerTexto("AKms") + " " + QString::number(km) + " Km. " + ObtenerTexto("Aprox.") +
                              ObtenerTexto("de") + " JN11");
    // Four-character locators give the approximate wording; the next test shows that six-character
    // ones do not.
    QVERIFY(w.Caption().contains(QStringLiteral(" Km. aprox. de JN11")));
    QCOMPARE(w.HelpContextID(), 105);
    // More than 20 pixels means a drawn box, not a stray pixel; the unrelated square IO91 must
    // have none.
    QVERIFY(PixelesRojos(w, QStringLiteral("IN80")) > 20);
    QVERIFY(PixelesRojos(w, QStringLiteral("JN11")) > 20);
    QCOMPARE(PixelesRojos(w, QStringLiteral("IO91")), 0);
    QCOMPARE(w.ValorBoton(QStringLiteral("MapaEuropa")), 1);
    QVERIFY(w.MapaEuropa->isChecked());
    QVERIFY(!w.MapaMundi->isChecked());
}

void TestWMapa::qsoConLocatorsDeSeisSinAprox() {
    WMapa& w = AbrirQSO(QStringLiteral("IN80DK"), QStringLiteral("JN11CK"));
    QVERIFY(w.Caption().contains(QStringLiteral(" en IN80DK, a ")));
    QVERIFY(!w.Caption().contains(ObtenerTexto("Aprox.")));
    QVERIFY(w.Caption().endsWith(QStringLiteral(" Km. de JN11CK")));
}

void TestWMapa::qsoConNuevaYorkAbreElMundo() {
    WMapa& w = AbrirQSO(QStringLiteral("FN31"), QStringLiteral("JN11"));
    QCOMPARE(w.MapaActual(), kMapaMundo);
    QCOMPARE(w.ValorBoton(QStringLiteral("MapaMundo")), 1);
    QCOMPARE(w.ValorBoton(QStringLiteral("MapaEuropa")), 0);
    // On the world map a square is small, so only some mark is required.
    QVERIFY(PixelesRojos(w, QStringLiteral("FN31")) > 0);
    // A 5-character locator reaches its square, without box or label.
    w.Unload();
    WMapa& w5 = AbrirQSO(QStringLiteral("FN31P"), QStringLiteral("JN11"));
    // The five-character locator gets a smaller mark than the boxed own square JN11 on the same
    // map.
    QVERIFY(PixelesRojos(w5, QStringLiteral("JN11")) > PixelesRojos(w5, QStringLiteral("FN31")));
}

void TestWMapa::mismoLocatorEnAmbosExtremos() {
    WMapa& w = AbrirQSO(QStringLiteral("JN11"), QStringLiteral("JN11"));
    // The same square at both ends gives a distance of 0 Km, and the square is still marked.
    QVERIFY(w.Caption().contains(QStringLiteral(", a 0 Km.")));
    QVERIFY(PixelesRojos(w, QStringLiteral("JN11")) > 0);
}

void TestWMapa::listaVaciaSinMarcas() {
    WMapa& w = AbrirLista(QStringLiteral("Europa"), {});
    QCOMPARE(w.MapaActual(), kMapaEuropa);
    // A list map uses help context 112, while a contact map uses 105.
    QCOMPARE(w.HelpContextID(), 112);
    QCOMPARE(w.Caption(), ObtenerTexto("WMapaLocatorsTrabajados") + " EA3XYZ 2 m.");
    QCOMPARE(PixelesRojosEnTodo(w.PictureIn()), 0);
    w.Unload();
    // A list holding only an empty string draws no marks either.
    WMapa& w2 = AbrirLista(QStringLiteral("Mundo"), {QString()});
    QCOMPARE(w2.MapaActual(), kMapaMundo);
    QCOMPARE(PixelesRojosEnTodo(w2.PictureIn()), 0);
}

void TestWMapa::listaConSeisCaracteresYElementoVacio() {
    WMapa& w = AbrirLista(QStringLiteral("Europa"), {QStringLiteral("JN11"), QStringLiteral("IO91WM"), QString(),
                                                     QStringLiteral("ZZ99"), QStringLiteral("IN80")});
    QVERIFY(PixelesRojos(w, QStringLiteral("JN11")) > 20);
    QVERIFY(PixelesRojos(w, QStringLiteral("IO91")) > 20);
    QVERIFY(PixelesRojos(w, QStringLiteral("IN80")) > 20);
    // The invalid ZZ99 and the empty entry are passed over, and IO91WM marks its four-character
    // square. JN21 lies next to JN11, so its interior is narrowed by 2 to leave out the shared
    // outline.
    QCOMPARE(PixelesRojos(w, QStringLiteral("JN21"), -2), 0);
}

void TestWMapa::listaRegionalSoloMarcaSuArea() {
    // FN31 lies on the world map only; on the Europe map it is no mark.
    WMapa& w = AbrirLista(QStringLiteral("Europa"), {QStringLiteral("FN31"), QStringLiteral("JN11")});
    // Every marked pixel lies in the JN11 box, so FN31 adds nothing on the Europe map.
    QCOMPARE(PixelesRojosEnTodo(w.PictureIn()), PixelesRojos(w, QStringLiteral("JN11")));
    w.MapaMundi_Click();
    QCOMPARE(w.MapaActual(), kMapaMundo);
    QVERIFY(PixelesRojos(w, QStringLiteral("FN31")) > 0);
    QVERIFY(PixelesRojos(w, QStringLiteral("JN11")) > 0);
}

void TestWMapa::opcionesDeRejillaGuardadas() {
    // MostrarNumeros is stored as NULL, which the window reads as off.
    BDConfig.execute(
        QStringLiteral("UPDATE Configuracion SET MostrarCuadriculas = 0, MostrarLocators = 0, "
                       "MostrarNumeros = NULL"));
    WMapa& w = AbrirLista(QStringLiteral("Europa"), {});
    QVERIFY(!w.MostrarCuadriculas->isChecked());
    const QImage limpio = w.PictureIn();
    // Turning numbers on also turns on both grids, and all three options are stored as 1.
    w.MostrarNumeros_Click();
    QVERIFY(w.MostrarCuadriculas->isChecked() && w.MostrarPequenyas->isChecked() && w.MostrarNumeros->isChecked());
    QCOMPARE(w.ValorBoton(QStringLiteral("Grid")) + w.ValorBoton(QStringLiteral("Locator")) +
                 w.ValorBoton(QStringLiteral("NroCuadricula")),
             3);
    QCOMPARE(Opcion("MostrarCuadriculas") + Opcion("MostrarLocators") + Opcion("MostrarNumeros"), 3);
    QVERIFY(w.PictureIn() != limpio);
    // The toolbar key runs the same command: the fine grid goes off with the
    // numbers, the coarse grid stays.
    w.Boton(QStringLiteral("Locator"))->trigger();
    QCOMPARE(w.ValorBoton(QStringLiteral("Grid")), 1);
    QCOMPARE(w.ValorBoton(QStringLiteral("Locator")), 0);
    QCOMPARE(w.ValorBoton(QStringLiteral("NroCuadricula")), 0);
    QVERIFY(!w.MostrarPequenyas->isChecked());
    QCOMPARE(Opcion("MostrarLocators"), 0);
    w.MostrarCuadriculas->trigger();
    QCOMPARE(Opcion("MostrarCuadriculas") + Opcion("MostrarLocators") + Opcion("MostrarNumeros"), 0);
    // Switching everything off must give back exactly the first picture, so redrawing is
    // repeatable.
    QCOMPARE(w.PictureIn(), limpio);
}

void TestWMapa::mapaMundoTieneSusOpciones() {
    // The world map has its own option columns with an M suffix, separate from those of the
    // regional maps.
    BDConfig.execute(
        QStringLiteral("UPDATE Configuracion SET MostrarCuadriculas = 1, MostrarLocators = 1, "
                       "MostrarNumeros = 1, MostrarCuadriculasM = 0, MostrarLocatorsM = 0, "
                       "MostrarNumerosM = 0"));
    WMapa& w = AbrirLista(QStringLiteral("Asia"), {});
    QVERIFY(w.MostrarNumeros->isChecked());
    w.MapaMundi->trigger();
    QCOMPARE(w.MapaActual(), kMapaMundo);
    QVERIFY(!w.MostrarCuadriculas->isChecked());
    // A change made on the world map is stored only in the M columns.
    w.MostrarCuadriculas_Click();
    QCOMPARE(Opcion("MostrarCuadriculasM"), 1);
    QCOMPARE(Opcion("MostrarLocatorsM"), 0);
    // Going back to a regional map brings back the regional options.
    w.MapaAustralia_Click();
    QVERIFY(w.MostrarNumeros->isChecked());
    QCOMPARE(Opcion("MostrarNumeros"), 1);
}

void TestWMapa::cambioDeMapaPorBarra() {
    WMapa& w = AbrirQSO(QStringLiteral("IN80"), QStringLiteral("JN11"));
    const QString titulo = w.Caption();
    w.Boton(QStringLiteral("MapaUSA"))->trigger();
    QCOMPARE(w.MapaActual(), kMapaUSA);
    // The map keys act as one exclusive group: only the map shown reads 1.
    for (const char* clave : {"MapaMundo", "MapaEuropa", "MapaAsia", "MapaAustralia"})
        QCOMPARE(w.ValorBoton(QLatin1String(clave)), 0);
    QCOMPARE(w.ValorBoton(QStringLiteral("MapaUSA")), 1);
    QVERIFY(w.MapaUSA->isChecked() && !w.MapaEuropa->isChecked());
    // Choosing the map shown keeps it chosen.
    w.Boton(QStringLiteral("MapaUSA"))->trigger();
    QCOMPARE(w.ValorBoton(QStringLiteral("MapaUSA")), 1);
    // Changing maps leaves the caption unchanged.
    QCOMPARE(w.Caption(), titulo);
    // Each map has its own picture size: 760 × 495 for USA, 720 × 540 for the world.
    QCOMPARE(w.PictureIn().size(), QSize(760, 495));
    w.MapaMundi_Click();
    QCOMPARE(w.PictureIn().size(), QSize(720, 540));
}

// Deliberate mend: maximised, the window showed the map in a box of the
// map's size in its corner. The viewport fills the window; the whole map
// shows when it is the smaller, scroll bars move it when it is the larger.
void TestWMapa::vistaLlenaLaVentana_data() {
    QTest::addColumn<QSize>("ventana");  // empty: maximised
    QTest::newRow("maximised") << QSize();
    QTest::newRow("larger than the map") << QSize(1400, 900);
    QTest::newRow("smaller than the map") << QSize(500, 400);
}

void TestWMapa::vistaLlenaLaVentana() {
    QFETCH(QSize, ventana);
    WMapa& w = AbrirQSO(QStringLiteral("IN80"), QStringLiteral("JN11"));
    w.Show();
    if (ventana.isEmpty()) {
        QVERIFY(w.isMaximized());
    } else {
        // The window must leave the maximised state, or the resize has no effect.
        w.setWindowState(Qt::WindowNoState);
        w.resize(ventana);
    }
    // The short wait lets Qt process the queued resize and layout.
    QTest::qWait(50);
    const QRect vista = w.PictureOut->geometry();
    // The viewport reaches the vertical bar, and the bar reaches the window's edge; the next check
    // does the same for the bottom.
    QCOMPARE(vista.right() + 1 + w.VScroll1->width(), w.width());
    QCOMPARE(vista.bottom() + 1 + w.HScroll1->height(), w.height());
    const QSize mapa = w.PictureIn().size();
    const QSize interior = w.PictureOut->contentsRect().size();
    // The part shown is the smaller of the viewport's interior and the map, taken side by side.
    QCOMPARE(w.Vista().size(), interior.boundedTo(mapa));
    // The scroll range is how far the map overflows the interior, and 0 when it fits.
    QCOMPARE(w.HScroll1->maximum(), std::max(0, mapa.width() - interior.width()));
    QCOMPARE(w.VScroll1->maximum(), std::max(0, mapa.height() - interior.height()));
    w.Unload();
}

void TestWMapa::vistaCentradaEnElQSO() {
    WMapa& w = vb::Instance<WMapa>();
    w.Mapa = QStringLiteral("QSO");
    w.Estacion = QStringLiteral("?");
    // LL47 is the first lower-right corner set by EstablecerEsquinas, so centring on it scrolls
    // both bars to the end.
    w.Locator = QStringLiteral("LL47");
    w.MiLocator = QStringLiteral("LL47");
    w.resize(400, 350);
    w.Load();
    // The contact in the south-east corner: both bars at their far end.
    QVERIFY(w.HScroll1->maximum() > 0);
    QCOMPARE(w.HScroll1->value(), w.HScroll1->maximum());
    QCOMPARE(w.VScroll1->value(), w.VScroll1->maximum());
    const QSize interior = w.PictureOut->contentsRect().size();
    // The viewport must show the full picture cropped at the scroll offsets.
    const QImage esperado = w.PictureIn().copy(QRect(QPoint(w.HScroll1->value(), w.VScroll1->value()), interior));
    QCOMPARE(w.Vista().toImage().convertToFormat(QImage::Format_RGB32), esperado);
    // A list map starts at its upper-left corner.
    w.Unload();
    WMapa& l = AbrirLista(QStringLiteral("Europa"), {});
    // Resizing after Load does not move the list map away from its starting corner.
    l.resize(400, 350);
    QCOMPARE(l.HScroll1->value(), 0);
    QCOMPARE(l.VScroll1->value(), 0);
}

void TestWMapa::guardarImagen_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QByteArray>("formato");
    QTest::addColumn<bool>("entero");
    QTest::newRow("mapa entero en BMP") << "mapa.bmp" << QByteArray("BMP") << true;
    QTest::newRow("area visible en PNG") << "area.png" << QByteArray("PNG") << false;
}

void TestWMapa::guardarImagen() {
    QFETCH(QString, nombre);
    QFETCH(QByteArray, formato);
    QFETCH(bool, entero);
    QTemporaryDir destino;
    const QString ruta = destino.filePath(nombre);
    QList<vb::DialogRecord> dialogos;
    // Records each file dialog and answers it with the temporary path, so the save runs without a
    // person.
    vb::SetDialogResponder([&](const vb::DialogRecord& r) {
        dialogos << r;
        return vb::DialogAnswer::Path(ruta);
    });
    WMapa& w = AbrirQSO(QStringLiteral("IN80"), QStringLiteral("JN11"));
    w.resize(500, 400);
    entero ? w.SalvarTodo_Click() : w.SalvarArea_Click();
    QCOMPARE(dialogos.size(), 1);
    QVERIFY(dialogos[0].filter.startsWith(QStringLiteral("Imagenes (*.bmp)|*.bmp|")));
    QVERIFY(dialogos[0].filter.contains(QStringLiteral("*.png")));
    QImageReader lector(ruta);
    // The reader detects the format from the file's contents, so this checks that the format
    // follows the file extension.
    QCOMPARE(lector.format(), formato.toLower());
    const QImage guardada = lector.read().convertToFormat(QImage::Format_RGB32);
    const QImage esperada = entero ? w.PictureIn() : w.Vista().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(guardada.size(), esperada.size());
    QCOMPARE(guardada, esperada);
    // The folder is remembered for the next picture.
    QCOMPARE(BDConfig.scalar(QStringLiteral("SELECT DirImagenes FROM Configuracion")).toString(), destino.path());
}

void TestWMapa::guardarCancelado() {
    vb::SetDialogResponder([](const vb::DialogRecord&) { return vb::DialogAnswer::Cancel(); });
    WMapa& w = AbrirQSO(QStringLiteral("IN80"), QStringLiteral("JN11"));
    w.SalvarTodo_Click();
    // Cancelling the dialog saves nothing and leaves the remembered folder NULL.
    QVERIFY(BDConfig.scalar(QStringLiteral("SELECT DirImagenes FROM Configuracion")).isNull());
}

void TestWMapa::copiarAreaVisible() {
    WMapa& w = AbrirQSO(QStringLiteral("IN80"), QStringLiteral("JN11"));
    w.resize(500, 400);
    w.CopiarArea_Click();
    const QImage copiada = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    // What the viewport shows: all of the map along a side where it is larger.
    QCOMPARE(copiada.size(), w.PictureOut->contentsRect().size().boundedTo(w.PictureIn().size()));
    QCOMPARE(copiada, w.Vista().toImage().convertToFormat(QImage::Format_RGB32));
    w.CopiarTodo_Click();
    // Copying the whole map puts the full picture on the clipboard.
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), w.PictureIn());
}

void TestWMapa::imprimir_data() {
    QTest::addColumn<bool>("entero");
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<bool>("margen");
    // The answer Yes prints in colour and No prints in black and white.
    QTest::newRow("entero en color") << true << int(vb::vbYes) << false;
    QTest::newRow("area en blanco y negro") << false << int(vb::vbNo) << false;
    QTest::newRow("entero con margen") << true << int(vb::vbNo) << true;
}

void TestWMapa::imprimir() {
    QFETCH(bool, entero);
    QFETCH(int, respuesta);
    QFETCH(bool, margen);
    MargenPapel = margen;
    vb::RecordingPrinter& impresora = vb::RecordPrinting();
    // The font size is set to 9 before printing so the test can check that it is restored
    // afterwards.
    impresora.SetFontSize(9);
    QList<vb::MessageRecord> preguntas;
    vb::SetMessageResponder([&](const vb::MessageRecord& m) {
        preguntas << m;
        return respuesta;
    });
    WMapa& w = AbrirQSO(QStringLiteral("IN80"), QStringLiteral("JN11"));
    w.resize(500, 400);
    entero ? w.ImprimirTodo->trigger() : w.Boton(QStringLiteral("ImprimirArea"))->trigger();
    QCOMPARE(preguntas.size(), 1);
    QCOMPARE(preguntas[0].text, ObtenerTexto("En color?"));
    // The colour question has Yes, No and Cancel, with No as the default.
    QCOMPARE(preguntas[0].style, vb::vbYesNoCancel | vb::vbQuestion | vb::vbDefaultButton2);
    QCOMPARE(preguntas[0].title, ObtenerTexto("Atencion"));
    QCOMPARE(impresora.documentsEnded, 1);
    QCOMPARE(impresora.pages.size(), size_t(1));
    QCOMPARE(impresora.pages[0].orientation, vb::vbPRORLandscape);
    QCOMPARE(impresora.pages[0].colorMode, respuesta == vb::vbYes ? vb::vbPRCMColor : vb::vbPRCMMonochrome);
    QCOMPARE(impresora.texts.size(), size_t(1));
    QCOMPARE(impresora.texts[0].text, w.Caption());
    QCOMPARE(impresora.texts[0].font.Size, 16.0);
    // Two empty lines of the 16-point font stand before the caption with the margin.
    QCOMPARE(impresora.texts[0].y > 0, margen);
    QCOMPARE(impresora.pictures.size(), size_t(1));
    QCOMPARE(impresora.pictures[0].x, 0.0);
    // The margin moves the picture from 400 to 1200 units down.
    QCOMPARE(impresora.pictures[0].y, margen ? 1200.0 : 400.0);
    const QSize tamanyo =
        entero ? w.PictureIn().size() : w.PictureOut->contentsRect().size().boundedTo(w.PictureIn().size());
    QCOMPARE(impresora.pictures[0].pixels, tamanyo);
    // Deliberate mend: the whole map was printed at its own size, past the
    // paper's edge; it now stands whole on the page, in its own shape.
    const auto& dibujo = impresora.pictures[0];
    const QSizeF pagina = impresora.pages[0].size;
    QVERIFY(dibujo.x + dibujo.width <= pagina.width() + 0.5);
    QVERIFY(dibujo.y + dibujo.height <= pagina.height() + 0.5);
    // The picture is drawn at no more than 15 units per pixel. When the map fits at that scale
    // below the caption, it is drawn at exactly that scale, and the shape is kept within 1 %.
    QVERIFY(dibujo.width <= tamanyo.width() * 15.0 + 0.5);
    QVERIFY(std::abs(dibujo.width / dibujo.height - double(tamanyo.width()) / tamanyo.height()) < 0.01);
    if (tamanyo.width() * 15.0 <= pagina.width() && tamanyo.height() * 15.0 <= pagina.height() - dibujo.y)
        QCOMPARE(dibujo.width, tamanyo.width() * 15.0);
    // The printer gets back what it had.
    QCOMPARE(impresora.Orientation(), vb::vbPRORPortrait);
    QCOMPARE(impresora.ColorMode(), vb::vbPRCMColor);
    QCOMPARE(impresora.FontSize(), 9.0);
}

void TestWMapa::imprimirCancelado() {
    vb::RecordingPrinter& impresora = vb::RecordPrinting();
    vb::SetMessageResponder([](const vb::MessageRecord&) { return int(vb::vbCancel); });
    WMapa& w = AbrirQSO(QStringLiteral("IN80"), QStringLiteral("JN11"));
    w.ImprimirTodo_Click();
    QCOMPARE(impresora.pages.size(), size_t(0));
    QCOMPARE(impresora.documentsEnded, 0);
    QCOMPARE(impresora.Orientation(), vb::vbPRORPortrait);
    // Cancel at the colour question prints nothing, and the printer's default 10-point font is
    // untouched.
    QCOMPARE(impresora.FontSize(), 10.0);
}

void TestWMapa::impresionFallidaRestauraLaImpresora() {
    vb::RecordingPrinter& impresora = vb::RecordPrinting();
    // The recording printer fails at the end of the document. The error reaches the caller as
    // db::Error with that number, and the printer is left not printing, with its settings
    // restored.
    impresora.failEndDocWith = vb::kErrPrinter;
    vb::SetMessageResponder([](const vb::MessageRecord&) { return int(vb::vbNo); });
    WMapa& w = AbrirQSO(QStringLiteral("IN80"), QStringLiteral("JN11"));
    bool fallo = false;
    try {
        w.ImprimirTodo_Click();
    } catch (const db::Error& e) {
        fallo = e.number() == vb::kErrPrinter;
    }
    QVERIFY(fallo);
    QVERIFY(!impresora.Printing());
    QCOMPARE(impresora.Orientation(), vb::vbPRORPortrait);
    QCOMPARE(impresora.ColorMode(), vb::vbPRCMColor);
    QCOMPARE(impresora.FontSize(), 10.0);
    // The window goes on working.
    w.MapaMundi_Click();
    QCOMPARE(w.MapaActual(), kMapaMundo);
}

void TestWMapa::aperturaDesdeLasVentanasDeContacto_data() {
    QTest::addColumn<QString>("indicativo");
    QTest::addColumn<QString>("locator");
    QTest::addColumn<QStringList>("otros");
    QTest::addColumn<QString>("miLocator");
    QTest::addColumn<QString>("habitual");
    QTest::addColumn<bool>("abierto");
    QTest::addColumn<QString>("estacion");
    QTest::addColumn<QString>("suyo");
    QTest::addColumn<QString>("mio");
    QTest::newRow("ambas cajas") << "EA3XYZ"
                                 << "IN80DK" << QStringList{} << "JN11"
                                 << "JN12" << true << "EA3XYZ"
                                 << "IN80DK"
                                 << "JN11";
    // A blank callsign becomes "?" in the station field.
    QTest::newRow("sin indicativo") << "  "
                                    << "IN80" << QStringList{} << "JN11"
                                    << "" << true << "?"
                                    << "IN80"
                                    << "JN11";
    // With the locator box empty, the first usable entry from the history is taken and uppercased;
    // "XX" is passed over.
    QTest::newRow("locator del historial") << "EA3XYZ"
                                           << "" << QStringList{"XX", "in81", "IN82"} << "JN11"
                                           << "" << true << "EA3XYZ"
                                           << "IN81"
                                           << "JN11";
    // An empty own locator falls back to the one stored in Configuracion.
    QTest::newRow("locator habitual") << "EA3XYZ"
                                      << "IN80" << QStringList{} << ""
                                      << "JN12" << true << "EA3XYZ"
                                      << "IN80"
                                      << "JN12";
    // Neither "I" nor "ZZ" is a usable locator, so no window opens and the call returns false.
    QTest::newRow("sin locator suyo") << "EA3XYZ"
                                      << "I" << QStringList{"ZZ"} << "JN11"
                                      << "JN12" << false << ""
                                      << ""
                                      << "";
    // With no own locator and none stored, the window does not open either.
    QTest::newRow("sin locator propio") << "EA3XYZ"
                                        << "IN80" << QStringList{} << ""
                                        << "" << false << ""
                                        << ""
                                        << "";
}

void TestWMapa::aperturaDesdeLasVentanasDeContacto() {
    QFETCH(QString, indicativo);
    QFETCH(QString, locator);
    QFETCH(QStringList, otros);
    QFETCH(QString, miLocator);
    QFETCH(QString, habitual);
    QFETCH(bool, abierto);
    QFETCH(QString, estacion);
    QFETCH(QString, suyo);
    QFETCH(QString, mio);
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET Locator = ?"), {habitual});
    bool visto = false;
    // MostrarMapaQSO shows the window modally. The hook checks the fields while it is showing,
    // then unloads it so the modal call returns.
    vb::SetModalHook([&](vb::Form& f) {
        auto& w = static_cast<WMapa&>(f);
        visto = w.isVisible() && w.Mapa == QLatin1String("QSO");
        QCOMPARE(w.Estacion, estacion);
        QCOMPARE(w.Locator, suyo);
        QCOMPARE(w.MiLocator, mio);
        w.Unload();
    });
    QCOMPARE(MostrarMapaQSO(indicativo, locator, otros, miLocator), abierto);
    vb::SetModalHook({});
    QCOMPARE(visto, abierto);
}

void TestWMapa::mapaRegionalDelLocatorHabitual_data() {
    QTest::addColumn<QString>("habitual");
    QTest::addColumn<QString>("tipo");
    QTest::newRow("Europa") << "JN11CK"
                            << "Europa";
    QTest::newRow("America") << "FN31"
                             << "USA";
    QTest::newRow("Asia") << "PM95"
                          << "Asia";
    QTest::newRow("Australia") << "QF56"
                               << "Australia";
    // A square in Africa falls back to the Europe map, as does an empty locator.
    QTest::newRow("Africa") << "JH54"
                            << "Europa";
    QTest::newRow("vacio") << ""
                           << "Europa";
}

void TestWMapa::mapaRegionalDelLocatorHabitual() {
    QFETCH(QString, habitual);
    QFETCH(QString, tipo);
    QCOMPARE(TipoDeMapaRegional(habitual), tipo);
}

void TestWMapa::cierre_data() {
    QTest::addColumn<int>("forma");
    QTest::newRow("Esc") << 0;
    QTest::newRow("F3") << 1;
    QTest::newRow("tecla Salir") << 2;
    QTest::newRow("menu") << 3;
}

void TestWMapa::cierre() {
    QFETCH(int, forma);
    WMapa& w = AbrirQSO(QStringLiteral("IN80"), QStringLiteral("JN11"));
    w.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The key goes to the widget that has focus, so it travels the same way a real key press
    // would.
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
    // Closing may be handled through the event loop, so QTRY_VERIFY keeps waiting until the window
    // is unloaded.
    QTRY_VERIFY(!w.Loaded());
    QVERIFY(!w.isVisible());
}

QTEST_MAIN(TestWMapa)
#include "tst_wmapa.moc"
