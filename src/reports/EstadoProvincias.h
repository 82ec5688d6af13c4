#pragma once

#include <QString>

struct OpcionesResumen;
class ListaDeCuadriculas;

// Award status by Spanish province (the kind "Provincias"): the contacts
// with Spanish stations in the fields IL, IM, IN, JM and JN, placed in their
// province by the six-character locator (table TPEA of tablas.mdb); per
// province its contacts, confirmations and first contact, in code order
// through the scratch table TPEA of work.mdb, 57 provinces to a page, then
// the totals. A contact the table does not place is passed over; one in a
// square of several provinces is reported with CBAvisar. False (after
// telling the user) when the selection is empty.
bool ResumenProvincias(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas);
