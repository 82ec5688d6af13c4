#pragma once

#include <QString>

// The notices of a new or unconfirmed square or entity on a band, from the
// counter tables of the log (locators, EntidadesDXCC).
enum class TipoAviso { Cuadricula, Entidad };

// The notice for a square (its four characters) or an entity (its code as
// decimal text) on a band, for a propagation class "T", "E" or "S"; empty
// when the square or entity is confirmed. Every value is bound.
QString CalcularAviso(TipoAviso tipo, const QString& valor, const QString& banda, const QString& clase);
