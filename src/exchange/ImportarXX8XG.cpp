/*
 * Imports another dBase logbook in the same way. ImportXX8XG_Click configures an Importador and
 * passes Mapear to ImportarDbf, which calls it once per row. Mapear skips rows whose STATION is
 * null or only letters, and builds start and end times from DATE and two "HHMM" fields. It
 * translates the free-text propagation mode through TraducirTipoPropa, and turns the sent and
 * received flags plus the shared DB route field into the QSL marks. Unreadable values are reported
 * through ValorNoValido while the row is still written.
 */
#include "exchange/ImportarXX8XG.h"

#include <QDate>

#include "core/Utilidades.h"
#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/LectorDbf.h"
#include "exchange/ValoresImportacion.h"
#include "platform/VB.h"
#include "radio/Bandas.h"
#include "radio/Indicativos.h"
#include "radio/Locators.h"

// Trims and upper-cases the text, then looks for an exact match in the table; the first code whose
// list holds it wins. For example, " tropo " becomes "TROPO" and gives "TR".
QString TraducirTipoPropa(const QString& texto) {
    struct Codigo {
        const char* codigo;
        // There are ten slots per code, and the unused ones are null pointers that the search
        // skips. "F2" already fills all ten.
        const char* textos[10];
    };
    static const Codigo kCodigos[] = {
        {"AUR", {"AR"}},
        {"AUE", {"ARE"}},
        {"BS", {"B.SCAT", "B/S", "B/SCAT", "BS", "BSCAT"}},
        {"F2", {"E'S+F2", "E+F2", "ES+F2", "F+ES", "F2", "F2+E", "F2+E'S", "F2+SPE", "F2?", "SPE/F2"}},
        {"TEP", {"E+TEP", "ES+TEP", "TEP", "TEP(?)", "TEP+AE", "TEP+E", "TEP+ES"}},
        {"ES", {"ES", "SPE", "SPE ?", "SPE/MS", "SPE/TP"}},
        {"ION", {"IONO"}},
        {"MS", {"MS"}},
        {"TR", {"SCAT", "TROPO"}},
    };
    const QString t = vb::Trim(texto).toUpper();
    for (const Codigo& c : kCodigos)
        for (const char* de : c.textos)
            if (de && t == QLatin1String(de)) return QLatin1String(c.codigo);
    // Any unlisted text, the empty one included, gives no code.
    return QString("");
}

