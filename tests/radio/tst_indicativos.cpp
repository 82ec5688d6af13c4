/*
 * Table-driven Qt tests for the call-sign helpers: NormalizarIndicativo, ObtenerSoloIndicativo,
 * ObtenerPrefijo in its two modes, the three character-set checks and the three position finders.
 * Each _data slot builds a table of named rows. Qt Test then runs the slot of the same name once
 * per row, and that slot's QFETCH calls read the columns by the names given to addColumn, so a
 * column renamed in only one place fails at run time. The rows fix exact outputs, including edge
 * cases such as empty text, lone strokes, lower case and outer blanks. A last test checks that
 * none of the calls changes the string passed in.
 */
#include <QtTest>

#include "radio/Indicativos.h"

class TstIndicativos : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the
    // slot with the same name without the suffix.
    void normalizar_data();
    void normalizar();
    void soloIndicativo_data();
    void soloIndicativo();
    void prefijo_data();
    void prefijo();
    void juegosDeCaracteres_data();
    void juegosDeCaracteres();
    void posiciones_data();
    void posiciones();
    void noCambiaLaEntrada();
};

// In these rows a blank, dash or backslash between parts becomes a stroke, and a stroke next to a
// blank counts once. Apostrophes are dropped and outer blanks are trimmed, while letter case is
// left as it is.
void TstIndicativos::normalizar_data() {
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("one blank") << "EA1QQQ P"
                               << "EA1QQQ/P";
    QTest::newRow("dash") << "EA1QQQ-P"
                          << "EA1QQQ/P";
    QTest::newRow("backslash") << "EA1QQQ\\P"
                               << "EA1QQQ/P";
    QTest::newRow("double stroke") << "EA1QQQ//P"
                                   << "EA1QQQ/P";
    QTest::newRow("blank stroke") << "EA1QQQ /P"
                                  << "EA1QQQ/P";
    QTest::newRow("stroke blank") << "EA1QQQ/ P"
                                  << "EA1QQQ/P";
    // Two blanks and a stroke between blanks both give two strokes, while a doubled stroke gives
    // one and three strokes give two; a change to the collapsing rule must keep these exact
    // counts.
    QTest::newRow("two blanks give two strokes") << "EA1QQQ  P"
                                                 << "EA1QQQ//P";
    QTest::newRow("stroke between blanks") << "EA1QQQ / P"
                                           << "EA1QQQ//P";
    QTest::newRow("three strokes") << "EA1QQQ///P"
                                   << "EA1QQQ//P";
    QTest::newRow("apostrophe") << "EA1'QQQ"
                                << "EA1QQQ";
    QTest::newRow("letter case kept") << "ea1qqq"
                                      << "ea1qqq";
    QTest::newRow("outer blanks trimmed") << "  EA1QQQ  "
                                          << "EA1QQQ";
    // Only the space is treated as a blank: a tab is neither trimmed nor turned into a stroke.
    QTest::newRow("tab is not a blank") << "EA1QQQ\t"
                                        << "EA1QQQ\t";
    QTest::newRow("blanks only") << "    "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    // A stroke with nothing after it is kept as it is.
    QTest::newRow("trailing stroke") << "EA1QQQ/"
                                     << "EA1QQQ/";
}

void TstIndicativos::normalizar() {
    QFETCH(QString, entrada);
    QFETCH(QString, esperado);
    QCOMPARE(NormalizarIndicativo(entrada), esperado);
}

