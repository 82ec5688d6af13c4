/*
 * Table-driven checks of the vb number, text and date helpers: conversion from text, formatting,
 * rounding to 16- and 32-bit integers, substrings and the Null helpers. Rows made with FILA give
 * only the columns after locale, so FILA fills the locale column itself. Each slot passes that
 * locale to PonerLocale before it calls the helper, so every expectation, with its point as
 * decimal mark and comma as group mark, must hold under whatever locale the row carries. Failures
 * reach the tests as vb::Error exceptions, and the tests compare their number with vb::ErrOverflow
 * or vb::ErrTypeMismatch.
 */
#include <QtTest>

#include <cmath>
#include <limits>

#include "LocalesDePrueba.h"
#include "platform/VB.h"

class TestVB : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test and every data row, so the locale a row sets does not carry into the
    // next one.
    void cleanup() { PonerLocale("C"); }

    void val_data();
    void val();
    void valDesbordado();
    void isNumeric_data();
    void isNumeric();
    void str_data();
    void str();
    void cint_data();
    void cint();
    void cintTexto_data();
    void cintTexto();
    void clng_data();
    void clng();
    void formatNumero_data();
    void formatNumero();
    void formatPatronDesconocido();
    void formatFecha_data();
    void formatFecha();
    void recortes_data();
    void recortes();
    void ucase_data();
    void ucase();
    void subcadenas_data();
    void subcadenas();
    void instr_data();
    void instr();
    void anyoCuatroCifras_data();
    void anyoCuatroCifras();
    void nz_data();
    void nz();
};

void TestVB::val_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<double>("valor");
    FILA("frequency with unit") << "144.300 MHZ" << 144.3;
    FILA("whole number with unit") << "10 GHZ" << 10.0;
    // Blanks between digits are skipped, so "1 296" reads as 1296 and not as 1.
    FILA("blanks between digits") << "1 296 MHz" << 1296.0;
    // Tabs and line feeds are skipped like blanks, but a carriage return stops the reading, so
    // "12\r3" gives 12.
    FILA("tabs and line feeds skipped") << "\t7\n8" << 78.0;
    FILA("carriage return ends it") << "12\r3" << 12.0;
    FILA("empty") << "" << 0.0;
    FILA("no leading number") << "abc" << 0.0;
    FILA("leading blanks and sign") << "  -5" << -5.0;
    FILA("plus sign") << "+5" << 5.0;
    // A blank between the sign and the digits is skipped, but a second sign makes the start
    // non-numeric and Val gives 0.
    FILA("blank after sign") << "- 5" << -5.0;
    FILA("two signs") << "--5" << 0.0;
    FILA("point first") << ".5" << 0.5;
    FILA("second point ends it") << "1.2.3" << 1.2;
    // Only the point is a decimal mark, whatever the locale, so the comma stops the reading at 14.
    FILA("decimal comma ends it") << "14,070" << 14.0;
    FILA("exponent") << "1e3" << 1000.0;
    FILA("negative exponent") << "1.5E-2" << 0.015;
    // D serves as an exponent letter just like E, so 2D2 is 2 × 10² = 200.
    FILA("D exponent") << "2D2" << 200.0;
    // An exponent letter with no digits after it, with or without a sign, is ignored, and the
    // mantissa 3 stands.
    FILA("exponent without digits") << "3e" << 3.0;
    FILA("exponent sign without digits") << "3e+" << 3.0;
    FILA("power with unit") << "100W" << 100.0;
    // A result too small for a double quietly becomes 0, while one too large throws, as
    // valDesbordado checks.
    FILA("tiny value") << "1e-400" << 0.0;
}

void TestVB::val() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, texto);
    QFETCH(double, valor);
    PonerLocale(locale);
    QCOMPARE(vb::Val(texto), valor);
}

void TestVB::valDesbordado() {
    try {
        // 1e999 is beyond the double range, so Val has to throw ErrOverflow, and reaching QFAIL
        // means it returned a value.
        vb::Val(QStringLiteral("1e999"));
        QFAIL("no overflow");
    } catch (const vb::Error& e) {
        QCOMPARE(e.number(), int(vb::ErrOverflow));
    }
}

