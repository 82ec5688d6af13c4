/*
 * Table-driven Qt tests for the Maidenhead locator helpers. They cover validity checks on a single
 * locator, on a list and on text to search, completion to six characters, centre coordinates,
 * distance and bearing, the mapping from coordinates back to a locator, and the DistanciasDesde
 * class. Most slots read rows built by their _data twin and compare one call per column. The
 * DistanciasDesde tests take CalcularDistancia on trimmed upper-case locators as the reference and
 * require the class, given UTF-8 bytes, to return the very same float bits. A seeded random pass
 * extends that comparison to 100 000 pairs, both valid and malformed.
 */
#include <QtTest>

#include <QRandomGenerator>

#include <bit>
#include <cmath>
#include <stdexcept>

#include "platform/Error.h"
#include "platform/VB.h"
#include "radio/Locators.h"

class TestLocators : public QObject {
    Q_OBJECT

private slots:
    void validez_data();
    void validez();
    void lista_data();
    void lista();
    void buscarEnTexto_data();
    void buscarEnTexto();
    void completar_data();
    void completar();
    void centro_data();
    void centro();
    void distanciaYRumbo_data();
    void distanciaYRumbo();
    void rumboInverso_data();
    void rumboInverso();
    void textoCortoEsError();
    void rumboSiempreEnRango();
    void antipodas();
    void coordenadas_data();
    void coordenadas();
    void coordenadasIdaYVuelta();
    void distanciasDesde_data();
    void distanciasDesde();
    void distanciasDesdeAlAzar();
};

namespace {

// What a pass over a log must give for a contact: the distance between the
// trimmed upper-case locators, 0 unless both are valid.
float DistanciaEsperada(const QString& locator, const QString& miLocator) {
    // Either text being invalid yields 0, which distanciasDesde reads as not valid when it
    // compares against the validos column.
    if (!EsLocatorValido(locator) || !EsLocatorValido(miLocator)) return 0.0f;
    // Trimming and upper-casing first lets texts such as " in80 " or one starting with a dotless i
    // reach CalcularDistancia in the form that the valid rows describe.
    return CalcularDistancia(vb::Trim(locator).toUpper(), vb::Trim(miLocator).toUpper());
}

// The same bits, so that a figure printed to the last digit stays the same.
bool MismoValor(float a, float b) { return std::bit_cast<quint32>(a) == std::bit_cast<quint32>(b); }

}  // namespace

// EsLocatorValido takes four or six characters after blanks are trimmed, in any case, and
// EsLocator6Valido takes only six. EsCuadriculaValida looks only at the first four characters,
// untrimmed, so " IN80" fails it while "IN80ZZ" and "IN80 AB" pass. Field letters run from A to R
// and subsquare letters from A to X.
void TestLocators::validez_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("locator");
    QTest::addColumn<bool>("locator6");
    QTest::addColumn<bool>("cuadricula");

    QTest::newRow("square, lower case and blanks") << " in80 " << true << false << false;
    QTest::newRow("last field and subsquare letters") << "rr99xx" << true << true << true;
    QTest::newRow("five characters") << "IN80A" << false << false << true;
    QTest::newRow("field letter beyond R (longitude)") << "SA00" << false << false << false;
    QTest::newRow("field letter beyond R (latitude)") << "AS00" << false << false << false;
    QTest::newRow("letter for a square digit") << "IN8A" << false << false << false;
    QTest::newRow("subsquare beyond X keeps its square") << "IN80ZZ" << false << false << true;
    QTest::newRow("subsquare Y") << "IN80AY" << false << false << true;
    QTest::newRow("six characters") << "IN80AB" << true << true << true;
    QTest::newRow("mixed case") << "In80aB" << true << true << true;
    // A leading blank is trimmed for EsLocatorValido but shifts the square for EsCuadriculaValida.
    QTest::newRow("leading blank inside the first four") << " IN80" << true << false << false;
    QTest::newRow("first square of the globe") << "AA00AA" << true << true << true;
    QTest::newRow("empty") << "" << false << false << false;
    QTest::newRow("seven characters") << "IN80ABC" << false << false << true;
    QTest::newRow("blank inside") << "IN80 AB" << false << false << true;
    // Only the space counts as a blank, so a trailing tab makes the locator invalid.
    QTest::newRow("tab is no blank") << "IN80\t" << false << false << true;
}

