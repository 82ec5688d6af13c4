/*
 * Checks adding contacts to the ColaQSLs table of the test log database, how their dates and
 * numbers are stored and read back, the WAvisoCola notice shown after adding, and the
 * WEtiqQSLVacias window that queues blank labels. init builds a new program folder and test
 * databases for every test. It also replaces the message box, modal runs and beeps with hooks that
 * record into mensajes_, avisos_ and pitidos_, so no dialog waits for a person. The modal hook
 * lets aviso_ act on each notice and then unloads any form still visible. Ending the program
 * throws ProgramaTerminado. cleanup removes the hooks, then closes the databases before the folder
 * goes.
 */
#include <QtTest>

#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>
#include <vector>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "qsl/ColaQSL.h"
#include "qsl/WAvisoCola.h"
#include "qsl/WEtiqQSLVacias.h"

namespace {

// The text the entry forms give: day/month/year date, hour:minute times and a frequency with a
// decimal comma. The call sign can vary to tell rows apart.
ContactoCola Contacto(const QString& indicativo = QStringLiteral("EA3XYZ")) {
    return ContactoCola{indicativo, "14/03/2024", "21:05", "21:20", "59", "14,205",
                        "",         "SSB",        "JN11",  "JN01",  "ES", "tnx qso"};
}

// The queue's rows, one text per row: the columns in table order, Null shown
// as <null>.
QStringList Cola() {
    QStringList filas;
    // Sorted by NroRegistro, which puts the contacts in the order they were added, as
    // muchosEnUnaLlamadaUnAviso relies on.
    db::Statement st(BDLog.connection(),
                     "SELECT Indicativo, FechaHora, FechaHoraFin, RST, Frecuencia, FrecDown, Modo, SuLocator, "
                     "MiLocator, Propa, Observaciones FROM ColaQSLs ORDER BY NroRegistro");
    while (st.step()) {
        QStringList f;
        for (int i = 0; i < st.columnCount(); ++i)
            f << (st.isNull(i) ? QStringLiteral("<null>") : st.raw(i).toString());
        filas << f.join(QLatin1Char('|'));
    }
    return filas;
}

// Keys go to the control that has the focus, as a person's would.
QWidget* Enfocado(QWidget& w) { return w.focusWidget() ? w.focusWidget() : &w; }

// Reads the flag that decides whether the notice is shown, where 0 means off.
int AvisoActivo() { return BDConfig.scalar("SELECT SacarAvisoCola FROM Configuracion").toInt(); }

}  // namespace

class TstColaQSL : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unContacto();
    void conversiones_data();
    void conversiones();
    void fechas_data();
    void fechas();
    void fechasLeidas_data();
    void fechasLeidas();
    void dosVecesDosFilas();
    void muchosEnUnaLlamadaUnAviso();
    void unaLlamadaUnaTransaccion();
    void avisoApagado();
    void avisoNoVerMas_data();
    void avisoNoVerMas();
    void avisoPitidos();
    void avisoSinConfiguracion();
    void vaciasTres();
    void vaciasSinNumero_data();
    void vaciasSinNumero();
    void vaciasFiltro();
    void vaciasCancelar();
    void vaciasFallo();

private:
    // Holds the folder the test databases live in. cleanup resets it only after the databases are
    // closed.
    std::unique_ptr<ProgramFolder> carpeta_;
    QList<vb::MessageRecord> mensajes_;
    // What each shown notice does before it is closed.
    std::function<void(WAvisoCola&)> aviso_;
    int avisos_ = 0;
    int pitidos_ = 0;
};

