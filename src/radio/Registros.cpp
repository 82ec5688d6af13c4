/*
 * Looks up record numbers in the log, fills the empty fields of a pending row and shows the next
 * record number in the main window. ObtenerUltimoRegistro uses the global UltimoNroRegistro when
 * it is non-zero and otherwise asks the Log table. MostrarSiguienteRegistro shows that value plus
 * 1. FinalizarImportacion zeroes the global before showing the number, so the number shown after
 * an import comes from the table.
 */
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
    // A cached 0 counts as unknown, so an empty log is queried again on every call.
    if (UltimoNroRegistro != 0) return UltimoNroRegistro;
    db::Statement& st = BDLog.cached(QStringLiteral("SELECT NroRegistro FROM Log ORDER BY NroRegistro DESC LIMIT 1"));
    // No row means an empty log, which gives 0; the next number shown is then 1.
    const qint32 n = st.step() ? static_cast<qint32>(st.value(0).toLongLong()) : 0;
    // The statement is shared through BDLog's cache, so it is reset here and in ExisteRegistro
    // before its next use.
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

QVariant ValorDeRelleno(db::FieldType tipo, const QString& nombre) {
    switch (tipo) {
        case db::FieldType::Byte:
        case db::FieldType::Integer:
        case db::FieldType::Long:
        case db::FieldType::Single:
        case db::FieldType::Double:
            return 0;
        case db::FieldType::Counter:
            // An invalid QVariant tells RellenarCamposNulos to leave this field null.
            return {};  // the engine numbers the row
        case db::FieldType::DateTime:
            return db::parseStoredDate(QString::fromLatin1(db::kEmptyDate));
        case db::FieldType::YesNo:
            return false;
        case db::FieldType::Text:
        case db::FieldType::Memo:
            break;
    }
    // Text and Memo fields end here: one blank for a field named "Estacion" in any letter case,
    // since "estacion" upper-cases to "ESTACION", and an empty text for any other name.
    return nombre.toUpper() == QLatin1String("ESTACION") ? QStringLiteral(" ") : QString(QLatin1String(""));
}

void RellenarCamposNulos(db::Recordset& rs) {
    for (int i = 0; i < rs.fieldCount(); ++i) {
        if (!rs.field(i).isNull()) continue;
        const QVariant relleno = ValorDeRelleno(rs.fieldType(i), rs.fieldName(i));
        if (relleno.isValid()) rs.setField(i, relleno);
    }
}

void MostrarSiguienteRegistro() {
    vb::Instance<WPrincipal>()
        .Control<QLabel>(QStringLiteral("LVRegNo"))
        ->setText(QLatin1Char(' ') + QString::number(ObtenerUltimoRegistro() + 1));
}

void FinalizarImportacion(const QString& mensaje) {
    vb::MsgBox(mensaje.isEmpty() ? ObtenerTexto(QStringLiteral("ImportOK")) : mensaje, vb::vbExclamation,
               ObtenerTexto(QStringLiteral("Atencion")));
    // Zeroing the cache first makes ObtenerUltimoRegistro read the log, which includes the
    // imported rows.
    UltimoNroRegistro = 0;
    MostrarSiguienteRegistro();
}
