/*
 * Drives the award-slot window WDiplomas and its naming dialog WAnyadirDiploma with simulated
 * clicks and keys, then reads back the Diplomas table of the configuration database and the Log
 * table of the contact database. Before each test, init opens fresh test databases, loads the
 * awards and installs hooks. Message boxes are recorded and answered with respuesta_, and beeps
 * are counted. Each modal form is handed to anyadir_ when it is the naming dialog, then unloaded
 * if still visible. cleanup removes forms, hooks and databases so every test starts from the same
 * data.
 */
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <map>
#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "PruebaPrincipal.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "platform/Beep.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "reports/Diplomas.h"
#include "reports/WAnyadirDiploma.h"
#include "reports/WDiplomas.h"

namespace {

// Looks up a localized text by key, so expectations follow the same text table the forms use.
QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

// Returns one "Numero|DescCorta|DescLarga" string per slot, ordered by number, so a whole table
// can be compared before and after an action. For example, slot 3 reads "3|TPEA|Trabajadas
// provincias de EA", and a freed slot reads "3||".
QStringList Diplomas() {
    QStringList filas;
    db::Statement st(BDConfig.connection(),
                     QStringLiteral("SELECT Numero, DescCorta, DescLarga FROM Diplomas ORDER BY Numero"));
    while (st.step())
        filas << st.raw(0).toString() + QLatin1Char('|') + st.raw(1).toString() + QLatin1Char('|') +
                     st.raw(2).toString();
    return filas;
}

// Reads one Log column for every contact in record order. NULL is turned into "<null>", so a
// nulled value differs from an empty string. The column name is pasted into the SQL text, so
// callers pass only fixed column names.
QStringList Columna(const QString& columna) {
    QStringList valores;
    db::Statement st(BDLog.connection(),
                     QStringLiteral("SELECT IFNULL(%1, '<null>') FROM Log ORDER BY NroRegistro").arg(columna));
    while (st.step()) valores << st.raw(0).toString();
    return valores;
}

// A click on the row of slot n, as the user makes it.
void ClicEnFila(vb::FlexGrid* g, int fila) {
    // Model row fila - 1 is grid row fila: clicking 5 leaves Row() at 5 in anyadirEnDiplomaLibre.
    // Column 1 is the name column.
    const QRect r = g->visualRect(g->model()->index(fila - 1, 1));
    // The click goes through the viewport's own mouse handling, so the row-change code that
    // enables or disables BBorrar runs as for a real click.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

}  // namespace

// Each private slot is one test case. The fields carry what the hooks installed in init record or
// answer, and they are reset there before every test.
class TestWDiplomas : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lista();
    void anyadirEnDiplomaConNombre();
    void anyadirEnDiplomaLibre();
    void anyadirSinGuardar_data();
    void anyadirSinGuardar();
    void nombreRechazado_data();
    void nombreRechazado();
    void cierreConNombre();
    void borrar_data();
    void borrar();
    void botonBorrarSigueLaFila();
    void configurarAvisaAlCerrar();

private:
    WDiplomas& Abrir();

    // Owns the program folder the test databases live in; released last in cleanup.
    std::unique_ptr<ProgramFolder> carpeta_;
    // Every message box shown during the test, in order.
    QList<vb::MessageRecord> mensajes_;
    // Button the message responder returns for every box.
    int respuesta_ = vb::vbOK;
    // What the test does in the naming dialog; it is closed afterwards if
    // still open.
    std::function<void(WAnyadirDiploma&)> anyadir_;
    // Times the naming dialog was opened. 0 means Añadir refused before opening it.
    int anyadirAbierto_ = 0;
    int pitidos_ = 0;
};

