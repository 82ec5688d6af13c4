/*
 * Validates Maidenhead locators, finds them in free text, converts between locators and degrees,
 * and computes great-circle distance and bearing. Both calculators first complete their inputs to
 * 6 characters with CompletarLocator. They return 0 for equal completed texts, and otherwise take
 * each subsquare's centre in radians through ObtenerLatitud and ObtenerLongitud. DistanciasDesde
 * keeps the own locator's completed characters and position, so that many stored UTF-8 locators
 * can be measured against it. LeerLocator reads ASCII texts byte by byte and feeds them through
 * the same arithmetic; any other text goes back to the QString path.
 */
#include "radio/Locators.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/VB.h"

namespace {

// The maths keep the constants the distances and bearings were always
// computed with, so that stored and printed figures stay the same.
constexpr double kPi = 3.14159265;
constexpr double kDosPi = 6.2831853;
constexpr double kKmPorGrado = 111.16;
// Added under the square root so that a cosine of exactly ±1 still divides by a non-zero number.
constexpr double kMargenRaiz = 0.000000001;

bool EnRango(QChar c, char desde, char hasta) { return c.unicode() >= desde && c.unicode() <= hasta; }

// Reads characters 1 to 4 without a size check; every caller checks the size first.
bool EsCuadriculaCompleta(const QString& u) {
    return EnRango(u.at(0), 'A', 'R') && EnRango(u.at(1), 'A', 'R') && EnRango(u.at(2), '0', '9') &&
           EnRango(u.at(3), '0', '9');
}

// The UTF-16 code of character i, or an ErrInvalidCall naming the locator when it is too short.
int Codigo(const QString& locator, qsizetype i) {
    if (i >= locator.size())
        throw vb::Error::FromText(vb::ErrInvalidCall, QStringLiteral("LocatorDemasiadoCorto"), {locator});
    return locator.at(i).unicode();
}

struct Posicion {
    double latitud;   // radians
    double longitud;  // radians
};

// The degrees of a locator's centre, from the codes of its characters:
// field, square and subsquare of the longitude (characters 1, 3, 5) and
// of the latitude (2, 4, 6).
double LongitudDeCodigos(int campo, int cuadrado, int subcuadrado) {
    // Each field spans 20° and each square 2°; 64.5 puts the point in the middle of a subsquare
    // 1/12° wide. For "JN11CK", J (74) gives 0°, 1 gives 2°, and C (67) adds 2.5/12, about 2.208°
    // east.
    const int grados = (campo - 65) * 20 - 180 + (cuadrado - 48) * 2;
    return grados + (subcuadrado - 64.5) / 12.0;
}

double LatitudDeCodigos(int campo, int cuadrado, int subcuadrado) {
    // Fields span 10°, squares 1° and subsquares 1/24°. For "JN11CK", N (78) gives 40°, 1 gives
    // 41°, and K (75) adds 10.5/24, giving 41.4375° north.
    const int grados = (campo - 65) * 10 - 90 + (cuadrado - 48);
    return grados + (subcuadrado - 64.5) / 24.0;
}

double Radianes(double grados) { return grados * kPi / 180.0; }

// The kilometres of the great-circle arc whose cosine is x.
float KilometrosDeArco(double x) {
    // The arc cosine, written as π/2 minus the arc tangent of x/√(1−x²). max keeps the root real
    // when rounding takes |x| past 1, and x = 1 gives an arc of almost 0.
    const double arco = kPi / 2.0 - std::atan(x / std::sqrt(std::max(0.0, 1.0 - x * x) + kMargenRaiz));
    // Radians to degrees, then 111.16 km per degree of arc.
    return static_cast<float>(arco * kKmPorGrado * 180.0 / kPi);
}

Posicion PosicionEnRadianes(const QString& locator6) {
    return {Radianes(ObtenerLatitud(locator6)), Radianes(ObtenerLongitud(locator6))};
}

// Arc tangent of a quotient whose denominator may be 0: a right angle then.
double ArcoTangenteAbs(double numerador, double denominador) {
    if (denominador == 0.0) return kPi / 2.0;
    return std::atan(std::fabs(numerador / denominador));
}

}  // namespace