void TestLocators::validez() {
    QFETCH(QString, texto);
    QFETCH(bool, locator);
    QFETCH(bool, locator6);
    QFETCH(bool, cuadricula);
    // Keeps a copy so that the last compare can show that none of the four checks changed the
    // text.
    const QString antes = texto;
    QCOMPARE(EsLocatorValido(texto), locator);
    // The UTF-8 variant must agree with the QString variant on every row.
    QCOMPARE(EsLocatorValidoUtf8(texto.toUtf8()), locator);
    QCOMPARE(EsLocator6Valido(texto), locator6);
    QCOMPARE(EsCuadriculaValida(texto), cuadricula);
    QCOMPARE(texto, antes);
}

// A valid list holds only six-character locators, separated by one blank, comma or semicolon that
// may be followed by blanks. Empty or all-blank text is a valid empty list, while a square, two
// separators in a row or a missing separator make the list invalid.
void TestLocators::lista_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valida");

    QTest::newRow("empty") << "" << true;
    QTest::newRow("all blanks") << "   " << true;
    QTest::newRow("one locator") << "in80ab" << true;
    QTest::newRow("blank separator") << "IN80AB JN11CD" << true;
    QTest::newRow("comma separator") << "IN80AB,JN11CD" << true;
    QTest::newRow("separator then blanks") << "IN80AB;  JN11CD" << true;
    QTest::newRow("surrounding blanks") << "  IN80AB " << true;
    QTest::newRow("no separator") << "IN80ABJN11CD" << false;
    QTest::newRow("square in the list") << "IN80AB JN11" << false;
    QTest::newRow("two separators") << "IN80AB,,JN11CD" << false;
    QTest::newRow("bad subsquare") << "IN80AZ" << false;
}

void TestLocators::lista() {
    QFETCH(QString, texto);
    QFETCH(bool, valida);
    QCOMPARE(EsListaLocatorsValida(texto), valida);
}

// The rows expect the leftmost locator in the text, upper-cased, even when it is glued to other
// letters. At the same place six characters beat four, and a bad subsquare falls back to its
// square.
void TestLocators::buscarEnTexto_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("locator");

    QTest::newRow("leftmost match wins") << "qth jn11 loc in80ab"
                                         << "JN11";
    QTest::newRow("glued to a label") << "LOC:IN80AB"
                                      << "IN80AB";
    QTest::newRow("square of a bad subsquare") << "IN80ZZ"
                                               << "IN80";
    QTest::newRow("too short") << "IN8"
                               << "";
    QTest::newRow("glued on both sides") << "xin80abx"
                                         << "IN80AB";
    QTest::newRow("six preferred to four") << "  jn11cd"
                                           << "JN11CD";
    QTest::newRow("nothing") << "no locator here"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestLocators::buscarEnTexto() {
    QFETCH(QString, texto);
    QFETCH(QString, locator);
    QCOMPARE(BuscarLocatorEnTexto(texto), locator);
}

// Missing, blank or "?" subsquare letters become M, and the result is upper-cased. Text shorter
// than four characters is only upper-cased. Leading blanks are not trimmed, so " IN80" gains one
// letter to reach six characters.
void TestLocators::completar_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("completo");

    QTest::newRow("square") << "in80"
                            << "IN80MM";
    QTest::newRow("one subsquare letter") << "IN80A"
                                          << "IN80AM";
    QTest::newRow("unknown subsquare") << "IN80??"
                                       << "IN80MM";
    QTest::newRow("blank subsquare") << "IN80  "
                                     << "IN80MM";
    QTest::newRow("unknown latitude letter") << "IN80A?"
                                             << "IN80AM";
    QTest::newRow("blank latitude letter") << "IN80A "
                                           << "IN80AM";
    QTest::newRow("whole locator") << "in80ab"
                                   << "IN80AB";
    QTest::newRow("three characters") << "in8"
                                      << "IN8";
    QTest::newRow("not trimmed") << " IN80"
                                 << " IN80M";
}

