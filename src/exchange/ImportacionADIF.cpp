#include "exchange/ImportacionADIF.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "core/Estado.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "exchange/DestinoImportacion.h"
#include "exchange/FormatoADIF.h"
#include "exchange/LectorADIF.h"
#include "exchange/ModosADIF.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/VB.h"
#include "radio/Bandas.h"
#include "radio/Indicativos.h"
#include "radio/Locators.h"
#include "radio/Registros.h"
#include "reports/Diplomas.h"

namespace {

constexpr int kErrAccesoFichero = 75;
// Steps of the progress bar: few enough that redrawing it costs little.
constexpr int kPasosBarra = 200;
// Nor redrawn more often than this, so that small files go as fast.
constexpr int kMsEntreRedibujos = 40;
// The remark of a record is cut to its column when stored; what lies this
// far beyond never reaches it.
constexpr int kMaxObservaciones = 4096;

enum class Etiqueta {
    Fecha,
    HoraInicio,
    HoraFin,
    Indicativo,
    RSTEnviado,
    RSTRecibido,
    Banda,
    Frecuencia,
    BandaBajada,
    FrecuenciaBajada,
    Modo,
    Submodo,
    ModoPropio,
    SWL,
    QSLEnviada,
    FechaQSLEnviada,
    QSLRecibida,
    FechaQSLRecibida,
    ViaQSL,
    ViaQSLEnviada,
    ViaQSLRecibida,
    Propagacion,
    Locator,
    Nombre,
    QTH,
    Comentario,
    Observacion,
    Completado,
    Operador,
    IndicativoEstacion,
    MiLocator,
    Random,
    DXCC,
    ZonaCQ,
    ZonaITU,
    Continente,
    Potencia,
    Equipo,
    Estado,
    FinRegistro,
    FinCabecera,
};

struct EntradaEtiqueta {
    std::string_view tag;
    Etiqueta etiqueta;
};

// The tags of the reading table in byte order, for a binary search (the
// end of a header among the data, EOH, holds nothing).
constexpr EntradaEtiqueta kEtiquetas[] = {
    {"APP_MAREL_MODE", Etiqueta::ModoPropio},
    {"BAND", Etiqueta::Banda},
    {"BAND_RX", Etiqueta::BandaBajada},
    {"CALL", Etiqueta::Indicativo},
    {"CNTY", Etiqueta::Observacion},
    {"COMMENT", Etiqueta::Comentario},
    {"CONT", Etiqueta::Continente},
    {"CQZ", Etiqueta::ZonaCQ},
    {"DXCC", Etiqueta::DXCC},
    {"EOH", Etiqueta::FinCabecera},
    {"EOR", Etiqueta::FinRegistro},
    {"FREQ", Etiqueta::Frecuencia},
    {"FREQ_RX", Etiqueta::FrecuenciaBajada},
    {"GRIDSQUARE", Etiqueta::Locator},
    {"ITUZ", Etiqueta::ZonaITU},
    {"MODE", Etiqueta::Modo},
    {"MODE_SENT", Etiqueta::Modo},
    {"MY_GRIDSQUARE", Etiqueta::MiLocator},
    {"NAME", Etiqueta::Nombre},
    {"OPERATOR", Etiqueta::Operador},
    {"OWN_GRIDSQ", Etiqueta::MiLocator},
    {"PROP_MODE", Etiqueta::Propagacion},
    {"QSLMSG", Etiqueta::Observacion},
    {"QSLRDATE", Etiqueta::FechaQSLRecibida},
    {"QSLSDATE", Etiqueta::FechaQSLEnviada},
    {"QSL_RCVD", Etiqueta::QSLRecibida},
    {"QSL_RCVD_VIA", Etiqueta::ViaQSLRecibida},
    {"QSL_SENT", Etiqueta::QSLEnviada},
    {"QSL_SENT_VIA", Etiqueta::ViaQSLEnviada},
    {"QSL_VIA", Etiqueta::ViaQSL},
    {"QSO_COMPL", Etiqueta::Completado},
    {"QSO_DATE", Etiqueta::Fecha},
    {"QTH", Etiqueta::QTH},
    {"RANDOM", Etiqueta::Random},
    {"RIG", Etiqueta::Equipo},
    {"RST_RCVD", Etiqueta::RSTRecibido},
    {"RST_SENT", Etiqueta::RSTEnviado},
    {"SAT_MODE", Etiqueta::Observacion},
    {"SAT_NAME", Etiqueta::Observacion},
    {"STATE", Etiqueta::Estado},
    {"STATION_CALLSIGN", Etiqueta::IndicativoEstacion},
    {"SUBMODE", Etiqueta::Submodo},
    {"SWL", Etiqueta::SWL},
    {"TEN_TEN", Etiqueta::Observacion},
    {"TIME_OFF", Etiqueta::HoraFin},
    {"TIME_ON", Etiqueta::HoraInicio},
    {"TX_PWR", Etiqueta::Potencia},
    {"VE_PROV", Etiqueta::Observacion},
    {"WWL", Etiqueta::Locator},
};

static_assert(std::is_sorted(std::begin(kEtiquetas), std::end(kEtiquetas),
                             [](const EntradaEtiqueta& a, const EntradaEtiqueta& b) { return a.tag < b.tag; }));

// Where the tags of each first byte start in the table (those of byte c
// run up to where those of c + 1 start).
struct InicioPorLetra {
    std::array<unsigned char, 257> inicio{};
    constexpr InicioPorLetra() {
        size_t k = 0;
        for (int c = 0; c <= 256; ++c) {
            while (k < std::size(kEtiquetas) && static_cast<unsigned char>(kEtiquetas[k].tag[0]) < c) ++k;
            inicio[size_t(c)] = static_cast<unsigned char>(k);
        }
    }
};
constexpr InicioPorLetra kInicioPorLetra;

// The field of the reading table a tag (in capitals) names: among the few
// tags of its first byte, the one of the same length and bytes.
std::optional<Etiqueta> BuscarEtiqueta(const QByteArray& tag) {
    if (tag.isEmpty()) return std::nullopt;
    const std::string_view t(tag.constData(), size_t(tag.size()));
    const auto c = static_cast<unsigned char>(t[0]);
    for (size_t k = kInicioPorLetra.inicio[c]; k < kInicioPorLetra.inicio[size_t(c) + 1]; ++k)
        if (kEtiquetas[k].tag == t) return kEtiquetas[k].etiqueta;
    return std::nullopt;
}

bool EsRuta(const QString& v) { return v == QLatin1String("B") || v == QLatin1String("D"); }

// Other programs fill OPERATOR with a person's name as well: only a text
// of letters, digits and "/" holding a letter and a digit is taken for a
// call.
bool EsIndicativo(const QString& texto) {
    return !texto.isEmpty() && EsIndicativoValido(texto) &&
           std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); }) &&
           std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isLetter(); });
}

