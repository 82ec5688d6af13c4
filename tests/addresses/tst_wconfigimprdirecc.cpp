/*
 * Drives the envelope address-format window through its Qt controls against test databases. The
 * tests check what the window loads from stored settings, how its sample envelope reacts to ticked
 * boxes and font choices, and what it stores on Aceptar, on Cancelar and on the closing question.
 * Before each test, init opens a new ProgramFolder with test databases and installs message and
 * dialog responders. These record every request and answer it from the queues respuestas_ and
 * respuestasFuente_. Afterwards, cleanup frees the window instance and removes the printer and
 * responders before closing the databases, so no test sees another's state.
 */
#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "PruebaPrincipal.h"
#include "addresses/FormatoDireccion.h"
#include "addresses/MarcoMuestraDireccion.h"
#include "addresses/WConfigImprDirecc.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"

using namespace direcc;

namespace {


// Builds a QFont standing for what the font dialog returns; setPointSizeF keeps fractional sizes
// such as 10.5, so the window's rounding to whole points can be checked.
QFont Fuente(const QString& nombre, double puntos, bool negrita = false) {
    QFont f(nombre);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

}  // namespace

class TestWConfigImprDirecc : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> carpeta_;
    // Every message box the window raised, in order, filled by the responder installed in init.
    QList<vb::MessageRecord> mensajes_;
    // Answers queued for message boxes, taken from the front; once it is empty, every further
    // message is answered vbOK.
    QList<int> respuestas_;
    // Every dialog request, with its kind, whether it carried a preset and the preset font, read
    // by the font tests.
    QList<vb::DialogRecord> dialogos_;
    // Font answers handed out in order, one per dialog request.
    QList<vb::DialogAnswer> respuestasFuente_;  // Cancel when none is left

    // Gets the single window instance through vb::Instance and shows it; FreeInstances in cleanup
    // makes the next test get a new one.
    WConfigImprDirecc& Abrir() {
        WConfigImprDirecc& w = vb::Instance<WConfigImprDirecc>();
        w.Show();
        return w;
    }

private slots:
    // The lists are emptied before the responders that fill them are installed, so a test sees
    // only its own messages and dialogs.
    void init() {
        carpeta_ = std::make_unique<ProgramFolder>();
        AbrirBasesDePrueba(*carpeta_);
        mensajes_.clear();
        respuestas_.clear();
        dialogos_.clear();
        respuestasFuente_.clear();
        vb::SetMessageResponder([this](const vb::MessageRecord& m) {
            mensajes_ << m;
            return respuestas_.isEmpty() ? int(vb::vbOK) : respuestas_.takeFirst();
        });
        vb::SetDialogResponder([this](const vb::DialogRecord& r) {
            dialogos_ << r;
            return respuestasFuente_.isEmpty() ? vb::DialogAnswer::Cancel() : respuestasFuente_.takeFirst();
        });
    }

    // Undoes init in reverse order: instances, printer, responders, then databases and the folder.
    void cleanup() {
        vb::FreeInstances();
        vb::SetPrinter(nullptr);
        vb::SetDialogResponder({});
        vb::SetMessageResponder({});
        CerrarBasesDePrueba();
        carpeta_.reset();
    }

    // Settings written before Abrir are what the window loads: a blank second line and a Null
    // country must show placeholders, and CIDLinea3YdImpr 0 leaves the ELinea3 box clear and its
    // sample line hidden.
    void loadsTheStoredFormatWithPlaceholders() {
        PonerAjuste("IndicativoPrincipal", "EA4XYZ");
        PonerAjuste("DirPcpalLinea1", "Calle Mayor 1");
        PonerAjuste("DirPcpalLinea2", "   ");
        PonerAjuste("DirPcpalPais", QVariant());
        PonerAjuste("CIDLinea3YdImpr", 0);
        WConfigImprDirecc& w = Abrir();
        QCOMPARE(w.Caption(), ObtenerTexto("WConfigImprDirecc"));
        QCOMPARE(w.HelpContextID(), 1);
        QCOMPARE(w.F[EPais]->title(), ObtenerTexto("WConfigImprDireccFPais"));
        QCOMPARE(w.FMuestra->Titulo(), ObtenerTexto("WConfigImprDireccFMuestra"));
        QCOMPARE(w.CB[ELinea3]->Value(), 0);
        QCOMPARE(w.CB[ELinea2]->Value(), 1);
        QVERIFY(!w.Modificado());
        const MuestraDireccion& m = w.Muestra();
        QCOMPARE(m[Lindicativo].caption, QString("EA4XYZ"));
        QCOMPARE(m[LLinea1].caption, QString("Calle Mayor 1"));
        // Blank and Null parts show their placeholders; the hidden line keeps its text.
        QCOMPARE(m[LLinea2].caption, ObtenerTexto("WConfigImprDireccLLinea2"));
        QCOMPARE(m[LPais].caption, ObtenerTexto("WConfigImprDireccLPais"));
        QCOMPARE(m[LNombre].caption, ObtenerTexto("WConfigImprDireccLNombre"));
        QVERIFY(!m[LLinea3].visible);
        // The call sign's stored font is 14 points, the preset the font test also checks.
        QCOMPARE(m[Lindicativo].font.Size, 14.0);
        // The frame on screen holds the same layout as the window's Muestra().
        QCOMPARE(w.FMuestra->Muestra()[LPais].top, m[LPais].top);
        // With nothing modified, Cancelar closes without any message.
        w.BCancelar->click();
        QVERIFY(!w.isVisible());
        QVERIFY(mensajes_.isEmpty());
    }

