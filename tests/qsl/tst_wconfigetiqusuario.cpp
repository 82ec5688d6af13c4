/*
 * Tests the dialog that edits the user-defined label sheet, opening it on geometry stored with
 * EscribirGeometriaUsuario and checking what LeerGeometriaUsuario reads back after typing into its
 * boxes and pressing Accept, Escape or the close box. Each test runs on fresh test databases made
 * in init, with Idioma 2 and SenyalAcustica 3 unless the test changes them. Message boxes, beeps
 * and program end are routed to hooks that record into the fixture's fields, so a test both
 * answers a box through respuesta_ and later checks its text and style. Geometry literals follow
 * cargaLosValores: left margin, top margin, labels across, labels down, height, width, gaps across
 * and down, continuous paper.
 */
#include <QtTest>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "qsl/GeometriaEtiquetas.h"
#include "qsl/WConfigEtiqUsuario.h"

Q_DECLARE_METATYPE(FamiliaEtiquetas)

namespace {

// Replaces a box's text as a person would: into the box, select all, type.
void Teclear(QLineEdit* caja, const QString& texto) {
    // Focus first and let the event loop run, so any handling of the focus change is over before
    // the selection is made and typing replaces all of it.
    caja->setFocus();
    QCoreApplication::processEvents();
    caja->selectAll();
    // keyClicks sends nothing for an empty string, so emptying a box takes a Delete on the
    // selected text instead.
    if (texto.isEmpty())
        QTest::keyClick(caja, Qt::Key_Delete);
    else
        QTest::keyClicks(caja, texto);
}

}  // namespace

class TstWConfigEtiqUsuario : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void familias_data();
    void familias();
    void cargaLosValores();
    void filtroDeLasCajas();
    void entrarSeleccionaTodo();
    void cajaVaciadaGuardaCero();
    void todoACeroEsHojaVacia();
    void hojaImposible_data();
    void hojaImposible();
    void continuoIdaYVuelta();
    void cerrarTrasCambio_data();
    void cerrarTrasCambio();
    void cerrarSinCambios();
    void pitidos_data();
    void pitidos();
    void sinFila();
    void textos_data();
    void textos();

private:
    WConfigEtiqUsuario& Abrir(const QString& tipo = QStringLiteral("QSL"));

    std::unique_ptr<ProgramFolder> carpeta_;
    // Every message box shown during a test, in order, kept for its text, style and title.
    QList<vb::MessageRecord> mensajes_;
    // Answer given to every message box; a test sets it before the action that raises the box.
    int respuesta_ = vb::vbOK;
    // Beeps counted through the beep hook since init.
    int pitidos_ = 0;
};

void TstWConfigEtiqUsuario::init() {
    carpeta_ = std::make_unique<ProgramFolder>();
    AbrirBasesDePrueba(*carpeta_);
    // English texts; textos maps 1, 2 and 3 to Spanish, English and Catalan.
    Idioma = 2;
    // Level 3 gives no beep on Accept or Cancel, as pitidos shows, so other tests start at a zero
    // count.
    SenyalAcustica = 3;
    mensajes_.clear();
    respuesta_ = vb::vbOK;
    pitidos_ = 0;
    vb::SetMessageResponder([this](const vb::MessageRecord& m) {
        mensajes_ << m;
        return respuesta_;
    });
    vb::SetBeepHook([this] { ++pitidos_; });
    // Ending the program throws instead, so sinFila can catch the end with
    // QVERIFY_THROWS_EXCEPTION and the test process goes on.
    EstablecerFinPrograma([] { throw ProgramaTerminado(); });
}

void TstWConfigEtiqUsuario::cleanup() {
    // Form instances are freed before the test databases are closed.
    vb::FreeInstances();
    vb::SetMessageResponder(nullptr);
    vb::SetBeepHook(nullptr);
    CerrarBasesDePrueba();
    carpeta_.reset();
}

// vb::Instance is called afresh on each call; pitidos calls this twice and keeps using the first
// reference, which relies on both calls giving the same form. Tipo is set before Show because it
// picks the label family that Show loads.
WConfigEtiqUsuario& TstWConfigEtiqUsuario::Abrir(const QString& tipo) {
    WConfigEtiqUsuario& w = vb::Instance<WConfigEtiqUsuario>();
    w.Tipo = tipo;
    w.Show();
    return w;
}

