/*
 * Imports URELIB's log.dbf. Numeric band and mode codes are translated through TablasURELIB, and
 * the station's own call and locator come from urelib.cfg. ImportarLogURELIB reads the settings
 * once, then gives ImportarFuente a lambda that calls Mapear with the reader, the tables and those
 * settings for each row. Entrada turns a code into a table index, which the mode and band look-ups
 * share. ValorUrelibCfg pulls a key's value out of the settings text. Mapear also writes the QSL
 * route into the remarks and files a state reference under the award picked by the call's prefix.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cmath>

#include "core/Texto8Bits.h"
#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/ImportacionesDbf.h"
#include "exchange/LectorDbf.h"
#include "exchange/ValoresImportacion.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"
#include "reports/Diplomas.h"

// URELIB keeps its log in log.dbf, bands and modes as its own codes, and the
// station's call and locator in its settings file urelib.cfg.

TablasURELIB TablasURELIB::Cargadas() {
    TablasURELIB t;
    const char* modos[] = {"SSB", "CW", "RTTY", "FM", "FAX", "SSTV", "SATELITE"};
    // Entries start at index 1, so code 1 is "SSB" and code 7 is "SATELITE"; index 0 is not set
    // here.
    for (int i = 0; i < 7; ++i) t.modos[size_t(i + 1)] = QLatin1String(modos[i]);
    const double bandas[] = {28, 24, 21, 18, 14, 10, 7, 3.7, 1.8, 50, 144, 432, 1296};
    // Band code 1 is 28 and code 13 is 1296.
    for (int i = 0; i < 13; ++i) t.bandas[size_t(i + 1)] = bandas[i];
    return t;
}

namespace {

// The entry a code selects: its leading number rounded to the nearest whole
// number (a half to the even one); -1 for none of the table's.
int Entrada(const QString& codigo, size_t entradas) {
    // A fraction rounds to the nearest entry: "6.6" selects 7, "2.5" selects 2 and "3.5" selects
    // 4.
    const double n = std::nearbyint(vb::Val(codigo));
    // Negative numbers and numbers past the last entry give -1: with 8 entries, "8" gives -1.
    return n >= 0 && n < double(entradas) ? int(n) : -1;
}

// Index 7 is the "SATELITE" entry that Cargadas writes.
constexpr int kModoSatelite = 7;

}  // namespace

// The range is fixed at 8 entries whatever the tables hold, so code 7 always counts as satellite.
bool EsModoSateliteURELIB(const QString& codigo) { return Entrada(codigo, 8) == kModoSatelite; }

QString ObtenerModoURELIB(const TablasURELIB& tablas, const QString& codigo, const QString& enviado) {
    // A satellite contact's mode comes from the sent report: three characters worth more than 59
    // give CW, so "599" gives CW while "59" or "57" give SSB.
    if (EsModoSateliteURELIB(codigo))
        return enviado.size() == 3 && vb::Val(enviado) > 59 ? QStringLiteral("CW") : QStringLiteral("SSB");
    const int n = Entrada(codigo, tablas.modos.size());
    // Codes outside the table give "".
    return n < 0 ? QString("") : tablas.modos[size_t(n)];
}

double ObtenerFrecuenciaURELIB(const TablasURELIB& tablas, const QString& codigo) {
    const int n = Entrada(codigo, tablas.bandas.size());
    // Codes outside the table give a frequency of 0.
    return n < 0 ? 0.0 : tablas.bandas[size_t(n)];
}

QString ValorUrelibCfg(const QString& texto, const QString& clave, int caracteres) {
    // Each search starts after the last rejected hit, so a longer key such as "EA_10" is stepped
    // over and the search reaches a later "EA_1".
    for (qsizetype desde = 0;;) {
        const qsizetype en = texto.indexOf(clave, desde);
        if (en < 0) return QString("");
        const qsizetype tras = en + clave.size();
        // "EA_1" is not the start of "EA_10" or "EA_1X".
        if (tras < texto.size() && (texto[tras].isLetterOrNumber() || texto[tras] == QLatin1Char('_'))) {
            desde = tras;
            continue;
        }
        // The value starts after the first "!" found past the key. It holds at most caracteres
        // characters, is cut at the first CR or LF and is trimmed: "KEY ! ABC\r\n" gives "ABC".
        const qsizetype marca = texto.indexOf(QLatin1Char('!'), tras);
        if (marca < 0) return QString("");
        // The value ends with its line.
        QString valor = texto.mid(marca + 1, caracteres);
        if (const qsizetype fin = valor.indexOf(QRegularExpression(QStringLiteral("[\r\n]"))); fin >= 0)
            valor.truncate(fin);
        return vb::Trim(valor);
    }
}

EstacionURELIB LeerUrelibCfg(const QString& carpeta) {
    // A settings file is a few kilobytes: anything larger is no settings.
    constexpr qint64 kMayor = 1 << 20;
    const std::optional<QString> ruta = BuscarFichero(carpeta + QStringLiteral("/urelib.cfg"));
    // Both values start as empty, non-null strings, so every early return yields empty texts.
    EstacionURELIB estacion{QString(""), QString("")};
    if (!ruta) return estacion;
    QFile fichero(*ruta);
    if (!fichero.open(QIODevice::ReadOnly) || fichero.size() > kMayor) return estacion;
    // The settings text is decoded from 8-bit before the keys are searched.
    const QString texto = Texto8BitsAUnicode(fichero.read(kMayor));
    // The call is read under "EA_1" with at most 10 characters, and the locator under "EA_45" with
    // at most 6.
    estacion.indicativo = ValorUrelibCfg(texto, QStringLiteral("EA_1"), 10);
    estacion.locator = ValorUrelibCfg(texto, QStringLiteral("EA_45"), 6);
    return estacion;
}

namespace {

// The award a state or province reference belongs to, by the call: Spanish
// calls the Spanish provinces', those of the United States the states'.
QString DiplomaDeEstado(const QString& estacion) {
    // Prefixes are compared as two-letter strings: "EC" falls in "EA" to "EH" and gives TPEA, "AK"
    // gives WAS, and so does any call starting with K, N or W. Other calls give an empty name.
    const QString l2 = estacion.left(2);
    const QString l1 = estacion.left(1);
    auto entre = [&l2](const char* desde, const char* hasta) {
        return l2 >= QLatin1String(desde) && l2 <= QLatin1String(hasta);
    };
    if (entre("EA", "EH") || entre("AM", "AO")) return QStringLiteral("TPEA");
    if (entre("AA", "AL") || l1 == QLatin1String("K") || l1 == QLatin1String("N") || l1 == QLatin1String("W"))
        return QStringLiteral("WAS");
    return {};
}

void Mapear(const LectorDbf& f, const TablasURELIB& tablas, const EstacionURELIB& propia, DestinoImportacion& d) {
    // The raw field is read so that the null test catches a missing call before it is converted to
    // text.
    const QVariant indicativo = f.field(QStringLiteral("Indicativo"));
    // A row without a call holds no contact.
    if (indicativo.isNull()) {
        d.Omitir();
        return;
    }
    auto texto = [&f](const char* campo) { return importacion::ComoTexto(f.field(QLatin1String(campo))); };
    const QDate fecha = f.field(QStringLiteral("Fecha")).toDate();
    if (!fecha.isValid()) d.ValorNoValido(QStringLiteral("Fecha"), f.text(QStringLiteral("Fecha")));
    const QString estacion = NormalizarIndicativo(texto("Indicativo").toString());
    const QString modo = texto("Modo").toString();
    const QVariant enviado = texto("Tx");
    const QString via = texto("Via").toString();
    QVariant observaciones = texto("Observa");
    // The route note follows the remarks: "Tnx" with via "X" gives "Tnx (QSL via X)", and null
    // remarks give the note alone.
    if (!via.isEmpty()) {
        const QString nota = QStringLiteral("(QSL via ") + via + QLatin1Char(')');
        observaciones = observaciones.isNull() ? nota : observaciones.toString() + QLatin1Char(' ') + nota;
    }

    d.Poner(QStringLiteral("FechaHora"), importacion::InicioConVeinticuatro(fecha, texto("Hora").toString()));
    d.Poner(QStringLiteral("Estacion"), estacion);
    d.Poner(QStringLiteral("SuRST"), enviado);
    d.Poner(QStringLiteral("MiRST"), texto("Rx"));
    // The band code is turned into a frequency through the table, giving 0 for codes the table
    // lacks.
    d.Poner(QStringLiteral("Frecuencia"), ObtenerFrecuenciaURELIB(tablas, texto("Banda").toString()));
    d.Poner(QStringLiteral("FrecDown"), 0.0);
    // The sent report goes in too, because for satellite contacts it decides between CW and SSB.
    d.Poner(QStringLiteral("Modo"), ObtenerModoURELIB(tablas, modo, enviado.toString()));
    d.Poner(QStringLiteral("SWL"), false);
    d.Poner(QStringLiteral("QSLE"), importacion::TarjetaPorVia(f.field(QStringLiteral("QSLE")), via));
    d.Poner(QStringLiteral("QSLR"), importacion::TarjetaPorVia(f.field(QStringLiteral("QSLR")), via));
    d.Poner(QStringLiteral("TipoPropa"), EsModoSateliteURELIB(modo) ? QStringLiteral("SAT") : QString(""));
    d.Poner(QStringLiteral("Locator"), texto("Locator"));
    d.Poner(QStringLiteral("Nombre"), texto("Nombre"));
    d.Poner(QStringLiteral("Observacio"), observaciones);
    // Every row gets the same own call and locator, read once from urelib.cfg.
    d.Poner(QStringLiteral("IndUsado"), propia.indicativo);
    d.Poner(QStringLiteral("MiLocator"), propia.locator);
    // The end is the contact date at 00:00 UTC.
    d.Poner(QStringLiteral("HoraFin"), QDateTime(fecha, QTime(0, 0), Qt::UTC));
    d.Poner(QStringLiteral("Random"), false);
    d.Poner(QStringLiteral("Continente"), texto("Conti"));
    const QString zona = vb::Trim(texto("Zona").toString());
    // A CQ zone is stored only when the text is numeric and between 0 and 32767, rounded: "14"
    // stores 14, while "abc" or "40000" store nothing.
    if (vb::IsNumeric(zona)) {
        const double n = vb::Val(zona);
        if (n >= 0 && n <= 32767) d.Poner(QStringLiteral("ZonaCQ"), int(std::nearbyint(n)));
    }
    const QString estado = texto("Estado").toString();
    // A state is stored only when the call maps to an award and that award has a positive slot
    // number.
    if (!estado.isEmpty()) {
        const QString diploma = DiplomaDeEstado(estacion);
        if (const int n = diploma.isEmpty() ? 0 : ObtenerNroDiploma(diploma); n > 0)
            d.Poner(QStringLiteral("Diploma%1").arg(n), estado);
    }
}

}  // namespace

importacion::Resultado ImportarLogURELIB(const QString& carpeta, const TablasURELIB& tablas) {
    // The settings are read before the import starts, so a missing or unreadable urelib.cfg only
    // leaves the own call and locator empty.
    const EstacionURELIB propia = LeerUrelibCfg(carpeta);
    importacion::Importador imp;
    imp.numeroDeCampos = 19;
    imp.claveFormatoMal = QStringLiteral("FormatoLogURELIBMal");
    imp.columnas = importacion::ColumnasEstandar();
    imp.columnas << QStringLiteral("Continente") << QStringLiteral("ZonaCQ");
    // Ten award columns, Diploma1 to Diploma10, are added so the state reference can land in one
    // of them.
    for (int n = 1; n <= 10; ++n) imp.columnas << QStringLiteral("Diploma%1").arg(n);
    imp.pruebaConModo = true;
    for (const char* c : {"Indicativo", "Fecha", "Hora", "Banda", "Modo", "Rx", "Tx", "QSLE", "QSLR", "Observa", "Via",
                          "Nombre", "Locator", "Zona", "Conti", "Estado"})
        imp.camposLeidos << QLatin1String(c);
    importacion::FuenteDbf fuente(carpeta + QStringLiteral("/log.dbf"));
    const LectorDbf& f = fuente.Lector();
    // The lambda captures the reader, tables and settings by reference; all of them outlive the
    // ImportarFuente call.
    return importacion::ImportarFuente(
        imp, f.path(), fuente, [&](DestinoImportacion& d) { Mapear(f, tablas, propia, d); }, {}, false);
}
