/*
 * Tests the window that sets up QSL label printing: which fixed or user sheet to use, the two
 * label formats on SSTab1, the fonts and the options, with a sample label redrawn as these change.
 * Tests open it on the stored ConfigQSL row and compare what LeerConfigQSL reads after Accept or
 * Cancel. Message boxes take their answers in order from respuestas_, and the font dialog returns
 * respuestaFuente_, which is Cancel unless a test sets it. Printing goes to a recording printer or
 * to a PDF, so a test can count labels, read page settings and line positions, or extract text
 * with pdftotext.
 */
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/SSTab.h"
#include "qsl/ConfigQSL.h"
#include "qsl/MarcoMuestra.h"
#include "qsl/WConfigImprEtiqQSL.h"

using namespace qsl;

class TestWConfigImprEtiqQSL : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFolder> carpeta_;
    QList<vb::MessageRecord> mensajes_;
    // A queue, so one action that raises several boxes can answer each differently.
    QList<int> respuestas_;  // answers to the next boxes, in order; OK when none is left
    QList<vb::DialogRecord> dialogos_;
    // What every font dialog returns; set before the click that opens it.
    vb::DialogAnswer respuestaFuente_;

    WConfigImprEtiqQSL& Abrir() {
        WConfigImprEtiqQSL& w = vb::Instance<WConfigImprEtiqQSL>();
        w.Show();
        return w;
    }

    // Counts printed texts equal to titulo; each label prints TO RADIO once, so the tests use it
    // to count labels.
    int Etiquetas(const vb::RecordingPrinter& p, const QString& titulo) const {
        int n = 0;
        for (const auto& t : p.texts) n += t.text == titulo;
        return n;
    }

