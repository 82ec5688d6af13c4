/*
 * Imports an EasyLog logbook: a folder, listed under its .log name, that holds a dBase table of
 * the same name and a Log.ini with the own call and locator. LeerLibroEasyLog finds both, and
 * ImportarLibroEasyLog configures the importer and hands it a MapeoEasyLog, which turns each table
 * row into the target's columns. The mapping resolves field indexes when it is built, target
 * column indexes on its first Poner and each band name on first use, so one mapping serves one
 * table and one target layout.
 */
#include "exchange/ImportarEasyLog.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QListWidget>

#include <array>
#include <cmath>

#include "exchange/CarpetasImportacion.h"
#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/LectorDbf.h"
#include "exchange/PropagacionDeComentario.h"
#include "exchange/ValoresImportacion.h"
#include "exchange/WImport2.h"
#include "platform/IniFile.h"
#include "platform/VB.h"
#include "radio/Bandas.h"
#include "radio/Indicativos.h"
#include "radio/Locators.h"
#include "reports/Diplomas.h"

// The order of the tests matters. The slash rule comes first, so "USB/X" stays "USB". Names longer
// than four letters are then cut, so "PSK31" gives "PSK3". Only a bare USB or LSB becomes SSB.
QString ModoEasyLog(const QString& modo) {
    const QString m = vb::UCase(vb::Trim(modo));
    if (const qsizetype barra = m.indexOf(QLatin1Char('/')); barra >= 0) return m.left(barra);
    if (m.size() > 4) return m.left(4);
    if (m == QLatin1String("USB") || m == QLatin1String("LSB")) return QStringLiteral("SSB");
    return m;
}

QString QSLEasyLog(const QVariant& valor) {
    const QString v = vb::NzText(valor);
    // The N and D tests compare the untrimmed text exactly. Any other non-blank value, such as
    // "Y", counts as sent through the bureau, "B".
    if (vb::Trim(v).isEmpty() || v == QLatin1String("N")) return QString("");
    if (v == QLatin1String("D")) return QStringLiteral("D");
    return QStringLiteral("B");
}

double NumeroFrecuenciaEasyLog(const QVariant& frecuencia) {
    if (vb::IsNull(frecuencia)) return 0;
    if (frecuencia.typeId() == QMetaType::QString) return vb::Val(frecuencia.toString());
    return frecuencia.toDouble();
}

namespace {

// The frequency rule on the band's name in the band table (empty: none).
double FrecuenciaDeBanda(const QVariant& frecuencia, const QString& banda) {
    const double f = NumeroFrecuenciaEasyLog(frecuencia);
    double valor = f;
    // With no usable frequency, the start of the band is taken. A value outside the band whose
    // thousandth lies inside it is read as kilohertz: with band limits of 14 and 14.35, 14195
    // becomes 14.195. A value that fits neither way is kept as it is.
    if (vb::IsNull(frecuencia) || f == 0) {
        valor = banda.isEmpty() ? 0 : ObtenerQRGInicio(banda);
    } else if (!banda.isEmpty()) {
        const double lo = ObtenerQRGInicio(banda);
        const double hi = ObtenerQRGFin(banda);
        if (!(lo <= f && f <= hi) && lo <= f / 1000 && f / 1000 <= hi) valor = f / 1000;
    }
    // Whole kilohertz; the small allowance keeps a value whose double lies a
    // hair below its thousandth (14.195) at that thousandth.
    return std::floor(valor * 1000 + 1e-6) / 1000;
}

QString BandaDeADIF(const QString& adif) { return vb::Trim(adif).isEmpty() ? QString() : ObtenerBandaDeADIF(adif); }

}  // namespace

double FrecuenciaEasyLog(const QVariant& frecuencia, const QString& bandaADIF) {
    return FrecuenciaDeBanda(frecuencia, BandaDeADIF(bandaADIF));
}

QString NombreLibroEasyLog(const QString& entrada) {
    // Only the last extension goes: "Concurso.log" gives "Concurso", "a.b.log" gives "a.b", and a
    // name with no dot comes back whole.
    const qsizetype punto = entrada.lastIndexOf(QLatin1Char('.'));
    return punto < 0 ? entrada : entrada.left(punto);
}

