#pragma once

// Record files written field by field: a format names each field's place
// and width; a record takes the format's plain values, those given instead.
// A text is written in Windows-1252 and padded with the format's filler, a
// byte array as it stands, a number as an unsigned little-endian integer of
// the field's width.

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QVariantMap>

#include "core/Texto8Bits.h"

struct FormatoRegistro {
    int largo;
    QMap<QString, std::pair<int, int>> campos;  // name: place, width
    QVariantMap plano;                          // the plain record's values
    char relleno = ' ';

    QByteArray Registro(const QVariantMap& valores = {}) const {
        QByteArray r(largo, relleno);
        QVariantMap todos = plano;
        for (auto it = valores.cbegin(); it != valores.cend(); ++it) todos.insert(it.key(), it.value());
        for (auto it = todos.cbegin(); it != todos.cend(); ++it) {
            Q_ASSERT_X(campos.contains(it.key()), "FormatoRegistro", qPrintable(it.key()));
            const auto [desde, ancho] = campos.value(it.key());
            QByteArray v;
            switch (it.value().typeId()) {
            case QMetaType::QByteArray: v = it.value().toByteArray(); break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong: {
                quint64 n = it.value().toULongLong();
                for (int i = 0; i < ancho; ++i, n >>= 8) v += char(n & 0xFF);
                break;
            }
            default: v = UnicodeATexto8Bits(it.value().toString());
            }
            r.replace(desde, ancho, v.leftJustified(ancho, relleno, true));
        }
        return r;
    }
};

inline void GuardarFichero(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(ruta));
    f.write(bytes);
}

// The columns of a stored contact that differ from those expected (dates,
// numbers and flags compared as such, the rest as text); empty when none.
inline QString DiferenciaColumnas(const QVariantMap& contacto, const QVariantMap& esperado) {
    QString diferencias;
    for (auto it = esperado.cbegin(); it != esperado.cend(); ++it) {
        const QVariant v = contacto.value(it.key());
        bool igual;
        switch (it.value().typeId()) {
        case QMetaType::QDateTime: igual = v.toDateTime() == it.value().toDateTime(); break;
        case QMetaType::Double: igual = !v.isNull() && v.toDouble() == it.value().toDouble(); break;
        case QMetaType::Bool: igual = !v.isNull() && v.toBool() == it.value().toBool(); break;
        default: igual = !v.isNull() && v.toString() == it.value().toString();
        }
        if (!igual)
            diferencias += QStringLiteral("%1: '%2' instead of '%3'; ")
                               .arg(it.key(), v.toString(), it.value().toString());
    }
    return diferencias;
}
