/*
 * Reads and writes the envelope (CID) and address-label (CIED) print format held in the
 * Configuracion table. Column names are built from a prefix, an element stem and an attribute
 * suffix, so one list serves both the SELECT and the UPDATE. LeerFormatoDireccion fetches the call
 * sign, name and one address first, then the 48 format columns, then two sheet columns for labels,
 * and reads them by position. CargarFormatoDireccion wraps it and ends the program when the row is
 * missing. GuardarFormatoDireccion writes the same 48 columns back in one statement.
 */
#include "addresses/FormatoDireccion.h"

#include <QVariantList>

#include "core/Globales.h"
#include "core/Programa.h"
#include "db/Statement.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"

namespace direcc {

namespace {

// The order of these suffixes fixes each attribute's offset inside an element's block of eight
// columns. The reads at b+1..b+7 and the value order in GuardarFormatoDireccion both depend on it.
const char* const kAtributo[kAtributos] = {"YdImpr",     "FontName",      "FontSize",       "FontBold",
                                           "FontItalic", "FontUnderline", "FontStrikethru", "FontColor"};

QString TextoPrefijo(Prefijo p) { return p == Prefijo::Sobre ? QStringLiteral("CID") : QStringLiteral("CIED"); }

// A Null column reads as off, and any nonzero integer reads as on.
bool SiNo(const QVariant& v) { return !v.isNull() && v.toLongLong() != 0; }

}  // namespace

std::array<bool, kElementos> FormatoDireccion::Flags() const {
    std::array<bool, kElementos> f{};
    for (int i = 0; i < kElementos; ++i) f[size_t(i)] = e[size_t(i)].YdImpr;
    return f;
}

QString NombreElemento(int elemento) {
    static const char* const nombres[kElementos] = {"Indicativo", "Nombre", "Linea1", "Linea2", "Linea3", "Pais"};
    // There is no range check, so elemento must be 0..5.
    return QLatin1String(nombres[elemento]);
}

QStringList ColumnasFormato(Prefijo prefijo) {
    QStringList c;
    // The list is element-major. For example, for Sobre, element 1 and attribute 2 give
    // "CIDNombreFontSize" at index 8*1+2 = 10.
    for (int e = 0; e < kElementos; ++e)
        for (const char* a : kAtributo) c << TextoPrefijo(prefijo) + NombreElemento(e) + QLatin1String(a);
    return c;
}

qint16 RedondearTamanyo(double puntos) { return vb::CInt(puntos); }

std::optional<FilaFormato> LeerFormatoDireccion(Prefijo prefijo, bool direccionPrincipal) {
    QStringList columnas{QStringLiteral("IndicativoPrincipal"), QStringLiteral("Nombre")};
    const QString dir = direccionPrincipal ? QStringLiteral("DirPcpal") : QStringLiteral("DirSec");
    // Indexes 0..5 hold the six texts in element order, so the format block starts at index 6.
    for (const char* s : {"Linea1", "Linea2", "Linea3", "Pais"}) columnas << dir + QLatin1String(s);
    columnas << ColumnasFormato(prefijo);
    // These two extra columns for labels land at 6+48 = 54 and 55, which are the indexes read
    // below.
    if (prefijo == Prefijo::Etiqueta) columnas << QStringLiteral("CIEDTipoEtiq") << QStringLiteral("CIEDUltimaLinea");
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) +
                                                QStringLiteral(" FROM Configuracion"));
    // A false step means the table has no row. Only the first row is read.
    if (!st.step()) return std::nullopt;
    FilaFormato f;
    for (int i = 0; i < kElementos; ++i) f.textos[size_t(i)] = st.isNull(i) ? QString() : st.value(i).toString();
    for (int e = 0; e < kElementos; ++e) {
        // Each element's block starts at 6+8e. For example, Linea1 (e=2) takes columns 22..29,
        // with its print flag at 22 and its colour at 29.
        const int b = 6 + 8 * e;
        FormatoElemento& el = f.formato[e];
        el.YdImpr = SiNo(st.value(b));
        el.FontName = st.isNull(b + 1) ? QString() : st.value(b + 1).toString();
        // A size stored with a fraction comes back as whole points as well.
        el.FontSize = st.isNull(b + 2) ? qint16(0) : RedondearTamanyo(st.raw(b + 2).toDouble());
        el.FontBold = SiNo(st.value(b + 3));
        el.FontItalic = SiNo(st.value(b + 4));
        el.FontUnderline = SiNo(st.value(b + 5));
        el.FontStrikethru = SiNo(st.value(b + 6));
        el.FontColor = st.isNull(b + 7) ? 0 : qint32(st.value(b + 7).toLongLong());
    }
    if (prefijo == Prefijo::Etiqueta) {
        f.TipoEtiq = st.isNull(54) ? qint16(0) : qint16(st.value(54).toLongLong());
        f.UltimaLinea = SiNo(st.value(55));
    }
    return f;
}

void TerminarSinConfiguracion() {
    vb::MsgBox(QStringLiteral("Configuration data record not found"), vb::vbCritical | vb::vbOKOnly,
               QStringLiteral("Configuration error"));
    TerminarPrograma();
}

FilaFormato CargarFormatoDireccion(Prefijo prefijo, bool direccionPrincipal) {
    std::optional<FilaFormato> f = LeerFormatoDireccion(prefijo, direccionPrincipal);
    // A missing row is reported and ends the program before the optional is dereferenced.
    if (!f) TerminarSinConfiguracion();
    return *f;
}

void GuardarFormatoDireccion(Prefijo prefijo, const FormatoDireccion& formato,
                             const std::array<bool, kElementos>& imprimir, const std::optional<HojaFormato>& hoja) {
    QVariantList v;
    for (int e = 0; e < kElementos; ++e) {
        const FormatoElemento& el = formato[e];
        // The print flag comes from imprimir, not from the format's YdImpr. The other values
        // follow the kAtributo order so they line up with ColumnasFormato.
        v << imprimir[size_t(e)] << db::nonNullText(el.FontName) << el.FontSize << el.FontBold << el.FontItalic
          << el.FontUnderline << el.FontStrikethru << el.FontColor;
    }
    QStringList asignaciones;
    for (const QString& c : ColumnasFormato(prefijo)) asignaciones << c + QStringLiteral(" = ?");
    // hoja is ignored for envelopes, and the parameter count stays at 48.
    if (hoja && prefijo == Prefijo::Etiqueta) {
        asignaciones << QStringLiteral("CIEDTipoEtiq = ?") << QStringLiteral("CIEDUltimaLinea = ?");
        v << hoja->TipoEtiq << hoja->UltimaLinea;
    }
    // The statement has no WHERE clause, so every row of Configuracion receives these values.
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET ") + asignaciones.join(QStringLiteral(", ")), v);
}

}  // namespace direcc
