#include "settings/OrdenCampos.h"

#include <QWidget>

#include <algorithm>
#include <vector>

#include "core/Globales.h"
#include "core/Programa.h"
#include "db/Statement.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"

namespace {

constexpr const char* kCampos[] = {"MEFecha",         "MEHora",       "TBIndicativo", "TBControlEnv", "TBControlRec",
                                   "TBFrecuencia",    "TBFrecDown",   "CModo",        "CBSWL",        "CQSLE",
                                   "CQSLR",           "CTipoPropa",   "TBLocator",    "TBNombre",     "TBPoblacion",
                                   "TBObservaciones", "CQSOCompleto", "MEHoraFin",    "CBRandom",     "TBMiIndicativo",
                                   "TBMiLocator",     "TBQSLManager", "TBOutPwr",     "TBRig"};

}  // namespace

void AplicarOrdenCampos(vb::Form& ventana) {
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT NroOrden FROM OrdenCampos ORDER BY rowid"));
    struct Lugar {
        qint64 orden;
        int campo;
    };
    std::vector<Lugar> lugares;
    for (int k = 0; k < static_cast<int>(std::size(kCampos)) && st.step(); ++k)
        lugares.push_back({st.value(0).toLongLong(), k});
    if (lugares.empty()) {
        vb::MsgBox(QStringLiteral("Configuration data record not found"), vb::vbCritical,
                   QStringLiteral("Configuration error"));
        TerminarPrograma();
    }
    std::stable_sort(lugares.begin(), lugares.end(), [](const Lugar& a, const Lugar& b) { return a.orden < b.orden; });
    QWidget* anterior = nullptr;
    for (const Lugar& l : lugares) {
        QWidget* campo = ventana.Control<QWidget>(QString::fromLatin1(kCampos[l.campo]));
        if (anterior) QWidget::setTabOrder(anterior, campo);
        anterior = campo;
    }
}
