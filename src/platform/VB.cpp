/*
 * Provides the string, number and date helpers the windows call. Val reads the leading number of a
 * text and skips blanks anywhere in it, while IsNumeric requires the whole trimmed text to be one
 * number. Both rest on NumeroInicial, which copies the accepted characters into the C form Qt
 * reads, and on LeerNumero, which converts that form and throws the overflow error for values out
 * of range. Format builds its output from the decimal digit strings of Digitos, rounded and padded
 * by hand.
 */
#include "platform/VB.h"

#include <QByteArray>

#include <cmath>
#include <limits>

namespace vb {

namespace {

bool EsDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool EsExponente(QChar c) {
    const char l = c.toLatin1();
    // D and d mark an exponent too, so "1D3" reads as 1000.
    return l == 'E' || l == 'e' || l == 'D' || l == 'd';
}

[[noreturn]] void Desbordamiento() { throw Error(ErrOverflow, QStringLiteral("Overflow")); }

[[noreturn]] void TiposIncompatibles() { throw Error(ErrTypeMismatch, QStringLiteral("Type mismatch")); }

// The longest number at the start of s (already free of skipped blanks), in
// the C form the Qt number reader takes; empty when s starts with none.
QByteArray NumeroInicial(const QString& s, bool* exponenteNegativo) {
    QByteArray out;
    const int n = int(s.size());
    int p = 0;
    // Only a minus is copied; a plus is dropped, which IsNumeric has to count back in.
    if (p < n && (s[p] == QLatin1Char('+') || s[p] == QLatin1Char('-'))) {
        if (s[p] == QLatin1Char('-')) out += '-';
        ++p;
    }
    bool digitos = false;
    while (p < n && EsDigito(s[p])) {
        out += char(s[p++].unicode());
        digitos = true;
    }
    if (p < n && s[p] == QLatin1Char('.')) {
        out += '.';
        ++p;
        while (p < n && EsDigito(s[p])) {
            out += char(s[p++].unicode());
            digitos = true;
        }
    }
    // A sign or a point with no digit is no number: "-." gives an empty result.
    if (!digitos) return {};
    *exponenteNegativo = false;
    // The exponent is kept only when a digit follows it: "12e" and "12e+" both read as 12, and the
    // sign flag is cleared again for them.
    if (p < n && EsExponente(s[p])) {
        int q = p + 1;
        QByteArray exponente = "e";
        if (q < n && (s[q] == QLatin1Char('+') || s[q] == QLatin1Char('-'))) {
            *exponenteNegativo = s[q] == QLatin1Char('-');
            exponente += char(s[q++].unicode());
        }
        if (q < n && EsDigito(s[q])) {
            while (q < n && EsDigito(s[q])) exponente += char(s[q++].unicode());
            out += exponente;
        } else {
            *exponenteNegativo = false;
        }
    }
    return out;
}

double LeerNumero(const QByteArray& numero, bool exponenteNegativo) {
    bool ok = false;
    const double v = numero.toDouble(&ok);
    // A failed or infinite result means the value is out of range: "1e-400" gives 0, while "1e400"
    // raises the overflow error.
    if (ok && std::isfinite(v)) return v;
    // The reader refuses both ends of the range: a tiny value is 0, a huge one
    // does not fit.
    if (exponenteNegativo) return 0.0;
    Desbordamiento();
}

// The decimal digits of |valor| rounded to 15 significant digits, as the whole
// part (no leading zeros, possibly empty) and the fraction.
void Digitos(double valor, QByteArray* entero, QByteArray* fraccion) {
    // 1234.5 gives "1.23450000000000e+03": mantissa "123450000000000", exponent 3, point after
    // four digits, so the whole part is "1234" and the fraction "50000000000".
    const QByteArray sci = QByteArray::number(std::fabs(valor), 'e', 14);  // d.dddddddddddddde+XX
    const int e = sci.indexOf('e');
    const QByteArray mantisa = sci.left(1) + sci.mid(2, e - 2);
    const int exponente = sci.mid(e + 1).toInt();
    const int puntoEn = exponente + 1;  // digits of the mantissa before the point
    // 0.05 gives exponent -2 and a point one place before the mantissa: an empty whole part and
    // the fraction "0500000000000000".
    if (puntoEn <= 0) {
        *entero = QByteArray();
        *fraccion = QByteArray(-puntoEn, '0') + mantisa;
    } else if (puntoEn >= mantisa.size()) {
        *entero = mantisa + QByteArray(puntoEn - mantisa.size(), '0');
        *fraccion = QByteArray();
    } else {
        *entero = mantisa.left(puntoEn);
        *fraccion = mantisa.mid(puntoEn);
    }
    int ceros = 0;
    while (ceros < entero->size() && entero->at(ceros) == '0') ++ceros;
    // Zero comes out as "0.00000000000000e+00", a whole part of "0"; stripping its zeros leaves it
    // empty.
    entero->remove(0, ceros);
}

// Adds one unit in the last place of a digit string; true when a digit is
// carried out of its front.
bool Incrementar(QByteArray* digitos) {
    // "199" becomes "200" with no carry; "99" becomes "00" and returns true, as does an empty
    // string.
    for (qsizetype i = digitos->size() - 1; i >= 0; --i) {
        if ((*digitos)[i] == '9') {
            (*digitos)[i] = '0';
        } else {
            ++(*digitos)[i];
            return false;
        }
    }
    return true;
}

struct PatronNumero {
    int minEnteros = 0;
    bool agrupar = false;
    bool punto = false;
    int minDecimales = 0;
    int maxDecimales = 0;
};

// "#,##0.00" gives grouping, one whole digit and exactly two decimals. In the decimals any 0 must
// come before a #, and in the whole part any # before a 0. A # in the whole part adds nothing. A
// second point, or a comma after the point, is refused like any other character.
PatronNumero LeerPatronNumero(const QString& patron) {
    PatronNumero p;
    for (const QChar c : patron) {
        if (c == QLatin1Char('.') && !p.punto) {
            p.punto = true;
        } else if (c == QLatin1Char('0')) {
            if (p.punto) {
                if (p.maxDecimales != p.minDecimales)
                    throw Error(ErrInvalidCall, QStringLiteral("Format: a 0 after a # in the decimals"));
                ++p.minDecimales;
                ++p.maxDecimales;
            } else {
                ++p.minEnteros;
            }
        } else if (c == QLatin1Char('#')) {
            if (p.punto)
                ++p.maxDecimales;
            else if (p.minEnteros > 0)
                throw Error(ErrInvalidCall, QStringLiteral("Format: a # after a 0 in the whole part"));
        } else if (c == QLatin1Char(',') && !p.punto) {
            p.agrupar = true;
        } else {
            throw Error(ErrInvalidCall, QStringLiteral("Format: unsupported number pattern ") + patron);
        }
    }
    // Checked after the loop, which does nothing for an empty pattern.
    if (patron.isEmpty()) throw Error(ErrInvalidCall, QStringLiteral("Format: empty number pattern"));
    return p;
}

// 5 becomes "05"; 123 stays "123".
QString DosCifras(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

}  // namespace

double Val(const QString& texto) {
    // Plain digits with at most one point, the usual case, read as they are.
    if (texto.size() <= 40) {
        char cifras[41];
        bool punto = false, digito = false, simple = true;
        qsizetype n = 0;
        for (const QChar c : texto) {
            const char16_t u = c.unicode();
            if (u >= '0' && u <= '9') {
                digito = true;
            } else if (u == '.' && !punto) {
                punto = true;
            } else {
                simple = false;
                break;
            }
            cifras[n++] = char(u);
        }
        // A text such as "." has no digit, so it goes on to the general path, which returns 0.
        if (simple && digito) return LeerNumero(QByteArray::fromRawData(cifras, n), false);
    }
    QString s;
    s.reserve(texto.size());
    for (const QChar c : texto)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n')) s += c;
    bool exponenteNegativo = false;
    const QByteArray numero = NumeroInicial(s, &exponenteNegativo);
    // A text that does not start with a number gives 0 ("abc"); one followed by other text gives
    // its leading number ("12abc" is 12).
    if (numero.isEmpty()) return 0.0;
    return LeerNumero(numero, exponenteNegativo);
}

bool IsNumeric(const QString& texto) {
    // Trim removes only spaces, so a tab around the number makes the text non-numeric.
    const QString s = Trim(texto);
    bool exponenteNegativo = false;
    const QByteArray numero = NumeroInicial(s, &exponenteNegativo);
    if (numero.isEmpty()) return false;
    // The number read must be the whole text: the reader writes one output
    // character per input character, except for a leading "+".
    const qsizetype leidos = numero.size() + (s.startsWith(QLatin1Char('+')) ? 1 : 0);
    return leidos == s.size();
}

QString Str(double valor) {
    if (!std::isfinite(valor)) Desbordamiento();
    // Comparing with zero also takes -0.0 here.
    if (valor == 0.0) return QStringLiteral(" 0");
    QString t = QString::number(std::fabs(valor), 'G', 15);
    // A leading zero is dropped and the first character is kept for the sign: 0.5 gives " .5" and
    // -0.25 gives "-.25".
    if (t.startsWith(QLatin1String("0."))) t.remove(0, 1);
    return (valor < 0 ? QLatin1Char('-') : QLatin1Char(' ')) + t;
}

qint16 CInt(double valor) {
    // In the default rounding mode nearbyint takes an exact half to the even number.
    const double r = std::nearbyint(valor);
    if (!(r >= std::numeric_limits<qint16>::min() && r <= std::numeric_limits<qint16>::max())) Desbordamiento();
    return static_cast<qint16>(r);
}

qint16 CInt(const QString& texto) {
    // IsNumeric comes first, so "12abc" raises a type mismatch instead of giving Val's 12.
    if (!IsNumeric(texto)) TiposIncompatibles();
    return CInt(Val(texto));
}

qint32 CLng(double valor) {
    const double r = std::nearbyint(valor);
    if (!(r >= std::numeric_limits<qint32>::min() && r <= std::numeric_limits<qint32>::max())) Desbordamiento();
    return static_cast<qint32>(r);
}

qint32 CLng(const QString& texto) {
    if (!IsNumeric(texto)) TiposIncompatibles();
    return CLng(Val(texto));
}

QString Format(double valor, const QString& patron) {
    if (!std::isfinite(valor)) Desbordamiento();
    const PatronNumero p = LeerPatronNumero(patron);
    QByteArray entero;
    QByteArray fraccion;
    Digitos(valor, &entero, &fraccion);

    // The first dropped digit decides the rounding. 2.345 with "0.00" has the fraction "345…", so
    // "34" becomes "35". 9.996 carries through both parts: "99" becomes "00", the whole part "9"
    // becomes "0", and a 1 is put in front, giving "10.00". A value below 1 with an empty whole
    // part gets "1" the same way.
    if (fraccion.size() > p.maxDecimales) {
        const bool subir = fraccion[p.maxDecimales] >= '5';
        fraccion.truncate(p.maxDecimales);
        if (subir && Incrementar(&fraccion) && Incrementar(&entero)) entero.prepend('1');
    }
    while (fraccion.size() > p.minDecimales && fraccion.endsWith('0')) fraccion.chop(1);
    while (fraccion.size() < p.minDecimales) fraccion += '0';
    int ceros = 0;
    while (ceros < entero.size() && entero.at(ceros) == '0') ++ceros;
    entero.remove(0, ceros);
    // Keeps a value that rounds to zero unsigned: -0.001 with "0.00" prints "0.00".
    const bool esCero = entero.isEmpty() && fraccion.count('0') == fraccion.size();
    while (entero.size() < p.minEnteros) entero.prepend('0');

    QString texto;
    if (valor < 0 && !esCero) texto += QLatin1Char('-');
    if (p.agrupar) {
        for (qsizetype i = 0; i < entero.size(); ++i) {
            // For "1234567" a comma goes before positions 1 and 4, giving "1,234,567".
            if (i > 0 && (entero.size() - i) % 3 == 0) texto += QLatin1Char(',');
            texto += QLatin1Char(entero[i]);
        }
    } else {
        texto += QLatin1String(entero);
    }
    if (!fraccion.isEmpty()) texto += QLatin1Char('.') + QLatin1String(fraccion);
    return texto;
}

QString Format(const QDateTime& fecha, const QString& patron) {
    const QDate d = fecha.date();
    const QTime t = fecha.time();
    enum class Campo { Ninguno, Hora, Otro };
    Campo anterior = Campo::Ninguno;
    QString out;
    const int n = int(patron.size());
    for (int i = 0; i < n;) {
        // The pattern is read in runs of one letter, case ignored. A run of any other character,
        // other letters included, is copied as it is and leaves the previous field unchanged.
        const QChar c = patron[i].toUpper();
        int j = i;
        while (j < n && patron[j].toUpper() == c) ++j;
        const int largo = j - i;
        switch (c.toLatin1()) {
            case 'D':
                out += largo >= 2 ? DosCifras(d.day()) : QString::number(d.day());
                anterior = Campo::Otro;
                break;
            case 'M': {
                // As in the original language: "M" after an hour or just before
                // seconds means minutes.
                int k = j;
                while (k < n && !patron[k].isLetter()) ++k;
                // With "hh:mm" the colon leaves the previous field as hour, so mm means minutes;
                // with "mm:ss" the next letter is S, so also minutes; with "dd/mm/yy" it is the
                // month.
                const bool minutos = anterior == Campo::Hora || (k < n && patron[k].toUpper() == QLatin1Char('S'));
                const int v = minutos ? t.minute() : d.month();
                out += largo >= 2 ? DosCifras(v) : QString::number(v);
                anterior = Campo::Otro;
                break;
            }
            case 'N':
                out += largo >= 2 ? DosCifras(t.minute()) : QString::number(t.minute());
                anterior = Campo::Otro;
                break;
            case 'Y':
                // Three or more Y give at least four digits; one or two give the last two digits
                // of the year.
                out += largo >= 3 ? QString::number(d.year()).rightJustified(4, QLatin1Char('0'))
                                  : DosCifras(d.year() % 100);
                anterior = Campo::Otro;
                break;
            case 'H':
                out += largo >= 2 ? DosCifras(t.hour()) : QString::number(t.hour());
                anterior = Campo::Hora;
                break;
            case 'S':
                out += largo >= 2 ? DosCifras(t.second()) : QString::number(t.second());
                anterior = Campo::Otro;
                break;
            default:
                out += patron.mid(i, largo);
                break;
        }
        i = j;
    }
    return out;
}

QString Trim(const QString& texto) { return LTrim(RTrim(texto)); }

// Like RTrim, this removes only spaces, not tabs or newlines.
QString LTrim(const QString& texto) {
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == QLatin1Char(' ')) ++i;
    return texto.mid(i);
}

QString RTrim(const QString& texto) {
    qsizetype n = texto.size();
    while (n > 0 && texto[n - 1] == QLatin1Char(' ')) --n;
    return texto.left(n);
}

QString UCase(const QString& texto) {
    QString out = texto;
    for (QChar& c : out) c = c.toUpper();
    return out;
}

QString Left(const QString& texto, int n) { return n <= 0 ? QString() : texto.left(n); }

QString Right(const QString& texto, int n) { return n <= 0 ? QString() : texto.right(n); }

QString Mid(const QString& texto, int inicio, int longitud) {
    // Positions count from 1 and a start below 1 counts as 1; a negative length means to the end:
    // Mid("abcdef", 2, 3) is "bcd".
    const qsizetype desde = std::max(inicio, 1) - 1;
    if (desde >= texto.size()) return QString();
    return longitud < 0 ? texto.mid(desde) : texto.mid(desde, longitud);
}

int InStr(const QString& texto, const QString& buscado) { return InStr(1, texto, buscado); }

int InStr(int inicio, const QString& texto, const QString& buscado) {
    const qsizetype desde = std::max(inicio, 1) - 1;
    if (desde > texto.size()) return 0;
    // A miss gives indexOf's -1, so 0 comes back; a hit gives its 1-based position.
    return int(texto.indexOf(buscado, desde, Qt::CaseSensitive) + 1);
}

int FourDigitYear(int anyo) {
    // 29 becomes 2029 and 30 becomes 1930; negative values and values over 99 pass through
    // unchanged.
    if (anyo >= 0 && anyo <= 29) return 2000 + anyo;
    if (anyo >= 30 && anyo <= 99) return 1900 + anyo;
    return anyo;
}

bool IsNull(const QVariant& valor) { return !valor.isValid() || valor.isNull(); }

QString NzText(const QVariant& valor) { return IsNull(valor) ? QString() : valor.toString(); }

double NzNumber(const QVariant& valor) {
    if (IsNull(valor)) return 0.0;
    // Text goes through Val, so "12abc" gives 12 and text with no leading number gives 0.
    if (valor.typeId() == QMetaType::QString) return Val(valor.toString());
    return valor.toDouble();
}

}  // namespace vb
