/*
 * Maps frequencies to the bands of the global band table, reads band edges, builds the band
 * condition of queries on Log, and translates emission designators and satellite codes. Band
 * look-ups walk BandaNombre, BandaQRGInicio and BandaQRGFin in step, as far as the shortest of the
 * three. ADIF names come from the Bandas table of BDTablas. Every band filter is built from edges
 * through NumeroSQL, never from the chosen text. Satellite frequencies come from a fixed table of
 * codes, and a plain number is taken as the uplink.
 */
#include "radio/Bandas.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/Globales.h"
#include "core/Textos.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"

namespace {

// The element after the last band stays empty with edges 0; reading it as
// well changes no answer, and keeps the answers right if it is missing.
qsizetype NumeroBandas() { return std::min({BandaNombre.size(), BandaQRGInicio.size(), BandaQRGFin.size()}); }

// The first exact match wins, so a repeated name further down is never found.
std::optional<qsizetype> IndiceBanda(const QString& banda) {
    const qsizetype n = NumeroBandas();
    for (qsizetype i = 0; i < n; ++i)
        if (BandaNombre.at(i) == banda) return i;
    return std::nullopt;
}

// A band edge as it goes into a query: a blank where the sign goes (or the
// minus sign), then the shortest decimal that reads back as the same
// number, with a point whatever the locale.
QString NumeroSQL(double valor) {
    // NaN or an infinity becomes 0, so no "inf" or "nan" text reaches a query.
    if (!std::isfinite(valor)) valor = 0.0;
    std::array<char, 400> buffer{};
    // Fixed format with no precision gives the shortest text that reads back the same. For
    // example, 144.5 gives " 144.5" and -0.5 gives "-0.5". The sign is dropped here and added back
    // after.
    const auto resultado =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(valor), std::chars_format::fixed);
    const QString cifras = QString::fromLatin1(buffer.data(), resultado.ptr - buffer.data());
    return (valor < 0.0 ? QStringLiteral("-") : QStringLiteral(" ")) + cifras;
}

// For an unknown band both edges are 0, so the condition matches only frequency 0.
QString CondicionEntre(const QString& banda) {
    return QStringLiteral("Frecuencia >= ") + NumeroSQL(ObtenerQRGInicio(banda)) +
           QStringLiteral(" AND Frecuencia <= ") + NumeroSQL(ObtenerQRGFin(banda));
}

struct FrecuenciasSat {
    const char* codigo;
    double subida;
    double bajada;
};

// Codes are in capitals because callers upper-case before searching. Codes whose downlink is 0
// give 0 from ObtenerFrecDownSat, the same as an unknown code.
constexpr FrecuenciasSat kModosSat[] = {
    {"A", 145, 29},   {"B", 435, 145},  {"J", 145, 435},   {"L", 1269, 435},  {"1K3", 1296, 0},  {"2K3", 2300, 0},
    {"3K4", 3400, 0}, {"5K7", 5700, 0}, {"10K", 10000, 0}, {"24K", 24000, 0}, {"47K", 47000, 0}, {"76K", 76000, 0},
};

const FrecuenciasSat* BuscarModoSat(const QString& codigo) {
    for (const FrecuenciasSat& m : kModosSat)
        if (codigo == QLatin1String(m.codigo)) return &m;
    return nullptr;
}

// Plain decimals with a point, optionally signed; the codes of the table
// never read as one.
std::optional<double> LeerNumero(const QString& texto) {
    // Accepts "145", "145.", ".5" and "+1.2". Rejects "1e3", "1,5" and every code of the table,
    // such as "1K3".
    static const QRegularExpression numero(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    const QString t = vb::Trim(texto);
    if (!numero.match(t).hasMatch()) return std::nullopt;
    return t.toDouble();
}

}  // namespace

// The search is linear and the earliest entry wins. A frequency on an edge shared by entries i and
// i+1 goes to i.
qsizetype PosicionBanda(double frecuencia) {
    const qsizetype n = NumeroBandas();
    for (qsizetype i = 0; i < n; ++i)
        if (BandaQRGInicio.at(i) <= frecuencia && frecuencia <= BandaQRGFin.at(i)) return i;
    return -1;
}

QString ObtenerBanda(double frecuencia) {
    const qsizetype i = PosicionBanda(frecuencia);
    return i < 0 ? QString() : BandaNombre.at(i);
}

double ObtenerQRGInicio(const QString& banda) {
    const auto i = IndiceBanda(banda);
    return i ? BandaQRGInicio.at(*i) : 0.0;
}

