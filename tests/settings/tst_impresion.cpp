// The print options and the printer choice: what each stores, when closing
// asks first, and that the printer chosen is the one printed on.

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/Impresoras.h"
#include "platform/MsgBox.h"
#include "settings/WOpcionesImpresion.h"
#include "settings/WSelecImpresora.h"

// Each private slot runs between init and cleanup, which give it fresh test databases, a fixed
// printer list and hooks that record every message box and beep instead of showing or sounding
// them.
class TestImpresion : public QObject {
    Q_OBJECT

private:
    // Owns the folder whose databases init opens; cleanup resets it only after
    // CerrarBasesDePrueba, so the databases are closed before the folder goes.
    std::unique_ptr<ProgramFolder> carpeta_;
    // Filled by the message responder set in init, one record per box in the order shown, so tests
    // can count the questions asked and check their text, style and title.
    QList<vb::MessageRecord> mensajes_;
    QList<int> respuestas_;  // answers to the next boxes, in order; OK when none is left
    // Read by the printer list provider each time it is called, so a test can replace it before
    // opening the printer dialog and the dialog lists the new names.
    QStringList impresoras_;
    // Raised by the beep hook set in init; pitidos compares it against the SenyalAcustica level.
    int pitidos_ = 0;

    // Keeps both columns as raw QVariants, so equality with an earlier read shows that neither
    // column was written, not just that their converted values match.
    struct Opciones {
        QVariant margen, lineas;
        bool operator==(const Opciones& o) const { return margen == o.margen && lineas == o.lineas; }
    };
    static Opciones Leidas() {
        return {BDConfig.scalar("SELECT MargenPapel FROM Configuracion"),
                BDConfig.scalar("SELECT NroLineasLog FROM Configuracion")};
    }
    static QVariant ImpresoraGuardada() { return BDConfig.scalar("SELECT Impresora FROM Configuracion"); }
    // Sets the table and the MargenPapel global together, so a test starts with the two in
    // agreement; only the margin has a global here, the line count does not.
    static void GuardarOpciones(bool margen, int lineas) {
        BDConfig.execute("UPDATE Configuracion SET MargenPapel = ?, NroLineasLog = ?", {margen, lineas});
        MargenPapel = margen;
    }
    // Also clears the current printer, so any value ImpresoraActual returns afterwards can only
    // have been set by the dialog under test.
    static void GuardarImpresora(const QString& nombre) {
        BDConfig.execute("UPDATE Configuracion SET Impresora = ?", {nombre});
        Impresora = nombre;
        vb::EstablecerImpresoraActual(QString());
    }

    // The tests reuse the reference from the first call after a later AbrirOpciones, so each call
    // is expected to show the same form again.
    WOpcionesImpresion& AbrirOpciones() {
        WOpcionesImpresion& w = vb::Instance<WOpcionesImpresion>();
        w.Show();
        return w;
    }
    WSelecImpresora& AbrirImpresoras() {
        WSelecImpresora& w = vb::Instance<WSelecImpresora>();
        w.Show();
        return w;
    }
    // The operator types into the lines box, after selecting its text.
    static void Teclear(QLineEdit* caja, const QString& texto) {
        // Selecting first makes the typed text replace the box; empty text is sent as Delete,
        // because typing an empty string would leave the old text in place.
        caja->setFocus();
        caja->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(caja, Qt::Key_Delete);
        else
            QTest::keyClicks(caja, texto);
    }

private slots:
    void init() {
        carpeta_ = std::make_unique<ProgramFolder>();
        AbrirBasesDePrueba(*carpeta_);
        mensajes_.clear();
        respuestas_.clear();
        pitidos_ = 0;
        SenyalAcustica = 0;
        vb::SetMessageResponder([this](const vb::MessageRecord& m) {
            mensajes_ << m;
            // Answers are consumed one per box; a test queues, for example, {vbCancel, vbNo} to
            // cancel the first question and decline the second.
            return respuestas_.isEmpty() ? int(vb::vbOK) : respuestas_.takeFirst();
        });
        vb::SetBeepHook([this] { ++pitidos_; });
        impresoras_ = {"Laser-Oficina", "PDF-Virtual", "Matricial"};
        vb::SetPrinterListProvider([this] { return impresoras_; });
        // Ending the program throws instead, so opcionesSinFilaTerminaElPrograma can catch it with
        // QVERIFY_THROWS_EXCEPTION.
        EstablecerFinPrograma([] { throw ProgramaTerminado(); });
        // Baseline of margin off and 60 lines; several tests check that these two values are still
        // stored after a close that must write nothing.
        GuardarOpciones(false, 60);
        GuardarImpresora(QString());
    }