void TestWDiplomas::init() {
    carpeta_ = std::make_unique<ProgramFolder>();
    AbrirBasesDePrueba(*carpeta_);
    CargarDiplomas();
    // Level 0 is the setting at which Añadir is expected to beep, so pitidos_ gives a known count.
    SenyalAcustica = 0;
    mensajes_.clear();
    respuesta_ = vb::vbOK;
    anyadir_ = nullptr;
    anyadirAbierto_ = 0;
    pitidos_ = 0;
    vb::SetMessageResponder([this](const vb::MessageRecord& m) {
        mensajes_ << m;
        return respuesta_;
    });
    // Unloading a form that is still visible after the callback keeps a test from blocking on a
    // dialog it did not close.
    vb::SetModalHook([this](vb::Form& f) {
        if (auto* a = qobject_cast<WAnyadirDiploma*>(&f)) {
            ++anyadirAbierto_;
            if (anyadir_) anyadir_(*a);
        }
        if (f.isVisible()) f.Unload();
    });
    vb::SetBeepHook([this] { ++pitidos_; });
    // The three contacts differ only in date and Diploma3 (GC0, GC1, GC2), and share the other
    // award columns. This lets borrar show that freeing slot 3 touches only Diploma3.
    for (int i = 0; i < 3; ++i)
        BDLog.execute(QStringLiteral("INSERT INTO Log (FechaHora, Estacion, Frecuencia, Modo, Diploma1, Diploma2, "
                                     "Diploma3, Diploma4) VALUES (?, 'EA8AAA', 14.2, 'SSB', 'AK', 'AF-004', ?, "
                                     "'TF-001')"),
                      {QStringLiteral("2003-05-1%1 12:00:00").arg(i), QStringLiteral("GC%1").arg(i)});
}

// Forms are released first, then the callbacks that capture this object are cleared. The databases
// close before their folder is removed.
void TestWDiplomas::cleanup() {
    vb::FreeInstances();
    EstablecerAlCambiarDiplomas({});
    vb::SetModalHook({});
    vb::SetMessageResponder({});
    vb::SetBeepHook({});
    CerrarBasesDePrueba();
    carpeta_.reset();
}

// Returns the shared WDiplomas instance after showing it. Tests and hooks act on that same object.
WDiplomas& TestWDiplomas::Abrir() {
    WDiplomas& w = vb::Instance<WDiplomas>();
    w.Show();
    return w;
}

// The grid has one fixed header row plus ten slot rows, numbered 1 to 10. Slot 2 comes named IOTA
// from the test data.
void TestWDiplomas::lista() {
    WDiplomas& w = Abrir();
    QCOMPARE(w.Caption(), T("WConfigDiplomas"));
    QCOMPARE(w.HelpContextID(), 144);
    QCOMPARE(w.FGLista->Rows(), 11);
    QCOMPARE(w.FGLista->FixedRows(), 1);
    QCOMPARE(w.FGLista->TextMatrix(0, 0), QStringLiteral("#"));
    QCOMPARE(w.FGLista->TextMatrix(0, 1), T("Nombre"));
    QCOMPARE(w.FGLista->TextMatrix(0, 2), T("Descripcion"));
    for (int r = 1; r <= 10; ++r) QCOMPARE(w.FGLista->TextMatrix(r, 0), QString::number(r));
    QCOMPARE(w.FGLista->TextMatrix(2, 1), QStringLiteral("IOTA"));
    QCOMPARE(w.FGLista->TextMatrix(2, 2), QStringLiteral("Islands On The Air"));
    QCOMPARE(w.FGLista->ColWidth(1), 1500.0);
    // Slot 1 is current and named.
    QVERIFY(w.BBorrar->isEnabled());
    // Enter and Escape both close it.
    QCOMPARE(w.DefaultButton(), w.BAceptar);
    QCOMPARE(w.CancelButton(), w.BAceptar);
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.Loaded());
}

// Slot 3 is already named TPEA, so Añadir refuses with an information box. The dialog never opens
// and the row is unchanged.
void TestWDiplomas::anyadirEnDiplomaConNombre() {
    WDiplomas& w = Abrir();
    ClicEnFila(w.FGLista, 3);
    QTest::mouseClick(w.BAnyadir, Qt::LeftButton);
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_.at(0).text, T("DebeEstarEnBlanco"));
    QCOMPARE(mensajes_.at(0).style, int(vb::vbInformation));
    QCOMPARE(mensajes_.at(0).title, T("Atencion"));
    QCOMPARE(anyadirAbierto_, 0);
    // Añadir beeps at level 0 only, as the other buttons do.
    QCOMPARE(pitidos_, 1);
    QCOMPARE(Diplomas().at(2), QStringLiteral("3|TPEA|Trabajadas provincias de EA"));
}