double ObtenerQRGFin(const QString& banda) {
    const auto i = IndiceBanda(banda);
    return i ? BandaQRGFin.at(*i) : 0.0;
}

QString ObtenerBandaADIF(double frecuencia) {
    const QString banda = ObtenerBanda(frecuencia);
    if (banda.isEmpty()) return QString();
    // With repeated names, rowid order picks the first row. No row gives a null value, which
    // becomes the empty text.
    const QVariant adif = BDTablas.scalar(
        QStringLiteral("SELECT NombreADIF FROM Bandas WHERE Nombre = ? ORDER BY rowid LIMIT 1"), {banda});
    return adif.isNull() ? QString() : adif.toString();
}

QString ObtenerBandaDeADIF(const QString& bandaADIF) {
    const QVariant banda = BDTablas.scalar(
        QStringLiteral("SELECT Nombre FROM Bandas WHERE NombreADIF = ? ORDER BY rowid LIMIT 1"), {bandaADIF});
    return banda.isNull() ? QString() : banda.toString();
}

QString ConstruirFiltroBanda(const QString& eleccion) {
    if (eleccion == TextoNoWarc) {
        static const char* const kBandasNoWarc[] = {"10 m.", "15 m.", "20 m.", "40 m.", "80 m."};
        QString filtro = QStringLiteral("AND (");
        for (const char* banda : kBandasNoWarc) {
            // Compares pointers into the array, so " OR " goes before every band but the first.
            if (banda != kBandasNoWarc[0]) filtro += QStringLiteral(" OR ");
            filtro += CondicionEntre(QLatin1String(banda));
        }
        return filtro + QStringLiteral(") ");
    }
    if (eleccion == TextoTodas) return QString();
    // Keeps all outside the 6 m. edges. If "6 m." is not in the table, both edges are 0 and only
    // frequency 0 is left out.
    if (eleccion == TextoTodasMenos50Mhz)
        return QStringLiteral("AND (Frecuencia < ") + NumeroSQL(ObtenerQRGInicio(QStringLiteral("6 m."))) +
               QStringLiteral(" OR Frecuencia > ") + NumeroSQL(ObtenerQRGFin(QStringLiteral("6 m."))) +
               QStringLiteral(") ");
    if (eleccion == TextoSatelite) return QStringLiteral("AND TipoPropa = 'SAT' ");
    // Any other text is taken as a band name. Only its edges reach the SQL, so the text itself
    // needs no quoting.
    return QStringLiteral("AND ") + CondicionEntre(eleccion) + QStringLiteral(" ");
}

QString EnLaBanda(const QString& eleccion) {
    if (eleccion == TextoTodas) return ObtenerTexto(QStringLiteral("EnTodasLasBandas"));
    return ObtenerTexto(QStringLiteral("En(Banda)")) + QLatin1Char(' ') + eleccion;
}

QString EmisionAModo(const QString& emision) {
    static const std::pair<const char*, const char*> kEmisiones[] = {
        {"J3E", "SSB"}, {"A1A", "CW"}, {"A3E", "AM"}, {"F3E", "FM"}, {"J3A", "SSB"}, {"A3J", "SSB"},
    };
    const QString u = vb::Trim(emision).toUpper();
    for (const auto& [designador, modo] : kEmisiones)
        if (u == QLatin1String(designador)) return QString::fromLatin1(modo);
    // No match returns the input as given, untrimmed and in its own case.
    return emision;
}

double ObtenerFrecuenciaSat(const QString& modo, bool* desconocido) {
    if (desconocido) *desconocido = false;
    // A number is tried before the code table, so "145" is 145 whatever the table holds.
    if (const auto numero = LeerNumero(modo)) return *numero;
    const QString u = vb::Trim(modo).toUpper();
    if (const FrecuenciasSat* m = BuscarModoSat(u)) return m->subida;
    // When the caller passes a flag, an unknown code sets it with no message. Without a flag, the
    // user sees a message box. Either way the result is 0.
    if (desconocido) {
        *desconocido = true;
        return 0.0;
    }
    vb::MsgBox(ObtenerTexto(QStringLiteral("ModoSatFastLogNoOK")) + QStringLiteral("(Mode=") + u + QLatin1Char(')'),
               vb::vbOKOnly, ObtenerTexto(QStringLiteral("Atencion")));
    return 0.0;
}

double ObtenerFrecDownSat(const QString& modo) {
    // A plain number has no downlink, so it gives 0.
    if (LeerNumero(modo)) return 0.0;
    const FrecuenciasSat* m = BuscarModoSat(vb::Trim(modo).toUpper());
    return m ? m->bajada : 0.0;
}
