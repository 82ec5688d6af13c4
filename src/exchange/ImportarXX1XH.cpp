/*
 * Imports one station's personal dBase logbook. ImportXX1XH_Click configures the Importador and
 * hands Mapear to ImportarDbf, which calls it for each row. Mapear reads the date, the start and
 * end times, call, frequency, mode, card flags, propagation, grid, notes and power. It reports
 * unreadable values through ValorNoValido but still fills the row, and it writes the station's own
 * call and locator as fixed values.
 */
#include "exchange/ImportarXX1XH.h"

#include <QDate>

#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/LectorDbf.h"
#include "exchange/ValoresImportacion.h"
#include "platform/VB.h"
#include "radio/Bandas.h"
#include "radio/Indicativos.h"
#include "radio/Locators.h"

namespace {

// A time "HH:MM" as the station wrote it, three known slips mended; empty
// for a text of another form or none, which stands for midnight.
QString HoraMinutos(const QString& texto) {
    // Only a five-character text with ':' in the middle passes. "9:30" is rejected and becomes
    // midnight, while "25:00" passes on and fails later in InicioContacto or FinContacto.
    if (texto.size() != 5 || texto[2] != QLatin1Char(':')) return QString();
    if (texto == QLatin1String("10:65")) return QStringLiteral("11:05");
    if (texto == QLatin1String("96:48")) return QStringLiteral("06:48");
    if (texto == QLatin1String("17:96")) return QStringLiteral("17:06");
    return texto;
}

// A card flag, a logical field: "B" when the card went.
QString Tarjeta(const LectorDbf& f, const char* campo, DestinoImportacion& d) {
    const QVariant v = f.field(QLatin1String(campo));
    // A null flag means no card. A non-logical value is reported, then still read with toBool.
    if (v.isNull()) return QString("");
    if (v.typeId() != QMetaType::Bool) d.ValorNoValido(QLatin1String(campo), v.toString());
    return v.toBool() ? QStringLiteral("B") : QString("");
}

void Mapear(const LectorDbf& f, DestinoImportacion& d) {
    const QDate fecha = f.field(QStringLiteral("DATE")).toDate();
    if (!fecha.isValid()) d.ValorNoValido(QStringLiteral("DATE"), f.text(QStringLiteral("DATE")));
    const QString hora = f.text(QStringLiteral("TIMES"));
    const QString hm = HoraMinutos(hora);
    // An empty or malformed start time is taken as midnight of the contact day.
    const QDateTime inicio = importacion::InicioContacto(fecha, hm.isEmpty() ? QStringLiteral("00:00") : hm);
    if (!inicio.isValid()) d.ValorNoValido(QStringLiteral("TIMES"), hora);
    const QString horaFin = f.text(QStringLiteral("TIMEE"));
    // Without an end time the end is the contact's day at midnight.
    const QDateTime fin = importacion::FinContacto(inicio, HoraMinutos(horaFin));
    if (!fin.isValid()) d.ValorNoValido(QStringLiteral("TIMEE"), horaFin);

    const QVariant indicativo = f.field(QStringLiteral("CALLSIGN"));
    // A null call is written as "Missing!", and the row is then marked SWL.
    const QString estacion = indicativo.isNull() ? QStringLiteral("Missing!") : NormalizarIndicativo(indicativo.toString());
    double frecuencia = 0;
    // frecuencia starts at 0. A field that NumeroDeCampo cannot read is reported.
    if (!NumeroDeCampo(f.field(QStringLiteral("FREQUENCY")), frecuencia))
        d.ValorNoValido(QStringLiteral("FREQUENCY"), f.text(QStringLiteral("FREQUENCY")));
    const QString prop = f.text(QStringLiteral("PROP"));
    const QString p = vb::Trim(prop).toUpper();
    const QString locator = f.text(QStringLiteral("GRID"));
    QString observaciones = vb::Trim(f.text(QStringLiteral("NOTES")));
    AnyadirAObservaciones(observaciones, QStringLiteral("PWR: "), f.text(QStringLiteral("PWR")));

    d.Poner(QStringLiteral("FechaHora"), inicio);
    d.Poner(QStringLiteral("Estacion"), estacion);
    d.Poner(QStringLiteral("SuRST"), importacion::ComoTexto(f.field(QStringLiteral("TX"))));
    d.Poner(QStringLiteral("MiRST"), importacion::ComoTexto(f.field(QStringLiteral("RX"))));
    d.Poner(QStringLiteral("Frecuencia"), frecuencia);
    d.Poner(QStringLiteral("FrecDown"), 0.0);
    d.Poner(QStringLiteral("Modo"), EmisionAModo(f.text(QStringLiteral("MODE"))));
    d.Poner(QStringLiteral("SWL"), indicativo.isNull());
    d.Poner(QStringLiteral("QSLE"), Tarjeta(f, "QSLTX", d));
    d.Poner(QStringLiteral("QSLR"), Tarjeta(f, "QSLRX", d));
    // "TRO" becomes "TR" and "AR" becomes "AUR", compared trimmed and in capitals. Any other
    // propagation is written as it reads, untrimmed.
    d.Poner(QStringLiteral("TipoPropa"), p == QLatin1String("TRO")  ? QStringLiteral("TR")
                                         : p == QLatin1String("AR") ? QStringLiteral("AUR")
                                                                    : prop);
    // A grid that fails the locator check is dropped; a valid one is written in capitals.
    d.Poner(QStringLiteral("Locator"), EsLocatorValido(locator) ? locator.toUpper() : QString(""));
    d.Poner(QStringLiteral("Observacio"), observaciones);
    // The own call and locator are the same fixed texts on every row.
    d.Poner(QStringLiteral("IndUsado"), QStringLiteral("XX1XH"));
    d.Poner(QStringLiteral("MiLocator"), QStringLiteral("AA11BB"));
    d.Poner(QStringLiteral("HoraFin"), fin);
    d.Poner(QStringLiteral("Random"), false);
    // The station's own portable call, which the base-call rule would split.
    if (estacion == QLatin1String("OX////P")) d.Poner(QStringLiteral("SoloIndicativo"), QStringLiteral("OX"));
}

}  // namespace

void ImportXX1XH_Click() {
    importacion::Importador imp;
    imp.habitual = QStringLiteral("\\XX1XH\\*.dbf");
    imp.extension = QStringLiteral("dbf");
    imp.claveFiltro = QStringLiteral("FicherosDbf");
    imp.programa = QStringLiteral("XX1XH");
    imp.primerosCampos = {QStringLiteral("DATE"), QStringLiteral("TIMES")};
    imp.claveFormatoMal = QStringLiteral("FormatoXX1XHMal");
    // The station worked on 50 MHz: its earlier import is looked for there.
    imp.frecuenciaPrueba = 50;
    imp.columnas = importacion::ColumnasEstandar();
    for (const char* c : {"DATE", "TIMES", "TIMEE", "CALLSIGN", "TX", "RX", "FREQUENCY", "MODE", "QSLTX", "QSLRX", "PROP",
                          "GRID", "NOTES", "PWR"})
        imp.camposLeidos << QLatin1String(c);
    // ImportarDbf chooses and reads the file itself, so this function only sets up the importer.
    importacion::ImportarDbf(imp, Mapear);
}
