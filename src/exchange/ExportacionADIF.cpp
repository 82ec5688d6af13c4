/*
 * Writes every row of Log to an ADIF file. ExportarADIF_Click asks for a file name.
 * ExportarFicheroADIF writes the header, steps through one query in date order and has
 * AnyadirRegistro append each contact as one line to Salida's buffer. The buffer goes to disk in
 * pieces of at least 1 MiB through a QSaveFile, so an existing file is replaced only when the
 * whole export succeeds. BandasADIF and ModosExportados keep the encoded band, frequency and mode
 * fields of each value already met, so each is built once per export.
 */
#include "exchange/ExportacionADIF.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/Estado.h"
#include "core/Globales.h"
#include "core/Texto8Bits.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "db/Statement.h"
#include "exchange/FormatoADIF.h"
#include "exchange/ModosADIF.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "radio/Bandas.h"
#include "reports/Diplomas.h"

namespace {

constexpr int kErrAccesoFichero = 75;

// The address a packager may change; it only names where the program comes
// from.
constexpr const char* kDireccionWeb = "https://marel.example.org";

// The rows come in date order; records of the same moment in the order they
// were entered.
constexpr const char* kConsulta =
    "SELECT FechaHora, HoraFin, Estacion, SuRST, MiRST, Frecuencia, FrecDown, Modo, SWL, QSLE, QSLR, TipoPropa, "
    "Locator, Nombre, Poblacion, Observacio, Completado, IndUsado, MiLocator, Random, CodDXCC, ZonaCQ, ZonaITU, "
    "Continente, QSLManager, OutPwr, Rig, Diploma1, Diploma2, Diploma3, Diploma4, Diploma5, Diploma6, Diploma7, "
    "Diploma8, Diploma9, Diploma10 FROM Log ORDER BY FechaHora, NroRegistro";

// The order must match the column list of kConsulta, since each value is read by its place;
// Diploma2 to Diploma10 are reached as cDiploma1 + n - 1.
enum Columna {
    cFechaHora,
    cHoraFin,
    cEstacion,
    cSuRST,
    cMiRST,
    cFrecuencia,
    cFrecDown,
    cModo,
    cSWL,
    cQSLE,
    cQSLR,
    cTipoPropa,
    cLocator,
    cNombre,
    cPoblacion,
    cObservacio,
    cCompletado,
    cIndUsado,
    cMiLocator,
    cRandom,
    cCodDXCC,
    cZonaCQ,
    cZonaITU,
    cContinente,
    cQSLManager,
    cOutPwr,
    cRig,
    cDiploma1,
};

// Only spaces are dropped, not tabs or line ends.
std::string_view SinBlancosAlFinal(std::string_view t) {
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

std::string_view SinBlancos(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    return SinBlancosAlFinal(t);
}

// The stored date-time "YYYY-MM-DD HH:MM:SS" as the file's date and time.
struct Momento {
    std::string fecha;  // YYYYMMDD
    std::string hora;   // HHMM
};

// A null date-time gives an empty date and time.
Momento LeerMomento(const db::Statement& st, int i) {
    if (st.isNull(i)) return {};
    QByteArray respaldo;
    const std::string_view t = st.utf8(i, respaldo);
    // When the first 16 bytes are all ASCII, byte offsets equal character offsets, so "YYYY-MM-DD
    // HH:MM" is cut directly: the date from bytes 0-3, 5-6 and 8-9, the time from 11-12 and 14-15.
    const bool ascii = t.size() >= 16 && std::all_of(t.begin(), t.begin() + 16, [](char c) { return c >= 0; });
    if (ascii && t[4] == '-' && t[7] == '-' && t[13] == ':') {
        Momento m;
        m.fecha.append(t.substr(0, 4)).append(t.substr(5, 2)).append(t.substr(8, 2));
        m.hora.append(t.substr(11, 2)).append(t.substr(14, 2));
        return m;
    }
    // Non-ASCII bytes shift the byte offsets, so the same layout is checked again on the decoded
    // characters.
    const QString texto = QString::fromUtf8(t.data(), qsizetype(t.size()));
    if (texto.size() >= 16 && texto[4] == QLatin1Char('-') && texto[7] == QLatin1Char('-') &&
        texto[13] == QLatin1Char(':'))
        return {(texto.left(4) + texto.mid(5, 2) + texto.mid(8, 2)).toStdString(),
                (texto.mid(11, 2) + texto.mid(14, 2)).toStdString()};
    // Any other stored form goes through parseStoredDate; a form it cannot read gives empty
    // fields.
    const QDateTime d = db::parseStoredDate(texto);
    if (!d.isValid()) return {};
    return {d.toString(QStringLiteral("yyyyMMdd")).toStdString(), d.toString(QStringLiteral("HHmm")).toStdString()};
}

// A flag counts as set when its column holds a non-zero integer; null counts as unset.
bool Marca(const db::Statement& st, int i) { return !st.isNull(i) && st.raw(i).toLongLong() != 0; }

// Only the routes B and D count as a card sent or received; any other value is written as N.
bool EsRuta(std::string_view qsl) { return qsl == "B" || qsl == "D"; }

// Null, zero or a negative number gives an empty text.
QString NumeroPositivo(const db::Statement& st, int i) {
    const double v = st.isNull(i) ? 0 : st.raw(i).toDouble();
    return v > 0 ? NumeroADIF(v) : QString();
}

// The tag of each award slot; an empty one for a free slot, whose column a
// consistent log leaves empty.
std::array<QByteArray, 11> TagsDiplomas() {
    // Slot 0 is unused, so index n matches award n; WAS is written under the tag STATE.
    std::array<QByteArray, 11> tags;
    for (int n = 1; n <= kNroDiplomas; ++n) {
        const QString nombre = DiplomaDescCorta[n];
        tags[n] = nombre == QLatin1String("WAS") ? QByteArray("STATE") : UnicodeATexto8Bits(nombre);
    }
    return tags;
}

// The fields of band and frequency of each frequency met, written once.
class BandasADIF {
public:
    struct Campos {
        QByteArray banda, frecuencia;
    };
    const Campos& De(double frecuencia, std::string_view tagBanda, std::string_view tagFrecuencia) {
        // Uplink and receive fields are cached apart because their tags differ; any tag other than
        // BAND uses the receive cache.
        auto& bandas = tagBanda == "BAND" ? subida_ : bajada_;
        auto it = bandas.constFind(frecuencia);
        if (it == bandas.constEnd()) {
            Campos c;
            AnyadirCampoADIF(c.banda, tagBanda, ObtenerBandaADIF(frecuencia));
            AnyadirCampoADIF(c.frecuencia, tagFrecuencia, NumeroADIF(frecuencia));
            it = bandas.insert(frecuencia, c);
        }
        return *it;
    }

private:
    QHash<double, Campos> subida_, bajada_;
};

// The mode fields of each stored mode met, written once.
class ModosExportados {
public:
    const QByteArray& De(std::string_view guardado) {
        // The key is the stored bytes, so modes that differ only in letter case get separate
        // entries.
        const QByteArray clave(guardado.data(), qsizetype(guardado.size()));
        auto it = campos_.constFind(clave);
        if (it == campos_.constEnd()) {
            const ModoEnADIF m = ModoAADIF(QString::fromUtf8(clave));
            QByteArray c;
            AnyadirCampoADIF(c, "MODE", m.modo);
            AnyadirCampoADIF(c, "SUBMODE", m.submodo);
            AnyadirCampoADIF(c, kTagModoPropio, m.propio);
            it = campos_.insert(clave, c);
        }
        return *it;
    }

private:
    QHash<QByteArray, QByteArray> campos_;
};

// One contact's line, the fields in the order of the format.
void AnyadirRegistro(QByteArray& linea, const db::Statement& st, const std::array<QByteArray, 11>& tags,
                     BandasADIF& bandas, ModosExportados& modos) {
    // Each view read through respaldo is used before the next read through it. qsle and qslr are
    // needed together, so each has its own backing array.
    QByteArray respaldo;
    const auto campo = [&linea](std::string_view tag, std::string_view valor) { AnyadirCampoADIF(linea, tag, valor); };
    const auto columna = [&](std::string_view tag, int i) { campo(tag, st.utf8(i, respaldo)); };
    const Momento inicio = LeerMomento(st, cFechaHora);
    campo("QSO_DATE", inicio.fecha);
    campo("TIME_ON", inicio.hora);
    const Momento fin = LeerMomento(st, cHoraFin);
    // An end time of 0000 is taken as no end time.
    if (fin.hora != "0000") campo("TIME_OFF", fin.hora);
    columna("CALL", cEstacion);
    columna("RST_SENT", cSuRST);
    columna("RST_RCVD", cMiRST);
    // The subida reference is used up before the next call to De.
    const BandasADIF::Campos& subida = bandas.De(st.raw(cFrecuencia).toDouble(), "BAND", "FREQ");
    linea += subida.banda;
    linea += subida.frecuencia;
    const double bajada = st.raw(cFrecDown).toDouble();
    const BandasADIF::Campos& rx = bandas.De(bajada, "BAND_RX", "FREQ_RX");
    linea += rx.banda;
    // The receive band is always appended; the receive frequency only when it is non-zero.
    if (bajada != 0) linea += rx.frecuencia;
    linea += modos.De(st.utf8(cModo, respaldo));
    campo("SWL", Marca(st, cSWL) ? "Y" : "N");
    QByteArray respaldoQSLE, respaldoQSLR;
    const std::string_view qsle = st.utf8(cQSLE, respaldoQSLE);
    const std::string_view qslr = st.utf8(cQSLR, respaldoQSLR);
    campo("QSL_SENT", EsRuta(qsle) ? "Y" : "N");
    if (EsRuta(qsle)) campo("QSL_VIA", qsle);
    campo("QSL_RCVD", EsRuta(qslr) ? "Y" : "N");
    // A reader gives a received card the route of the sent one, or "B"
    // without one; where that would change it, the received card's route
    // goes in a field of its own.
    const bool rutaRestaurada = EsRuta(qsle) ? qslr == qsle : qslr == "B";
    if (EsRuta(qslr) && !rutaRestaurada) campo("QSL_RCVD_VIA", qslr);
    columna("PROP_MODE", cTipoPropa);
    columna("GRIDSQUARE", cLocator);
    columna("NAME", cNombre);
    columna("QTH", cPoblacion);
    campo("COMMENT", SinBlancosAlFinal(st.utf8(cObservacio, respaldo)));
    const std::string_view completado = st.utf8(cCompletado, respaldo);
    // "SI" goes out as YES; any other value goes out as stored.
    campo("QSO_COMPL", completado == "SI" ? std::string_view("YES") : completado);
    // The own call and locator under the names other programs read too.
    const std::string_view indicativo = st.utf8(cIndUsado, respaldo);
    campo("OPERATOR", indicativo);
    campo("STATION_CALLSIGN", indicativo);
    const std::string_view miLocator = st.utf8(cMiLocator, respaldo);
    campo("OWN_GRIDSQ", miLocator);
    campo("MY_GRIDSQUARE", miLocator);
    if (Marca(st, cRandom)) campo("RANDOM", "Y");
    AnyadirCampoADIF(linea, "DXCC", NumeroPositivo(st, cCodDXCC));
    AnyadirCampoADIF(linea, "CQZ", NumeroPositivo(st, cZonaCQ));
    AnyadirCampoADIF(linea, "ITUZ", NumeroPositivo(st, cZonaITU));
    columna("CONT", cContinente);
    columna("QSL_VIA", cQSLManager);
    const std::string_view potencia = st.utf8(cOutPwr, respaldo);
    // The power text is read with vb::Val; only a positive result is written.
    const double vatios = potencia.empty() ? 0 : vb::Val(QString::fromUtf8(potencia.data(), qsizetype(potencia.size())));
    if (vatios > 0) AnyadirCampoADIF(linea, "TX_PWR", NumeroADIF(vatios));
    columna("RIG", cRig);
    // Free award slots have empty tags and are skipped; each value loses spaces at both ends.
    for (int n = 1; n <= kNroDiplomas; ++n)
        if (!tags[n].isEmpty())
            campo(std::string_view(tags[n].constData(), size_t(tags[n].size())),
                  SinBlancos(st.utf8(cDiploma1 + n - 1, respaldo)));
    linea += "<EOR>\r\n";
}

// The file under its temporary name, written in large pieces.
class Salida {
public:
    // A file that cannot be opened throws at once, before anything is read from the log.
    explicit Salida(const QString& fichero) : fichero_(fichero), f_(fichero) {
        if (!f_.open(QIODevice::WriteOnly)) Fallo();
    }
    QByteArray& Buffer() { return buffer_; }
    void Vaciar(bool siempre = false) {
        // Below 1 MiB the buffer keeps growing unless siempre is set, so writes go out in large
        // pieces.
        if (buffer_.isEmpty() || (!siempre && buffer_.size() < (1 << 20))) return;
        if (f_.write(buffer_) != buffer_.size()) Fallo();
        // Emptied, its room kept for the next piece.
        buffer_.truncate(0);
    }
    void Cerrar() {
        Vaciar(true);
        // commit replaces the target only now, after the last piece is written.
        if (!f_.commit()) Fallo();
    }

private:
    [[noreturn]] void Fallo() {
        // The reason is read before cancelWriting. Cancelling keeps the target from being replaced
        // by a partial file.
        const QString motivo = f_.errorString();
        f_.cancelWriting();
        throw vb::Error::FromText(kErrAccesoFichero, QStringLiteral("ADIFNoEscrito"), {fichero_, motivo});
    }
    QString fichero_;
    QSaveFile f_;
    QByteArray buffer_;
};

}  // namespace

// The header text, which the exporter converts to 8-bit text before <EOH>.
QString CabeceraADIF() {
    return QStringLiteral("Generated with Marel by XX9XX (%1)").arg(QLatin1String(kDireccionWeb));
}

void ExportarFicheroADIF(const QString& fichero) {
    Salida salida(fichero);
    salida.Buffer() += UnicodeATexto8Bits(CabeceraADIF());
    salida.Buffer() += "\r\n<EOH>\r\n";

    // The row count only sizes the progress bar.
    const qlonglong filas = BDLog.scalar(QStringLiteral("SELECT count(*) FROM Log")).toLongLong();
    EstadoMostrar(QStringLiteral("ExportandoLog"));
    CierreEstado cierre;
    EstadoBarra(int(filas));
    // The bar moves in steps, and is redrawn at most every 40 ms, so that
    // redrawing it costs little.
    const int paso = int(std::max<qlonglong>(1, filas / 200));
    int pendientes = 0;
    QElapsedTimer reloj;
    reloj.start();
    BandasADIF bandas;
    ModosExportados modos;

    const std::array<QByteArray, 11> tags = TagsDiplomas();
    db::Statement st(BDLog.connection(), QString::fromLatin1(kConsulta));
    while (st.step()) {
        AnyadirRegistro(salida.Buffer(), st, tags, bandas, modos);
        salida.Vaciar();
        // The clock is looked at once a step.
        if (++pendientes % paso == 0 && reloj.elapsed() >= 40) {
            EstadoAvanzar(pendientes);
            pendientes = 0;
            reloj.restart();
        }
    }
    // Rows counted since the last update are added after the loop, so none goes uncounted.
    EstadoAvanzar(pendientes);
    // If anything above throws, salida is destroyed without a commit and QSaveFile discards what
    // it wrote, leaving any earlier file as it was.
    salida.Cerrar();
}

void ExportarADIF_Click() {
    vb::FileDialog dialogo;
    dialogo.FileName = QStringLiteral("*.adi");
    dialogo.DefaultExt = QStringLiteral("adi");
    dialogo.OverwritePrompt = true;
    dialogo.HelpContextID = kAyudaADIF;
    dialogo.InitDir = CarpetaPrograma();
    dialogo.Filter = ObtenerTexto(QStringLiteral("FicherosADIF")) + QStringLiteral(" (*.adi)|*.adi");
    const QString fichero = dialogo.ShowSave();
    // An empty name means the dialog was cancelled.
    if (fichero.isEmpty()) return;
    // Errors from the export propagate, so the success message appears only after a complete file.
    ExportarFicheroADIF(fichero);
    EstadoCerrar();
    vb::MsgBox(ObtenerTexto(QStringLiteral("ExportacionOK")), vb::vbInformation,
               ObtenerTexto(QStringLiteral("Atencion")));
}
