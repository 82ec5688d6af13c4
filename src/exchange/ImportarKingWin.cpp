/*
 * Imports a KingWin logbook kept as a dBase table. ImportKingWin_Click sets up the generic dBase
 * import with the fields it reads and the standard columns plus Diploma1 to Diploma10, and hands
 * each row to MapeoKingWin. The mapping builds the start from FECHA and HORA, the reports and card
 * marks through Informe and Tarjeta, and the frequency from the band through
 * ObtenerFrecuenciaKingWin. It also files the REFE reference under the IOTA award's slot.
 */
#include "exchange/ImportarKingWin.h"

#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/LectorDbf.h"
#include "exchange/ValoresImportacion.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"
#include "reports/Diplomas.h"

double ObtenerFrecuenciaKingWin(const QString& banda) {
    // The band is trimmed first, so " 3 " still maps to 3.5, while "14" gives 14 and "144" gives
    // 144.
    const QString b = vb::Trim(banda);
    if (b == QLatin1String("3")) return 3.5;
    if (b == QLatin1String("1")) return 1.8;
    return vb::Val(b);
}

namespace {

// A report kept as a number, written in digits.
QVariant Informe(const LectorDbf& f, const char* campo, DestinoImportacion& d) {
    const QVariant v = f.field(QLatin1String(campo));
    // A missing report becomes an empty text rather than a number.
    if (v.isNull()) return QString("");
    bool numero = false;
    v.toDouble(&numero);
    if (!numero) d.ValorNoValido(QLatin1String(campo), v.toString());
    return importacion::ComoTexto(v.toDouble());
}

// The card sent or received ("S"): direct when the route says "D".
QString Tarjeta(const LectorDbf& f, const char* campo) {
    // Only a mark of exactly "S" counts; both directions read the same route field QSL, so a sent
    // and a received card get the same D or B.
    if (f.text(QLatin1String(campo)) != QLatin1String("S")) return QString("");
    return f.text(QStringLiteral("QSL")) == QLatin1String("D") ? QStringLiteral("D") : QStringLiteral("B");
}

class MapeoKingWin {
public:
    // The slot of the award named "IOTA", looked up once for the import.
    MapeoKingWin() : iota_(ObtenerNroDiploma(QStringLiteral("IOTA"))) {}

    void operator()(const LectorDbf& f, DestinoImportacion& d) const {
        const QDate fecha = f.field(QStringLiteral("FECHA")).toDate();
        if (!fecha.isValid()) d.ValorNoValido(QStringLiteral("FECHA"), f.text(QStringLiteral("FECHA")));
        const QString hora = f.text(QStringLiteral("HORA"));
        // KingWin writes a blank time as a ":" between blanks.
        const QString h = vb::Trim(hora) == QLatin1String(":") ? QStringLiteral("00:00") : hora;
        const QDateTime inicio = importacion::InicioContacto(fecha, h);
        if (!inicio.isValid()) d.ValorNoValido(QStringLiteral("HORA"), hora);
        // A null call is reported, and the field's text is still normalised and put.
        if (f.isNull(QStringLiteral("ESTACION"))) d.ValorNoValido(QStringLiteral("ESTACION"), QString());

        QString observaciones = vb::Trim(f.text(QStringLiteral("OBSERVACIO")));
        // The island is appended to the trimmed notes with the prefix "ISLA: ".
        AnyadirAObservaciones(observaciones, QStringLiteral("ISLA: "), f.text(QStringLiteral("ISLA")));
        const QVariant frec = f.field(QStringLiteral("FREC"));

        d.Poner(QStringLiteral("FechaHora"), inicio);
        d.Poner(QStringLiteral("Estacion"), NormalizarIndicativo(f.text(QStringLiteral("ESTACION"))));
        d.Poner(QStringLiteral("SuRST"), Informe(f, "S_RS", d));
        d.Poner(QStringLiteral("MiRST"), Informe(f, "M_RS", d));
        d.Poner(QStringLiteral("Frecuencia"),
                frec.isNull() ? 0.0 : ObtenerFrecuenciaKingWin(importacion::ComoTexto(frec).toString()));
        d.Poner(QStringLiteral("FrecDown"), 0.0);
        d.Poner(QStringLiteral("Modo"), importacion::ComoTexto(f.field(QStringLiteral("MODO"))));
        d.Poner(QStringLiteral("SWL"), false);
        d.Poner(QStringLiteral("QSLE"), Tarjeta(f, "PSE"));
        d.Poner(QStringLiteral("QSLR"), Tarjeta(f, "TNX"));
        d.Poner(QStringLiteral("Observacio"), observaciones);
        // The table keeps no end time, so the end is derived from the start alone.
        d.Poner(QStringLiteral("HoraFin"), importacion::FinContacto(inicio, QString()));
        d.Poner(QStringLiteral("Random"), false);
        d.Poner(QStringLiteral("QSLManager"), vb::Trim(f.text(QStringLiteral("VIA"))));
        const QVariant refe = importacion::ComoTexto(f.field(QStringLiteral("REFE")));
        // The reference goes to the award column only when IOTA has a slot above 0 and the
        // reference isn't empty.
        if (iota_ > 0 && !refe.toString().isEmpty()) d.Poner(QStringLiteral("Diploma%1").arg(iota_), refe);
    }

private:
    int iota_;
};

}  // namespace

void ImportKingWin_Click() {
    importacion::Importador imp;
    imp.habitual = QStringLiteral("\\KingWin\\*.dbf");
    imp.extension = QStringLiteral("dbf");
    imp.claveFiltro = QStringLiteral("FicherosDbf");
    imp.programa = QStringLiteral("KingWin");
    imp.primerosCampos = {QStringLiteral("NUMERO"), QStringLiteral("FECHA")};
    imp.claveFormatoMal = QStringLiteral("FormatoKingWinMal");
    imp.columnas = importacion::ColumnasEstandar();
    // Diploma1 to Diploma10 are added so that the mapping can write the IOTA slot's column.
    for (int n = 1; n <= 10; ++n) imp.columnas << QStringLiteral("Diploma%1").arg(n);
    for (const char* c : {"FECHA", "HORA", "ESTACION", "S_RS", "M_RS", "FREC", "MODO", "PSE", "TNX", "QSL",
                          "OBSERVACIO", "ISLA", "REFE", "VIA"})
        imp.camposLeidos << QLatin1String(c);
    importacion::ImportarDbf(imp, MapeoKingWin());
}
