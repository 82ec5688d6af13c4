/*
 * Maps the confirmation states and propagation classes to one-letter codes and back.
 * SeleccionarLocators builds a WHERE clause from pieces that carry their own bound values, then
 * reads the matching squares or entity codes from the log. LineaEntidad formats an entity code as
 * a fixed-width prefix followed by its name.
 */
#include "maps/SeleccionLocators.h"

#include "core/Globales.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "platform/VB.h"

// The fallthrough cases pair with the reverse functions below, which also send any unknown code to
// Pendientes or TerrEME, so the codes round-trip.
QString CodigoConfirmacion(Confirmacion c) {
    switch (c) {
        case Confirmacion::Trabajadas:
            return QStringLiteral("T");
        case Confirmacion::Confirmadas:
            return QStringLiteral("C");
        case Confirmacion::Pendientes:
            break;
    }
    return QStringLiteral("P");
}

QString CodigoPropa(ClasePropa p) {
    switch (p) {
        case ClasePropa::Terrestre:
            return QStringLiteral("T");
        case ClasePropa::EME:
            return QStringLiteral("E");
        case ClasePropa::Satelite:
            return QStringLiteral("S");
        case ClasePropa::TerrEME:
            break;
    }
    return QStringLiteral("+");
}

Confirmacion ConfirmacionDeCodigo(const QString& codigo) {
    if (codigo == QLatin1String("T")) return Confirmacion::Trabajadas;
    if (codigo == QLatin1String("C")) return Confirmacion::Confirmadas;
    return Confirmacion::Pendientes;
}

ClasePropa PropaDeCodigo(const QString& codigo) {
    if (codigo == QLatin1String("T")) return ClasePropa::Terrestre;
    if (codigo == QLatin1String("E")) return ClasePropa::EME;
    if (codigo == QLatin1String("S")) return ClasePropa::Satelite;
    return ClasePropa::TerrEME;
}

namespace {

// A piece of a WHERE text with the values it binds.
struct Condicion {
    QString sql;
    // One value for each "?" in sql, in the same order.
    QVariantList valores;

    // Appending text and values together keeps the placeholders and their values in step.
    Condicion& operator+=(const Condicion& otra) {
        sql += otra.sql;
        valores += otra.valores;
        return *this;
    }
};

Condicion CondicionBanda(const QString& banda) {
    if (banda == TextoNoWarc) {
        // The band without WARC stands for five bands, bound as five values.
        Condicion c{QStringLiteral("(Banda = ? OR Banda = ? OR Banda = ? OR Banda = ? OR Banda = ?)"), {}};
        for (const char* b : {"10 m.", "15 m.", "20 m.", "40 m.", "80 m."}) c.valores << QString::fromLatin1(b);
        return c;
    }
    // Any band: every row with a non-empty band, with nothing to bind.
    if (banda == TextoTodas) return {QStringLiteral("(Banda <> '')"), {}};
    return {QStringLiteral("(Banda = ?)"), {banda}};
}

// The band and class of the choice: satellite rows ignore the band.
Condicion CondicionBandaYClase(const EleccionLocators& e) {
    switch (e.Propa) {
        case ClasePropa::Satelite:
            // Satellite rows ignore the band, so the band condition is dropped and nothing is
            // bound.
            return {QStringLiteral("TipoPropa = 'S'"), {}};
        case ClasePropa::TerrEME: {
            Condicion c = CondicionBanda(e.Banda);
            c.sql += QStringLiteral(" AND (TipoPropa = 'T' OR TipoPropa = 'E')");
            return c;
        }
        case ClasePropa::Terrestre:
        case ClasePropa::EME:
            break;
    }
    Condicion c = CondicionBanda(e.Banda);
    // Terrestre and EME bind their own class letter after the band values.
    c += {QStringLiteral(" AND TipoPropa = ?"),
          {e.Propa == ClasePropa::EME ? QStringLiteral("E") : QStringLiteral("T")}};
    return c;
}

}  // namespace

QStringList SeleccionarLocators(db::Database& log, const EleccionLocators& e) {
    // Entities and squares live in different tables, and the query text names them by string.
    const QString tabla = e.Entidades ? QStringLiteral("EntidadesDXCC") : QStringLiteral("locators");
    const QString columna = e.Entidades ? QStringLiteral("DXCC") : QStringLiteral("Locator");
    const Condicion banda = CondicionBandaYClase(e);
    Condicion donde = banda;
    if (e.Estado == Confirmacion::Confirmadas) {
        donde.sql += QStringLiteral(" AND NroConfirmaciones > 0");
    } else if (e.Estado == Confirmacion::Pendientes) {
        // Worked in the chosen bands and class, and confirmed on none of them.
        donde += {QStringLiteral(" AND %1 NOT IN (SELECT %1 FROM %2 WHERE ").arg(columna, tabla), {}};
        donde += banda;
        donde.sql += QStringLiteral(" AND NroConfirmaciones > 0)");
    }
    db::Statement st(
        log.connection(),
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 GROUP BY %1 ORDER BY %1").arg(columna, tabla, donde.sql));
    st.bindAll(donde.valores);
    QStringList filas;
    while (st.step()) {
        const QString valor = st.value(0).toString();
        // An entity column is read as a number and formatted as a line; a locator is cut to its
        // 4-character square.
        filas << (e.Entidades ? LineaEntidad(static_cast<int>(vb::Val(valor))) : valor.left(4));
    }
    return filas;
}

QString LineaEntidad(int codigo) {
    // A code outside the entity list names no entity.
    if (codigo < 0 || codigo > kMaxDXCC) return QString(14, QLatin1Char(' '));
    // The prefix is cut to 13 characters and padded to 14, so every name starts in column 15.
    return DXCCPrefix[codigo].left(13).leftJustified(14, QLatin1Char(' ')) + DXCCEntity[codigo];
}
