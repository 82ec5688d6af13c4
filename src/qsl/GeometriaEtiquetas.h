#pragma once

#include <QPointF>
#include <QString>

#include <optional>

// Where the labels lie on a sheet of label stock: three fixed sheet types
// built into the program and one user sheet that the user enters in
// millimetres. QSL labels and address labels share the types and the
// conversion; each family keeps its own user sheet.

// The geometry of the sheet in force, in twips from the page's top-left
// corner.
struct GeometriaHoja {
    double MargenIzq = 0;  // x of the left edge of the first column
    double MargenSup = 0;  // y of the top edge of the first row
    qint16 NroEtiqH = 0;   // labels across
    qint16 NroEtiqV = 0;   // labels down
    double Alto = 0;
    double Ancho = 0;
    double SepH = 0;  // gap between two labels of a row
    double SepV = 0;  // gap between two rows
    bool PapContinuo = false;

    bool operator==(const GeometriaHoja&) const = default;
};

// The user sheet as stored, lengths in millimetres.
struct GeometriaUsuario {
    float MargenIzq = 0;
    float MargenSup = 0;
    qint16 NroEtiqH = 0;
    qint16 NroEtiqV = 0;
    float Alto = 0;
    float Ancho = 0;
    float SepH = 0;
    float SepV = 0;
    bool PapContinuo = false;

    // Not defined yet: height, width and both counts are 0 (margins, gaps
    // and the paper do not count).
    bool Vacia() const { return Alto == 0 && Ancho == 0 && NroEtiqH == 0 && NroEtiqV == 0; }
    bool operator==(const GeometriaUsuario&) const = default;
};

// The label families whose user sheet is stored apart: QSL labels in
// ConfigQSL, address labels in Configuracion.
enum class FamiliaEtiquetas { QSL, Direccion };

// The family a label-sheet dialog's Tipo names: exactly "Direccion" is the
// address labels, any other text the QSL labels.
FamiliaEtiquetas FamiliaDeTipo(const QString& tipo);

// Exactly 56.7 twips to the millimetre for fixed and user sheets alike, not
// 1440 / 25.4.
inline constexpr double kTwipsPorMm = 56.7;

inline constexpr qint16 kNroTiposFijos = 3;

// The fixed sheet of type 1, 2 or 3; no value for any other number.
std::optional<GeometriaHoja> GeometriaFija(int tipo);

// The user sheet in twips: lengths times 56.7 in double precision, counts and
// paper copied.
GeometriaHoja ConvertirGeometriaUsuario(const GeometriaUsuario& usuario);

// The user sheet of a family as stored in its settings row. The caller has
// found the row already.
GeometriaUsuario LeerGeometriaUsuario(FamiliaEtiquetas familia);
// Stores the user sheet of a family in one edit of its settings row.
void EscribirGeometriaUsuario(FamiliaEtiquetas familia, const GeometriaUsuario& usuario);
// Whether the family's settings row exists.
bool HayFilaGeometriaUsuario(FamiliaEtiquetas familia);

// The text a window shows for a stored type: the text of "TipoEtiqUsuario"
// for 999, else of "TipoEtiq" followed by the number.
QString TextoTipoEtiq(int tipo);
// The type a shown text stands for: 1, 2 or 3 when it is the text of
// "TipoEtiq1", "TipoEtiq2" or "TipoEtiq3" (the lower number first), else 999.
qint16 TipoEtiqDeTexto(const QString& texto);

// The geometry of a shown type text: the fixed sheet it names, else the user
// sheet given, converted (empty or not). This is what the queue window does.
GeometriaHoja GeometriaDeTexto(const QString& texto, const GeometriaUsuario& usuario);

// The top-left corner of the label in column c and row r (from 1).
QPointF EsquinaEtiqueta(const GeometriaHoja& hoja, int columna, int fila);

// Paper of a sheet in millimetres: A4 for cut sheets, 8½ × 12 in fanfold for
// continuous paper.
struct TamanyoPapel {
    double Ancho = 0;
    double Alto = 0;
};
TamanyoPapel PapelDeHoja(bool continuo);

// Why a user sheet cannot be printed; no value when it can: at least one
// label each way, a size each way, and the whole sheet, up to the last label
// of the last row and column, on its paper. A wholly empty sheet passes: it
// means that no user sheet is defined.
enum class FalloGeometria { SinEtiquetas, EtiquetaSinTamanyo, NoCabeEnElPapel };
std::optional<FalloGeometria> ComprobarGeometriaUsuario(const GeometriaUsuario& usuario);

// Whether a sheet's measures can place labels: a size each way, and no
// margin or gap below 0. The fixed sheets have them; a user sheet stored by
// another program may not.
bool MedidasValidas(const GeometriaHoja& hoja);
