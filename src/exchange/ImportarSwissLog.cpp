/*
 * Imports SwissLog logbooks: .dat files of fixed 128-byte records, whose first record is a header.
 * ConcursosSwissLog and ListarConcursosSwissLog fill the contest list window with a folder's .dat
 * files. ImportarSwissLog checks the file's size, then runs importacion::ImportarFuente over a
 * FuenteRegistros with a MapeoSwissLog built on that same source. For each contact it takes the
 * current record and decodes fields at fixed offsets: length-prefixed 8-bit texts, a packed date
 * word and time bytes, using TextoSwissLog, FechaSwissLog and ModoSwissLog.
 */
#include "exchange/ImportarSwissLog.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>

#include "core/Textos.h"
#include "core/Texto8Bits.h"
#include "exchange/CarpetasImportacion.h"
#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/WImport2.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"
#include "radio/Locators.h"

QStringList ConcursosSwissLog(const QString& carpeta) { return FicherosCoincidentes(carpeta, QStringLiteral("*.dat")); }

void ListarConcursosSwissLog(WImport2& w) {
    for (const QString& f : ConcursosSwissLog(w.Path)) w.AnyadirLinea(f);
}

QString ModoSwissLog(const QString& modo) {
    if (modo == QLatin1String("USB") || modo == QLatin1String("LSB")) return QStringLiteral("SSB");
    // Other modes keep at most four characters, so "PSK31" is stored as "PSK3".
    return modo.left(4);
}

QString TextoSwissLog(char longitud, const QByteArray& caracteres, int maximo) {
    // The length byte is read unsigned, so values above 127 are not negative.
    const int n = static_cast<unsigned char>(longitud);
    if (n == 0) return QString("");
    // A length above the field's width is no length, so that byte is kept as the first character
    // of the text.
    if (n > maximo) return Texto8BitsAUnicode(QByteArray(1, longitud) + caracteres);
    return Texto8BitsAUnicode(caracteres.left(n));
}

QDateTime FechaSwissLog(const QByteArray& registro, bool inicio) {
    // The date and both times lie in bytes 14 to 19, so a shorter record has no moment.
    if (registro.size() < 20) return {};
    auto byte = [&registro](int i) { return int(static_cast<unsigned char>(registro[i])); };
    // The date word is stored low byte first: year in bits 9 and up, month in bits 5-8, day in
    // bits 0-4. For example, 12908 = 25*512 + 3*32 + 12 gives 12 March 2025.
    const int palabra = byte(15) * 256 + byte(14);
    int anyo = palabra / 512;
    const int mes = palabra % 512 / 32;
    const int dia = palabra % 32;
    // The word allows years up to 127, so 124 becomes 24, which gives 2024.
    if (anyo >= 100) anyo -= 100;
    anyo += anyo >= 30 ? 1900 : 2000;
    const QDate fecha(anyo, mes, dia);
    // The start's time is in bytes 16-17 and the end's in 18-19, minute first, then hour.
    const int desde = inicio ? 16 : 18;
    int hora = byte(desde + 1);
    int minuto = byte(desde);
    // A byte of 232 or more is reduced by 232, so 240 reads as 8.
    if (hora >= 232) hora -= 232;
    if (minuto >= 232) minuto -= 232;
    // Hour 24 and minute 60 pass this check. Hour 24 minute 60 adds 25 hours, giving 01:00 on the
    // next day.
    if (!fecha.isValid() || hora > 24 || minuto > 60) return {};
    // Minute 60 is the next hour's first, and hour 24, whether written so or
    // reached by that carry, the next day's.
    return QDateTime(fecha, QTime(0, 0), Qt::UTC).addSecs(60 * (60 * hora + minuto));
}

namespace {

// The record size, used both to read records and to tell whether the file holds even a header.
constexpr int kLargoRegistro = 128;

// Maps whichever record the source it refers to holds, so it must not outlive that source.
class MapeoSwissLog {
public:
    explicit MapeoSwissLog(const importacion::FuenteRegistros& fuente) : fuente_(fuente) {}

