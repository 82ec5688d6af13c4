#pragma once

#include <QString>

#include <initializer_list>

// A choice stored as the text of one of `claves` in whatever language it was
// made in, as that key's text in the current language; any other text (a
// band, a mode) as it is. Keeps a stored choice by what it means.
QString EleccionEnIdioma(const QString& guardada, std::initializer_list<const char*> claves);