// Slot 5 is free, so Borrar starts disabled and Añadir opens the dialog with the slot number
// filled in.
void TestWDiplomas::anyadirEnDiplomaLibre() {
    WDiplomas& w = Abrir();
    ClicEnFila(w.FGLista, 5);
    QVERIFY(!w.BBorrar->isEnabled());
    anyadir_ = [](WAnyadirDiploma& a) {
        QCOMPARE(a.LVNroDiploma->text(), QStringLiteral("5"));
        QCOMPARE(a.TBNombre->text(), QString());
        QCOMPARE(a.TBNombre->maxLength(), 10);
        QCOMPARE(a.TBDesc->maxLength(), 32);
        QTest::keyClicks(a.TBNombre, QStringLiteral("WAE_12345678"));  // two too many
        QTest::keyClicks(a.TBDesc, QStringLiteral("Worked All Europe"));
        QTest::keyClick(a.TBDesc, Qt::Key_Return);
    };
    QTest::mouseClick(w.BAnyadir, Qt::LeftButton);
    QCOMPARE(anyadirAbierto_, 1);
    QVERIFY(mensajes_.isEmpty());
    // The name keeps only the first ten typed characters, as maxLength allows. The description is
    // stored as the long text.
    QCOMPARE(Diplomas().at(4), QStringLiteral("5|WAE_123456|Worked All Europe"));
    QCOMPARE(w.FGLista->TextMatrix(5, 1), QStringLiteral("WAE_123456"));
    // The named slot stays chosen, and can now be freed.
    QCOMPARE(w.FGLista->Row(), 5);
    QVERIFY(w.BBorrar->isEnabled());
}

void TestWDiplomas::anyadirSinGuardar_data() {
    QTest::addColumn<int>("como");
    QTest::newRow("Cancelar") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("cierre sin nombre") << 2;
}

// The three ways to leave without saving all leave the table untouched. In case 2 no name is
// typed, so closing acts as a cancel, unlike cierreConNombre.
void TestWDiplomas::anyadirSinGuardar() {
    QFETCH(int, como);
    WDiplomas& w = Abrir();
    ClicEnFila(w.FGLista, 6);
    anyadir_ = [como](WAnyadirDiploma& a) {
        if (como != 2) QTest::keyClicks(a.TBNombre, QStringLiteral("WAE"));
        QTest::keyClicks(a.TBDesc, QStringLiteral("Worked All Europe"));
        if (como == 0) QTest::mouseClick(a.BCancelar, Qt::LeftButton);
        if (como == 1) QTest::keyClick(a.TBNombre, Qt::Key_Escape);
        if (como == 2) a.close();
        QVERIFY(!a.Loaded());
    };
    const QStringList antes = Diplomas();
    QTest::mouseClick(w.BAnyadir, Qt::LeftButton);
    QCOMPARE(anyadirAbierto_, 1);
    QCOMPARE(Diplomas(), antes);
    QVERIFY(mensajes_.isEmpty());
    QCOMPARE(w.FGLista->TextMatrix(6, 1), QString());
}

void TestWDiplomas::nombreRechazado_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("clave");
    // Deliberate mend: a name that could not serve as an award's name or
    // its ADIF field name is refused with a message, and the box keeps it
    // for correcting.
    QTest::newRow("vacio") << ""
                           << "NombreDiplomaVacio";
    QTest::newRow("blancos") << "  "
                             << "NombreDiplomaVacio";
    QTest::newRow("ya usado") << "iota"
                              << "NombreDiplomaEnUso";
    QTest::newRow("no ADIF") << "WA E"
                             << "NombreDiplomaNoADIF";
}

// After Aceptar with a bad name the dialog stays loaded with the text as typed. Cancelar then
// leaves without saving. "iota" is refused although slot 2 holds "IOTA", so the in-use check
// ignores case.
void TestWDiplomas::nombreRechazado() {
    QFETCH(QString, nombre);
    QFETCH(QString, clave);
    WDiplomas& w = Abrir();
    ClicEnFila(w.FGLista, 7);
    anyadir_ = [&](WAnyadirDiploma& a) {
        QTest::keyClicks(a.TBNombre, nombre);
        QTest::keyClicks(a.TBDesc, QStringLiteral("Otro"));
        QTest::mouseClick(a.BAceptar, Qt::LeftButton);
        QVERIFY(a.Loaded());
        QCOMPARE(mensajes_.size(), 1);
        QCOMPARE(mensajes_.at(0).text, ObtenerTexto(clave));
        QCOMPARE(a.TBNombre->text(), nombre);
        QTest::mouseClick(a.BCancelar, Qt::LeftButton);
    };
    const QStringList antes = Diplomas();
    QTest::mouseClick(w.BAnyadir, Qt::LeftButton);
    QCOMPARE(anyadirAbierto_, 1);
    QCOMPARE(Diplomas(), antes);
}

