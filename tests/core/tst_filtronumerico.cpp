/*
 * Checks the numeric box filter by wiring QLineEdit boxes to FiltrarCajaNumerica the way windows
 * do, then driving them with real key presses or with text the program writes. On its first
 * change, each box gets an entry in the global CajasNumericas table, keyed by its window's name
 * and its own name, with room for 100 boxes. A refused change puts back the last valid text
 * remembered in that entry. init empties the table and sends every message box to a recorder, so
 * each test starts with no remembered boxes and can count the messages shown. cleanup deletes the
 * window and every box with it.
 */
#include <QLineEdit>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <memory>

#include "core/FiltroNumerico.h"
#include "platform/MsgBox.h"

namespace {

// A box as the windows build it: named, filtered after every change of its
// text, typed or written by the program. The window owns it.
QLineEdit* NuevaCaja(QWidget* ventana, const QString& nombre, int enteros, int decimales) {
    // Parenting to the window lets cleanup's reset delete the box. The box is also the
    // connection's context, so the filter is no longer called once the box is gone.
    auto* caja = new QLineEdit(ventana);
    caja->setObjectName(nombre);
    // textChanged fires for setText as well as for keys, so text the program writes goes through
    // the same filter. The filter's own putting back of a text fires it again; see
    // teclaRechazadaNoEscribeDosVeces.
    QObject::connect(caja, &QLineEdit::textChanged, caja,
                     [caja, enteros, decimales] { FiltrarCajaNumerica(caja, enteros, decimales); });
    return caja;
}

// Types a sequence: "\b" is Backspace, "\x7f" Delete, any other character
// its own key.
void Teclear(QLineEdit* caja, const QString& teclas) {
    for (const QChar c : teclas) {
        // Backspace and Delete are sent as keys so that they edit the text instead of being
        // inserted as characters. toLatin1 suits the ASCII characters the tables use.
        if (c == QLatin1Char('\b'))
            QTest::keyClick(caja, Qt::Key_Backspace);
        else if (c == QChar(0x7f))
            QTest::keyClick(caja, Qt::Key_Delete);
        else
            QTest::keyClick(caja, c.toLatin1());
    }
}

}  // namespace

class TestFiltroNumerico : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void teclear_data();
    void teclear();
    void teclaRechazadaNoEscribeDosVeces();
    void primerCambio_data();
    void primerCambio();
    void cajasDelMismoNombreEnVentanasDistintas();
    void laCaja101();

private:
    std::unique_ptr<QWidget> ventana_;
    QList<vb::MessageRecord> mensajes_;
};

void TestFiltroNumerico::init() {
    // Emptying the shared table makes the next registered box take entry 1, which primerCambio
    // reads back. It also keeps boxes from earlier tests from counting toward the 100-box limit.
    CajasNumericas = {};
    mensajes_.clear();
    // Every message box is answered at once with vbOK and kept, so a message neither blocks the
    // run nor goes unseen.
    vb::SetMessageResponder([this](const vb::MessageRecord& m) {
        mensajes_ << m;
        return int(vb::vbOK);
    });
    ventana_ = std::make_unique<QWidget>();
    ventana_->show();
}

void TestFiltroNumerico::cleanup() {
    ventana_.reset();
    // Removes the recorder, whose lambda holds this test object.
    vb::SetMessageResponder({});
}

