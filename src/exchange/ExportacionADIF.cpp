#include "exchange/ExportacionADIF.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSaveFile>

#include <array>
#include <string_view>

#include "core/Estado.h"
#include "core/Globales.h"
#include "core/Texto8Bits.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "db/Statement.h"
#include "exchange/FormatoADIF.h"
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

// The stored date-time "YYYY-MM-DD HH:MM:SS" as the file's date and time.
struct Momento {
    QString fecha;  // YYYYMMDD
    QString hora;   // HHMM
};

Momento LeerMomento(const QVariant& almacenado) {
    if (almacenado.isNull()) return {};
    const QString t = almacenado.toString();
    if (t.size() >= 16 && t[4] == QLatin1Char('-') && t[7] == QLatin1Char('-') && t[13] == QLatin1Char(':'))
        return {t.left(4) + t.mid(5, 2) + t.mid(8, 2), t.mid(11, 2) + t.mid(14, 2)};
    const QDateTime d = db::parseStoredDate(t);
    if (!d.isValid()) return {};
    return {d.toString(QStringLiteral("yyyyMMdd")), d.toString(QStringLiteral("HHmm"))};
}

QString Texto(const db::Statement& st, int i) { return st.raw(i).toString(); }
bool Marca(const db::Statement& st, int i) { return !st.isNull(i) && st.raw(i).toLongLong() != 0; }

bool EsRuta(const QString& qsl) { return qsl == QLatin1String("B") || qsl == QLatin1String("D"); }

QString NumeroPositivo(const db::Statement& st, int i) {
    const double v = st.isNull(i) ? 0 : st.raw(i).toDouble();
    return v > 0 ? NumeroADIF(v) : QString();
}

// The tag of each award slot; an empty one for a free slot, whose column a
// consistent log leaves empty.
std::array<QByteArray, 11> TagsDiplomas() {
    std::array<QByteArray, 11> tags;
    for (int n = 1; n <= kNroDiplomas; ++n) {
        const QString nombre = DiplomaDescCorta[n];
        tags[n] = nombre == QLatin1String("WAS") ? QByteArray("STATE") : UnicodeATexto8Bits(nombre);
    }
    return tags;
}

// The ADIF band and the written number of each frequency met, made once.
class BandasADIF {
public:
    struct Frecuencia {
        QString banda, numero;
    };
    const Frecuencia& De(double frecuencia) {
        auto it = bandas_.constFind(frecuencia);
        if (it == bandas_.constEnd())
            it = bandas_.insert(frecuencia, {ObtenerBandaADIF(frecuencia), NumeroADIF(frecuencia)});
        return *it;
    }

private:
    QHash<double, Frecuencia> bandas_;
};

// One contact's line, the fields in the order of the format.
void AnyadirRegistro(QByteArray& linea, const db::Statement& st, const std::array<QByteArray, 11>& tags,
                     BandasADIF& bandas) {
    const auto campo = [&linea](std::string_view tag, const QString& valor) { AnyadirCampoADIF(linea, tag, valor); };
    const Momento inicio = LeerMomento(st.raw(cFechaHora));
    campo("QSO_DATE", inicio.fecha);
    campo("TIME_ON", inicio.hora);
    const Momento fin = LeerMomento(st.raw(cHoraFin));
    if (fin.hora != QLatin1String("0000")) campo("TIME_OFF", fin.hora);
    campo("CALL", Texto(st, cEstacion));
    campo("RST_SENT", Texto(st, cSuRST));
    campo("RST_RCVD", Texto(st, cMiRST));
    const double frecuencia = st.raw(cFrecuencia).toDouble();
    const BandasADIF::Frecuencia& subida = bandas.De(frecuencia);
    campo("BAND", subida.banda);
    campo("FREQ", subida.numero);
    const double bajada = st.raw(cFrecDown).toDouble();
    const BandasADIF::Frecuencia& rx = bandas.De(bajada);
    campo("BAND_RX", rx.banda);
    if (bajada != 0) campo("FREQ_RX", rx.numero);
    campo("MODE", Texto(st, cModo));
    campo("SWL", Marca(st, cSWL) ? QStringLiteral("Y") : QStringLiteral("N"));
    const QString qsle = Texto(st, cQSLE);
    const QString qslr = Texto(st, cQSLR);
    campo("QSL_SENT", EsRuta(qsle) ? QStringLiteral("Y") : QStringLiteral("N"));
    if (EsRuta(qsle)) campo("QSL_VIA", qsle);
    campo("QSL_RCVD", EsRuta(qslr) ? QStringLiteral("Y") : QStringLiteral("N"));
    // A reader gives a received card the route of the sent one, or "B"
    // without one; where that would change it, the received card's route
    // goes in a field of its own.
    const bool rutaRestaurada = EsRuta(qsle) ? qslr == qsle : qslr == QLatin1String("B");
    if (EsRuta(qslr) && !rutaRestaurada) campo("QSL_RCVD_VIA", qslr);
    campo("PROP_MODE", Texto(st, cTipoPropa));
    campo("GRIDSQUARE", Texto(st, cLocator));
    campo("NAME", Texto(st, cNombre));
    campo("QTH", Texto(st, cPoblacion));
    campo("COMMENT", vb::RTrim(Texto(st, cObservacio)));
    const QString completado = Texto(st, cCompletado);
    campo("QSO_COMPL", completado == QLatin1String("SI") ? QStringLiteral("YES") : completado);
    campo("OPERATOR", Texto(st, cIndUsado));
    campo("OWN_GRIDSQ", Texto(st, cMiLocator));
    if (Marca(st, cRandom)) campo("RANDOM", QStringLiteral("Y"));
    campo("DXCC", NumeroPositivo(st, cCodDXCC));
    campo("CQZ", NumeroPositivo(st, cZonaCQ));
    campo("ITUZ", NumeroPositivo(st, cZonaITU));
    campo("CONT", Texto(st, cContinente));
    campo("QSL_VIA", Texto(st, cQSLManager));
    const double potencia = vb::Val(Texto(st, cOutPwr));
    if (potencia > 0) campo("TX_PWR", NumeroADIF(potencia));
    campo("RIG", Texto(st, cRig));
    for (int n = 1; n <= kNroDiplomas; ++n)
        if (!tags[n].isEmpty())
            AnyadirCampoADIF(linea, std::string_view(tags[n].constData(), size_t(tags[n].size())),
                             vb::Trim(Texto(st, cDiploma1 + n - 1)));
    linea += "<EOR>\r\n";
}

