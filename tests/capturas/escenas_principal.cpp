// The main window with a log, and the language dialog over it.

#include <QAction>

#include "Capturas.h"
#include "entry/WPrincipal.h"
#include "platform/Form.h"

ESCENA(principal) {
    e.LogDeEjemplo(200);
    WPrincipal& w = vb::Instance<WPrincipal>();
    w.Show();
    e.Esperar(500);
    e.Foto(&w, QStringLiteral("principal"));
    e.FotoModal(QStringLiteral("principal-idioma"), [&w] { w.Item(QStringLiteral("OpcIdioma"))->trigger(); });
}