void TestFiltroNumerico::teclear_data() {
    QTest::addColumn<int>("enteros");
    QTest::addColumn<int>("decimales");
    QTest::addColumn<QString>("inicial");
    // This is the caret before typing. The cursorFinal column is the caret after all keys,
    // including after a refused key has had its text put back.
    QTest::addColumn<int>("cursor");  // -1: at the end
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("cursorFinal");
    QTest::addRow("frequency typed") << 5 << 3 << "" << -1 << "14.070"
                                     << "14.070" << 6;
    QTest::addRow("point first") << 5 << 3 << "" << -1 << ".5"
                                 << ".5" << 2;
    QTest::addRow("letter vanishes, caret stays") << 5 << 3 << "14" << 1 << "a"
                                                  << "14" << 1;
    QTest::addRow("blank vanishes") << 5 << 3 << "14" << -1 << " "
                                    << "14" << 2;
    QTest::addRow("no decimals: point refused") << 4 << 0 << "12" << -1 << "."
                                                << "12" << 2;
    QTest::addRow("no decimals: comma refused") << 4 << 0 << "12" << -1 << ","
                                                << "12" << 2;
    QTest::addRow("comma becomes point") << 5 << 3 << "7" << -1 << ","
                                         << "7." << 2;
    // With the caret after the 7 of 714, the comma is taken as a decimal point, giving 7.14 with
    // the caret after it at 2.
    QTest::addRow("comma in the middle") << 5 << 3 << "714" << 1 << ","
                                         << "7.14" << 2;
    QTest::addRow("decimal beyond the limit") << 5 << 3 << "14.070" << -1 << "1"
                                              << "14.070" << 6;
    QTest::addRow("integer beyond the limit") << 5 << 3 << "12345" << -1 << "6"
                                              << "12345" << 5;
    // A 9 at position 2 of 12345.1 would make six integer digits, so the whole text comes back and
    // the caret returns to 2.
    QTest::addRow("integer beyond the limit mid-text") << 5 << 3 << "12345.1" << 2 << "9"
                                                       << "12345.1" << 2;
    // Each refused key returns to the last valid text. The 1 and the 2 fit two integer digits, the
    // 3 is refused, and 12 is left.
    QTest::addRow("too many digits in a row") << 2 << 0 << "" << -1 << "123"
                                              << "12" << 2;
    QTest::addRow("second point at the end") << 5 << 3 << "14.07" << -1 << "."
                                             << "14.07" << 5;
    QTest::addRow("second point before the first") << 5 << 3 << "14.07" << 1 << "."
                                                   << "14.07" << 1;
    QTest::addRow("second point as a comma") << 5 << 3 << "14.07" << -1 << ","
                                             << "14.07" << 5;
    QTest::addRow("backspace over the point, fits") << 5 << 3 << "123.45" << 4 << "\b"
                                                    << "12345" << 3;
    QTest::addRow("delete the point, fits") << 5 << 3 << "123.45" << 3 << "\x7f"
                                            << "12345" << 3;
    // With only 3 integer digits allowed, removing the point of 123.45 would give 12345, which has
    // five. The text returns, and the caret stays at 3, where the deletion put it, not back at 4.
    QTest::addRow("backspace over the point, too long") << 3 << 2 << "123.45" << 4 << "\b"
                                                        << "123.45" << 3;
    QTest::addRow("delete the point, too long") << 3 << 2 << "123.45" << 3 << "\x7f"
                                                << "123.45" << 3;
    QTest::addRow("deleting a digit") << 5 << 3 << "14.070" << -1 << "\b"
                                      << "14.07" << 5;
    // Both keys at caret 5 of 14.070 would make four decimals, so each is refused in turn and the
    // caret stays at 5. A refused key does not shift where later keys land.
    QTest::addRow("typing after a refused digit") << 5 << 3 << "14.070" << 5 << "12"
                                                  << "14.070" << 5;
}

void TestFiltroNumerico::teclear() {
    QFETCH(int, enteros);
    QFETCH(int, decimales);
    QFETCH(QString, inicial);
    QFETCH(int, cursor);
    QFETCH(QString, teclas);
    QFETCH(QString, texto);
    QFETCH(int, cursorFinal);
    QLineEdit* caja = NuevaCaja(ventana_.get(), QStringLiteral("TBFrecuencia"), enteros, decimales);
    caja->setText(inicial);
    // setText runs the filter. This check makes sure the starting text passes unchanged before any
    // key is typed.
    QCOMPARE(caja->text(), inicial);
    caja->setCursorPosition(cursor < 0 ? int(inicial.size()) : cursor);
    caja->setFocus();
    Teclear(caja, teclas);
    QCOMPARE(caja->text(), texto);
    QCOMPARE(caja->cursorPosition(), cursorFinal);
    // Refusing a key is silent: no message box is recorded.
    QVERIFY(mensajes_.isEmpty());
}

// Putting back the text calls the filter again; that call must leave the box
// alone, so a refused key changes the text twice and no more.
void TestFiltroNumerico::teclaRechazadaNoEscribeDosVeces() {
    QLineEdit* caja = NuevaCaja(ventana_.get(), QStringLiteral("TBFrecuencia"), 5, 3);
    caja->setText(QStringLiteral("14.070"));
    caja->setFocus();
    // The spy is made after setText so that the change from the initial text is not counted.
    QSignalSpy cambios(caja, &QLineEdit::textChanged);
    QTest::keyClick(caja, '5');
    QCOMPARE(caja->text(), QStringLiteral("14.070"));
    // The two changes are the typed 5 and the putting back of 14.070. A third would mean the
    // restore's own textChanged led to another write.
    QCOMPARE(cambios.size(), 2);
}

void TestFiltroNumerico::primerCambio_data() {
    QTest::addColumn<int>("enteros");
    QTest::addColumn<int>("decimales");
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<QString>("texto");
    // With no earlier valid text to return to, a first text that breaks a limit leaves the box
    // empty. A refused key behaves differently: it returns to the remembered text, as in the row
    // "too many digits in a row".
    QTest::addRow("breaking a limit empties the box") << 2 << 0 << "123"
                                                      << "";
    QTest::addRow("too many decimals empties the box") << 5 << 3 << "1.2345"
                                                       << "";
    QTest::addRow("within the limits stays") << 5 << 3 << "14.07"
                                             << "14.07";
    QTest::addRow("blanks at both ends removed") << 5 << 3 << "  14.07 "
                                                 << "14.07";
    QTest::addRow("comma written by the program") << 5 << 3 << "14,07"
                                                  << "14.07";
    // On a first change, letters are removed and the digits kept, so 12ab3 becomes 123 instead of
    // the whole text being refused.
    QTest::addRow("letters dropped") << 4 << 0 << "12ab3"
                                     << "123";
}

