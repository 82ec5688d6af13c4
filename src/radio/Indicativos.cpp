/*
 * Text rules for call signs: separators are normalized, the bare call is taken out of a call with
 * strokes, its prefix is derived and characters are checked. ObtenerPrefijo builds on the blank
 * trimming, the suffix list and the digit-position helpers. Those positions count from 1, with 0
 * for none. Only ASCII capitals and digits count as letters and digits, so lowercase text fails
 * EsIndicativoValido.
 */
#include "radio/Indicativos.h"

#include <QStringView>

namespace {

bool EsDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool EsLetra(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

// Trims blanks only, as the call rules ask; tabs and other spaces stay.
QString SinBlancos(QStringView t) {
    qsizetype inicio = 0;
    qsizetype fin = t.size();
    while (inicio < fin && t[inicio] == QLatin1Char(' ')) ++inicio;
    while (fin > inicio && t[fin - 1] == QLatin1Char(' ')) --fin;
    return t.mid(inicio, fin - inicio).toString();
}

// The suffixes that say nothing about where the station is.
bool EsSufijoSinPrefijo(const QString& s) {
    // A lone digit is not taken out, because ObtenerPrefijo keeps it as a call-area digit. Two or
    // more digits are taken out like the listed suffixes.
    static const char* const kSufijos[] = {"P", "M", "MM", "MA", "A", "B", "QRP", "QRPP", "J", "AE", "E", "T"};
    for (const char* sufijo : kSufijos)
        if (s == QLatin1String(sufijo)) return true;
    if (s.size() < 2) return false;
    for (QChar c : s)
        if (!EsDigito(c)) return false;
    return true;
}

}  // namespace

QString NormalizarIndicativo(const QString& indicativo) {
    const QString t = SinBlancos(indicativo);
    QString resultado;
    resultado.reserve(t.size());
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = t[i];
        const QChar siguiente = i + 1 < n ? t[i + 1] : QChar();
        const bool dobleBarra = c == QLatin1Char('/') && siguiente == QLatin1Char('/');
        const bool blancoBarra = c == QLatin1Char(' ') && siguiente == QLatin1Char('/');
        const bool barraBlanco = c == QLatin1Char('/') && siguiente == QLatin1Char(' ');
        // Blank, hyphen and backslash become a stroke. A doubled stroke, a stroke-blank or a
        // blank-stroke pair becomes one stroke by skipping its second character, and apostrophes
        // are dropped, so "EA4 /P" gives "EA4/P".
        if (c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('\\') || dobleBarra || barraBlanco) {
            resultado += QLatin1Char('/');
            if (dobleBarra || blancoBarra || barraBlanco) ++i;
        } else if (c != QLatin1Char('\'')) {
            resultado += c;
        }
    }
    return resultado;
}

QString ObtenerSoloIndicativo(const QString& indicativo) {
    const qsizetype barras = indicativo.count(QLatin1Char('/'));
    QString base;
    if (barras == 0) {
        base = indicativo;
    } else if (barras == 1) {
        const qsizetype p = indicativo.indexOf(QLatin1Char('/')) + 1;
        // With one stroke the longer side is kept. In "EA4ABC/P" the stroke is at 7, past the
        // middle 4, which gives "EA4ABC"; in "F/EA4ABC" it is at 2, which gives "EA4ABC".
        const qsizetype mitad = (indicativo.size() + 1) / 2;
        base = p > mitad ? indicativo.left(p - 1) : indicativo.mid(p);
    } else {
        const qsizetype primera = indicativo.indexOf(QLatin1Char('/'));
        const qsizetype segunda = indicativo.indexOf(QLatin1Char('/'), primera + 1);
        // With two or more strokes, the text between the first two is the call.
        base = indicativo.mid(primera + 1, segunda - primera - 1);
    }
    if (base.startsWith(QLatin1String("EH"))) base.replace(0, 2, QStringLiteral("EA"));
    return base;
}

