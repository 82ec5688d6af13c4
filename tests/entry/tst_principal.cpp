// The main window's life and entry frame, driven as the operator does:
// typing, the clock, storing contacts, carry-over and the station data.

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

#include "ContadorSincronizaciones.h"
#include "RotulosDePrueba.h"
#include "VentanaPrincipalDePrueba.h"
#include "core/Textos.h"
#include "db/Recordset.h"
#include "entry/WDatosEstacion.h"
#include "platform/Application.h"
#include "platform/SSTab.h"

namespace {

// Counts every row of the log table; the tests compare it after each store to tell a stored
// contact from a refused one.
qint64 Contactos() { return BDLog.scalar(QStringLiteral("SELECT count(*) FROM Log")).toLongLong(); }

// Enters the box as a user does, so that its entry handling runs even when
// it holds the focus already (the first field does once the window is up).
void Teclear(QWidget* caja, const QString& texto) {
    if (caja->hasFocus()) caja->clearFocus();
    caja->setFocus();
    // keyClicks sends one key event per character, so the box's per-key filtering and case
    // handling run as they would for the operator, which a plain setText would bypass.
    QTest::keyClicks(caja, texto);
}

// The child process of the crash test: stores one contact and waits to be
// killed.
int GuardarYEsperar(const QString& carpeta) {
    // This runs in a fresh process with its own globals, so it points the program at the test
    // folder and opens each database itself; the parent closes its own handles before starting
    // this process.
    EstablecerCarpetaPrograma(carpeta);
    BDConfig = db::Database::open(carpeta + QStringLiteral("/config.mdb"), db::OpenMode::Exclusive);
    BDTablas = db::Database::open(carpeta + QStringLiteral("/tablas.mdb"), db::OpenMode::Exclusive);
    BDDirecc = db::Database::open(carpeta + QStringLiteral("/direcc.mdb"), db::OpenMode::Exclusive);
    BDLog = db::Database::open(carpeta + QStringLiteral("/log.mdb"), db::OpenMode::Exclusive);
    BDVhf = db::Database::open(carpeta + QStringLiteral("/vhf.mdb"), db::OpenMode::Exclusive);
    Idioma = 1;
    // The band and DXCC tables are loaded before the final start-up step, in the same order on
    // every run.
    CargarTablaBandas();
    CargarTablaDXCC();
    SecuenciaFinalArranque();
    // Every message box is answered OK at once, so nothing waits for a click in a process no one
    // can see.
    vb::SetMessageResponder([](const vb::MessageRecord&) { return int(vb::vbOK); });
    WPrincipal& w = vb::Instance<WPrincipal>();
    w.Show();
    Rellenar(w, QStringLiteral("EA5KIL"));
    w.BAceptar_Click();
    // The parent blocks on this line. stdout to a pipe is block-buffered, so without the flush the
    // text could stay in this process and the parent would time out.
    fputs("STORED\n", stdout);
    fflush(stdout);
    // The function never returns: the process stays alive after the store until the parent kills
    // it, so nothing is written by an orderly shutdown.
    for (;;) QTest::qSleep(1000);
}

}  // namespace

// Each private slot is one Qt Test case, and each _data slot feeds its rows to the slot of the
// same name; e_ opens the test databases (optionally running a given UPDATE), shows the main
// window, records messages in mensajes, answers them with respuesta and counts beeps in pitidos.
class TestPrincipal : public QObject {
    Q_OBJECT

    EntornoPrincipal e_;

private slots:
    // Qt Test calls cleanup after every test function and every data row, so each row starts from
    // a closed environment that Abrir reopens.
    void cleanup() { e_.Cerrar(); }

    // Each row gives the keys typed and the text the box must show. For example "14.2.5" keeps all
    // four digits but only the first point, giving "14.25", and the sixth digit of "123456" is
    // refused, leaving "12345".
    void frecuenciaTecleada_data() {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("caja");
        QTest::newRow("comma as point") << "14,2"
                                        << "14.2";
        QTest::newRow("sixth integer digit refused") << "123456"
                                                     << "12345";
        QTest::newRow("fourth decimal refused") << "144.3001"
                                                << "144.300";
        QTest::newRow("second point dropped") << "14.2.5"
                                              << "14.25";
        QTest::newRow("letters dropped") << "1a4"
                                         << "14";
    }
    void frecuenciaTecleada() {
        QFETCH(QString, tecleado);
        QFETCH(QString, caja);
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        // The same rules hold for both frequency boxes; each box is emptied first, so the typed
        // keys are its whole content.
        for (const char* nombre : {"TBFrecuencia", "TBFrecDown"}) {
            Poner(w, nombre, "");
            Teclear(Campo(w, nombre), tecleado);
            QCOMPARE(Leer(w, nombre), caja);
        }
    }

    // Day and month are typed as four digits followed by a year of one, two or four digits. Per
    // the rows, "24" becomes 2024, "95" becomes 1995, "5" becomes 2005, and four digits are kept.
    void fechaCompletada_data() {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("fecha");
        QTest::newRow("two-digit year 24") << "050324"
                                           << "05/03/2024";
        QTest::newRow("two-digit year 95") << "050395"
                                           << "05/03/1995";
        QTest::newRow("one digit 5") << "05035"
                                     << "05/03/2005";
        QTest::newRow("four digits kept") << "05031987"
                                          << "05/03/1987";
    }
    void fechaCompletada() {
        QFETCH(QString, tecleado);
        QFETCH(QString, fecha);
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        Poner(w, "MEFecha", "");
        Teclear(Campo(w, "MEFecha"), tecleado);
        // Completion happens when the date box loses focus, so the focus is moved to the time box
        // before the box is read.
        Campo(w, "MEHora")->setFocus();
        QCOMPARE(Leer(w, "MEFecha"), fecha);
    }

