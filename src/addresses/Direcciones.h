#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The address book, table Direcc of direcc.mdb: one entry per correspondent,
// twelve text columns, identified by call sign and name together. Nothing
// keeps that pair unique, so the windows tell twin entries apart by their
// row.

inline constexpr int kCamposDirecc = 12;
using CamposDirecc = std::array<QString, kCamposDirecc>;

// The columns in the table's order, and the characters each accepts.
extern const std::array<const char*, kCamposDirecc> kColumnasDirecc;
extern const std::array<int, kCamposDirecc> kLongitudesDirecc;

// The call sign of the entry that comes with the address book; it may be
// viewed and printed but never modified or deleted.
inline constexpr const char* kEntradaIncorporada = "XX9XX";

struct EntradaDirecc {
    qint64 Id = 0;        // the row
    CamposDirecc Campos;  // a Null column reads as the empty text
};

// The entry of a row, when that row still carries the call sign and name
// given (letter case aside); otherwise, or with id 0, the first entry of that
// call sign and name in stored order. Nothing when there is none.
std::optional<EntradaDirecc> LeerEntradaDirecc(qint64 id, const QString& indicativo, const QString& nombre);

// Stores a new entry (every column a text, never Null) and returns its row.
qint64 AnyadirEntradaDirecc(const CamposDirecc& campos);
// Overwrites / deletes the entry of a row; false when the row is gone.
bool ModificarEntradaDirecc(qint64 id, const CamposDirecc& campos);
bool BorrarEntradaDirecc(qint64 id);

struct FilaBusquedaDirecc {
    qint64 Id = 0;
    QString Indicativo;
    QString Nombre;
};

// The search pattern of a typed text: the text without its leading and
// trailing spaces, anywhere in the column. The pattern characters typed
// ("*", "?", "#", "[...]") keep their meaning.
QString PatronBusquedaDirecc(const QString& texto);

// The entries whose call sign (porIndicativo) or name matches the pattern,
// letter case ignored, ordered by that column and then by row.
std::vector<FilaBusquedaDirecc> BuscarEntradasDirecc(const QString& patron, bool porIndicativo);