// With a single stroke, these rows pick a side by where the stroke sits, counting from 1. If it is
// at or before the middle (rounded up for odd lengths), the part after it is kept; if it is past
// the middle, the part before it is kept. For example, EA8/K1QQ has its stroke at 4 of 8 and gives
// K1QQ. K1QQ/EA has its stroke at 5 of 7, past the rounded-up middle of 4, and gives K1QQ.
void TstIndicativos::soloIndicativo_data() {
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("plain") << "EA1QQQ"
                           << "EA1QQQ";
    QTest::newRow("suffix after the middle") << "EA1QQQ/P"
                                             << "EA1QQQ";
    QTest::newRow("prefix at 2 of 8") << "F/EA1QQQ"
                                      << "EA1QQQ";
    QTest::newRow("stroke at 5 of 8") << "K1QQ/EA8"
                                      << "K1QQ";
    QTest::newRow("stroke exactly at the middle") << "EA8/K1QQ"
                                                  << "K1QQ";
    QTest::newRow("odd length, stroke at the rounded-up middle") << "EA8/K1Q"
                                                                 << "K1Q";
    QTest::newRow("odd length, stroke past the middle") << "K1QQ/EA"
                                                        << "K1QQ";
    // With two or more strokes, the rows keep the part between the first stroke and the next one.
    QTest::newRow("two strokes") << "F/EA1QQQ/P"
                                 << "EA1QQQ";
    QTest::newRow("three strokes") << "F/EA1QQQ/P/QRP"
                                   << "EA1QQQ";
    // An upper-case EH at the start of the kept call is read as EA, also behind a prefix or before
    // a suffix; lower-case eh is not changed.
    QTest::newRow("EH reads EA") << "EH7QQQ"
                                 << "EA7QQQ";
    QTest::newRow("EH reads EA with suffix") << "EH7QQQ/P"
                                             << "EA7QQQ";
    QTest::newRow("EH after a prefix") << "F/EH7QQQ"
                                       << "EA7QQQ";
    QTest::newRow("lower-case eh untouched") << "eh7qqq"
                                             << "eh7qqq";
    // Unlike NormalizarIndicativo, this function leaves a leading blank in place.
    QTest::newRow("not trimmed") << " EA1QQQ"
                                 << " EA1QQQ";
    // A leading stroke yields the text after it, and a lone stroke yields empty text.
    QTest::newRow("leading stroke") << "/EA1QQQ"
                                    << "EA1QQQ";
    QTest::newRow("lone stroke") << "/"
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TstIndicativos::soloIndicativo() {
    QFETCH(QString, entrada);
    QFETCH(QString, esperado);
    QCOMPARE(ObtenerSoloIndicativo(entrada), esperado);
}

// Each row gives the result of ObtenerPrefijo with its second argument false (resumen) and true
// (dxcc). Suffixes such as /P, /QRP and numbers of several digits are dropped before the prefix is
// taken.
void TstIndicativos::prefijo_data() {
    QTest::addColumn<QString>("indicativo");
    QTest::addColumn<QString>("resumen");
    QTest::addColumn<QString>("dxcc");
    QTest::newRow("plain") << "EA1QQQ"
                           << "EA1"
                           << "EA1QQQ";
    QTest::newRow("/P dropped") << "EA1QQQ/P"
                                << "EA1"
                                << "EA1QQQ";
    QTest::newRow("/QRP dropped") << "EA1QQQ/QRP"
                                  << "EA1"
                                  << "EA1QQQ";
    QTest::newRow("several suffixes dropped") << "EA1QQQ/P/QRP"
                                              << "EA1"
                                              << "EA1QQQ";
    QTest::newRow("number suffix dropped") << "EA1QQQ/10"
                                           << "EA1"
                                           << "EA1QQQ";
    // Every suffix named here, chained in one call, must be removed, leaving the plain EA1QQQ
    // call.
    QTest::newRow("every dropped suffix") << "EA1QQQ/M/A/B/J/AE/E/T/QRPP/MA/MM/123"
                                          << "EA1"
                                          << "EA1QQQ";
    // A letters-only prefix gives the letters followed by 0 in resumen mode but the bare letters
    // in dxcc mode. The prefix wins whether it is written before or after the call.
    QTest::newRow("foreign prefix first") << "F/EA1QQQ"
                                          << "F0"
                                          << "F";
    QTest::newRow("foreign prefix last") << "EA1QQQ/F"
                                         << "F0"
                                         << "F";
    QTest::newRow("prefix and suffix") << "F/EA1QQQ/P"
                                       << "F0"
                                       << "F";
    // A single-digit suffix replaces the digit of the call: EA1QQQ/8 gives EA8 in both modes, and
    // 4X1QQ/8 keeps the leading digit of 4X to give 4X8.
    QTest::newRow("call-area digit") << "EA1QQQ/8"
                                     << "EA8"
                                     << "EA8";
    QTest::newRow("call-area digit keeps a leading digit") << "4X1QQ/8"
                                                           << "4X8"
                                                           << "4X8";
    // When the prefix has a letter after its digit, resumen cuts after the digit (VP2), but dxcc
    // keeps the whole prefix (VP2E).
    QTest::newRow("prefix with letter after digit, first") << "VP2E/K1QQ"
                                                           << "VP2"
                                                           << "VP2E";
    QTest::newRow("prefix with letter after digit, last") << "K1QQ/VP2E"
                                                          << "VP2"
                                                          << "VP2E";
    QTest::newRow("two-letter prefix") << "DL/EA1QQQ"
                                       << "DL0"
                                       << "DL";
    // EA, EH and AM on their own, as a prefix or as the whole text, give the text Error4 in both
    // modes. EI and AP instead give their letters, and EAB is cut to EA.
    QTest::newRow("bare Spanish prefix") << "EA/F5QQQ"
                                         << "Error4"
                                         << "Error4";
    QTest::newRow("bare EH prefix") << "EH/F5QQQ"
                                    << "Error4"
                                    << "Error4";
    QTest::newRow("bare AM prefix") << "AM"
                                    << "Error4"
                                    << "Error4";
    QTest::newRow("EA alone") << "EA"
                              << "Error4"
                              << "Error4";
    QTest::newRow("EI is no Spanish prefix") << "EI"
                                             << "EI0"
                                             << "EI";
    QTest::newRow("AP is no Spanish prefix") << "AP"
                                             << "AP0"
                                             << "AP";
    QTest::newRow("three letters") << "EAB"
                                   << "EA0"
                                   << "EA";
    QTest::newRow("one letter") << "K"
                                << "K0"
                                << "K";
    // A leading digit is part of the prefix, so 2E0QQQ reads as 2E0. When the first character is
    // the only digit, both modes give the whole text with 0 appended.
    QTest::newRow("digit first") << "2E0QQQ"
                                 << "2E0"
                                 << "2E0QQQ";
    QTest::newRow("only digit is the first character") << "4XQQQ"
                                                       << "4XQQQ0"
                                                       << "4XQQQ0";
    // Two digits apart give Error1 for EA1QQ2, but 2E0QQ2, whose first digit opens the text, comes
    // back unchanged.
    QTest::newRow("digits far apart") << "EA1QQ2"
                                      << "Error1"
                                      << "Error1";
    QTest::newRow("digits far apart from the start") << "2E0QQ2"
                                                     << "2E0QQ2"
                                                     << "2E0QQ2";
    // A single digit is not dropped as a suffix, so F/EA1QQQ/8 still holds two strokes after
    // suffixes are removed and gives Error3.
    QTest::newRow("two strokes left") << "F/EA1QQQ/8"
                                      << "Error3"
                                      << "Error3";
    // Lower case or a blank inside the call gives Error2, while outer blanks are trimmed first and
    // do not.
    QTest::newRow("lower case") << "ea1qqq"
                                << "Error2"
                                << "Error2";
    QTest::newRow("inner blank") << "EA1 QQQ"
                                 << "Error2"
                                 << "Error2";
    QTest::newRow("outer blanks trimmed") << "  EA1QQQ  "
                                          << "EA1"
                                          << "EA1QQQ";
    // A trailing or leading stroke, or empty text, gives 0 in resumen mode and empty text in dxcc
    // mode.
    QTest::newRow("trailing stroke") << "EA1QQQ/"
                                     << "0"
                                     << "";
    QTest::newRow("leading stroke") << "/EA1QQQ"
                                    << "0"
                                    << "";
    QTest::newRow("empty") << ""
                           << "0"
                           << "";
    // With both sides of the stroke the same length, KH6/K1Q must still give KH6 in both modes.
    QTest::newRow("sides with equal tails") << "KH6/K1Q"
                                            << "KH6"
                                            << "KH6";
}

// Both modes run on every row, so each row checks two results.
void TstIndicativos::prefijo() {
    QFETCH(QString, indicativo);
    QFETCH(QString, resumen);
    QFETCH(QString, dxcc);
    QCOMPARE(ObtenerPrefijo(indicativo, false), resumen);
    QCOMPARE(ObtenerPrefijo(indicativo, true), dxcc);
}

// EsIndicativoValido allows upper-case letters, digits and the stroke. EsListaIndicativosValida
// also allows a blank, and EsAlfanumerico allows letters of either case and digits but no stroke.
// Empty text passes all three, while a dash, a tab or an accented letter fails all three.
void TstIndicativos::juegosDeCaracteres_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<bool>("lista");
    QTest::addColumn<bool>("alfanumerico");
    QTest::newRow("call") << "EA1QQQ" << true << true << true;
    QTest::newRow("stroke") << "EA1QQQ/P" << true << true << false;
    QTest::newRow("list") << "EA1QQQ EA2QQQ" << false << true << false;
    QTest::newRow("lower case") << "ea1qqq" << false << false << true;
    QTest::newRow("dash") << "EA1-QQQ" << false << false << false;
    QTest::newRow("tab") << "EA1\tQQQ" << false << false << false;
    QTest::newRow("accented letter") << QString::fromUtf8("EA1Ñ") << false << false << false;
    QTest::newRow("empty") << "" << true << true << true;
}