QString ObtenerPrefijo(const QString& indicativo, bool paraDXCC) {
    const QString t = SinBlancos(indicativo);
    // Error2 means a character other than a capital, a digit or a stroke.
    if (!EsIndicativoValido(t)) return QStringLiteral("Error2");
    QString r = t;
    while (r.contains(QLatin1Char('/'))) {
        const qsizetype p = r.lastIndexOf(QLatin1Char('/'));
        const QString s = SinBlancos(QStringView(r).mid(p + 1));
        if (EsSufijoSinPrefijo(s)) {
            r.truncate(p);
            continue;
        }
        // Error3 means three parts remain after the uninformative suffixes are dropped.
        if (QStringView(r).left(p).contains(QLatin1Char('/'))) return QStringLiteral("Error3");
        const QString h = SinBlancos(QStringView(r).left(p));
        const QString k = SinBlancos(QStringView(r).mid(p + 1));
        const int uh = PosicionUltimoDigito(h);
        const int uk = PosicionUltimoDigito(k);
        // A part without digits wins, the left one first. Between two parts with digits, the one
        // with fewer characters after its last digit wins, and the left one wins a tie.
        if (uh == 0)
            r = h;
        else if (uk == 0)
            r = k;
        else
            r = h.size() - uh <= k.size() - uk ? h : k;
    }
    const int u = PosicionUltimoDigito(r);
    const int f = PosicionPrimerDigito(r);
    if (u == 0 && r.size() == 1) return paraDXCC ? r : r + QLatin1Char('0');
    if (u == 0) {
        // ObtenerDatosPais looks up this Error4 text as "EA".
        if (r.size() == 2 && ((r >= QLatin1String("AM") && r <= QLatin1String("AO")) ||
                              (r >= QLatin1String("EA") && r <= QLatin1String("EH"))))
            return QStringLiteral("Error4");
        // "DL/EA4ABC" leaves "DL" here, which is returned as it is for DXCC and as "DL0"
        // otherwise.
        return paraDXCC ? r.left(2) : r.left(2) + QLatin1Char('0');
    }
    // Error1 applies when the first digit is past the first character and the last digit is more
    // than one place after it, as in "EA4AB5" (first 3, last 6).
    if (u > f + 1 && f > 1) return QStringLiteral("Error1");
    // For DXCC the whole text is kept; otherwise it is cut after its last digit, so "EA4ABC" gives
    // "EA4".
    if (u != 1) return paraDXCC ? r : r.left(u);
    if (r.size() == 1) {
        // A call-area digit from a suffix takes the place of the call's own.
        const int q = PosicionPrimerDigito(t.mid(1));
        // "EA4ABC/3" leaves "3"; the first digit of "A4ABC/3" is at 2, so the result is "EA3".
        return t.left(q) + r;
    }
    return r + QLatin1Char('0');
}

bool EsIndicativoValido(const QString& texto) {
    for (QChar c : texto)
        if (!EsLetra(c) && !EsDigito(c) && c != QLatin1Char('/')) return false;
    return true;
}

bool EsListaIndicativosValida(const QString& texto) {
    for (QChar c : texto)
        if (!EsLetra(c) && !EsDigito(c) && c != QLatin1Char('/') && c != QLatin1Char(' ')) return false;
    return true;
}

bool EsAlfanumerico(const QString& texto) {
    for (QChar c : texto) {
        const QChar m = c.toUpper();
        if (!EsLetra(m) && !EsDigito(m)) return false;
    }
    return true;
}

int PosicionPrimerDigito(const QString& texto) {
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (EsDigito(texto[i])) return static_cast<int>(i + 1);
    return 0;
}

int PosicionUltimoDigito(const QString& texto) {
    for (qsizetype i = texto.size() - 1; i >= 0; --i)
        if (EsDigito(texto[i])) return static_cast<int>(i + 1);
    return 0;
}

int PosicionUltimoCaracter(const QString& caracter, const QString& texto) {
    if (caracter.size() != 1) return 0;
    for (qsizetype i = texto.size() - 1; i >= 0; --i)
        if (texto[i] == caracter[0]) return static_cast<int>(i + 1);
    return 0;
}
