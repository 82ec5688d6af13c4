// The settings dialogs of the main window's Settings menu: the program
// options, the carried fields and the entry order.

#include <QAction>

#include "Capturas.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "entry/WPrincipal.h"
#include "platform/Form.h"
#include "settings/WSelecArrastre.h"

ESCENA(opciones) {
    // A local clock one hour ahead of UTC in summer time, so that the
    // difference controls are in use.
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET HoraUTC = 0, DiferenciaUTC = 1, HorarioVerano = 1"));
    CargarConfiguracion();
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
