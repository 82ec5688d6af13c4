#include "reports/Diplomas.h"

#include <QLabel>
#include <QLineEdit>

#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Statement.h"
#include "platform/Form.h"
#include "platform/VB.h"

void CargarDiplomas() {
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT DescCorta FROM Diplomas ORDER BY rowid"));
    DiplomaDescCorta.fill(QString());
    for (int n = 1; n < static_cast<int>(DiplomaDescCorta.size()) && st.step(); ++n)
        DiplomaDescCorta[n] = st.value(0).toString();
}

void MostrarCamposDiplomas(vb::Form& ventana) {
    constexpr int kCajas = 10;
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT DescCorta FROM Diplomas ORDER BY Numero"));
    for (int k = 0; k < kCajas && st.step(); ++k) {
        const QString descCorta = st.value(0).toString();
        auto* rotulo = ventana.Control<QLabel>(QStringLiteral("LP"), 23 + k);
        auto* caja = ventana.Control<QLineEdit>(QStringLiteral("TB"), k);
        const bool enUso = !vb::Trim(descCorta).isEmpty();
        rotulo->setVisible(enUso);
        caja->setVisible(enUso);
        if (!enUso) continue;
        rotulo->setText(descCorta + QLatin1Char(':'));
        caja->setToolTip(ObtenerTexto(QStringLiteral("EntreReferencia")) + descCorta +
                         ObtenerTexto(QStringLiteral("EntreReferencia2")));
    }
}
