/*
 * Drives the address printing window WImprDirecc and its typed-address variant WImprDireccLibre
 * through Qt Test slots. Each test sets the hand-over globals (AccionDirecc, IndicativoDirecc,
 * NombreDirecc, IdDirecc, ImprDirPcpal) and settings, opens the window, then checks its caption,
 * help id, the sample labels from Muestra and the texts caught by the recording printer. Modal
 * windows are scripted through the fixture's modales map, keyed by form name. Questions are
 * answered through respuestas, keyed by message text. init must run before each test and cleanup
 * after it, so that no fixture or printer outlives its test.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "BasesDePrueba.h"

#include "AgendaDePrueba.h"
#include "ImpresionDireccDePrueba.h"
#include "PruebaPrincipal.h"
#include "addresses/FormatoDireccion.h"
#include "addresses/MarcoMuestraDireccion.h"
#include "addresses/WConfigImprDirecc.h"
#include "addresses/WImprDirecc.h"
#include "addresses/WImprDireccLibre.h"
#include "core/Textos.h"
#include "platform/Controls.h"
#include "platform/Printer.h"

using namespace direcc;

namespace {

// Gathers the text of every recorded print call, in order, so a test can check with contains
// whether a line reached the paper wherever it was placed.
QStringList Impresos(const vb::RecordingPrinter& p) {
    QStringList t;
    for (const auto& x : p.texts) t << x.text;
    return t;
}

}  // namespace

// Holds the fixture a_, which init builds afresh for each test, so each test gets its own address
// book, message log and modal scripts.
class TestWImprDirecc : public QObject {
    Q_OBJECT

    std::unique_ptr<AgendaDePrueba> a_;

private slots:
    void init() {
        a_ = std::make_unique<AgendaDePrueba>();
        // ImprDirPcpal is a global that survives between tests, so it goes back to false here; a
        // test that wants the main address sets it again.
        ImprDirPcpal = false;
    }
    void cleanup() {
        // The printer installed by RecordPrinting is cleared before the fixture goes, so the next
        // test starts without it.
        vb::SetPrinter(nullptr);
        a_.reset();
    }

    // Each row gives the ImprDirPcpal flag, the caption key, the help id (51 main, 52 secondary)
    // and the six sample captions in the order Captions returns them.
    void ownAddresses_data() {
        QTest::addColumn<bool>("principal");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("ayuda");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("main") << true << "WImprDireccPcpal" << 51
                              << QStringList{"EA4XYZ", "Luis", "Calle Mayor 1", "28001 Madrid", "", "Spain"};
        QTest::newRow("secondary, with the main call sign and the own name")
            << false << "WImprDireccSec" << 52
            << QStringList{"EA4XYZ", "Luis", "Apartado 7", "44001 Teruel", "Aragon", "Espana"};
    }

    void ownAddresses() {
        QFETCH(bool, principal);
        QFETCH(QString, caption);
        QFETCH(int, ayuda);
        QFETCH(QStringList, textos);
        DireccionesPropias();
        ImprDirPcpal = principal;
        // With AccionDirecc empty no book entry is chosen, so the window shows one of the own
        // addresses stored by DireccionesPropias.
        AccionDirecc.clear();
        WImprDirecc& w = Abrir<WImprDirecc>();
        QCOMPARE(w.Caption(), ObtenerTexto(caption));
        QCOMPARE(w.HelpContextID(), ayuda);
        QCOMPARE(w.BCancelar->toolTip(), ObtenerTexto("TTTBCancelarSolo"));
        QCOMPARE(w.FMuestra->Titulo(), ObtenerTexto("WConfigImprDireccFMuestra"));
        QCOMPARE(Captions(w.Muestra()), textos);
        QCOMPARE(w.TextoIndicativo, QString("EA4XYZ"));
        // The sample frame must show the same country text as the window's own sample: label index
        // LPais against textos[EPais].
        QCOMPARE(w.FMuestra->Muestra()[LPais].caption, textos[EPais]);
        // Printing leaves the window open for another envelope.
        vb::RecordingPrinter& p = vb::RecordPrinting();
        w.BImprimir->click();
        w.BImprimir->click();
        // Two clicks end two separate documents, one per envelope.
        QCOMPARE(p.documentsEnded, 2);
        QVERIFY(Impresos(p).contains(textos[ELinea1]));
        QVERIFY(w.isVisible());
        QVERIFY(a_->mensajes.isEmpty());
    }

    void anAddressBookEntryWithAnApostrophe() {
        a_->LibroPequenyo();
        // The row id is bound as a parameter. QSQ gets a value that must never appear on the
        // envelope, so the test can show that this column is not one of the printed lines.
        BDDirecc.execute("UPDATE Direcc SET QSQ = 'Via buro', Linea2 = 'Munster', Pais = 'Ireland' WHERE rowid = ?",
                         {a_->oneil});
        AccionDirecc = "Agenda";
        IndicativoDirecc = "EI2ABC";
        NombreDirecc = "Pat O'Neil";
        IdDirecc = a_->oneil;
        ImprDirPcpal = true;
        WImprDirecc& w = Abrir<WImprDirecc>();
        QCOMPARE(w.Caption(), ObtenerTexto("WImprDireccAgenda"));
        // The help id follows ImprDirPcpal (51) even when the address comes from the book.
        QCOMPARE(w.HelpContextID(), 51);
        QCOMPARE(Captions(w.Muestra()), (QStringList{"EI2ABC", "Pat O'Neil", "Cork", "Munster", "", "Ireland"}));
        vb::RecordingPrinter& p = vb::RecordPrinting();
        w.BImprimir->click();
        QVERIFY(Impresos(p).contains("Pat O'Neil"));
        QVERIFY(!Impresos(p).contains("Via buro"));
    }

    // Two book entries share call sign and name, so only IdDirecc picks gemeloB, whose first line
    // is Figueres. ImprDirPcpal is still false from init, which gives help 52.
    void twinEntriesAreToldApartByTheirRow() {
        a_->LibroPequenyo();
        AccionDirecc = "Agenda";
        IndicativoDirecc = "EA3XYZ";
        NombreDirecc = "Pere";
        IdDirecc = a_->gemeloB;
        WImprDirecc& w = Abrir<WImprDirecc>();
        QCOMPARE(w.Muestra()[LLinea1].caption, QString("Figueres"));
        QCOMPARE(w.HelpContextID(), 52);
    }

    // Deliberate mend: an entry gone since it was listed is reported and the
    // window closes, instead of ending the program.
    void aMissingEntryIsReported() {
        AccionDirecc = "Agenda";
        IndicativoDirecc = "ZZ9ZZ";
        NombreDirecc = "Nadie";
        // Row id 0 matches no entry. The window is fetched and shown directly, since Show is
        // expected to end with it hidden.
        IdDirecc = 0;
        WImprDirecc& w = vb::Instance<WImprDirecc>();
        w.Show();
        QVERIFY(!w.isVisible());
        QCOMPARE(a_->Textos(), QStringList{ObtenerTexto("NoRegistros")});
    }

    // Deliberate mend: Null address columns read as empty texts.
    void nullAddressColumnsStillOpenAndPrint() {
        DireccionesPropias();
        // Both stored settings become Null; the window must still open, show an empty second line
        // and print one document with no message.
        PonerAjuste("DirPcpalLinea2", QVariant());
        PonerAjuste("Nombre", QVariant());
        ImprDirPcpal = true;
        WImprDirecc& w = Abrir<WImprDirecc>();
        QCOMPARE(w.Muestra()[LLinea2].caption, QString());
        vb::RecordingPrinter& p = vb::RecordPrinting();
        w.BImprimir->click();
        QCOMPARE(p.documentsEnded, 1);
        QVERIFY(a_->mensajes.isEmpty());
    }

    void reloadsAfterTheFormatWindow_data() {
        QTest::addColumn<bool>("aceptar");
        QTest::newRow("Aceptar") << true;
        QTest::newRow("Cancelar, changes thrown away") << false;
    }

    // The scripted format window switches the country off, rewrites the main first line in
    // BDConfig, then accepts or cancels. Either way exactly one modal opens and the address is
    // read again. The country stays visible only when the change is thrown away.
    void reloadsAfterTheFormatWindow() {
        QFETCH(bool, aceptar);
        DireccionesPropias();
        ImprDirPcpal = true;
        WImprDirecc& w = Abrir<WImprDirecc>();
        QVERIFY(w.Muestra()[LPais].visible);
        // Any DatosModificados question is answered No.
        a_->respuestas[ObtenerTexto("DatosModificados")] = vb::vbNo;
        a_->modales["WConfigImprDirecc"] = [aceptar](vb::Form& f) {
            auto& c = static_cast<WConfigImprDirecc&>(f);
            c.CB[EPais]->click();
            // The address is read again too.
            BDConfig.execute("UPDATE Configuracion SET DirPcpalLinea1 = 'Calle Nueva 2'");
            (aceptar ? c.BAceptar : c.BCancelar)->click();
        };
        w.BCambiarFormato->click();
        QCOMPARE(a_->abiertas.size(), 1);
        QCOMPARE(w.Muestra()[LPais].visible, !aceptar);
        // The stored format flag for the country matches the sample's visibility in both rows.
        QCOMPARE(w.Formato()[EPais].YdImpr, !aceptar);
        QCOMPARE(w.Muestra()[LLinea1].caption, QString("Calle Nueva 2"));
        QCOMPARE(w.FMuestra->Muestra()[LLinea1].caption, QString("Calle Nueva 2"));
    }

    void typedAddress() {
        PonerAjuste("CIDPaisYdImpr", 0);
        WImprDireccLibre& w = Abrir<WImprDireccLibre>();
        QCOMPARE(w.Caption(), ObtenerTexto("WImprDireccLibre"));
        QCOMPARE(w.HelpContextID(), 55);
        QCOMPARE(w.LLinea11->text(), ObtenerTexto("WDatosEstacionLLinea1"));
        QCOMPARE(w.BCancelar->toolTip(), ObtenerTexto("TTTBCancelar"));
        QCOMPARE(w.TBPais->toolTip(), ObtenerTexto("TTTPaisGen"));
        // The boxes follow the print flags.
        QVERIFY(!w.TBPais->isEnabled());
        QVERIFY(!w.LPais1->isEnabled());
        QVERIFY(w.TBLinea3->isEnabled());
        // Each keystroke lays the sample out again.
        QTest::keyClicks(w.TBIndicativo, "EA1");
        QTest::keyClicks(w.TBNombre, "Pep");
        // The name's left edge is taken before the call sign grows; adding ABC must push the name
        // right, which shows that the layout is redone on each keystroke.
        const double nombre = w.Muestra()[LNombre].left;
        QCOMPARE(w.FMuestra->Muestra()[Lindicativo].caption, QString("EA1"));
        QTest::keyClicks(w.TBIndicativo, "ABC");
        QVERIFY(w.Muestra()[LNombre].left > nombre);
        QCOMPARE(w.Muestra()[Lindicativo].caption, QString("EA1ABC"));
        // While the country is switched off, text set into its box reaches neither the sample
        // caption nor the printout.
        w.TBPais->setText("Andorra");
        QVERIFY(w.Muestra()[LPais].caption != "Andorra");
        QVERIFY(!w.Muestra()[LPais].visible);
        vb::RecordingPrinter& p = vb::RecordPrinting();
        w.BImprimir->click();
        QVERIFY(Impresos(p).contains("Pep"));
        QVERIFY(!Impresos(p).contains("Andorra"));
        // The format window switches the country on: the box opens and its text shows,
        // the typed texts stay.
        a_->modales["WConfigImprDirecc"] = [](vb::Form& f) {
            auto& c = static_cast<WConfigImprDirecc&>(f);
            c.CB[EPais]->click();
            c.BAceptar->click();
        };
        // Accepting the format window with the country switched on enables the box. The typed name
        // stays, and the Andorra set earlier now shows in the sample.
        w.BCambiarFormato->click();
        QVERIFY(w.TBPais->isEnabled());
        QVERIFY(w.LPais1->isEnabled());
        QCOMPARE(w.TBNombre->text(), QString("Pep"));
        QCOMPARE(w.Muestra()[LPais].caption, QString("Andorra"));
        QVERIFY(w.Muestra()[LPais].visible);
    }

    // Return in a text box prints one document and leaves the window open. Escape hides it, and
    // the next Show starts with empty boxes.
    void enterPrintsAndEscCloses() {
        WImprDireccLibre& w = Abrir<WImprDireccLibre>();
        vb::RecordingPrinter& p = vb::RecordPrinting();
        w.TBNombre->setFocus();
        QTest::keyClicks(w.TBNombre, "Pep");
        QTest::keyClick(w.TBNombre, Qt::Key_Return);
        QCOMPARE(p.documentsEnded, 1);
        QVERIFY(w.isVisible());
        QTest::keyClick(w.TBNombre, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        // The typed texts are gone at the next opening.
        w.Show();
        QCOMPARE(w.TBNombre->text(), QString());
    }
};

MAREL_TEST_MAIN(TestWImprDirecc)
#include "tst_wimprdirecc.moc"
