/*
 * Imports a LogVRR log kept as one dBase table. ImportLogVRR_Click fills an
 * importacion::Importador with the usual file pattern, the extension, the two fields a LogVRR
 * table starts with, the message key for a wrong format, the logbook columns and the fields that
 * are read. It then hands the Importador and Mapear to importacion::ImportarDbf. Mapear turns one
 * row, read through a LectorDbf, into logbook columns on a DestinoImportacion, or skips the row.
 * QSLLogVRR and HorasDeLogVRR turn LogVRR's QSL marks and its TIME text into the values the
 * logbook keeps.
 */
#include "exchange/ImportarLogVRR.h"

#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/LectorDbf.h"
#include "exchange/ValoresImportacion.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"
#include "radio/Locators.h"

QString QSLLogVRR(const QString& marca) {
    if (marca == QLatin1String("Y") || marca == QLatin1String("S") || marca == QLatin1String("B") ||
        marca == QLatin1String("J"))
        return QStringLiteral("B");
    if (marca == QLatin1String("D")) return QStringLiteral("D");
    return QString("");
}

HorasLogVRR HorasDeLogVRR(const QString& t) {
    // vb::Left, Mid and Right count from 1, so "1230-1245" splits into "12", "30", "12"
    // (characters 6 and 7) and "45".
    const QString horas = vb::Left(t, 2);
    const QString minutos = vb::Mid(t, 3, 2);
    const QString horasFin = vb::Mid(t, 6, 2);
    const QString minutosFin = vb::Right(t, 2);
    // Text shorter than four characters gives an empty Mid, which is not numeric, so "12" falls
    // here as well as "12:30".
    if (!vb::IsNumeric(minutos)) {
        const QString hora = horas + QStringLiteral(":00");
        return {hora, hora};
    }
    // The hours are compared as text, so "24" through "99" take this branch. For example,
    // "2530-1245" gives 12:45 for both start and end.
    if (horas > QLatin1String("23") || horasFin == QLatin1String("59")) {
        const QString hora = horasFin + QLatin1Char(':') + minutosFin;
        return {hora, hora};
    }
    return {horas + QLatin1Char(':') + minutos, horasFin + QLatin1Char(':') + minutosFin};
}