// The values gathered since the last "<EOR>".
struct RegistroADIF {
    QString fecha, horaInicio, horaFin;
    QString indicativo, rstEnviado, rstRecibido;
    QString banda, bandaBajada;
    double frecuencia = 0, frecuenciaBajada = 0;
    QString modo, submodo, modoPropio;
    bool swl = false, qslEnviada = false, qslRecibida = false;
    QString ruta, rutaEnviada, rutaRecibida, manager;
    QString propagacion, locator, nombre, qth, observaciones, completado, operador, miLocator;
    QString indicativoEstacion;
    bool random = false;
    double dxcc = 0, zonaCQ = 0, zonaITU = 0;
    QString continente, potencia, equipo;
    std::array<QString, kNroDiplomas + 1> diplomas;  // 0: references of no slot

    void Observacion(const QString& texto) {
        if (texto.isEmpty() || observaciones.size() > kMaxObservaciones) return;
        if (!observaciones.isEmpty()) observaciones += QLatin1Char(' ');
        observaciones += texto;
    }
};

// A run of one or two decimal digits (`minimo` 2 asks for exactly two).
bool Cifras(QStringView texto, int minimo, int& valor) {
    if (texto.size() < minimo || texto.size() > 2) return false;
    valor = 0;
    for (const QChar c : texto) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        valor = valor * 10 + (c.unicode() - '0');
    }
    return true;
}

// The `n` characters from place `desde` (1 the first), as Mid takes them,
// without a copy.
QStringView Trozo(const QString& texto, qsizetype desde, qsizetype n) {
    if (desde > texto.size()) return {};
    return QStringView(texto).mid(desde - 1, std::min(n, texto.size() - desde + 1));
}

