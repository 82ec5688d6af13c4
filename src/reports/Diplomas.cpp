#include "reports/Diplomas.h"

#include "core/Globales.h"
#include "db/Statement.h"

void CargarDiplomas() {
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT DescCorta FROM Diplomas ORDER BY rowid"));
    DiplomaDescCorta.fill(QString());
    for (int n = 1; n < static_cast<int>(DiplomaDescCorta.size()) && st.step(); ++n)
        DiplomaDescCorta[n] = st.value(0).toString();
}