void TstWConfigEtiqUsuario::familias_data() {
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<FamiliaEtiquetas>("familia");
    // Only the exact string Direccion selects the address family; lowercase and empty both fall to
    // QSL.
    QTest::newRow("Direccion") << "Direccion" << FamiliaEtiquetas::Direccion;
    QTest::newRow("QSL") << "QSL" << FamiliaEtiquetas::QSL;
    QTest::newRow("direccion en minusculas") << "direccion" << FamiliaEtiquetas::QSL;
    QTest::newRow("vacio") << "" << FamiliaEtiquetas::QSL;
}

void TstWConfigEtiqUsuario::familias() {
    QFETCH(QString, tipo);
    QFETCH(FamiliaEtiquetas, familia);
    const FamiliaEtiquetas otra =
        familia == FamiliaEtiquetas::QSL ? FamiliaEtiquetas::Direccion : FamiliaEtiquetas::QSL;
    // Only the chosen family holds a width of 80, so seeing 80 in TBAncho proves the dialog loaded
    // that family.
    EscribirGeometriaUsuario(familia, GeometriaUsuario{5, 6, 1, 2, 30, 80, 0, 0, false});
    WConfigEtiqUsuario& w = Abrir(tipo);
    QCOMPARE(w.TBAncho->text(), QStringLiteral("80"));
    Teclear(w.TBNroEtiqH, "2");
    QTest::mouseClick(w.BAceptar, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(LeerGeometriaUsuario(familia), (GeometriaUsuario{5, 6, 2, 2, 30, 80, 0, 0, false}));
    // The other family stays at its default value, so Accept wrote to one family only.
    QCOMPARE(LeerGeometriaUsuario(otra), GeometriaUsuario{});
}

void TstWConfigEtiqUsuario::cargaLosValores() {
    EscribirGeometriaUsuario(FamiliaEtiquetas::QSL, GeometriaUsuario{7.5f, 12.25f, 2, 7, 40, 100, 0, 2.5f, true});
    WConfigEtiqUsuario& w = Abrir();
    // Stored floats show without trailing zeros, and a zero gap shows as 0.
    QCOMPARE(w.TBMargenIzq->text(), QStringLiteral("7.5"));
    QCOMPARE(w.TBMargenSup->text(), QStringLiteral("12.25"));
    QCOMPARE(w.TBNroEtiqH->text(), QStringLiteral("2"));
    QCOMPARE(w.TBNroEtiqV->text(), QStringLiteral("7"));
    QCOMPARE(w.TBAlto->text(), QStringLiteral("40"));
    QCOMPARE(w.TBAncho->text(), QStringLiteral("100"));
    QCOMPARE(w.TBSepH->text(), QStringLiteral("0"));
    QCOMPARE(w.TBSepV->text(), QStringLiteral("2.5"));
    QCOMPARE(w.CBPapelContinuo->Value(), 1);
    // Loading is no change: closing asks nothing.
    QVERIFY(w.Unload());
    QVERIFY(mensajes_.isEmpty());
}

void TstWConfigEtiqUsuario::filtroDeLasCajas() {
    WConfigEtiqUsuario& w = Abrir();
    // A comma typed in a decimal box comes out as a point.
    Teclear(w.TBAncho, "12,5");
    QCOMPARE(w.TBAncho->text(), QStringLiteral("12.5"));
    // Labels-across takes digits only, so both separators are dropped.
    Teclear(w.TBNroEtiqH, "1.,2");
    QCOMPARE(w.TBNroEtiqH->text(), QStringLiteral("12"));
    // It keeps at most two digits, so a third one typed at the end is refused.
    QTest::keyClicks(w.TBNroEtiqH, "3");
    QCOMPARE(w.TBNroEtiqH->text(), QStringLiteral("12"));
    // Height keeps three digits, and gaps keep two decimals.
    Teclear(w.TBAlto, "1234");
    QCOMPARE(w.TBAlto->text(), QStringLiteral("123"));
    Teclear(w.TBSepV, "1.234");
    QCOMPARE(w.TBSepV->text(), QStringLiteral("1.23"));
    // Letters are dropped while the digit after them is kept.
    Teclear(w.TBMargenSup, "x7");
    QCOMPARE(w.TBMargenSup->text(), QStringLiteral("7"));
}

void TstWConfigEtiqUsuario::entrarSeleccionaTodo() {
    EscribirGeometriaUsuario(FamiliaEtiquetas::QSL, GeometriaUsuario{0, 0, 3, 8, 35, 70, 0, 0, false});
    WConfigEtiqUsuario& w = Abrir();
    // The window must be active before the click for the box to get focus and select its text.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // A click into the box selects its text as well.
    QTest::mouseClick(w.TBNroEtiqV, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(w.TBNroEtiqV->selectedText(), QStringLiteral("8"));
    // Typing over the selection replaces 8 with 9 rather than appending.
    QTest::keyClicks(w.TBNroEtiqV, "9");
    QCOMPARE(w.TBNroEtiqV->text(), QStringLiteral("9"));
}

void TstWConfigEtiqUsuario::cajaVaciadaGuardaCero() {
    // Three labels of 70 mm fill the A4 width once the gap is emptied.
    EscribirGeometriaUsuario(FamiliaEtiquetas::QSL, GeometriaUsuario{0, 4, 3, 8, 35, 70, 1.5f, 2, false});
    WConfigEtiqUsuario& w = Abrir();
    Teclear(w.TBSepH, "");
    Teclear(w.TBMargenSup, "");
    QTest::mouseClick(w.BAceptar, Qt::LeftButton);
    QCOMPARE(LeerGeometriaUsuario(FamiliaEtiquetas::QSL), (GeometriaUsuario{0, 0, 3, 8, 35, 70, 0, 2, false}));
}

// Emptying the four sizes removes the user sheet; that is no error.
void TstWConfigEtiqUsuario::todoACeroEsHojaVacia() {
    EscribirGeometriaUsuario(FamiliaEtiquetas::QSL, GeometriaUsuario{3, 4, 3, 8, 35, 70, 0, 0, false});
    WConfigEtiqUsuario& w = Abrir();
    for (QLineEdit* c :
         {w.TBMargenSup, w.TBMargenIzq, w.TBNroEtiqH, w.TBNroEtiqV, w.TBAncho, w.TBAlto, w.TBSepH, w.TBSepV})
        Teclear(c, "0");
    QTest::mouseClick(w.BAceptar, Qt::LeftButton);
    // No message box is raised although labels across and down are zero.
    QVERIFY(mensajes_.isEmpty());
    QVERIFY(LeerGeometriaUsuario(FamiliaEtiquetas::QSL).Vacia());
    // The stored width column itself reads zero.
    QCOMPARE(BDConfig.scalar("SELECT CIEQAnchoEtiqU FROM ConfigQSL").toDouble(), 0.0);
}

void TstWConfigEtiqUsuario::hojaImposible_data() {
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<bool>("continuo");
    QTest::addColumn<QString>("clave");
    QTest::newRow("cero en horizontal") << "TBNroEtiqH"
                                        << "0" << false << "EtiqUsuarioSinEtiquetas";
    QTest::newRow("vertical vacio") << "TBNroEtiqV"
                                    << "" << false << "EtiqUsuarioSinEtiquetas";
    QTest::newRow("sin ancho") << "TBAncho"
                               << "0" << false << "EtiqUsuarioSinTamanyo";
    // From the 7.5 mm left margin of antes: 7.5 + 205 = 212.5 mm exceeds the 210 mm A4 width.
    QTest::newRow("mas ancha que A4") << "TBAncho"
                                      << "205" << false << "EtiqUsuarioNoCabeA4";
    QTest::newRow("mas alta que el continuo") << "TBAlto"
                                              << "310" << true << "EtiqUsuarioNoCabeContinuo";
    // The first label fits; the last column or row of the sheet does not.
    QTest::newRow("tercera columna fuera del A4") << "TBNroEtiqH"
                                                  << "3" << false << "EtiqUsuarioNoCabeA4";
    // Nine rows of 40 mm take 360 mm; the seven stored take 280 and fit the 297 mm page.
    QTest::newRow("novena fila fuera del A4") << "TBNroEtiqV"
                                              << "9" << false << "EtiqUsuarioNoCabeA4";
    // A 5 mm gap gives 7.5 + 100 + 5 + 100 = 212.5 mm.
    QTest::newRow("la separacion saca la segunda columna") << "TBSepH"
                                                           << "5" << false << "EtiqUsuarioNoCabeA4";
    // The same 40 mm rows on continuous paper: eight of them are refused.
    QTest::newRow("octava fila fuera del continuo") << "TBNroEtiqV"
                                                    << "8" << true << "EtiqUsuarioNoCabeContinuo";
}

// Deliberate mend: a sheet without labels, or whose last label (of the last
// row and column) does not fit on the paper, is refused with a message and
// never stored.
void TstWConfigEtiqUsuario::hojaImposible() {
    QFETCH(QString, caja);
    QFETCH(QString, valor);
    QFETCH(bool, continuo);
    QFETCH(QString, clave);
    const GeometriaUsuario antes{7.5f, 0, 2, 7, 40, 100, 0, 0, false};
    EscribirGeometriaUsuario(FamiliaEtiquetas::QSL, antes);
    WConfigEtiqUsuario& w = Abrir();
    // The data names the box by its object name, so one test covers every box.
    QLineEdit* box = w.findChild<QLineEdit*>(caja);
    QVERIFY(box);
    Teclear(box, valor);
    // The continuous box starts unchecked in antes, so one click turns continuous paper on.
    if (continuo) QTest::mouseClick(w.CBPapelContinuo, Qt::LeftButton);
    QTest::mouseClick(w.BAceptar, Qt::LeftButton);
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_[0].text, ObtenerTexto(clave));
    QCOMPARE(mensajes_[0].style, int(vb::vbExclamation));
    QVERIFY(w.isVisible());
    QCOMPARE(LeerGeometriaUsuario(FamiliaEtiquetas::QSL), antes);
    // The close box's Yes refuses it the same way and keeps the dialog open.
    respuesta_ = vb::vbYes;
    // Unload returns false while the dialog stays open.
    QVERIFY(!w.Unload());
    QVERIFY(w.isVisible());
    QCOMPARE(LeerGeometriaUsuario(FamiliaEtiquetas::QSL), antes);
    respuesta_ = vb::vbNo;
    // No discards the change, and the dialog then closes.
    QVERIFY(w.Unload());
}

void TstWConfigEtiqUsuario::continuoIdaYVuelta() {
    WConfigEtiqUsuario& w = Abrir();
    // Checking and unchecking restores the value, yet the dialog still counts as changed and asks
    // before closing.
    QTest::mouseClick(w.CBPapelContinuo, Qt::LeftButton);
    QTest::mouseClick(w.CBPapelContinuo, Qt::LeftButton);
    respuesta_ = vb::vbNo;
    QVERIFY(w.Unload());
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_[0].text, ObtenerTexto("DatosModificados"));
    QCOMPARE(mensajes_[0].style, int(vb::vbYesNoCancel | vb::vbQuestion));
}