    // Forms are freed first and the hooks cleared before the databases close, so no hook still
    // points at this object once the test has ended.
    void cleanup() {
        vb::FreeInstances();
        vb::SetPrinterListProvider({});
        vb::EstablecerImpresoraActual(QString());
        vb::SetBeepHook({});
        vb::SetMessageResponder({});
        EstablecerFinPrograma({});
        CerrarBasesDePrueba();
        carpeta_.reset();
    }

    // ---- print options ----

    void opcionesAbreConLoGuardado() {
        // Values different from the baseline prove that the dialog reads the table rather than
        // showing defaults.
        GuardarOpciones(true, 45);
        WOpcionesImpresion& w = AbrirOpciones();
        QVERIFY(w.OBSi->isChecked());
        QVERIFY(!w.OBNo->isChecked());
        QCOMPARE(w.TBNroLineas->text(), QString("45"));
        QVERIFY(!w.Modificado());
        QCOMPARE(w.Caption(), ObtenerTexto("WOpcionesImpresion"));
        QCOMPARE(w.FListadoLog->title(), ObtenerTexto("WResumenListado"));
        QCOMPARE(w.OBNo->toolTip(), ObtenerTexto("TTTOBNo"));
        QCOMPARE(w.HelpContextID(), 107);
        // Closing untouched asks nothing and writes nothing.
        const Opciones antes = Leidas();
        w.BCancelar->click();
        QVERIFY(!w.isVisible());
        QVERIFY(mensajes_.isEmpty());
        QVERIFY(Leidas() == antes);
    }

    void opcionesLineasGuardadas_data() {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("enLaCaja");
        QTest::addColumn<int>("guardado");
        // Columns are what is typed, what the box then holds and what Aceptar stores: an empty
        // box, 0 and 00 are all stored as 1, a third digit is refused at the box, and letters and
        // signs never reach it.
        QTest::newRow("empty box stores 1") << ""
                                            << "" << 1;
        QTest::newRow("zero stores 1") << "0"
                                       << "0" << 1;
        QTest::newRow("double zero stores 1") << "00"
                                              << "00" << 1;
        QTest::newRow("leading zero") << "07"
                                      << "07" << 7;
        QTest::newRow("two digits") << "99"
                                    << "99" << 99;
        QTest::newRow("third digit refused") << "123"
                                             << "12" << 12;
        QTest::newRow("letters removed") << "5x"
                                         << "5" << 5;
        QTest::newRow("sign removed") << "-8"
                                      << "8" << 8;
    }

    void opcionesLineasGuardadas() {
        QFETCH(QString, tecleado);
        QFETCH(QString, enLaCaja);
        QFETCH(int, guardado);
        WOpcionesImpresion& w = AbrirOpciones();
        Teclear(w.TBNroLineas, tecleado);
        QCOMPARE(w.TBNroLineas->text(), enLaCaja);
        // Any keystroke marks the dialog modified, even when the result, such as 00, is later
        // stored as a different number.
        QVERIFY(w.Modificado());
        w.BAceptar->click();
        QVERIFY(!w.isVisible());
        QVERIFY(mensajes_.isEmpty());
        QCOMPARE(Leidas().lineas.toInt(), guardado);
    }

    void opcionesMargenEnLaVariable() {
        WOpcionesImpresion& w = AbrirOpciones();
        w.OBSi->click();
        QVERIFY(w.Modificado());
        w.BAceptar->click();
        QCOMPARE(Leidas().margen.toBool(), true);
        QVERIFY(MargenPapel);
        // Reopens the same form through w; the second save turns the margin off again and the
        // global must follow it.
        AbrirOpciones();
        w.OBNo->click();
        w.BAceptar->click();
        QCOMPARE(Leidas().margen.toBool(), false);
        QVERIFY(!MargenPapel);
    }

