/*
 * Table-driven QtTest cases for two free functions from the propagation header. ContienePalabra is
 * checked against rows of text, word and expected answer, and TipoPropaDeComentario against rows
 * of remark, satellite mode and expected code. Each *_data slot declares its columns and rows, and
 * QtTest then runs the slot of the same name once per row, taking each value back with QFETCH by
 * the same name and type. The rows fix where words start and end, how case is handled, which group
 * wins when several match, and when a satellite mode replaces what the remark says.
 */
#include <QtTest>

#include "exchange/PropagacionDeComentario.h"

// The propagation guessed from a remark's words: the word test, the order of
// the groups and the satellite-mode range.
class TestPropagacionDeComentario : public QObject {
    Q_OBJECT

private slots:
    void palabra_data();
    void palabra();
    void tipo_data();
    void tipo();
};

// The word must equal a whole token exactly, so a shorter text ('TR'), one of the same length
// ('TROPA') and 'ES' inside 'TEST' all fail. Only a blank separates tokens: 'TROPO,' keeps its
// comma, 'QSO,TROPO' and a tab-joined text are single tokens, and lower-case text never matches an
// upper-case word because this function does not fold case.
void TestPropagacionDeComentario::palabra_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("palabra");
    QTest::addColumn<bool>("esta");
    QTest::newRow("the whole text") << "TROPO"
                                    << "TROPO" << true;
    QTest::newRow("first word") << "TROPO 599"
                                << "TROPO" << true;
    QTest::newRow("last word") << "QSO TROPO"
                               << "TROPO" << true;
    QTest::newRow("between blanks") << "GOOD TROPO TODAY"
                                    << "TROPO" << true;
    QTest::newRow("shorter text") << "TR"
                                  << "TROPO" << false;
    QTest::newRow("same length, other text") << "TROPA"
                                             << "TROPO" << false;
    QTest::newRow("inside a longer word") << "TEST"
                                          << "ES" << false;
    QTest::newRow("comma belongs to the word") << "TROPO, 599"
                                               << "TROPO" << false;
    QTest::newRow("after a comma") << "QSO,TROPO"
                                   << "TROPO" << false;
    QTest::newRow("no case folding here") << "tropo 599"
                                          << "TROPO" << false;
    QTest::newRow("tab is no separator") << "QSO\tTROPO"
                                         << "TROPO" << false;
}

void TestPropagacionDeComentario::palabra() {
    QFETCH(QString, texto);
    QFETCH(QString, palabra);
    QFETCH(bool, esta);
    // QFETCH must use the same column name and type as addColumn, or QtTest fails the row instead
    // of comparing.
    QCOMPARE(ContienePalabra(texto, palabra), esta);
}

