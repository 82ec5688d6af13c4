#include "core/Texto8Bits.h"

#include <QDir>
#include <QFileDevice>
#include <QHash>
#include <QIODevice>

#include <algorithm>
#include <array>

#include "platform/Error.h"

namespace {

// Characters of bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kAlto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const QHash<char16_t, char>& TablaInversa() {
    static const QHash<char16_t, char> tabla = [] {
        QHash<char16_t, char> t;
        for (int i = 0; i < int(kAlto.size()); ++i) t.insert(kAlto[i], char(0x80 + i));
        return t;
    }();
    return tabla;
}

}  // namespace

QString Texto8BitsAUnicode(const QByteArray& bytes) {
    QString texto(bytes.size(), Qt::Uninitialized);
    QChar* out = texto.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *out++ = (u >= 0x80 && u <= 0x9F) ? QChar(kAlto[u - 0x80]) : QChar(u);
    }
    return texto;
}

void AnyadirTexto8Bits(QByteArray& bytes, const QString& texto) {
    const qsizetype inicio = bytes.size();
    // One byte per character at most (a pair of surrogates gives one).
    bytes.resize(inicio + texto.size());
    char* out = bytes.data() + inicio;
    const char16_t* u = reinterpret_cast<const char16_t*>(texto.constData());
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = u[i];
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            *out++ = char(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(u[i + 1])) {
            // One character outside the basic plane: one "?".
            *out++ = '?';
            ++i;
        } else {
            *out++ = TablaInversa().value(c, '?');
        }
    }
    bytes.truncate(out - bytes.constData());
}

QByteArray UnicodeATexto8Bits(const QString& texto) {
    QByteArray bytes;
    AnyadirTexto8Bits(bytes, texto);
    return bytes;
}

bool LeerLinea(QIODevice& fichero, QByteArray& linea) {
    if (fichero.atEnd()) return false;
    linea.clear();
    // Read ahead in small pieces, so that a line costs about its length.
    char trozo[4096];
    for (;;) {
        const qint64 n = fichero.peek(trozo, sizeof trozo);
        if (n <= 0) return true;  // the last line, without an end
        const char* fin = std::find_if(trozo, trozo + n, [](char c) { return c == '\n' || c == '\r'; });
        // A file without line ends is no text file of another program, and
        // is not read whole into memory to find that out.
        if (linea.size() + (fin - trozo) > kLargoMaximoLinea) {
            const auto* f = qobject_cast<const QFileDevice*>(&fichero);
            throw vb::Error::FromText(
                vb::ErrOverflow, QStringLiteral("LineaDemasiadoLarga"),
                {f ? QDir::toNativeSeparators(f->fileName()) : QString(), QString::number(kLargoMaximoLinea / 1024)});
        }
        linea.append(trozo, fin - trozo);
        if (fin == trozo + n) {
            fichero.skip(n);
            continue;
        }
        fichero.skip(fin - trozo + 1);
        char siguiente = 0;
        if (*fin == '\r' && fichero.peek(&siguiente, 1) == 1 && siguiente == '\n') fichero.skip(1);
        return true;
    }
}

bool LeerLineaDeAjustes(QIODevice& fichero, QByteArray& linea) {
    try {
        return LeerLinea(fichero, linea);
    } catch (const vb::Error&) {
        return false;
    }
}