void TestVB::isNumeric_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("numerico");
    FILA("digits") << "12" << true;
    // Blanks are allowed at both ends but not between digits, as the "blank inside" row shows.
    FILA("blanks at both ends") << " 12 " << true;
    FILA("trailing point") << "1." << true;
    FILA("leading point") << ".5" << true;
    FILA("negative") << "-1" << true;
    FILA("plus sign") << "+1" << true;
    FILA("exponent") << "1e5" << true;
    // A slash next to a digit makes the text non-numeric, so date-like text does not pass.
    FILA("digit and slash") << "5/" << false;
    FILA("slash and digit") << "/1" << false;
    FILA("empty") << "" << false;
    FILA("blank inside") << "1 2" << false;
    FILA("exponent alone") << "e5" << false;
    FILA("sign alone") << "+" << false;
    FILA("decimal comma") << "1,5" << false;
    FILA("trailing letter") << "12a" << false;
    // The placeholder a masked box leaves in unfilled places makes the text non-numeric, so a
    // half-filled box is refused.
    FILA("placeholder of a masked box") << "3_" << false;
    // Only ASCII digits count. These characters are digits in another script and are refused.
    FILA("other script's digits") << QString::fromUtf8("\u0661\u0662") << false;
}

void TestVB::isNumeric() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, texto);
    QFETCH(bool, numerico);
    PonerLocale(locale);
    QCOMPARE(vb::IsNumeric(texto), numerico);
}

void TestVB::str_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("texto");
    // Str leaves a blank where a minus would go, so zero and positive values start with a blank,
    // as in " 124".
    FILA("positive whole") << 124.0 << " 124";
    FILA("negative") << -5.0 << "-5";
    FILA("zero") << 0.0 << " 0";
    // Negative zero prints as plain zero, blank included, with no minus.
    FILA("negative zero") << -0.0 << " 0";
    FILA("frequency") << 144.3 << " 144.3";
    // The zero before the point is dropped: 0.5 gives " .5" and -0.5 gives "-.5".
    FILA("below one drops the zero") << 0.5 << " .5";
    FILA("negative below one") << -0.5 << "-.5";
    // In doubles 0.1 + 0.2 is not exactly 0.3. The rows expect at most fifteen significant digits,
    // so the tail rounds off and " .3" is left.
    FILA("binary noise rounded away") << 0.1 + 0.2 << " .3";
    FILA("fifteen digits") << 123456789012345.0 << " 123456789012345";
    // 1e15 needs sixteen digits, so it switches to an exponent with a sign, " 1E+15". 1e-5 also
    // switches, with two exponent digits, while 1e-4 is still written out.
    FILA("large gets an exponent") << 1e15 << " 1E+15";
    FILA("small gets an exponent") << 1e-5 << " 1E-05";
    FILA("small without exponent") << 1e-4 << " .0001";
    FILA("long range") << 2147483647.0 << " 2147483647";
}

void TestVB::str() {
    QFETCH(QByteArray, locale);
    QFETCH(double, valor);
    QFETCH(QString, texto);
    PonerLocale(locale);
    QCOMPARE(vb::Str(valor), texto);
}

void TestVB::cint_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<double>("valor");
    QTest::addColumn<int>("entero");  // -1000000 stands for an overflow
    const int desborde = -1000000;
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and 0.5 gives 0.
    FILA("half to even down") << 2.5 << 2;
    FILA("half to even up") << 3.5 << 4;
    FILA("negative half to even") << -2.5 << -2;
    FILA("negative half up") << -3.5 << -4;
    FILA("below half") << 2.4 << 2;
    FILA("above half") << 2.6 << 3;
    FILA("half of zero") << 0.5 << 0;
    FILA("highest") << 32767.0 << 32767;
    FILA("lowest") << -32768.0 << -32768;
    // -32768.5 lies between -32769 and -32768. The even one, -32768, is in range, so there is no
    // overflow. 32767.5 rounds to the even 32768, which is out of range.
    FILA("lowest half rounds to even inside") << -32768.5 << -32768;
    FILA("highest half rounds out") << 32767.5 << desborde;
    FILA("above range") << 32768.0 << desborde;
    FILA("below range") << -32769.0 << desborde;
    // NaN cannot round to any integer and is reported as an overflow as well.
    FILA("not a number") << std::numeric_limits<double>::quiet_NaN() << desborde;
}