void TstWConfigEtiqUsuario::cerrarTrasCambio_data() {
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<bool>("abierta");
    QTest::addColumn<float>("guardado");
    // The stored width is 100; only Yes writes the typed 95.5, and only Cancel leaves the dialog
    // open.
    QTest::newRow("Si guarda") << int(vb::vbYes) << false << 95.5f;
    QTest::newRow("No descarta") << int(vb::vbNo) << false << 100.0f;
    QTest::newRow("Cancelar sigue abierta") << int(vb::vbCancel) << true << 100.0f;
}

void TstWConfigEtiqUsuario::cerrarTrasCambio() {
    QFETCH(int, respuesta);
    QFETCH(bool, abierta);
    QFETCH(float, guardado);
    EscribirGeometriaUsuario(FamiliaEtiquetas::QSL, GeometriaUsuario{7.5f, 0, 2, 7, 40, 100, 0, 0, false});
    WConfigEtiqUsuario& w = Abrir();
    Teclear(w.TBAncho, "95.5");
    respuesta_ = respuesta;
    // The close box goes through the same prompt as Unload, answered here by respuesta_.
    w.close();  // the window's close box
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(w.isVisible(), abierta);
    QCOMPARE(LeerGeometriaUsuario(FamiliaEtiquetas::QSL).Ancho, guardado);
    // Cancel keeps what was typed rather than reloading.
    if (abierta) QCOMPARE(w.TBAncho->text(), QStringLiteral("95.5"));
}