LibroEasyLog LeerLibroEasyLog(const QString& carpeta) {
    LibroEasyLog libro;
    libro.carpeta = carpeta;
    libro.nombre = NombreLibroEasyLog(QFileInfo(carpeta).fileName());
    // The table name is the folder name without its extension plus ".dbf", found with
    // BuscarSinMayusculas. A result that is not a regular file leaves tabla empty for the caller
    // to handle.
    libro.tabla = BuscarSinMayusculas(carpeta, libro.nombre + QStringLiteral(".dbf"));
    if (!QFileInfo(libro.tabla).isFile()) libro.tabla.clear();
    libro.indicativo = QString("");
    libro.locator = QString("");
    const QString ini = BuscarSinMayusculas(carpeta, QStringLiteral("Log.ini"));
    // Call and Locator come from the [Log] section of Log.ini. Without that file, both stay empty.
    if (!ini.isEmpty() && QFileInfo(ini).isFile()) {
        libro.indicativo = vb::GetPrivateProfileString(QStringLiteral("Log"), QStringLiteral("Call"), QString(""), ini);
        libro.locator = vb::GetPrivateProfileString(QStringLiteral("Log"), QStringLiteral("Locator"), QString(""), ini);
    }
    return libro;
}

// ---- the import ------------------------------------------------------------

namespace {

// The fields of the contact table the mapping reads, in the order of the
// indexes below.
const QStringList& CamposEasyLog() {
    // This order must match the Campo enum, whose values index both this list and indices_.
    static const QStringList campos{
        QStringLiteral("DATE"),    QStringLiteral("TIME_INI"), QStringLiteral("TIME_END"), QStringLiteral("FREQUENCY"),
        QStringLiteral("BAND"),    QStringLiteral("CALL"),     QStringLiteral("MODE"),     QStringLiteral("RST_SND"),
        QStringLiteral("RST_RCV"), QStringLiteral("SWL"),      QStringLiteral("QSL_SND"),  QStringLiteral("QSL_RCV"),
        QStringLiteral("VIA"),     QStringLiteral("NOTE"),     QStringLiteral("LOCATOR"),  QStringLiteral("NAME"),
        QStringLiteral("QTH"),     QStringLiteral("SAT"),      QStringLiteral("IOTA_ISL"), QStringLiteral("POWER"),
        QStringLiteral("WAC"),     QStringLiteral("WAZ"),      QStringLiteral("ITU"),      QStringLiteral("IOTA_REF")};
    return campos;
}

enum Campo {
    cDate,
    cTimeIni,
    cTimeEnd,
    cFrequency,
    cBand,
    cCall,
    cMode,
    cRstSnd,
    cRstRcv,
    cSwl,
    cQslSnd,
    cQslRcv,
    cVia,
    cNote,
    cLocator,
    cName,
    cQth,
    cSat,
    cIotaIsl,
    cPower,
    cWac,
    cWaz,
    cItu,
    cIotaRef,
    kCampos
};

// The order must match the names table in Poner, which turns these values into target column
// indexes.
enum Columna {
    kFechaHora,
    kEstacion,
    kSuRST,
    kMiRST,
    kFrecuencia,
    kFrecDown,
    kModo,
    kSWL,
    kQSLE,
    kQSLR,
    kTipoPropa,
    kLocator,
    kNombre,
    kPoblacion,
    kObservacio,
    kCompletado,
    kIndUsado,
    kMiLocator,
    kHoraFin,
    kRandom,
    kQSLManager,
    kOutPwr,
    kRig,
    kContinente,
    kZonaCQ,
    kZonaITU,
    kColumnas
};

bool TieneTexto(const QVariant& v) { return !vb::NzText(v).isEmpty(); }

class MapeoEasyLog {
public:
    MapeoEasyLog(const importacion::FuenteDbf& fuente, const LibroEasyLog& libro)
        : lector_(fuente.Lector()), libro_(libro), iota_(ObtenerNroDiploma(QStringLiteral("IOTA"))) {
        // Field indexes are resolved once, by name, on the reader of the table the mapping was
        // built on.
        for (int i = 0; i < kCampos; ++i) indices_[size_t(i)] = lector_.fieldIndex(CamposEasyLog()[i]);
    }

    QVariant Valor(Campo c) const { return lector_.field(indices_[size_t(c)]); }

    // ImportarLibroEasyLog hands this to the importer as filaDePrueba, so only rows with a date
    // qualify.
    bool Fechada() const { return !vb::IsNull(Valor(cDate)); }

