/*
 * Imports a dBase logbook. ImportXX7XF_Click fills an importacion::Importador with the file
 * pattern, the fields to read and the standard columns, then hands it to importacion::ImportarDbf
 * together with Mapear. ImportarDbf calls Mapear for each row, with a LectorDbf on that row and a
 * DestinoImportacion that receives the columns. Mapear builds the start from DATE and TIME (mended
 * by CorregirHoraHHMM) and tells satellite or moonbounce contacts from SAT. It also fills
 * frequencies, QSL marks and remarks, and reports each unreadable value through ValorNoValido.
 */
#include "exchange/ImportarXX7XF.h"

#include <QDate>

#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/LectorDbf.h"
#include "exchange/ValoresImportacion.h"
#include "platform/VB.h"
#include "radio/Bandas.h"
#include "radio/Indicativos.h"
#include "radio/Locators.h"

// Only the first mend that applies is made, tested in this order. For example, "O830" becomes
// "0830" and then "08:30:00", "2545" becomes "00:45:00", and "1275" becomes "12:00:00".
QString CorregirHoraHHMM(const QString& hhmm) {
    QString t = hhmm;
    if (t.startsWith(QLatin1Char('O')))
        t = QLatin1Char('0') + t.mid(1, 3);
    else if (vb::Val(t.left(2)) > 23)
        t = QStringLiteral("00") + t.mid(2, 2);
    else if (vb::Val(t.mid(2, 2)) > 59)
        t = t.left(2) + QStringLiteral("00");
    return t.left(2) + QLatin1Char(':') + t.mid(2, 2) + QStringLiteral(":00");
}

