#pragma once

#include <QString>

struct OpcionesResumen;
class ListaDeCuadriculas;

// The status of one user award from the references its contacts keep: per
// reference its contacts, confirmations and first contact, in reference
// order, 52 to a page, then the totals. "TPEA" and "DIE" count Spanish calls
// only, and "TPEA" places a contact without reference in the province of its
// locator. The references pass through the scratch table TPEA. False (after
// telling the user) when the selection is empty.
bool ResumenDiploma(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas);
