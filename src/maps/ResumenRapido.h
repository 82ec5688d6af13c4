#pragma once

// The quick summaries of the squares and entities chooser: the squares
// grouped by field, or the entities with prefix and name, under a page
// header, followed by their total.

#include <QStringList>

#include "maps/ResumenTexto.h"
#include "maps/SeleccionLocators.h"

// Body lines per page, after the four lines of the header.
inline constexpr int kLineasPorPaginaRapido = 56;

// The squares of one field on a line, 16 at most, separated by ",".
QStringList LineasCuadriculas(const QStringList& cuadriculas);
// The entity lines in character-code order, blank ones left out.
QStringList LineasEntidades(const QStringList& entidades);

// The whole summary of a selection; `lista` holds the selected squares or
// entity lines (an empty element, as the chooser leaves at the end, is not
// counted).
DocumentoResumen ComponerResumenRapido(const EleccionLocators& eleccion, const QStringList& lista);