bool EsLocator6Valido(const QString& texto) {
    const QString u = vb::Trim(texto).toUpper();
    return u.size() == 6 && EsCuadriculaCompleta(u) && EnRango(u.at(4), 'A', 'X') && EnRango(u.at(5), 'A', 'X');
}

bool EsLocatorValido(const QString& texto) {
    const QString u = vb::Trim(texto).toUpper();
    if (u.size() == 6) return EsLocator6Valido(u);
    if (u.size() == 4) return EsCuadriculaCompleta(u);
    return false;
}

// EsLocatorValido trims its text, so a leading blank leaves fewer than four characters and fails.
bool EsCuadriculaValida(const QString& texto) { return EsLocatorValido(texto.left(4)); }

bool EsListaLocatorsValida(const QString& texto) {
    qsizetype p = 0;
    // Blanks between entries are skipped; each locator then takes 7 places, its 6 characters and
    // one separator of any kind. "JN11CK,IN80DA" is read at 0 and at 7, and a shorter tail fails.
    while (p < texto.size()) {
        if (texto.at(p) == QLatin1Char(' ')) {
            ++p;
            continue;
        }
        if (!EsLocator6Valido(texto.mid(p, 6))) return false;
        p += 7;
    }
    return true;
}

QString BuscarLocatorEnTexto(const QString& texto) {
    const QString u = vb::Trim(texto).toUpper();
    // Every start with at least 4 characters left is tried, the 6-character form first, so
    // "JN11CK" is not returned as the square "JN11".
    for (qsizetype p = 0; p + 4 <= u.size(); ++p) {
        const QString seis = u.mid(p, 6);
        if (EsLocator6Valido(seis)) return seis;
        const QString cuatro = u.mid(p, 4);
        if (EsCuadriculaValida(cuatro)) return cuatro;
    }
    return QString();
}

QString CompletarLocator(const QString& texto) {
    QString r = texto;
    const qsizetype n = texto.size();
    const auto desconocido = [](QChar c) { return c == QLatin1Char('?') || c == QLatin1Char(' '); };
    if (n == 4)
        r = texto + QStringLiteral("MM");
    else if (n == 6 && (texto.endsWith(QLatin1String("??")) || texto.endsWith(QLatin1String("  "))))
        r = texto.left(4) + QStringLiteral("MM");
    else if (n == 5)
        r = texto + QLatin1Char('M');
    else if (n == 6 && desconocido(texto.at(5)))
        r = texto.left(5) + QLatin1Char('M');
    return r.toUpper();
}

double ObtenerLongitud(const QString& locator6) {
    return LongitudDeCodigos(Codigo(locator6, 0), Codigo(locator6, 2), Codigo(locator6, 4));
}

double ObtenerLatitud(const QString& locator6) {
    return LatitudDeCodigos(Codigo(locator6, 1), Codigo(locator6, 3), Codigo(locator6, 5));
}

float CalcularDistancia(const QString& locatorA, const QString& locatorB) {
    const QString a = CompletarLocator(locatorA);
    const QString b = CompletarLocator(locatorB);
    // Compared after completion and upper-casing, so "jn11" and "JN11MM" are the same point and
    // give 0 without any trigonometry.
    if (a == b) return 0.0f;
    const Posicion pa = PosicionEnRadianes(a);
    const Posicion pb = PosicionEnRadianes(b);
    // The spherical law of cosines: the cosine of the central angle between the two centres.
    return KilometrosDeArco(std::cos(pb.longitud - pa.longitud) * std::cos(pa.latitud) * std::cos(pb.latitud) +
                            std::sin(pb.latitud) * std::sin(pa.latitud));
}