void TstColaQSL::init() {
    carpeta_ = std::make_unique<ProgramFolder>();
    AbrirBasesDePrueba(*carpeta_);
    // Each test starts at beep level 0, and the tests that count beeps raise it.
    SenyalAcustica = 0;
    mensajes_.clear();
    avisos_ = 0;
    pitidos_ = 0;
    aviso_ = nullptr;
    vb::SetMessageResponder([this](const vb::MessageRecord& m) {
        mensajes_ << m;
        return int(vb::vbOK);
    });
    vb::SetModalHook([this](vb::Form& f) {
        if (auto* a = qobject_cast<WAvisoCola*>(&f)) {
            ++avisos_;
            if (aviso_) aviso_(*a);
        }
        // Unloading whatever is still open lets the modal run end as if a person had closed it.
        if (f.isVisible()) f.Unload();
    });
    vb::SetBeepHook([this] { ++pitidos_; });
    // Ending the program throws instead, so the fatal path can be caught with
    // QVERIFY_THROWS_EXCEPTION without stopping the test runner.
    EstablecerFinPrograma([] { throw ProgramaTerminado(); });
}

void TstColaQSL::cleanup() {
    vb::FreeInstances();
    vb::SetModalHook(nullptr);
    vb::SetMessageResponder(nullptr);
    vb::SetBeepHook(nullptr);
    CerrarBasesDePrueba();
    carpeta_.reset();
}

void TstColaQSL::unContacto() {
    AnyadirAColaQSLs(Contacto());
    // Text is converted on the way in: date and times become yyyy-MM-dd HH:mm:ss, "14,205" becomes
    // 14.205 and an empty down frequency becomes 0.
    QCOMPARE(Cola(),
             QStringList{"EA3XYZ|2024-03-14 21:05:00|2024-03-14 21:20:00|59|14.205|0|SSB|JN11|JN01|ES|tnx qso"});
}

void TstColaQSL::conversiones_data() {
    QTest::addColumn<QString>("horaFin");
    QTest::addColumn<QString>("frecuencia");
    QTest::addColumn<QString>("frecDown");
    QTest::addColumn<QString>("fin");
    QTest::addColumn<double>("mhz");
    QTest::addColumn<double>("mhzDown");
    // Deliberate mend: an end time left empty is no end time, never 00:00;
    // and both decimal marks give the same frequency.
    QTest::newRow("sin hora de fin") << ""
                                     << "144,300"
                                     << "435.1"
                                     << "<null>" << 144.3 << 435.1;
    // The mask placeholders "__:__", and the ":" a masked box gives back when it holds no digits,
    // both mean no end time.
    QTest::newRow("caja de hora vacia") << "__:__"
                                        << "144.300"
                                        << ""
                                        << "<null>" << 144.3 << 0.0;
    QTest::newRow("caja vacia leida con text()") << ":"
                                                 << "7"
                                                 << "abc"
                                                 << "<null>" << 7.0 << 0.0;
    // 00:00 is a real end time and is stored, unlike an empty box.
    QTest::newRow("00:00 es una hora") << "00:00"
                                       << ""
                                       << " 1,8"
                                       << "2024-03-14 00:00:00" << 0.0 << 1.8;
    // An end earlier than the start stays on the same day and is not moved to the next one.
    // "10368,1 MHz" reads as 10368.1, and "-" gives 0.
    QTest::newRow("fin antes del inicio, mismo dia") << "01:10"
                                                     << "10368,1 MHz"
                                                     << "-"
                                                     << "2024-03-14 01:10:00" << 10368.1 << 0.0;
}

void TstColaQSL::conversiones() {
    QFETCH(QString, horaFin);
    QFETCH(QString, frecuencia);
    QFETCH(QString, frecDown);
    QFETCH(QString, fin);
    QFETCH(double, mhz);
    QFETCH(double, mhzDown);
    ContactoCola c = Contacto();
    c.HoraFin = horaFin;
    c.Frecuencia = frecuencia;
    c.FrecDown = frecDown;
    AnyadirAColaQSLs(c);
    db::Statement st(BDLog.connection(), "SELECT FechaHoraFin, Frecuencia, FrecDown FROM ColaQSLs");
    QVERIFY(st.step());
    QCOMPARE(st.isNull(0) ? QStringLiteral("<null>") : st.raw(0).toString(), fin);
    QCOMPARE(st.value(1).toDouble(), mhz);
    QCOMPARE(st.value(2).toDouble(), mhzDown);
}