// The date of "YYYYMMDD" as the log stores it: day and month two digits
// each, a year of four; "00010101" is the empty date. A contact's end may
// lie on the next day, so a day whose next one is past 9999, where the log
// cannot read a date, is none.
std::optional<QDate> FechaADIF(const QString& fecha) {
    int dia = 0, mes = 0, anyo = 0;
    if (!Cifras(Trozo(fecha, 7, 2), 2, dia) || !Cifras(Trozo(fecha, 5, 2), 2, mes)) return std::nullopt;
    const QStringView textoAnyo = Trozo(fecha, 1, 4);
    for (const QChar c : textoAnyo)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    anyo = textoAnyo.toInt();
    if (anyo == 1 && mes == 1 && dia == 1)
        return QDate::fromString(QString::fromLatin1(db::kEmptyDate).left(10), Qt::ISODate);
    if (dia < 1 || dia > 31 || mes < 1 || mes > 12 || anyo < 100) return std::nullopt;
    const QDate d(anyo, mes, dia);
    if (!d.isValid() || d.addDays(1).year() > 9999) return std::nullopt;
    return d;
}

// The hours and minutes of "HHMM" (seconds after them are dropped); no
// time is midnight.
std::optional<QTime> HoraADIF(const QString& hora) {
    if (hora.isEmpty()) return QTime(0, 0);
    int h = 0, m = 0;
    if (!Cifras(Trozo(hora, 1, 2), 1, h) || !Cifras(Trozo(hora, 3, 2), 1, m)) return std::nullopt;
    const QTime t(h, m);
    return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
}

// A moment in the stored form, written here: the general conversion costs
// more than the rest of a row.
QString TextoMomento(const QDateTime& m) {
    const QDate d = m.date();
    const QTime t = m.time();
    const int anyo = d.year();
    if (anyo < 0 || anyo > 9999) {
        char texto[32];
        std::snprintf(texto, sizeof texto, "%04d-%02d-%02d %02d:%02d:%02d", anyo, d.month(), d.day(), t.hour(),
                      t.minute(), t.second());
        return QString::fromLatin1(texto);
    }
    QString texto(19, Qt::Uninitialized);
    QChar* p = texto.data();
    const auto dos = [&p](int v, QChar detras) {
        *p++ = QLatin1Char(char('0' + v / 10));
        *p++ = QLatin1Char(char('0' + v % 10));
        if (!detras.isNull()) *p++ = detras;
    };
    dos(anyo / 100, QChar());
    dos(anyo % 100, QLatin1Char('-'));
    dos(d.month(), QLatin1Char('-'));
    dos(d.day(), QLatin1Char(' '));
    dos(t.hour(), QLatin1Char(':'));
    dos(t.minute(), QLatin1Char(':'));
    dos(t.second(), QChar());
    return texto;
}

QVariant Entero(double valor) {
    const double r = std::nearbyint(valor);
    if (!(r >= 1 && r <= 32767)) return {};
    return int(r);
}

// What a file's record becomes in the log, column by column.
class Almacen {
public:
    explicit Almacen(const QString& fichero) : destino_(fichero) {
        for (const char* nombre :
             {"FechaHora",  "Estacion",   "SuRST",   "MiRST",      "Frecuencia", "FrecDown", "Modo",
              "SWL",        "QSLE",       "QSLR",    "TipoPropa",  "Locator",    "Nombre",   "Poblacion",
              "Observacio", "Completado", "HoraFin", "IndUsado",   "MiLocator",  "Random",   "SoloIndicativo",
              "CodDXCC",    "ZonaCQ",     "ZonaITU", "Continente", "QSLManager", "OutPwr",   "Rig"})
            columnas_ << destino_.Columna(QString::fromLatin1(nombre));
        for (int n = 1; n <= kNroDiplomas; ++n)
            diplomas_[n] = destino_.Columna(QStringLiteral("Diploma") + QString::number(n));
    }

