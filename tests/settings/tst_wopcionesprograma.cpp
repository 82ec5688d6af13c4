/*
 * Tests the program-options dialog WOpcionesPrograma against a Configuracion row that init sets up
 * before each test, with the dialog's clock pinned to one fixed PC time. Each test opens the
 * shared dialog instance through Abrir and drives its controls, or answers a question through the
 * reply queued in e_. It then checks the row read back with Columna, the global option variables,
 * and the messages and beeps that e_ recorded. Modal hooks act for the operator in the nested
 * dialogs. Data rows and direct database writes must come before Abrir, because the dialog reads
 * its values when it is shown.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "../entry/VentanaPrincipalDePrueba.h"
#include "PruebaPrincipal.h"
#include "core/Textos.h"
#include "settings/ReglasOpciones.h"
#include "settings/WOpcionesPrograma.h"
#include "settings/WSelecArrastre.h"

namespace {

// Splices the column name into the query unquoted, so it takes only the literal names used here.
// The result is returned as a QVariant so tests can tell a stored NULL (isNull) from a stored 0.
QVariant Columna(const char* columna) {
    return BDConfig.scalar(QStringLiteral("SELECT %1 FROM Configuracion").arg(QLatin1String(columna)));
}

// 22:30:15 is late enough that a negative difference of five hours crosses midnight: 22:30:15 + 5
// h gives 03:30:15 the next day.
const QDateTime kPC(QDate(2024, 7, 1), QTime(22, 30, 15));

}  // namespace

class TestWOpcionesPrograma : public QObject {
    Q_OBJECT

    EntornoPrincipal e_;

    // RelojSistema is replaced before Show, so the first preview already uses kPC and never the
    // real clock. Instance returns the same dialog each time, so a later bare Abrir() reopens the
    // very object the test still holds as w.
    WOpcionesPrograma& Abrir() {
        WOpcionesPrograma& w = vb::Instance<WOpcionesPrograma>();
        w.RelojSistema = [] { return kPC; };
        w.Show();
        return w;
    }

    // Only the "data modified" questions are counted, so error and warning messages recorded in e_
    // don't change the count.
    QStringList Preguntas() const {
        QStringList p;
        for (const auto& m : e_.mensajes)
            if (m.text == ObtenerTexto("DatosModificados")) p << m.text;
        return p;
    }

    // Something an operator does in the dialog, by name.
    static void Hacer(WOpcionesPrograma& w, const QString& accion) {
        // Each string matches one modificado_data row and is tested on its own; a name that
        // matches nothing does nothing. The "and back" actions leave the control at its stored
        // value, so only touching the control can make the dialog modified.
        if (accion == "stored beep option clicked") w.OBNunca->click();
        if (accion == "other beep option clicked") w.OBTodos->click();
        if (accion == "box ticked and unticked") {
            w.CBBorrar->click();
            w.CBBorrar->click();
        }
        if (accion == "UTC box ticked and unticked") {
            w.CBUTC->click();
            w.CBUTC->click();
        }
        if (accion == "stored carry-over clicked") w.OBTodosCampos->click();
        if (accion == "sign changed and back") {
            w.CBMasMEnos->SetText("-");
            w.CBMasMEnos->SetText("+");
        }
        if (accion == "hours typed again") {
            w.TBHora->clear();
            QTest::keyClicks(w.TBHora, "1");
        }
        if (accion == "hours changed and back") {
            w.TBHora->setText("4");
            w.TBHora->setText("1");
        }
        if (accion == "winter clicked while stored") w.RBInvierno->click();
        if (accion == "summer selected") w.RBVerano->click();
    }

private slots:
    // Every test starts from winter time, a +1 difference, the local clock and both confirmations
    // off; modificado relies on these values to see that No stored nothing.
    void init() {
        // Beep level 3, carry-over 0, confirmations off, difference +1, winter.
        e_.Abrir(
            QStringLiteral("UPDATE Configuracion SET HoraUTC = 0, DiferenciaUTC = 1, HorarioVerano = 0, "
                           "ConfirmacionAlModificar = 0, ConfirmacionAlBorrar = 0"));
    }
    // Pairs with init, so each test's dialog and messages start from the environment e_ opens.
    void cleanup() { e_.Cerrar(); }

    // The program time for each sign in summer and winter time, as the pure
    // rule gives it and as the preview shows it from the controls.
    void horaDelPrograma_data() {
        // utc and verano are flags, signo and horas are the raw texts for the sign box and the
        // hours box, and programa is the expected HH:mm:ss.
        QTest::addColumn<bool>("utc");
        QTest::addColumn<QString>("signo");
        QTest::addColumn<QString>("horas");
        QTest::addColumn<bool>("verano");
        QTest::addColumn<QString>("programa");
        // Worked from 22:30:15: a +1 difference takes off 1 h and summer takes off another, giving
        // 20:30:15. A -5 difference adds 5 h, and summer takes 1 h back, giving 02:30:15. Summer
        // subtracts its hour even with +0, an empty hours box counts as 0, and the UTC flag drops
        // every offset.
        QTest::newRow("+1 summer: two hours less") << false << "+"
                                                   << "1" << true << "20:30:15";
        QTest::newRow("+1 winter: one hour less") << false << "+"
                                                  << "1" << false << "21:30:15";
        QTest::newRow("-5 winter: five hours more, the next day") << false << "-"
                                                                  << "5" << false << "03:30:15";
        QTest::newRow("-5 summer: four hours more") << false << "-"
                                                    << "5" << true << "02:30:15";
        QTest::newRow("+0 summer still takes an hour off") << false << "+"
                                                           << "0" << true << "21:30:15";
        QTest::newRow("empty box counts as 0") << false << "+"
                                               << "" << false << "22:30:15";
        QTest::newRow("UTC clock ignores the difference") << true << "-"
                                                          << "7" << true << "22:30:15";
    }
    void horaDelPrograma() {
        QFETCH(bool, utc);
        QFETCH(QString, signo);
        QFETCH(QString, horas);
        QFETCH(bool, verano);
        QFETCH(QString, programa);
        // The pure rule is checked first; the dialog must then give the same result from its
        // controls.
        QCOMPARE(HoraPrograma(kPC, utc, signo, horas, verano).toString("HH:mm:ss"), programa);

        WOpcionesPrograma& w = Abrir();
        // Both labels read zero until the first tick, so Show alone does not fill the preview.
        QCOMPARE(w.LHoraPCActual->text(), QStringLiteral("00:00:00"));
        QCOMPARE(w.LHoraMarelActual->text(), QStringLiteral("00:00:00"));
        w.CBMasMEnos->SetText(signo);
        w.TBHora->setText(horas);
        (verano ? w.RBVerano : w.RBInvierno)->click();
        w.CBUTC->SetValue(utc ? 1 : 0);
        // The tick is called directly, so the test doesn't wait on the 250 ms timer.
        w.Timer1_Timer();
        QCOMPARE(w.LHoraPCActual->text(), QStringLiteral("22:30:15"));
        QCOMPARE(w.LHoraMarelActual->text(), programa);
        // The clock runs by itself a few times a second.
        QCOMPARE(w.Timer1->Interval(), 250);
        QVERIFY(w.Timer1->Enabled());
        // Unload must stop the timer, so no tick runs against a closed dialog.
        w.Unload();
        QVERIFY(!w.Timer1->Enabled());
    }

    // The stored difference shown as sign and hours and saved back as it was.
    void diferenciaGuardada_data() {
        // guardada is spliced into the UPDATE as raw SQL, so "NULL" stores a true null.
        // guardadaDespues is the integer expected in the row after Aceptar.
        QTest::addColumn<QString>("guardada");
        QTest::addColumn<QString>("signo");
        QTest::addColumn<QString>("horas");
        QTest::addColumn<int>("guardadaDespues");
        QTest::newRow("-5") << "-5"
                            << "-"
                            << "5" << -5;
        QTest::newRow("-12, three characters") << "-12"
                                               << "-"
                                               << "12" << -12;
        // A positive value is stored with no sign and comes up as "+".
        QTest::newRow("+3") << "3"
                            << "+"
                            << "3" << 3;
        // Deliberate mend: an empty difference loads as none.
        QTest::newRow("Null") << "NULL"
                              << "+"
                              << "0" << 0;
    }
    void diferenciaGuardada() {
        QFETCH(QString, guardada);
        QFETCH(QString, signo);
        QFETCH(QString, horas);
        QFETCH(int, guardadaDespues);
        BDConfig.execute(QStringLiteral("UPDATE Configuracion SET DiferenciaUTC = %1").arg(guardada));
        // The global is set by hand, as loading the configuration would set it; a NULL column
        // gives 0 through toInt.
        DiferenciaUTC = Columna("DiferenciaUTC").toInt();
        WOpcionesPrograma& w = Abrir();
        QCOMPARE(w.CBMasMEnos->Text(), signo);
        QCOMPARE(w.TBHora->text(), horas);
        // Showing the stored values doesn't count as a change and raises no message.
        QVERIFY(!w.Modificado());
        QVERIFY(e_.mensajes.isEmpty());
        w.BAceptar->click();
        QVERIFY(!w.isVisible());
        // Aceptar writes the difference even with nothing changed, so a NULL row comes out as a
        // real 0.
        QCOMPARE(Columna("DiferenciaUTC").toInt(), guardadaDespues);
        QVERIFY(!Columna("DiferenciaUTC").isNull());
        QCOMPARE(DiferenciaUTC, guardadaDespues);
    }

    // "-" with an empty hours box saves 0, and the dialog reopens it as "+" and "0", never as a
    // minus zero.
    void signoMenosSinHorasEsCero() {
        WOpcionesPrograma& w = Abrir();
        w.CBMasMEnos->SetText("-");
        w.TBHora->clear();
        w.BAceptar->click();
        QCOMPARE(Columna("DiferenciaUTC").toInt(), 0);
        QCOMPARE(DiferenciaUTC, 0);
        Abrir();
        QCOMPARE(w.CBMasMEnos->Text(), QStringLiteral("+"));
        QCOMPARE(w.TBHora->text(), QStringLiteral("0"));
    }

    void horasDeMas() {
        WOpcionesPrograma& w = Abrir();
        w.TBHora->clear();
        // Typed key by key, the sequence ends with exactly one NoMas12h warning and the box reset
        // to "0". Only that end state is checked, not which key raised the warning.
        QTest::keyClicks(w.TBHora, "x1-3");
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("NoMas12h")});
        QCOMPARE(e_.mensajes[0].style, vb::vbInformation | vb::vbOKOnly);
        QCOMPARE(e_.mensajes[0].title, ObtenerTexto("Atencion"));
        QCOMPARE(w.TBHora->text(), QStringLiteral("0"));
        // 12 is the most, and a box never holds more than two characters.
        w.TBHora->clear();
        // The third key is refused by length, so "12" stays with no second warning, and 12 is
        // accepted as the highest value.
        QTest::keyClicks(w.TBHora, "125");
        QCOMPARE(w.TBHora->text(), QStringLiteral("12"));
        QCOMPARE(e_.mensajes.size(), 1);
        w.BAceptar->click();
        QCOMPARE(Columna("DiferenciaUTC").toInt(), 12);

        // A stored difference above 12 is refused as the dialog opens, and
        // the dialog opens unchanged.
        e_.mensajes.clear();
        // -13 is out of range when it is loaded, so the warning appears at open and the box shows
        // 0 rather than 13.
        BDConfig.execute("UPDATE Configuracion SET DiferenciaUTC = -13");
        DiferenciaUTC = -13;
        Abrir();
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("NoMas12h")});
        QCOMPARE(w.TBHora->text(), QStringLiteral("0"));
        QVERIFY(!w.Modificado());
    }

    void relojUTCDesactivaLaDiferencia() {
        WOpcionesPrograma& w = Abrir();
        // These four controls set the offset; the UTC box turns all of them on or off together.
        const QList<QWidget*> desfase = {w.CBMasMEnos, w.TBHora, w.RBVerano, w.RBInvierno};
        for (QWidget* c : desfase) QVERIFY(c->isEnabled());
        w.CBMasMEnos->SetText("-");
        w.TBHora->setText("3");
        w.RBVerano->click();
        w.CBUTC->click();
        for (QWidget* c : desfase) QVERIFY(!c->isEnabled());
        w.Timer1_Timer();
        // On the UTC clock the program time equals the PC time, whatever the offset controls hold.
        QCOMPARE(w.LHoraMarelActual->text(), w.LHoraPCActual->text());
        w.BAceptar->click();
        QCOMPARE(Columna("HoraUTC").toBool(), true);
        // The offset typed before UTC was ticked is still saved (-3, summer) alongside HoraUTC,
        // and the globals take the same values.
        QCOMPARE(Columna("DiferenciaUTC").toInt(), -3);
        QCOMPARE(Columna("HorarioVerano").toBool(), true);
        QVERIFY(HoraUTC && HorarioVerano && DiferenciaUTC == -3);
        // Opened again on the UTC clock: the offset controls come up disabled.
        Abrir();
        for (QWidget* c : desfase) QVERIFY(!c->isEnabled());
        // Unticking UTC enables the offset controls again without closing the dialog.
        w.CBUTC->click();
        for (QWidget* c : desfase) QVERIFY(c->isEnabled());
    }

    // What makes the dialog modified: a control left different from the
    // stored option, or changed at all and changed back.
    void modificado_data() {
        // accion is a Hacer name; pregunta says whether Cancel must ask the "data modified"
        // question.
        QTest::addColumn<QString>("accion");
        QTest::addColumn<bool>("pregunta");
        // Clicking an option that is already selected is no change, but ticking a box and
        // unticking it, or editing a text and putting it back, still counts.
        QTest::newRow("stored beep option clicked") << "stored beep option clicked" << false;
        QTest::newRow("other beep option clicked") << "other beep option clicked" << true;
        QTest::newRow("box ticked and unticked") << "box ticked and unticked" << true;
        QTest::newRow("UTC box ticked and unticked") << "UTC box ticked and unticked" << true;
        QTest::newRow("stored carry-over clicked") << "stored carry-over clicked" << false;
        QTest::newRow("sign changed and back") << "sign changed and back" << true;
        QTest::newRow("hours typed again") << "hours typed again" << true;
        QTest::newRow("hours changed and back") << "hours changed and back" << true;
        QTest::newRow("winter clicked while stored") << "winter clicked while stored" << false;
        QTest::newRow("summer selected") << "summer selected" << true;
    }
    void modificado() {
        QFETCH(QString, accion);
        QFETCH(bool, pregunta);
        WOpcionesPrograma& w = Abrir();
        QVERIFY(!w.Modificado());
        Hacer(w, accion);
        // No is queued before Cancel, so when the question comes the dialog closes without saving.
        e_.respuesta = vb::vbNo;
        w.BCancelar->click();
        QCOMPARE(Preguntas().size(), pregunta ? 1 : 0);
        // The question offers Yes, No and Cancel.
        if (pregunta) QCOMPARE(e_.mensajes.last().style, vb::vbYesNoCancel | vb::vbQuestion);
        QVERIFY(!w.isVisible());
        // No stores nothing.
        QCOMPARE(Columna("SenyalAcustica").toInt(), 3);
        QCOMPARE(Columna("ConfirmacionAlBorrar").toBool(), false);
        QCOMPARE(Columna("HorarioVerano").toBool(), false);
    }

    void cerrarPregunta() {
        WOpcionesPrograma& w = Abrir();
        w.CBAnyadir->click();
        // Cancel keeps the dialog with its change; Yes saves and closes.
        e_.respuesta = vb::vbCancel;
        // The Cancel reply keeps the dialog open and leaves the box ticked.
        w.BCancelar->click();
        QVERIFY(w.isVisible());
        QCOMPARE(w.CBAnyadir->Value(), 1);
        e_.respuesta = vb::vbYes;
        // Closing the window asks again, which makes two questions in all; the Yes reply saves and
        // closes.
        w.close();
        QVERIFY(!w.isVisible());
        QCOMPARE(Preguntas().size(), 2);
        QCOMPARE(Columna("ConfirmacionAlAnyadir").toBool(), true);
        QVERIFY(ConfirmacionAlAnyadir);
    }

    // Aceptar beeps by the level stored when it was pressed.
    void pitidoDeAceptar_data() {
        // guardado is the stored beep level, nuevo the object name of the option clicked, and
        // pitidos the expected beeps when Aceptar is pressed.
        QTest::addColumn<int>("guardado");
        QTest::addColumn<QString>("nuevo");
        QTest::addColumn<int>("pitidos");
        // Levels 0, 1 and 2 beep on Aceptar and level 3 doesn't. The level just chosen does not
        // govern the press that saves it.
        QTest::newRow("every button, now never") << 0 << "OBNunca" << 1;
        QTest::newRow("OK and Cancel, now never") << 1 << "OBNunca" << 1;
        QTest::newRow("OK only, now never") << 2 << "OBNunca" << 1;
        QTest::newRow("never, now every button") << 3 << "OBTodos" << 0;
    }
    void pitidoDeAceptar() {
        QFETCH(int, guardado);
        QFETCH(QString, nuevo);
        QFETCH(int, pitidos);
        BDConfig.execute("UPDATE Configuracion SET SenyalAcustica = ?", {guardado});
        SenyalAcustica = guardado;
        WOpcionesPrograma& w = Abrir();
        w.Control<QRadioButton>(nuevo)->click();
        e_.pitidos = 0;
        w.BAceptar->click();
        QCOMPARE(e_.pitidos, pitidos);
        // In these rows OBNunca saves level 3 and OBTodos saves level 0.
        const int ahora = nuevo == "OBNunca" ? 3 : 0;
        QCOMPARE(SenyalAcustica, ahora);
        QCOMPARE(Columna("SenyalAcustica").toInt(), ahora);
        // The new level counts from then on.
        Abrir();
        e_.pitidos = 0;
        w.BAceptar->click();
        // Reopened, Aceptar beeps by the new level: once for 0, never for 3.
        QCOMPARE(e_.pitidos, ahora == 3 ? 0 : 1);
    }

    // A stored level or mode outside 0 to 3 selects nothing and is kept.
    void valorFueraDeRango() {
        // 7 is outside 0 to 3, and a NULL mode matches none of the four field options.
        BDConfig.execute("UPDATE Configuracion SET SenyalAcustica = 7, CamposAArrastrar = NULL");
        SenyalAcustica = 7;
        WOpcionesPrograma& w = Abrir();
        for (QRadioButton* b : {w.OBTodos, w.OBAceptarCancelar, w.OBAceptar, w.OBNunca, w.OBTodosCampos,
                                w.OBTodosMenosIndicativo, w.OBNinguno, w.OBPersonalizado})
            QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
        w.CBAnyadir->click();
        w.BAceptar->click();
        // Saving writes 7 back unchanged and leaves the mode NULL. The ticked confirmation is
        // still saved, so the rest of the dialog saves as usual.
        QCOMPARE(Columna("SenyalAcustica").toInt(), 7);
        QVERIFY(Columna("CamposAArrastrar").isNull());
        QCOMPARE(SenyalAcustica, 7);
        QCOMPARE(CamposAArrastrar, 0);
        QVERIFY(ConfirmacionAlAnyadir);
    }

    // The field choice is saved by its own dialog; No at the options' close
    // neither undoes it nor stores the custom mode.
    void arrastreGuardadoYDespuesNo() {
        SenyalAcustica = 0;
        BDConfig.execute("UPDATE Configuracion SET SenyalAcustica = 0, ArrModo = 0");
        ArrModo = false;
        bool personalizado = false;
        // The hook runs when the field dialog opens modally. It records whether the custom option
        // was already selected at that moment, ticks box 7 (the ArrModo column) and accepts.
        vb::SetModalHook([&](vb::Form& f) {
            auto& opciones = vb::Instance<WOpcionesPrograma>();
            personalizado = opciones.OBPersonalizado->isChecked();
            auto& sel = static_cast<WSelecArrastre&>(f);
            sel.Casilla(7)->click();
            sel.BAceptar->click();
        });
        WOpcionesPrograma& w = Abrir();
        e_.pitidos = 0;
        w.BSeleccionar->click();
        QVERIFY(personalizado);
        // Only the field dialog's Aceptar beeped.
        QCOMPARE(e_.pitidos, 1);
        // A field choice made through the button counts as a change to this dialog too.
        QVERIFY(w.Modificado());
        e_.respuesta = vb::vbNo;
        w.BCancelar->click();
        QVERIFY(!w.isVisible());
        // ArrModo, written by the field dialog, survives No here, while CamposAArrastrar stays 0,
        // so custom mode is never stored.
        QCOMPARE(Columna("ArrModo").toBool(), true);
        QVERIFY(ArrModo);
        QCOMPARE(Columna("CamposAArrastrar").toInt(), 0);
        QCOMPARE(CamposAArrastrar, 0);
    }

    // Deliberate mend: a write the database refuses is told, and the dialog
    // stays open with its changes; the settings stay as they were.
    void escrituraFallida() {
        // The trigger aborts every UPDATE of Configuracion, so each save attempt fails inside the
        // database.
        BDConfig.executeScript(
            "CREATE TRIGGER lleno BEFORE UPDATE ON Configuracion BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        WOpcionesPrograma& w = Abrir();
        w.CBAnyadir->click();
        w.OBNinguno->click();
        w.BAceptar->click();
        QVERIFY(w.isVisible());
        QCOMPARE(e_.mensajes.size(), 1);
        QVERIFY(e_.mensajes[0].text.startsWith(ObtenerTexto("ErrorGuardarConfig")));
        // After the failed write the globals keep their old values while the controls keep the new
        // ones, and the dialog still counts as modified.
        QVERIFY(!ConfirmacionAlAnyadir);
        QCOMPARE(CamposAArrastrar, 0);
        QCOMPARE(w.CBAnyadir->Value(), 1);
        QVERIFY(w.Modificado());
        BDConfig.executeScript("DROP TRIGGER lleno");
        // With the trigger gone the same Aceptar succeeds; OBNinguno stores mode 2.
        w.BAceptar->click();
        QVERIFY(!w.isVisible());
        QVERIFY(ConfirmacionAlAnyadir);
        QCOMPARE(CamposAArrastrar, 2);
    }

    void sinFilaDeConfiguracion() {
        BDConfig.execute("DELETE FROM Configuracion");
        WOpcionesPrograma& w = vb::Instance<WOpcionesPrograma>();
        // With no Configuracion row, Show reports the error and throws ProgramaTerminado instead
        // of opening.
        QVERIFY_THROWS_EXCEPTION(ProgramaTerminado, w.Show());
        QCOMPARE(e_.Textos(), QStringList{"Configuration data record not found"});
        QCOMPARE(e_.mensajes[0].title, QStringLiteral("Configuration error"));
        // Only the bits under 0x70 are compared, so the button bits of the style don't affect the
        // check.
        QCOMPARE(e_.mensajes[0].style & 0x70, int(vb::vbCritical));
    }

    void textos_data() {
        QTest::addColumn<int>("idioma");
        QTest::newRow("es") << 1;
        QTest::newRow("en") << 2;
        QTest::newRow("ca") << 3;
    }
    void textos() {
        QFETCH(int, idioma);
        // The language is set before Abrir, so the captions are loaded in that language when the
        // dialog is shown.
        Idioma = idioma;
        WOpcionesPrograma& w = Abrir();
        QCOMPARE(w.Caption(), ObtenerTexto("OpcionesPrograma"));
        QCOMPARE(w.HelpContextID(), 35);
        QCOMPARE(w.CBHora->text(), ObtenerTexto("LAsumirHora"));
        QCOMPARE(w.CBHora->toolTip(), ObtenerTexto("TTTCBAsumirHora"));
        QCOMPARE(w.CBNombre->text(), ObtenerTexto("LNombre"));
        QCOMPARE(w.TBHora->toolTip(), ObtenerTexto("TTTCBMasMenos"));
        QCOMPARE(w.Label1->text(), QStringLiteral("H."));
        QCOMPARE(w.CBMasMEnos->ListCount(), 2);
        QCOMPARE(w.CBMasMEnos->List(0), QStringLiteral("+"));
        // Every caption and tool tip is a text of the language; the clocks'
        // inner frame has no title.
        for (QWidget* c : w.findChildren<QWidget*>()) {
            // FRelojes is the one group box without a title, so it is skipped.
            if (c == w.FRelojes) continue;
            const QString t = vb::Text(c);
            // Buttons and group boxes must have a caption; option and check boxes must also have a
            // tool tip.
            if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QGroupBox*>(c))
                QVERIFY2(!t.isEmpty(), qPrintable(c->objectName()));
            if (qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c))
                QVERIFY2(!c->toolTip().isEmpty(), qPrintable(c->objectName()));
        }
    }

    // Saved options are what the main window works by at once: the new
    // confirmation, carry-over, assumed start time and clock difference.
    void ventanaPrincipalLasSigue() {
        WPrincipal& w = e_.Mostrar();
        // The hook answers the options dialog that the menu opens modally: confirm on add, carry
        // over none, assume the start time, and a difference of -2.
        vb::SetModalHook([](vb::Form& f) {
            auto& o = static_cast<WOpcionesPrograma&>(f);
            o.CBAnyadir->click();
            o.OBNinguno->click();
            o.CBHora->click();
            o.CBMasMEnos->SetText("-");
            o.TBHora->setText("2");
            o.BAceptar->click();
        });
        w.Item("OpcionesPrograma")->trigger();
        // Clearing the hook lets later modal dialogs run without it.
        vb::SetModalHook({});
        QVERIFY(!vb::Instance<WOpcionesPrograma>().isVisible());

        Rellenar(w);
        Poner(w, "MEHoraFin", "10:25");
        e_.mensajes.clear();
        e_.respuesta = vb::vbYes;
        // The Yes reply answers the newly enabled confirmation, so one record is logged. With
        // carry-over set to none the entry fields come back empty, and the start time takes the
        // end time 10:25.
        w.BAceptar_Click();
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("SeguroAnyadir?")});
        QCOMPARE(BDLog.scalar("SELECT count(*) FROM Log").toInt(), 1);
        for (const char* campo : {"TBIndicativo", "TBFrecuencia", "CModo", "TBLocator", "TBMiLocator"})
            QVERIFY2(Leer(w, campo).isEmpty(), campo);
        QCOMPARE(Leer(w, "MEHora"), QStringLiteral("10:25"));

        // 23:15 on 31 January with a -2 difference gives 01:15 on 1 February, so the date rolls
        // over with the hour.
        w.RelojSistema = [] { return QDateTime(QDate(2024, 1, 31), QTime(23, 15)); };
        w.Timer1_Timer();
        QCOMPARE(Leer(w, "MEFecha"), QStringLiteral("01/02/2024"));
        QCOMPARE(Leer(w, "MEHora"), QStringLiteral("01:15"));
    }
};

MAREL_TEST_MAIN(TestWOpcionesPrograma)
#include "tst_wopcionesprograma.moc"