// The first close, with "iota", is refused like Aceptar and keeps the dialog open. The second,
// with "WAC", saves and closes. No description was typed, so slot 8 reads "8|WAC|".
void TestWDiplomas::cierreConNombre() {
    WDiplomas& w = Abrir();
    ClicEnFila(w.FGLista, 8);
    anyadir_ = [&](WAnyadirDiploma& a) {
        // The close box hands back a name that passes, as Aceptar does...
        QTest::keyClicks(a.TBNombre, QStringLiteral("iota"));
        a.close();
        QVERIFY(a.Loaded());
        QCOMPARE(mensajes_.size(), 1);
        a.TBNombre->setText(QStringLiteral("WAC"));
        a.close();
        QVERIFY(!a.Loaded());
    };
    QTest::mouseClick(w.BAnyadir, Qt::LeftButton);
    QCOMPARE(Diplomas().at(7), QStringLiteral("8|WAC|"));
}

void TestWDiplomas::borrar_data() {
    QTest::addColumn<int>("respuesta");
    QTest::newRow("No") << int(vb::vbNo);
    QTest::newRow("Si") << int(vb::vbYes);
}

// Freeing slot 3 asks once, naming TPEA between the two texts. Only a Yes answer changes either
// database.
void TestWDiplomas::borrar() {
    QFETCH(int, respuesta);
    WDiplomas& w = Abrir();
    ClicEnFila(w.FGLista, 3);
    respuesta_ = respuesta;
    const QStringList antes = Diplomas();
    QTest::mouseClick(w.BBorrar, Qt::LeftButton);
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_.at(0).text, T("AvisoBorradoDiploma") + QStringLiteral("TPEA") + T("AvisoBorradoDiploma2"));
    QCOMPARE(mensajes_.at(0).style, 292);
    // Only the freed slot's column changes, in every contact.
    QCOMPARE(Columna("Diploma1"), QStringList(3, QStringLiteral("AK")));
    QCOMPARE(Columna("Diploma2"), QStringList(3, QStringLiteral("AF-004")));
    QCOMPARE(Columna("Diploma4"), QStringList(3, QStringLiteral("TF-001")));
    QStringList despues = antes;
    if (respuesta == vb::vbYes) {
        // Diploma3 becomes an empty string, not NULL, because Columna would report NULL as
        // "<null>".
        QCOMPARE(Columna("Diploma3"), QStringList(3, QString()));
        despues[2] = QStringLiteral("3||");
        QCOMPARE(w.FGLista->TextMatrix(3, 1), QString());
        QVERIFY(!w.BBorrar->isEnabled());
    } else {
        // With No, the contacts keep their values and the slot stays named, so Borrar stays
        // enabled.
        QCOMPARE(Columna("Diploma3"), (QStringList{"GC0", "GC1", "GC2"}));
        QVERIFY(w.BBorrar->isEnabled());
    }
    QCOMPARE(Diplomas(), despues);
}

// Slot 9 is free and slot 4 is named. Down from 4 lands on slot 5, which is free.
void TestWDiplomas::botonBorrarSigueLaFila() {
    WDiplomas& w = Abrir();
    ClicEnFila(w.FGLista, 9);
    QVERIFY(!w.BBorrar->isEnabled());
    ClicEnFila(w.FGLista, 4);
    QVERIFY(w.BBorrar->isEnabled());
    // Moving with the keys updates it too.
    w.FGLista->setFocus();
    QTest::keyClick(w.FGLista, Qt::Key_Down);
    QCOMPARE(w.FGLista->Row(), 5);
    QVERIFY(!w.BBorrar->isEnabled());
}

// Slot 6 is named first, then the window is opened through ConfigurarDiplomas and closed by the
// modal hook. The change callback must run exactly once, after the window is unloaded. The shared
// short-name array must show the new name.
void TestWDiplomas::configurarAvisaAlCerrar() {
    QStringList visto;
    EstablecerAlCambiarDiplomas([&] {
        QVERIFY(!vb::Instance<WDiplomas>().Loaded());
        visto << QStringLiteral("refresco");
    });
    NombrarDiploma(6, QStringLiteral("WAB"), QString());
    ConfigurarDiplomas();
    QCOMPARE(visto, QStringList{QStringLiteral("refresco")});
    QCOMPARE(DiplomaDescCorta[6], QStringLiteral("WAB"));
}

MAREL_TEST_MAIN(TestWDiplomas)
#include "tst_wdiplomas.moc"