namespace {

void Mapear(const LectorDbf& f, DestinoImportacion& d) {
    // A row without a call holds no contact.
    const QString indicativo = NormalizarIndicativo(f.text(QStringLiteral("CALL")));
    if (indicativo.isEmpty()) {
        d.Omitir();
        return;
    }
    // A null or unreadable DATE is reported but the row goes on being mapped, so every TIME
    // problem in the same row is reported too.
    const QVariant fecha = f.field(QStringLiteral("DATE"));
    if (fecha.isNull() || !fecha.toDate().isValid()) d.ValorNoValido(QStringLiteral("DATE"), f.text(QStringLiteral("DATE")));
    const QString hora = f.text(QStringLiteral("TIME"));
    const HorasLogVRR horas = HorasDeLogVRR(hora);
    // The start is the row's date at the "HH:MM" text from HorasDeLogVRR.
    const QDateTime inicio = importacion::InicioContacto(fecha.toDate(), horas.inicio);
    if (!inicio.isValid()) d.ValorNoValido(QStringLiteral("TIME"), hora);
    // An end before the start is on the next day, as for typed contacts.
    const QDateTime fin = importacion::FinContacto(inicio, horas.fin);
    if (!fin.isValid()) d.ValorNoValido(QStringLiteral("TIME"), hora);

    const QVariant modo = f.field(QStringLiteral("MODE"));
    const QString textoModo = modo.toString();
    // By default the mode is stored as read. Only PACK, EME and OSCR are recoded below, and the
    // last two also set the propagation.
    QVariant modoGuardado = importacion::ComoTexto(modo);
    QString propagacion("");
    if (textoModo == QLatin1String("PACK")) {
        modoGuardado = QStringLiteral("PKT");
    } else if (textoModo == QLatin1String("EME")) {
        modoGuardado = QStringLiteral("CW");
        propagacion = QStringLiteral("EME");
    } else if (textoModo == QLatin1String("OSCR")) {
        // For OSCR, a trimmed DX_RST of two characters such as "59" gives SSB. Any other length,
        // such as "599" or an empty report, gives CW.
        modoGuardado = vb::Trim(f.text(QStringLiteral("DX_RST"))).size() == 2 ? QStringLiteral("SSB") : QStringLiteral("CW");
        propagacion = QStringLiteral("SAT");
    }

    // A valid locator is kept as typed ones are: trimmed, in capitals.
    const QString locator = f.text(QStringLiteral("LOCATOR"));
    QString observaciones = vb::Trim(f.text(QStringLiteral("COMMENT")));
    AnyadirAObservaciones(observaciones, QStringLiteral("Prov: "), f.text(QStringLiteral("PROV")));

    d.Poner(QStringLiteral("FechaHora"), inicio);
    d.Poner(QStringLiteral("Estacion"), indicativo);
    d.Poner(QStringLiteral("SuRST"), importacion::ComoTexto(f.field(QStringLiteral("DX_RST"))));
    d.Poner(QStringLiteral("MiRST"), importacion::ComoTexto(f.field(QStringLiteral("MY_RST"))));
    // vb::Val reads the number at the head of the FREQ text.
    d.Poner(QStringLiteral("Frecuencia"), vb::Val(importacion::ComoTexto(f.field(QStringLiteral("FREQ"))).toString()));
    d.Poner(QStringLiteral("FrecDown"), 0.0);
    d.Poner(QStringLiteral("Modo"), modoGuardado);
    d.Poner(QStringLiteral("SWL"), false);
    d.Poner(QStringLiteral("QSLE"), QSLLogVRR(f.text(QStringLiteral("QSL_TX"))));
    d.Poner(QStringLiteral("QSLR"), QSLLogVRR(f.text(QStringLiteral("QSL_RX"))));
    d.Poner(QStringLiteral("TipoPropa"), propagacion);
    // An invalid locator is stored empty, and a valid one is cut to its first six characters.
    d.Poner(QStringLiteral("Locator"), EsLocatorValido(locator) ? vb::Trim(locator).toUpper().left(6) : QString(""));
    d.Poner(QStringLiteral("Nombre"), importacion::ComoTexto(f.field(QStringLiteral("NAME"))));
    d.Poner(QStringLiteral("Poblacion"), importacion::ComoTexto(f.field(QStringLiteral("CITY"))));
    d.Poner(QStringLiteral("Observacio"), observaciones);
    // These columns are written empty on every row, so no value is left over from elsewhere.
    for (const char* vacio : {"Completado", "IndUsado", "MiLocator", "OutPwr", "Rig"}) d.Poner(QLatin1String(vacio), QString(""));
    d.Poner(QStringLiteral("HoraFin"), fin);
    d.Poner(QStringLiteral("Random"), false);
    d.Poner(QStringLiteral("QSLManager"), importacion::ComoTexto(f.field(QStringLiteral("MANAGER"))));
}

}  // namespace

void ImportLogVRR_Click() {
    importacion::Importador imp;
    imp.habitual = QStringLiteral("\\logvrr\\*.dbf");
    imp.extension = QStringLiteral("dbf");
    imp.claveFiltro = QStringLiteral("FicherosDbf");
    imp.programa = QStringLiteral("LogVRR");
    // CALL and DATE are the fields a LogVRR table is expected to begin with.
    imp.primerosCampos = {QStringLiteral("CALL"), QStringLiteral("DATE")};
    imp.claveFormatoMal = QStringLiteral("FormatoLogVRRMal");
    imp.columnas = importacion::ColumnasConDiplomas();
    // These are the fields Mapear reads, DATE through MANAGER.
    for (const char* c : {"CALL", "DATE", "TIME", "FREQ", "DX_RST", "MY_RST", "MODE", "QSL_TX", "QSL_RX", "LOCATOR",
                          "NAME", "CITY", "COMMENT", "PROV", "MANAGER"})
        imp.camposLeidos << QLatin1String(c);
    importacion::ImportarDbf(imp, Mapear);
}
