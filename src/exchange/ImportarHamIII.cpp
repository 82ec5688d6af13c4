/*
 * Imports HamIII log files, each holding one band's contacts of one day in 94-byte records. The
 * file name gives the band letter and the day through NombreHamIII, from which the band's
 * frequency and the list entry text are built. The first record gives the own call and locator,
 * and ImportarFicheroHamIII then maps each record to a contact through a lambda that cuts fields
 * at fixed offsets. Frequency, own call and own locator are thus shared by all contacts of one
 * file.
 */
#include "exchange/ImportarHamIII.h"

#include <QDate>

#include "core/Textos.h"
#include "core/Utilidades.h"
#include "exchange/CarpetasImportacion.h"
#include "exchange/DestinoImportacion.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"

namespace {

// Record length shared by the header and the contact records.
constexpr int kLargo = 94;

// The parts of a log file's name: band letter, two-digit year, day of the
// year (its leading digits).
struct NombreHamIII {
    // Example: "VB98123" gives letter "B", year 98 made four digits, and day part "123"; a day
    // part like "5.L" yields 5, as only leading digits count, and one with no digits gives 0.
    explicit NombreHamIII(const QString& nombre)
        : letra(nombre.mid(1, 1)), anyo(vb::FourDigitYear(int(vb::Val(nombre.mid(2, 2))))) {
        const QString dia = nombre.mid(4, 3);
        qsizetype cifras = 0;
        while (cifras < dia.size() && dia[cifras].isDigit()) ++cifras;
        diaDelAnyo = dia.left(cifras).toInt();
    }
    // Day 123 of a non-leap year is 1 January plus 122 days, the third of May; day 0 falls on the
    // last day of the year before.
    QDate Fecha() const { return QDate(anyo, 1, 1).addDays(diaDelAnyo - 1); }

    QString letra;
    int anyo;
    int diaDelAnyo = 0;
};

// The start of a contact from its fields as stored: "YYYY", "MM", "DD",
// "HH", "MM"; an invalid date-time when they name none.
QDateTime Inicio(const QString& anyo, const QString& mes, const QString& dia, const QString& hora,
                 const QString& minuto) {
    // Any non-digit, blanks included, gives an invalid start; "05", "03", "14", "07" as month,
    // day, hour and minute give 14:07 on the third of May.
    for (const QString& campo : {anyo, mes, dia, hora, minuto})
        for (const QChar c : campo)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return {};
    return importacion::InicioContacto(QDate(anyo.toInt(), mes.toInt(), dia.toInt()), hora + QLatin1Char(':') + minuto);
}

}  // namespace

double QRGBandaHamIII(const QString& letra) {
    static constexpr double kMHz[] = {50,   144,   220,   432,   902,    1296,   2320,   3456,
                                      5760, 10000, 24000, 47000, 75000, 120000, 144000, 244000};
    const QString l = letra.toUpper();
    // Upper-casing lets "c" match "C"; anything but one letter from A to P gives 0, which also
    // keeps the index inside the 16-entry table.
    if (l.size() != 1 || l[0] < QLatin1Char('A') || l[0] > QLatin1Char('P')) return 0;
    // The letter's distance from A is the index: "C" is 2, so 220 MHz.
    return kMHz[l[0].unicode() - 'A'];
}

QString TextoBandaHamIII(double mhz) {
    // From 10000 MHz on the value is shown in GHz: 24000 gives "24 GHz.", while 1296 stays "1296
    // MHz.".
    if (mhz < 10000) return vb::Trim(vb::Str(mhz)) + QStringLiteral(" MHz.");
    return vb::Trim(vb::Str(mhz / 1000)) + QStringLiteral(" GHz.");
}

