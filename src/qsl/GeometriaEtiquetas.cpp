/*
 * Converts label sheets between the user sheet as stored, in millimetres, and the twip geometry
 * the printing code places labels with, and turns a shown type text into a fixed sheet or the user
 * sheet. Each family's user sheet is read and written as nine columns of one settings row. The
 * reader's indices and the writer's bound values follow the order ColumnasUsuario gives, so that
 * list, the reads and the values must stay in step. Type texts map both ways through ObtenerTexto,
 * with 999 standing for the user sheet. ComprobarGeometriaUsuario checks a sheet in millimetres
 * against its paper, and MedidasValidas checks one in twips.
 */
#include "qsl/GeometriaEtiquetas.h"

#include <QStringList>
#include <QVariantList>

#include <cmath>

#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Statement.h"

namespace {

// The nine user-sheet columns of a family, in the order the readers take them.
QStringList ColumnasUsuario(FamiliaEtiquetas familia) {
    // The prefix picks the family's columns: for QSL labels the first column is "CIEQMargenIzqU".
    const QString p = familia == FamiliaEtiquetas::Direccion ? QStringLiteral("CIED") : QStringLiteral("CIEQ");
    QStringList c;
    for (const char* n : {"MargenIzqU", "MargenSupU", "NroEtiqHU", "NroEtiqVU", "AltoEtiqU", "AnchoEtiqU", "SepHU",
                          "SepVU", "PapContinuoU"})
        c << p + QLatin1String(n);
    return c;
}

QString TablaUsuario(FamiliaEtiquetas familia) {
    return familia == FamiliaEtiquetas::Direccion ? QStringLiteral("Configuracion") : QStringLiteral("ConfigQSL");
}

// Millimetres of an inch.
constexpr double kMmPorPulgada = 25.4;

}  // namespace

FamiliaEtiquetas FamiliaDeTipo(const QString& tipo) {
    return tipo == QLatin1String("Direccion") ? FamiliaEtiquetas::Direccion : FamiliaEtiquetas::QSL;
}

std::optional<GeometriaHoja> GeometriaFija(int tipo) {
    switch (tipo) {
        case 1:  // one column of twelve on continuous paper, 304 mm a sheet
            return GeometriaHoja{510.3, 0, 1, 12, 1360.8, 5783.4, 0, 75.6, true};
        case 2:
            return GeometriaHoja{0, 283.5, 3, 8, 1984.5, 3969, 0, 0, false};
        case 3:
            return GeometriaHoja{113.4, 85.05, 2, 11, 1440.18, 5953.5, 0, 0, false};
        default:
            return std::nullopt;
    }
}

GeometriaHoja ConvertirGeometriaUsuario(const GeometriaUsuario& u) {
    // Widened to double before multiplying: a 10 mm margin becomes 567 twips.
    const auto tw = [](float mm) { return static_cast<double>(mm) * kTwipsPorMm; };
    return GeometriaHoja{tw(u.MargenIzq), tw(u.MargenSup), u.NroEtiqH, u.NroEtiqV,   tw(u.Alto),
                         tw(u.Ancho),     tw(u.SepH),      tw(u.SepV), u.PapContinuo};
}

bool HayFilaGeometriaUsuario(FamiliaEtiquetas familia) {
    // Counts every row of the table, so any row at all makes this true.
    return BDConfig.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + TablaUsuario(familia)).toLongLong() > 0;
}

GeometriaUsuario LeerGeometriaUsuario(FamiliaEtiquetas familia) {
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT ") +
                                                ColumnasUsuario(familia).join(QStringLiteral(", ")) +
                                                QStringLiteral(" FROM ") + TablaUsuario(familia));
    GeometriaUsuario u;
    // With no row every field stays 0, so the result is Vacia.
    if (!st.step()) return u;
    // A column without a value reads as 0, as the shipped rows hold.
    const auto mm = [&](int i) { return static_cast<float>(st.value(i).toDouble()); };
    // Counts are cut to qint16 as they are read.
    const auto n = [&](int i) { return static_cast<qint16>(st.value(i).toLongLong()); };
    u.MargenIzq = mm(0);
    u.MargenSup = mm(1);
    u.NroEtiqH = n(2);
    u.NroEtiqV = n(3);
    u.Alto = mm(4);
    u.Ancho = mm(5);
    u.SepH = mm(6);
    u.SepV = mm(7);
    // Any nonzero stored value means continuous paper.
    u.PapContinuo = st.value(8).toLongLong() != 0;
    return u;
}

