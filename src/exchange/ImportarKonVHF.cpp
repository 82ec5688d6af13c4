/*
 * Imports the contact table of a VHF contest program, read as a dBase table. Mapear turns each row
 * into a contact: the day from DATUM, the time from TIME kept as HHMM digits, the call cut at a
 * double slash and the reports as text. The mode is guessed from the length of the report given,
 * and the frequency is fixed at 144 MHz. ImportKonXX5XD_Click sets up the generic dBase import
 * with the six fields read.
 */
#include "exchange/ImportarKonVHF.h"

#include <cmath>

#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/LectorDbf.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"

namespace {

void Mapear(const LectorDbf& f, DestinoImportacion& d) {
    const QVariant datum = f.field(QStringLiteral("DATUM"));
    QDateTime inicio;
    QDateTime fin;
    // Without a day the time field isn't read, and start and end are the same instant.
    if (datum.isNull()) {
        // A contact without its day is put at the start of 2000.
        inicio = fin = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    } else {
        const QDate fecha = datum.toDate();
        if (!fecha.isValid()) d.ValorNoValido(QStringLiteral("DATUM"), datum.toString());
        const QVariant time = f.field(QStringLiteral("TIME"));
        // A null TIME leaves the start at 00:00 of the day.
        QString hora = QStringLiteral("00:00");
        if (!time.isNull()) {
            // The time as the digits HHMM, "905" or 905 for 09:05.
            const double n = vb::Val(importacion::ComoTexto(time).toString());
            // The number is cut to its whole part and padded to four digits: 905 gives "0905", so
            // 09:05. A negative or fractional value, or one of five digits or more such as 12345,
            // leaves the time empty.
            const QString digitos = QString::number(qint64(std::trunc(n))).rightJustified(4, QLatin1Char('0'));
            hora = n < 0 || n != std::trunc(n) || digitos.size() > 4 ? QString()
                                                                     : digitos.left(2) + QLatin1Char(':') + digitos.mid(2);
        }
        inicio = importacion::InicioContacto(fecha, hora);
        // An unusable start is reported with the TIME field's text.
        if (!inicio.isValid()) d.ValorNoValido(QStringLiteral("TIME"), importacion::ComoTexto(time).toString());
        // The end comes from the start alone.
        fin = importacion::FinContacto(inicio, QString());
    }
    if (f.isNull(QStringLiteral("CALL"))) d.ValorNoValido(QStringLiteral("CALL"), QString());
    QString indicativo = NormalizarIndicativo(f.text(QStringLiteral("CALL")));
    // Whatever follows the first "//" of the normalised call is dropped, the slashes included.
    const qsizetype barras = indicativo.indexOf(QLatin1String("//"));
    if (barras >= 0) indicativo.truncate(barras);
    const QVariant rstg = importacion::ComoTexto(f.field(QStringLiteral("RSTG")));

    d.Poner(QStringLiteral("FechaHora"), inicio);
    d.Poner(QStringLiteral("Estacion"), indicativo);
    d.Poner(QStringLiteral("SuRST"), rstg);
    d.Poner(QStringLiteral("MiRST"), importacion::ComoTexto(f.field(QStringLiteral("RSTE"))));
    d.Poner(QStringLiteral("Frecuencia"), 144.0);
    d.Poner(QStringLiteral("FrecDown"), 0.0);
    // A report of two characters is a phone contact's.
    d.Poner(QStringLiteral("Modo"), rstg.toString().size() == 2 ? QStringLiteral("SSB") : QStringLiteral("CW"));
    d.Poner(QStringLiteral("SWL"), false);
    d.Poner(QStringLiteral("Locator"), importacion::ComoTexto(f.field(QStringLiteral("Loc"))));
    d.Poner(QStringLiteral("HoraFin"), fin);
    d.Poner(QStringLiteral("Random"), false);
}

}  // namespace

void ImportKonXX5XD_Click() {
    importacion::Importador imp;
    imp.habitual = QStringLiteral("\\VHF\\CALLS.DAT");
    imp.extension = QStringLiteral("dat");
    imp.claveFiltro = QStringLiteral("FicherosDAT");
    imp.programa = QStringLiteral("KonXX5XD");
    imp.primerosCampos = {QStringLiteral("DATUM"), QStringLiteral("TIME")};
    imp.claveFormatoMal = QStringLiteral("FormatoKonVHFMal");
    imp.columnas = importacion::ColumnasEstandar();
    imp.camposLeidos = {QStringLiteral("DATUM"), QStringLiteral("TIME"), QStringLiteral("CALL"),
                        QStringLiteral("RSTG"), QStringLiteral("RSTE"), QStringLiteral("Loc")};
    importacion::ImportarDbf(imp, Mapear);
}