void TestLocators::completar() {
    QFETCH(QString, texto);
    QFETCH(QString, completo);
    QCOMPARE(CompletarLocator(texto), completo);
}

// The values are the centre of the subsquare. For JN11MM, longitude is J (9) × 20 − 180 = 0, plus
// 1 × 2, plus M (12) × 2/24 = 1, plus half a subsquare (1/24), giving 3.041667. Latitude is N (13)
// × 10 − 90 = 40, plus 1, plus 12/24, plus 1/48, giving 41.520833.
void TestLocators::centro_data() {
    QTest::addColumn<QString>("locator");
    QTest::addColumn<double>("longitud");
    QTest::addColumn<double>("latitud");

    QTest::newRow("JN11MM") << "JN11MM" << 3.041667 << 41.520833;
    QTest::newRow("AA00AA") << "AA00AA" << -179.958333 << -89.979167;
    QTest::newRow("RR99XX") << "RR99XX" << 179.958333 << 89.979167;
    // Characters after the sixth are ignored.
    QTest::newRow("only six read") << "JN11MMXYZ" << 3.041667 << 41.520833;
}

void TestLocators::centro() {
    QFETCH(QString, locator);
    QFETCH(double, longitud);
    QFETCH(double, latitud);
    // The expected figures are rounded to six decimals, so a difference below 5e-7 is allowed.
    QVERIFY(std::fabs(ObtenerLongitud(locator) - longitud) < 5e-7);
    QVERIFY(std::fabs(ObtenerLatitud(locator) - latitud) < 5e-7);
}

// Results are compared after rounding to one decimal. A four-character square is completed to its
// MM centre, so IN80 and IN80MM are 0 km apart. One square of latitude, a degree, is 111.2 km due
// north or south. The bearing back from JN11 is 259.5 rather than 75.6 + 180 because bearings
// follow the great circle.
void TestLocators::distanciaYRumbo_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<double>("km");
    QTest::addColumn<double>("rumbo");

    QTest::newRow("IN80 to JN11") << "IN80"
                                  << "JN11" << 515.2 << 75.6;
    QTest::newRow("JN11 to IN80") << "JN11"
                                  << "IN80" << 515.2 << 259.5;
    QTest::newRow("IO91 to PM95") << "IO91"
                                  << "PM95" << 9578.2 << 31.6;
    QTest::newRow("square and its centre subsquare") << "IN80"
                                                     << "IN80MM" << 0.0 << 0.0;
    QTest::newRow("lower case completes the same") << "in80mm"
                                                   << "IN80" << 0.0 << 0.0;
    QTest::newRow("due north") << "IN80MM"
                               << "IN81MM" << 111.2 << 0.0;
    QTest::newRow("due south") << "IN81MM"
                               << "IN80MM" << 111.2 << 180.0;
}

void TestLocators::distanciaYRumbo() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(double, km);
    QFETCH(double, rumbo);
    QCOMPARE(std::round(CalcularDistancia(a, b) * 10.0) / 10.0, km);
    QCOMPARE(std::round(CalcularRumbo(a, b) * 10.0) / 10.0, rumbo);
}

void TestLocators::rumboInverso_data() {
    QTest::addColumn<double>("rumbo");
    QTest::addColumn<double>("inverso");

    // The inverse adds 180 and wraps at 360: 180 gives 0 rather than 360, 359.5 gives 179.5 and
    // 179.75 gives 359.75.
    QTest::newRow("180") << 180.0 << 0.0;
    QTest::newRow("0") << 0.0 << 180.0;
    QTest::newRow("359.5") << 359.5 << 179.5;
    QTest::newRow("just below 180") << 179.75 << 359.75;
}

