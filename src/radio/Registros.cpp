#include "radio/Registros.h"

#include <QDateTime>
#include <QLabel>

#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Recordset.h"
#include "db/Statement.h"
#include "entry/WPrincipal.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"

qint32 ObtenerUltimoRegistro() {
    if (UltimoNroRegistro != 0) return UltimoNroRegistro;
    db::Statement& st = BDLog.cached(QStringLiteral("SELECT NroRegistro FROM Log ORDER BY NroRegistro DESC LIMIT 1"));
    const qint32 n = st.step() ? static_cast<qint32>(st.value(0).toLongLong()) : 0;
    st.reset();
    return n;
}

bool ExisteRegistro(qint32 NroRegistro) {
    db::Statement& st = BDLog.cached(QStringLiteral("SELECT FechaHora FROM Log WHERE NroRegistro = ?"));
    st.bind(1, NroRegistro);
    const bool hay = st.step();
    st.reset();
    return hay;
}

void RellenarCamposNulos(db::Recordset& rs) {
    for (int i = 0; i < rs.fieldCount(); ++i) {
        if (!rs.field(i).isNull()) continue;
        switch (rs.fieldType(i)) {
            case db::FieldType::Byte:
            case db::FieldType::Integer:
            case db::FieldType::Long:
            case db::FieldType::Single:
            case db::FieldType::Double:
                rs.setField(i, 0);
                break;
            case db::FieldType::Counter:
                break;  // the engine numbers the row
            case db::FieldType::DateTime:
                rs.setField(i, db::parseStoredDate(QString::fromLatin1(db::kEmptyDate)));
                break;
            case db::FieldType::YesNo:
                rs.setField(i, false);
                break;
            case db::FieldType::Text:
            case db::FieldType::Memo:
                rs.setField(i,
                            rs.fieldName(i).toUpper() == QLatin1String("ESTACION") ? QStringLiteral(" ") : QString());
                break;
        }
    }
}

void MostrarSiguienteRegistro() {
    vb::Instance<WPrincipal>()
        .Control<QLabel>(QStringLiteral("LVRegNo"))
        ->setText(QLatin1Char(' ') + QString::number(ObtenerUltimoRegistro() + 1));
}

void FinalizarImportacion() {
    vb::MsgBox(ObtenerTexto(QStringLiteral("ImportOK")), vb::vbExclamation, ObtenerTexto(QStringLiteral("Atencion")));
    UltimoNroRegistro = 0;
    MostrarSiguienteRegistro();
}