void TstColaQSL::fechas_data() {
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<QString>("hora");
    QTest::addColumn<QString>("guardada");  // empty: refused
    QTest::newRow("dia y hora") << "14/03/2024"
                                << "21:05"
                                << "2024-03-14 21:05:00";
    QTest::newRow("29 de febrero bisiesto") << "29/02/2024"
                                            << "23:59"
                                            << "2024-02-29 23:59:00";
    QTest::newRow("hora sin cero delante") << "01/03/2024"
                                           << "7:05"
                                           << "2024-03-01 07:05:00";
    // Day and month need two digits, so this date is refused, though the hour may drop its leading
    // zero.
    QTest::newRow("dia sin cero delante") << "1/3/2024"
                                          << "07:05"
                                          << "";
    // A two-digit year is widened, so 24 becomes 2024.
    QTest::newRow("anyo de dos cifras") << "01/03/24"
                                        << "07:05"
                                        << "2024-03-01 07:05:00";
    // The blank-label form is stored as db::kEmptyDate, not as the date typed.
    QTest::newRow("etiqueta en blanco") << "01/01/0001"
                                        << "00:00" << QString::fromLatin1(db::kEmptyDate);
    // Impossible days, hours and minutes are refused rather than carried over into the next unit.
    QTest::newRow("29 de febrero no bisiesto") << "29/02/2023"
                                               << "10:00"
                                               << "";
    QTest::newRow("31 de abril") << "31/04/2024"
                                 << "10:00"
                                 << "";
    QTest::newRow("hora 24") << "14/03/2024"
                             << "24:00"
                             << "";
    QTest::newRow("minuto 60") << "14/03/2024"
                               << "10:60"
                               << "";
}

// The start and end of a label as stored, from the forms the windows give.
void TstColaQSL::fechas() {
    QFETCH(QString, fecha);
    QFETCH(QString, hora);
    QFETCH(QString, guardada);
    ContactoCola c = Contacto();
    c.Fecha = fecha;
    c.Hora = hora;
    // The end time is the same as the start, so both stored columns must equal guardada.
    c.HoraFin = hora;
    bool rechazada = false;
    try {
        AnyadirAColaQSLs(c);
    } catch (const std::exception&) {
        rechazada = true;
    }
    QCOMPARE(rechazada, guardada.isEmpty());
    if (rechazada) {
        QCOMPARE(Cola().size(), 0);
        return;
    }
    db::Statement st(BDLog.connection(), "SELECT FechaHora, FechaHoraFin FROM ColaQSLs");
    QVERIFY(st.step());
    QCOMPARE(st.raw(0).toString(), guardada);
    QCOMPARE(st.raw(1).toString(), guardada);
}

void TstColaQSL::fechasLeidas_data() {
    QTest::addColumn<QString>("guardada");
    // Stored forms another writer could leave: the usual one, the empty date, no seconds, a T
    // separator, a leading blank, an impossible day or hour, year zero, a month without its zero
    // and plain text.
    for (const char* t : {"2024-03-14 21:05:00", "1899-12-30 00:00:00", "2024-03-14 21:05", "2024-03-14T21:05:00",
                          " 2024-03-14 21:05:00", "2024-02-30 10:00:00", "2024-03-14 25:00:00", "0000-01-01 00:00:00",
                          "2024-3-14 21:05:00", "texto"})
        QTest::newRow(t) << QString::fromLatin1(t);
}

