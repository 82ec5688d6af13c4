// The settings dialogs of the main window's Settings menu: the program
// options, the carried fields and the entry order.

#include <QAction>

#include "Capturas.h"
#include "entry/WPrincipal.h"
#include "platform/Form.h"
#include "settings/WSelecArrastre.h"

ESCENA(opciones) {
    WPrincipal& w = vb::Instance<WPrincipal>();
    w.Show();
    e.Esperar(300);
    // The clock preview has ticked before the picture.
    e.FotoModal(
        QStringLiteral("opciones-programa"), [&w] { w.Item(QStringLiteral("OpcionesPrograma"))->trigger(); },
        [&e](QWidget*) { e.Esperar(600); });
    e.FotoModal(QStringLiteral("opciones-campos"), [] { vb::Instance<WSelecArrastre>().ShowModal(); });
    e.FotoModal(QStringLiteral("opciones-orden"), [&w] { w.Item(QStringLiteral("OrdenEntrada"))->trigger(); });
}