    // Row 0 clicks No, which is already the stored value, and nothing is asked; rows 1 and 2 come
    // back to the stored values through a real change and are still asked about.
    void opcionesCuandoPreguntaAlCerrar_data() {
        QTest::addColumn<int>("cambio");
        QTest::addColumn<bool>("pregunta");
        QTest::newRow("the stored option clicked") << 0 << false;
        QTest::newRow("the other option and back") << 1 << true;
        QTest::newRow("lines typed and restored") << 2 << true;
    }

    void opcionesCuandoPreguntaAlCerrar() {
        QFETCH(int, cambio);
        QFETCH(bool, pregunta);
        WOpcionesImpresion& w = AbrirOpciones();
        if (cambio == 0) w.OBNo->click();
        if (cambio == 1) {
            w.OBSi->click();
            w.OBNo->click();
        }
        if (cambio == 2) {
            Teclear(w.TBNroLineas, "6");
            Teclear(w.TBNroLineas, "60");
        }
        // No closes without saving, so the checks below find the baseline 60 and false whichever
        // row ran.
        respuestas_ = {vb::vbNo};
        w.BCancelar->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(mensajes_.size(), pregunta ? 1 : 0);
        if (pregunta) {
            QCOMPARE(mensajes_[0].text, ObtenerTexto("DatosModificados"));
            QCOMPARE(mensajes_[0].style, vb::vbYesNoCancel | vb::vbQuestion);
            QCOMPARE(mensajes_[0].title, ObtenerTexto("Atencion"));
        }
        QCOMPARE(Leidas().lineas.toInt(), 60);
        QCOMPARE(Leidas().margen.toBool(), false);
    }

    // Cancel at the closing question must leave the edits in the dialog; Yes must store exactly
    // what Aceptar would, which the second half checks by redoing the same edits with Aceptar.
    void opcionesPreguntaCancelarYSi() {
        WOpcionesImpresion& w = AbrirOpciones();
        w.OBSi->click();
        Teclear(w.TBNroLineas, "07");
        // Cancel keeps the dialog as the operator left it.
        respuestas_ = {vb::vbCancel};
        w.close();
        QVERIFY(w.isVisible());
        QVERIFY(w.OBSi->isChecked());
        QCOMPARE(w.TBNroLineas->text(), QString("07"));
        QCOMPARE(Leidas().lineas.toInt(), 60);
        // Yes saves what Aceptar would save.
        respuestas_ = {vb::vbYes};
        w.close();
        QVERIFY(!w.isVisible());
        // One question for each of the two close attempts.
        QCOMPARE(mensajes_.size(), 2);
        const Opciones porSi = Leidas();
        QCOMPARE(porSi.lineas.toInt(), 7);
        QCOMPARE(porSi.margen.toBool(), true);
        QVERIFY(MargenPapel);

        GuardarOpciones(false, 60);
        AbrirOpciones();
        w.OBSi->click();
        Teclear(w.TBNroLineas, "07");
        w.BAceptar->click();
        QVERIFY(Leidas() == porSi);
        QVERIFY(MargenPapel);
    }

    // With the only configuration row deleted, Show reports a critical error in fixed English text
    // and ends the program, which the hook from init turns into ProgramaTerminado.
    void opcionesSinFilaTerminaElPrograma() {
        BDConfig.execute("DELETE FROM Configuracion");
        QVERIFY_THROWS_EXCEPTION(ProgramaTerminado, vb::Instance<WOpcionesImpresion>().Show());
        QCOMPARE(mensajes_.size(), 1);
        QCOMPARE(mensajes_[0].text, QString("Configuration data record not found"));
        QCOMPARE(mensajes_[0].title, QString("Configuration error"));
        QCOMPARE(mensajes_[0].style, int(vb::vbCritical));
    }