float CalcularRumbo(const QString& locatorA, const QString& locatorB) {
    const QString a = CompletarLocator(locatorA);
    const QString b = CompletarLocator(locatorB);
    if (a == b) return 0.0f;
    const Posicion pa = PosicionEnRadianes(a);
    const Posicion pb = PosicionEnRadianes(b);
    const double d = pb.longitud - pa.longitud;
    const double x =
        std::cos(d) * std::cos(pa.latitud) * std::cos(pb.latitud) + std::sin(pb.latitud) * std::sin(pa.latitud);
    // Rounding can take |x| a hair above 1 for nearby points; the root must stay real.
    double c = ArcoTangenteAbs(std::sqrt(std::max(0.0, 1.0 - x * x)), x);
    // The arc tangent gives 0 to π/2; a negative cosine means the central angle c is obtuse.
    if (x < 0.0) c = kPi - c;
    const double y = std::sin(d) * std::cos(pb.latitud) * std::cos(pa.latitud);
    const double z = std::sin(pb.latitud) - std::cos(c) * std::sin(pa.latitud);
    // y and z are the sine and cosine parts of the bearing; their signs choose its quadrant, and a
    // negative angle is moved into 0 to 2π. B due east of A on the equator gives z = 0, so beta =
    // π/2, that is 90°.
    double beta = ArcoTangenteAbs(y, z);
    if (z < 0.0) beta = kPi - beta;
    if (y < 0.0) beta = -beta;
    if (beta < 0.0) beta += kDosPi;
    float rumbo = static_cast<float>(beta / (kPi / 180.0));
    // A bearing a hair west of north rounds to 360 in single precision.
    if (rumbo >= 360.0f) rumbo -= 360.0f;
    return rumbo;
}

// 270 gives 90, and 45 gives 225.
double CalcularRumboInverso(double rumbo) { return rumbo >= 180.0 ? rumbo - 180.0 : rumbo + 180.0; }

QString CoordenadasALocator(double latitud, double longitud) {
    // A position that is no number would make the whole parts undefined.
    if (!std::isfinite(latitud)) latitud = 0;
    if (!std::isfinite(longitud)) longitud = 0;
    // Fields are 20° of longitude and 10° of latitude, squares a tenth of that, and subsquares a
    // 24th of a square. For 41.4375° N, 2.2083° E: x = 9.11 gives J and y = 13.14 gives N, then 1
    // and 1, then floor(2.5) = 2 gives C and floor(10.5) = 10 gives K, so "JN11CK".
    double x = (longitud + 180.0) / 20.0;
    double y = (latitud + 90.0) / 10.0;
    const double a = std::floor(x);
    const double b = std::floor(y);
    x = (x - a) * 10.0;
    y = (y - b) * 10.0;
    const double c = std::floor(x);
    const double d = std::floor(y);
    const double e = std::floor((x - c) * 24.0);
    const double f = std::floor((y - d) * 24.0);
    QString r;
    r.reserve(6);
    r += QChar(static_cast<char16_t>(65 + a));
    r += QChar(static_cast<char16_t>(65 + b));
    r += QChar(static_cast<char16_t>(48 + c));
    r += QChar(static_cast<char16_t>(48 + d));
    r += QChar(static_cast<char16_t>(65 + e));
    r += QChar(static_cast<char16_t>(65 + f));
    return r;
}