QString EntradaHamIII(const QString& nombreFichero) {
    const NombreHamIII nombre(nombreFichero);
    const QDate fecha = nombre.Fecha();
    // The month's name is looked up by its number in the interface texts; day and year are
    // zero-padded to 2 and 4 digits.
    return TextoBandaHamIII(QRGBandaHamIII(nombre.letra)) + QStringLiteral(" - ") +
           QStringLiteral("%1/%2/%3")
               .arg(fecha.day(), 2, 10, QLatin1Char('0'))
               .arg(ObtenerTexto(QStringLiteral("NombreMes%1").arg(fecha.month())))
               .arg(fecha.year(), 4, 10, QLatin1Char('0'));
}

QStringList FicherosHamIII(const QString& carpeta) { return FicherosCoincidentes(carpeta, QStringLiteral("V*.Log")); }

importacion::Resultado ImportarFicheroHamIII(const QString& fichero, const std::array<QString, 10>& modos) {
    const QString nombre = ExtraerNombreFichero(fichero);
    // The frequency of every contact comes from the band letter of the file name, not from the
    // records.
    const double frecuencia = QRGBandaHamIII(NombreHamIII(nombre).letra);
    importacion::FuenteRegistros fuente(fichero, kLargo, 1);
    // Ends with Vacio when AvisarSinRegistros reports the file empty or the first record can't be
    // read.
    if (importacion::AvisarSinRegistros(fuente, fichero) || !fuente.Leer(1)) return importacion::Resultado::Vacio;
    // The header record's call (0–14) and locator (40–45) become each contact's own call and
    // locator.
    const QString indicativo = fuente.TextoCortado(0, 15);
    const QString locator = fuente.TextoCortado(40, 6);

    importacion::Importador imp;
    imp.pruebaConModo = true;
    imp.columnas = importacion::ColumnasEstandar();
    const importacion::Pregunta pregunta{EntradaHamIII(nombre), QStringLiteral("  (")};
    return importacion::ImportarFuente(imp, fichero, fuente, [&](DestinoImportacion& d) {
        // Contact fields: call 0–14, year 15–18, month 19–20, day 21–22, hour 23–24, minute 25–26;
        // an invalid start is reported with the 12 characters from 15.
        const QDateTime inicio = Inicio(fuente.Texto(15, 4), fuente.Texto(19, 2), fuente.Texto(21, 2),
                                        fuente.Texto(23, 2), fuente.Texto(25, 2));
        if (!inicio.isValid())
            d.ValorNoValido(ObtenerTexto(QStringLiteral("CampoFechaHoraRegistro")), fuente.Texto(15, 12));
        d.Poner(QStringLiteral("FechaHora"), inicio);
        d.Poner(QStringLiteral("Estacion"), NormalizarIndicativo(fuente.TextoCortado(0, 15)));
        // The exchange numbers are unsigned: 65535 at most.
        d.Poner(QStringLiteral("SuRST"), fuente.TextoCortado(27, 3) + QLatin1Char(' ') + FormatearNroSerie(fuente.Entero16(30)));
        // Each report is three characters, a blank and the serial number read as a 16-bit value:
        // the sent one at 27 and 30, the received one at 32 and 35.
        d.Poner(QStringLiteral("MiRST"), fuente.TextoCortado(32, 3) + QLatin1Char(' ') + FormatearNroSerie(fuente.Entero16(35)));
        d.Poner(QStringLiteral("Frecuencia"), frecuencia);
        const quint8 modo = fuente.Byte(39);
        // Byte 39 indexes the ten mode names; a number of 10 or more leaves the mode empty.
        d.Poner(QStringLiteral("Modo"), modo < modos.size() ? modos[modo] : QString());
        d.Poner(QStringLiteral("Locator"), fuente.TextoCortado(40, 6));
        d.Poner(QStringLiteral("Observacio"), fuente.TextoCortado(55, 20));
        d.Poner(QStringLiteral("IndUsado"), indicativo);
        d.Poner(QStringLiteral("MiLocator"), locator);
        // The end is midnight UTC of the start's day.
        d.Poner(QStringLiteral("HoraFin"), QDateTime(inicio.date(), QTime(0, 0), Qt::UTC));
    }, pregunta, false);
}
