// The main window's menus and toolbar, its layout when resized, its texts in
// each language, the award menus, the maintenance commands and printing.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

#include <deque>

#include "PruebaPrincipal.h"
#include "VentanaPrincipalDePrueba.h"
#include "core/Textos.h"
#include "core/WIdioma.h"
#include "core/Web.h"
#include "db/Statement.h"
#include "exchange/WImport.h"
#include "exchange/WImport2.h"
#include "platform/Help.h"
#include "platform/Printer.h"
#include "platform/Process.h"
#include "reports/Resumenes.h"

namespace {

using disenyo::CalcularDisposicion;

// Tests the main window's menus and toolbar through a shared environment, e_, which each test
// opens, usually shows, and which cleanup closes again after every test function. Layout figures
// are checked first as pure results of CalcularDisposicion and then on a real window resized in
// pixels, with one pixel (15 twips) of tolerance. Menu commands are fired by triggering their
// actions. Message boxes are answered by a responder that records every box and replays a queue of
// Yes/No answers. Printing, help requests and process launches go through hooks that record what
// the window asked for.
QString T(const char* clave) { return ObtenerTexto(QString::fromLatin1(clave)); }

// Counts the rows of a table; the name is pasted into the SQL text, so it is only given fixed
// table names here.
qint64 Contar(db::Database& bd, const char* tabla) {
    return bd.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabla))).toLongLong();
}

// Stores one completed SSB contact on 144.3, with the station as both Estacion and SoloIndicativo.
// With nroRegistro 0 the column is left out of the insert, so the table numbers the row itself;
// renumerarLog passes explicit numbers to leave gaps.
void AnyadirContacto(const QString& fecha, const QString& estacion, int nroRegistro = 0) {
    if (nroRegistro)
        BDLog.execute(
            "INSERT INTO Log (NroRegistro, FechaHora, Estacion, SoloIndicativo, Frecuencia, Modo, Completado) "
            "VALUES (?, ?, ?, ?, 144.3, 'SSB', 'SI')",
            {nroRegistro, fecha, estacion, estacion});
    else
        BDLog.execute(
            "INSERT INTO Log (FechaHora, Estacion, SoloIndicativo, Frecuencia, Modo, Completado) "
            "VALUES (?, ?, ?, 144.3, 'SSB', 'SI')",
            {fecha, estacion, estacion});
}

// A summary counts as present when its procedure exists in either form, with or without a
// destination; the menu checks compare item handlers and enabled states against this.
bool HayResumen(const QString& resumen) {
    const ProcedimientoResumen p = ProcedimientoDe(resumen);
    return p.conDestino || p.sinDestino;
}

// A pixel is 15 twips: what the window places comes back to the nearest pixel.
constexpr double kPixel = 15;

}  // namespace

// Each test function starts from a fresh environment and leaves it closed, so no window, database
// or hook carries over between rows.
class TestMenus : public QObject {
    Q_OBJECT

    EntornoPrincipal e_;
    // The answers to the question boxes, in turn; OK to every other box.
    std::deque<int> respuestas_;
    // The Yes/No boxes shown since the last Responder call, in order, for checking their text,
    // title and default button.
    QList<vb::MessageRecord> preguntas_;

    // Installs the message responder and empties both queues. Tests must call it before filling
    // respuestas_, or their answers would be cleared.
    void Responder() {
        respuestas_.clear();
        preguntas_.clear();
        vb::SetMessageResponder([this](const vb::MessageRecord& m) {
            e_.mensajes << m;
            // Only boxes whose low three style bits are exactly the Yes/No set count as questions;
            // every other box is logged and answered OK.
            if ((m.style & 7) != vb::vbYesNo) return int(vb::vbOK);
            preguntas_ << m;
            // With no answer queued a question gets No, so an unplanned extra question refuses the
            // operation instead of running it.
            if (respuestas_.empty()) return int(vb::vbNo);
            const int r = respuestas_.front();
            respuestas_.pop_front();
            return r;
        });
    }

private slots:
    void cleanup() {
        // Drops the recording printer that imprimirVentana installs, so a later test does not
        // print into it.
        vb::SetPrinter({});
        e_.Cerrar();
    }

    // The layout's figures for an outer size, as the resize event computes them.
    void disposicionFilas() {
        // An outer size of 12000 by 9000 twips, which is 800 by 600 pixels at 15 twips each, with
        // an 800 by 600 client.
        const auto d = CalcularDisposicion(12000, 9000, 800, 600);
        QVERIFY(d.filas);
        const auto& f = *d.filas;
        QCOMPARE(f.arriba[0], 270.0);
        QCOMPARE(f.arriba[13], 7470.0);
        // The row tops checked here are evenly spaced: (7470 - 270) / 13 = 553.846 twips per row,
        // so row 1 is 270 + 553.846 = 823.85 and row 9 is 270 + 9 × 553.846 = 5254.6.
        QVERIFY(qAbs(f.paso - 553.846f) < 0.01);
        QVERIFY(qAbs(f.arriba[1] - 823.85) < 0.01);   // LFecha
        QVERIFY(qAbs(f.arriba[9] - 5254.6) < 0.05);   // LNombre, LPoblacion, LQSLManager
        // Row 12 follows the same step: 270 + 12 × 553.846 = 6916.15.
        QVERIFY(qAbs(f.arriba[12] - 6916.2) < 0.05);  // LQSOCompleto
        QCOMPARE(f.arribaAceptar, 7035.0);
        QVERIFY(qAbs(f.altoPanel - 4873.8) < 0.05);
        QVERIFY(qAbs(f.altoRejilla - 4123.8) < 0.05);
        QVERIFY(d.anchos);
        const auto& a = *d.anchos;
        QCOMPARE(a.izquierdaAceptar, 10140.0);
        QCOMPARE(a.anchoPanel, 7060.0);
        QCOMPARE(a.anchoRejilla, 6690.0);
        QCOMPARE(a.anchoBandas, 6360.0);
        QCOMPARE(a.anchoAvisoDXCC, 6660.0);
        QCOMPARE(a.anchoZona, 5360.0);
        // The frame's size is the client's less 6 pixels across and 32 down: 800 - 6 = 794 and 600
        // - 32 = 568.
        QCOMPARE(d.anchoMarco, std::optional<int>(794));
        QCOMPARE(d.altoMarco, std::optional<int>(568));
    }