void TestLocators::rumboInverso() {
    QFETCH(double, rumbo);
    QFETCH(double, inverso);
    QCOMPARE(CalcularRumboInverso(rumbo), inverso);
}

// Text shorter than four characters, empty text included, throws vb::Error instead of returning a
// number.
void TestLocators::textoCortoEsError() {
    QVERIFY_THROWS_EXCEPTION(vb::Error, CalcularDistancia(QStringLiteral("IN8"), QStringLiteral("JN11")));
    QVERIFY_THROWS_EXCEPTION(vb::Error, CalcularRumbo(QStringLiteral("IN80"), QString()));
}

// Near the poles and on meridians the quotients of the bearing formula come
// close to 0/0 and to 360 degrees; the bearing must stay a number in range.
void TestLocators::rumboSiempreEnRango() {
    const QStringList locators = {QStringLiteral("AA00AA"), QStringLiteral("AA00XA"), QStringLiteral("RA99XA"),
                                  QStringLiteral("RR99XX"), QStringLiteral("AR00AX"), QStringLiteral("JJ00MM"),
                                  QStringLiteral("JA00MA"), QStringLiteral("JR09MX"), QStringLiteral("IN80AB"),
                                  QStringLiteral("IN80BB"), QStringLiteral("IN80AA"), QStringLiteral("IR09AX")};
    // All 144 ordered pairs of the 12 locators are tried, including each locator paired with
    // itself.
    for (const QString& a : locators)
        for (const QString& b : locators) {
            const float r = CalcularRumbo(a, b);
            const float d = CalcularDistancia(a, b);
            QVERIFY2(std::isfinite(r) && r >= 0.0f && r < 360.0f, qPrintable(a + QLatin1Char('>') + b));
            QVERIFY2(std::isfinite(d) && d >= 0.0f, qPrintable(a + QLatin1Char('>') + b));
        }
}

// Every direction leads to the antipode, so only the range of the bearing is checked, while the
// distance between opposite points is held to a fixed figure with a 0.5 km allowance.
void TestLocators::antipodas() {
    // JJ00MM and AI09ML are centred on opposite points of the globe.
    const float d = CalcularDistancia(QStringLiteral("JJ00MM"), QStringLiteral("AI09ML"));
    QVERIFY(std::fabs(d - 20008.8f) < 0.5f);
    const float r = CalcularRumbo(QStringLiteral("JJ00MM"), QStringLiteral("AI09ML"));
    QVERIFY(std::isfinite(r) && r >= 0.0f && r < 360.0f);
}

// For Madrid at 40.4, −3.7, longitude −3.7 + 180 = 176.3 gives field I (176.3 / 20 → 8), square 8
// (16.3 / 2 → 8) and subsquare D (0.3 × 12 = 3.6 → 3). Latitude 130.4 gives N (13), 0 and J (0.4 ×
// 24 = 9.6 → 9).
void TestLocators::coordenadas_data() {
    QTest::addColumn<double>("latitud");
    QTest::addColumn<double>("longitud");
    QTest::addColumn<QString>("locator");

    QTest::newRow("origin") << 0.0 << 0.0 << "JJ00AA";
    QTest::newRow("Madrid") << 40.4 << -3.7 << "IN80DJ";
    QTest::newRow("south-west corner") << -90.0 << -180.0 << "AA00AA";
    // The row stays just inside 90 and 180, which lie on the far edge of the grid.
    QTest::newRow("just inside the north-east corner") << 89.999 << 179.999 << "RR99XX";
    QTest::newRow("southern and western hemisphere") << -33.87 << -70.65 << "FF46QD";
}

void TestLocators::coordenadas() {
    QFETCH(double, latitud);
    QFETCH(double, longitud);
    QFETCH(QString, locator);
    QCOMPARE(CoordenadasALocator(latitud, longitud), locator);
}

