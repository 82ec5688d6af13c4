/*
 * Imports the Libro table of a VisuaLog Access database. ImportVisuaLog_Click configures the
 * Importador: usual folders, file filter, expected first columns, and the columns read. It asks
 * for a file, opens the table and wraps it in a FuenteAccess. ImportarFuente then calls Mapear for
 * each row, and Mapear reads the current row of the same FilasAccess and fills the log fields.
 */
#include "exchange/ImportarVisuaLog.h"

#include "core/Globales.h"
#include "exchange/CarpetasImportacion.h"
#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/LectorAccess.h"
#include "exchange/ValoresImportacion.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"
#include "radio/Locators.h"

namespace {

// A column's value as text: numbers in plain digits, Null as the empty text.
QString Texto(const FilasAccess& f, const char* columna) {
    return importacion::ComoTexto(f.Valor(QLatin1String(columna))).toString();
}

// The start time "HH:MM" of a row: a text, or a time kept in a date column.
QString HoraDeFila(const QVariant& utc) {
    // A time stored in a date-time column keeps only its time of day, as "HH:mm". Any other value
    // is passed on as text.
    if (utc.typeId() == QMetaType::QDateTime) return utc.toDateTime().time().toString(QStringLiteral("HH:mm"));
    return utc.toString();
}

void Mapear(const FilasAccess& f, DestinoImportacion& d) {
    const QVariant fecha = f.Valor(QStringLiteral("FECHA"));
    // A FECHA that is neither a date nor a date-time is reported, but the row is still mapped.
    if (fecha.typeId() != QMetaType::QDateTime && fecha.typeId() != QMetaType::QDate)
        d.ValorNoValido(QStringLiteral("FECHA"), fecha.toString());
    const QVariant utc = f.Valor(QStringLiteral("UTC"));
    const QDateTime inicio = importacion::InicioContacto(fecha.toDate(), HoraDeFila(utc));
    if (!inicio.isValid()) d.ValorNoValido(QStringLiteral("UTC"), utc.toString());

    // The trimmed remarks then get the province and IOTA appended, each under its prefix.
    QString observaciones = vb::Trim(Texto(f, "OBSERVACIONES"));
    AnyadirAObservaciones(observaciones, QStringLiteral("TPEA: "), Texto(f, "PROVINCIA"));
    AnyadirAObservaciones(observaciones, QStringLiteral("IOTA: "), Texto(f, "IOTA"));
    // A valid locator is kept as typed ones are: trimmed, in capitals.
    const QVariant locator = f.Valor(QStringLiteral("LOCATOR"));
    const QString textoLocator = locator.toString();

    d.Poner(QStringLiteral("FechaHora"), inicio);
    d.Poner(QStringLiteral("Estacion"), NormalizarIndicativo(Texto(f, "INDICATIVO")));
    d.Poner(QStringLiteral("SuRST"), importacion::ComoTexto(f.Valor(QStringLiteral("RSTE"))));
    d.Poner(QStringLiteral("MiRST"), importacion::ComoTexto(f.Valor(QStringLiteral("RSTR"))));
    // The two texts are joined before being read as one number, so a QRG of "7" and a KHZ of
    // ".050" give 7.05.
    d.Poner(QStringLiteral("Frecuencia"), vb::Val(vb::Trim(Texto(f, "QRG")) + vb::Trim(Texto(f, "KHZ"))));
    d.Poner(QStringLiteral("FrecDown"), 0.0);
    // Mode keeps at most four characters and propagation at most two.
    d.Poner(QStringLiteral("Modo"), Texto(f, "MODO").left(4));
    d.Poner(QStringLiteral("SWL"), false);
    // Only an exact "S" marks a card as sent or received.
    d.Poner(QStringLiteral("QSLE"), Texto(f, "QSLE") == QLatin1String("S") ? QStringLiteral("B") : QString(""));
    d.Poner(QStringLiteral("QSLR"), Texto(f, "QSLR") == QLatin1String("S") ? QStringLiteral("B") : QString(""));
    d.Poner(QStringLiteral("TipoPropa"), Texto(f, "PROPA").left(2));
    d.Poner(QStringLiteral("Locator"),
            EsLocatorValido(textoLocator) ? QVariant(vb::Trim(textoLocator).toUpper()) : importacion::ComoTexto(locator));
    d.Poner(QStringLiteral("Nombre"), importacion::ComoTexto(f.Valor(QStringLiteral("NOMBRE"))));
    d.Poner(QStringLiteral("Poblacion"), importacion::ComoTexto(f.Valor(QStringLiteral("POBLACION"))));
    d.Poner(QStringLiteral("Observacio"), observaciones);
    for (const char* vacio : {"Completado", "IndUsado", "MiLocator", "OutPwr", "Rig"}) d.Poner(QLatin1String(vacio), QString(""));
    // No end time is given, so FinContacto derives the end from the start alone.
    d.Poner(QStringLiteral("HoraFin"), importacion::FinContacto(inicio, QString()));
    d.Poner(QStringLiteral("Random"), false);
    d.Poner(QStringLiteral("QSLManager"), vb::Trim(Texto(f, "QMANAGER")));
}

}  // namespace

void ImportVisuaLog_Click() {
    importacion::Importador imp;
    // The program's second usual place is spelt with a double l.
    imp.habitual = QStringLiteral("\\VisuaLog\\*.mdb");
    // When the first pattern's starting folder comes out as the program's own folder, the second
    // usual place is used instead.
    if (CarpetaInicialImportacion(imp.habitual) == CarpetaPrograma()) imp.habitual = QStringLiteral("\\RADIO\\VisualLog\\*.mdb");
    imp.extension = QStringLiteral("mdb");
    imp.claveFiltro = QStringLiteral("FicherosMdb");
    imp.programa = QStringLiteral("VisuaLog");
    imp.primerosCampos = {QStringLiteral("QSONU"), QStringLiteral("FECHA")};
    imp.claveFormatoMal = QStringLiteral("FormatoVisuaLogMal");
    imp.columnas = importacion::ColumnasEstandar();
    for (const char* c : {"QSONU", "FECHA", "UTC", "INDICATIVO", "QRG", "KHZ", "RSTE", "RSTR", "MODO", "QSLE", "QSLR",
                          "PROPA", "LOCATOR", "NOMBRE", "POBLACION", "OBSERVACIONES", "PROVINCIA", "IOTA", "QMANAGER"})
        imp.camposLeidos << QLatin1String(c);
    const QString fichero = importacion::ElegirFichero(imp);
    // An empty name means the choice was cancelled, and nothing is imported.
    if (fichero.isEmpty()) return;
    // filas owns the table for the whole import. Both fuente and the lambda refer to *filas.
    const std::unique_ptr<FilasAccess> filas = AbrirTablaAccess(fichero, QStringLiteral("Libro"));
    importacion::FuenteAccess fuente(*filas);
    importacion::ImportarFuente(imp, fichero, fuente, [&](DestinoImportacion& d) { Mapear(*filas, d); });
}