    // Each row sits on one side of a threshold, so a change to any limit in CalcularDisposicion
    // shows up here.
    void disposicionBordes_data() {
        QTest::addColumn<double>("ancho");
        QTest::addColumn<double>("alto");
        QTest::addColumn<int>("anchoCliente");
        QTest::addColumn<int>("altoCliente");
        QTest::addColumn<bool>("marcoAncho");
        QTest::addColumn<bool>("marcoAlto");
        QTest::addColumn<bool>("filas");
        QTest::addColumn<bool>("anchos");
        // 632 by 407 is the smallest client that still gets both the rows and the widths
        // recomputed; one pixel less in either direction drops the matching part.
        QTest::newRow("design size spreads and stretches")
            << 9600.0 << 6780.0 << 632 << 407 << true << true << true << true;
        QTest::newRow("631 wide keeps the widths") << 9585.0 << 6780.0 << 631 << 407 << true << true << true << false;
        QTest::newRow("406 high keeps the rows") << 9600.0 << 6765.0 << 632 << 406 << true << true << false << true;
        // The frame's width is only set when the outer width is above 4800 twips, as the 4801 row
        // shows.
        QTest::newRow("outer width 4800 keeps the frame's width")
            << 4800.0 << 6780.0 << 312 << 407 << false << true << true << false;
        QTest::newRow("outer width 4801 sets it") << 4801.0 << 6780.0 << 312 << 407 << true << true << true << false;
        // At an outer height of 2500 both the frame's height and the rows are left alone, while
        // the widths still follow the design width.
        QTest::newRow("outer height 2500 keeps the frame's height")
            << 9600.0 << 2500.0 << 632 << 122 << true << false << false << true;
    }
    void disposicionBordes() {
        QFETCH(double, ancho);
        QFETCH(double, alto);
        QFETCH(int, anchoCliente);
        QFETCH(int, altoCliente);
        const auto d = CalcularDisposicion(ancho, alto, anchoCliente, altoCliente);
        QTEST(d.anchoMarco.has_value(), "marcoAncho");
        QTEST(d.altoMarco.has_value(), "marcoAlto");
        QTEST(d.filas.has_value(), "filas");
        QTEST(d.anchos.has_value(), "anchos");
        // Whenever a frame size is given it obeys the same offsets as in disposicionFilas, e.g.
        // 632 - 6 = 626 and 407 - 32 = 375.
        if (d.anchoMarco) QCOMPARE(*d.anchoMarco, anchoCliente - 6);
        if (d.altoMarco) QCOMPARE(*d.altoMarco, altoCliente - 32);
    }

    // The window resized by the user: every part of a row follows the row,
    // and the size is stored, 0 and 0 when maximised.
    void redimensionar() {
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        // The menu bar's height is added so that the client area below it gets the 555 pixels
        // asked for.
        const int altoMenu = w.Menu->sizeHint().height();
        // An outer size of 12000 by 9000 twips.
        w.resize(792, altoMenu + 555);
        // The layout is applied when the resize event is handled, so events must run before any
        // position is read.
        QCoreApplication::processEvents();
        auto top = [&](const char* n) { return vb::Top(Campo(w, n)); };
        QVERIFY(qAbs(top("LMiIndicativo") - 7470) <= kPixel);
        QVERIFY(qAbs(top("Label12") - 7470) <= kPixel);
        QVERIFY(qAbs(top("TBMiIndicativo") - 7420) <= kPixel);
        QVERIFY(qAbs(top("Line13") - 7620) <= kPixel);
        // Row 9 holds several labels, all at 5254.6; the text box beside them is again 50 twips
        // higher.
        QVERIFY(qAbs(top("LNombre") - 5254.6) <= kPixel);
        QVERIFY(qAbs(top("LQSLManager") - 5254.6) <= kPixel);
        QVERIFY(qAbs(top("TBPoblacion") - 5204.6) <= kPixel);
        QVERIFY(qAbs(top("LRegNo") - 270) <= kPixel);
        QVERIFY(qAbs(top("Label2") - 270) <= kPixel);
        QVERIFY(qAbs(top("BAceptar") - 7035) <= kPixel);
        QVERIFY(qAbs(vb::Left(Campo(w, "BAceptar")) - 10140) <= kPixel);
        // The tab panel and the DXCC notice take the widths computed in disposicionFilas for the
        // same outer size.
        QVERIFY(qAbs(vb::Width(Campo(w, "SSTab1")) - 7060) <= kPixel);
        QVERIFY(qAbs(vb::Width(Campo(w, "LAvisoDXCC")) - 6660) <= kPixel);
        QCOMPARE(w.Toolbar1->width(), w.width());
        // The outer size is what gets stored, in twips: 800 × 15 = 12000 and 600 × 15 = 9000.
        QCOMPARE(BDConfig.scalar("SELECT AnchoVentana FROM Configuracion").toDouble(), 12000.0);
        QCOMPARE(BDConfig.scalar("SELECT AltoVentana FROM Configuracion").toDouble(), 9000.0);

        // Smaller than the design: the rows and widths stay where they were.
        w.resize(600, altoMenu + 380);
        QCoreApplication::processEvents();
        QVERIFY(qAbs(top("LMiIndicativo") - 7470) <= kPixel);
        // Below the design width the rows stay put but the frame still follows the client: 600 - 6
        // = 594 pixels.
        QCOMPARE(Campo(w, "FAltaQSOs")->width(), 594);

        w.showMaximized();
        // Maximising is applied by the window system later, hence the retrying checks, and a
        // maximised window stores 0 by 0 instead of its size.
        QTRY_VERIFY(w.isMaximized());
        QTRY_COMPARE(BDConfig.scalar("SELECT AnchoVentana FROM Configuracion").toDouble(), 0.0);
        QCOMPARE(BDConfig.scalar("SELECT AltoVentana FROM Configuracion").toDouble(), 0.0);
    }