// Unlike ContienePalabra, the remark is trimmed and upper-cased first ('  es  ' gives ES, 'iono'
// gives ION), but tokens are still split at blanks only. So 'QSO=E' yields nothing while 'QSO =E'
// yields ES.
void TestPropagacionDeComentario::tipo_data() {
    QTest::addColumn<QString>("comentario");
    QTest::addColumn<QString>("modoSat");
    QTest::addColumn<QString>("tipo");
    QTest::newRow("trimmed and upper-cased") << "  es  "
                                             << ""
                                             << "ES";
    QTest::newRow("TROPO last") << "NICE TROPO"
                                << ""
                                << "TR";
    QTest::newRow("TROPO first") << "TROPO NICE"
                                 << ""
                                 << "TR";
    QTest::newRow("TROPO inside") << "A TROPO B"
                                  << ""
                                  << "TR";
    // 'TROPO,' is a different token from TROPO, so no group matches and the result is empty.
    QTest::newRow("TROPO with a comma") << "TROPO, 59"
                                        << ""
                                        << "";
    QTest::newRow("=E glued to a word") << "QSO=E"
                                        << ""
                                        << "";
    QTest::newRow("=E after a blank") << "QSO =E"
                                      << ""
                                      << "ES";
    QTest::newRow("=E alone") << "=E"
                              << ""
                              << "ES";
    QTest::newRow("ES inside TEST") << "TEST"
                                    << ""
                                    << "";
    // The winning group depends on which group is tried first, not on where its word stands in the
    // remark. 'EME ES' and 'ES EME' both give ES, and TROPO beats AU in the rows below.
    QTest::newRow("earlier group wins: EME then ES") << "EME ES"
                                                     << ""
                                                     << "ES";
    QTest::newRow("earlier group wins: ES then EME") << "ES EME"
                                                     << ""
                                                     << "ES";
    QTest::newRow("TROPO before AU whatever the order") << "AU TROPO"
                                                        << ""
                                                        << "TR";
    // AURORA-E and AURORA/ES are each one token that maps to AUE. AURORA followed by a separate E
    // only gives AUR.
    QTest::newRow("AURORA-E is one word") << "AURORA-E"
                                          << ""
                                          << "AUE";
    QTest::newRow("AURORA and E apart") << "AURORA E"
                                        << ""
                                        << "AUR";
    QTest::newRow("AURORA/ES") << "AURORA/ES"
                               << ""
                               << "AUE";
    QTest::newRow("=F") << "=F"
                        << ""
                        << "FAI";
    QTest::newRow("F2") << "F2"
                        << ""
                        << "F2";
    QTest::newRow("MS-QSO") << "MS-QSO 26"
                            << ""
                            << "MS";
    QTest::newRow("IONO") << "iono"
                          << ""
                          << "ION";
    QTest::newRow("TEP") << "TEP 50"
                         << ""
                         << "TEP";
    // SAT on its own is not in the list, but OSCAR followed by a number gives SAT.
    QTest::newRow("bare SAT is no word of the list") << "SAT"
                                                     << ""
                                                     << "";
    QTest::newRow("OSCAR and a number") << "OSCAR 10"
                                        << ""
                                        << "SAT";
    // The accented spelling is not in the list even after upper-casing, while the plain
    // 'esporadica' maps to ES.
    QTest::newRow("accented letter is no match") << QString::fromUtf8("ESPORÁDICA") << ""
                                                 << "";
    QTest::newRow("ESPORADICA") << "esporadica"
                                << ""
                                << "ES";
    QTest::newRow("empty remark") << ""
                                  << ""
                                  << "";
    // A mode inside the satellite range replaces whatever the remark says, so TROPO with mode B
    // gives SAT. The mode is trimmed and upper-cased like the remark, so ' l ' and 'a' count as L
    // and A.
    QTest::newRow("mode B overrides") << "TROPO"
                                      << "B"
                                      << "SAT";
    QTest::newRow("mode K") << ""
                            << "K"
                            << "SAT";
    QTest::newRow("mode L, trimmed") << "EME"
                                     << " l "
                                     << "SAT";
    QTest::newRow("mode AO") << ""
                             << "AO"
                             << "SAT";
    QTest::newRow("mode A") << ""
                            << "a"
                            << "SAT";
    // Modes outside the range are ignored and the remark decides. LA and M lie above the range,
    // 145 lies below it, and a blank mode counts as no mode.
    QTest::newRow("mode LA above the range") << "TROPO"
                                             << "LA"
                                             << "TR";
    QTest::newRow("mode M above the range") << ""
                                            << "M"
                                            << "";
    QTest::newRow("mode 145 below the range") << "EME"
                                              << "145"
                                              << "EME";
    QTest::newRow("blank mode") << "F2"
                                << "   "
                                << "F2";
}

void TestPropagacionDeComentario::tipo() {
    QFETCH(QString, comentario);
    QFETCH(QString, modoSat);
    QFETCH(QString, tipo);
    QCOMPARE(TipoPropaDeComentario(comentario, modoSat), tipo);
}

// QTEST_GUILESS_MAIN supplies main with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestPropagacionDeComentario)
#include "tst_propagaciondecomentario.moc"
