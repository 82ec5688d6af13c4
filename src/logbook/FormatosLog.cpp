#include "logbook/FormatosLog.h"

#include <QDateTime>
#include <QLocale>

#include "core/Globales.h"
#include "core/Utilidades.h"
#include "db/Database.h"
#include "platform/VB.h"

namespace {

bool EsFechaVacia(const QVariant& valor) {
    if (vb::IsNull(valor)) return true;
    const QDateTime fecha = valor.toDateTime();
    return !fecha.isValid() || fecha == db::parseStoredDate(QString::fromLatin1(db::kEmptyDate));
}

}  // namespace

QString FrecuenciaATexto(double mhz) {
    QString texto = QString::number(mhz, 'f', QLocale::FloatingPointShortest);
    if (texto.startsWith(QLatin1String("0.")))
        texto.remove(0, 1);
    else if (texto.startsWith(QLatin1String("-0.")))
        texto.remove(1, 1);
    return texto;
}

QString HoraFinATexto(const QVariant& horaFin) {
    if (EsFechaVacia(horaFin)) return QStringLiteral("__:__");
    return vb::Format(horaFin.toDateTime(), QStringLiteral("HH:MM"));
}

QString FechaHoraATexto(const QVariant& fechaHora) {
    if (EsFechaVacia(fechaHora)) return {};
    const QDateTime fecha = fechaHora.toDateTime();
    return FechaATexto(fecha, QStringLiteral("DD/MM/YYYY")) + QLatin1Char(' ') +
           vb::Format(fecha, QStringLiteral("HH:MM"));
}

QString TextoEntidad(int codigo) {
    if (codigo < 0 || codigo > kMaxDXCC) return {};
    return (DXCCDeleted[codigo] ? QStringLiteral("[Del.] ") : QString()) + DXCCPrefix[codigo] + QStringLiteral(" (") +
           DXCCEntity[codigo] + QLatin1Char(')');
}