    // Lower-case keys come out upper case. Typing into the middle of the call ("EA3XZ" with the
    // cursor at 4, plus "y") inserts at the cursor and leaves it just after the insert, at 5,
    // rather than at the end.
    void mayusculasConCursor() {
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        auto* modo = w.Control<vb::ComboBox>("CModo");
        modo->setEditText("");
        Teclear(modo, "ssb");
        QCOMPARE(modo->currentText(), QStringLiteral("SSB"));
        QCOMPARE(modo->lineEdit()->cursorPosition(), 3);
        auto* indicativo = w.Control<QLineEdit>("TBIndicativo");
        indicativo->setText("EA3XZ");
        indicativo->setCursorPosition(4);
        QTest::keyClicks(indicativo, "y");
        QCOMPARE(indicativo->text(), QStringLiteral("EA3XYZ"));
        QCOMPARE(indicativo->cursorPosition(), 5);
    }

    // Columns: whether the clock already keeps UTC, the offset in hours, summer time, the local
    // clock, and the expected date and time. The summer rows move back two hours with an offset of
    // 1 (02:30 becomes 00:30; 00:30 becomes 22:30 on the day before). An offset of -5 moves
    // forward, so 21:05 on 28/02/2024 becomes 02:05 on the leap day.
    void relojManual_data() {
        QTest::addColumn<bool>("horaUTC");
        QTest::addColumn<int>("diferencia");
        QTest::addColumn<bool>("verano");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("fecha");
        QTest::addColumn<QString>("hora");
        QTest::newRow("summer, 02:30 local") << false << 1 << true << "2024-07-10 02:30"
                                             << "10/07/2024"
                                             << "00:30";
        QTest::newRow("summer, 00:30 local") << false << 1 << true << "2024-07-10 00:30"
                                             << "09/07/2024"
                                             << "22:30";
        QTest::newRow("new year, winter") << false << 1 << false << "2025-01-01 00:15"
                                          << "31/12/2024"
                                          << "23:15";
        QTest::newRow("clock keeps UTC") << true << 1 << true << "2024-07-10 00:30"
                                         << "10/07/2024"
                                         << "00:30";
        QTest::newRow("west of UTC") << false << -5 << false << "2024-02-28 21:05"
                                     << "29/02/2024"
                                     << "02:05";
    }
    void relojManual() {
        QFETCH(bool, horaUTC);
        QFETCH(int, diferencia);
        QFETCH(bool, verano);
        QFETCH(QString, local);
        QFETCH(QString, fecha);
        QFETCH(QString, hora);
        // EstadoReloj = 1 makes the window open in automatic mode, checked and with the date box
        // disabled. The three clock globals are set before the window is shown.
        e_.Abrir(QStringLiteral("UPDATE Configuracion SET EstadoReloj = 1"));
        HoraUTC = horaUTC;
        DiferenciaUTC = diferencia;
        HorarioVerano = verano;
        WPrincipal& w = e_.Mostrar();
        QVERIFY(w.FechaHoraAuto->isChecked());
        QVERIFY(!Campo(w, "MEFecha")->isEnabled());
        const QDateTime reloj = QDateTime::fromString(local, QStringLiteral("yyyy-MM-dd HH:mm"));
        // The system clock is replaced by a fixed time, and the timer slot is called directly, so
        // the result does not depend on the real clock or on waiting for a tick.
        w.RelojSistema = [reloj] { return reloj; };
        w.Timer1_Timer();
        QCOMPARE(Leer(w, "MEFecha"), fecha);
        QCOMPARE(Leer(w, "MEHora"), hora);
    }