    void Guardar(const RegistroADIF& r) {
        int i = 0;
        const auto poner = [&](QVariant v) { destino_.Poner(columnas_[i++], std::move(v)); };

        QDateTime inicio(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        if (!r.fecha.isEmpty()) {
            const std::optional<QDate> fecha = FechaADIF(r.fecha);
            if (!fecha) destino_.ValorNoValido(QStringLiteral("QSO_DATE"), r.fecha);
            const std::optional<QTime> hora = HoraADIF(r.horaInicio);
            if (!hora) destino_.ValorNoValido(QStringLiteral("TIME_ON"), r.horaInicio);
            inicio = QDateTime(*fecha, *hora, Qt::UTC);
        }
        const std::optional<QTime> horaFin = HoraADIF(r.horaFin);
        if (!horaFin) destino_.ValorNoValido(QStringLiteral("TIME_OFF"), r.horaFin);
        QDateTime fin(inicio.date(), *horaFin, Qt::UTC);
        // An end read earlier than the start lies on the next day.
        if (!r.horaFin.isEmpty() && fin < inicio) fin = fin.addDays(1);

        poner(TextoMomento(inicio));
        poner(r.indicativo);
        poner(r.rstEnviado);
        poner(r.rstRecibido);
        poner(Frecuencia(r.frecuencia, r.banda));
        poner(Frecuencia(r.frecuenciaBajada, r.bandaBajada));
        poner(r.modo.isEmpty() && r.submodo.isEmpty() ? r.modoPropio : ModoDeADIF(r.modo, r.submodo));
        poner(r.swl);
        const QString enviada = EsRuta(r.rutaEnviada) ? r.rutaEnviada : r.ruta;
        const QString recibida = EsRuta(r.rutaRecibida) ? r.rutaRecibida : r.ruta;
        poner(r.qslEnviada ? (EsRuta(enviada) ? enviada : QStringLiteral("B")) : QString(QLatin1String("")));
        poner(r.qslRecibida ? (EsRuta(recibida) ? recibida : QStringLiteral("B")) : QString(QLatin1String("")));
        poner(r.propagacion);
        poner(r.locator);
        poner(r.nombre);
        poner(r.qth);
        poner(r.observaciones);
        poner(r.completado);
        poner(TextoMomento(fin));
        poner(!r.indicativoEstacion.isEmpty() ? r.indicativoEstacion
                                              : EsIndicativo(r.operador) ? r.operador : QString());
        poner(r.miLocator);
        poner(r.random);
        poner(ObtenerSoloIndicativo(r.indicativo));
        poner(r.dxcc > 0 ? Entero(r.dxcc) : QVariant());
        poner(r.zonaCQ > 0 ? Entero(r.zonaCQ) : QVariant());
        poner(r.zonaITU > 0 ? Entero(r.zonaITU) : QVariant());
        poner(r.continente.isEmpty() ? QVariant() : QVariant(r.continente));
        poner(r.manager);
        poner(r.potencia);
        poner(r.equipo);
        for (int n = 1; n <= kNroDiplomas; ++n) destino_.Poner(diplomas_[n], r.diplomas[size_t(n)]);
        destino_.Guardar();
    }

    DestinoImportacion& Destino() { return destino_; }

private:
    // The frequency read, or the lower edge of the band read when there is
    // none (0 for a band the table does not know).
    double Frecuencia(double frecuencia, const QString& banda) {
        if (frecuencia != 0 || banda.isEmpty()) return frecuencia;
        auto it = bordes_.constFind(banda);
        if (it == bordes_.constEnd()) it = bordes_.insert(banda, ObtenerQRGInicio(ObtenerBandaDeADIF(banda)));
        return *it;
    }

    DestinoImportacion destino_;
    QList<int> columnas_;
    std::array<int, kNroDiplomas + 1> diplomas_{};
    QHash<QString, double> bordes_;
};

// The award slot of each tag: its short name in any letter case, the lowest
// slot where two agree.
QHash<QByteArray, int> SlotsDiplomas() {
    QHash<QByteArray, int> porNombre;
    for (int n = kNroDiplomas; n >= 1; --n) {
        const QString nombre = DiplomaDescCorta[n];
        if (!nombre.isEmpty()) porNombre.insert(nombre.toUpper().toLatin1(), n);
    }
    return porNombre;
}

// A number field's value as Val reads its text. Plain digits with at most
// one point, few enough to be exact, are divided by their power of ten: one
// correctly rounded division, the double the general reading gives too.
double NumeroLeido(const QByteArray& valor) {
    static constexpr double kPotencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (valor.size() <= 18) {
        qint64 cifras = 0;
        int decimales = -1;  // none before a point is met
        bool digito = false;
        bool simple = true;
        for (const char c : valor) {
            if (c >= '0' && c <= '9') {
                cifras = cifras * 10 + (c - '0');
                digito = true;
                if (decimales >= 0) ++decimales;
            } else if (c == '.' && decimales < 0) {
                decimales = 0;
            } else {
                simple = false;
                break;
            }
        }
        if (simple && digito && cifras < (qint64(1) << 53))
            return double(cifras) / kPotencias[std::max(decimales, 0)];
    }
    return vb::Val(TextoDeValorADIF(valor));
}

void Aplicar(RegistroADIF& r, const CampoADIF& campo, const QHash<QByteArray, int>& diplomas) {
    const std::optional<Etiqueta> it = BuscarEtiqueta(campo.tag);
    if (it) {
        switch (*it) {
            case Etiqueta::Frecuencia:
                r.frecuencia = NumeroLeido(campo.valor);
                return;
            case Etiqueta::FrecuenciaBajada:
                r.frecuenciaBajada = NumeroLeido(campo.valor);
                return;
            case Etiqueta::DXCC:
                r.dxcc = NumeroLeido(campo.valor);
                return;
            case Etiqueta::ZonaCQ:
                r.zonaCQ = NumeroLeido(campo.valor);
                return;
            case Etiqueta::ZonaITU:
                r.zonaITU = NumeroLeido(campo.valor);
                return;
            default:
                break;
        }
    }
    const QString valor = TextoDeValorADIF(campo.valor);
    if (!it) {
        r.diplomas[size_t(campo.tag.isEmpty() ? 0 : diplomas.value(campo.tag, 0))] = valor;
        return;
    }
    switch (*it) {
        case Etiqueta::Fecha:
            r.fecha = valor;
            break;
        case Etiqueta::HoraInicio:
            r.horaInicio = valor;
            break;
        case Etiqueta::HoraFin:
            r.horaFin = valor;
            break;
        case Etiqueta::Indicativo:
            r.indicativo = NormalizarIndicativo(vb::UCase(valor));
            break;
        case Etiqueta::RSTEnviado:
            r.rstEnviado = valor;
            break;
        case Etiqueta::RSTRecibido:
            r.rstRecibido = valor;
            break;
        case Etiqueta::Banda:
            r.banda = valor;
            break;
        case Etiqueta::BandaBajada:
            r.bandaBajada = valor;
            break;
        case Etiqueta::Modo:
            r.modo = vb::UCase(valor);
            break;
        case Etiqueta::Submodo:
            r.submodo = vb::UCase(valor);
            break;
        case Etiqueta::ModoPropio:
            r.modoPropio = valor;
            break;
        case Etiqueta::SWL:
            r.swl = valor == QLatin1String("Y");
            break;
        case Etiqueta::QSLEnviada:
            r.qslEnviada = r.qslEnviada || valor == QLatin1String("Y");
            break;
        case Etiqueta::FechaQSLEnviada:
            r.qslEnviada = true;
            break;
        case Etiqueta::QSLRecibida:
            r.qslRecibida = r.qslRecibida || valor == QLatin1String("Y");
            break;
        case Etiqueta::FechaQSLRecibida:
            r.qslRecibida = true;
            break;
        case Etiqueta::ViaQSL:
            if (EsRuta(valor))
                r.ruta = valor;
            else
                r.manager = valor;
            break;
        case Etiqueta::ViaQSLEnviada:
            r.rutaEnviada = valor;
            break;
        case Etiqueta::ViaQSLRecibida:
            r.rutaRecibida = valor;
            break;
        case Etiqueta::Propagacion:
            r.propagacion = vb::UCase(valor);
            break;
        case Etiqueta::Locator:
            r.locator = vb::UCase(valor);
            break;
        case Etiqueta::Nombre:
            r.nombre = valor;
            break;
        case Etiqueta::QTH:
            r.qth = valor;
            CompletarLocatorDeTexto(valor, r.locator);
            break;
        case Etiqueta::Comentario:
            r.Observacion(valor);
            CompletarLocatorDeTexto(valor, r.locator);
            break;
        case Etiqueta::Observacion:
            r.Observacion(valor);
            break;
        case Etiqueta::Completado:
            r.completado = valor == QLatin1String("YES") ? QStringLiteral("SI") : valor;
            break;
        case Etiqueta::Operador:
            r.operador = NormalizarIndicativo(vb::UCase(valor));
            break;
        case Etiqueta::IndicativoEstacion:
            r.indicativoEstacion = NormalizarIndicativo(vb::UCase(valor));
            break;
        case Etiqueta::MiLocator:
            r.miLocator = valor;
            break;
        case Etiqueta::Random:
            r.random = valor == QLatin1String("Y");
            break;
        case Etiqueta::Continente:
            r.continente = valor;
            break;
        case Etiqueta::Potencia:
            r.potencia = valor;
            break;
        case Etiqueta::Equipo:
            r.equipo = valor;
            break;
        case Etiqueta::Estado:
            r.diplomas[size_t(diplomas.value("WAS", 0))] = valor;
            break;
        case Etiqueta::FinRegistro:
        case Etiqueta::FinCabecera:
        // Numbers are read from their bytes above.
        case Etiqueta::Frecuencia:
        case Etiqueta::FrecuenciaBajada:
        case Etiqueta::DXCC:
        case Etiqueta::ZonaCQ:
        case Etiqueta::ZonaITU:
            break;
    }
}

}  // namespace

