#include "exchange/ImportarStnMst.h"

#include <QDate>
#include <QTime>

#include "exchange/CarpetasImportacion.h"
#include "exchange/WImport2.h"
#include "platform/VB.h"

QStringList ConcursosStnMst(const QString& carpeta) {
    QStringList libros;
    for (const QString& f : FicherosCoincidentes(carpeta, QStringLiteral("*.mdb")))
        if (f.toUpper() != QLatin1String("COUNTRY.MDB")) libros << f;
    return libros;
}

void ListarConcursosStnMst(WImport2& w) {
    for (const QString& f : ConcursosStnMst(w.Path)) w.AnyadirLinea(f);
}

QDateTime FechaHoraStnMst(qint32 fecha, qint32 hora) {
    const QString f = QString::number(fecha).rightJustified(6, QLatin1Char('0'));
    const QString siglo = f.left(2).toInt() < 30 ? QStringLiteral("20") : QStringLiteral("19");
    const QDate dia = QDate::fromString(f.right(2) + QLatin1Char('/') + f.mid(2, 2) + QLatin1Char('/') + siglo + f.left(2),
                                        QStringLiteral("dd/MM/yyyy"));
    const QString h = QString::number(hora).rightJustified(4, QLatin1Char('0'));
    const QTime momento = QTime::fromString(h.left(2) + QLatin1Char(':') + h.right(2), QStringLiteral("HH:mm"));
    if (!dia.isValid() || !momento.isValid()) return {};
    return QDateTime(dia, momento, Qt::UTC);
}

QString RSTStnMst(const QString& rst) {
    QString s = vb::Trim(vb::Left(rst, 3));
    if (s.size() <= 1 || s[1] != QLatin1Char('/')) return s;
    s = QString(s[0]) + s[s.size() - 1];
    if (vb::Right(rst, 1).toUpper() == QLatin1String("A")) s += QLatin1Char('A');
    return s;
}