    // The award items follow table Diplomas: a named slot shows its short
    // name as stored, blanks-only or empty hides it.
    void menusDiplomas() {
        // Slot 1 gets 'WAS', slot 4 a name with a leading blank, slot 5 only blanks and every
        // other slot an empty name.
        e_.Abrir(
            QStringLiteral("UPDATE Diplomas SET DescCorta = CASE Numero WHEN 1 THEN 'WAS' WHEN 4 THEN ' TPEA' "
                           "WHEN 5 THEN '   ' ELSE '' END"));
        WPrincipal& w = e_.Mostrar();
        for (const char* arreglo : {"RDiplomas", "MRDiplomas"}) {
            // Both award arrays, in the summaries menu and in the award menu, are checked with the
            // same indexes.
            auto item = [&](int i) { return w.Item(vb::ElementName(QString::fromLatin1(arreglo), i)); };
            // Items 0 to 3 are fixed summaries, shown whatever the table holds.
            for (int i = 0; i < 4; ++i) QVERIFY2(item(i)->isVisible(), arreglo);
            QVERIFY(item(50)->isSeparator());
            QVERIFY(item(51)->isVisible());
            // Award items start after the separator at 50, so slot n is item 50 + n: item 51 is
            // slot 1.
            QCOMPARE(item(51)->text(), QStringLiteral("WAS"));
            // The leading blank is kept as stored; only names made of blanks alone hide their
            // item, as item 55 for slot 5 shows.
            QCOMPARE(item(54)->text(), QStringLiteral(" TPEA"));
            for (int i : {52, 53, 55, 56, 57, 58, 59, 60}) QVERIFY(!item(i)->isVisible());
        }
        // The award menu takes its title from item 10 of the summaries menu, and each award copy
        // takes its caption from its twin.
        QCOMPARE(w.MDiplomas->title(), w.Control<QMenu>("Resumenes(10)")->title());
        QCOMPARE(w.Item("MRDiplomas(1)")->text(), w.Item("RDiplomas(1)")->text());

        // The award slots changed elsewhere: one call brings the form and the menus up to date.
        BDConfig.execute(
            "UPDATE Diplomas SET DescCorta = CASE Numero WHEN 10 THEN 'IOTA' WHEN 1 THEN 'WAS' "
            "ELSE '' END");
        // A single call must refresh the global names, the menus and the entry form's fields
        // together.
        w.AplicarCambiosDiplomas();
        // Slot 4 lost its name, so its item is hidden now; slot 10 gained one, so item 60 shows
        // it.
        QVERIFY(!w.Item("RDiplomas(54)")->isVisible());
        QVERIFY(w.Item("MRDiplomas(60)")->isVisible());
        QCOMPARE(w.Item("RDiplomas(60)")->text(), QStringLiteral("IOTA"));
        QCOMPARE(DiplomaDescCorta[10], QStringLiteral("IOTA"));
        // The entry fields go by slot less one, as these checks show: TB(9) is slot 10, now named,
        // and TB(3) is slot 4, now empty.
        QVERIFY(vb::Visible(Campo(w, "TB(9)")));
        QVERIFY(!vb::Visible(Campo(w, "TB(3)")));
        // The slot's label on the form gets the short name followed by a colon.
        QCOMPARE(Leer(w, "LP(32)"), QStringLiteral("IOTA:"));
    }