void TstWConfigEtiqUsuario::cerrarSinCambios() {
    WConfigEtiqUsuario& w = Abrir();
    w.close();
    QVERIFY(!w.isVisible());
    QVERIFY(mensajes_.isEmpty());
}

void TstWConfigEtiqUsuario::pitidos_data() {
    QTest::addColumn<int>("nivel");
    QTest::addColumn<int>("aceptar");
    QTest::addColumn<int>("cancelar");
    // Levels 0 and 1 beep on both buttons, 2 only on Accept and 3 on neither.
    QTest::newRow("0") << 0 << 1 << 1;
    QTest::newRow("1") << 1 << 1 << 1;
    QTest::newRow("2") << 2 << 1 << 0;
    QTest::newRow("3") << 3 << 0 << 0;
}

void TstWConfigEtiqUsuario::pitidos() {
    QFETCH(int, nivel);
    QFETCH(int, aceptar);
    QFETCH(int, cancelar);
    SenyalAcustica = nivel;
    WConfigEtiqUsuario& w = Abrir();
    QTest::mouseClick(w.BAceptar, Qt::LeftButton);
    QCOMPARE(pitidos_, aceptar);
    // Reopens the same form, so w still refers to it.
    Abrir();
    // Escape goes to the focused box when there is one, else to the form, and acts as Cancel.
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    // The count runs on from the Accept, so the Cancel beeps are what it adds.
    QCOMPARE(pitidos_, aceptar + cancelar);
}