void TestVB::cint() {
    QFETCH(QByteArray, locale);
    QFETCH(double, valor);
    QFETCH(int, entero);
    PonerLocale(locale);
    try {
        const int r = vb::CInt(valor);
        // Reached only when CInt returns, so a row that expects the overflow marker fails here.
        QVERIFY2(entero != -1000000, "an overflow was expected");
        QCOMPARE(r, entero);
    } catch (const vb::Error& e) {
        // An exception is right only for rows that hold the marker, and it must be the overflow
        // error.
        QCOMPARE(entero, -1000000);
        QCOMPARE(e.number(), int(vb::ErrOverflow));
    }
}

void TestVB::cintTexto_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("entero");
    QTest::addColumn<int>("error");
    FILA("digits") << "12" << 12 << 0;
    // Text is trimmed of blanks and then rounded like a number, so " 2.5 " goes half-to-even to 2.
    FILA("blanks and a half") << " 2.5 " << 2 << 0;
    FILA("negative") << "-7" << -7 << 0;
    // Non-numeric text, including the empty string and a decimal comma, gives ErrTypeMismatch
    // rather than 0.
    FILA("letters") << "abc" << 0 << int(vb::ErrTypeMismatch);
    FILA("empty") << "" << 0 << int(vb::ErrTypeMismatch);
    FILA("decimal comma") << "2,5" << 0 << int(vb::ErrTypeMismatch);
    // Numeric text outside the 16-bit range gives ErrOverflow, which keeps it apart from a type
    // mismatch.
    FILA("too large") << "40000" << 0 << int(vb::ErrOverflow);
}

void TestVB::cintTexto() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, texto);
    QFETCH(int, entero);
    QFETCH(int, error);
    PonerLocale(locale);
    try {
        QCOMPARE(int(vb::CInt(texto)), entero);
        // For rows that expect an error this fails when CInt returns instead of throwing.
        QCOMPARE(error, 0);
    } catch (const vb::Error& e) {
        QCOMPARE(e.number(), error);
    }
}

void TestVB::clng_data() {
    QTest::addColumn<double>("valor");
    QTest::addColumn<qint64>("entero");  // 0 with ok false stands for an overflow
    QTest::addColumn<bool>("ok");
    QTest::addRow("half to even") << 1.5 << qint64(2) << true;
    QTest::addRow("half of zero") << 0.5 << qint64(0) << true;
    // 100000 would overflow CInt, but it fits the 32-bit range of CLng.
    QTest::addRow("beyond 16 bits") << 100000.0 << qint64(100000) << true;
    QTest::addRow("highest") << 2147483647.0 << qint64(2147483647) << true;
    // The same half-to-even rule applies at the 32-bit limits. -2147483648.5 goes to the even
    // -2147483648, inside the range, while 2147483647.5 goes to 2147483648, outside it.
    QTest::addRow("lowest half rounds to even inside") << -2147483648.5 << qint64(-2147483648LL) << true;
    QTest::addRow("highest half rounds out") << 2147483647.5 << qint64(0) << false;
    QTest::addRow("far out") << 1e12 << qint64(0) << false;
}

void TestVB::clng() {
    QFETCH(double, valor);
    QFETCH(qint64, entero);
    QFETCH(bool, ok);
    try {
        // No locale column here: CLng gets doubles only, so the tests set no locale.
        const qint64 r = vb::CLng(valor);
        QVERIFY(ok);
        QCOMPARE(r, entero);
    } catch (const vb::Error& e) {
        QVERIFY(!ok);
        QCOMPARE(e.number(), int(vb::ErrOverflow));
    }
}