bool EsCampoADIFPropio(const QString& tag) { return BuscarEtiqueta(tag.toUpper().toLatin1()).has_value(); }

void CompletarLocatorDeTexto(const QString& texto, QString& locator) {
    if (!locator.isEmpty() || texto.size() <= 3) return;
    const QString t = vb::UCase(texto);
    if (t.size() > 5)
        for (qsizetype i = 0; i + 6 <= t.size(); ++i)
            if (EsLocator6Valido(t.mid(i, 6))) {
                locator = t.mid(i, 6);
                return;
            }
    for (qsizetype i = 0; i + 4 <= t.size(); ++i)
        if (EsLocatorValido(t.mid(i, 4))) {
            locator = t.mid(i, 4);
            return;
        }
}

void ImportarFicheroADIF(const QString& fichero) {
    QFile f(fichero);
    if (QFileInfo(fichero).isDir() || !f.open(QIODevice::ReadOnly))
        throw vb::Error::FromText(kErrAccesoFichero, QStringLiteral("ImportacionFicheroIlegible"),
                                  {fichero, f.errorString()});
    if (f.size() == 0) throw vb::Error::FromText(kErrAccesoFichero, QStringLiteral("ADIFVacio"), {fichero});

    LectorADIF lector(f);
    if (!lector.BuscarInicioDatos()) return;

    Almacen almacen(fichero);
    EstadoMostrar(QStringLiteral("ImportandoLog"));
    CierreEstado cierre;
    EstadoBarra(kPasosBarra);
    int pasos = 0;
    QElapsedTimer reloj;
    reloj.start();
    const qint64 tamanyo = std::max<qint64>(1, lector.Tamanyo());

    const QHash<QByteArray, int> diplomas = SlotsDiplomas();
    RegistroADIF pendiente;
    bool sinCerrar = false;  // the pending record holds a field
    CampoADIF campo;
    while (lector.LeerCampoADIF(campo)) {
        if (campo.tag != "EOR") {
            if (!campo.largoNoValido.isEmpty())
                almacen.Destino().ValorNoValido(QString::fromLatin1(campo.tag),
                                                QString::fromLatin1(campo.largoNoValido));
            try {
                Aplicar(pendiente, campo, diplomas);
            } catch (const vb::Error& e) {
                // Only a number field's value overflows.
                if (e.number() != vb::ErrOverflow) throw;
                almacen.Destino().ValorNoValido(QString::fromLatin1(campo.tag), TextoDeValorADIF(campo.valor));
            }
            sinCerrar = true;
            continue;
        }
        almacen.Guardar(pendiente);
        pendiente = RegistroADIF();
        sinCerrar = false;
        // The bar follows the bytes read, looked at once a record.
        const int ahora = int(std::min<qint64>(kPasosBarra, lector.Leidos() * kPasosBarra / tamanyo));
        if (ahora > pasos && reloj.elapsed() >= kMsEntreRedibujos) {
            EstadoAvanzar(ahora - pasos);
            pasos = ahora;
            reloj.restart();
        }
    }
    EstadoAvanzar(kPasosBarra - pasos);
    // A record the file does not close is not stored, and the closing
    // message says so.
    const int guardados = almacen.Destino().Terminar(false);
    if (guardados == 0) return;
    FinalizarImportacion(sinCerrar ? ObtenerTexto(QStringLiteral("ImportADIFOKSinCerrar")).arg(guardados).arg(1)
                                   : ObtenerTexto(QStringLiteral("ImportADIFOK")).arg(guardados));
}

void ImportADIF_Click() {
    // The dialog shows the file chosen last.
    static QString ultimo;
    vb::FileDialog dialogo;
    dialogo.FileName = ultimo;
    dialogo.DefaultExt = QStringLiteral("adi");
    dialogo.HelpContextID = kAyudaADIF;
    dialogo.InitDir = CarpetaPrograma();
    dialogo.Filter = ObtenerTexto(QStringLiteral("FicherosADIF")) +
                     QStringLiteral(" (*.adi / *.adif / *.adf / *.edi)|*.adi;*.adif;*.adf;*.edi");
    const QString fichero = dialogo.ShowOpen();
    if (fichero.isEmpty()) return;
    ultimo = fichero;
    ImportarFicheroADIF(fichero);
}