void EscribirGeometriaUsuario(FamiliaEtiquetas familia, const GeometriaUsuario& u) {
    QStringList asignaciones;
    // The assignments come from the same column list as the reads, so the values below must follow
    // that order.
    for (const QString& c : ColumnasUsuario(familia)) asignaciones << c + QStringLiteral(" = ?");
    // Lengths are typed with two decimals at most; storing the single-precision
    // value as it widens (10.1 as 10.100000381...) would leave noise in the row.
    const auto d = [](float x) { return QVariant(std::round(static_cast<double>(x) * 1e4) / 1e4); };
    // There is no WHERE clause, so every row of the table takes these values.
    BDConfig.execute(QStringLiteral("UPDATE ") + TablaUsuario(familia) + QStringLiteral(" SET ") +
                         asignaciones.join(QStringLiteral(", ")),
                     {d(u.MargenIzq), d(u.MargenSup), static_cast<double>(u.NroEtiqH), static_cast<double>(u.NroEtiqV),
                      d(u.Alto), d(u.Ancho), d(u.SepH), d(u.SepV), u.PapContinuo});
}

QString TextoTipoEtiq(int tipo) {
    // 999 is the user sheet's type.
    if (tipo == 999) return ObtenerTexto(QStringLiteral("TipoEtiqUsuario"));
    return ObtenerTexto(QStringLiteral("TipoEtiq") + QString::number(tipo));
}

qint16 TipoEtiqDeTexto(const QString& texto) {
    // Types 1 to 3 are tried in order and the first exact match wins.
    for (qint16 tipo = 1; tipo <= kNroTiposFijos; ++tipo)
        if (texto == ObtenerTexto(QStringLiteral("TipoEtiq") + QString::number(tipo))) return tipo;
    return 999;
}

GeometriaHoja GeometriaDeTexto(const QString& texto, const GeometriaUsuario& usuario) {
    // A text that names no fixed type gives 999, for which GeometriaFija has no value, so the user
    // sheet is used.
    const std::optional<GeometriaHoja> fija = GeometriaFija(TipoEtiqDeTexto(texto));
    return fija ? *fija : ConvertirGeometriaUsuario(usuario);
}

QPointF EsquinaEtiqueta(const GeometriaHoja& h, int columna, int fila) {
    // Columns and rows count from 1, so column 1 sits at the left margin. Column 3 with Ancho 2000
    // and SepH 100 lies 4200 twips past it.
    return {h.MargenIzq + (columna - 1) * (h.Ancho + h.SepH), h.MargenSup + (fila - 1) * (h.Alto + h.SepV)};
}

TamanyoPapel PapelDeHoja(bool continuo) {
    // Continuous paper is 215.9 × 304.8 mm.
    if (continuo) return {8.5 * kMmPorPulgada, 12 * kMmPorPulgada};
    return {210, 297};
}

std::optional<FalloGeometria> ComprobarGeometriaUsuario(const GeometriaUsuario& u) {
    // A wholly empty sheet passes before any other check.
    if (u.Vacia()) return std::nullopt;
    if (u.NroEtiqH <= 0 || u.NroEtiqV <= 0) return FalloGeometria::SinEtiquetas;
    if (u.Ancho <= 0 || u.Alto <= 0) return FalloGeometria::EtiquetaSinTamanyo;
    // The last label of the last row and column must lie on the paper with
    // the margins and gaps before it. A hundredth of a millimetre absorbs
    // the rounding of the single-precision values.
    constexpr double kHolgura = 0.01;
    const TamanyoPapel papel = PapelDeHoja(u.PapContinuo);
    // Width is the margin plus n labels plus n-1 gaps. A 10 mm margin with two 100 mm labels and a
    // 5 mm gap gives 215 mm, which is over A4's 210 plus the tolerance, so the sheet fails with
    // NoCabeEnElPapel.
    const double ancho = double(u.MargenIzq) + u.NroEtiqH * double(u.Ancho) + (u.NroEtiqH - 1) * double(u.SepH);
    const double alto = double(u.MargenSup) + u.NroEtiqV * double(u.Alto) + (u.NroEtiqV - 1) * double(u.SepV);
    if (ancho > papel.Ancho + kHolgura || alto > papel.Alto + kHolgura) return FalloGeometria::NoCabeEnElPapel;
    return std::nullopt;
}

bool MedidasValidas(const GeometriaHoja& h) {
    // The label counts are not checked here.
    return h.Alto > 0 && h.Ancho > 0 && h.MargenIzq >= 0 && h.MargenSup >= 0 && h.SepH >= 0 && h.SepV >= 0;
}
