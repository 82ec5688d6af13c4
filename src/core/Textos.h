#pragma once

#include <QString>
#include <QStringList>

// The text of a key in the current language; an empty text for a key that
// is not there. Ends the program when the language is not 1, 2 or 3.
QString ObtenerTexto(const QString& clave);

// The key's texts in the three languages, those that are not empty: what
// the program stored in one language and must recognise in any other.
QStringList TextosEnTodosLosIdiomas(const QString& clave);

// The text of a key where the texts may be out of reach (no language read
// yet, tablas.mdb closed or damaged): `porDefecto` then, and never an
// error or the end of the program.
QString TextoOPorDefecto(const QString& clave, const QString& porDefecto);

// The language stored in the settings row; ends the program when the row is
// missing.
int LeerIdioma();

// Sets FicheroAyuda from the language.
void EstablecerFicheroAyuda();

// Texts are read once per language; a new tablas.mdb (tests, repairs)
// must drop what was read.
void VaciarCacheTextos();