// The queue's dates read back as the general conversion of a stored date
// reads them, whatever form another writer left.
void TstColaQSL::fechasLeidas() {
    QFETCH(QString, guardada);
    BDLog.execute("INSERT INTO ColaQSLs (Indicativo, FechaHora, FechaHoraFin) VALUES ('EA3XYZ', ?, ?)",
                  {guardada, guardada});
    db::Statement st(BDLog.connection(), "SELECT FechaHora FROM ColaQSLs");
    QVERIFY(st.step());
    // The expected value is whatever the general conversion gives, valid or not. LeerColaQSLs has
    // to agree with it rather than apply rules of its own.
    const QDateTime esperada = st.value(0).toDateTime();
    const std::vector<FilaCola> filas = LeerColaQSLs(OrdenCola::Fecha);
    QCOMPARE(filas.size(), size_t(1));
    const qsl::DatosCola& d = filas.front().datos;
    QCOMPARE(d.FechaHora, esperada);
    QCOMPARE(d.FechaHora.isValid(), esperada.isValid());
    // The spec is compared only for valid values, where it decides which instant is meant.
    if (esperada.isValid()) QCOMPARE(d.FechaHora.timeSpec(), esperada.timeSpec());
    QVERIFY(d.FechaHoraFin.has_value());
    QCOMPARE(*d.FechaHoraFin, esperada);
}

void TstColaQSL::dosVecesDosFilas() {
    AnyadirAColaQSLs(Contacto());
    AnyadirAColaQSLs(Contacto());
    QCOMPARE(Cola().size(), 2);
    // Identical contacts are not merged: two equal rows, each with its own NroRegistro.
    QCOMPARE(Cola()[0], Cola()[1]);
    QCOMPARE(BDLog.scalar("SELECT COUNT(DISTINCT NroRegistro) FROM ColaQSLs").toInt(), 2);
}

void TstColaQSL::muchosEnUnaLlamadaUnAviso() {
    std::vector<ContactoCola> contactos;
    for (int i = 0; i < 50; ++i) contactos.push_back(Contacto(QStringLiteral("EA%1ABC").arg(i)));
    // Fifty contacts in one call give a single notice, not one per contact, and no message.
    QVERIFY(AnyadirAColaQSLsYAvisar(contactos));
    QCOMPARE(Cola().size(), 50);
    QVERIFY(Cola()[49].startsWith("EA49ABC|"));
    QCOMPARE(avisos_, 1);
    QVERIFY(mensajes_.isEmpty());
}

// One contact that cannot be stored leaves the queue as it was.
void TstColaQSL::unaLlamadaUnaTransaccion() {
    AnyadirAColaQSLs(Contacto(QStringLiteral("ANTES")));
    // Two good contacts and a bad third. The third makes the whole call fail and the first two are
    // not kept either.
    std::vector<ContactoCola> contactos(3, Contacto());
    contactos[2].Modo = QStringLiteral("OLIVIA");  // wider than the column
    QVERIFY(!AnyadirAColaQSLsYAvisar(contactos));
    QCOMPARE(Cola().size(), 1);
    QCOMPARE(avisos_, 0);
    QCOMPARE(mensajes_.size(), 1);
    QVERIFY(mensajes_[0].text.startsWith(ObtenerTexto("ErrorColaQSL")));
    // No transaction is left open after the failure, so the next call can start its own.
    QCOMPARE(BDLog.transactionDepth(), 0);
    // The queue takes the next call as if nothing had happened.
    AnyadirAColaQSLs(Contacto());
    QCOMPARE(Cola().size(), 2);
}

void TstColaQSL::avisoApagado() {
    BDConfig.execute("UPDATE Configuracion SET SacarAvisoCola = 0");
    QVERIFY(AnyadirAColaQSLsYAvisar(std::vector<ContactoCola>{Contacto()}));
    QCOMPARE(avisos_, 0);
    QCOMPARE(pitidos_, 0);
}

