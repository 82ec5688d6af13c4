#include "exchange/FormatoADIF.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/Texto8Bits.h"

QByteArray FormatearCampoADIF(const QByteArray& tag, const QString& valor) {
    if (valor.isEmpty()) return {};
    const QByteArray bytes = UnicodeATexto8Bits(valor);
    QByteArray campo;
    campo.reserve(tag.size() + bytes.size() + 8);
    campo += '<';
    campo += tag;
    campo += ':';
    campo += QByteArray::number(bytes.size());
    campo += '>';
    campo += bytes;
    return campo;
}

QByteArray FormatearCampoADIF(const char* tag, const QString& valor) {
    return FormatearCampoADIF(QByteArray::fromRawData(tag, qsizetype(std::strlen(tag))), valor);
}

QString NumeroADIF(double valor) {
    if (!std::isfinite(valor) || valor == 0) return QStringLiteral("0");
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
