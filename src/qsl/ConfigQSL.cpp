/*
 * Reads and writes the QSL label settings in table ConfigQSL of BDConfig, and converts the print
 * options between stored codes and translated texts. One column list, built once from the five
 * font groups and seven suffixes followed by the label settings and line positions, drives both
 * sides. Lector walks the row in that order and EscribirConfigQSL builds its values and
 * placeholders in the same order, so a column added to one side must be added to the other at the
 * same place. The queue order CICQOrden is read with the rest but written only by
 * EscribirOrdenCola.
 */
#include "qsl/ConfigQSL.h"

#include <QStringList>
#include <QVariantList>

#include "core/Globales.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "db/Statement.h"
#include "platform/MsgBox.h"

namespace {

// These are the seven per-font columns, in the order Lector::Fuente reads them and AnyadirFuente
// writes them.
const char* const kSufijos[] = {"FontName",      "FontSize",       "FontBold", "FontItalic",
                                "FontUnderline", "FontStrikethru", "FontColor"};

// Cabecera, for instance, gives "CIEQCabeceraFontName" through "CIEQCabeceraFontColor".
QStringList ColumnasFuente(GrupoFuente g) {
    QStringList c;
    for (const char* s : kSufijos) c << QStringLiteral("CIEQ") + NombreGrupoFuente(g) + QLatin1String(s);
    return c;
}

// Columns 1 to 54 in the order of the table; the reader adds the queue order.
QStringList Columnas() {
    QStringList c;
    // The list is 35 font columns with a flag before each of the last two groups, then ten
    // settings, then one CIEQPosLinea per line position.
    c << ColumnasFuente(GrupoFuente::Indicativo) << ColumnasFuente(GrupoFuente::Cabecera)
      << ColumnasFuente(GrupoFuente::DatosQSO) << QStringLiteral("CIEQTextoUsuarioYdImpr")
      << ColumnasFuente(GrupoFuente::TextoUsuario) << QStringLiteral("CIEQAdicionalesYdImpr")
      << ColumnasFuente(GrupoFuente::Adicionales);
    for (const char* n :
         {"CIEQTipoEtiq", "CIEQUltimaLinea", "CIEQIngles", "CIEQSoloMHz", "CIEQTextoUsuario", "CIEQComentarioYdImpr",
          "CIEQImprLocPropio", "CIEQImprLocCorr", "CIEQImprPropa", "CIEQFmtoEtiq"})
        c << QLatin1String(n);
    for (int k = 1; k <= kNroPosLineas; ++k) c << QStringLiteral("CIEQPosLinea%1").arg(k);
    return c;
}

const QStringList& ColumnasGuardadas() {
    // The list is built once, on first use, and shared by the reader and the writer.
    static const QStringList c = Columnas();
    return c;
}

// Reads the row's values in the order of Columnas(), so reading and writing
// share one list and cannot drift apart.
class Lector {
public:
    explicit Lector(const db::Statement& st) : st_(st) {}
    // Each call takes the next column, so the calls must follow the order of Columnas() exactly.
    QVariant Valor() { return st_.value(i_++); }
    QString Texto() { return Valor().toString(); }
    qint16 Entero() { return static_cast<qint16>(Valor().toLongLong()); }
    qint32 Largo() { return static_cast<qint32>(Valor().toLongLong()); }
    // Any nonzero stored value reads as true.
    bool SiNo() { return Valor().toLongLong() != 0; }
    double Doble() { return Valor().toDouble(); }
    FuenteGrupo Fuente() {
        FuenteGrupo f;
        f.FontName = Texto();
        f.FontSize = Entero();
        f.FontBold = SiNo();
        f.FontItalic = SiNo();
        f.FontUnderline = SiNo();
        f.FontStrikethru = SiNo();
        f.FontColor = Largo();
        return f;
    }

private:
    const db::Statement& st_;
    int i_ = 0;
};

void AnyadirFuente(QVariantList& v, const FuenteGrupo& f) {
    v << db::nonNullText(f.FontName) << f.FontSize << f.FontBold << f.FontItalic << f.FontUnderline << f.FontStrikethru
      << f.FontColor;
}

// Codes count from 1 in the order of the keys: the text of the third key gives 3. A text matching
// no key gives nunca.
qint16 CodigoPorTextos(const QString& texto, std::initializer_list<const char*> claves, qint16 nunca) {
    qint16 codigo = 1;
    for (const char* clave : claves) {
        if (texto == ObtenerTexto(QLatin1String(clave))) return codigo;
        ++codigo;
    }
    return nunca;
}

}  // namespace

QString NombreGrupoFuente(GrupoFuente grupo) {
    switch (grupo) {
        case GrupoFuente::Indicativo:
            return QStringLiteral("Indicativo");
        case GrupoFuente::Cabecera:
            return QStringLiteral("Cabecera");
        case GrupoFuente::DatosQSO:
            return QStringLiteral("DatosQSO");
        case GrupoFuente::TextoUsuario:
            return QStringLiteral("TextoUsuario");
        case GrupoFuente::Adicionales:
            return QStringLiteral("Adicionales");
    }
    // A value outside the enum gives an empty name.
    return {};
}