namespace {

// A satellite designation ("AO-10 B", "RS12A"): the letter O or the digit
// zero both stand in the name.
bool EsSatelite(const QString& propagacion) {
    // The comparison is case-sensitive and checks prefixes only, so Mapear trims and upper-cases
    // the text first. For example, "AO-10 B" matches "AO".
    for (const char* p : {"FO", "F0", "RS", "AO", "A0"})
        if (propagacion.startsWith(QLatin1String(p))) return true;
    return false;
}

// A field that NumeroDeCampo cannot read is reported with its raw text, and the function returns 0
// so the mapping carries on.
double Numero(const LectorDbf& f, const char* campo, DestinoImportacion& d) {
    double n = 0;
    if (!NumeroDeCampo(f.field(QLatin1String(campo)), n)) d.ValorNoValido(QLatin1String(campo), f.text(QLatin1String(campo)));
    return n;
}

void Mapear(const LectorDbf& f, DestinoImportacion& d) {
    const QVariant fecha = f.field(QStringLiteral("DATE"));
    const QVariant hora = f.field(QStringLiteral("TIME"));
    QDateTime inicio, fin;
    // With a TIME the start comes from DATE plus the mended time. A missing DATE is reported, but
    // the start is still attempted.
    if (!hora.isNull()) {
        if (fecha.isNull()) d.ValorNoValido(QStringLiteral("DATE"), QString());
        // chopped(3) drops the ":00" again, so InicioContacto gets "HH:MM". For example, "0830"
        // goes to "08:30:00" and then to "08:30".
        inicio = importacion::InicioContacto(fecha.toDate(), CorregirHoraHHMM(hora.toString()).chopped(3));
        if (!inicio.isValid()) d.ValorNoValido(QStringLiteral("TIME"), hora.toString());
    } else if (!fecha.isNull()) {
        // A date with no time puts the contact at midnight.
        inicio = importacion::InicioContacto(fecha.toDate(), QStringLiteral("00:00"));
    }
    if (!fecha.isNull()) {
        if (!fecha.toDate().isValid()) d.ValorNoValido(QStringLiteral("DATE"), fecha.toString());
        // HoraFin is midnight UTC of the contact's date, whatever TIME says.
        fin = QDateTime(fecha.toDate(), QTime(0, 0), Qt::UTC);
    }

    const QVariant indicativo = f.field(QStringLiteral("CALL"));
    // A row with no CALL gets "Missing!", and that same text marks it SWL further down.
    const QString estacion = indicativo.isNull() ? QStringLiteral("Missing!") : NormalizarIndicativo(indicativo.toString());
    const QVariant sat = f.field(QStringLiteral("SAT"));
    const QString propagacion = vb::Trim(sat.toString()).toUpper();
    const bool satelite = EsSatelite(propagacion);
    const bool eme = propagacion == QLatin1String("EME");
    double frecuencia = Numero(f, "FREQ", d);
    double bajada = 0;
    // Frequencies come from the mode letter only when FREQ is null, not when it holds 0 or an
    // unreadable value, and only for a satellite. For example, "AO-10 B" gives letter "B".
    if (f.isNull(QStringLiteral("FREQ")) && satelite) {
        // The mode letter gives both frequencies; another letter gives none.
        const QString letra = propagacion.right(1);
        if (QStringLiteral("ABJL").contains(letra)) {
            frecuencia = ObtenerFrecuenciaSat(letra);
            bajada = ObtenerFrecDownSat(letra);
        }
    }
    const QString qsl = f.text(QStringLiteral("QSL"));
    const QString locator = f.text(QStringLiteral("GRID"));
    QString observaciones = vb::Trim(f.text(QStringLiteral("STCON")));
    // A non-zero POWER goes into the remarks after a "PWR:" label.
    if (const double potencia = Numero(f, "POWER", d); potencia != 0)
        AnyadirAObservaciones(observaciones, QStringLiteral("PWR:"), vb::Str(potencia));
    // The raw SAT text, untrimmed, is added as a remark for every contact that is not EME.
    if (!eme) AnyadirAObservaciones(observaciones, QStringLiteral("SAT: "), sat.toString());

    // Without a date the contact keeps the empty date (the column's filler).
    if (inicio.isValid()) d.Poner(QStringLiteral("FechaHora"), inicio);
    d.Poner(QStringLiteral("Estacion"), estacion);
    d.Poner(QStringLiteral("SuRST"), importacion::ComoTexto(f.field(QStringLiteral("SENT"))));
    d.Poner(QStringLiteral("MiRST"), importacion::ComoTexto(f.field(QStringLiteral("RECD"))));
    d.Poner(QStringLiteral("Frecuencia"), frecuencia);
    d.Poner(QStringLiteral("FrecDown"), bajada);
    d.Poner(QStringLiteral("Modo"), importacion::ComoTexto(f.field(QStringLiteral("MODE"))));
    d.Poner(QStringLiteral("SWL"), estacion == QLatin1String("Missing!"));
    // The QSL letter is compared case-sensitively: "S" means sent, "R" means received and "C"
    // means both, each giving the mark "B".
    d.Poner(QStringLiteral("QSLE"), qsl == QLatin1String("S") || qsl == QLatin1String("C") ? QStringLiteral("B") : QString(""));
    d.Poner(QStringLiteral("QSLR"), qsl == QLatin1String("R") || qsl == QLatin1String("C") ? QStringLiteral("B") : QString(""));
    d.Poner(QStringLiteral("TipoPropa"), eme ? QStringLiteral("EME") : satelite ? QStringLiteral("SAT") : QString(""));
    d.Poner(QStringLiteral("Locator"), EsLocatorValido(locator) ? locator.toUpper() : QString(""));
    d.Poner(QStringLiteral("Nombre"), importacion::ComoTexto(f.field(QStringLiteral("NAME"))));
    d.Poner(QStringLiteral("Poblacion"), importacion::ComoTexto(f.field(QStringLiteral("CITY"))));
    d.Poner(QStringLiteral("Observacio"), observaciones);
    // Every contact gets the same fixed locator as the operator's own.
    d.Poner(QStringLiteral("MiLocator"), QStringLiteral("CC22DD"));
    if (fin.isValid()) d.Poner(QStringLiteral("HoraFin"), fin);
    d.Poner(QStringLiteral("Random"), false);
}

}  // namespace

// Entry point of the menu command; each run builds a fresh Importador.
void ImportXX7XF_Click() {
    importacion::Importador imp;
    imp.habitual = QStringLiteral("\\XX7XF\\*.dbf");
    imp.extension = QStringLiteral("dbf");
    imp.claveFiltro = QStringLiteral("FicherosDbf");
    imp.programa = QStringLiteral("XX7XF");
    imp.primerosCampos = {QStringLiteral("DATE"), QStringLiteral("TIME")};
    imp.claveFormatoMal = QStringLiteral("FormatoXX7XFMal");
    imp.columnas = importacion::ColumnasEstandar();
    // These are the same fourteen fields that Mapear reads from each row.
    for (const char* c : {"DATE", "TIME", "CALL", "SENT", "RECD", "SAT", "FREQ", "MODE", "QSL", "GRID", "NAME", "CITY",
                          "STCON", "POWER"})
        imp.camposLeidos << QLatin1String(c);
    importacion::ImportarDbf(imp, Mapear);
}
