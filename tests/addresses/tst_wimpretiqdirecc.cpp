/*
 * Drives the address label windows WImprEtiqDirecc and WImprEtiqDireccLibre, plus the label format
 * window WConfigImprEtiqDirecc, through Qt Test slots. init picks label type 2 without the last
 * row, so the default count is 21 for one sheet. Tests set the hand-over globals and label
 * settings, open a window, then check captions, help ids, the type text, the count box, sample
 * size and the texts caught by the recording printer. One test prints to a real PDF and reads word
 * positions back with the external pdftotext tool. The format window is scripted through the
 * fixture's modales map; after it closes, the label window reads everything again.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "AgendaDePrueba.h"
#include "ImpresionDireccDePrueba.h"
#include "PruebaPrincipal.h"
#include "addresses/AjusteTexto.h"
#include "addresses/EtiquetasDireccion.h"
#include "addresses/FormatoDireccion.h"
#include "addresses/MarcoMuestraDireccion.h"
#include "addresses/WConfigImprEtiqDirecc.h"
#include "addresses/WImprEtiqDirecc.h"
#include "addresses/WImprEtiqDireccLibre.h"
#include "core/Textos.h"
#include "platform/Controls.h"
#include "platform/Printer.h"
#include "qsl/GeometriaEtiquetas.h"

using namespace direcc;

namespace {

// Counts the recorded print calls whose text equals texto exactly. Each label prints the call sign
// once, so Veces(p, call sign) gives the number of labels printed.
int Veces(const vb::RecordingPrinter& p, const QString& texto) {
    int n = 0;
    for (const auto& t : p.texts) n += t.text == texto;
    return n;
}

}  // namespace

class TestWImprEtiqDirecc : public QObject {
    Q_OBJECT

    std::unique_ptr<AgendaDePrueba> a_;

private slots:
    void init() {
        a_ = std::make_unique<AgendaDePrueba>();
        ImprDirPcpal = false;
        // Type 2 with CIEDUltimaLinea 0 leaves out the last row of the sheet, so the default count
        // is 21 rather than the 24 the full sheet holds.
        PonerAjuste("CIEDTipoEtiq", 2);
        PonerAjuste("CIEDUltimaLinea", 0);
    }
    void cleanup() {
        vb::SetPrinter(nullptr);
        a_.reset();
    }

    // Which address, caption and help page the hand-over chooses.
    void theSource_data() {
        QTest::addColumn<QString>("accion");
        QTest::addColumn<bool>("principal");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("ayuda");
        QTest::addColumn<QStringList>("textos");
        const QStringList pcpal{"EA4XYZ", "Luis", "Calle Mayor 1", "28001 Madrid", "", "Spain"};
        const QStringList sec{"EA4XYZ", "Luis", "Apartado 7", "44001 Teruel", "Aragon", "Espana"};
        const QStringList oneil{"EI2ABC", "Pat O'Neil", "Cork", "", "", ""};
        QTest::newRow("main") << "" << true << "WImprEtiqDireccPcpal" << 53 << pcpal;
        QTest::newRow("secondary") << "" << false << "WImprEtiqDireccSec" << 54 << sec;
        QTest::newRow("Consultar is an own address") << "Consultar" << true << "WImprEtiqDireccPcpal" << 53 << pcpal;
        QTest::newRow("agenda in lower case too") << "agenda" << false << "WImprEtiqDireccSec" << 54 << sec;
        QTest::newRow("the book, an apostrophe, help of the main address")
            << "Agenda" << true << "WImprEtiqDireccAgenda" << 53 << oneil;
        QTest::newRow("the book, help of the secondary address")
            << "Agenda" << false << "WImprEtiqDireccAgenda" << 54 << oneil;
    }

    void theSource() {
        QFETCH(QString, accion);
        QFETCH(bool, principal);
        QFETCH(QString, caption);
        QFETCH(int, ayuda);
        QFETCH(QStringList, textos);
        // Both the own addresses and the small book are loaded, so each row picks among real data.
        DireccionesPropias();
        a_->LibroPequenyo();
        AccionDirecc = accion;
        IndicativoDirecc = "EI2ABC";
        NombreDirecc = "Pat O'Neil";
        IdDirecc = a_->oneil;
        ImprDirPcpal = principal;
        WImprEtiqDirecc& w = Abrir<WImprEtiqDirecc>();
        QCOMPARE(w.Caption(), ObtenerTexto(caption));
        QCOMPARE(w.HelpContextID(), ayuda);
        QCOMPARE(w.LTipoEtiq->text(), ObtenerTexto("TipoDeEtiqueta:"));
        QCOMPARE(w.TBNroEtiq->toolTip(), ObtenerTexto("TTTNroEtiq"));
        QCOMPARE(w.BCancelar->toolTip(), ObtenerTexto("TTTBCancelarSolo"));
        QCOMPARE(Captions(w.Muestra()), textos);
        QCOMPARE(w.FMuestra->Muestra()[Lindicativo].caption, textos[EIndicativo]);
        QVERIFY(a_->mensajes.isEmpty());
    }

    // Deliberate mend: an entry gone since it was listed is reported and the
    // window closes, instead of ending the program.
    void aMissingEntryIsReported() {
        AccionDirecc = "Agenda";
        IndicativoDirecc = "ZZ9ZZ";
        NombreDirecc = "Nadie";
        WImprEtiqDirecc& w = vb::Instance<WImprEtiqDirecc>();
        w.Show();
        QVERIFY(!w.isVisible());
        QCOMPARE(a_->Textos(), QStringList{ObtenerTexto("NoRegistros")});
    }

    // The type shown and one sheet's count, with and without the last row.
    void typeAndDefaultCount_data() {
        QTest::addColumn<QVariant>("tipo");
        QTest::addColumn<bool>("ultima");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("cuenta");
        QTest::newRow("type 2, no last row") << QVariant(2) << false << ObtenerTexto("TipoEtiq2") << "21";
        QTest::newRow("type 2, last row") << QVariant(2) << true << ObtenerTexto("TipoEtiq2") << "24";
        QTest::newRow("type 1") << QVariant(1) << true << ObtenerTexto("TipoEtiq1") << "12";
        QTest::newRow("the user sheet") << QVariant(999) << false << ObtenerTexto("TipoEtiqUsuario") << "6";
        // A number without a text: no fixed sheet, so the user sheet.
        QTest::newRow("type 0") << QVariant(0) << true << QString() << "9";
        // Null reads as 0.
        QTest::newRow("Null") << QVariant() << true << QString() << "9";
    }

    void typeAndDefaultCount() {
        QFETCH(QVariant, tipo);
        QFETCH(bool, ultima);
        QFETCH(QString, texto);
        QFETCH(QString, cuenta);
        // User geometry of 3 columns by 3 rows of 60 by 30. It feeds the rows that fall back to
        // the user sheet.
        GeometriaUsuario u;
        u.NroEtiqH = 3;
        u.NroEtiqV = 3;
        u.Alto = 30;
        u.Ancho = 60;
        EscribirGeometriaUsuario(FamiliaEtiquetas::Direccion, u);
        PonerAjuste("CIEDTipoEtiq", tipo);
        PonerAjuste("CIEDUltimaLinea", ultima ? 1 : 0);
        // Both windows share the WEtiquetas base, so the same type text, disabled type box, count
        // and sample size (the sheet plus 500 each way) must hold in each.
        for (auto* w : std::initializer_list<WEtiquetas*>{&Abrir<WImprEtiqDirecc>(), &Abrir<WImprEtiqDireccLibre>()}) {
            QCOMPARE(w->TBTipoEtiq->text(), texto);
            QVERIFY(!w->TBTipoEtiq->isEnabled());
            QCOMPARE(w->TBNroEtiq->text(), cuenta);
            QCOMPARE(w->Muestra().ancho, w->Hoja().Ancho + 500);
            QCOMPARE(w->Muestra().alto, w->Hoja().Alto + 500);
        }
    }

    // Deliberate choice: a sheet that holds no label offers 0 and prints
    // nothing, saying so.
    void aSheetWithoutLabels() {
        // A default GeometriaUsuario holds no labels, so the count is 0. Printing sends no text,
        // shows HojaSinEtiquetasDirecc and keeps the window open.
        PonerAjuste("CIEDTipoEtiq", 999);
        EscribirGeometriaUsuario(FamiliaEtiquetas::Direccion, GeometriaUsuario{});
        WImprEtiqDirecc& w = Abrir<WImprEtiqDirecc>();
        QCOMPARE(w.TBNroEtiq->text(), QString("0"));
        vb::RecordingPrinter& p = vb::RecordPrinting();
        w.BImprimir->click();
        QVERIFY(p.texts.empty());
        QCOMPARE(a_->Textos(), QStringList{ObtenerTexto("HojaSinEtiquetasDirecc")});
        QVERIFY(w.isVisible());
    }

    // The count box: four digits at most, nothing but digits.
    void theCountBox_data() {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("queda");
        QTest::newRow("a letter after 12") << "12a" << "12";
        QTest::newRow("a point is dropped") << "12.5" << "125";
        QTest::newRow("a comma is dropped") << "7,1" << "71";
        QTest::newRow("a fifth digit") << "12345" << "1234";
    }

    void theCountBox() {
        QFETCH(QString, tecleado);
        QFETCH(QString, queda);
        WImprEtiqDirecc& w = Abrir<WImprEtiqDirecc>();
        // The window must be active for the click to give the box real focus. Focus goes first to
        // another control, so the click is a fresh entry into the box.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Entering the box selects the default count, which the first key replaces.
        w.BCambiarFormato->setFocus();
        QTest::mouseClick(w.TBNroEtiq, Qt::LeftButton);
        // Pending events are processed so the selection made on entry is in place before it is
        // read.
        QCoreApplication::processEvents();
        QCOMPARE(w.TBNroEtiq->selectedText(), QString("21"));
        QTest::keyClicks(w.TBNroEtiq, tecleado);
        QCOMPARE(w.TBNroEtiq->text(), queda);
    }

    // The count typed is printed, sheet after sheet, and the window stays.
    void printsTheCountTyped() {
        DireccionesPropias();
        ImprDirPcpal = true;
        WImprEtiqDirecc& w = Abrir<WImprEtiqDirecc>();
        w.TBNroEtiq->setText("23");
        vb::RecordingPrinter& p = vb::RecordPrinting();
        w.BImprimir->click();
        QCOMPARE(Veces(p, "EA4XYZ"), 23);
        QCOMPARE(Veces(p, "Calle Mayor 1"), 23);
        // With 21 labels per sheet, 23 labels put 2 call signs on page 2, and the last text
        // printed is on page 2.
        int segunda = 0;  // 21 on the first sheet, 2 on the next
        for (const auto& t : p.texts) segunda += t.text == "EA4XYZ" && t.page == 2;
        QCOMPARE(segunda, 2);
        QCOMPARE(p.texts.back().page, 2);
        QCOMPARE(p.documentsEnded, 1);
        QVERIFY(w.isVisible());
        // An empty box prints nothing.
        w.TBNroEtiq->clear();
        w.BImprimir->click();
        QCOMPARE(Veces(p, "EA4XYZ"), 23);
        QVERIFY(a_->mensajes.isEmpty());
    }

    // Through the PDF printer: four labels of type 2 at their corners.
    void fourLabelsToAPdf() {
        DireccionesPropias();
        ImprDirPcpal = true;
        QTemporaryDir dir;
        const QString pdf = dir.filePath("etiquetas.pdf");
        // From here printing goes to the PDF file inside the temporary directory, which is removed
        // when dir goes out of scope.
        vb::PrintToPdf(pdf);
        WImprEtiqDirecc& w = Abrir<WImprEtiqDirecc>();
        w.TBNroEtiq->selectAll();
        QTest::keyClicks(w.TBNroEtiq, "4");
        QTest::mouseClick(w.BImprimir, Qt::LeftButton);
        QProcess pdftotext;
        // -bbox makes pdftotext give one word element with xMin and yMin in points for each word.
        // The tool must be on PATH, and the wait is bounded at 30 seconds.
        pdftotext.start("pdftotext", {"-bbox", pdf, "-"});
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString salida = QString::fromUtf8(pdftotext.readAllStandardOutput());
        const QRegularExpression palabra(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>EA4XYZ</word>)re");
        QList<QPointF> esquinas;
        for (auto it = palabra.globalMatch(salida); it.hasNext();) {
            const auto m = it.next();
            esquinas << QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
        }
        QCOMPARE(esquinas.size(), 4);
        // Row by row, each row from the left.
        std::sort(esquinas.begin(), esquinas.end(), [](const QPointF& a, const QPointF& b) {
            return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
        });
        // arriba is the top of the first word minus the top margin in points (twips divided by
        // 20), so the font's offset inside its box cancels out of every y check.
        const GeometriaHoja h = *GeometriaFija(2);
        const double arriba = esquinas[0].y() - h.MargenSup / 20;  // the font's own offset in its box
        for (int k = 0; k < 4; ++k) {
            // k % 3 + 1 is the column and k / 3 + 1 the row, so k = 3 maps to column 1, row 2. The
            // expected x is the corner in twips, raised to at least kMargenMinimoPapel, then
            // divided by 20. Tolerances are 1.5 points across and 1.0 down.
            const EsquinaTwips e = EsquinaRedondeada(h, k % 3 + 1, k / 3 + 1);
            // Deliberate mend: the first column's block starts 4 mm from the paper's edge.
            QVERIFY2(qAbs(esquinas[k].x() - std::max(double(e.x), kMargenMinimoPapel) / 20.) < 1.5,
                     qPrintable(QString("%1: %2 %3").arg(k).arg(esquinas[k].x()).arg(esquinas[k].y())));
            QVERIFY2(qAbs(esquinas[k].y() - arriba - e.y / 20.) < 1.0, qPrintable(QString::number(k)));
        }
    }

    // After the format window the window reads everything again: the address,
    // the type and the count, whether the format was stored or not.
    void reloadsAfterTheFormatWindow_data() {
        QTest::addColumn<bool>("aceptar");
        QTest::newRow("Aceptar") << true;
        QTest::newRow("Cancelar, changes thrown away") << false;
    }

    // The scripted format window switches the country off, picks list index 2 (type 3) and
    // rewrites the main first line, then accepts or cancels. The typed count of 5 never survives.
    // Accept gives type 3 with 20 labels and a sample width of 5953.5 plus 500; Cancel keeps type
    // 2 with 21 and 3969 plus 500. The new first line shows in both cases.
    void reloadsAfterTheFormatWindow() {
        QFETCH(bool, aceptar);
        DireccionesPropias();
        ImprDirPcpal = true;
        WImprEtiqDirecc& w = Abrir<WImprEtiqDirecc>();
        w.TBNroEtiq->setText("5");
        a_->respuestas[ObtenerTexto("DatosModificados")] = vb::vbNo;
        a_->modales["WConfigImprEtiqDirecc"] = [aceptar](vb::Form& f) {
            auto& c = static_cast<WConfigImprEtiqDirecc&>(f);
            c.CB[EPais]->click();
            c.CTipoEtiq->SetListIndex(2);
            BDConfig.execute("UPDATE Configuracion SET DirPcpalLinea1 = 'Calle Nueva 2'");
            (aceptar ? c.BAceptar : c.BCancelar)->click();
        };
        w.BCambiarFormato->click();
        QCOMPARE(a_->abiertas.size(), 1);
        QCOMPARE(w.Muestra()[LPais].visible, !aceptar);
        QCOMPARE(w.TBTipoEtiq->text(), ObtenerTexto(aceptar ? "TipoEtiq3" : "TipoEtiq2"));
        QCOMPARE(w.TBNroEtiq->text(), QString(aceptar ? "20" : "21"));
        QCOMPARE(w.Muestra()[LLinea1].caption, QString("Calle Nueva 2"));
        QCOMPARE(w.Muestra().ancho, (aceptar ? 5953.5 : 3969) + 500);
    }

    void typedAddress() {
        // With the country flag at 0 the country box and label start disabled. The type box must
        // sit inside Frame1, and the help id of this window is 100.
        PonerAjuste("CIEDPaisYdImpr", 0);
        WImprEtiqDireccLibre& w = Abrir<WImprEtiqDireccLibre>();
        QCOMPARE(w.Caption(), ObtenerTexto("WImprEtiqDireccLibre"));
        QCOMPARE(w.HelpContextID(), 100);
        QCOMPARE(w.LLinea11->text(), ObtenerTexto("WDatosEstacionLLinea1"));
        QCOMPARE(w.BCancelar->toolTip(), ObtenerTexto("TTTBCancelar"));
        QCOMPARE(w.TBPais->toolTip(), ObtenerTexto("TTTPaisGen"));
        QCOMPARE(w.TBTipoEtiq->parentWidget(), w.Frame1);
        QVERIFY(!w.TBPais->isEnabled());
        QVERIFY(!w.LPais1->isEnabled());
        QVERIFY(w.TBLinea3->isEnabled());
        // Each keystroke lays the sample out again.
        QTest::keyClicks(w.TBIndicativo, "EA1");
        QTest::keyClicks(w.TBNombre, "Pep");
        const double nombre = w.Muestra()[LNombre].left;
        QTest::keyClicks(w.TBIndicativo, "ABC");
        QVERIFY(w.Muestra()[LNombre].left > nombre);
        QCOMPARE(w.FMuestra->Muestra()[Lindicativo].caption, QString("EA1ABC"));
        w.TBPais->setText("Andorra");
        QVERIFY(!w.Muestra()[LPais].visible);
        // A count of 2 prints the typed name twice, and the country text typed while switched off
        // not at all.
        w.TBNroEtiq->setText("2");
        vb::RecordingPrinter& p = vb::RecordPrinting();
        w.BImprimir->click();
        QCOMPARE(Veces(p, "Pep"), 2);
        QCOMPARE(Veces(p, "Andorra"), 0);
        // The format window switches the country on: the box opens, the typed texts
        // stay, the count goes back to one sheet.
        a_->modales["WConfigImprEtiqDirecc"] = [](vb::Form& f) {
            auto& c = static_cast<WConfigImprEtiqDirecc&>(f);
            c.CB[EPais]->click();
            c.BAceptar->click();
        };
        w.BCambiarFormato->click();
        QVERIFY(w.TBPais->isEnabled());
        QVERIFY(w.LPais1->isEnabled());
        QCOMPARE(w.TBNombre->text(), QString("Pep"));
        QCOMPARE(w.Muestra()[LPais].caption, QString("Andorra"));
        QVERIFY(w.Muestra()[LPais].visible);
        // Accepting the format window also puts the count back to one sheet's 21, replacing the 2
        // typed earlier.
        QCOMPARE(w.TBNroEtiq->text(), QString("21"));
        // And off again: the box closes and keeps its text.
        a_->modales["WConfigImprEtiqDirecc"] = [](vb::Form& f) {
            auto& c = static_cast<WConfigImprEtiqDirecc&>(f);
            c.CB[EPais]->click();
            c.BAceptar->click();
        };
        // A second toggle switches the country off again: the box is disabled but keeps Andorra.
        w.BCambiarFormato->click();
        QVERIFY(!w.TBPais->isEnabled());
        QVERIFY(!w.LPais1->isEnabled());
        QCOMPARE(w.TBPais->text(), QString("Andorra"));
    }

    // A user label larger than the window: the sample keeps its true size,
    // while its frame on screen stops at the window's edge and above the
    // buttons of each of the three label windows.
    void aLargeLabelStaysInsideTheWindows() {
        // A single 200 by 150 user label is larger than each of the three windows.
        PonerAjuste("CIEDTipoEtiq", 999);
        GeometriaUsuario u;
        u.NroEtiqH = 1;
        u.NroEtiqV = 1;
        u.Alto = 150;
        u.Ancho = 200;
        EscribirGeometriaUsuario(FamiliaEtiquetas::Direccion, u);
        WImprEtiqDirecc& w1 = Abrir<WImprEtiqDirecc>();
        WImprEtiqDireccLibre& w2 = Abrir<WImprEtiqDireccLibre>();
        WConfigImprEtiqDirecc& w3 = Abrir<WConfigImprEtiqDirecc>();
        // Each window is paired with the button that its sample frame must stay above.
        const std::pair<vb::Form*, QWidget*> ventanas[] = {{&w1, w1.BImprimir}, {&w2, w2.BImprimir}, {&w3, w3.BAceptar}};
        for (const auto& [ventana, boton] : ventanas) {
            // Only the on-screen frame is clipped: it must lie inside the window's rect and end
            // above the button's top edge.
            const QRect marco = ventana->findChild<MarcoMuestraDireccion*>()->geometry();
            QVERIFY2(ventana->rect().contains(marco), qPrintable(ventana->Name()));
            QVERIFY2(marco.bottom() < boton->geometry().top(), qPrintable(ventana->Name()));
        }
        // The sample keeps the label's real size: 150 becomes 150 * 56.7, plus the same 500 margin
        // the sheet tests use.
        QCOMPARE(w1.Muestra().alto, 150 * 56.7 + 500);
        QCOMPARE(w3.Muestra().ancho, 200 * 56.7 + 500);
    }

    void enterPrintsAndEscCloses() {
        WImprEtiqDireccLibre& w = Abrir<WImprEtiqDireccLibre>();
        vb::RecordingPrinter& p = vb::RecordPrinting();
        w.TBNombre->setFocus();
        QTest::keyClicks(w.TBNombre, "Pep");
        QTest::keyClick(w.TBNombre, Qt::Key_Return);
        // Return prints a whole default sheet: 21 labels, each with the name once.
        QCOMPARE(Veces(p, "Pep"), 21);
        QVERIFY(w.isVisible());
        QTest::keyClick(w.TBNombre, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        // After Escape hid the window, Show starts again with empty boxes.
        w.Show();
        QCOMPARE(w.TBNombre->text(), QString());
    }
};

MAREL_TEST_MAIN(TestWImprEtiqDirecc)
#include "tst_wimpretiqdirecc.moc"
