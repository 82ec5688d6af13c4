// The print options, the printer choice, the backup copies and the about
// window, each opened from its menu item over the main window.

#include <QAction>
#include <QApplication>

#include "Capturas.h"
#include "core/Globales.h"
#include "entry/WPrincipal.h"
#include "platform/Form.h"
#include "platform/Impresoras.h"
#include "settings/WCopiaSeguridad.h"

ESCENA(copia) {
    e.LogDeEjemplo(200);
    // Printers of a small office, whatever this machine has installed.
    vb::SetPrinterListProvider([] { return QStringList{"Oficina-Laser", "Etiquetas-Zebra", "PDF"}; });
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET Impresora = 'Etiquetas-Zebra', NroLineasLog = 60"));
    Impresora = QStringLiteral("Etiquetas-Zebra");
    WPrincipal& w = vb::Instance<WPrincipal>();
    w.Show();
    e.Esperar(300);
    e.FotoModal(QStringLiteral("copia-opciones-impresion"),
                [&w] { w.Item(QStringLiteral("OpcionesImpresion"))->trigger(); });
    e.FotoModal(QStringLiteral("copia-impresora"), [&w] { w.Item(QStringLiteral("SelecImpresora"))->trigger(); });

    // The backup dialog is modeless: it opens beside the main window.
    w.Item(QStringLiteral("CopiaSeguridad"))->trigger();
    WCopiaSeguridad& copia = vb::Instance<WCopiaSeguridad>();
    e.Esperar(300);
    e.Foto(&copia, QStringLiteral("copia-seguridad"));
    e.FotoPantalla(QStringLiteral("copia-seguridad-pantalla"));
    copia.Unload();

    // A few frames of the animation have gone by before the picture.
    e.FotoModal(
        QStringLiteral("copia-acercade"), [&w] { w.Item(QStringLiteral("AcercaDe"))->trigger(); },
        [&e](QWidget*) { e.Esperar(700); });
    vb::SetPrinterListProvider({});
}
