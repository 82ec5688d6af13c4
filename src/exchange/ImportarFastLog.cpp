/*
 * Reads FastLog logbook files of fixed 64-byte text records and turns each record into one contact
 * of the log. ImportarFicheroFastLog opens the file as a record source and hands each record to a
 * lambda that cuts fields at fixed offsets and puts them into the destination. Dia and Inicio turn
 * the date and time texts into a start, while ModoFastLog and RSTFastLog clean the mode and the
 * reports. The list window's functions add a line per file of the folder and import the file of
 * one line.
 */
#include "exchange/ImportarFastLog.h"

#include <QDate>

#include "core/Textos.h"
#include "core/Utilidades.h"
#include "exchange/CarpetasImportacion.h"
#include "exchange/DestinoImportacion.h"
#include "exchange/WImport2.h"
#include "exchange/PropagacionDeComentario.h"
#include "platform/VB.h"
#include "radio/Bandas.h"
#include "radio/Indicativos.h"

namespace {

// Length of each record; every field offset used by the import lambda lies within it, the last
// being the received-card mark at 59.
constexpr int kLargo = 64;
// A six-dash report or locator field marks a value not given.
const QString kSinInforme = QStringLiteral("------");

// True only for a non-empty text of ASCII digits, so a blank or partly blank part fails.
bool SoloCifras(const QString& texto) {
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return !texto.isEmpty();
}

// The contact's day from the date field "DD/MM/YY": a year from 30 on is of
// the 1900s, one below of the 2000s. Invalid when the field names no day.
QDate Dia(const QString& fecha) {
    const QString dia = fecha.mid(0, 2), mes = fecha.mid(3, 2), anyo = fecha.mid(6, 2);
    // Each part must be digits and the year exactly two of them, so a short or blank field gives
    // an invalid date: "05/11/98" is day 5, month 11, year 98 in four digits.
    if (!SoloCifras(dia) || !SoloCifras(mes) || !SoloCifras(anyo) || anyo.size() != 2) return {};
    return QDate(vb::FourDigitYear(anyo.toInt()), mes.toInt(), dia.toInt());
}

// The start from the day and the time field "HHMM": blank hours are 00, and
// so are blank minutes or minutes past 59.
QDateTime Inicio(const QDate& dia, const QString& hora) {
    QString horas = hora.mid(0, 2), minutos = hora.mid(2, 2);
    if (horas == QLatin1String("  ")) horas = QStringLiteral("00");
    // The minutes are compared as text: "1275" has minutes "75" above "59" and becomes 12:00, and
    // "  30" becomes 00:30.
    if (minutos == QLatin1String("  ") || minutos > QLatin1String("59")) minutos = QStringLiteral("00");
    // Any other non-digit part, such as "1 " for hours, leaves the start invalid.
    if (!SoloCifras(horas) || !SoloCifras(minutos) || minutos.size() != 2) return {};
    return importacion::InicioContacto(dia, horas + QLatin1Char(':') + minutos);
}

}  // namespace

QString ModoFastLog(const QString& modo) {
    if (modo == QLatin1String("RTY")) return QStringLiteral("RTTY");
    if (modo == QLatin1String("STV")) return QStringLiteral("SSTV");
    return modo;
}

QString RSTFastLog(const QString& informe) {
    // The placeholder is checked before trimming, so only the exact six-dash field means none.
    // Example: "599 12" is cut at its inner blank to "599"; " 57   " gives "57".
    if (informe == kSinInforme) return QString("");
    QString t = vb::Trim(informe);
    if (const qsizetype blanco = t.indexOf(QLatin1Char(' ')); blanco >= 0) t.truncate(blanco);
    return t.left(3);
}

QStringList FicherosFastLog(const QString& carpeta) { return FicherosCoincidentes(carpeta, QStringLiteral("*.log")); }

