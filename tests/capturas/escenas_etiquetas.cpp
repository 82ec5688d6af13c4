// The address-label windows: the label layout, the labels of the main
// address and the labels of a typed address, each with its sample label.

#include <QLineEdit>

#include "Capturas.h"
#include "addresses/TraspasoDirecc.h"
#include "addresses/WConfigImprEtiqDirecc.h"
#include "addresses/WImprEtiqDirecc.h"
#include "addresses/WImprEtiqDireccLibre.h"
#include "core/Globales.h"
#include "platform/Form.h"

ESCENA(etiquetas) {
    // Stored before any of the three windows opens, so each is shown after the main address and
    // the CIED label format are set.
    BDConfig.execute(QStringLiteral(
        "UPDATE Configuracion SET IndicativoPrincipal = 'EA4XYZ', Nombre = 'Luis Martínez', "
        "DirPcpalLinea1 = 'Calle Mayor, 12', DirPcpalLinea2 = '28013 Madrid', DirPcpalLinea3 = '', "
        "DirPcpalPais = 'SPAIN', CIEDTipoEtiq = 3, CIEDUltimaLinea = 0, CIEDIndicativoFontSize = 14, "
        "CIEDNombreFontName = 'Times New Roman', CIEDNombreFontSize = 11, CIEDNombreFontItalic = 1, "
        "CIEDPaisFontColor = 8388608, CIEDLinea3YdImpr = 0"));
    e.FotoModal(QStringLiteral("etiquetas-formato"), [] { vb::Instance<WConfigImprEtiqDirecc>().ShowModal(); });
    // Set after the layout picture and before the main-address label window opens.
    ImprDirPcpal = true;
    AccionDirecc.clear();
    e.FotoModal(QStringLiteral("etiquetas-principal"), [] { vb::Instance<WImprEtiqDirecc>().ShowModal(); });
    e.FotoModal(
        QStringLiteral("etiquetas-libre"), [] { vb::Instance<WImprEtiqDireccLibre>().ShowModal(); },
        [](QWidget* w) {
            auto& libre = *static_cast<WImprEtiqDireccLibre*>(w);
            libre.TBIndicativo->setText(QStringLiteral("F6ABC"));
            libre.TBNombre->setText(QStringLiteral("Jean Dupont"));
            libre.TBLinea1->setText(QStringLiteral("3, rue de la Gare"));
            libre.TBLinea2->setText(QStringLiteral("67000 Strasbourg"));
            libre.TBPais->setText(QStringLiteral("FRANCE"));
        });
}