    void operator()(DestinoImportacion& d) const {
        const QVariant fecha = Valor(cDate);
        // A row without a date is taken as of 1 January 2000; one whose
        // date cannot be read is refused.
        if (!vb::IsNull(fecha) && fecha.typeId() != QMetaType::QDate)
            d.ValorNoValido(CamposEasyLog()[cDate], vb::NzText(fecha));
        const QDate dia = vb::IsNull(fecha) ? QDate(2000, 1, 1) : fecha.toDate();
        const QDateTime medianoche(dia, QTime(0, 0), Qt::UTC);
        QDateTime inicio =
            vb::IsNull(fecha) ? medianoche : importacion::InicioContacto(dia, vb::NzText(Valor(cTimeIni)));
        // Midnight of the row's day is used when the start or end time cannot be combined with the
        // date.
        if (!inicio.isValid()) inicio = medianoche;
        QDateTime fin = importacion::FinContacto(inicio, vb::NzText(Valor(cTimeEnd)));
        if (!fin.isValid()) fin = medianoche;

        const QVariant llamada = Valor(cCall);
        const QVariant nota = Valor(cNote);
        QString observaciones;
        // SAT and IOTA_ISL reach the remarks only when NOTE is present. Example: NOTE "QRP" with
        // SAT "X1" gives "QRP / SAT:X1".
        if (!vb::IsNull(nota)) {
            observaciones = nota.toString();
            if (TieneTexto(Valor(cSat))) observaciones += QStringLiteral(" / SAT:") + vb::NzText(Valor(cSat));
            if (TieneTexto(Valor(cIotaIsl))) observaciones += QStringLiteral(" / ") + vb::NzText(Valor(cIotaIsl));
        }
        const QString locator = vb::NzText(Valor(cLocator));

        Poner(d, kFechaHora, inicio);
        // A null CALL leaves Estacion unset rather than empty.
        if (!vb::IsNull(llamada)) Poner(d, kEstacion, NormalizarIndicativo(llamada.toString()));
        Poner(d, kSuRST, importacion::ComoTexto(Valor(cRstSnd)));
        Poner(d, kMiRST, importacion::ComoTexto(Valor(cRstRcv)));
        Poner(d, kFrecuencia, Frecuencia());
        Poner(d, kFrecDown, 0.0);
        Poner(d, kModo, ModoEasyLog(vb::NzText(Valor(cMode))));
        Poner(d, kSWL, !vb::Trim(vb::NzText(importacion::ComoTexto(Valor(cSwl)))).isEmpty());
        Poner(d, kQSLE, QSLEasyLog(Valor(cQslSnd)));
        Poner(d, kQSLR, QSLEasyLog(Valor(cQslRcv)));
        d.Poner(QStringLiteral("TipoPropa"),
                vb::IsNull(nota) ? QString("") : TipoPropaDeComentario(nota.toString(), {}));
        // A locator that EsLocatorValido rejects is stored as empty text. A valid one is stored
        // trimmed and in capitals.
        Poner(d, kLocator, EsLocatorValido(locator) ? vb::UCase(vb::Trim(locator)) : QString(""));
        Poner(d, kNombre, Valor(cName));
        Poner(d, kPoblacion, Valor(cQth));
        Poner(d, kObservacio, observaciones);
        Poner(d, kCompletado, QString(""));
        Poner(d, kIndUsado, libro_.indicativo);
        Poner(d, kMiLocator, libro_.locator);
        Poner(d, kHoraFin, fin);
        Poner(d, kRandom, false);
        Poner(d, kQSLManager, vb::NzText(Valor(cVia)));
        Poner(d, kOutPwr, vb::NzText(importacion::ComoTexto(Valor(cPower))));
        Poner(d, kRig, QString(""));
        Poner(d, kContinente, Valor(cWac));
        Zona(d, kZonaCQ, cWaz);
        Zona(d, kZonaITU, cItu);
        const QString iota = vb::NzText(Valor(cIotaRef));
        // IOTA_REF goes to the Diploma column numbered by the IOTA award, but only when that
        // number is 1 to 10 and the reference is not empty. Example: award 3 fills Diploma3.
        if (iota_ >= 1 && iota_ <= 10 && !iota.isEmpty()) d.Poner(QStringLiteral("Diploma%1").arg(iota_), iota);
    }

    // The search for a looked-up row compares the number the frequency field
    // holds, not the frequency stored.
    void Prueba(DestinoImportacion& d) const {
        (*this)(d);
        // The frequency is overwritten after the full mapping, so every other value in the test
        // row matches an imported row.
        Poner(d, kFrecuencia, NumeroFrecuenciaEasyLog(Valor(cFrequency)));
    }

private:
    double Frecuencia() const {
        const QString adif = vb::NzText(Valor(cBand));
        // The band table is asked once per band name of the logbook.
        auto it = bandas_.find(adif);
        // bandas_ maps each BAND text to its band name, including the null result for a blank one,
        // so each distinct text is resolved only once.
        if (it == bandas_.end()) it = bandas_.insert(adif, BandaDeADIF(adif));
        return FrecuenciaDeBanda(Valor(cFrequency), it.value());
    }