    // With no stored call sign or first line, TextoIndicativo itself holds the placeholder text,
    // not an empty string.
    void withoutOwnAddressTheCallLabelShowsItsPlaceholder() {
        WConfigImprDirecc& w = Abrir();
        QCOMPARE(w.TextoIndicativo, ObtenerTexto("WConfigImprDireccLIndicativo"));
        QCOMPARE(w.Muestra()[Lindicativo].caption, ObtenerTexto("WConfigImprDireccLIndicativo"));
        QCOMPARE(w.Muestra()[LLinea1].caption, ObtenerTexto("WConfigImprDireccLLinea1"));
    }

    // Any click sets Modificado, so ticking a box back to its stored state still makes Cancelar
    // ask; vbCancel keeps the window open, and vbNo closes it without writing, so EPais stays
    // ticked in storage.
    void aBoxTickedAndClearedStillAsks() {
        WConfigImprDirecc& w = Abrir();
        w.CB[ENombre]->click();
        QVERIFY(!w.Muestra()[LNombre].visible);
        w.CB[ENombre]->click();
        QVERIFY(w.Muestra()[LNombre].visible);
        QVERIFY(w.Modificado());
        // The message responder takes this answer for the next question only.
        respuestas_ = {vb::vbCancel};
        w.BCancelar->click();
        QVERIFY(w.isVisible());
        QCOMPARE(mensajes_.size(), 1);
        QCOMPARE(mensajes_[0].text, ObtenerTexto("DatosModificados"));
        QCOMPARE(mensajes_[0].title, ObtenerTexto("Atencion"));
        QCOMPARE(mensajes_[0].style, vb::vbYesNoCancel | vb::vbQuestion);
        w.CB[EPais]->click();
        respuestas_ = {vb::vbNo};
        w.BCancelar->click();
        QVERIFY(!w.isVisible());
        QVERIFY(LeerFormatoDireccion(Prefijo::Sobre, true)->formato[EPais].YdImpr);
    }

    // Unload returns true when the window closes; with vbYes the cleared ELinea2 box is stored
    // while ELinea1 keeps its stored tick.
    void yesToTheQuestionSavesTheBoxes() {
        WConfigImprDirecc& w = Abrir();
        w.CB[ELinea2]->click();
        respuestas_ = {vb::vbYes};
        QVERIFY(w.Unload());
        QVERIFY(!LeerFormatoDireccion(Prefijo::Sobre, true)->formato[ELinea2].YdImpr);
        QVERIFY(LeerFormatoDireccion(Prefijo::Sobre, true)->formato[ELinea1].YdImpr);
    }

    // Walks the font dialog three ways: Cancel, the same font again, then a new font chosen from a
    // sample-label click; the first dialog is preset with the call sign's stored Arial, 14 points,
    // bold.
    void fontChoices() {
        WConfigImprDirecc& w = Abrir();
        const MuestraDireccion antes = w.Muestra();
        // Cancel: nothing changes, not even the sample.
        w.B[EIndicativo]->click();
        QCOMPARE(dialogos_.size(), 1);
        QCOMPARE(dialogos_[0].kind, vb::DialogKind::FontEffects);
        QVERIFY(dialogos_[0].preset);
        QCOMPARE(dialogos_[0].font.family(), QString("Arial"));
        QCOMPARE(dialogos_[0].font.pointSizeF(), 14.0);
        QVERIFY(dialogos_[0].font.bold());
        QVERIFY(!w.Modificado());
        QCOMPARE(w.Muestra()[Lindicativo].font, antes[Lindicativo].font);
        // The same font again does not mark the window.
        respuestasFuente_ = {vb::DialogAnswer::FontEffects(Fuente("Arial", 14, true), Qt::black)};
        w.B[EIndicativo]->click();
        QVERIFY(!w.Modificado());
        // A click on the name's sample label is the name's font button: 10.5 points marks the
        // window and is kept as 10.
        respuestasFuente_ = {vb::DialogAnswer::FontEffects(Fuente("Arial", 10.5), QColor(0, 0, 255))};
        w.FMuestra->Click(LNombre);
        // The name's dialog also opened preset at 14 points, the name's stored size.
        QCOMPARE(dialogos_.last().font.pointSizeF(), 14.0);
        QVERIFY(w.Modificado());
        QCOMPARE(w.Formato()[ENombre].FontSize, qint16(10));
        // QColor(0, 0, 255) is stored as 0xFF0000, so the colour integer holds blue in its highest
        // byte and red in its lowest.
        QCOMPARE(w.Formato()[ENombre].FontColor, 0xFF0000);
        QCOMPARE(w.Muestra()[LNombre].font.Size, 10.0);
        QVERIFY(w.Muestra()[LNombre].top > w.Muestra()[Lindicativo].top);  // the name is now the shorter
        w.BAceptar->click();
        QVERIFY(!w.isVisible());
        QVERIFY(mensajes_.isEmpty());
        // Aceptar closes without a question and stores the rounded size and the converted colour.
        const FilaFormato f = *LeerFormatoDireccion(Prefijo::Sobre, true);
        QCOMPARE(f.formato[ENombre].FontSize, qint16(10));
        QCOMPARE(f.formato[ENombre].FontColor, 0xFF0000);
    }