void TestVB::formatNumero_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("patron");
    QTest::addColumn<QString>("texto");
    FILA("one digit") << 5.0 << "0"
                      << "5";
    // Format rounds halves away from zero, unlike CInt: 2.5 gives 3, -2.5 gives -3 and 0.5 gives
    // 1.
    FILA("half rounds away from zero") << 2.5 << "0"
                                       << "3";
    FILA("negative half away from zero") << -2.5 << "0"
                                         << "-3";
    FILA("half of zero") << 0.5 << "0"
                         << "1";
    // A negative value that rounds to 0 prints with no minus sign.
    FILA("negative rounding to zero has no sign") << -0.4 << "0"
                                                  << "0";
    FILA("two digits padded") << 5.0 << "00"
                              << "05";
    // Zeros in the pattern set a least width, not a greatest, so 123 with "00" keeps all three
    // digits.
    FILA("two digits overflowing") << 123.0 << "00"
                                   << "123";
    FILA("serial padded") << 5.0 << "000"
                          << "005";
    FILA("serial above 999") << 1000.0 << "000"
                             << "1000";
    // The sign comes before the padding, so -5 with "000" is "-005".
    FILA("negative serial") << -5.0 << "000"
                            << "-005";
    FILA("frequency decimals padded") << 14.07 << "0.000"
                                      << "14.070";
    FILA("frequency decimals rounded") << 14.0705 << "0.000"
                                       << "14.071";
    // Rounding 9.9995 to three decimals carries through every digit into the whole part, giving
    // 10.000.
    FILA("rounding carries into the whole part") << 9.9995 << "0.000"
                                                 << "10.000";
    FILA("small frequency") << 0.136 << "0.000"
                            << "0.136";
    // 0.9996 rounds to 1.000, so the carry can create a whole digit where there was only 0.
    FILA("rounding carries from nothing") << 0.9996 << "0.000"
                                          << "1.000";
    // "#,##0" groups thousands with a comma whatever the locale, and its final 0 keeps one digit
    // for zero.
    FILA("grouped zero") << 0.0 << "#,##0"
                         << "0";
    FILA("grouped three digits") << 999.0 << "#,##0"
                                 << "999";
    FILA("grouped thousand") << 1000.0 << "#,##0"
                             << "1,000";
    FILA("grouped million") << 1234567.0 << "#,##0"
                            << "1,234,567";
    // -1234.5 rounds away from zero to -1235 before the grouping is added.
    FILA("grouped negative rounded") << -1234.5 << "#,##0"
                                     << "-1,235";
    // With "0" a large value is written out in full, never with an exponent as Str uses.
    FILA("large whole number") << 1e20 << "0"
                               << "100000000000000000000";
}

void TestVB::formatNumero() {
    QFETCH(QByteArray, locale);
    QFETCH(double, valor);
    QFETCH(QString, patron);
    QFETCH(QString, texto);
    PonerLocale(locale);
    QCOMPARE(vb::Format(valor, patron), texto);
}

void TestVB::formatPatronDesconocido() {
    // Patterns outside the supported set, including one with a unit and the empty pattern, throw
    // vb::Error instead of returning text.
    QVERIFY_THROWS_EXCEPTION(vb::Error, vb::Format(1.0, QStringLiteral("0.0 MHz")));
    QVERIFY_THROWS_EXCEPTION(vb::Error, vb::Format(1.0, QString()));
}

void TestVB::formatFecha_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QDateTime>("fecha");
    QTest::addColumn<QString>("patron");
    QTest::addColumn<QString>("texto");
    // A fixed UTC value, so the expected texts do not depend on the machine's time zone.
    const QDateTime f(QDate(1999, 6, 5), QTime(14, 3, 9), Qt::UTC);
    FILA("display date") << f << "DD/MM/YYYY"
                         << "05/06/1999";
    FILA("month first") << f << "MM/DD/YYYY"
                        << "06/05/1999";
    FILA("lower case") << f << "dd/mm/yyyy"
                       << "05/06/1999";
    FILA("hours and minutes") << f << "HH:MM"
                              << "14:03";
    FILA("with seconds") << f << "HH:MM:SS"
                         << "14:03:09";
    // MM means minutes next to HH or before SS, and months elsewhere, so "MM:SS" takes 03 from the
    // minute.
    FILA("minutes before seconds") << f << "MM:SS"
                                   << "03:09";
    // N also stands for minutes, and the letter case of the pattern does not matter.
    FILA("N for minutes") << f << "hh:nn"
                          << "14:03";
    FILA("year") << f << "YYYY"
                 << "1999";
    FILA("two-digit year") << f << "YY"
                           << "99";
    FILA("date and time") << f << "DD/MM/YYYY HH:MM:SS"
                          << "05/06/1999 14:03:09";
    // Single letters print with no leading zero.
    FILA("without padding") << f << "D/M/YYYY"
                            << "5/6/1999";
    FILA("empty date") << QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC) << "DD/MM/YYYY"
                       << "30/12/1899";
    // A local-time value prints its own clock time with no time-zone shift.
    FILA("local time value") << QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59)) << "DD/MM/YYYY HH:MM:SS"
                             << "31/03/2024 23:59:59";
}