    void Zona(DestinoImportacion& d, Columna columna, Campo c) const {
        const QVariant v = Valor(c);
        double n = 0;
        // A null or non-numeric zone leaves its column unset. A value beyond the 16-bit range is
        // reported before CInt stores it.
        if (vb::IsNull(v) || !NumeroDeCampo(v, n)) return;
        if (std::abs(n) > 32767) d.ValorNoValido(CamposEasyLog()[c], vb::NzText(importacion::ComoTexto(v)));
        Poner(d, columna, vb::CInt(n));
    }

    // The target's columns are looked up once: by name they cost a folding
    // of case each.
    void Poner(DestinoImportacion& d, Columna c, const QVariant& valor) const {
        static const char* const nombres[kColumnas] = {
            "FechaHora",  "Estacion",   "SuRST",      "MiRST",     "Frecuencia", "FrecDown", "Modo",
            "SWL",        "QSLE",       "QSLR",       "TipoPropa", "Locator",    "Nombre",   "Poblacion",
            "Observacio", "Completado", "IndUsado",   "MiLocator", "HoraFin",    "Random",   "QSLManager",
            "OutPwr",     "Rig",        "Continente", "ZonaCQ",    "ZonaITU"};
        // The first call fills every index from the destination it receives. Later calls reuse
        // those indexes whatever destination is passed, so one mapping must serve destinations
        // with the same column layout.
        if (columnas_[0] < 0)
            for (int i = 0; i < kColumnas; ++i) columnas_[size_t(i)] = d.Columna(QLatin1String(nombres[i]));
        d.Poner(columnas_[size_t(c)], valor);
    }

    // These are references: the reader and the book must outlive the mapping, as they do in
    // ImportarLibroEasyLog.
    const LectorDbf& lector_;
    const LibroEasyLog& libro_;
    int iota_;
    std::array<int, kCampos> indices_{};
    // Both caches are mutable because they fill inside const calls, and the importer's callbacks
    // reach the mapping only through const references.
    mutable QHash<QString, QString> bandas_;
    // Every entry starts at -1, the mark Poner checks to know the indexes are not yet resolved.
    mutable std::array<int, kColumnas> columnas_ = [] {
        std::array<int, kColumnas> a{};
        a.fill(-1);
        return a;
    }();
};

}  // namespace

importacion::Resultado ImportarLibroEasyLog(const QString& carpeta) {
    const LibroEasyLog libro = LeerLibroEasyLog(carpeta);
    // When no table was found, the plain folder/name.dbf path goes to FuenteDbf instead.
    const QString tabla =
        libro.tabla.isEmpty() ? carpeta + QLatin1Char('/') + libro.nombre + QStringLiteral(".dbf") : libro.tabla;
    importacion::FuenteDbf fuente(tabla);
    importacion::Importador imp;
    imp.primerosCampos = {QStringLiteral("DATE"), QStringLiteral("TIME_INI")};
    imp.claveFormatoMal = QStringLiteral("FormatoEasyLogMal");
    imp.camposLeidos = CamposEasyLog();
    imp.pruebaConModo = true;
    imp.columnas = importacion::ColumnasConDiplomas();
    // These three columns are added because the mapping writes them and Poner resolves every one
    // of them by name.
    imp.columnas << QStringLiteral("Continente") << QStringLiteral("ZonaCQ") << QStringLiteral("ZonaITU");
    const MapeoEasyLog mapeo(fuente, libro);
    // The callbacks capture mapeo by reference, and it lives until ImportarFuente returns.
    imp.filaDePrueba = [&mapeo] { return mapeo.Fechada(); };
    imp.mapeoDePrueba = [&mapeo](DestinoImportacion& d) { mapeo.Prueba(d); };
    return importacion::ImportarFuente(
        imp, tabla, fuente, [&mapeo](DestinoImportacion& d) { mapeo(d); }, {},
        /*finalizar=*/false);
}

void ListarConcursosEasyLog(WImport2& w) {
    for (const QString& e :
         QDir(w.Path).entryList({QStringLiteral("*.log")}, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
        w.AnyadirLinea(NombreLibroEasyLog(e));
    // Both folders and files named *.log are listed, in name order and without the extension. The
    // empty check counts the lines of the list box once all matches are added.
    if (w.LBConcursos->count() == 0) w.SinConcursos();
}

bool ImportarConcursoEasyLog(WImport2& w, int linea) {
    // The folder may spell its extension in another letter case.
    QString carpeta = w.RutaLinea(linea);
    // The parent folder is searched for the name in any letter case only when the listed path does
    // not exist. If that search finds nothing, the listed path is kept.
    if (!QFileInfo(carpeta).exists()) {
        const QString otra = BuscarSinMayusculas(w.Path, QFileInfo(carpeta).fileName());
        if (!otra.isEmpty()) carpeta = otra;
    }
    return SeguirTrasEntrada(w, ImportarLibroEasyLog(carpeta), /*noDetiene=*/false);
}
