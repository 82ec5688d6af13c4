// The envelope windows: the envelope layout, the envelope of the main
// address and the envelope of a typed address, each with its sample.

#include <QLineEdit>

#include "Capturas.h"
#include "addresses/TraspasoDirecc.h"
#include "addresses/WConfigImprDirecc.h"
#include "addresses/WImprDirecc.h"
#include "addresses/WImprDireccLibre.h"
#include "core/Globales.h"
#include "platform/Form.h"

ESCENA(sobres) {
    // Stored before the layout window opens: the main address and the CID fields of the envelope
    // format.
    BDConfig.execute(QStringLiteral(
        "UPDATE Configuracion SET IndicativoPrincipal = 'EA4XYZ', Nombre = 'Luis Martínez', "
        "DirPcpalLinea1 = 'Calle Mayor, 12', DirPcpalLinea2 = '28013 Madrid', DirPcpalLinea3 = '', "
        "DirPcpalPais = 'SPAIN', CIDIndicativoFontSize = 18, CIDNombreFontName = 'Times New Roman', "
        "CIDNombreFontSize = 12, CIDNombreFontItalic = 1, CIDPaisFontColor = 8388608, CIDLinea3YdImpr = 0"));
    e.FotoModal(QStringLiteral("sobres-formato"), [] { vb::Instance<WConfigImprDirecc>().ShowModal(); });
    // Set after the layout picture and before the main-address envelope opens.
    ImprDirPcpal = true;
    AccionDirecc.clear();
    e.FotoModal(QStringLiteral("sobres-principal"), [] { vb::Instance<WImprDirecc>().ShowModal(); });
    e.FotoModal(
        QStringLiteral("sobres-libre"), [] { vb::Instance<WImprDireccLibre>().ShowModal(); },
        [](QWidget* w) {
            auto& libre = *static_cast<WImprDireccLibre*>(w);
            libre.TBIndicativo->setText(QStringLiteral("F6ABC"));
            libre.TBNombre->setText(QStringLiteral("Jean Dupont"));
            libre.TBLinea1->setText(QStringLiteral("3, rue de la Gare"));
            libre.TBLinea2->setText(QStringLiteral("67000 Strasbourg"));
            libre.TBPais->setText(QStringLiteral("FRANCE"));
        });
}