void TestVB::formatFecha() {
    QFETCH(QByteArray, locale);
    QFETCH(QDateTime, fecha);
    QFETCH(QString, patron);
    QFETCH(QString, texto);
    PonerLocale(locale);
    QCOMPARE(vb::Format(fecha, patron), texto);
}

void TestVB::recortes_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("ambos");
    QTest::addColumn<QString>("izquierda");
    QTest::addColumn<QString>("derecha");
    QTest::addRow("blanks both ends") << "  a b  "
                                      << "a b"
                                      << "a b  "
                                      << "  a b";
    // Only spaces are trimmed, and tabs at either end stay.
    QTest::addRow("tabs stay") << "\ta\t"
                               << "\ta\t"
                               << "\ta\t"
                               << "\ta\t";
    QTest::addRow("only blanks") << "   "
                                 << ""
                                 << ""
                                 << "";
    QTest::addRow("empty") << ""
                           << ""
                           << ""
                           << "";
}

void TestVB::recortes() {
    QFETCH(QString, texto);
    QFETCH(QString, ambos);
    QFETCH(QString, izquierda);
    QFETCH(QString, derecha);
    QCOMPARE(vb::Trim(texto), ambos);
    QCOMPARE(vb::LTrim(texto), izquierda);
    QCOMPARE(vb::RTrim(texto), derecha);
}

void TestVB::ucase_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mayusculas");
    FILA("call sign") << "ea3abc/p"
                      << "EA3ABC/P";
    FILA("Spanish letters") << QString::fromUtf8("añón") << QString::fromUtf8("AÑÓN");
    // Upper-casing maps each character to one character, so ß stays and the length is kept.
    FILA("sharp s keeps the length") << QString::fromUtf8("straße") << QString::fromUtf8("STRAßE");
    FILA("y with diaeresis") << QString::fromUtf8("ÿ") << QString::fromUtf8("Ÿ");
}

void TestVB::ucase() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, texto);
    QFETCH(QString, mayusculas);
    PonerLocale(locale);
    QCOMPARE(vb::UCase(texto), mayusculas);
}

void TestVB::subcadenas_data() {
    // funcion picks the helper. For Mid, a negative b selects the two-argument form, which reads
    // to the end.
    QTest::addColumn<QString>("funcion");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("resultado");
    QTest::addRow("Left part") << "Left"
                               << "abc" << 2 << 0 << "ab";
    QTest::addRow("Left beyond the end") << "Left"
                                         << "abc" << 5 << 0 << "abc";
    // A count of zero or below gives an empty string, not an error.
    QTest::addRow("Left zero") << "Left"
                               << "abc" << 0 << 0 << "";
    QTest::addRow("Left negative") << "Left"
                                   << "abc" << -1 << 0 << "";
    QTest::addRow("Right part") << "Right"
                                << "abc" << 2 << 0 << "bc";
    QTest::addRow("Right beyond the start") << "Right"
                                            << "abc" << 5 << 0 << "abc";
    QTest::addRow("Right negative") << "Right"
                                    << "abc" << -1 << 0 << "";
    QTest::addRow("Mid range") << "Mid"
                               << "abcdef" << 2 << 3 << "bcd";
    QTest::addRow("Mid to the end") << "Mid"
                                    << "abc" << 2 << -1 << "bc";
    // A start after the last character gives an empty string.
    QTest::addRow("Mid past the end") << "Mid"
                                      << "abc" << 4 << -1 << "";
    QTest::addRow("Mid length beyond the end") << "Mid"
                                               << "abc" << 2 << 10 << "bc";
    // Positions start at 1, and a start below one is taken as 1, so Mid of "abc" from 0 for 2
    // gives "ab".
    QTest::addRow("Mid start below one") << "Mid"
                                         << "abc" << 0 << 2 << "ab";
    QTest::addRow("Mid zero length") << "Mid"
                                     << "abc" << 1 << 0 << "";
}

