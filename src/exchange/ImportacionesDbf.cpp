/*
 * Helpers for the dBase imports: one builds a UTC contact start from a date and an "H:MM" text,
 * the other turns a card flag of any stored type into a route letter.
 */
#include "exchange/ImportacionesDbf.h"

#include <QRegularExpression>
#include <QTime>

#include "platform/VB.h"

namespace importacion {

QDateTime InicioConVeinticuatro(const QDate& fecha, const QString& horaMinutos) {
    // QTime has no hour 24, so without this check the pattern below would give 00:00 of the same
    // day.
    if (horaMinutos == QLatin1String("24:00")) return QDateTime(fecha.addDays(1), QTime(0, 0), Qt::UTC);
    static const QRegularExpression forma(QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch m = forma.match(horaMinutos);
    QTime hora(0, 0);
    if (m.hasMatch()) {
        const QTime leida(m.captured(1).toInt(), m.captured(2).toInt());
        // "25:10" matches the pattern but names no time, so the start stays at 00:00.
        if (leida.isValid()) hora = leida;
    }
    return QDateTime(fecha, hora, Qt::UTC);
}

QString TarjetaPorVia(const QVariant& bandera, const QString& via) {
    bool puesta = false;
    if (bandera.isNull() || !bandera.isValid()) {
        puesta = false;
    } else if (bandera.typeId() == QMetaType::Bool) {
        puesta = bandera.toBool();
    } else if (bandera.typeId() == QMetaType::QString) {
        const QString t = vb::Trim(bandera.toString()).toUpper();
        // After trimming and capitals, a text is set when it is a non-zero number or T, Y, S or
        // TRUE; "YES" is not set.
        puesta = vb::IsNumeric(t) ? vb::Val(t) != 0
                                  : t == QLatin1String("T") || t == QLatin1String("Y") || t == QLatin1String("S") ||
                                        t == QLatin1String("TRUE");
    } else {
        // Any other type, such as a number, is set when it is non-zero.
        puesta = bandera.toDouble() != 0;
    }
    if (!puesta) return QString("");
    return via == QLatin1String("URE") ? QStringLiteral("B") : QStringLiteral("D");
}

}  // namespace importacion
