// The help menu: the help window's contents, its keyword search and its
// page on using the help, and the three web pages in the desktop's browser.

#include "core/Web.h"
#include "entry/WPrincipal.h"
#include "platform/Help.h"

void WPrincipal::IndiceAyuda_Click() { vb::ShowHelpContents(); }

void WPrincipal::BuscarAyuda_Click() { vb::ShowHelpSearch(); }

void WPrincipal::ComoUsarLaAyuda_Click() { vb::ShowHelpOnHelp(); }

void WPrincipal::SitioWeb_Click() { AbrirPaginaWeb(DireccionWeb(QStringLiteral("SitioWeb"))); }

void WPrincipal::ComunidadUsuarios_Click() { AbrirPaginaWeb(DireccionWeb(QStringLiteral("ComunidadUsuarios"))); }

void WPrincipal::SitioWebXX9XX_Click() { AbrirPaginaWeb(DireccionWeb(QStringLiteral("SitioWebXX9XX"))); }