// The centre of each locator, read back through ObtenerLatitud and ObtenerLongitud, must map to
// the same six characters.
void TestLocators::coordenadasIdaYVuelta() {
    for (const char* l : {"IN80DJ", "JN11MM", "AA00AA", "RR99XX", "FF46QD", "PM95AB", "QF56XX"}) {
        const QString locator = QString::fromLatin1(l);
        QCOMPARE(CoordenadasALocator(ObtenerLatitud(locator), ObtenerLongitud(locator)), locator);
    }
}

// The validos column is true only when both texts are valid and the distance is above 0. Equal
// locators, a square against its own centre and any invalid text therefore give false.
void TestLocators::distanciasDesde_data() {
    QTest::addColumn<QString>("locator");
    QTest::addColumn<QString>("miLocator");
    QTest::addColumn<bool>("validos");  // both locators valid, a distance above 0

    const QString madrid = QStringLiteral("IN80DJ");
    QTest::newRow("six characters") << "JN11MM" << madrid << true;
    QTest::newRow("square") << "JN11" << madrid << true;
    QTest::newRow("blanks around, lower case") << "  jn11ab " << madrid << true;
    QTest::newRow("own locator with blanks, lower case") << "JN11"
                                                         << " in80 " << true;
    QTest::newRow("mixed case") << "Pm95xX" << madrid << true;
    QTest::newRow("corners of the globe") << "AA00AA"
                                          << "RR99XX" << true;
    QTest::newRow("antipodes") << "JJ00MM"
                               << "AI09ML" << true;
    QTest::newRow("same locator") << "in80dj" << madrid << false;
    QTest::newRow("square and its centre subsquare") << "IN80"
                                                     << "in80mm" << false;
    QTest::newRow("five characters") << "JN11A" << madrid << false;
    QTest::newRow("seven characters") << "JN11ABC" << madrid << false;
    QTest::newRow("three characters") << "JN1" << madrid << false;
    QTest::newRow("empty") << "" << madrid << false;
    QTest::newRow("only blanks") << "      " << madrid << false;
    QTest::newRow("unknown subsquare") << "JN11??" << madrid << false;
    // Trailing blanks are trimmed, leaving the valid square JN11.
    QTest::newRow("blanks after a square") << "JN11  " << madrid << true;
    QTest::newRow("blank inside") << "JN1 1A" << madrid << false;
    QTest::newRow("tab is no blank") << "JN11\t" << madrid << false;
    QTest::newRow("field letter S") << "SN11" << madrid << false;
    QTest::newRow("field letter Z in latitude") << "JZ11" << madrid << false;
    QTest::newRow("subsquare Y") << "JN11AY" << madrid << false;
    QTest::newRow("letter for a digit") << "JNA1" << madrid << false;
    QTest::newRow("character below A") << "J@11" << madrid << false;
    QTest::newRow("invalid own locator") << "JN11"
                                         << "IN8" << false;
    QTest::newRow("own locator with subsquare Z") << "JN11"
                                                  << "IN80ZZ" << false;
    QTest::newRow("empty own locator") << "JN11"
                                       << "" << false;
    QTest::newRow("accented letter") << QStringLiteral("JN11\u00c1B") << madrid << false;
    QTest::newRow("full-width digit") << QStringLiteral("JN\uff111") << madrid << false;
    // Upper case outside ASCII: a dotless i becomes I, a long s becomes S
    // and a sharp s becomes SS.
    QTest::newRow("dotless i") << QStringLiteral("\u0131o91") << madrid << true;
    QTest::newRow("long s as subsquare") << QStringLiteral("JN11\u017f\u017f") << madrid << true;
    QTest::newRow("sharp s as two letters") << QStringLiteral("JN11\u00df") << madrid << true;
    // After upper-casing, JN11 with a sharp s becomes JN11SS, six characters, while JN11A with a
    // sharp s becomes seven characters and is rejected.
    QTest::newRow("sharp s too long") << QStringLiteral("JN11A\u00df") << madrid << false;
    // U+00A0 is not trimmed, so the text stays five characters long.
    QTest::newRow("non-breaking space is no blank") << QStringLiteral("JN11\u00a0") << madrid << false;
}

