#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The print format of an address block, as envelopes and address labels
// keep it in the settings row: six elements (call sign, name, three address
// lines, country), each with a print flag and a font. Envelopes store theirs
// under the column prefix CID, address labels under CIED; the two never
// touch each other's columns.
namespace direcc {

enum Elemento { EIndicativo, ENombre, ELinea1, ELinea2, ELinea3, EPais };
inline constexpr int kElementos = 6;
inline constexpr int kAtributos = 8;

// One element: whether it is printed, and its font. An empty FontName means
// no font was ever chosen: the sample keeps its label's own font and the
// font dialog opens without a preset.
struct FormatoElemento {
    bool YdImpr = false;
    QString FontName;
    qint16 FontSize = 0;  // whole points
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikethru = false;
    qint32 FontColor = 0;  // red in the low byte, green, blue; 0 is black

    friend bool operator==(const FormatoElemento&, const FormatoElemento&) = default;
};

struct FormatoDireccion {
    std::array<FormatoElemento, kElementos> e;

    FormatoElemento& operator[](int i) { return e[size_t(i)]; }
    const FormatoElemento& operator[](int i) const { return e[size_t(i)]; }
    std::array<bool, kElementos> Flags() const;
    friend bool operator==(const FormatoDireccion&, const FormatoDireccion&) = default;
};

enum class Prefijo { Sobre, Etiqueta };  // CID, CIED

// The column stem of an element: "Indicativo", "Nombre", "Linea1", ...
QString NombreElemento(int elemento);
// The 48 format columns of a prefix; element e and attribute a at 8e + a.
QStringList ColumnasFormato(Prefijo prefijo);

// Whole points from a size of the font dialog: the nearest whole number, a
// half to the even one (10.5 is 10, 11.5 is 12).
qint16 RedondearTamanyo(double puntos);

// What the load of a window reads from the settings row: the call sign, the
// own name and one own address (main or secondary) in element order, the
// format, and for address labels the sheet type and the last-row rule.
// A Null column reads as an empty text, off or 0.
struct FilaFormato {
    std::array<QString, kElementos> textos;
    FormatoDireccion formato;
    qint16 TipoEtiq = 0;
    bool UltimaLinea = false;
};

// The one SELECT of the load: 54 columns for envelopes, 56 for address
// labels, read by position. None when the settings row is missing.
std::optional<FilaFormato> LeerFormatoDireccion(Prefijo prefijo, bool direccionPrincipal);
// The same, ending the program with "Configuration data record not found"
// when the row is missing.
FilaFormato CargarFormatoDireccion(Prefijo prefijo, bool direccionPrincipal);
void TerminarSinConfiguracion();

// The address-label format window also stores the sheet type and the
// last-row rule.
struct HojaFormato {
    qint16 TipoEtiq = 0;
    bool UltimaLinea = false;
};

// Writes all 48 columns of the prefix in one statement: the print flags as
// given (the format windows' check boxes), the fonts from the format, and
// for address labels the sheet type and the last-row rule when given.
void GuardarFormatoDireccion(Prefijo prefijo, const FormatoDireccion& formato,
                             const std::array<bool, kElementos>& imprimir,
                             const std::optional<HojaFormato>& hoja = std::nullopt);

}  // namespace direcc