void TstIndicativos::juegosDeCaracteres() {
    QFETCH(QString, texto);
    QFETCH(bool, valido);
    QFETCH(bool, lista);
    QFETCH(bool, alfanumerico);
    QCOMPARE(EsIndicativoValido(texto), valido);
    QCOMPARE(EsListaIndicativosValida(texto), lista);
    QCOMPARE(EsAlfanumerico(texto), alfanumerico);
}

// Positions count from 1, and 0 means not found: in F/EA1QQQ/8 the first digit is the 5th
// character, the last stroke the 9th and the last digit the 10th.
void TstIndicativos::posiciones_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("primerDigito");
    QTest::addColumn<int>("ultimoDigito");
    QTest::addColumn<int>("ultimaBarra");
    QTest::newRow("call") << "EA1QQQ" << 3 << 3 << 0;
    QTest::newRow("two digits and strokes") << "F/EA1QQQ/8" << 5 << 10 << 9;
    QTest::newRow("no digit") << "EAQ/P" << 0 << 0 << 4;
    QTest::newRow("empty") << "" << 0 << 0 << 0;
}

void TstIndicativos::posiciones() {
    QFETCH(QString, texto);
    QFETCH(int, primerDigito);
    QFETCH(int, ultimoDigito);
    QFETCH(int, ultimaBarra);
    QCOMPARE(PosicionPrimerDigito(texto), primerDigito);
    QCOMPARE(PosicionUltimoDigito(texto), ultimoDigito);
    QCOMPARE(PosicionUltimoCaracter(QStringLiteral("/"), texto), ultimaBarra);
    // A search text of more than one character is never found.
    QCOMPARE(PosicionUltimoCaracter(QStringLiteral("QQ"), texto), 0);
    // An empty search text also gives 0.
    QCOMPARE(PosicionUltimoCaracter(QString(), texto), 0);
}

// The text has outer blanks, a prefix, an EH call and a suffix, so it exercises the trimming,
// prefix, EH and suffix handling of the other rows. If any of the four calls modified the string
// it was given, copia would no longer equal original.
void TstIndicativos::noCambiaLaEntrada() {
    const QString original = QStringLiteral(" F/EH7QQQ/P ");
    QString copia = original;
    NormalizarIndicativo(copia);
    ObtenerSoloIndicativo(copia);
    ObtenerPrefijo(copia, true);
    ObtenerPrefijo(copia, false);
    QCOMPARE(copia, original);
}

// Runs the slots without creating a GUI application. The moc include supplies the meta-object code
// that the Q_OBJECT class needs, because the class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstIndicativos)
#include "tst_indicativos.moc"