    void operator()(DestinoImportacion& d) const {
        const QByteArray& r = fuente_.Registro();
        const QDateTime inicio = FechaSwissLog(r, true);
        // The report shows the date word and start time, bytes 14-17, as numbers.
        if (!inicio.isValid()) d.ValorNoValido(ObtenerTexto(QStringLiteral("SwissLogCampoInicio")), Bytes(r, 14, 4));
        QDateTime fin = FechaSwissLog(r, false);
        // The report shows the date bytes 14-15 and the end time bytes 18-19.
        if (!fin.isValid()) d.ValorNoValido(ObtenerTexto(QStringLiteral("SwissLogCampoFin")), Bytes(r, 14, 2) + QLatin1Char(' ') + Bytes(r, 18, 2));
        // An end before the start is on the next day, as for typed contacts.
        if (fin < inicio) fin = fin.addDays(1);

        // The comment's length byte is at 89 and its 38 characters run to byte 127, the record's
        // last.
        QString observaciones = Campo(r, 89, 38);
        const QString sp = Campo(r, 85, 3);
        // The SP text is appended with no space, so "120" adds "(SP:120)".
        if (!sp.isEmpty()) observaciones += QStringLiteral("(SP:") + sp + QLatin1Char(')');
        const QString locator = Campo(r, 78, 6);

        d.Poner(QStringLiteral("FechaHora"), inicio);
        d.Poner(QStringLiteral("Estacion"), NormalizarIndicativo(Campo(r, 0, 13)));
        d.Poner(QStringLiteral("SuRST"), Campo(r, 48, 7).left(3));
        d.Poner(QStringLiteral("MiRST"), Campo(r, 56, 7).left(3));
        // vb::Val reads the number at the head of the five-character frequency text.
        d.Poner(QStringLiteral("Frecuencia"), vb::Val(Campo(r, 64, 5)));
        d.Poner(QStringLiteral("FrecDown"), 0.0);
        d.Poner(QStringLiteral("Modo"), ModoSwissLog(Campo(r, 70, 5)));
        d.Poner(QStringLiteral("SWL"), false);
        // The card marks are single bytes, sent at 76 and received at 77.
        d.Poner(QStringLiteral("QSLE"), Tarjeta(r[76]));
        d.Poner(QStringLiteral("QSLR"), Tarjeta(r[77]));
        // A valid locator is kept as typed ones are: trimmed, in capitals.
        d.Poner(QStringLiteral("Locator"), EsLocatorValido(locator) ? vb::Trim(locator).toUpper() : locator);
        d.Poner(QStringLiteral("Nombre"), Campo(r, 22, 25));
        d.Poner(QStringLiteral("Observacio"), observaciones);
        for (const char* vacio : {"TipoPropa", "Poblacion", "Completado", "IndUsado", "MiLocator", "QSLManager", "OutPwr", "Rig"})
            d.Poner(QLatin1String(vacio), QString(""));
        d.Poner(QStringLiteral("HoraFin"), fin);
        d.Poner(QStringLiteral("Random"), false);
    }

private:
    // A length-prefixed field: its length byte at `desde`, then `ancho` bytes.
    static QString Campo(const QByteArray& r, int desde, int ancho) {
        return TextoSwissLog(r[desde], r.mid(desde + 1, ancho), ancho);
    }
    // Only a blank or "N" means no card. Any other byte, a zero byte included, gives "B".
    static QString Tarjeta(char marca) { return marca == ' ' || marca == 'N' ? QString("") : QStringLiteral("B"); }
    // Bytes as numbers, for a message.
    static QString Bytes(const QByteArray& r, int desde, int n) {
        QStringList b;
        // Bytes are shown unsigned, from 0 to 255.
        for (int i = desde; i < desde + n; ++i) b << QString::number(static_cast<unsigned char>(r[i]));
        return b.join(QLatin1Char(' '));
    }

    const importacion::FuenteRegistros& fuente_;
};

}  // namespace

bool ImportarSwissLog(WImport2& w, int linea) {
    const QString ruta = w.RutaLinea(linea);
    importacion::Importador imp;
    imp.pruebaConModo = true;
    imp.columnas = importacion::ColumnasEstandar();
    // Record 1 is the file's header.
    importacion::FuenteRegistros fuente(ruta, kLargoRegistro, 1);
    const qint64 bytes = QFileInfo(ruta).size();
    // An empty file counts as done, with nothing imported, and the run goes on.
    if (bytes == 0) return true;
    if (bytes < kLargoRegistro) {
        // Bytes, but not even the header: no SwissLog logbook.
        AvisarFalloEntrada(w.LBConcursos->item(linea)->text(),
                           ObtenerTexto(QStringLiteral("SwissLogSinRegistros")).arg(QDir::toNativeSeparators(ruta)));
        // False stops the run after the warning.
        return false;
    }
    importacion::Pregunta pregunta;
    // The question about this logbook shows the file's name after "  (".
    pregunta.nombre = QFileInfo(ruta).fileName();
    pregunta.antesDelNombre = QStringLiteral("  (");
    return SeguirTrasEntrada(w, importacion::ImportarFuente(imp, ruta, fuente, MapeoSwissLog(fuente), pregunta, false));
}