// The file under its temporary name, written in large pieces.
class Salida {
public:
    explicit Salida(const QString& fichero) : fichero_(fichero), f_(fichero) {
        if (!f_.open(QIODevice::WriteOnly)) Fallo();
    }
    QByteArray& Buffer() { return buffer_; }
    void Vaciar(bool siempre = false) {
        if (buffer_.isEmpty() || (!siempre && buffer_.size() < (1 << 20))) return;
        if (f_.write(buffer_) != buffer_.size()) Fallo();
        buffer_.clear();
    }
    void Cerrar() {
        Vaciar(true);
        if (!f_.commit()) Fallo();
    }

private:
    [[noreturn]] void Fallo() {
        const QString motivo = f_.errorString();
        f_.cancelWriting();
        throw vb::Error::FromText(kErrAccesoFichero, QStringLiteral("ADIFNoEscrito"), {fichero_, motivo});
    }
    QString fichero_;
    QSaveFile f_;
    QByteArray buffer_;
};

}  // namespace

QString CabeceraADIF() {
    return QStringLiteral("Generated with Marel by XX9XX (%1)").arg(QLatin1String(kDireccionWeb));
}

void ExportarFicheroADIF(const QString& fichero) {
    Salida salida(fichero);
    salida.Buffer() += UnicodeATexto8Bits(CabeceraADIF());
    salida.Buffer() += "\r\n<EOH>\r\n";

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

    const std::array<QByteArray, 11> tags = TagsDiplomas();
    db::Statement st(BDLog.connection(), QString::fromLatin1(kConsulta));
    while (st.step()) {
        AnyadirRegistro(salida.Buffer(), st, tags, bandas);
        salida.Vaciar();
        if (++pendientes >= paso && reloj.elapsed() >= 40) {
            EstadoAvanzar(pendientes);
            pendientes = 0;
            reloj.restart();
        }
    }
    EstadoAvanzar(pendientes);
    salida.Cerrar();
}

void ExportarADIF_Click() {
    vb::FileDialog dialogo;
    dialogo.FileName = QStringLiteral("*.adi");
    dialogo.DefaultExt = QStringLiteral("adi");
    dialogo.OverwritePrompt = true;
    dialogo.InitDir = CarpetaPrograma();
    dialogo.Filter = ObtenerTexto(QStringLiteral("FicherosADIF")) + QStringLiteral(" (*.adi)|*.adi");
    const QString fichero = dialogo.ShowSave();
    if (fichero.isEmpty()) return;
    ExportarFicheroADIF(fichero);
    EstadoCerrar();
    vb::MsgBox(ObtenerTexto(QStringLiteral("ExportacionOK")), vb::vbInformation,
               ObtenerTexto(QStringLiteral("Atencion")));
}