    // The stored size is already 10 and 10.5 rounds to 10, yet the window is marked, so the
    // rounded value alone does not decide the mark.
    void aSizeTheElementAlreadyRoundsToStillMarks() {
        PonerAjuste("CIDLinea1FontSize", 10);
        WConfigImprDirecc& w = Abrir();
        respuestasFuente_ = {vb::DialogAnswer::FontEffects(Fuente("Arial", 10.5), Qt::black)};
        w.B[ELinea1]->click();
        QVERIFY(w.Modificado());
        QCOMPARE(w.Formato()[ELinea1].FontSize, qint16(10));
    }

    // An empty stored font name gives no preset until some font has been chosen in this opening;
    // after the EPais dialog returns Times New Roman, the ELinea2 dialog is preset with it.
    void anElementWithoutFontOpensOnTheLastFontShown() {
        PonerAjuste("CIDLinea2FontName", "");
        WConfigImprDirecc& w = Abrir();
        // Nothing shown yet in this opening: no preset at all.
        w.B[ELinea2]->click();
        QVERIFY(!dialogos_.last().preset);
        respuestasFuente_ = {vb::DialogAnswer::FontEffects(Fuente("Times New Roman", 16), Qt::black)};
        // This dialog takes the queued font, which becomes the last font shown.
        w.B[EPais]->click();
        w.B[ELinea2]->click();
        QVERIFY(dialogos_.last().preset);
        QCOMPARE(dialogos_.last().font.family(), QString("Times New Roman"));
        // The empty name is written back as it was.
        w.BAceptar->click();
        QCOMPARE(LeerFormatoDireccion(Prefijo::Sobre, true)->formato[ELinea2].FontName, QString());
    }

    // Aceptar writes every envelope column, so a Null envelope font name (CID prefix) gets a value
    // while the label's (CIED prefix) stays Null.
    void aceptarWritesAll48Columns() {
        PonerAjuste("CIDPaisFontName", QVariant());
        PonerAjuste("CIEDPaisFontName", QVariant());
        WConfigImprDirecc& w = Abrir();
        w.BAceptar->click();
        QVERIFY(!BDConfig.scalar("SELECT CIDPaisFontName FROM Configuracion").isNull());
        QVERIFY(BDConfig.scalar("SELECT CIEDPaisFontName FROM Configuracion").isNull());
    }

    // The sample print follows the boxes as they stand in the window: the cleared country and call
    // sign are not printed, the name placeholder is, and the window stays open and marked.
    void theSampleEnvelopeUsesTheUnsavedBoxes() {
        PonerAjuste("IndicativoPrincipal", "EA4XYZ");
        PonerAjuste("DirPcpalPais", "Spain");
        WConfigImprDirecc& w = Abrir();
        w.CB[EPais]->click();
        w.CB[EIndicativo]->click();
        // Installs a recording printer whose texts and documentsEnded the test reads; cleanup
        // removes it with SetPrinter(nullptr).
        vb::RecordingPrinter& p = vb::RecordPrinting();
        w.BImprMuestra->click();
        QCOMPARE(p.documentsEnded, 1);
        QStringList impresos;
        for (const auto& t : p.texts) impresos << t.text;
        QVERIFY(!impresos.contains("Spain"));
        QVERIFY(!impresos.contains("EA4XYZ"));
        QVERIFY(impresos.contains(ObtenerTexto("WConfigImprDireccLNombre")));
        QVERIFY(w.isVisible());
        QVERIFY(w.Modificado());
        // Nothing was saved.
        QVERIFY(LeerFormatoDireccion(Prefijo::Sobre, true)->formato[EPais].YdImpr);
    }
};

MAREL_TEST_MAIN(TestWConfigImprDirecc)
#include "tst_wconfigimprdirecc.moc"
