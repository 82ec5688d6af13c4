#pragma once

#include <QString>
#include <QStringList>

namespace vb {
class Form;
}

// Opens a web address in the desktop's default browser, without waiting.
// The address goes to the browser as one argument, never through a shell.
void AbrirPaginaWeb(const QString& direccion);

// The address of one of the Help menu's web pages: "SitioWeb" (the
// program's), "ComunidadUsuarios" (the users' community) or "SitioWebXX9XX"
// (its makers'), in English when Idioma is 2, else in Spanish. The addresses
// come from ayuda/web.tsv in the program folder, which a packager may change;
// an address without a scheme names a page of the language's help folder.
// Empty for a key the file does not hold.
QString DireccionWeb(const QString& clave);

// Linux has no system registry: every value reads as not there (an empty
// text), which is what the registry gives for a missing key.
QString LeerValorRegistro(const QString& clave, const QString& nombreValor);

// Asks for the name of a picture file to write ("BMP", "WMF" or "SVG"), starting in
// the folder used last time; remembers the folder chosen. Empty on cancel.
// Further kinds ("PNG") are offered after the first.
QString ElegirFicheroImagen(vb::Form& ventana, const QString& tipo, const QStringList& otrosTipos = {});
