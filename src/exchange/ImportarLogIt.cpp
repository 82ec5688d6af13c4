/*
 * Imports a Log-It dBase table through importacion::ImportarDbf, which receives the Importador
 * settings and Mapear as its row mapper. Mapear reports a bad date, a bad time or a missing call
 * but still maps the row. It folds the two remark fields into one and turns the one-letter mode
 * into a mode name. Locators are kept only when valid, and a lone "-" is read as no name or town.
 * Sent and received cards become "B" only for "Y".
 */
#include "exchange/ImportarLogIt.h"

#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/LectorDbf.h"
#include "exchange/ValoresImportacion.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"
#include "radio/Locators.h"

namespace {

QString Modo(const QString& letra) {
    // Both sidebands map to "SSB". The match is case-sensitive, and an unknown or empty letter
    // gives "".
    if (letra == QLatin1String("L") || letra == QLatin1String("U")) return QStringLiteral("SSB");
    if (letra == QLatin1String("C")) return QStringLiteral("CW");
    if (letra == QLatin1String("A")) return QStringLiteral("AM");
    if (letra == QLatin1String("F")) return QStringLiteral("FM");
    if (letra == QLatin1String("S")) return QStringLiteral("FSK");
    return QString("");
}

// A locator kept as the field holds it when it is one; nothing otherwise.
QString Locator(const LectorDbf& f, const char* campo) {
    const QString l = f.text(QLatin1String(campo));
    // The locator is kept exactly as the field holds it; it is not normalised.
    return EsLocatorValido(l) ? l : QString("");
}

// "-" stands for no name or town.
QVariant SalvoGuion(const LectorDbf& f, const char* campo) {
    const QVariant v = importacion::ComoTexto(f.field(QLatin1String(campo)));
    // Only a bare "-" is replaced; any other value, null included, is returned as ComoTexto gives
    // it.
    return v.toString() == QLatin1String("-") ? QVariant(QString("")) : v;
}

void Mapear(const LectorDbf& f, DestinoImportacion& d) {
    const QDate fecha = f.field(QStringLiteral("DATE")).toDate();
    if (!fecha.isValid()) d.ValorNoValido(QStringLiteral("DATE"), f.text(QStringLiteral("DATE")));
    const QString utc = f.text(QStringLiteral("UTC"));
    // UTC is "hhmm" made "hh:mm" from its first two and last two characters, so "0930" gives
    // "09:30".
    const QDateTime inicio = importacion::InicioContacto(fecha, utc.left(2) + QLatin1Char(':') + utc.right(2));
    // The size test catches short texts whose built time still looks valid: "12" gives "12:12".
    if (!inicio.isValid() || utc.size() < 4) d.ValorNoValido(QStringLiteral("UTC"), utc);
    // A missing call is reported, and the row is still mapped with whatever text the empty field
    // gives.
    if (f.isNull(QStringLiteral("CALL"))) d.ValorNoValido(QStringLiteral("CALL"), QString());

    QString observaciones = vb::Trim(f.text(QStringLiteral("REMARK1")));
    // REMARK2 is appended without a label.
    AnyadirAObservaciones(observaciones, QString(), f.text(QStringLiteral("REMARK2")));

    d.Poner(QStringLiteral("FechaHora"), inicio);
    d.Poner(QStringLiteral("Estacion"), NormalizarIndicativo(f.text(QStringLiteral("CALL"))));
    d.Poner(QStringLiteral("SuRST"), importacion::ComoTexto(f.field(QStringLiteral("SENT"))));
    d.Poner(QStringLiteral("MiRST"), importacion::ComoTexto(f.field(QStringLiteral("RECEIVED"))));
    // FREQ is read as a number; a null field converts to 0.
    d.Poner(QStringLiteral("Frecuencia"), f.field(QStringLiteral("FREQ")).toDouble());
    d.Poner(QStringLiteral("FrecDown"), 0.0);
    d.Poner(QStringLiteral("Modo"), Modo(f.text(QStringLiteral("MODE"))));
    d.Poner(QStringLiteral("SWL"), false);
    // Only an exact "Y" counts as a card, and it is always marked as bureau.
    d.Poner(QStringLiteral("QSLE"), f.text(QStringLiteral("QSL_SEND")) == QLatin1String("Y") ? QStringLiteral("B") : QString(""));
    d.Poner(QStringLiteral("QSLR"), f.text(QStringLiteral("QSL_RECEIV")) == QLatin1String("Y") ? QStringLiteral("B") : QString(""));
    d.Poner(QStringLiteral("Locator"), Locator(f, "QTH_LOCA"));
    d.Poner(QStringLiteral("Nombre"), SalvoGuion(f, "OPERATOR"));
    d.Poner(QStringLiteral("Poblacion"), SalvoGuion(f, "QTH"));
    d.Poner(QStringLiteral("Observacio"), observaciones);
    d.Poner(QStringLiteral("MiLocator"), Locator(f, "POS"));
    // No end-time field is read here: FinContacto gets the start and an empty time.
    d.Poner(QStringLiteral("HoraFin"), importacion::FinContacto(inicio, QString()));
    d.Poner(QStringLiteral("Random"), false);
    d.Poner(QStringLiteral("OutPwr"), importacion::ComoTexto(f.field(QStringLiteral("POWER"))));
    d.Poner(QStringLiteral("Rig"), importacion::ComoTexto(f.field(QStringLiteral("ANTENNA"))));
}

}  // namespace

void ImportLogIt_Click() {
    importacion::Importador imp;
    imp.habitual = QStringLiteral("\\logit\\data\\*.dbf");
    imp.extension = QStringLiteral("dbf");
    imp.claveFiltro = QStringLiteral("FicherosDbf");
    imp.programa = QStringLiteral("LogIt");
    imp.primerosCampos = {QStringLiteral("DATE"), QStringLiteral("UTC")};
    imp.claveFormatoMal = QStringLiteral("FormatoLogItMal");
    // Log-It's contacts carry the award columns, stored as empty texts.
    imp.columnas = importacion::ColumnasEstandar();
    // Ten award columns, Diploma1 to Diploma10, are added to the standard set.
    for (int n = 1; n <= 10; ++n) imp.columnas << QStringLiteral("Diploma%1").arg(n);
    for (const char* c : {"DATE", "UTC", "CALL", "SENT", "RECEIVED", "FREQ", "MODE", "QSL_SEND", "QSL_RECEIV",
                          "QTH_LOCA", "OPERATOR", "QTH", "REMARK1", "REMARK2", "POS", "POWER", "ANTENNA"})
        imp.camposLeidos << QLatin1String(c);
    // ImportarDbf drives the file choice and the reading, calling Mapear for each row.
    importacion::ImportarDbf(imp, Mapear);
}