void TstWConfigEtiqUsuario::sinFila() {
    // With no configuration row, Show reports an error box and then ends the program, which init's
    // hook turns into ProgramaTerminado.
    BDConfig.execute("DELETE FROM Configuracion");
    WConfigEtiqUsuario& w = vb::Instance<WConfigEtiqUsuario>();
    w.Tipo = QStringLiteral("Direccion");
    QVERIFY_THROWS_EXCEPTION(ProgramaTerminado, w.Show());
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_[0].text, QStringLiteral("Configuration data record not found"));
    QCOMPARE(mensajes_[0].title, QStringLiteral("Configuration error"));
}

void TstWConfigEtiqUsuario::textos_data() {
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("aceptar");
    QTest::addColumn<QString>("noCabe");
    QTest::newRow("Spanish") << 1 << "Etiquetas definidas por el usuario"
                             << "&Aceptar"
                             << "La hoja no cabe en un papel A4";
    QTest::newRow("English") << 2 << "User-defined labels"
                             << "&OK"
                             << "The sheet does not fit on A4 paper";
    QTest::newRow("Catalan") << 3 << "Etiquetes definides per l'usuari"
                             << "&Acceptar"
                             << "El full no cap en un paper A4";
}

void TstWConfigEtiqUsuario::textos() {
    QFETCH(int, idioma);
    QFETCH(QString, titulo);
    QFETCH(QString, aceptar);
    QFETCH(QString, noCabe);
    Idioma = idioma;
    // Only the third column is made to run off the page, so the refusal shown is the A4 one.
    EscribirGeometriaUsuario(FamiliaEtiquetas::QSL, GeometriaUsuario{15, 5, 2, 7, 38.1f, 99.1f, 0, 0, false});
    WConfigEtiqUsuario& w = Abrir();
    QVERIFY(w.isVisible());
    QCOMPARE(w.Caption(), titulo);
    QCOMPARE(w.BAceptar->text(), aceptar);
    QVERIFY(!w.BCancelar->text().isEmpty());
    // A sheet whose third column runs off the paper is refused in the same language.
    Teclear(w.TBNroEtiqH, "3");
    QTest::mouseClick(w.BAceptar, Qt::LeftButton);
    QCOMPARE(mensajes_.size(), 1);
    // The message may go on after the A4 sentence, so only its start is compared.
    QVERIFY2(mensajes_[0].text.startsWith(noCabe), qPrintable(mensajes_[0].text));
    QCOMPARE(w.Caption(), ObtenerTexto("WConfigEtiqUsuario"));
    QCOMPARE(w.FTamanyo->title(), ObtenerTexto("WConfigEtiqUsuarioFTamanyo"));
    QCOMPARE(w.LMargenIzq->text(), ObtenerTexto("WConfigEtiqUsuarioLMargenIzquierdo"));
    // The gap captions reuse the across and down captions.
    QCOMPARE(w.LSepH->text(), w.LNroEtiqH->text());
    QCOMPARE(w.LSepV->text(), w.LNroEtiqV->text());
    QCOMPARE(w.TBSepV->toolTip(), ObtenerTexto("TTTSepV"));
    QCOMPARE(w.HelpContextID(), 108);
    // Accept answers Enter and Cancel answers Escape.
    QCOMPARE(w.DefaultButton(), w.BAceptar);
    QCOMPARE(w.CancelButton(), w.BCancelar);
}

QTEST_MAIN(TstWConfigEtiqUsuario)
#include "tst_wconfigetiqusuario.moc"
