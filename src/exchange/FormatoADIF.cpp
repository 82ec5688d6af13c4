#include "exchange/FormatoADIF.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/Texto8Bits.h"

namespace {

// "<" tag ":" length ">" and room for the value's `bytes`; returns where the
// value goes.
char* AbrirCampo(QByteArray& linea, std::string_view tag, qsizetype bytes) {
    char cifras[24];
    int n = 0;
    for (unsigned long long v = static_cast<unsigned long long>(bytes); n == 0 || v > 0; v /= 10)
        cifras[n++] = char('0' + v % 10);
    const qsizetype inicio = linea.size();
    linea.resize(inicio + 3 + qsizetype(tag.size()) + n + bytes);
    char* d = linea.data() + inicio;
    *d++ = '<';
    std::memcpy(d, tag.data(), tag.size());
    d += tag.size();
    *d++ = ':';
    while (n > 0) *d++ = cifras[--n];
    *d++ = '>';
    return d;
}

}  // namespace

void AnyadirCampoADIF(QByteArray& linea, std::string_view tag, const QString& valor) {
    if (valor.isEmpty()) return;
    const char16_t* u = reinterpret_cast<const char16_t*>(valor.constData());
    const qsizetype n = valor.size();
    bool ascii = true;
    for (qsizetype i = 0; i < n && ascii; ++i) ascii = u[i] < 0x80;
    // A plain text is written as it is; any other goes through the code page.
    if (!ascii) {
        const QByteArray convertido = UnicodeATexto8Bits(valor);
        char* d = AbrirCampo(linea, tag, convertido.size());
        std::memcpy(d, convertido.constData(), size_t(convertido.size()));
        return;
    }
    char* d = AbrirCampo(linea, tag, n);
    for (qsizetype i = 0; i < n; ++i) d[i] = char(u[i]);
}

void AnyadirCampoADIF(QByteArray& linea, std::string_view tag, std::string_view utf8) {
    if (utf8.empty()) return;
    for (const char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x80) {
            AnyadirCampoADIF(linea, tag, QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
            return;
        }
    char* d = AbrirCampo(linea, tag, qsizetype(utf8.size()));
    std::memcpy(d, utf8.data(), utf8.size());
}

QByteArray FormatearCampoADIF(const QByteArray& tag, const QString& valor) {
    QByteArray campo;
    AnyadirCampoADIF(campo, std::string_view(tag.constData(), size_t(tag.size())), valor);
    return campo;
}

QByteArray FormatearCampoADIF(const char* tag, const QString& valor) {
    QByteArray campo;
    AnyadirCampoADIF(campo, tag, valor);
    return campo;
}

QString NumeroADIF(double valor) {
    if (!std::isfinite(valor) || valor == 0) return QStringLiteral("0");
    // A whole number of at most 15 digits is its digits (what the general
    // way below gives it, without formatting an exponent).
    if (std::fabs(valor) < 1e15 && valor == std::trunc(valor)) {
        char cifras[24];
        int n = 0;
        for (auto v = static_cast<long long>(std::fabs(valor)); v > 0; v /= 10) cifras[n++] = char('0' + v % 10);
        QString texto;
        texto.reserve(n + 1);
        if (valor < 0) texto += QLatin1Char('-');
        while (n > 0) texto += QLatin1Char(cifras[--n]);
        return texto;
    }
    // The 15 significant digits and the exponent of the value, then the
    // digits placed around the point by hand, so that no exponent is written.
    char e[40];
    std::snprintf(e, sizeof e, "%.14e", std::fabs(valor));
    QByteArray cifras;
    const char* p = e;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') cifras += *p;
    const int exponente = *p == 'e' ? std::atoi(p + 1) : 0;
    while (cifras.size() > 1 && cifras.endsWith('0')) cifras.chop(1);
    const int enteras = exponente + 1;  // digits before the point
    QByteArray texto;
    if (valor < 0) texto += '-';
    if (enteras <= 0) {
        texto += '.';
        texto += QByteArray(-enteras, '0');
        texto += cifras;
    } else if (enteras >= cifras.size()) {
        texto += cifras;
        texto += QByteArray(enteras - cifras.size(), '0');
    } else {
        texto += cifras.left(enteras);
        texto += '.';
        texto += cifras.mid(enteras);
    }
    return QString::fromLatin1(texto);
}