std::optional<ConfigQSL> LeerConfigQSL() {
    // CICQOrden comes after every listed column, so the reader takes it last.
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT ") + ColumnasGuardadas().join(QStringLiteral(", ")) +
                                                QStringLiteral(", CICQOrden FROM ConfigQSL"));
    // No row in ConfigQSL gives no value.
    if (!st.step()) return std::nullopt;
    Lector l(st);
    ConfigQSL c;
    c.Fuente(GrupoFuente::Indicativo) = l.Fuente();
    c.Fuente(GrupoFuente::Cabecera) = l.Fuente();
    c.Fuente(GrupoFuente::DatosQSO) = l.Fuente();
    c.TextoUsuarioYdImpr = l.SiNo();
    c.Fuente(GrupoFuente::TextoUsuario) = l.Fuente();
    c.AdicionalesYdImpr = l.SiNo();
    c.Fuente(GrupoFuente::Adicionales) = l.Fuente();
    c.TipoEtiq = l.Entero();
    c.UltimaLinea = l.SiNo();
    c.Ingles = l.SiNo();
    c.SoloMHz = l.SiNo();
    c.TextoUsuario = l.Texto();
    c.ComentarioYdImpr = l.SiNo();
    c.ImprLocPropio = l.Entero();
    c.ImprLocCorr = l.Entero();
    c.ImprPropa = l.Entero();
    c.FmtoEtiq = l.Entero();
    // One value is read per element of PosLinea, which must match the number of CIEQPosLinea
    // columns.
    for (double& p : c.PosLinea) p = l.Doble();
    c.Orden = l.Texto();
    return c;
}

void TerminarSinConfigQSL() {
    vb::MsgBox(QStringLiteral("Configuration data record not found"), vb::vbCritical | vb::vbOKOnly,
               QStringLiteral("Configuration error"));
    TerminarPrograma();
}

ConfigQSL LeerConfigQSLOTerminar() {
    std::optional<ConfigQSL> c = LeerConfigQSL();
    // Without a settings row the program is ended.
    if (!c) TerminarSinConfigQSL();
    return *c;
}

void EscribirConfigQSL(const ConfigQSL& c) {
    QVariantList v;
    AnyadirFuente(v, c.Fuente(GrupoFuente::Indicativo));
    AnyadirFuente(v, c.Fuente(GrupoFuente::Cabecera));
    AnyadirFuente(v, c.Fuente(GrupoFuente::DatosQSO));
    v << c.TextoUsuarioYdImpr;
    AnyadirFuente(v, c.Fuente(GrupoFuente::TextoUsuario));
    v << c.AdicionalesYdImpr;
    AnyadirFuente(v, c.Fuente(GrupoFuente::Adicionales));
    // The values follow Columnas() position by position, to match the placeholders built below.
    v << c.TipoEtiq << c.UltimaLinea << c.Ingles << c.SoloMHz << db::nonNullText(c.TextoUsuario) << c.ComentarioYdImpr
      << c.ImprLocPropio << c.ImprLocCorr << c.ImprPropa << c.FmtoEtiq;
    for (double p : c.PosLinea) v << p;
    QStringList asignaciones;
    for (const QString& col : ColumnasGuardadas()) asignaciones << col + QStringLiteral(" = ?");
    // The UPDATE has no WHERE, so it sets every row of ConfigQSL. CICQOrden is left untouched
    // here.
    BDConfig.execute(QStringLiteral("UPDATE ConfigQSL SET ") + asignaciones.join(QStringLiteral(", ")), v);
}

void EscribirOrdenCola(const QString& orden) {
    // Any code other than "F" or "I" is stored as "B", the same reading OrdenDeCodigo gives.
    const QString guardado = orden == QLatin1String("F") || orden == QLatin1String("I") ? orden : QStringLiteral("B");
    BDConfig.execute(QStringLiteral("UPDATE ConfigQSL SET CICQOrden = ?"), {guardado});
}

qint16 CodigoImprLocPropio(const QString& texto) {
    // The three keys give codes 1, 2 and 3, and any other text gives kImprLocPropioNunca.
    return CodigoPorTextos(texto, {"Siempre", "SoloEnV-U-SHF", "EnV-U-SHFSiNoHabitual"}, kImprLocPropioNunca);
}

qint16 CodigoImprLinea(const QString& texto) {
    return CodigoPorTextos(texto, {"Siempre", "SoloEnV-U-SHF"}, kImprNunca);
}

// This is the reverse of CodigoImprLocPropio. Any code that is not one of the three constants
// gives the "Nunca" key.
QString ClaveImprLocPropio(qint16 codigo) {
    switch (codigo) {
        case kImprSiempre:
            return QStringLiteral("Siempre");
        case kImprSoloVHF:
            return QStringLiteral("SoloEnV-U-SHF");
        case kImprVHFSiNoHabitual:
            return QStringLiteral("EnV-U-SHFSiNoHabitual");
        default:
            return QStringLiteral("Nunca");
    }
}

// This is the reverse of CodigoImprLinea, with the "Nunca" key for any other code.
QString ClaveImprLinea(qint16 codigo) {
    switch (codigo) {
        case kImprSiempre:
            return QStringLiteral("Siempre");
        case kImprSoloVHF:
            return QStringLiteral("SoloEnV-U-SHF");
        default:
            return QStringLiteral("Nunca");
    }
}