    // Every item is named and captioned, and either has a command and is
    // enabled, or is disabled; the items whose windows exist have theirs.
    void itemsConOrdenODeshabilitados() {
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        const QList<QAction*> items = w.Items();
        // The count only guards against the item list coming back empty or cut short.
        QVERIFY(items.size() > 100);
        for (QAction* a : items) {
            QVERIFY2(!a->objectName().isEmpty(), qPrintable(a->text()));
            // A free award slot's item is hidden and has no caption.
            if (a->isVisible()) QVERIFY2(!a->text().isEmpty(), qPrintable(a->objectName()));
            // An enabled item without a handler would do nothing when chosen, so every enabled
            // item must have one.
            if (a->isEnabled()) QVERIFY2(w.TieneOrden(a->objectName()), qPrintable(a->objectName()));
        }
        // Items whose command is always there, with or without a station on screen.
        for (const char* n : {"Inicializar",
                              "CompactarBD",
                              "RecalcularRegistros",
                              "AccesoPorIndicativo",
                              "AccesoPorFecha",
                              "AccesoPorRegistro",
                              "AccesoPorCuadricula",
                              "HojearLog",
                              "HojearLogFinal",
                              "Imprimir",
                              "Salir",
                              "ImportarEALog",
                              "ImportarCT",
                              "ImportarLogPlus",
                              "ImportLogIt",
                              "ImportKingWin",
                              "ImportKonXX5XD",
                              "ImportarLog40",
                              "ImportLogEQF",
                              "ImportXX7XF",
                              "ImportXX8XG",
                              "ImportXX1XH",
                              "BorrarDatos",
                              "DeshacerCambios",
                              "EditarAnterior",
                              "DatosEstacion",
                              "ImpresionEtiqQSL",
                              "OpcIdioma",
                              "FechaHoraAuto",
                              "OpcionesPrograma",
                              "OrdenEntrada",
                              "OpcionesImpresion",
                              "SelecImpresora",
                              "CopiaSeguridad",
                              "AcercaDe",
                              "MapaCuadriculas",
                              "Resumenes(1)",
                              "Resumenes(2)",
                              "MImpresiones(3)",
                              "DirInicializar",
                              "DirAccIndicativo",
                              "DirAccNombre",
                              "DirAnyadir",
                              "MImpresiones(7)",
                              "MImpresiones(8)",
                              "MImpresiones(9)",
                              "ImprDirecc",
                              "MImpresiones(11)",
                              "MImpresiones(12)",
                              "MImpresiones(13)",
                              "ImprEtiqDirecc",
                              "AcIndicativo",
                              "AcLocator",
                              "HojearIndicativoBDVHF",
                              "HojearCuadriculaBDVHF",
                              "ActBd",
                              "ExportarADIF",
                              "ImportADIF"})
            QVERIFY2(w.Item(n)->isEnabled(), n);
        // The commands on the station on screen wait for a call sign.
        for (const char* n : {"MapaQSO", "DirAccQSO", "VHFDBAccQSO", "MImpresiones(1)"})
            QVERIFY2(!w.Item(n)->isEnabled(), n);
        // Windows not in the program yet.
        // The programs of the folder dialog, each once its import is there.
        for (const ItemWImport& i : ItemsWImport())
            QVERIFY2(w.Item(i.item)->isEnabled() == ProgramaDisponible(QLatin1String(i.programa)), i.item);
        // The import items checked here have to be enabled whatever ItemsWImport reports for other
        // programs.
        QVERIFY(w.Item("ImportTCC")->isEnabled());
        QVERIFY(w.Item("ImportURELOC")->isEnabled());
        for (const char* n : {"ImportarHamIII", "ImportarUKWTest", "ImportFASTLOG"}) QVERIFY2(w.Item(n)->isEnabled(), n);
        // A summary item lights up with its summary's procedure (award items
        // of named slots only: Qt disables a hidden item).
        const std::pair<const char*, const char*> resumenes[] = {
            {"Resumenes(4)", "QSOs"},         {"Resumenes(5)", "ActivityDX"},
            {"Resumenes(7)", "Iniciales"},    {"Resumenes(8)", "Cuadriculas"},
            {"Resumenes(9)", "Aperturas"},    {"RDiplomas(0)", "Prefijos"},
            {"MRDiplomas(3)", "Continentes"}, {"RDiplomas(51)", "Diploma01"},
            {"MRDiplomas(51)", "Diploma01"},  {"EstadisticasPropa", "EstadisticasPropa"},
            {"ListarLibro", "Listado"},       {"MImpresiones(2)", "Etiquetas"},
        };
        // A hidden award slot keeps its handler; Qt reports a hidden item as disabled.
        for (const auto& [item, resumen] : resumenes) {
            // The handler follows the summary even for hidden slots; enabled state is compared
            // only on visible items, since a hidden action reports itself disabled.
            QVERIFY2(w.TieneOrden(QString::fromLatin1(item)) == HayResumen(resumen), item);
            if (w.Item(item)->isVisible()) QVERIFY2(w.Item(item)->isEnabled() == HayResumen(resumen), item);
        }

        // A call typed enables the station's commands that have a window.
        Poner(w, "TBIndicativo", "EA3XYZ");
        // Typing a call enables these three station items; MapaQSO is not checked again after the
        // call is typed.
        QVERIFY(w.Item("VHFDBAccQSO")->isEnabled());
        QVERIFY(w.Item("MImpresiones(1)")->isEnabled());
        QVERIFY(w.Item("DirAccQSO")->isEnabled());

        // A command given later enables its item and its toolbar button.
        int veces = 0;
        // Connecting a handler after the window is built must enable both the menu item and the
        // toolbar button sharing its command.
        w.ConectarMenu("DirAccIndicativo", [&] { ++veces; });
        QVERIFY(w.Item("DirAccIndicativo")->isEnabled());
        QVERIFY(w.Boton("DireccIndic")->isEnabled());
        QTest::mouseClick(w.Boton("DireccIndic"), Qt::LeftButton);
        w.Item("DirAccIndicativo")->trigger();
        // One count from the button click and one from the trigger show that both paths reach the
        // same handler.
        QCOMPARE(veces, 2);
    }

