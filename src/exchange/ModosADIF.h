#pragma once

#include <QString>

// The modes of ADIF files against the modes the log keeps (the mode list of
// the tables: SSB, CW, FT4, OLIV...). ADIF names a mode by MODE and, for
// many digital ones, a SUBMODE under it (FT4 is MFSK with the submode FT4);
// older files write a submode as the MODE itself (PSK31).

// The mode a record's MODE and SUBMODE (either empty) give in the log: the
// submode's when it names a mode of the list, directly or through its ADIF
// mode (USB is SSB), else the mode's by the same rule, else the MODE as
// written in capitals (the log's column then keeps its first characters).
QString ModoDeADIF(const QString& modo, const QString& submodo);

// How a stored mode is written. `modo` and `submodo` are names of the ADIF
// enumeration (the submode empty where ADIF has none); a stored text that
// names no mode ADIF knows is given back in `propio` alone, for a field of
// the program's own, so that the file stays valid ADIF.
struct ModoEnADIF {
    QString modo, submodo, propio;
};
ModoEnADIF ModoAADIF(const QString& guardado);

// The tag of the program's own field that carries such a mode.
inline constexpr const char* kTagModoPropio = "APP_MAREL_MODE";