private slots:
    void init() {
        carpeta_ = std::make_unique<ProgramFolder>();
        AbrirBasesDePrueba(*carpeta_);
        mensajes_.clear();
        respuestas_.clear();
        dialogos_.clear();
        vb::SetMessageResponder([this](const vb::MessageRecord& m) {
            mensajes_ << m;
            return respuestas_.isEmpty() ? int(vb::vbOK) : respuestas_.takeFirst();
        });
        respuestaFuente_ = vb::DialogAnswer::Cancel();
        vb::SetDialogResponder([this](const vb::DialogRecord& r) {
            dialogos_ << r;
            return respuestaFuente_;
        });
    }

    void cleanup() {
        vb::FreeInstances();
        // Undoes RecordPrinting and PrintToPdf so that the next test prints to no leftover
        // printer.
        vb::SetPrinter(nullptr);
        vb::SetDialogResponder({});
        vb::SetMessageResponder({});
        CerrarBasesDePrueba();
        carpeta_.reset();
    }

    void opensOnTheStoredRowAndCancelsQuietly() {
        WConfigImprEtiqQSL& w = Abrir();
        const ConfigQSL antes = *LeerConfigQSL();
        QCOMPARE(w.CTipoEtiq->Text(), ObtenerTexto("TipoEtiq1"));
        QCOMPARE(w.SSTab1->Tab(), 0);
        // The second tab control opens on its second tab.
        QCOMPARE(w.SSTab2->Tab(), 1);
        QCOMPARE(w.CLocator->Text(), ObtenerTexto("SoloEnV-U-SHF"));
        QVERIFY(w.OBIngles->isChecked());
        QVERIFY(!w.Modificado());
        // The sample is composed once the load is over: as wide as the label, with the stored grid.
        QCOMPARE(w.Muestra().marco[0].ancho, w.Hoja().Ancho);
        QCOMPARE(w.Muestra().posiciones, antes.PosLinea);
        QCOMPARE(w.Muestra().marco[0].e[LToRadio].texto, QString("TO RADIO"));
        // With nothing changed, Cancel closes without a box and leaves the row as stored.
        w.BCancelar->click();
        QVERIFY(!w.isVisible());
        QVERIFY(mensajes_.isEmpty());
        QCOMPARE(*LeerConfigQSL(), antes);
    }

    void savesTheFormatShownWithItsColumns() {
        WConfigImprEtiqQSL& w = Abrir();
        // Switching format marks the window changed.
        w.SSTab1->SetTab(1);
        QVERIFY(w.Modificado());
        w.BAceptar->click();
        QVERIFY(mensajes_.isEmpty());
        const ConfigQSL c = *LeerConfigQSL();
        QCOMPARE(c.FmtoEtiq, kFormatoLibre);
        // The first stored column position is the date width of the second format's sample, and
        // the two last positions stay zero.
        QCOMPARE(c.PosLinea[0], w.Muestra().marco[1].e[LFecha].width);
        QCOMPARE(c.PosLinea[5], 0.0);
        QCOMPARE(c.PosLinea[6], 0.0);
    }

    void aChangeTakenBackStillAsksAtClose() {
        WConfigImprEtiqQSL& w = Abrir();
        const QString antes = w.CLocator->Text();
        // Setting the locator to never hides it on the sample at once.
        w.CLocator->SetText(ObtenerTexto("Nunca"));
        QVERIFY(!w.Muestra().marco[0].e[LMiLocator].visible);
        // Restoring the old text does not clear the changed flag, so Cancel still asks.
        w.CLocator->SetText(antes);
        respuestas_ = {vb::vbCancel};
        w.BCancelar->click();
        QVERIFY(w.isVisible());
        QCOMPARE(mensajes_.size(), 1);
        QCOMPARE(mensajes_[0].text, ObtenerTexto("DatosModificados"));
        QCOMPARE(mensajes_[0].style, vb::vbYesNoCancel | vb::vbQuestion);
        respuestas_ = {vb::vbNo};
        w.BCancelar->click();
        QVERIFY(!w.isVisible());
    }

    void theLastRowBoxMarksButLeavesTheSample() {
        WConfigImprEtiqQSL& w = Abrir();
        const auto antes = w.Muestra().posiciones;
        w.CBUltimaLinea->click();
        QVERIFY(w.Modificado());
        // The last-row box marks a change but does not move the sample's grid.
        QCOMPARE(w.Muestra().posiciones, antes);
        w.TBUsuario->setText("73");
        // The sample keeps its placeholder user text, not the typed 73.
        QCOMPARE(w.Muestra().marco[0].e[LTextoUsuario].texto, QString("User text...."));
    }

    void fontButtons() {
        WConfigImprEtiqQSL& w = Abrir();
        const ConfigQSL c = *LeerConfigQSL();
        const double ancho = w.Muestra().marco[0].e[Lindicativo].width;
        // Cancelled: nothing changes.
        w.BIndicativo->click();
        QCOMPARE(dialogos_.size(), 1);
        QCOMPARE(dialogos_[0].kind, vb::DialogKind::FontEffects);
        QVERIFY(dialogos_[0].preset);
        QCOMPARE(dialogos_[0].font.family(), QString("Arial"));
        QCOMPARE(dialogos_[0].font.pointSize(), 12);
        QVERIFY(dialogos_[0].font.bold());
        QVERIFY(!w.Modificado());
        // Confirmed as it was: still unchanged.
        respuestaFuente_ = vb::DialogAnswer::FontEffects(dialogos_[0].font, dialogos_[0].color);
        w.BIndicativo->click();
        QVERIFY(!w.Modificado());
        // A larger red call sign, chosen by clicking the sample's call sign.
        QFont grande("Times New Roman");
        grande.setPointSizeF(18.5);
        respuestaFuente_ = vb::DialogAnswer::FontEffects(grande, QColor(255, 0, 0));
        MarcoMuestra* marco = w.FMuestra[0];
        // Clicking the call sign on the sample opens the same dialog as its button, making the
        // third dialog.
        QTest::mouseClick(marco, Qt::LeftButton, {}, marco->Rectangulo(Lindicativo).center());
        QCOMPARE(dialogos_.size(), 3);
        QVERIFY(w.Modificado());
        const auto& e = w.Muestra().marco[0].e[Lindicativo];
        QCOMPARE(e.fuente.Name, QString("Times New Roman"));
        QCOMPARE(e.fuente.Size, 18.0);  // whole points, a half to the even number
        QCOMPARE(e.color, QColor(255, 0, 0));
        // A larger font makes the call sign wider on the sample.
        QVERIFY(e.width > ancho);
        // Yes at the close box saves the change.
        respuestas_ = {vb::vbYes};
        w.BCancelar->click();
        const ConfigQSL guardada = *LeerConfigQSL();
        // The colour is stored with red in the low byte, so 255, 0, 0 reads 0x0000FF.
        QCOMPARE(guardada.Fuente(GrupoFuente::Indicativo).FontColor, 0x0000FF);
        QCOMPARE(guardada.Fuente(GrupoFuente::Indicativo).FontSize, qint16(18));
        // Other font groups keep their stored values.
        QCOMPARE(guardada.Fuente(GrupoFuente::Cabecera), c.Fuente(GrupoFuente::Cabecera));
    }

    void sampleSheet_data() {
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<bool>("ultimaFila");
        QTest::addColumn<int>("etiquetas");
        // Sheet type 2 holds 3 × 8 = 24 labels; without the last row 3 × 7 = 21; No prints the
        // first row of 3; Cancel prints nothing and ends no document.
        QTest::newRow("whole sheet with the last row") << int(vb::vbYes) << true << 24;
        QTest::newRow("whole sheet without the last row") << int(vb::vbYes) << false << 21;
        QTest::newRow("first row only") << int(vb::vbNo) << true << 3;
        QTest::newRow("cancelled") << int(vb::vbCancel) << true << 0;
    }

    void sampleSheet() {
        QFETCH(int, respuesta);
        QFETCH(bool, ultimaFila);
        QFETCH(int, etiquetas);
        vb::RecordingPrinter& p = vb::RecordPrinting();
        WConfigImprEtiqQSL& w = Abrir();
        w.CTipoEtiq->SetListIndex(1);  // 3 x 8 labels of 70 x 35 mm on A4
        // Clicks only when the box differs from the wanted value, since a click toggles it.
        if (w.CBUltimaLinea->Value() != (ultimaFila ? 1 : 0)) w.CBUltimaLinea->click();
        respuestas_ = {respuesta};
        w.BImprMuestra->click();
        // The first box asks whether to print the whole page; respuesta answers it.
        QCOMPARE(mensajes_.last().text, ObtenerTexto("PaginaCompleta?"));
        QCOMPARE(mensajes_.last().style, 35);
        QCOMPARE(Etiquetas(p, "TO RADIO"), etiquetas);
        QCOMPARE(p.documentsEnded, etiquetas ? 1 : 0);
        if (!etiquetas) {
            QVERIFY(p.pages.empty());
            return;
        }
        QCOMPARE(p.pages.size(), size_t(1));
        QCOMPARE(p.pages[0].paperSize, vb::vbPRPSA4);
        QCOMPARE(p.pages[0].colorMode, vb::vbPRCMMonochrome);
        // Each label's grid starts 50 twips below its corner; corners round a half to the even twip.
        QList<double> filas;
        QList<double> columnas;
        for (size_t i = 0; i < p.lines.size(); i += 10) {  // each grid label draws ten lines, its top line first
            if (!filas.contains(p.lines[i].y1 - 50)) filas << p.lines[i].y1 - 50;
            if (!columnas.contains(p.lines[i].x1)) columnas << p.lines[i].x1;
        }
        // Rows are 35 mm apart, about 1984.5 twips, so after rounding the steps alternate between
        // 1984 and 1985; 21 labels give the first seven rows and 3 labels the first.
        QCOMPARE(filas, QList<double>({284, 2268, 4252, 6237, 8222, 10206, 12190, 14175}).mid(0, etiquetas / 3));
        QCOMPARE(filas.size(), etiquetas / 3);
        // Columns are 70 mm, 3969 twips, apart.
        QCOMPARE(columnas, QList<double>({0, 3969, 7938}));
    }

    // Deliberate mend: labels past 32,767 twips down a tall user sheet are
    // placed like any other, with no overflow error.
    void sampleSheetTallerThan32767Twips() {
        // Writes a user sheet of one column of ten 70 mm labels straight into the row.
        BDConfig.execute(
            "UPDATE ConfigQSL SET CIEQMargenIzqU = 0, CIEQMargenSupU = 0, CIEQNroEtiqHU = 1, "
            "CIEQNroEtiqVU = 10, CIEQAltoEtiqU = 70, CIEQAnchoEtiqU = 100, CIEQSepHU = 0, CIEQSepVU = 0, "
            "CIEQPapContinuoU = 0");
        vb::RecordingPrinter& p = vb::RecordPrinting();
        WConfigImprEtiqQSL& w = Abrir();
        w.CTipoEtiq->SetText(ObtenerTexto("TipoEtiqUsuario"));
        if (w.CBUltimaLinea->Value() != 1) w.CBUltimaLinea->click();
        respuestas_ = {vb::vbYes};
        w.BImprMuestra->click();
        // Only the whole-page box appears, with no error box.
        QCOMPARE(mensajes_.size(), 1);
        QCOMPARE(Etiquetas(p, "TO RADIO"), 10);
        double abajo = 0;
        for (const auto& l : p.lines) abajo = std::max(abajo, l.y1);
        // The tenth label starts at 9 × 70 × 56.7 = 35721 twips, past 32,767.
        QVERIFY(abajo > 9 * 70 * 56.7);
    }

    void continuousPaperFallsBackToA4() {
        vb::RecordingPrinter& p = vb::RecordPrinting();
        // The printer refuses continuous paper only for the first print.
        p.refusedPapers = {vb::vbPRPSFanfoldStdGerman};
        WConfigImprEtiqQSL& w = Abrir();  // type 1: continuous paper
        respuestas_ = {vb::vbNo};
        w.BImprMuestra->click();
        // The fallback to A4 raises no box besides the page question.
        QCOMPARE(mensajes_.size(), 1);
        QCOMPARE(p.pages.at(0).paperSize, vb::vbPRPSA4);
        p.refusedPapers.clear();
        respuestas_ = {vb::vbNo};
        w.BImprMuestra->click();
        // Pages accumulate across prints, so the second print is page 1.
        QCOMPARE(p.pages.at(1).paperSize, vb::vbPRPSFanfoldStdGerman);
    }

    // Pictures of the window in Spanish and English, both formats and both
    // option tabs, into MAREL_CAPTURAS for a person to look at.
    void capturas() {
        if (!qEnvironmentVariableIsSet("MAREL_CAPTURAS")) QSKIP("MAREL_CAPTURAS not set");
        const QDir dir(qEnvironmentVariable("MAREL_CAPTURAS"));
        for (int idioma : {1, 2}) {
            Idioma = idioma;
            WConfigImprEtiqQSL& w = Abrir();
            for (int formato = 0; formato < 2; ++formato) {
                w.SSTab1->SetTab(formato);
                w.SSTab2->SetTab(formato == 0 ? 1 : 0);
                // Lets the tab change repaint before the window is grabbed.
                QTest::qWait(50);
                w.grab().save(dir.filePath(QString("wconfig_%1_%2.png").arg(idioma).arg(formato + 1)));
            }
            respuestas_ = {vb::vbNo};
            w.Unload();
        }
        // Idioma is set back to Spanish for the tests that follow.
        Idioma = 1;
    }

    // Every fixed sheet as a PDF whose labels hold their texts; MAREL_PDF_DIR
    // keeps the files and their pictures for a person to look at.
    void sampleSheetsAsPdf_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("formato");
        for (int tipo = 1; tipo <= 3; ++tipo)
            for (int formato = 0; formato < 2; ++formato)
                QTest::addRow("type %d, format %d", tipo, formato + 1) << tipo << formato;
    }

    void sampleSheetsAsPdf() {
        QFETCH(int, tipo);
        QFETCH(int, formato);
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("poppler-utils is not installed");
        QTemporaryDir tmp;
        const QString dir =
            qEnvironmentVariableIsSet("MAREL_PDF_DIR") ? qEnvironmentVariable("MAREL_PDF_DIR") : tmp.path();
        const QString pdf = QDir(dir).filePath(QString("muestra_%1_%2.pdf").arg(tipo).arg(formato + 1));
        vb::PrintToPdf(pdf);
        WConfigImprEtiqQSL& w = Abrir();
        // Sheet types are numbered from 1, list indexes from 0.
        w.CTipoEtiq->SetListIndex(tipo - 1);
        w.SSTab1->SetTab(formato);
        // Information and user text are turned on so their texts appear on the sample and in the
        // PDF.
        if (w.CBInfo->Value() == 0) w.CBInfo->click();
        if (w.CBUsuario->Value() == 0) w.CBUsuario->click();
        if (tipo == 2) {
            // 70 mm labels take smaller fonts than the shipped ones.
            const auto elegir = [&](QPushButton* boton, const char* familia, int puntos, bool negrita) {
                QFont f(familia);
                f.setPointSize(puntos);
                f.setBold(negrita);
                respuestaFuente_ = vb::DialogAnswer::FontEffects(f, Qt::black);
                boton->click();
            };
            elegir(w.BIndicativo, "Arial", 7, true);
            elegir(w.BCabecera, "Arial", 5, false);
            elegir(w.BDatos, "Courier New", 5, false);
            elegir(w.BInfo, "Arial", 6, false);
            elegir(w.BUsuario, "Arial", 6, false);
            // Whole MHz prints the frequency as 12345 instead of 12345.678.
            w.OBMHz->click();  // and the frequency in whole MHz
        }
        // Every text of the sample inside the label.
        const MarcoEtiqueta& marco = w.Muestra().marco[formato];
        for (int i = 0; i < kElementos; ++i) {
            const ElementoEtiqueta& e = marco.e[i];
            // LControl2 is left out of the inside-the-label check.
            if (!e.visible || i == LControl2) continue;
            QVERIFY2(e.left + e.width <= marco.ancho && e.top + e.height <= marco.alto,
                     qPrintable(QString("%1 at %2,%3").arg(e.texto).arg(e.left + e.width).arg(e.top + e.height)));
        }
        respuestas_ = {vb::vbYes};
        w.BImprMuestra->click();
        QProcess text;
        text.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(text.waitForFinished(30000));
        const QString salida = QString::fromUtf8(text.readAllStandardOutput());
        const GeometriaHoja hoja = *GeometriaFija(tipo);
        const int filas = w.CBUltimaLinea->Value() ? hoja.NroEtiqV : hoja.NroEtiqV - 1;
        // Each printed label holds the call sign once, so its count is rows by columns, one row
        // fewer when the last-row box is off.
        QCOMPARE(int(salida.count("VP2V/WA3XXX/MM")), filas * hoja.NroEtiqH);
        QVERIFY(salida.contains(tipo == 2 ? "12345" : "12345.678"));
        if (qEnvironmentVariableIsSet("MAREL_PDF_DIR"))
            QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", pdf, pdf.chopped(4)});
    }
};

QTEST_MAIN(TestWConfigImprEtiqQSL)
#include "tst_wconfigimpretiqqsl.moc"