    void pitidos_data() {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<int>("aceptar");
        QTest::addColumn<int>("cancelar");
        // Per SenyalAcustica level, beeps on accept and on cancel: 0 and 1 beep on both, 2 only on
        // accept, 3 on neither.
        QTest::newRow("0") << 0 << 1 << 1;
        QTest::newRow("1") << 1 << 1 << 1;
        QTest::newRow("2") << 2 << 1 << 0;
        QTest::newRow("3") << 3 << 0 << 0;
    }

    void pitidos() {
        QFETCH(int, nivel);
        QFETCH(int, aceptar);
        QFETCH(int, cancelar);
        SenyalAcustica = nivel;
        // Keys go to the focused control, or to the form when nothing has focus, as the operator's
        // Return and Escape would.
        auto enter = [](vb::Form& w) { QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Return); };
        auto esc = [](vb::Form& w) { QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Escape); };
        WOpcionesImpresion& o = AbrirOpciones();
        enter(o);
        QVERIFY(!o.isVisible());
        QCOMPARE(pitidos_, aceptar);
        AbrirOpciones();
        esc(o);
        QVERIFY(!o.isVisible());
        QCOMPARE(pitidos_, aceptar + cancelar);
        WSelecImpresora& s = AbrirImpresoras();
        enter(s);
        QVERIFY(!s.isVisible());
        // Running totals after both dialogs: at level 2 the count goes 1, 1, 2, 2.
        QCOMPARE(pitidos_, 2 * aceptar + cancelar);
        AbrirImpresoras();
        esc(s);
        QVERIFY(!s.isVisible());
        QCOMPARE(pitidos_, 2 * (aceptar + cancelar));
    }

    // ---- printer choice ----

    void impresoraSinElegirOfreceLaPrimera() {
        // The list is the provider's printers in their order followed by the PDF entry, and with
        // no stored printer the first one is offered.
        impresoras_ = {"Matricial", "Laser-Oficina"};
        WSelecImpresora& w = AbrirImpresoras();
        QCOMPARE(w.CSeleImpresora->ListCount(), 3);
        QCOMPARE(w.CSeleImpresora->List(0), QString("Matricial"));
        QCOMPARE(w.CSeleImpresora->List(1), QString("Laser-Oficina"));
        QCOMPARE(w.CSeleImpresora->List(2), ObtenerTexto("ImpresoraPdf"));
        QCOMPARE(w.CSeleImpresora->Text(), QString("Matricial"));
        QCOMPARE(w.CSeleImpresora->toolTip(), ObtenerTexto("TTTCSelecImpresora"));
        QCOMPARE(w.HelpContextID(), 12);
        QVERIFY(!w.Modificado());
        // Nothing asked and nothing stored when closed as it opened.
        w.close();
        QVERIFY(!w.isVisible());
        QVERIFY(mensajes_.isEmpty());
        QCOMPARE(ImpresoraGuardada().toString(), QString());
        // Aceptar stores the printer offered.
        AbrirImpresoras();
        w.BAceptar->click();
        QCOMPARE(ImpresoraGuardada().toString(), QString("Matricial"));
        QCOMPARE(Impresora, QString("Matricial"));
        QCOMPARE(vb::ImpresoraActual(), QString("Matricial"));
    }

    void impresoraGuardadaSeleccionada() {
        GuardarImpresora("PDF-Virtual");
        WSelecImpresora& w = AbrirImpresoras();
        QCOMPARE(w.CSeleImpresora->Text(), QString("PDF-Virtual"));
        // Picking the chosen printer again asks nothing.
        w.CSeleImpresora->SetListIndex(1);
        w.BCancelar->click();
        QVERIFY(!w.isVisible());
        QVERIFY(mensajes_.isEmpty());
    }

    void impresoraDesinstaladaCancelarLaConserva() {
        // A stored name missing from the list shows the first printer, unmodified; Cancel keeps
        // the old name in the table and the global, and leaves the current printer empty.
        GuardarImpresora("Antigua");
        WSelecImpresora& w = AbrirImpresoras();
        QCOMPARE(w.CSeleImpresora->Text(), QString("Laser-Oficina"));
        QVERIFY(!w.Modificado());
        w.BCancelar->click();
        QVERIFY(!w.isVisible());
        QVERIFY(mensajes_.isEmpty());
        QCOMPARE(ImpresoraGuardada().toString(), QString("Antigua"));
        QCOMPARE(Impresora, QString("Antigua"));
        QCOMPARE(vb::ImpresoraActual(), QString());
    }

    void impresoraOtraYVueltaPregunta() {
        GuardarImpresora("PDF-Virtual");
        WSelecImpresora& w = AbrirImpresoras();
        // Index 2 (Matricial) and back to 1: the dialog is modified although it shows the stored
        // printer again.
        w.CSeleImpresora->SetListIndex(2);
        w.CSeleImpresora->SetListIndex(1);
        QVERIFY(w.Modificado());
        // The first Cancel keeps the dialog open; the second click is answered No and closes it
        // without saving.
        respuestas_ = {vb::vbCancel, vb::vbNo};
        w.BCancelar->click();
        QVERIFY(w.isVisible());
        QCOMPARE(w.CSeleImpresora->Text(), QString("PDF-Virtual"));
        w.BCancelar->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(mensajes_.size(), 2);
        QCOMPARE(mensajes_[1].text, ObtenerTexto("DatosModificados"));
        QCOMPARE(mensajes_[1].style, vb::vbYesNoCancel | vb::vbQuestion);
        QCOMPARE(ImpresoraGuardada().toString(), QString("PDF-Virtual"));
    }

    void impresoraSiGuardaComoAceptar_data() {
        QTest::addColumn<bool>("porSi");
        QTest::newRow("Aceptar") << false;
        QTest::newRow("Yes at the question") << true;
    }

    // Both rows pick index 2, Matricial; Yes at the question must store it, set the global and
    // make it the current printer, as Aceptar does.
    void impresoraSiGuardaComoAceptar() {
        QFETCH(bool, porSi);
        GuardarImpresora("Laser-Oficina");
        WSelecImpresora& w = AbrirImpresoras();
        w.CSeleImpresora->SetListIndex(2);
        if (porSi) {
            respuestas_ = {vb::vbYes};
            w.close();
            QCOMPARE(mensajes_.size(), 1);
        } else {
            w.BAceptar->click();
            QVERIFY(mensajes_.isEmpty());
        }
        QVERIFY(!w.isVisible());
        QCOMPARE(ImpresoraGuardada().toString(), QString("Matricial"));
        QCOMPARE(Impresora, QString("Matricial"));
        QCOMPARE(vb::ImpresoraActual(), QString("Matricial"));
    }

    // What the operator sees in each language, with printers and without:
    // the PDF file is always in the list, and shown when it is all there is.
    void impresoraVistaEnCadaIdioma_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QStringList>("instaladas");
        // Caption, the two button texts, every list entry in order, then the text shown in the
        // combo.
        QTest::addColumn<QStringList>("vistos");  // caption, buttons, list, text shown
        QTest::newRow("es, two printers")
            << 1 << QStringList{"Laser", "Matricial"}
            << QStringList{"Seleccionar impresora", "&Aceptar", "&Cancelar", "Laser", "Matricial",
                           "Fichero PDF",           "Laser"};
        QTest::newRow("en, none") << 2 << QStringList{}
                                  << QStringList{"Choose the printer", "&OK", "&Cancel", "PDF file", "PDF file"};
        QTest::newRow("ca, none") << 3 << QStringList{}
                                  << QStringList{"Seleccionar la impressora", "&Acceptar", "&Cancel·lar", "Fitxer PDF",
                                                 "Fitxer PDF"};
    }
    void impresoraVistaEnCadaIdioma() {
        QFETCH(int, idioma);
        QFETCH(QStringList, instaladas);
        QFETCH(QStringList, vistos);
        // Idioma is restored before any comparison, so a failing row cannot leave the language
        // changed for the tests that follow.
        const int antes = Idioma;
        Idioma = idioma;
        impresoras_ = instaladas;
        WSelecImpresora& w = AbrirImpresoras();
        QStringList textos{w.windowTitle(), w.BAceptar->text(), w.BCancelar->text()};
        for (int i = 0; i < w.CSeleImpresora->ListCount(); ++i) textos << w.CSeleImpresora->List(i);
        textos << w.CSeleImpresora->currentText();
        Idioma = antes;
        QVERIFY(w.isVisible());
        QCOMPARE(textos, vistos);
    }

    // With no printers installed, the PDF entry is the whole list and is shown without marking the
    // dialog modified.
    void impresoraSinNingunaInstalada() {
        impresoras_.clear();
        GuardarImpresora("Laser-Oficina");
        WSelecImpresora& w = AbrirImpresoras();
        // Only the PDF file is there to choose, and it is the one shown.
        QCOMPARE(w.CSeleImpresora->ListCount(), 1);
        QCOMPARE(w.CSeleImpresora->List(0), ObtenerTexto("ImpresoraPdf"));
        QCOMPARE(w.CSeleImpresora->ListIndex(), 0);
        QCOMPARE(w.CSeleImpresora->currentText(), ObtenerTexto("ImpresoraPdf"));
        QVERIFY(!w.Modificado());
        // Aceptar on the unmodified dialog must keep the stored printer in both the table and the
        // global.
        w.BAceptar->click();
        QVERIFY(!w.isVisible());
        // The stored printer stays for when it is back.
        QCOMPARE(ImpresoraGuardada().toString(), QString("Laser-Oficina"));
        QCOMPARE(Impresora, QString("Laser-Oficina"));
    }

    // The PDF file chosen as the printer: stored under a name no printer
    // has, made the current printer, and offered again at the next opening.
    void impresoraPdfElegida() {
        GuardarImpresora("Laser-Oficina");
        WSelecImpresora& w = AbrirImpresoras();
        // The last entry is always the PDF file, after every installed printer.
        w.CSeleImpresora->SetListIndex(w.CSeleImpresora->ListCount() - 1);
        QVERIFY(w.Modificado());
        w.BAceptar->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(ImpresoraGuardada().toString(), vb::kImpresoraPdf);
        QCOMPARE(vb::ImpresoraActual(), vb::kImpresoraPdf);
        // The job is sent to the PDF file itself, not to an installed printer.
        QCOMPARE(vb::ImpresoraDelTrabajo(vb::ImpresoraActual()), vb::kImpresoraPdf);
        AbrirImpresoras();
        QCOMPARE(w.CSeleImpresora->Text(), ObtenerTexto("ImpresoraPdf"));
        QVERIFY(!w.Modificado());
        // Index 0 is Laser-Oficina in the default list; choosing it makes it the current printer
        // again.
        w.CSeleImpresora->SetListIndex(0);
        w.BAceptar->click();
        QCOMPARE(vb::ImpresoraActual(), QString("Laser-Oficina"));
    }

    void impresoraGuardadoFallidoSeQueda() {
        WSelecImpresora& w = AbrirImpresoras();
        // Index 1 is PDF-Virtual; with no printer stored, Laser-Oficina is what was shown.
        w.CSeleImpresora->SetListIndex(1);
        // A settings file that refuses writes.
        BDConfig.execute(
            "CREATE TRIGGER sinCambios BEFORE UPDATE ON Configuracion "
            "BEGIN SELECT RAISE(ABORT, 'read only'); END");
        // The refused write must show a critical message, keep the dialog open and leave both the
        // global and the current printer unchanged.
        w.BAceptar->click();
        QVERIFY(w.isVisible());
        QCOMPARE(mensajes_.size(), 1);
        QVERIFY(mensajes_[0].style & vb::vbCritical);
        QCOMPARE(Impresora, QString());
        QCOMPARE(vb::ImpresoraActual(), QString());
        BDConfig.execute("DROP TRIGGER sinCambios");
        // Once the trigger is dropped, the same choice still in the dialog saves on the next
        // Aceptar.
        w.BAceptar->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(ImpresoraGuardada().toString(), QString("PDF-Virtual"));
    }
};

// Generates main, which creates the application and runs every private slot, with init and cleanup
// around each.
QTEST_MAIN(TestImpresion)
#include "tst_impresion.moc"
