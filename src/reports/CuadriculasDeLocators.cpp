#include "reports/CuadriculasDeLocators.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "radio/Locators.h"

namespace {

// The bytes of the first four characters (QString::left(4)) when those are
// plain ASCII, else nothing.
std::optional<QByteArrayView> PrincipioAscii(QByteArrayView utf8) {
    const QByteArrayView principio = utf8.first(std::min<qsizetype>(utf8.size(), 4));
    for (const char c : principio)
        if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
    return principio;
}

}  // namespace

int CuadriculasDeLocators::Anyadir(QByteArrayView locatorUtf8, bool& nueva) {
    nueva = false;
    const std::optional<QByteArrayView> principio = PrincipioAscii(locatorUtf8);
    if (!principio || principio->size() < 4)
        return claves_.AnyadirOBuscar(QString::fromUtf8(locatorUtf8).left(4), nueva);
    const char* c = principio->data();
    const bool comun = c[0] >= 'A' && c[0] <= 'R' && c[1] >= 'A' && c[1] <= 'R' && c[2] >= '0' && c[2] <= '9' &&
                       c[3] >= '0' && c[3] <= '9';
    int* lugar = nullptr;
    if (comun) {
        if (comunes_.empty()) comunes_.assign(18 * 18 * 100, 0);
        lugar = &comunes_[size_t((c[0] - 'A') * 1800 + (c[1] - 'A') * 100 + (c[2] - '0') * 10 + (c[3] - '0'))];
    } else {
        quint32 bytes;
        std::memcpy(&bytes, c, 4);
        lugar = &porBytes_[bytes];
    }
    // The keys stay the one record of the squares: a square first met
    // through a text outside ASCII is found there.
    int& indice = *lugar;
    if (indice == 0) indice = claves_.AnyadirOBuscar(QString::fromLatin1(*principio), nueva);
    return indice;
}

bool EsCuadriculaValidaUtf8(QByteArrayView locatorUtf8) {
    const std::optional<QByteArrayView> principio = PrincipioAscii(locatorUtf8);
    return principio ? EsLocatorValidoUtf8(*principio) : EsCuadriculaValida(QString::fromUtf8(locatorUtf8));
}