namespace {

bool EntreBytes(char c, char desde, char hasta) { return c >= desde && c <= hasta; }

// ASCII letters only; every other byte is returned as it is.
char Mayuscula(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; }

enum class Lectura { Valido, NoValido, NoAscii };

// A stored locator read as EsLocatorValido and CompletarLocator read its
// trimmed upper-case text, brought to 6 characters in `c`; a text outside
// ASCII is left to them, since upper case there can turn one character
// into two or a letter into a plain one.
Lectura LeerLocator(QByteArrayView utf8, char c[6]) {
    const char* p = utf8.data();
    qsizetype n = utf8.size();
    // Any byte of 0x80 or above sends the whole text back to the QString path.
    for (qsizetype i = 0; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80) return Lectura::NoAscii;
    // Only the space character is stripped here, at both ends.
    while (n > 0 && *p == ' ') {
        ++p;
        --n;
    }
    while (n > 0 && p[n - 1] == ' ') --n;
    if (n != 4 && n != 6) return Lectura::NoValido;
    for (qsizetype i = 0; i < n; ++i) c[i] = Mayuscula(p[i]);
    if (!EntreBytes(c[0], 'A', 'R') || !EntreBytes(c[1], 'A', 'R') || !EntreBytes(c[2], '0', '9') ||
        !EntreBytes(c[3], '0', '9'))
        return Lectura::NoValido;
    if (n == 6) {
        if (!EntreBytes(c[4], 'A', 'X') || !EntreBytes(c[5], 'A', 'X')) return Lectura::NoValido;
    } else {
        // A square stands for its "MM" subsquare, as in CompletarLocator.
        c[4] = 'M';
        c[5] = 'M';
    }
    return Lectura::Valido;
}

}  // namespace

// miLocator_ is stored trimmed and upper-cased even when invalid; the position fields then stay 0,
// and Distancia returns 0 before reading them.
DistanciasDesde::DistanciasDesde(const QString& miLocator) : valido_(EsLocatorValido(miLocator)) {
    miLocator_ = vb::Trim(miLocator).toUpper();
    if (!valido_) return;
    const QString completo = CompletarLocator(miLocator_);
    // The completed locator passed EsLocatorValido, so each of its characters fits in one byte for
    // the memcmp in Distancia.
    for (int i = 0; i < 6; ++i) completo_[i] = static_cast<char>(completo.at(i).unicode());
    const Posicion p = PosicionEnRadianes(completo);
    latitud_ = p.latitud;
    longitud_ = p.longitud;
    senoLatitud_ = std::sin(latitud_);
    cosenoLatitud_ = std::cos(latitud_);
}

float DistanciasDesde::DistanciaDeTexto(QByteArrayView locatorUtf8) const {
    const QString locator = QString::fromUtf8(locatorUtf8);
    if (!EsLocatorValido(locator)) return 0.0f;
    return CalcularDistancia(vb::Trim(locator).toUpper(), miLocator_);
}

bool EsLocatorValidoUtf8(QByteArrayView locatorUtf8) {
    char c[6];
    const Lectura l = LeerLocator(locatorUtf8, c);
    // Non-ASCII text is judged by EsLocatorValido on the decoded QString.
    return l == Lectura::NoAscii ? EsLocatorValido(QString::fromUtf8(locatorUtf8)) : l == Lectura::Valido;
}

float DistanciasDesde::Distancia(QByteArrayView locatorUtf8) const {
    if (!valido_) return 0.0f;
    char c[6];
    const Lectura l = LeerLocator(locatorUtf8, c);
    if (l == Lectura::NoAscii) return DistanciaDeTexto(locatorUtf8);
    if (l == Lectura::NoValido) return 0.0f;
    // Equal completed characters give 0, as the equality test in CalcularDistancia does.
    if (std::memcmp(c, completo_, 6) == 0) return 0.0f;
    // CalcularDistancia's steps in its order, the own factors worked out
    // once: the figure is the same to the last bit.
    const double longitud = Radianes(LongitudDeCodigos(c[0], c[2], c[4]));
    const double latitud = Radianes(LatitudDeCodigos(c[1], c[3], c[5]));
    // The contact is A for CalcularDistancia and the own locator is B, so the own cosine and sine
    // stand where cos and sin of pb.latitud stood.
    return KilometrosDeArco(std::cos(longitud_ - longitud) * std::cos(latitud) * cosenoLatitud_ +
                            senoLatitud_ * std::sin(latitud));
}

qint32 DistanciasDesde::Kilometros(QByteArrayView locatorUtf8) const {
    // nearbyint under the default rounding mode: 12.5 km gives 12, and 13.5 gives 14.
    return static_cast<qint32>(std::nearbyint(Distancia(locatorUtf8)));
}