void TestVB::subcadenas() {
    QFETCH(QString, funcion);
    QFETCH(QString, texto);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, resultado);
    if (funcion == QLatin1String("Left"))
        QCOMPARE(vb::Left(texto, a), resultado);
    else if (funcion == QLatin1String("Right"))
        QCOMPARE(vb::Right(texto, a), resultado);
    else if (b < 0)
        QCOMPARE(vb::Mid(texto, a), resultado);
    else
        QCOMPARE(vb::Mid(texto, a, b), resultado);
}

void TestVB::instr_data() {
    QTest::addColumn<int>("inicio");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("buscado");
    QTest::addColumn<int>("posicion");
    QTest::addRow("found") << 1 << "abc"
                           << "b" << 2;
    QTest::addRow("absent") << 1 << "abc"
                            << "x" << 0;
    // The result counts from the start of the whole text, not from the start argument, so the
    // second b is at 5.
    QTest::addRow("from a later start") << 3 << "abcabc"
                                        << "b" << 5;
    QTest::addRow("letter case counts") << 1 << "aBc"
                                        << "b" << 0;
    // An empty needle is found at the start position.
    QTest::addRow("empty needle") << 1 << "abc"
                                  << "" << 1;
    // Past the end even an empty needle gives 0.
    QTest::addRow("start beyond the end") << 5 << "abc"
                                          << "" << 0;
    QTest::addRow("start below one") << 0 << "abc"
                                     << "a" << 1;
}

void TestVB::instr() {
    QFETCH(int, inicio);
    QFETCH(QString, texto);
    QFETCH(QString, buscado);
    QFETCH(int, posicion);
    QCOMPARE(vb::InStr(inicio, texto, buscado), posicion);
    // The two-argument form must agree with the three-argument form with start 1.
    if (inicio == 1) QCOMPARE(vb::InStr(texto, buscado), posicion);
}

void TestVB::anyoCuatroCifras_data() {
    QTest::addColumn<int>("anyo");
    QTest::addColumn<int>("completo");
    // Two-digit years 0 to 29 go to the 2000s and 30 to 99 to the 1900s. Values of three or more
    // digits come back unchanged.
    QTest::addRow("00") << 0 << 2000;
    QTest::addRow("29") << 29 << 2029;
    QTest::addRow("30") << 30 << 1930;
    QTest::addRow("99") << 99 << 1999;
    QTest::addRow("four digits") << 1998 << 1998;
    QTest::addRow("three digits") << 100 << 100;
}

void TestVB::anyoCuatroCifras() {
    QFETCH(int, anyo);
    QFETCH(int, completo);
    QCOMPARE(vb::FourDigitYear(anyo), completo);
}

void TestVB::nz_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<bool>("nulo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<double>("numero");
    // Only an invalid QVariant counts as Null. An empty QString inside a variant is a value.
    FILA("no value") << QVariant() << true << "" << 0.0;
    FILA("empty text is a value") << QVariant(QString()) << false << "" << 0.0;
    FILA("text") << QVariant(QStringLiteral("abc")) << false << "abc" << 0.0;
    // NzNumber reads text as Val does, so it takes the leading number of "14.07 MHz".
    FILA("number text") << QVariant(QStringLiteral("14.07 MHz")) << false << "14.07 MHz" << 14.07;
    // NzText writes a number with no leading blank, unlike Str.
    FILA("double") << QVariant(14.07) << false << "14.07" << 14.07;
    FILA("integer") << QVariant(qint64(5)) << false << "5" << 5.0;
}

void TestVB::nz() {
    QFETCH(QByteArray, locale);
    QFETCH(QVariant, valor);
    QFETCH(bool, nulo);
    QFETCH(QString, texto);
    QFETCH(double, numero);
    PonerLocale(locale);
    QCOMPARE(vb::IsNull(valor), nulo);
    QCOMPARE(vb::NzText(valor), texto);
    QCOMPARE(vb::NzNumber(valor), numero);
}

// These helpers need no GUI, so only a QCoreApplication is created.
QTEST_GUILESS_MAIN(TestVB)
#include "tst_vb.moc"
