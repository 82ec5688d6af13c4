/*
 * Works out the notice text for a grid square or an entity on a band by querying the log's counter
 * tables through statements obtained from BDLog. Claves gives, for each kind, the table, the
 * column and the text keys. Consultar tells whether rows exist for a set of propagation classes
 * and whether any of them is confirmed. Ordinal numbers a new one, and Nuevo and T turn the keys
 * into shown text. Each query is reset after it is read, so its statement can be used again.
 */
#include "entry/Avisos.h"

#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Statement.h"

namespace {

// Holds the names used to build the queries (tabla, columna) and the keys passed to ObtenerTexto
// for each notice: new in any class, new terrestrial, new satellite, and the three unconfirmed
// notices.
struct Claves {
    const char* tabla;
    const char* columna;
    const char* nuevo;
    const char* nuevo2;
    const char* nuevoTerr;
    const char* nuevoTerr2;
    const char* nuevoSat;
    const char* nuevoSat2;
    const char* noConf;
    const char* noConfTerr;
    const char* noConfSat;
};

constexpr Claves kCuadricula{"locators",    "Locator",      "NuevoLoc", "NuevoLoc2",  "NuevoLocTerr", "NuevoLocTerr2",
                             "NuevoLocSat", "NuevoLocSat2", "NoConf",   "NoConfTerr", "NoConfSat"};
constexpr Claves kEntidad{"EntidadesDXCC", "DXCC",           "NuevoDXCC",    "NuevoDXCC2",
                          "NuevoDXCCTerr", "NuevoDXCCTerr2", "NuevoDXCCSat", "NuevoDXCCSat2",
                          "DXCCNoConf",    "DXCCNoConfTerr", "NoConfDXCCSat"};

// What the rows of one square or entity say: none, some, some confirmed.
enum class Estado { Ninguna, SinConfirmar, Confirmada };

// The classes a query looks at, as the condition on TipoPropa.
const char* CondicionClase(const char* clases) {
    // Any classes text other than "TE", "T" or "E" selects satellite rows.
    if (QByteArray(clases) == "TE") return "TipoPropa IN ('T','E')";
    if (QByteArray(clases) == "T") return "TipoPropa = 'T'";
    if (QByteArray(clases) == "E") return "TipoPropa = 'E'";
    return "TipoPropa = 'S'";
}

// For kCuadricula with a band and "T", the SQL is SELECT NroConfirmaciones FROM locators WHERE
// Locator = ? AND Banda = ? AND TipoPropa = 'T'. Without a band, the band condition and the second
// parameter are left out.
Estado Consultar(const Claves& c, const QString& valor, const QString* banda, const char* clases) {
    const QString sql =
        QStringLiteral("SELECT NroConfirmaciones FROM %1 WHERE %2 = ?%3 AND %4")
            .arg(QLatin1String(c.tabla), QLatin1String(c.columna), banda ? QStringLiteral(" AND Banda = ?") : QString(),
                 QLatin1String(CondicionClase(clases)));
    db::Statement& st = BDLog.cached(sql);
    st.bind(1, valor);
    if (banda) st.bind(2, *banda);
    Estado estado = Estado::Ninguna;
    // Any row makes the state SinConfirmar. The first row with a positive NroConfirmaciones makes
    // it Confirmada and ends the scan.
    while (st.step()) {
        estado = Estado::SinConfirmar;
        if (st.value(0).toLongLong() > 0) {
            estado = Estado::Confirmada;
            break;
        }
    }
    st.reset();
    return estado;
}

// The ordinal a new one would get: the distinct ones worked so far, plus 1.
qint64 Ordinal(const Claves& c, const QString* banda, const char* clases) {
    // For example, three distinct locators on a band in classes T or E give 4.
    const QString sql =
        QStringLiteral("SELECT count(DISTINCT %1) FROM %2 WHERE %3%4")
            .arg(QLatin1String(c.columna), QLatin1String(c.tabla), QLatin1String(CondicionClase(clases)),
                 banda ? QStringLiteral(" AND Banda = ?") : QString());
    db::Statement& st = BDLog.cached(sql);
    if (banda) st.bind(1, *banda);
    const qint64 n = st.step() ? st.value(0).toLongLong() : 0;
    st.reset();
    return n + 1;
}

QString T(const char* clave) { return ObtenerTexto(QString::fromLatin1(clave)); }

// Puts the ordinal between the two texts and appends the band when one is given.
QString Nuevo(const char* t1, const char* t2, qint64 n, const QString* banda) {
    QString texto = T(t1) + QStringLiteral(" (#") + QString::number(n) + QStringLiteral(") ") + T(t2);
    if (banda) texto += QLatin1Char(' ') + *banda;
    return texto;
}

}  // namespace

// Satellite contacts are checked alone and without a band, and class "E" checks T and E together
// on the band. Any other class is treated as "T". A value never worked in T counts as new overall
// only if E has none either; otherwise it is new for terrestrial, with the T-only ordinal. An
// unconfirmed T value gets the terrestrial-only notice when E already has it confirmed.
QString CalcularAviso(TipoAviso tipo, const QString& valor, const QString& banda, const QString& clase) {
    const Claves& c = tipo == TipoAviso::Cuadricula ? kCuadricula : kEntidad;
    if (clase == QLatin1String("S")) {
        switch (Consultar(c, valor, nullptr, "S")) {
            case Estado::Ninguna:
                return Nuevo(c.nuevoSat, c.nuevoSat2, Ordinal(c, nullptr, "S"), nullptr);
            case Estado::SinConfirmar:
                return T(c.noConfSat);
            case Estado::Confirmada:
                return {};
        }
    }
    if (clase == QLatin1String("E")) {
        switch (Consultar(c, valor, &banda, "TE")) {
            case Estado::Ninguna:
                return Nuevo(c.nuevo, c.nuevo2, Ordinal(c, &banda, "TE"), &banda);
            case Estado::SinConfirmar:
                return T(c.noConf) + QLatin1Char(' ') + banda;
            case Estado::Confirmada:
                return {};
        }
    }
    switch (Consultar(c, valor, &banda, "T")) {
        case Estado::Ninguna:
            if (Consultar(c, valor, &banda, "E") == Estado::Ninguna)
                return Nuevo(c.nuevo, c.nuevo2, Ordinal(c, &banda, "TE"), &banda);
            return Nuevo(c.nuevoTerr, c.nuevoTerr2, Ordinal(c, &banda, "T"), &banda);
        case Estado::SinConfirmar:
            if (Consultar(c, valor, &banda, "E") == Estado::Confirmada)
                return T(c.noConfTerr) + QLatin1Char(' ') + banda;
            return T(c.noConf) + QLatin1Char(' ') + banda;
        case Estado::Confirmada:
            break;
    }
    return {};
}
