#include "exchange/FormatoADIF.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/Texto8Bits.h"

void AnyadirCampoADIF(QByteArray& linea, std::string_view tag, const QString& valor) {
    if (valor.isEmpty()) return;
    const char16_t* u = reinterpret_cast<const char16_t*>(valor.constData());
    const qsizetype n = valor.size();
    bool ascii = true;
    for (qsizetype i = 0; i < n && ascii; ++i) ascii = u[i] < 0x80;
    // A plain text is written as it is; any other goes through the code page.
    const QByteArray convertido = ascii ? QByteArray() : UnicodeATexto8Bits(valor);
    const qsizetype bytes = ascii ? n : convertido.size();
    char largo[24];
    const int cifras = std::snprintf(largo, sizeof largo, "%lld", static_cast<long long>(bytes));
    linea += '<';
    linea.append(tag.data(), qsizetype(tag.size()));
    linea += ':';
    linea.append(largo, cifras);
    linea += '>';
    if (!ascii) {
        linea += convertido;
        return;
    }
    const qsizetype inicio = linea.size();
    linea.resize(inicio + n);
    char* destino = linea.data() + inicio;
    for (qsizetype i = 0; i < n; ++i) destino[i] = char(u[i]);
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
