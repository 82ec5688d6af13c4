#pragma once

#include <QString>

#include <array>
#include <optional>

// The QSL label settings: the one row of table ConfigQSL in config.mdb. No
// global copy exists; each window that needs the settings reads the row when
// it opens and keeps its own copy.

// The seven font values of one group of label texts. An empty FontName means
// the group has no font of its own: its sample texts keep the font they were
// drawn with.
struct FuenteGrupo {
    QString FontName;
    qint16 FontSize = 0;  // whole points
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikethru = false;
    qint32 FontColor = 0;  // RGB value, red in the low byte; 0 is black

    bool operator==(const FuenteGrupo&) const = default;
};

// The five font groups, in the order of their columns.
enum class GrupoFuente { Indicativo, Cabecera, DatosQSO, TextoUsuario, Adicionales };
inline constexpr int kNroGruposFuente = 5;
// The column stem of a group: "Indicativo", "Cabecera", ...
QString NombreGrupoFuente(GrupoFuente grupo);

// Label-sheet types as stored: the three fixed sheets and the user sheet.
inline constexpr qint16 kTipoEtiqUsuario = 999;

// The print rules of the own locator (1-4) and of the partner's locator and
// the propagation line (1-3).
enum ImprLinea : qint16 {
    kImprSiempre = 1,
    kImprSoloVHF = 2,         // only for a contact above 30 MHz
    kImprVHFSiNoHabitual = 3  // own locator only: above 30 MHz and not the usual locator
};
inline constexpr qint16 kImprLocPropioNunca = 4;
inline constexpr qint16 kImprNunca = 3;  // partner's locator and propagation

// The label formats (CIEQFmtoEtiq), which are also the settings dialog's tabs.
inline constexpr qint16 kFormatoRejilla = 0;
inline constexpr qint16 kFormatoLibre = 1;

inline constexpr int kNroPosLineas = 7;

// Columns 1 to 55 of the row: what the settings dialog and the queue window
// read. The user sheet (columns 56 to 64) is read and written by the
// label-sheet geometry (qsl/GeometriaEtiquetas.h).
struct ConfigQSL {
    std::array<FuenteGrupo, kNroGruposFuente> Fuentes;
    bool TextoUsuarioYdImpr = false;
    bool AdicionalesYdImpr = false;
    qint16 TipoEtiq = 1;
    bool UltimaLinea = false;
    bool Ingles = true;
    bool SoloMHz = false;
    QString TextoUsuario;  // a stored Null reads as the empty text
    bool ComentarioYdImpr = false;
    qint16 ImprLocPropio = kImprSiempre;
    qint16 ImprLocCorr = kImprSiempre;
    qint16 ImprPropa = kImprSiempre;
    qint16 FmtoEtiq = kFormatoRejilla;
    // Twips: in the grid format the distance of each vertical line from the
    // first (the first is 0); in the free format the five underline lengths,
    // then 0 and 0.
    std::array<double, kNroPosLineas> PosLinea{};
    // Queue order: "F" date and time, "I" call sign, anything else band.
    QString Orden = QStringLiteral("F");

    FuenteGrupo& Fuente(GrupoFuente g) { return Fuentes[static_cast<int>(g)]; }
    const FuenteGrupo& Fuente(GrupoFuente g) const { return Fuentes[static_cast<int>(g)]; }
    bool operator==(const ConfigQSL&) const = default;
};

// The row as stored; no value when the table has no row.
std::optional<ConfigQSL> LeerConfigQSL();

// The row as stored. A missing row is fatal: "Configuration data record not
// found" and the end of the program, as every window that needs the settings
// expects.
ConfigQSL LeerConfigQSLOTerminar();

// The fatal message of a missing ConfigQSL row, then the end of the program.
[[noreturn]] void TerminarSinConfigQSL();

// Stores columns 1 to 54 (everything but the queue order) in one edit of the
// row: the settings dialog's save writes through it.
void EscribirConfigQSL(const ConfigQSL& config);

// Stores the queue order alone ("F", "I"; any other order is stored as "B"):
// the queue window's order change writes through it.
void EscribirOrdenCola(const QString& orden);

// The codes of the print rules from the texts of the settings dialog's lists,
// which are the texts of the keys "Siempre", "SoloEnV-U-SHF",
// "EnV-U-SHFSiNoHabitual" and "Nunca" in the current language: the first
// match wins, any other text is the never code.
qint16 CodigoImprLocPropio(const QString& texto);
qint16 CodigoImprLinea(const QString& texto);  // partner's locator and propagation
// The key of the list entry that shows a stored code; a code out of range
// shows the never entry.
QString ClaveImprLocPropio(qint16 codigo);
QString ClaveImprLinea(qint16 codigo);