    // Each toggle writes EstadoReloj at once: automatic mode disables the date and time boxes and
    // sends the focus to the call box, and manual mode sends it back to the date box.
    void modoDelRelojSeGuarda() {
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        QVERIFY(Campo(w, "MEFecha")->isEnabled());
        w.FechaHoraAuto->trigger();
        QCOMPARE(BDConfig.scalar("SELECT EstadoReloj FROM Configuracion").toInt(), 1);
        QVERIFY(!Campo(w, "MEHora")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), Campo(w, "TBIndicativo"));
        w.FechaHoraAuto->trigger();
        QCOMPARE(BDConfig.scalar("SELECT EstadoReloj FROM Configuracion").toInt(), 0);
        QCOMPARE(QApplication::focusWidget(), Campo(w, "MEFecha"));
    }

    // The stored tab is restored when the window is shown. Changing tabs saves the new index at
    // once and leaves the focus where it was.
    void pestanyaGuardada() {
        e_.Abrir(QStringLiteral("UPDATE Configuracion SET TabSeleccionado = 2"));
        WPrincipal& w = e_.Mostrar();
        auto* tabs = w.Control<vb::SSTab>("SSTab1");
        QCOMPARE(tabs->Tab(), 2);
        Campo(w, "TBRig")->setFocus();
        tabs->SetTab(3);
        QCOMPARE(BDConfig.scalar("SELECT TabSeleccionado FROM Configuracion").toInt(), 3);
        QCOMPARE(QApplication::focusWidget(), Campo(w, "TBRig"));
    }

    // A zero width opens the window maximised whatever the height. Only the row with both values
    // set keeps its stored size.
    void tamanyoGuardado_data() {
        QTest::addColumn<int>("ancho");
        QTest::addColumn<int>("alto");
        QTest::addColumn<bool>("maximizada");
        QTest::newRow("stored size") << 9600 << 6780 << false;
        QTest::newRow("no width: maximised") << 0 << 5000 << true;
        QTest::newRow("nothing stored: maximised") << 0 << 0 << true;
    }
    void tamanyoGuardado() {
        QFETCH(int, ancho);
        QFETCH(int, alto);
        QFETCH(bool, maximizada);
        e_.Abrir(QStringLiteral("UPDATE Configuracion SET AnchoVentana = %1, AltoVentana = %2").arg(ancho).arg(alto));
        WPrincipal& w = e_.Mostrar();
        QCOMPARE(w.isMaximized(), maximizada);
        // At the stored size the store button must still be visible.
        if (!maximizada) QCOMPARE(w.Control<QWidget>("BAceptar")->isVisible(), true);
    }

    // The animation starts with an interval of 250. The first tick shows frame 1 and sets 100.
    // Fifteen more ticks reach frame 16, and the next tick wraps to frame 1 and sets a pause of
    // 30000 before the next run.
    void iconoAnimado() {
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        auto* timer = w.findChild<vb::Timer*>("TimerIconos");
        QCOMPARE(timer->Interval(), 250);
        w.TimerIconos_Timer();
        QCOMPARE(w.FrameIcono(), 1);
        QCOMPARE(timer->Interval(), 100);
        for (int i = 0; i < 15; ++i) w.TimerIconos_Timer();
        QCOMPARE(w.FrameIcono(), 16);
        w.TimerIconos_Timer();
        QCOMPARE(w.FrameIcono(), 1);
        QCOMPARE(timer->Interval(), 30000);
    }

    // The record-number label shows the number the next contact will get: 1 before any store, 2
    // after the first one.
    void guardarNumeraYCuenta() {
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        QCOMPARE(Leer(w, "LVRegNo").trimmed(), QStringLiteral("1"));
        Rellenar(w);
        // Enter in a combo box stores the contact once.
        Campo(w, "CModo")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Contactos(), 1);
        QVERIFY(e_.mensajes.isEmpty());
        QCOMPARE(BDLog.scalar("SELECT NroRegistro FROM Log WHERE Estacion = 'EA3XYZ'").toInt(), 1);
        QCOMPARE(Leer(w, "LVRegNo").trimmed(), QStringLiteral("2"));
        // Four locators columns are concatenated, so one comparison checks band, square,
        // propagation type and count for the first contact.
        QCOMPARE(BDLog.scalar("SELECT Banda || Locator || TipoPropa || NroQSOs FROM locators").toString(),
                 QStringLiteral("2 m.JN12T1"));
        db::Recordset c =
            BDConfig.openRecordset("SELECT QSOFechaHora, QSOEstacion, QSOFrecuencia, QSOModo FROM Configuracion");
        QCOMPARE(c.field(0).toDateTime().toString("dd/MM/yyyy HH:mm"), QStringLiteral("05/06/2024 10:00"));
        QCOMPARE(c.field(1).toString(), QStringLiteral("EA3XYZ"));
        QCOMPARE(c.field(2).toDouble(), 144.3);
        QCOMPARE(c.field(3).toString(), QStringLiteral("SSB"));

        // The same contact again: refused, nothing added, nothing cleared.
        Campo(w, "TBLocator")->setFocus();
        // The keypad Enter key in a text box stores as well. The duplicate is refused with
        // QSOYaExiste, and the form stays as it was.
        QTest::keyClick(Campo(w, "TBLocator"), Qt::Key_Enter);
        QCOMPARE(Contactos(), 1);
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("QSOYaExiste")});
        QCOMPARE(Leer(w, "TBIndicativo"), QStringLiteral("EA3XYZ"));
        QCOMPARE(Leer(w, "LVRegNo").trimmed(), QStringLiteral("2"));

        // The same call and mode a few kHz away is another contact; so is
        // the same frequency typed with more decimals a different one.
        Poner(w, "TBFrecuencia", "144.305");
        w.BAceptar_Click();
        QCOMPARE(Contactos(), 2);
        Poner(w, "TBFrecuencia", "144.30");
        w.BAceptar_Click();
        QCOMPARE(Contactos(), 2);
        QCOMPARE(e_.mensajes.size(), 2);
        QCOMPARE(Leer(w, "LVRegNo").trimmed(), QStringLiteral("3"));
    }

    // The completion box left as it starts, empty, stores the contact as a
    // complete one in every language; a wrong answer is still refused.
    void completoVacioSeGuarda_data() {
        QTest::addColumn<int>("idioma");
        QTest::newRow("es") << 1;
        QTest::newRow("en") << 2;
        QTest::newRow("ca") << 3;
    }
    void completoVacioSeGuarda() {
        QFETCH(int, idioma);
        e_.AbrirEnIdioma(idioma);
        WPrincipal& w = e_.Mostrar();
        auto* completo = w.Control<vb::ComboBox>("CQSOCompleto");
        // The completion list starts with an empty entry. The second entry is "YES" only in
        // language 2 and "SI" otherwise.
        QCOMPARE(completo->List(0), QString());
        QCOMPARE(completo->List(1), idioma == 2 ? QStringLiteral("YES") : QStringLiteral("SI"));
        Rellenar(w);
        Poner(w, "CQSOCompleto", "");
        w.BAceptar_Click();
        QCOMPARE(e_.Textos(), QStringList());
        QCOMPARE(Contactos(), 1);
        // The empty answer is stored as an empty Completado and still counts in the locators
        // table. The answer "X" is refused with YdQSOCompletoNoOK, and no row is added.
        QCOMPARE(BDLog.scalar("SELECT Completado FROM Log").toString(), QString());
        QCOMPARE(BDLog.scalar("SELECT NroQSOs FROM locators").toInt(), 1);
        Rellenar(w, "EA3XYY");
        Poner(w, "CQSOCompleto", "X");
        w.BAceptar_Click();
        QCOMPARE(Contactos(), 1);
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("YdQSOCompletoNoOK")});
    }

    void frecuenciaVaciaEsCero() {
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        // With the frequency left empty, the first click stores 0. The second identical click is
        // refused as a duplicate, so an empty frequency still takes part in the duplicate check.
        Rellenar(w, "EA3XYZ", "");
        w.BAceptar_Click();
        w.BAceptar_Click();
        QCOMPARE(Contactos(), 1);
        QCOMPARE(BDLog.scalar("SELECT Frecuencia FROM Log").toDouble(), 0.0);
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("QSOYaExiste")});
    }

    // An empty key means the contact is stored with no message. Impossible calendar dates give
    // FechaNoOK, hour 25 gives HoraNoOK, and 29/02/2024 is valid because 2024 is a leap year.
    void fechaQueNoExiste_data() {
        QTest::addColumn<QString>("fecha");
        QTest::addColumn<QString>("hora");
        QTest::addColumn<QString>("clave");
        QTest::newRow("29 February 2023") << "29/02/2023"
                                          << "10:00"
                                          << "FechaNoOK";
        QTest::newRow("31 April") << "31/04/2024"
                                  << "10:00"
                                  << "FechaNoOK";
        QTest::newRow("25 o'clock") << "05/06/2024"
                                    << "25:00"
                                    << "HoraNoOK";
        QTest::newRow("29 February 2024 stored") << "29/02/2024"
                                                 << "10:00"
                                                 << "";
    }
    void fechaQueNoExiste() {
        QFETCH(QString, fecha);
        QFETCH(QString, hora);
        QFETCH(QString, clave);
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        Rellenar(w);
        Poner(w, "MEFecha", fecha);
        Poner(w, "MEHora", hora);
        w.BAceptar_Click();
        QCOMPARE(Contactos(), clave.isEmpty() ? 1 : 0);
        QCOMPARE(e_.Textos(), clave.isEmpty() ? QStringList{} : QStringList{ObtenerTexto(clave)});
    }

    void confirmacionRechazada() {
        // ConfirmacionAlAnyadir = 1 asks before each store. With this SenyalAcustica setting that
        // question beeps once, as the count checked below shows.
        e_.Abrir(QStringLiteral("UPDATE Configuracion SET ConfirmacionAlAnyadir = 1, SenyalAcustica = 2"));
        WPrincipal& w = e_.Mostrar();
        // A lower-case call with a prefix and a trailing blank: the box upper-cases it as typed,
        // but trimming happens only when the contact is stored.
        Rellenar(w, "ea3/ea3xyz ");
        e_.pitidos = 0;  // the square notice beeped
        e_.respuesta = vb::vbNo;
        w.BAceptar_Click();
        QCOMPARE(Contactos(), 0);
        QCOMPARE(e_.pitidos, 1);
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("SeguroAnyadir?")});
        // Declined: not even normalised.
        QCOMPARE(Leer(w, "TBIndicativo"), QStringLiteral("EA3/EA3XYZ "));
        e_.respuesta = vb::vbYes;
        w.BAceptar_Click();
        QCOMPARE(Contactos(), 1);
        // On Yes the stored call is trimmed, and SoloIndicativo keeps the part after the slash.
        QCOMPARE(BDLog.scalar("SELECT Estacion || '|' || SoloIndicativo FROM Log").toString(),
                 QStringLiteral("EA3/EA3XYZ|EA3XYZ"));
    }

    // CamposAArrastrar picks the carry-over mode, and the Arr flags used by mode 3 keep only
    // frequency and mode. Each row lists the boxes that must still hold text after a store.
    void arrastre_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QStringList>("llenos");
        const QStringList todos = {"MEFecha",      "MEHora",         "TBIndicativo", "TBControlEnv",
                                   "TBControlRec", "TBFrecuencia",   "CModo",        "TBLocator",
                                   "CQSOCompleto", "TBMiIndicativo", "TBMiLocator",  "TB(0)"};
        QStringList sinIndicativo = todos;
        sinIndicativo.removeAll("TBIndicativo");
        QTest::newRow("0 keeps everything but the award boxes") << 0 << QStringList(todos);
        QTest::newRow("1 empties the call") << 1 << sinIndicativo;
        QTest::newRow("2 empties everything") << 2 << QStringList{};
        QTest::newRow("3 keeps the chosen fields") << 3 << QStringList{"TBFrecuencia", "CModo"};
    }
    void arrastre() {
        QFETCH(int, modo);
        QFETCH(QStringList, llenos);
        e_.Abrir(QStringLiteral("UPDATE Configuracion SET CamposAArrastrar = %1, ArrFrec = 1, ArrModo = 1, "
                                "ArrFecha = 0, ArrHora = 0, ArrIndic = 0, ArrRST_E = 0, ArrRST_R = 0, "
                                "ArrLoc = 0, ArrQSO_C = 0, ArrMiIndic = 0, ArrMiLoc = 0")
                     .arg(modo));
        // Award 1 gets a short description, so its first award box is in use and can carry a
        // value.
        BDConfig.execute("UPDATE Diplomas SET DescCorta = 'WAS' WHERE Numero = 1");
        WPrincipal& w = e_.Mostrar();
        Rellenar(w);
        Poner(w, "TB(0)", "NY");
        w.BAceptar_Click();
        QCOMPARE(Contactos(), 1);
        if (modo == 0) llenos.removeAll("TB(0)");
        for (const QString& campo :
             {"MEFecha", "MEHora", "TBIndicativo", "TBControlEnv", "TBControlRec", "TBFrecuencia", "CModo", "TBLocator",
              "CQSOCompleto", "TBMiIndicativo", "TBMiLocator", "TB(0)"}) {
            const QString t = Leer(w, campo);
            // Masked boxes show their placeholders when empty, so "__/__/____" and "__:__" count
            // as empty.
            const bool vacio = t.isEmpty() || t == "__/__/____" || t == "__:__";
            if (campo == "TB(0)" && modo == 0) continue;  // modes 0 and 1 leave the award boxes as they are
            QVERIFY2(vacio != llenos.contains(campo), qPrintable(campo + " = " + t));
        }
        // Manual clock: the next contact starts at the date.
        QCOMPARE(QApplication::focusWidget(), Campo(w, "MEFecha"));
    }

    // With AsumirHora = 1 the end time of a stored contact becomes the start time of the next one.
    // BorrarDatos then empties the form.
    void horaFinPasaAInicio() {
        e_.Abrir(QStringLiteral("UPDATE Configuracion SET AsumirHora = 1"));
        WPrincipal& w = e_.Mostrar();
        Rellenar(w);
        Poner(w, "MEHoraFin", "10:25");
        w.BAceptar_Click();
        QCOMPARE(Leer(w, "MEHora"), QStringLiteral("10:25"));
        BorrarDatosYComprobar(w);
    }

    void atajosDeEdicion() {
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        Rellenar(w);
        w.BAceptar_Click();
        Poner(w, "TBIndicativo", "F6XXX");
        // In a text box Ctrl+Z is the window's undo, not the box's.
        Campo(w, "TBIndicativo")->setFocus();
        // Ctrl+Z brings back the call of the last stored contact.
        QTest::keyClick(Campo(w, "TBIndicativo"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Leer(w, "TBIndicativo"), QStringLiteral("EA3XYZ"));
        Campo(w, "TBNombre")->setFocus();
        // Ctrl+X in the name box clears the whole form, date mask included, rather than cutting
        // text from the box.
        QTest::keyClick(Campo(w, "TBNombre"), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(Leer(w, "TBIndicativo"), QString());
        QCOMPARE(Leer(w, "MEFecha"), QStringLiteral("__/__/____"));
    }

    void deshacerYCargarUltimo() {
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        Rellenar(w);
        Poner(w, "TBFrecDown", "435.1");
        Poner(w, "MEHoraFin", "10:20");
        w.BAceptar_Click();
        Poner(w, "TBIndicativo", "F6XXX");
        Poner(w, "TBNombre", "Jean");
        // Undo reloads the last stored contact: the downlink "435.1" comes back with three
        // decimals as "435.100", the unsaved name goes, and the end time returns.
        w.DeshacerCambios->trigger();
        QCOMPARE(Leer(w, "TBIndicativo"), QStringLiteral("EA3XYZ"));
        QCOMPARE(Leer(w, "TBNombre"), QString());
        QCOMPARE(Leer(w, "TBFrecDown"), QStringLiteral("435.100"));
        QCOMPARE(Leer(w, "MEHoraFin"), QStringLiteral("10:20"));
        QCOMPARE(Leer(w, "CQSOCompleto"), QStringLiteral("SI"));

        // The stored last contact deleted: the newest contact stands in.
        Rellenar(w, "EA3XYZ", "144.310");
        w.BAceptar_Click();
        // The numeric comparison 144.31 matches the stored 144.310. Undo then loads the earlier
        // contact at 144.300.
        BDLog.execute("DELETE FROM Log WHERE Frecuencia = 144.31");
        w.DeshacerCambios->trigger();
        QCOMPARE(Leer(w, "TBFrecuencia"), QStringLiteral("144.300"));
    }

    // Deliberate mend: the last contact read back at start showed "21.3" for
    // the 21.300 typed and "0" in a downlink box left empty.
    void frecuenciasTrasReiniciar_data() {
        // Columns: uplink and downlink typed, and what each box shows after a restart. Both boxes
        // are shown with three decimals ("144" becomes "144.000"), and an empty box stays empty.
        QTest::addColumn<QString>("frecuencia");
        QTest::addColumn<QString>("bajada");
        QTest::addColumn<QString>("frecuenciaVista");
        QTest::addColumn<QString>("bajadaVista");
        QTest::newRow("sin bajada") << "21.300"
                                    << ""
                                    << "21.300"
                                    << "";
        QTest::newRow("decimales que faltan") << "21.3"
                                              << "435.1"
                                              << "21.300"
                                              << "435.100";
        QTest::newRow("entero") << "144"
                                << "10368.25"
                                << "144.000"
                                << "10368.250";
        QTest::newRow("sin frecuencia") << ""
                                        << ""
                                        << ""
                                        << "";
    }
    void frecuenciasTrasReiniciar() {
        QFETCH(QString, frecuencia);
        QFETCH(QString, bajada);
        e_.Abrir();
        {
            WPrincipal& w = e_.Mostrar();
            Rellenar(w, "EA3XYZ", frecuencia);
            Poner(w, "TBFrecDown", bajada);
            w.BAceptar_Click();
            QCOMPARE(Contactos(), 1);
        }
        // The window instances are dropped, so the next Mostrar builds a new window that loads the
        // last contact from the databases. The earlier reference lives in the closed block so it
        // is not used after this.
        vb::FreeInstances();
        WPrincipal& w = e_.Mostrar();
        QCOMPARE(Leer(w, "TBIndicativo"), QStringLiteral("EA3XYZ"));
        QTEST(Leer(w, "TBFrecuencia"), "frecuenciaVista");
        QTEST(Leer(w, "TBFrecDown"), "bajadaVista");
        // The next contact stores what the boxes show.
        Poner(w, "MEHora", "10:05");
        w.BAceptar_Click();
        // A single distinct pair proves the reloaded boxes stored the same values. ifnull is
        // needed because concatenating a NULL downlink gives NULL, and count(DISTINCT) skips NULL.
        QCOMPARE(BDLog.scalar("SELECT count(DISTINCT Frecuencia || '/' || ifnull(FrecDown, 0)) FROM Log").toInt(), 1);
    }

    // Every caption of the entry frame fits in the three languages.
    void rotulosCaben_data() {
        QTest::addColumn<int>("idioma");
        QTest::newRow("es") << 1;
        QTest::newRow("en") << 2;
        QTest::newRow("ca") << 3;
    }
    void rotulosCaben() {
        QFETCH(int, idioma);
        e_.Abrir(QStringLiteral("UPDATE Configuracion SET Idioma = %1").arg(idioma));
        // The global language is set before the window is built. It is reset before the check,
        // because a failing QVERIFY2 returns at once and would leave the later tests in another
        // language.
        Idioma = idioma;
        WPrincipal& w = e_.Mostrar();
        const QStringList cortados = RotulosCortados(&w);
        Idioma = 1;
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(", ")));
    }

    // Distances and bearings to a four-character square carry the "aprox."
    // mark on every line, in each language, and both reverse bearings, one
    // under the other, have room for it whole.
    void rumbosAproximadosEnteros_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("marca");
        QTest::newRow("es") << 1 << "aprox.";
        QTest::newRow("en") << 2 << "approx.";
        QTest::newRow("ca") << 3 << "aprox.";
    }
    void rumbosAproximadosEnteros() {
        QFETCH(int, idioma);
        QFETCH(QString, marca);
        e_.AbrirEnIdioma(idioma);
        WPrincipal& w = e_.Mostrar();
        Rellenar(w, "DL1ABC");
        // A four-character square has no sub-square, so the results carry the approximate mark.
        Poner(w, "TBLocator", "JO62");
        Campo(w, "TBIndicativo")->setFocus();
        // Moving the focus into the call box and then out to the report box fills the distance and
        // bearing labels before they are read.
        Campo(w, "TBControlEnv")->setFocus();
        QStringList cortados;
        for (const char* n : {"LVDistancia", "LVDistanciaPL", "LVRumboD", "LVRumboDPL", "LVRumboI", "LVRumboIPL"}) {
            auto* valor = w.Control<QLabel>(QString::fromLatin1(n));
            QVERIFY2(valor->text().endsWith(" " + marca), qPrintable(valor->text()));
            // Only the two reverse-bearing labels are measured: the text's pixel width must fit
            // the label's content width.
            if (QByteArray(n).startsWith("LVRumboI") &&
                valor->fontMetrics().horizontalAdvance(valor->text()) > valor->contentsRect().width())
                cortados << QString::fromLatin1(n);
        }
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(", ")));
    }

    void primeraVezDatosEstacion() {
        // An empty main call and locator make showing the main window open the station dialog
        // modally. The hook then acts as the operator and records each step as visibility plus
        // message text.
        e_.Abrir(QStringLiteral("UPDATE Configuracion SET IndicativoPrincipal = '', Locator = ''"));
        QStringList pasos;
        // Each recorded step starts with visibility: "1" if the dialog is still open, "0" if it
        // closed. "12" means still open with two messages so far, only one of them new.
        vb::SetModalHook([&](vb::Form& f) {
            if (f.Name() != QLatin1String("WDatosEstacion")) return;
            auto caja = [&](const char* n) { return f.Control<QLineEdit>(QString::fromLatin1(n)); };
            // Closing untouched: refused with the message.
            f.close();
            pasos << QString::number(f.isVisible()) + e_.mensajes.value(0).text;
            // Changed, then No to saving: still refused, silently.
            caja("TBNombre")->setText("Pere");
            e_.respuesta = vb::vbNo;
            f.close();
            pasos << QString::number(f.isVisible()) + QString::number(e_.mensajes.size());
            // A valid call and locator typed in small letters.
            caja("TBIndicativoP")->setText("ea3zzz");
            caja("TBLocator")->setText("jn11ck");
            caja("TBOtrosLocators")->setText("jn12aa jn01");
            f.Control<QPushButton>("BAceptar")->click();
            // The call and locator are accepted in small letters. "jn01" has only four characters,
            // so the other locators are refused with FormatoOtrosLocatorsMal, while the box
            // already shows them upper-cased.
            pasos << QString::number(f.isVisible()) + e_.mensajes.last().text + caja("TBOtrosLocators")->text();
            caja("TBOtrosLocators")->setText("JN12AA JN01AB");
            f.Control<QPushButton>("BAceptar")->click();
            pasos << QString::number(f.isVisible());
        });
        WPrincipal& w = e_.Mostrar();
        QCOMPARE(pasos, (QStringList{"1" + ObtenerTexto("IndicativoPObligatorio"), "12",
                                     "1" + ObtenerTexto("FormatoOtrosLocatorsMal") + "JN12AA JN01", "0"}));
        QCOMPARE(
            BDConfig.scalar("SELECT IndicativoPrincipal || Locator || OtrosLocators FROM Configuracion").toString(),
            QStringLiteral("EA3ZZZJN11CKJN12AA JN01AB"));
        // Accepting updates the stored row, the main-call and locator globals, and the window
        // caption.
        QCOMPARE(IndicativoPrincipal, QStringLiteral("EA3ZZZ"));
        QCOMPARE(LocatorHabitual, QStringLiteral("JN11CK"));
        QVERIFY(w.Caption().endsWith(" EA3ZZZ"));
    }

    // Each row names a box, the text put in it, and the expected message key; an empty key means
    // the dialog accepts and closes. Blanks give a format message, while an empty main call gives
    // the mandatory one.
    void datosEstacionValidacion_data() {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("clave");
        QTest::newRow("blank main call") << "TBIndicativoP"
                                         << "   "
                                         << "FormatoIndicativoPMal";
        QTest::newRow("empty main call") << "TBIndicativoP"
                                         << ""
                                         << "IndicativoPObligatorio";
        QTest::newRow("50 MHz call with a dash") << "TBIndicativo50"
                                                 << "EA3-A"
                                                 << "FormatoIndicativo50Mal";
        QTest::newRow("other calls with a comma") << "TBOtrosIndicativos"
                                                  << "EA3A,EA3B"
                                                  << "FormatoOtrosIndicativosMal";
        QTest::newRow("four-character locator") << "TBLocator"
                                                << "JN11"
                                                << "FormatoLocatorMal";
        QTest::newRow("locators without blank") << "TBOtrosLocators"
                                                << "JN12AAJN01AB"
                                                << "FormatoOtrosLocatorsMal";
        QTest::newRow("empty optional boxes pass") << "TBIndicativo50"
                                                   << ""
                                                   << "";
    }
    void datosEstacionValidacion() {
        QFETCH(QString, caja);
        QFETCH(QString, texto);
        QFETCH(QString, clave);
        e_.Abrir();
        e_.Mostrar();
        bool visible = true;
        QWidget* foco = nullptr;
        // The hook sets one box and presses OK. If the dialog stays open, the focus must be on the
        // refused box, and the hook answers No and closes it so the modal call returns.
        vb::SetModalHook([&](vb::Form& f) {
            if (f.Name() != QLatin1String("WDatosEstacion")) return;
            f.Control<QLineEdit>(caja)->setText(texto);
            f.Control<QPushButton>("BAceptar")->click();
            visible = f.isVisible();
            foco = f.focusWidget();
            if (visible) {
                e_.respuesta = vb::vbNo;
                f.close();
            }
        });
        // The hook runs inside this trigger, so visible and foco are set when it returns. The main
        // call read back below is the one the test databases start with.
        vb::Instance<WPrincipal>().DatosEstacion->trigger();
        QCOMPARE(visible, !clave.isEmpty());
        if (!clave.isEmpty()) {
            QCOMPARE(e_.mensajes.value(0).text, ObtenerTexto(clave));
            QCOMPARE(foco, vb::Instance<WDatosEstacion>().Control<QWidget>(caja));
            // Nothing was stored.
            QCOMPARE(BDConfig.scalar("SELECT IndicativoPrincipal FROM Configuracion").toString(), "EA3AAA");
        }
    }

    // The dialog as the operator meets it in each language, and Tab walking
    // down each address before it crosses to the other one.
    void datosEstacionVistaYTabulador_data() {
        // Each row lists the window title, both frame captions, the first line label and both
        // button captions, which must match in that order.
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("es") << 1 << QStringList{"Datos de la estación",
                                                "Dirección principal",
                                                "Dirección secundaria",
                                                "Línea 1:",
                                                "&Aceptar",
                                                "&Cancelar"};
        QTest::newRow("en") << 2 << QStringList{"Station data", "Main address", "Secondary address",
                                                "Line 1:",      "&OK",          "&Cancel"};
        QTest::newRow("ca") << 3 << QStringList{"Dades de l'estació", "Adreça principal", "Adreça secundària",
                                                "Línia 1:",           "&Acceptar",        "&Cancel·lar"};
    }
    void datosEstacionVistaYTabulador() {
        QFETCH(int, idioma);
        QFETCH(QStringList, textos);
        e_.AbrirEnIdioma(idioma, QStringLiteral("UPDATE Configuracion SET DirPcpalLinea1 = 'Carrer Major 1'"));
        e_.Mostrar();
        QStringList vistos;
        QStringList recorrido;
        vb::SetModalHook([&](vb::Form& f) {
            if (f.Name() != QLatin1String("WDatosEstacion")) return;
            auto texto = [&](const char* n) { return vb::Text(f.Control<QWidget>(QString::fromLatin1(n))); };
            vistos << f.windowTitle() << texto("FDireccionP") << texto("FDireccionS") << texto("LLinea1")
                   << texto("BAceptar") << texto("BCancelar");
            QCOMPARE(texto("TBLinea1"), QStringLiteral("Carrer Major 1"));
            QCOMPARE(texto("TBLinea1S"), QString());
            // Tab goes along the focus chain to the next widget that takes
            // the focus by tab.
            QWidget* caja = f.Control<QWidget>("TBLinea1");
            // Eight steps cover the four boxes of each address. Each step skips widgets that
            // refuse tab focus or are hidden in the dialog, as the Tab key does.
            for (int i = 0; i < 8; ++i) {
                recorrido << caja->objectName();
                do caja = caja->nextInFocusChain();
                while (!(caja->focusPolicy() & Qt::TabFocus) || !caja->isVisibleTo(&f));
            }
            f.close();
        });
        vb::Instance<WPrincipal>().DatosEstacion->trigger();
        QCOMPARE(vistos, textos);
        QCOMPARE(recorrido, (QStringList{"TBLinea1", "TBLinea2", "TBLinea3", "TBPais", "TBLinea1S", "TBLinea2S",
                                         "TBLinea3S", "TBPaisS"}));
    }

    // A stored contact is on the disk when the button returns, in no more
    // than two flushes: one for the log's file, one for the last-contact row.
    void guardarEnDosSincronizaciones() {
        // The sync counter is started before the databases open, so it counts every file flush
        // from the first one on.
        contador_sinc::Empezar();
        e_.Abrir();
        WPrincipal& w = e_.Mostrar();
        // The first store of a session also writes each log's header.
        Rellenar(w, QStringLiteral("EA3XYZ"));
        w.BAceptar_Click();
        // After the first store, each store must flush exactly once on each database's write-ahead
        // log and at most twice in total. The last call stored, at i = 4, is the one left in the
        // configuration row.
        for (int i = 0; i < 5; ++i) {
            Rellenar(w, QStringLiteral("DL%1ABC").arg(i));
            const long antes = contador_sinc::Sincronizaciones();
            const long antesLog = contador_sinc::SincronizacionesDe(QStringLiteral("log.mdb-wal"));
            const long antesConfig = contador_sinc::SincronizacionesDe(QStringLiteral("config.mdb-wal"));
            w.BAceptar_Click();
            QVERIFY(contador_sinc::Sincronizaciones() - antes <= 2);
            QCOMPARE(contador_sinc::SincronizacionesDe(QStringLiteral("log.mdb-wal")) - antesLog, 1L);
            QCOMPARE(contador_sinc::SincronizacionesDe(QStringLiteral("config.mdb-wal")) - antesConfig, 1L);
        }
        QCOMPARE(Contactos(), 6);
        QCOMPARE(BDConfig.scalar("SELECT QSOEstacion FROM Configuracion").toString(), QStringLiteral("DL4ABC"));
    }

    void contactoSobreviveAlCierreBrusco() {
        e_.Abrir();
        const QString carpeta = e_.carpeta->path();
        // The test's own handles are closed so the child process can open the same files
        // exclusively.
        CerrarBasesDePrueba();
        QProcess hijo;
        // The child is this same executable, and main sends the flag to GuardarYEsperar. The test
        // waits up to 60000 ms for its "STORED" line before killing it.
        hijo.start(QCoreApplication::applicationFilePath(), {"--guardar-y-esperar", carpeta});
        QVERIFY(hijo.waitForStarted());
        QVERIFY(hijo.waitForReadyRead(60000));
        QCOMPARE(hijo.readLine().trimmed(), QByteArray("STORED"));
        hijo.kill();
        QVERIFY(hijo.waitForFinished());
        // Reopening the files after the kill shows what reached the disk: both the log row and the
        // last-contact row.
        BDLog = db::Database::open(carpeta + "/log.mdb", db::OpenMode::Exclusive);
        BDConfig = db::Database::open(carpeta + "/config.mdb", db::OpenMode::Exclusive);
        QCOMPARE(BDLog.scalar("SELECT Estacion FROM Log").toString(), QStringLiteral("EA5KIL"));
        QCOMPARE(BDConfig.scalar("SELECT QSOEstacion FROM Configuracion").toString(), QStringLiteral("EA5KIL"));
    }

    void capturas_data() {
        QTest::addColumn<int>("idioma");
        QTest::newRow("es") << 1;
        QTest::newRow("en") << 2;
    }
    // With MAREL_CAPTURAS naming a folder, the window at its design size is
    // saved there as a picture in each language.
    void capturas() {
        QFETCH(int, idioma);
        e_.AbrirEnIdioma(idioma);
        // Two earlier contacts and an address row are added for the call entered next, so the
        // pictures show filled-in data.
        for (const char* fecha : {"2021-03-14 09:12:00", "2023-07-02 18:40:00"})
            BDLog.execute(
                "INSERT INTO Log (FechaHora, Estacion, SoloIndicativo, Frecuencia, Modo, Locator, TipoPropa, "
                "QSLE, QSLR, Completado) VALUES (?, 'DL1ABC', 'DL1ABC', 144.3, 'SSB', 'JO62KK', 'TR', 'B', "
                "'B', 'SI')",
                {QString::fromLatin1(fecha)});
        BDDirecc.execute(
            "INSERT INTO Direcc (Indicativo, Nombre, Linea1, Linea2, Pais, Telefono, CorreoE) VALUES "
            "('DL1ABC', 'Hans Müller', 'Hauptstraße 12', '10115 Berlin', 'Deutschland', '+49 30 1234', "
            "'dl1abc@example.org')");
        WPrincipal& w = e_.Mostrar();
        Rellenar(w, "DL1ABC");
        Poner(w, "TBLocator", "");
        Poner(w, "TBNombre", "");
        Poner(w, "TBPoblacion", "");
        Campo(w, "TBIndicativo")->setFocus();
        Campo(w, "TBControlEnv")->setFocus();
        // The setup runs before this check, so the test also runs without the folder and only the
        // saving is skipped.
        const QString carpeta = qEnvironmentVariable("MAREL_CAPTURAS");
        if (carpeta.isEmpty()) QSKIP("no MAREL_CAPTURAS folder");
        auto* tabs = w.Control<vb::SSTab>("SSTab1");
        for (int t = 0; t < tabs->Tabs(); ++t) {
            tabs->SetTab(t);
            QTest::qWait(50);
            // One picture is saved per tab, named by data tag and tab index. The short wait lets
            // the tab repaint before grab.
            w.grab().save(QStringLiteral("%1/principal_%2_%3.png").arg(carpeta, QTest::currentDataTag()).arg(t));
        }
        QTest::qWait(50);
        // The station dialog is loaded and shown without a modal loop, so it can be grabbed and
        // saved as it appears.
        vb::Instance<WDatosEstacion>().Load();
        vb::Instance<WDatosEstacion>().show();
        QTest::qWait(50);
        vb::Instance<WDatosEstacion>().grab().save(
            QStringLiteral("%1/datosestacion_%2.png").arg(carpeta, QTest::currentDataTag()));
    }

private:
    // BorrarDatos must empty the date mask, call and mode and leave the focus in the date box.
    void BorrarDatosYComprobar(WPrincipal& w) {
        w.BorrarDatos->trigger();
        QCOMPARE(Leer(w, "MEFecha"), QStringLiteral("__/__/____"));
        QCOMPARE(Leer(w, "TBIndicativo"), QString());
        QCOMPARE(Leer(w, "CModo"), QString());
        QCOMPARE(QApplication::focusWidget(), Campo(w, "MEFecha"));
    }
};

int main(int argc, char** argv) {
    vb::Application app(argc, argv);
    // AA_Use96Dpi makes Qt assume 96 DPI, so caption widths and window sizes do not depend on the
    // display.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // Exactly two arguments with this flag run the child of the crash test instead of the tests.
    // That path never reaches qExec, since GuardarYEsperar never returns.
    if (argc == 3 && QByteArray(argv[1]) == "--guardar-y-esperar")
        return GuardarYEsperar(QString::fromLocal8Bit(argv[2]));
    TestPrincipal t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_principal.moc"
