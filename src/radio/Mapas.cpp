#include "radio/Mapas.h"

#include "core/Globales.h"

namespace {

// Map areas as numbered by the corner squares.
constexpr int kMapaEuropa = 0;
constexpr int kMapaUSA = 2;
constexpr int kMapaAsia = 3;
constexpr int kMapaAustralia = 4;

// Missing characters leave the key shorter, which orders before any
// two-character key, as a text comparison does.
QString ClaveLongitud(const QString& x) { return x.mid(0, 1) + x.mid(2, 1); }
QString ClaveLatitud(const QString& x) { return x.mid(1, 1) + x.mid(3, 1); }

bool EstaEnMapa(int mapa, const QString& x) {
    const QString& supIzq = CuadriculaSupIzq[mapa];
    const QString& infDer = CuadriculaInfDer[mapa];
    const QString lon = ClaveLongitud(x);
    const QString lat = ClaveLatitud(x);
    return !(lon < ClaveLongitud(supIzq) || lon > ClaveLongitud(infDer) || lat < ClaveLatitud(infDer) ||
             lat > ClaveLatitud(supIzq));
}

}  // namespace

db::Recordset RSTPEA;

bool EstaEnMapaEuropa(const QString& locator) { return EstaEnMapa(kMapaEuropa, locator); }
bool EstaEnMapaUSA(const QString& locator) { return EstaEnMapa(kMapaUSA, locator); }
bool EstaEnMapaAsia(const QString& locator) { return EstaEnMapa(kMapaAsia, locator); }
bool EstaEnMapaAustralia(const QString& locator) { return EstaEnMapa(kMapaAustralia, locator); }

QString ObtenerCuadriculaEste(const QString& cuadricula) {
    QString campo = cuadricula.mid(0, 1);
    const QString digito = cuadricula.mid(2, 1);
    // A character that is no digit counts as 0, as a numeric reading of it would.
    int d = (!digito.isEmpty() && digito.at(0).isDigit() && digito.at(0).unicode() < 128) ? digito.at(0).unicode() - '0'
                                                                                          : 0;
    if (d == 9) {
        d = 0;
        if (!campo.isEmpty())
            campo = campo == QLatin1String("R") ? QStringLiteral("A") : QString(QChar(campo.at(0).unicode() + 1));
    } else {
        ++d;
    }
    return campo + cuadricula.mid(1, 1) + QChar(u'0' + d) + cuadricula.mid(3, 1);
}

QString ObtenerProvincia(const QString& matricula) {
    const QVariant nombre = BDTablas.scalar(
        QStringLiteral("SELECT Nombre FROM Provincias WHERE Matricula = ? ORDER BY rowid LIMIT 1"), {matricula});
    return nombre.isNull() ? QString() : nombre.toString();
}

QString ObtenerProvinciaTPEA(const QString& locator) {
    if (locator.size() < 6) return QStringLiteral("?");
    // Only the first row at or after the locator decides; the set is streamed,
    // so a reader that walks on reads the rows after it, and the look-up
    // itself reads one row.
    RSTPEA = BDTablas.openRecordset(
        QStringLiteral("SELECT TPEA_LOC, TPEA_PRO FROM TPEA WHERE TPEA_LOC >= ? ORDER BY TPEA_LOC"), {locator},
        db::RecordsetType::ForwardOnly);
    if (RSTPEA.eof()) return QStringLiteral("?");
    if (RSTPEA.text(QStringLiteral("TPEA_LOC")).left(4) != locator.left(4)) return QStringLiteral("?");
    return RSTPEA.text(QStringLiteral("TPEA_PRO"));
}