void TestFiltroNumerico::primerCambio() {
    QFETCH(int, enteros);
    QFETCH(int, decimales);
    QFETCH(QString, escrito);
    QFETCH(QString, texto);
    QLineEdit* caja = NuevaCaja(ventana_.get(), QStringLiteral("TBNueva"), enteros, decimales);
    caja->setText(escrito);
    QCOMPARE(caja->text(), texto);
    // The new box is the first entry of the shared table. Index 1 of UltimoTextoValido holds the
    // text the filter left.
    QCOMPARE(CajasNumericas.NroCajas, qint16(1));
    QCOMPARE(CajasNumericas.UltimoTextoValido[1], texto);
}

// Deliberate mend: the memory is per box of one window. Sharing it by control
// name alone let a refused keystroke in the main window's frequency bring back
// the frequency of the contact last viewed in the contact window.
void TestFiltroNumerico::cajasDelMismoNombreEnVentanasDistintas() {
    ventana_->setObjectName(QStringLiteral("WPrincipal"));
    auto datosLog = std::make_unique<QWidget>();
    datosLog->setObjectName(QStringLiteral("WDatosLog"));
    QLineEdit* principal = NuevaCaja(ventana_.get(), QStringLiteral("TBFrecuencia"), 5, 3);
    QLineEdit* frecuenciaVista = NuevaCaja(datosLog.get(), QStringLiteral("TBFrecuencia"), 5, 3);
    principal->setText(QStringLiteral("14.234"));
    frecuenciaVista->setText(QStringLiteral("7.05"));
    // There are two entries although both boxes share a name, because the table keys each box by
    // its window's name as well.
    QCOMPARE(CajasNumericas.NroCajas, qint16(2));

    principal->setFocus();
    principal->end(false);
    // The refused 5 brings back 14.234 from the main window's own entry, not the other window's
    // 7.05. The other box in turn returns to its own 7.05 when given a six-digit integer.
    QTest::keyClick(principal, '5');
    QCOMPARE(principal->text(), QStringLiteral("14.234"));
    frecuenciaVista->setText(QStringLiteral("123456"));
    QCOMPARE(frecuenciaVista->text(), QStringLiteral("7.05"));

    // A window opened again under the same name finds its box's memory.
    datosLog = std::make_unique<QWidget>();
    datosLog->setObjectName(QStringLiteral("WDatosLog"));
    // This box in the reopened window never had a valid text of its own. It still returns to 7.05
    // while the table keeps two entries, so it took over the old entry by window name and box
    // name.
    QLineEdit* otraVez = NuevaCaja(datosLog.get(), QStringLiteral("TBFrecuencia"), 5, 3);
    otraVez->setText(QStringLiteral("123456"));
    QCOMPARE(otraVez->text(), QStringLiteral("7.05"));
    QCOMPARE(CajasNumericas.NroCajas, qint16(2));
}

void TestFiltroNumerico::laCaja101() {
    std::vector<QLineEdit*> cajas;
    // Fills the table to 100 boxes, each registered by its first setText under a distinct name.
    // Four integer digits fit every number from 1 to 100.
    for (int i = 1; i <= 100; ++i) {
        cajas.push_back(NuevaCaja(ventana_.get(), QStringLiteral("Caja%1").arg(i), 4, 0));
        cajas.back()->setText(QString::number(i));
    }
    QCOMPARE(CajasNumericas.NroCajas, qint16(100));
    QVERIFY(mensajes_.isEmpty());

    QLineEdit* sobrante = NuevaCaja(ventana_.get(), QStringLiteral("Caja101"), 4, 0);
    // The 101st box gets no entry. Its text stays as written, 1a keeping its letter, and one
    // message box reports the limit.
    sobrante->setText(QStringLiteral("1a"));
    QCOMPARE(sobrante->text(), QStringLiteral("1a"));
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_[0].text, QStringLiteral("Too many numeric text-boxes"));
    QCOMPARE(mensajes_[0].style, int(vb::vbOKOnly));
    QCOMPARE(mensajes_[0].title, QString::fromLatin1(vb::kDefaultTitle));

    // Every change of that box says it again and filters nothing.
    sobrante->setFocus();
    sobrante->end(false);
    QTest::keyClick(sobrante, 'b');
    QCOMPARE(sobrante->text(), QStringLiteral("1ab"));
    QCOMPARE(mensajes_.size(), 2);
    QCOMPARE(CajasNumericas.NroCajas, qint16(100));

    // The boxes already remembered keep working.
    cajas.front()->setFocus();
    cajas.front()->end(false);
    // The first box, entry 1, still refuses a letter and then a five-digit integer, going back to
    // its remembered 1 without a new message.
    QTest::keyClick(cajas.front(), 'x');
    QCOMPARE(cajas.front()->text(), QStringLiteral("1"));
    cajas.front()->setText(QStringLiteral("12345"));
    QCOMPARE(cajas.front()->text(), QStringLiteral("1"));
    QCOMPARE(mensajes_.size(), 2);
}

QTEST_MAIN(TestFiltroNumerico)
#include "tst_filtronumerico.moc"
