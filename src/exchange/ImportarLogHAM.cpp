/*
 * Imports HAM's log.dbf. ImportarLogHAM declares the fields it expects and reads, then opens
 * carpeta/log.dbf as a FuenteDbf. It passes ImportarFuente a lambda that maps the reader's current
 * row through Mapear. Mapear skips rows without a call, reports bad dates and converts HAM's band
 * text, modes, card states and propagation codes. ObtenerTipoPropaHAM lets codes that are already
 * valid pass and translates HAM's own codes.
 */
#include <QTime>

#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/ImportacionesDbf.h"
#include "exchange/LectorDbf.h"
#include "exchange/ValoresImportacion.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"
#include "radio/Validacion.h"

// HAM keeps its log in log.dbf: the band as the frequency's text, times
// "HH:MM" with "24:00" for the midnight that ends the day, propagation codes
// of its own.

QString ObtenerTipoPropaHAM(QString& codigo) {
    // A code that is already a valid propagation type is returned unchanged, and only then is the
    // table searched.
    if (EsTipoPropaValido(codigo)) return codigo;
    static const std::pair<const char*, const char*> kCodigos[] = {
        {"AU", "AUR"}, {"AE", "AUE"}, {"RL", "EME"}, {"EM", "EME"}, {"FA", "FAI"}, {"IO", "ION"},
        {"SA", "SAT"}, {"ST", "SAT"}, {"RS", "SAT"}, {"TE", "TEP"}, {"TRO", "TR"}};
    // The match is exact and case-sensitive: "RS" gives "SAT" and "TRO" gives "TR"; any other code
    // gives "".
    for (const auto& [ham, tipo] : kCodigos)
        if (codigo == QLatin1String(ham)) return QLatin1String(tipo);
    return QString("");
}

namespace {

// The modes HAM spells in its own way.
QVariant Modo(const QVariant& modo) {
    // Only these two exact texts are rewritten; anything else, null included, passes through as it
    // came.
    if (modo.toString() == QLatin1String("AMTOR")) return QStringLiteral("AMTO");
    if (modo.toString() == QLatin1String("PR")) return QStringLiteral("PKT");
    return modo;
}

void Mapear(const LectorDbf& f, DestinoImportacion& d) {
    // The raw field is read so that the null test below catches a missing call, which converting
    // to text would hide.
    const QVariant indicativo = f.field(QStringLiteral("INDICATIVO"));
    // A row without a call holds no contact.
    if (indicativo.isNull()) {
        d.Omitir();
        return;
    }
    auto texto = [&f](const char* campo) { return importacion::ComoTexto(f.field(QLatin1String(campo))); };
    const QDate fecha = f.field(QStringLiteral("FECHA")).toDate();
    // A bad date is reported, and the row is still mapped with the invalid date.
    if (!fecha.isValid()) d.ValorNoValido(QStringLiteral("FECHA"), f.text(QStringLiteral("FECHA")));
    const QString via = texto("VIA").toString();
    const QVariant propa = texto("PROPA");
    // The code is copied into a non-const QString because ObtenerTipoPropaHAM takes its argument
    // by non-const reference.
    QString codigo = propa.toString();

    // HORA is "HH:MM" text and may be "24:00", which InicioConVeinticuatro receives as it stands.
    d.Poner(QStringLiteral("FechaHora"), importacion::InicioConVeinticuatro(fecha, texto("HORA").toString()));
    d.Poner(QStringLiteral("Estacion"), NormalizarIndicativo(texto("INDICATIVO").toString()));
    d.Poner(QStringLiteral("SuRST"), texto("TX"));
    d.Poner(QStringLiteral("MiRST"), texto("RX"));
    // The number the text begins with ("14.025 SSB" is 14.025).
    d.Poner(QStringLiteral("Frecuencia"), vb::Val(texto("BANDA").toString()));
    d.Poner(QStringLiteral("FrecDown"), 0.0);
    d.Poner(QStringLiteral("Modo"), Modo(texto("MODO")));
    d.Poner(QStringLiteral("SWL"), false);
    // Card states are passed raw, together with the VIA text, so the route can depend on how the
    // card travels.
    d.Poner(QStringLiteral("QSLE"), importacion::TarjetaPorVia(f.field(QStringLiteral("QSL_S")), via));
    d.Poner(QStringLiteral("QSLR"), importacion::TarjetaPorVia(f.field(QStringLiteral("QSL_R")), via));
    // A null PROPA gives "" without going through the translation.
    d.Poner(QStringLiteral("TipoPropa"), propa.isNull() ? QString("") : ObtenerTipoPropaHAM(codigo));
    d.Poner(QStringLiteral("Locator"), texto("LOCATOR"));
    d.Poner(QStringLiteral("Observacio"), texto("OBSERVA"));
    // The end is the contact date at 00:00 UTC; HORA plays no part in it.
    d.Poner(QStringLiteral("HoraFin"), QDateTime(fecha, QTime(0, 0), Qt::UTC));
    d.Poner(QStringLiteral("Random"), false);
}

}  // namespace

importacion::Resultado ImportarLogHAM(const QString& carpeta) {
    importacion::Importador imp;
    imp.primerosCampos = {QStringLiteral("INDICATIVO"), QStringLiteral("OBSERVA")};
    imp.claveFormatoMal = QStringLiteral("FormatoLogHAMMal");
    imp.columnas = importacion::ColumnasEstandar();
    imp.pruebaConModo = true;
    for (const char* c : {"INDICATIVO", "OBSERVA", "FECHA", "HORA", "TX", "RX", "BANDA", "MODO", "QSL_S", "QSL_R", "VIA",
                          "PROPA", "LOCATOR"})
        imp.camposLeidos << QLatin1String(c);
    importacion::FuenteDbf fuente(carpeta + QStringLiteral("/log.dbf"));
    const LectorDbf& f = fuente.Lector();
    // The lambda captures the reader by reference. This holds only while fuente, a local here, is
    // alive, which covers the whole ImportarFuente call.
    return importacion::ImportarFuente(imp, f.path(), fuente, [&f](DestinoImportacion& d) { Mapear(f, d); }, {}, false);
}