importacion::Resultado ImportarFicheroFastLog(const QString& fichero) {
    // The record source splits the file into kLargo-byte records; an empty one gets a warning and
    // the result Vacio.
    importacion::FuenteRegistros fuente(fichero, kLargo);
    if (fuente.Vacia()) {
        importacion::AvisarSinRegistros(fuente, fichero);
        return importacion::Resultado::Vacio;
    }
    importacion::Importador imp;
    imp.pruebaConModo = true;
    imp.columnas = importacion::ColumnasEstandar();
    const importacion::Pregunta pregunta{ExtraerNombreFichero(fichero), QStringLiteral("  (")};
    return importacion::ImportarFuente(imp, fichero, fuente, [&](DestinoImportacion& d) {
        // Record layout: date 0–7, time 8–11, band 12–14, mode 15–17, call 18–27, sent report
        // 28–33, received 34–39, locator 40–45, note 46–57, sent-card mark 58, received-card mark
        // 59.
        const QString fecha = fuente.Texto(0, 8), hora = fuente.Texto(8, 4);
        const QDate dia = Dia(fecha);
        const QDateTime inicio = Inicio(dia, hora);
        // An invalid start is reported with the raw date and time texts joined by a blank.
        if (!inicio.isValid())
            d.ValorNoValido(ObtenerTexto(QStringLiteral("CampoFechaHoraRegistro")), fecha + QLatin1Char(' ') + hora);
        const QString banda = fuente.Texto(12, 3);
        bool desconocido = false;
        // The band field is looked up as a satellite mode; an unknown one is warned about with its
        // trimmed, upper-cased text.
        const double frecuencia = ObtenerFrecuenciaSat(banda, &desconocido);
        if (desconocido)
            importacion::Avisar(QStringLiteral("ModoSatFastLogNoOK"),
                                QStringLiteral("(Mode=") + vb::Trim(banda).toUpper() + QLatin1Char(')'));
        const QString enviado = fuente.Texto(28, 6), recibido = fuente.Texto(34, 6);
        const QString locator = fuente.Texto(40, 6), nota = fuente.Texto(46, 12);
        d.Poner(QStringLiteral("FechaHora"), inicio);
        // SoloIndicativo comes from this call, as the engine takes it.
        d.Poner(QStringLiteral("Estacion"), NormalizarIndicativo(vb::Trim(fuente.Texto(18, 10))));
        d.Poner(QStringLiteral("SuRST"), RSTFastLog(enviado));
        d.Poner(QStringLiteral("MiRST"), RSTFastLog(recibido));
        d.Poner(QStringLiteral("Frecuencia"), frecuencia);
        d.Poner(QStringLiteral("FrecDown"), ObtenerFrecDownSat(banda));
        d.Poner(QStringLiteral("Modo"), ModoFastLog(fuente.Texto(15, 3)));
        // Only an exact "S" or "R" marks the card as sent or received, by bureau.
        if (fuente.Texto(58, 1) == QLatin1String("S")) d.Poner(QStringLiteral("QSLE"), QStringLiteral("B"));
        if (fuente.Texto(59, 1) == QLatin1String("R")) d.Poner(QStringLiteral("QSLR"), QStringLiteral("B"));
        d.Poner(QStringLiteral("TipoPropa"), TipoPropaDeComentario(nota, banda));
        // Locator and note are put only when they aren't the dash placeholders; the note's
        // placeholder is twelve dashes.
        if (locator != kSinInforme) d.Poner(QStringLiteral("Locator"), locator);
        if (nota != QLatin1String("------------")) d.Poner(QStringLiteral("Observacio"), nota);
        // A contact missing either report is marked as not completed.
        if (enviado == kSinInforme || recibido == kSinInforme) d.Poner(QStringLiteral("Completado"), QStringLiteral("NO"));
        // The end is the contact's day at midnight UTC, not derived from the start time.
        d.Poner(QStringLiteral("HoraFin"), QDateTime(dia, QTime(0, 0), Qt::UTC));
    }, pregunta, false);
}

void ListarConcursosFastLog(WImport2& w) {
    // Each file FicherosFastLog returns becomes one line, in the order returned.
    for (const QString& f : FicherosFastLog(w.Path)) w.AnyadirLinea(f);
}

bool ImportarConcursoFastLog(WImport2& w, int linea) {
    // The line's file is imported and SeguirTrasEntrada decides from the result whether the run
    // goes on.
    return SeguirTrasEntrada(w, ImportarFicheroFastLog(w.RutaLinea(linea)));
}
