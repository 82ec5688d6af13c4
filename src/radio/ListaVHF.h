#pragma once

#include <QString>

// The VHF call-sign list, table vhf of the VHF database: replaced as a whole
// from a dBase file whose first two fields are CALL and DXCC_WAE.

enum class ResultadoActualizacionVHF {
    SinRegistros,  // the file holds no row: nothing changed
    FormatoMal,    // the first two fields are not CALL and DXCC_WAE: nothing changed
    Actualizada,   // the list now holds the file's rows
};

// Replaces the list in BDVhf with the rows of the dBase file at ruta, in the
// file's order, in one transaction. The file's size, header, fields and
// record flags are checked before anything is changed, so a refused,
// unreadable, cut or lengthened file leaves the old list whole (db::Error,
// or ErrorDbf for a spoilt file, reaches the caller). progreso, when
// given, is shown once the file has passed its checks and counts the rows;
// the caller unloads it.
class WEstado;
ResultadoActualizacionVHF ActualizarListaVHF(const QString& ruta, WEstado* progreso = nullptr);

// The list's entry of the station whose base call is that of indicativo:
// shown in WDatosVHFDB, or "RegVHFDBNoExiste" when the list has none.
void MostrarEntradaVHF(const QString& indicativo);