    void atajos_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("atajo");
        const std::pair<const char*, QKeySequence> filas[] = {
            {"AccesoPorIndicativo", QKeySequence(Qt::Key_F5)},
            {"AccesoPorCuadricula", QKeySequence(Qt::Key_F8)},
            {"HojearLog", QKeySequence(Qt::CTRL | Qt::Key_F)},
            {"HojearLogFinal", QKeySequence(Qt::CTRL | Qt::Key_L)},
            {"Imprimir", QKeySequence(Qt::CTRL | Qt::Key_P)},
            {"Salir", QKeySequence(Qt::Key_F3)},
            {"EditarAnterior", QKeySequence(Qt::CTRL | Qt::Key_E)},
            {"OpcionesPrograma", QKeySequence(Qt::CTRL | Qt::Key_O)},
            {"FechaHoraAuto", QKeySequence(Qt::Key_F4)},
            {"MapaQSO", QKeySequence(Qt::Key_F9)},
            {"MImpresiones(1)", QKeySequence(Qt::Key_F12)},
            {"MImpresiones(5)", QKeySequence(Qt::CTRL | Qt::Key_Q)},
            {"DirAccQSO", QKeySequence(Qt::Key_F11)},
            {"VHFDBAccQSO", QKeySequence(Qt::CTRL | Qt::Key_F11)},
            {"AcIndicativo", QKeySequence(Qt::CTRL | Qt::Key_F5)},
            {"AcLocator", QKeySequence(Qt::CTRL | Qt::Key_F8)},
            {"IndiceAyuda", QKeySequence(Qt::Key_F1)},
        };
        // The item's own name serves as the row tag, so a failure names the item.
        for (const auto& [item, atajo] : filas) QTest::newRow(item) << QString::fromLatin1(item) << atajo;
    }
    void atajos() {
        QFETCH(QString, item);
        QFETCH(QKeySequence, atajo);
        e_.Abrir();
        // The shortcut is read from the form's instance without showing it, so shortcuts are set
        // when the form is built.
        QCOMPARE(vb::Instance<WPrincipal>().Item(item)->shortcut(), atajo);
    }

    // Sixteen buttons in order, each with its picture and tool tip, running
    // the command of its menu item.
    void barra() {
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        const QStringList claves = {"AccIndic", "AccFecha", "AccReg",       "AccCuad", "DireccIndic", "DireccNom",
                                    "Borrar",   "Deshacer", "EditarUltimo", "MapaQSO", "Direccion",   "BDVHF",
                                    "Etiqueta", "Reloj",    "Salir",        "Ayuda"};
        QStringList vistas;
        // Only buttons carrying a Key property count, so separators and other children of the
        // toolbar are skipped; the list comes back in the order the buttons were created.
        for (QToolButton* b : w.Toolbar1->findChildren<QToolButton*>())
            if (b->property("Key").isValid()) vistas << b->property("Key").toString();
        QCOMPARE(vistas, claves);
        int x = -1;
        for (const QString& clave : claves) {
            QToolButton* b = w.Boton(clave);
            QVERIFY2(b, qPrintable(clave));
            // Positions must grow left to right as well, so the order on screen matches the order
            // of creation.
            QVERIFY2(b->x() > x, qPrintable(clave));
            x = b->x();
            // Every button has to fit inside the window at the design size, not be pushed off the
            // end.
            QVERIFY2(b->isVisible() && b->geometry().right() < w.width(), qPrintable(clave));
            const QImage imagen = b->icon().pixmap(22, 22).toImage();
            QVERIFY2(!imagen.isNull(), qPrintable(clave));
            // The picture was drawn: something in it is not transparent.
            bool dibujo = false;
            // The scan stops at the first pixel with any opacity; an image with no opaque pixel at
            // all fails.
            for (int y = 0; y < imagen.height() && !dibujo; ++y)
                for (int x2 = 0; x2 < imagen.width() && !dibujo; ++x2) dibujo = qAlpha(imagen.pixel(x2, y)) > 0;
            QVERIFY2(dibujo, qPrintable(clave));
            QVERIFY2(!b->toolTip().isEmpty(), qPrintable(clave));
        }
        // The two undo buttons use two different tool tip keys; each must show its own.
        QCOMPARE(w.Boton("Borrar")->toolTip(), T("TTTTBDeshacer"));
        QCOMPARE(w.Boton("Deshacer")->toolTip(), T("TTTTBDeshacer2"));
        QCOMPARE(w.Boton("BDVHF")->toolTip(), T("TTTTBVHFDB"));
        QCOMPARE(w.Boton("AccIndic")->toolTip(), T("TTTTBAccIndic"));
        // An unknown key gives no button, so Boton returns null instead of a stray one.
        QVERIFY(!w.Boton("Nada"));

        // The clock button holds its state and the menu's check mark follows.
        QVERIFY(!w.FechaHoraAuto->isChecked());
        // A real click toggles the button; the menu item's check mark and the stored EstadoReloj
        // (1 on, 0 off) must follow it.
        QTest::mouseClick(w.Boton("Reloj"), Qt::LeftButton);
        QVERIFY(w.Boton("Reloj")->isChecked());
        QVERIFY(w.FechaHoraAuto->isChecked());
        QCOMPARE(BDConfig.scalar("SELECT EstadoReloj FROM Configuracion").toInt(), 1);
        // Calling the handler directly toggles the clock again, back to off.
        w.Toolbar1_ButtonClick("Reloj");
        QVERIFY(!w.FechaHoraAuto->isChecked());
        QCOMPARE(BDConfig.scalar("SELECT EstadoReloj FROM Configuracion").toInt(), 0);

        // "Borrar" clears the form as the menu item does; an unknown key does nothing.
        Rellenar(w);
        // Rellenar puts EA3XYZ in the call field, so an unchanged value shows that the unknown key
        // did nothing.
        w.Toolbar1_ButtonClick("Nada");
        QCOMPARE(Leer(w, "TBIndicativo"), QStringLiteral("EA3XYZ"));
        e_.pitidos = 0;
        QTest::mouseClick(w.Boton("Borrar"), Qt::LeftButton);
        QCOMPARE(Leer(w, "TBIndicativo"), QString());
        // Clearing through the toolbar must not beep, any more than clearing through the menu
        // does.
        QCOMPARE(e_.pitidos, 0);
    }

    // Spanish to English and back: every keyed text changes, the copies too.
    void textosAlCambiarIdioma() {
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        auto elegir = [](bool ingles) {
            // Choosing the language item opens a modal dialog; the hook answers it by ticking one
            // option and pressing Accept, and treats the form it gets as the language dialog.
            vb::SetModalHook([ingles](vb::Form& f) {
                auto& idioma = static_cast<WIdioma&>(f);
                (ingles ? idioma.OBIngles : idioma.OBEspanyol)->click();
                QTest::mouseClick(idioma.BAceptar, Qt::LeftButton);
            });
        };
        Poner(w, "CModo", "FM");
        Poner(w, "CQSOCompleto", "SI");
        // English first and then Spanish again, so both the change and the return are checked
        // against the same keys.
        for (const bool ingles : {true, false}) {
            elegir(ingles);
            w.OpcIdioma->trigger();
            QCOMPARE(Idioma, ingles ? 2 : 1);
            // T reads the current language each time it is called, so every expected text is the
            // one for the language just chosen.
            QCOMPARE(w.Item("Inicializar")->text(), T("PrincipalMenuArchivoInicializar"));
            QCOMPARE(w.Ayuda->title(), T("PrincipalMenuAyuda"));
            QCOMPARE(w.Control<QMenu>("Importar")->title(), T("PrincipalMenuArchivoImportar"));
            QCOMPARE(w.Item("ImportarLog40")->text(), T("PrincipalMenuArchivoImportLog40"));
            QCOMPARE(w.Item("DirInicializar")->text(), T("PrincipalMenuDireccionesBorrar"));
            QCOMPARE(w.MDiplomas->title(), T("MenuDiplomas"));
            QCOMPARE(w.Item("MRDiplomas(2)")->text(), T("PrincipalMenuResumenesResumenZonas"));
            QCOMPARE(w.Boton("Deshacer")->toolTip(), T("TTTTBDeshacer2"));
            QCOMPARE(w.Boton("Ayuda")->toolTip(), T("TTTTBAyuda"));
            QCOMPARE(Leer(w, "LP(15)"), T("LDistancia"));
            QCOMPARE(Leer(w, "LP(17)"), T("LPasoCorto") + ":");
            QCOMPARE(Campo(w, "LPVURL")->toolTip(), T("TTTLPV"));
            // The texts without a key stay as designed.
            QCOMPARE(w.Item("Resumenes(6)")->text(), QStringLiteral("&MWS (Most Wanted Squares)"));
            QCOMPARE(w.Item("ImportXX1XH")->text(), QStringLiteral("&XX1XH"));
            // What the entry lists held is kept in the new language.
            QCOMPARE(Leer(w, "CModo"), QStringLiteral("FM"));
            // The choice in a translated list is kept by position, so Spanish SI becomes YES in
            // English and SI again on the way back.
            QCOMPARE(Leer(w, "CQSOCompleto"), ingles ? QStringLiteral("YES") : QStringLiteral("SI"));
        }
    }

    // Emptying the log asks twice with No as the default; refused at either
    // question nothing changes, done it keeps the QSL queue.
    void inicializarLog_data() {
        // Answers fed in turn to the Yes/No boxes, the number of boxes expected, and whether the
        // log ends up empty.
        QTest::addColumn<QList<int>>("respuestas");
        QTest::addColumn<int>("preguntas");
        QTest::addColumn<bool>("vaciado");
        QTest::newRow("refused at the first question") << QList<int>{vb::vbNo} << 1 << false;
        QTest::newRow("refused at the second question") << QList<int>{vb::vbYes, vb::vbNo} << 2 << false;
        QTest::newRow("two Yes") << QList<int>{vb::vbYes, vb::vbYes} << 2 << true;
    }
    void inicializarLog() {
        QFETCH(QList<int>, respuestas);
        QFETCH(int, preguntas);
        QFETCH(bool, vaciado);
        e_.Abrir();
        // Three contacts with numbering left to the table, so the next number shown is 4.
        for (const char* f : {"2024-01-05 10:00:00", "2024-02-07 11:00:00", "2024-03-09 12:00:00"})
            AnyadirContacto(QString::fromLatin1(f), "DL1ABC");
        // One locator row and one DXCC row, so it can be checked that emptying the log clears the
        // statistics tables too.
        BDLog.execute(
            "INSERT INTO locators (Banda, Locator, TipoPropa, NroQSOs, NroConfirmaciones) "
            "VALUES ('2 m.', 'JO62', 'T', 3, 0)");
        BDLog.execute(
            "INSERT INTO EntidadesDXCC (Banda, DXCC, TipoPropa, NroQSOs, NroConfirmaciones) "
            "VALUES ('2 m.', '230', 'T', 3, 0)");
        // One queued QSL request, which must survive in every case.
        BDLog.execute(
            "INSERT INTO ColaQSLs (Indicativo, FechaHora, Modo) VALUES ('DL1ABC', '2024-01-05 10:00:00', "
            "'SSB')");
        WPrincipal& w = e_.Mostrar();
        QCOMPARE(vb::Trim(Leer(w, "LVRegNo")), QStringLiteral("4"));
        Rellenar(w);
        Responder();
        // Responder is called first because it clears the queue; the answers come after.
        respuestas_.assign(respuestas.begin(), respuestas.end());
        w.Item("Inicializar")->trigger();
        QCOMPARE(preguntas_.size(), preguntas);
        QCOMPARE(preguntas_[0].text, T("SeguroInicializar?"));
        for (const auto& p : preguntas_) {
            // Every question defaults to No, the second button, so pressing Enter never empties
            // the log.
            QCOMPARE(p.style & vb::vbDefaultButton2, int(vb::vbDefaultButton2));
            QCOMPARE(p.title, T("Atencion"));
        }
        if (preguntas > 1) QCOMPARE(preguntas_[1].text, T("SeguroInicializar2?"));
        // The QSL queue keeps its row whether the log was emptied or not.
        QCOMPARE(Contar(BDLog, "ColaQSLs"), 1);
        if (!vaciado) {
            QCOMPARE(Contar(BDLog, "Log"), 3);
            QCOMPARE(Contar(BDLog, "locators"), 1);
            QCOMPARE(Leer(w, "TBIndicativo"), QStringLiteral("EA3XYZ"));
            // A refusal leaves the log, the statistics and the form exactly as they were.
            return;
        }
        QCOMPARE(Contar(BDLog, "Log"), 0);
        QCOMPARE(Contar(BDLog, "locators"), 0);
        QCOMPARE(Contar(BDLog, "EntidadesDXCC"), 0);
        // After emptying, numbering starts again at 1 and the form is cleared.
        QCOMPARE(vb::Trim(Leer(w, "LVRegNo")), QStringLiteral("1"));
        QCOMPARE(Leer(w, "TBIndicativo"), QString());
        QCOMPARE(e_.mensajes.last().text, T("LogInicializado"));
        QCOMPARE(e_.mensajes.last().style & vb::vbInformation, int(vb::vbInformation));
        // The next contact stored gets the number shown.
        Rellenar(w);
        w.BAceptar_Click();
        // The first contact stored after emptying gets number 1, matching what the form showed.
        QCOMPARE(BDLog.scalar("SELECT NroRegistro FROM Log").toInt(), 1);
    }

    // Renumbering a log with gaps: 1 to n in date order, equal times in the
    // old order, and the next number shown is n + 1.
    void renumerarLog() {
        e_.Abrir();
        // Numbers 3, 7, 12 and 10 leave gaps, and the last two contacts share one time.
        AnyadirContacto("2024-03-01 10:00:00", "EA1AAA", 3);
        AnyadirContacto("2024-01-01 10:00:00", "EA2BBB", 7);
        AnyadirContacto("2024-02-01 10:00:00", "EA3CCC", 12);
        AnyadirContacto("2024-02-01 10:00:00", "EA4DDD", 10);
        WPrincipal& w = e_.Mostrar();
        // The number shown is the highest plus one: 12 + 1 = 13.
        QCOMPARE(vb::Trim(Leer(w, "LVRegNo")), QStringLiteral("13"));
        Rellenar(w, "EA9ZZZ");
        Responder();
        // One Yes is enough: renumbering asks only once.
        respuestas_ = {vb::vbYes};
        w.Item("RecalcularRegistros")->trigger();
        QCOMPARE(preguntas_.size(), 1);
        QCOMPARE(preguntas_[0].text, T("SeguroCompactar?"));
        // This question defaults to Yes, unlike the questions for emptying the log.
        QCOMPARE(preguntas_[0].style & vb::vbDefaultButton2, 0);
        QStringList orden;
        db::Statement st(BDLog.connection(), "SELECT NroRegistro, Estacion FROM Log ORDER BY NroRegistro");
        while (st.step()) orden << st.value(0).toString() + " " + st.value(1).toString();
        // By time EA2BBB comes first and EA1AAA last; EA4DDD and EA3CCC share a time and keep the
        // order of their old numbers, 10 before 12, not the order they were inserted in.
        QCOMPARE(orden, QStringList({"1 EA2BBB", "2 EA4DDD", "3 EA3CCC", "4 EA1AAA"}));
        // Four contacts now, so the next number shown is 4 + 1 = 5.
        QCOMPARE(vb::Trim(Leer(w, "LVRegNo")), QStringLiteral("5"));
        QCOMPARE(e_.mensajes.last().text, T("RecalculoFinalizado"));
        // The entry form is left as it was.
        QCOMPARE(Leer(w, "TBIndicativo"), QStringLiteral("EA9ZZZ"));
    }

    // Compacting an empty log must still finish, report it and leave all four databases open for
    // use afterwards.
    void compactarLogVacio() {
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        Responder();
        respuestas_ = {vb::vbYes};
        w.Item("CompactarBD")->trigger();
        QCOMPARE(preguntas_.size(), 1);
        QCOMPARE(e_.mensajes.last().text, T("CompactacionFinalizada"));
        QVERIFY(BDLog.isOpen() && BDConfig.isOpen() && BDDirecc.isOpen() && BDTablas.isOpen());
        QCOMPARE(vb::Trim(Leer(w, "LVRegNo")), QStringLiteral("1"));
    }

    // Emptying the address book keeps only its built-in entry.
    void inicializarAgenda_data() {
        QTest::addColumn<QList<int>>("respuestas");
        QTest::addColumn<bool>("vaciada");
        QTest::newRow("refused at the second question") << QList<int>{vb::vbYes, vb::vbNo} << false;
        QTest::newRow("two Yes") << QList<int>{vb::vbYes, vb::vbYes} << true;
    }
    void inicializarAgenda() {
        QFETCH(QList<int>, respuestas);
        QFETCH(bool, vaciada);
        e_.Abrir();
        // Two entries added on top of what a fresh address book holds, so the count taken next
        // includes any built-in entry.
        BDDirecc.execute("INSERT INTO Direcc (Indicativo, Nombre) VALUES ('DL1ABC', 'Hans'), ('EA3XYZ', 'Pere')");
        const qint64 antes = Contar(BDDirecc, "Direcc");
        WPrincipal& w = e_.Mostrar();
        Responder();
        respuestas_.assign(respuestas.begin(), respuestas.end());
        w.Item("DirInicializar")->trigger();
        // In both rows the first answer is Yes, so the second question is always reached.
        QCOMPARE(preguntas_.size(), 2);
        QCOMPARE(preguntas_[0].text, T("SeguroInicializarDirecc?"));
        QCOMPARE(preguntas_[1].text, T("SeguroInicializarDirecc2?"));
        if (!vaciada) {
            QCOMPARE(Contar(BDDirecc, "Direcc"), antes);
            return;
        }
        QCOMPARE(Contar(BDDirecc, "Direcc"), 1);
        // Only the built-in entry XX9XX survives emptying.
        QCOMPARE(BDDirecc.scalar("SELECT Indicativo FROM Direcc").toString(), QStringLiteral("XX9XX"));
        QCOMPARE(e_.mensajes.last().text, T("DireccInicializado"));
    }

    // The window's image goes to the chosen printer, whole, with no dialog.
    void imprimirVentana() {
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        // Printing is recorded instead of sent to a device; cleanup removes the recorder again.
        vb::RecordingPrinter& impresora = vb::RecordPrinting();
        w.Item("Imprimir")->trigger();
        QCOMPARE(impresora.documentsEnded, 1);
        QCOMPARE(impresora.pictures.size(), size_t(1));
        const auto& imagen = impresora.pictures.front();
        // The picture keeps the window's pixel size and is placed within the page width with the
        // window's width-to-height ratio.
        QCOMPARE(imagen.pixels, w.size());
        QVERIFY(imagen.x >= 0 && imagen.x + imagen.width <= impresora.Width());
        QVERIFY(imagen.width > 0 && qAbs(imagen.width / imagen.height - double(w.width()) / w.height()) < 0.01);
        // A job that prints normally shows no message.
        QVERIFY(e_.mensajes.isEmpty());

        // A failing printer is told in a message; the window stays.
        impresora.failEndDocWith = vb::kErrPrinter;
        w.Item("Imprimir")->trigger();
        QCOMPARE(e_.mensajes.size(), 1);
        QVERIFY(e_.mensajes.last().text.startsWith(T("ErrorImprimirVentana")));
        QVERIFY(w.isVisible());

        // A job the user cancelled is not reported.
        impresora.failEndDocWith = vb::kErrPrintCancelled;
        w.Item("Imprimir")->trigger();
        QCOMPARE(e_.mensajes.size(), 1);
    }

    // The help menu asks the help window for its contents, its search and its
    // page on the help; the web pages open in the browser in the language.
    void ayudaYPaginasWeb_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("carpeta");
        // The folder each language's web pages are expected to use; Catalan, 3, has none of its
        // own and falls back to the Spanish pages.
        QTest::newRow("Spanish") << 1 << "ayuda/es/";
        QTest::newRow("English") << 2 << "ayuda/en/";
        QTest::newRow("Catalan reads the Spanish pages") << 3 << "ayuda/es/";
    }
    void ayudaYPaginasWeb() {
        QFETCH(int, idioma);
        QFETCH(QString, carpeta);
        // The language is set in the stored configuration and in the global, and the text cache is
        // emptied so that lookups use the new language.
        e_.Abrir(QStringLiteral("UPDATE Configuracion SET Idioma = %1").arg(idioma));
        Idioma = idioma;
        VaciarCacheTextos();
        // The addresses the program ships.
        QDir(e_.carpeta->path()).mkpath("ayuda");
        // The table of web addresses is copied into the test's folder, where the window reads it.
        QVERIFY(QFile::copy(QDir(StagingFolder()).filePath("ayuda/web.tsv"), e_.carpeta->file("ayuda/web.tsv")));
        WPrincipal& w = e_.Mostrar();
        QList<vb::HelpRequest::Kind> pedidos;
        // Help requests and process launches are only recorded; the process responder answers 1 to
        // each.
        vb::SetHelpRequestHook([&](const vb::HelpRequest& r) { pedidos << r.kind; });
        QList<QUrl> abiertas;
        vb::SetProcessResponder([&](const vb::ProcessRecord& r) {
            if (r.kind == vb::ProcessRecord::Open) abiertas << r.url;
            return 1;
        });
        w.Item("ComoUsarLaAyuda")->trigger();
        w.Item("IndiceAyuda")->trigger();
        w.Item("BuscarAyuda")->trigger();
        // The toolbar's help button and F1 in an entry field both ask for the contents, like the
        // index item.
        w.Toolbar1_ButtonClick("Ayuda");
        QTest::keyClick(Campo(w, "TBIndicativo"), Qt::Key_F1);
        // The hooks are removed before comparing, so a failed check does not leave them installed.
        vb::SetHelpRequestHook({});
        QCOMPARE(pedidos, (QList<vb::HelpRequest::Kind>{vb::HelpRequest::HelpOnHelp, vb::HelpRequest::Contents,
                                                        vb::HelpRequest::Search, vb::HelpRequest::Contents,
                                                        vb::HelpRequest::Contents}));
        for (const char* item : {"SitioWeb", "ComunidadUsuarios", "SitioWebXX9XX"}) w.Item(item)->trigger();
        vb::SetProcessResponder({});
        QCOMPARE(abiertas.size(), 3);
        // Only the first and third pages are checked against the language folder; the second is
        // compared with its address as the table gives it.
        QVERIFY2(abiertas[0].toString().contains(carpeta), qPrintable(abiertas[0].toString()));
        QVERIFY2(abiertas[2].toString().contains(carpeta), qPrintable(abiertas[2].toString()));
        QCOMPARE(abiertas[0].toString(), QUrl::fromUserInput(DireccionWeb("SitioWeb")).toString());
        QCOMPARE(abiertas[1].toString(), QUrl::fromUserInput(DireccionWeb("ComunidadUsuarios")).toString());
        QVERIFY(e_.mensajes.isEmpty());
    }

    // With MAREL_CAPTURAS naming a folder, the window at its design size and
    // maximised, with a menu open, is saved there in Spanish and English.
    void capturas_data() {
        QTest::addColumn<int>("idioma");
        QTest::newRow("es") << 1;
        QTest::newRow("en") << 2;
    }
    void capturas() {
        const QString carpeta = qEnvironmentVariable("MAREL_CAPTURAS");
        // Without the variable there is nowhere to save the images, so the test is skipped.
        if (carpeta.isEmpty()) QSKIP("no MAREL_CAPTURAS folder");
        QFETCH(int, idioma);
        e_.Abrir(QStringLiteral("UPDATE Configuracion SET Idioma = %1").arg(idioma));
        Idioma = idioma;
        VaciarCacheTextos();
        // The rest of the start-up sequence runs so that the pictures show the window as a user
        // would see it after starting.
        SecuenciaFinalArranque();
        BDConfig.execute(
            "UPDATE Diplomas SET DescCorta = CASE Numero WHEN 1 THEN 'WAS' WHEN 2 THEN 'TPEA' ELSE '' END");
        WPrincipal& w = e_.Mostrar();
        Rellenar(w, "DL1ABC");
        // Focus enters the call field and then moves on, so whatever the window does when focus
        // moves is done before the picture is taken.
        Campo(w, "TBIndicativo")->setFocus();
        Campo(w, "TBControlEnv")->setFocus();
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        QTest::qWait(100);
        w.grab().save(QStringLiteral("%1/menus_%2_diseno.png").arg(carpeta, tag));
        for (QMenu* menu : {w.Archivo, w.Configuracion, w.TextoResumenes, w.Impresiones, w.Ayuda}) {
            // Making a menu's title active opens its drop-down; the whole screen is grabbed
            // because the open menu is a separate pop-up window that grabbing the main window
            // alone would not include.
            w.Menu->setActiveAction(menu->menuAction());
            QTest::qWait(150);
            QPixmap p = w.screen()->grabWindow(0);
            p.save(QStringLiteral("%1/menus_%2_%3.png").arg(carpeta, tag, menu->objectName()));
            menu->hide();
        }
        // Without a window manager a maximised window keeps its size: it gets the screen's.
        w.showMaximized();
        QTest::qWait(300);
        // If maximising did not take effect, the window is given the screen's available area by
        // hand.
        if (w.width() < w.screen()->availableGeometry().width()) w.setGeometry(w.screen()->availableGeometry());
        QTest::qWait(300);
        w.grab().save(QStringLiteral("%1/menus_%2_max.png").arg(carpeta, tag));
    }
};

MAREL_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
