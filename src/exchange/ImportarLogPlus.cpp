/*
 * Imports LogPlus's LogBook.dbf through ImportarDbf, with Mapear as the row mapper. Before
 * parsing, times go through CambiarPuntosPorCeros, because LogPlus writes some zeros as dots. The
 * single QSL letter is split into a sent and a received state. Fields with no column of their own,
 * such as state, IOTA, satellite, county and others, are appended to the remarks with labels. Bad
 * dates, times and missing calls are reported, but the row is still mapped.
 */
#include "exchange/ImportarLogPlus.h"

#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/LectorDbf.h"
#include "exchange/ValoresImportacion.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"

// Every dot is replaced, not just the first one: "1.3." gives "1030".
QString CambiarPuntosPorCeros(const QString& texto) {
    QString t = texto;
    t.replace(QLatin1Char('.'), QLatin1Char('0'));
    return t;
}

namespace {

// The one-letter QSL state: the card sent (direct or bureau), and received.
void Tarjetas(const QString& qsl, QString& enviada, QString& recibida) {
    // Both states start empty, so an unknown or lower-case letter leaves both empty.
    enviada = recibida = QString("");
    // "D" and "M" both mean a card sent direct; "X" marks one sent and one received, both by
    // bureau.
    if (qsl == QLatin1String("D") || qsl == QLatin1String("M")) {
        enviada = QStringLiteral("D");
    } else if (qsl == QLatin1String("B")) {
        enviada = QStringLiteral("B");
    } else if (qsl == QLatin1String("X")) {
        enviada = recibida = QStringLiteral("B");
    }
}

void Mapear(const LectorDbf& f, DestinoImportacion& d) {
    const QDate fecha = f.field(QStringLiteral("DATE")).toDate();
    if (!fecha.isValid()) d.ValorNoValido(QStringLiteral("DATE"), f.text(QStringLiteral("DATE")));
    const QString hora = f.text(QStringLiteral("TIME"));
    // The start is parsed from the repaired time, but a failure reports the raw TIME text.
    const QDateTime inicio = importacion::InicioContacto(fecha, CambiarPuntosPorCeros(hora));
    if (!inicio.isValid()) d.ValorNoValido(QStringLiteral("TIME"), hora);
    const QString horaFin = f.text(QStringLiteral("END_TIME"));
    // The end time is trimmed before its dots are replaced; the start time is not.
    const QDateTime fin = importacion::FinContacto(inicio, CambiarPuntosPorCeros(vb::Trim(horaFin)));
    if (!fin.isValid()) d.ValorNoValido(QStringLiteral("END_TIME"), horaFin);
    // A missing call is reported, and mapping continues.
    if (f.isNull(QStringLiteral("CALL"))) d.ValorNoValido(QStringLiteral("CALL"), QString());

    QString observaciones = f.text(QStringLiteral("NOTE"));
    static const std::pair<const char*, const char*> kAdiciones[] = {
        {"STATE", "WAS: "}, {"IOTA", "IOTA: "},     {"SATELLITE", "SAT: "}, {"SMODE", "Mode: "},
        {"COUNTY", "County: "}, {"USI", "USI: "}, {"CANADA", "Canada: "}};
    // Labels are appended in table order, after the NOTE text.
    for (const auto& [campo, etiqueta] : kAdiciones)
        AnyadirAObservaciones(observaciones, QLatin1String(etiqueta), f.text(QLatin1String(campo)));
    QString qsle, qslr;
    Tarjetas(f.text(QStringLiteral("QSL")), qsle, qslr);

    d.Poner(QStringLiteral("FechaHora"), inicio);
    d.Poner(QStringLiteral("Estacion"), NormalizarIndicativo(f.text(QStringLiteral("CALL"))));
    d.Poner(QStringLiteral("SuRST"), importacion::ComoTexto(f.field(QStringLiteral("SENT"))));
    d.Poner(QStringLiteral("MiRST"), importacion::ComoTexto(f.field(QStringLiteral("RCVD"))));
    // A decimal comma ends the number, as the reader of numbers in texts has it.
    d.Poner(QStringLiteral("Frecuencia"), vb::Val(f.text(QStringLiteral("FREQ"))));
    d.Poner(QStringLiteral("FrecDown"), 0.0);
    // Modes are upper-cased, so "usb" becomes "USB".
    d.Poner(QStringLiteral("Modo"), f.text(QStringLiteral("MODE")).toUpper());
    d.Poner(QStringLiteral("SWL"), false);
    d.Poner(QStringLiteral("QSLE"), qsle);
    d.Poner(QStringLiteral("QSLR"), qslr);
    d.Poner(QStringLiteral("Locator"), importacion::ComoTexto(f.field(QStringLiteral("GRID"))));
    d.Poner(QStringLiteral("Nombre"), importacion::ComoTexto(f.field(QStringLiteral("NAME"))));
    d.Poner(QStringLiteral("Poblacion"), importacion::ComoTexto(f.field(QStringLiteral("QTH"))));
    d.Poner(QStringLiteral("Observacio"), observaciones);
    d.Poner(QStringLiteral("HoraFin"), fin);
    d.Poner(QStringLiteral("Random"), false);
    d.Poner(QStringLiteral("QSLManager"), importacion::ComoTexto(f.field(QStringLiteral("QMGR"))));
    d.Poner(QStringLiteral("OutPwr"), importacion::ComoTexto(f.field(QStringLiteral("POWER"))));
}

}  // namespace

void ImportarLogPlus_Click() {
    importacion::Importador imp;
    imp.habitual = QStringLiteral("\\LogPlus\\LogBook.dbf");
    imp.extension = QStringLiteral("dbf");
    imp.claveFiltro = QStringLiteral("FicherosDbf");
    imp.programa = QStringLiteral("LogPlus");
    imp.primerosCampos = {QStringLiteral("DATE"), QStringLiteral("TIME")};
    imp.claveFormatoMal = QStringLiteral("FormatoLogPlusMal");
    imp.columnas = importacion::ColumnasEstandar();
    for (const char* c : {"DATE", "TIME", "CALL", "SENT", "RCVD", "FREQ", "MODE", "QSL", "GRID", "NAME", "QTH", "NOTE",
                          "STATE", "IOTA", "SATELLITE", "SMODE", "COUNTY", "USI", "CANADA", "END_TIME", "QMGR", "POWER"})
        imp.camposLeidos << QLatin1String(c);
    // ImportarDbf drives the file choice and the reading, calling Mapear for each row.
    importacion::ImportarDbf(imp, Mapear);
}