void TestLocators::distanciasDesde() {
    QFETCH(QString, locator);
    QFETCH(QString, miLocator);
    QFETCH(bool, validos);

    const DistanciasDesde desde(miLocator);
    // Valido must agree with EsLocatorValido on the own locator, even when it is padded with
    // blanks or written in lower case.
    QCOMPARE(desde.Valido(), EsLocatorValido(miLocator));
    const float esperada = DistanciaEsperada(locator, miLocator);
    QCOMPARE(esperada > 0.0f, validos);
    // The class reads UTF-8 bytes, so the text is converted first, and the byte check must agree
    // with the QString check.
    const QByteArray utf8 = locator.toUtf8();
    QCOMPARE(EsLocatorValidoUtf8(utf8), EsLocatorValido(locator));
    const float d = desde.Distancia(utf8);
    // Nine significant digits are printed, which is enough to tell any two floats apart in the
    // failure message.
    QVERIFY2(MismoValor(d, esperada), qPrintable(QStringLiteral("%1 against %2").arg(d, 0, 'g', 9).arg(esperada)));
    // Kilometros must equal the reference distance rounded to a whole number by std::nearbyint.
    QCOMPARE(desde.Kilometros(utf8), static_cast<qint32>(std::nearbyint(esperada)));
}

// Random pairs, most of them valid and the rest one character off, from
// every corner of the globe.
void TestLocators::distanciasDesdeAlAzar() {
    // A fixed seed makes every run draw the same locators, so a failure repeats.
    QRandomGenerator azar(29);
    // letra returns one of cuantas consecutive characters starting at desde, so ('A', 18) gives A
    // to R and ('A', 24) gives A to X.
    const auto letra = [&](char desde, int cuantas) {
        return QLatin1Char(static_cast<char>(desde + azar.bounded(cuantas)));
    };
    const auto locatorAlAzar = [&] {
        QString l;
        l += letra('A', 18);
        l += letra('A', 18);
        l += letra('0', 10);
        l += letra('0', 10);
        // Two draws in three add a subsquare; the rest stay four-character squares.
        if (azar.bounded(3) != 0) {
            l += letra('A', 24);
            l += letra('A', 24);
        }
        // Five of the eight cases leave the locator as drawn. The others lower-case it, pad it
        // with blanks, replace one character, or drop the last one, which makes a six-character
        // locator five long and a square three long.
        switch (azar.bounded(8)) {
            case 0:
                l = l.toLower();
                break;
            case 1:
                l = QStringLiteral(" ") + l + QStringLiteral("  ");
                break;
            case 2:
                l[azar.bounded(int(l.size()))] = letra('0', 43);
                break;  // digits, signs and letters up to Z
            case 3:
                l.chop(1);
                break;
            default:
                break;
        }
        return l;
    };
    // 50 own locators, each against 2000 others, give 100 000 pairs. The own locator can itself be
    // malformed, which tests Distancia when Valido is false and the reference is 0.
    for (int i = 0; i < 50; ++i) {
        const QString miLocator = locatorAlAzar();
        const DistanciasDesde desde(miLocator);
        QCOMPARE(desde.Valido(), EsLocatorValido(miLocator));
        for (int j = 0; j < 2000; ++j) {
            const QString locator = locatorAlAzar();
            const float esperada = DistanciaEsperada(locator, miLocator);
            const QByteArray utf8 = locator.toUtf8();
            QCOMPARE(EsLocatorValidoUtf8(utf8), EsLocatorValido(locator));
            const float d = desde.Distancia(utf8);
            // The message is built only when the values differ, rather than for each of the pairs.
            if (!MismoValor(d, esperada))
                QFAIL(qPrintable(QStringLiteral("%1 from %2: %3 against %4")
                                     .arg(locator, miLocator)
                                     .arg(d, 0, 'g', 9)
                                     .arg(esperada, 0, 'g', 9)));
        }
    }
}

// Runs the slots without a GUI application; the moc include provides the meta-object code for the
// Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestLocators)
#include "tst_locators.moc"