void TstColaQSL::avisoNoVerMas_data() {
    QTest::addColumn<bool>("marcar");
    QTest::addColumn<QString>("cierre");  // Aceptar, Enter, Esc or the close box
    QTest::addColumn<int>("activo");
    QTest::newRow("marcado y Aceptar") << true << "Aceptar" << 0;
    QTest::newRow("marcado y Enter") << true << "Enter" << 0;
    QTest::newRow("marcado y Esc") << true << "Esc" << 0;
    QTest::newRow("sin marcar y Aceptar") << false << "Aceptar" << 1;
    // Closing the window from its close box does not save the tick, so the notice stays on.
    // Aceptar, Enter and Esc do save it.
    QTest::newRow("marcado y cierre de ventana") << true << "cerrar" << 1;
}

void TstColaQSL::avisoNoVerMas() {
    QFETCH(bool, marcar);
    QFETCH(QString, cierre);
    QFETCH(int, activo);
    QString texto;
    aviso_ = [&](WAvisoCola& w) {
        texto = w.LTexto->text();
        // The box starts unticked each time the notice opens.
        QCOMPARE(w.CBNoVerMas->Value(), 0);
        if (marcar) QTest::mouseClick(w.CBNoVerMas, Qt::LeftButton);
        if (cierre == "Aceptar")
            QTest::mouseClick(w.BAceptar, Qt::LeftButton);
        else if (cierre == "Enter")
            QTest::keyClick(Enfocado(w), Qt::Key_Return);
        else if (cierre == "Esc")
            QTest::keyClick(Enfocado(w), Qt::Key_Escape);
        else
            w.close();
    };
    MostrarAvisoCola();
    QCOMPARE(avisos_, 1);
    QCOMPARE(texto, ObtenerTexto("WAvisoColaLTexto"));
    QCOMPARE(AvisoActivo(), activo);
    // Once off, the notice stays off.
    MostrarAvisoCola();
    // Once the flag is 0, the second call shows nothing and avisos_ stays at 1. Otherwise it
    // reaches 2.
    QCOMPARE(avisos_, activo ? 2 : 1);
}

void TstColaQSL::avisoPitidos() {
    SenyalAcustica = 3;
    aviso_ = [](WAvisoCola& w) { QTest::mouseClick(w.BAceptar, Qt::LeftButton); };
    MostrarAvisoCola();
    QCOMPARE(pitidos_, 1);  // the notice's own beep, whatever the level
    SenyalAcustica = 2;
    MostrarAvisoCola();
    QCOMPARE(pitidos_, 3);  // and Aceptar's
}

void TstColaQSL::avisoSinConfiguracion() {
    BDConfig.execute("DELETE FROM Configuracion");
    // With no configuration row, a critical message is shown and the program ends, which the hook
    // in init turns into ProgramaTerminado.
    QVERIFY_THROWS_EXCEPTION(ProgramaTerminado, MostrarAvisoCola());
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_[0].text, QStringLiteral("Configuration record missing"));
    QCOMPARE(mensajes_[0].title, QStringLiteral("Configuration error"));
    QCOMPARE(mensajes_[0].style, int(vb::vbCritical));
    QCOMPARE(avisos_, 0);
}

void TstColaQSL::vaciasTres() {
    Idioma = 2;
    QStringList estados;
    // Records the label at each refresh, adding "+bar" when the bar shows, so the first state can
    // be checked.
    WEstado::SetObserver(
        [&](const WEstado& e) { estados << e.Label1->text() + (e.ProgressBar1->isVisible() ? "+bar" : ""); });
    WEtiqQSLVacias& w = vb::Instance<WEtiqQSLVacias>();
    w.Show();
    QCOMPARE(w.Caption(), ObtenerTexto("WImprEtiqQSLVacias"));
    QCOMPARE(w.HelpContextID(), 134);
    QTest::keyClicks(w.TBNroEtiq, "3");
    // Return on the focused control starts printing, as the print button does.
    QTest::keyClick(Enfocado(w), Qt::Key_Return);
    WEstado::SetObserver(nullptr);
    // A blank label is queued as BLANK with the empty date in both date columns, 0 for both
    // frequencies and empty text, not Null, in the other columns.
    const QString vacia = "BLANK|1899-12-30 00:00:00|1899-12-30 00:00:00||0|0|||||";
    QCOMPARE(Cola(), QStringList({vacia, vacia, vacia}));
    QCOMPARE(avisos_, 1);
    QCOMPARE(pitidos_, 1);  // the notice's; the print button never beeps
    QVERIFY(!w.isVisible());
    QVERIFY(!WEstado::Instancia().isVisible());
    QVERIFY(!estados.isEmpty());
    QCOMPARE(estados.first(), ObtenerTexto("ImpresionEnCurso"));
    // The window starts empty again.
    w.Show();
    QCOMPARE(w.TBNroEtiq->text(), QString());
}