namespace {

// A time "HHMM" as "HH:MM": the first four characters of a text longer than
// three; midnight for a shorter one or none.
QString HoraMinutos(const QString& hhmm) {
    // For example, "930" gives "00:00" and "09305" gives "09:30"; characters past the fourth are
    // ignored.
    if (hhmm.size() <= 3) return QStringLiteral("00:00");
    return hhmm.left(2) + QLatin1Char(':') + hhmm.mid(2, 2);
}

// The card's route, from the one route field, when the flag says it went.
QString Tarjeta(const LectorDbf& f, const char* bandera) {
    // The flag is read case-insensitively. Both QSLE and QSLR use the same DB field, so a sent and
    // a received card share one route, and only "B" or "D" are kept.
    if (f.text(QLatin1String(bandera)).toUpper() != QLatin1String("Y")) return QString("");
    const QString via = f.text(QStringLiteral("DB")).toUpper();
    return via == QLatin1String("B") || via == QLatin1String("D") ? via : QString("");
}

// Works the same as the number reader of the other dBase import: an unreadable field is reported
// and yields 0.
double Numero(const LectorDbf& f, const char* campo, DestinoImportacion& d) {
    double n = 0;
    if (!NumeroDeCampo(f.field(QLatin1String(campo)), n)) d.ValorNoValido(QLatin1String(campo), f.text(QLatin1String(campo)));
    return n;
}

void Mapear(const LectorDbf& f, DestinoImportacion& d) {
    // Rows without a real call (none, blanks, "SWL" or any word of letters)
    // are no contacts.
    const QVariant estacion = f.field(QStringLiteral("STATION"));
    if (estacion.isNull() || SoloLetras(estacion.toString())) {
        // The row is dropped without writing any column.
        d.Omitir();
        return;
    }
    const QDate fecha = f.field(QStringLiteral("DATE")).toDate();
    if (!fecha.isValid()) d.ValorNoValido(QStringLiteral("DATE"), f.text(QStringLiteral("DATE")));
    const QString hora = f.text(QStringLiteral("START_GTM9"));
    const QDateTime inicio = importacion::InicioContacto(fecha, HoraMinutos(hora));
    if (!inicio.isValid()) d.ValorNoValido(QStringLiteral("START_GTM9"), hora);
    const QString horaFin = f.text(QStringLiteral("END_GMTTM9"));
    // The check is repeated here because HoraMinutos would turn a short end time into "00:00". A
    // short or missing end time passes an empty text to FinContacto instead of midnight.
    const QDateTime fin = importacion::FinContacto(inicio, horaFin.size() > 3 ? HoraMinutos(horaFin) : QString());
    if (!fin.isValid()) d.ValorNoValido(QStringLiteral("END_GMTTM9"), horaFin);

    const QString propagacion = f.text(QStringLiteral("PROP_MODE"));
    const QString locator = f.text(QStringLiteral("LOCATOR"));
    QString observaciones;
    if (const double vatios = Numero(f, "ERP_WATTS", d); vatios != 0)
        AnyadirAObservaciones(observaciones, QStringLiteral("PWR:"), vb::Str(vatios));
    const QVariant enviada = f.field(QStringLiteral("DTE_SENT"));
    // DTE_SENT may come as a date or as a number. A date is written as "dd/MM/yyyy", and only the
    // numeric path can report the field as unreadable.
    if (enviada.typeId() == QMetaType::QDate) {
        AnyadirAObservaciones(observaciones, QStringLiteral("QSL SENT ON:"),
                              enviada.toDate().toString(QStringLiteral("dd/MM/yyyy")));
    } else if (const double n = Numero(f, "DTE_SENT", d); n != 0) {
        AnyadirAObservaciones(observaciones, QStringLiteral("QSL SENT ON:"), vb::Str(n));
    }

    d.Poner(QStringLiteral("FechaHora"), inicio);
    d.Poner(QStringLiteral("Estacion"), NormalizarIndicativo(estacion.toString()));
    d.Poner(QStringLiteral("SuRST"), importacion::ComoTexto(f.field(QStringLiteral("SENT_RST"))));
    d.Poner(QStringLiteral("MiRST"), importacion::ComoTexto(f.field(QStringLiteral("RCVD_RST"))));
    d.Poner(QStringLiteral("Frecuencia"), Numero(f, "FREQ_MHZ", d));
    // Only an "XBAND" propagation, in any case, gets a fixed downlink of 28.0; every other contact
    // gets 0.
    d.Poner(QStringLiteral("FrecDown"), propagacion.toUpper() == QLatin1String("XBAND") ? 28.0 : 0.0);
    d.Poner(QStringLiteral("Modo"), EmisionAModo(f.text(QStringLiteral("MODE_TX"))));
    d.Poner(QStringLiteral("SWL"), false);
    d.Poner(QStringLiteral("QSLE"), Tarjeta(f, "SQSL"));
    d.Poner(QStringLiteral("QSLR"), Tarjeta(f, "RQSL"));
    d.Poner(QStringLiteral("TipoPropa"), TraducirTipoPropa(propagacion));
    d.Poner(QStringLiteral("Locator"), EsLocatorValido(locator) ? locator.toUpper() : QString(""));
    d.Poner(QStringLiteral("Observacio"), observaciones);
    // Every contact is logged as made with the same fixed call.
    d.Poner(QStringLiteral("IndUsado"), QStringLiteral("XX8XG"));
    d.Poner(QStringLiteral("HoraFin"), fin);
    d.Poner(QStringLiteral("Random"), false);
}

}  // namespace

// Entry point of the menu command; the setup mirrors the other dBase imports, except that the row
// test sees skipped rows.
void ImportXX8XG_Click() {
    importacion::Importador imp;
    imp.habitual = QStringLiteral("\\XX8XG\\*.dbf");
    imp.extension = QStringLiteral("dbf");
    imp.claveFiltro = QStringLiteral("FicherosDbf");
    imp.programa = QStringLiteral("XX8XG");
    imp.primerosCampos = {QStringLiteral("DATE"), QStringLiteral("FREQ_MHZ")};
    imp.claveFormatoMal = QStringLiteral("FormatoXX8XGMal");
    imp.columnas = importacion::ColumnasEstandar();
    // The look-up takes the first two rows as they stand: one the row filter
    // skips counts as not in the log.
    imp.pruebaSaltaOmitidas = false;
    // These are the fields Mapear reads, including the DB route that both QSL marks share.
    for (const char* c : {"DATE", "FREQ_MHZ", "START_GTM9", "END_GMTTM9", "STATION", "SENT_RST", "RCVD_RST", "MODE_TX",
                          "PROP_MODE", "SQSL", "RQSL", "DB", "LOCATOR", "ERP_WATTS", "DTE_SENT"})
        imp.camposLeidos << QLatin1String(c);
    importacion::ImportarDbf(imp, Mapear);
}
