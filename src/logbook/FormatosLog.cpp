/*
 * Turns stored log values into the texts the log windows show. It formats frequencies for storage
 * and for the entry boxes, formats end times and date-times (treating Null and the stored empty
 * date as no value), and builds entity labels from the DXCC tables. It also widens grid columns
 * whose contents do not fit.
 */
#include "logbook/FormatosLog.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLocale>
#include <QTableView>

#include "core/Globales.h"
#include "core/Utilidades.h"
#include "db/Database.h"
#include "platform/VB.h"

namespace {

// Null, an unparsable value and the stored empty date all count as no date.
bool EsFechaVacia(const QVariant& valor) {
    if (vb::IsNull(valor)) return true;
    const QDateTime fecha = valor.toDateTime();
    return !fecha.isValid() || fecha == db::parseStoredDate(QString::fromLatin1(db::kEmptyDate));
}

}  // namespace

QString TextoFrecuenciaGuardada(double mhz) {
    // Gives the shortest round-trip text with a point, e.g. 0.1357 gives "0.1357"; the leading
    // zero is then cut, and -0.5 gives "-.5".
    QString texto = QString::number(mhz, 'f', QLocale::FloatingPointShortest);
    if (texto.startsWith(QLatin1String("0.")))
        texto.remove(0, 1);
    else if (texto.startsWith(QLatin1String("-0.")))
        texto.remove(1, 1);
    return texto;
}

QString TextoFrecuenciaEntrada(double mhz) {
    if (mhz == 0) return {};
    const QString corto = QString::number(mhz, 'f', QLocale::FloatingPointShortest);
    const qsizetype punto = corto.indexOf(QLatin1Char('.'));
    // Example: 144.0523 has four decimals and stays as it is; 21.3 has one and 7 has none, giving
    // "21.300" and "7.000".
    const qsizetype decimales = punto < 0 ? 0 : corto.size() - punto - 1;
    return decimales > 3 ? corto : QString::number(mhz, 'f', 3);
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
    // Codes 0 through kMaxDXCC, inclusive, index the three tables; any other code gives empty
    // text.
    if (codigo < 0 || codigo > kMaxDXCC) return {};
    return (DXCCDeleted[codigo] ? QStringLiteral("[Del.] ") : QString()) + DXCCPrefix[codigo] + QStringLiteral(" (") +
           DXCCEntity[codigo] + QLatin1Char(')');
}

void EnsancharColumnas(QTableView* rejilla) {
    const int margen = rejilla->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (int c = 0; c < rejilla->model()->columnCount(); ++c) {
        if (rejilla->isColumnHidden(c)) continue;
        // The cast calls sizeHintForColumn through the base class, where it is public; the virtual
        // call still runs the table's own measure.
        const int necesario = std::max(static_cast<const QAbstractItemView*>(rejilla)->sizeHintForColumn(c),
                                       rejilla->horizontalHeader()->sectionSizeHint(c));
        // Only widens, adding half a digit's width; a column that is already wide enough keeps its
        // width.
        if (necesario + margen / 2 > rejilla->columnWidth(c)) rejilla->setColumnWidth(c, necesario + margen / 2);
    }
}