void TstColaQSL::vaciasSinNumero_data() {
    QTest::addColumn<QString>("tecleado");
    QTest::newRow("vacia") << "";
    QTest::newRow("cero") << "0";
    // Zero, however many digits, means nothing to print: no rows, no message, no notice, and the
    // window stays open.
    QTest::newRow("tres ceros") << "000";
}

void TstColaQSL::vaciasSinNumero() {
    QFETCH(QString, tecleado);
    WEtiqQSLVacias& w = vb::Instance<WEtiqQSLVacias>();
    w.Show();
    QTest::keyClicks(w.TBNroEtiq, tecleado);
    QTest::mouseClick(w.BImprimir, Qt::LeftButton);
    QVERIFY(Cola().isEmpty());
    QVERIFY(w.isVisible());
    QVERIFY(mensajes_.isEmpty());
    QCOMPARE(avisos_, 0);
}

void TstColaQSL::vaciasFiltro() {
    WEtiqQSLVacias& w = vb::Instance<WEtiqQSLVacias>();
    w.Show();
    // The box keeps only digits, so "1a2.,3" becomes 123. It holds at most three digits, so a
    // fourth is dropped.
    QTest::keyClicks(w.TBNroEtiq, "1a2.,3");
    QCOMPARE(w.TBNroEtiq->text(), QStringLiteral("123"));
    QTest::keyClicks(w.TBNroEtiq, "4");
    QCOMPARE(w.TBNroEtiq->text(), QStringLiteral("123"));
}

void TstColaQSL::vaciasCancelar() {
    SenyalAcustica = 1;
    WEtiqQSLVacias& w = vb::Instance<WEtiqQSLVacias>();
    w.Show();
    QTest::keyClicks(w.TBNroEtiq, "5");
    // Escape closes the window without queueing anything, and at beep level 1 it beeps once.
    QTest::keyClick(Enfocado(w), Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QVERIFY(Cola().isEmpty());
    QCOMPARE(pitidos_, 1);
}

// A queue that cannot be written: the message, no notice, nothing stored
// and the window still open to try again.
void TstColaQSL::vaciasFallo() {
    // The trigger aborts every insert, so queueing the twelve labels fails in the database.
    BDLog.execute("CREATE TRIGGER sin_cola BEFORE INSERT ON ColaQSLs BEGIN SELECT RAISE(ABORT, 'full'); END");
    WEtiqQSLVacias& w = vb::Instance<WEtiqQSLVacias>();
    w.Show();
    QTest::keyClicks(w.TBNroEtiq, "12");
    QTest::mouseClick(w.BImprimir, Qt::LeftButton);
    QCOMPARE(mensajes_.size(), 1);
    QVERIFY(mensajes_[0].text.startsWith(ObtenerTexto("ErrorColaQSL")));
    QCOMPARE(avisos_, 0);
    QVERIFY(w.isVisible());
    // The status window is closed even though the printing failed.
    QVERIFY(!WEstado::Instancia().isVisible());
    BDLog.execute("DROP TRIGGER sin_cola");
    // With the trigger dropped, the same 12 still in the box are queued in full.
    QTest::mouseClick(w.BImprimir, Qt::LeftButton);
    QCOMPARE(Cola().size(), 12);
}

QTEST_MAIN(TstColaQSL)
#include "tst_colaqsl.moc"
