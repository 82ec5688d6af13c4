/*
 * Imports logs made of fixed-length records. ImportXX6XE_Click configures the Importador, asks for
 * a file and reads it through a FuenteRegistros in records of RegistroXX6XE::kLargo bytes. It then
 * hands MapeoXX6XE to ImportarFuente. For each record, the mapping wraps the current bytes in a
 * RegistroXX6XE, whose accessors cut out text fields through Campo, and converts those fields into
 * log fields. QSLXX6XE decodes the record's one-character card code.
 */
#include "exchange/ImportarXX6XE.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "core/Textos.h"
#include "core/Texto8Bits.h"
#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/ValoresImportacion.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"
#include "radio/Locators.h"

// Takes ancho bytes from offset desde and decodes them as 8-bit text. A slice past the end of the
// record comes out shorter, or empty.
QString RegistroXX6XE::Campo(int desde, int ancho) const { return Texto8BitsAUnicode(bytes_.mid(desde, ancho)); }

// Both outputs are reset first. '0' and '4' are valid codes with no card; '1' marks a card sent,
// '2' a card received, '3' both. Any other character, the null one included, gives false with both
// left empty.
bool QSLXX6XE(QChar codigo, QString& enviada, QString& recibida) {
    enviada = recibida = QString("");
    switch (codigo.unicode()) {
    case '0':
    case '4': return true;
    case '1': enviada = QStringLiteral("B"); return true;
    case '2': recibida = QStringLiteral("B"); return true;
    case '3': enviada = recibida = QStringLiteral("B"); return true;
    default: return false;
    }
}

namespace {

class MapeoXX6XE {
public:
    explicit MapeoXX6XE(const importacion::FuenteRegistros& fuente) : fuente_(fuente) {}

    void operator()(DestinoImportacion& d) const {
        // The record is taken afresh from the source on each call, so it is always the one
        // ImportarFuente is on.
        const RegistroXX6XE r(fuente_.Registro());

        const QString fecha = r.fecha();
        const QString anyo = fecha.left(2);
        // The first two characters are the year. The century is "20" when FourDigitYear places
        // that year in 2000 or later, and "19" otherwise.
        const QString siglo = vb::FourDigitYear(int(vb::Val(anyo))) >= 2000 ? QStringLiteral("20") : QStringLiteral("19");
        // The next two characters are the month and the last two the day. They are rebuilt as
        // dd/MM/yyyy for parsing.
        const QDate dia = QDate::fromString(fecha.mid(4, 2) + QLatin1Char('/') + fecha.mid(2, 2) + QLatin1Char('/') + siglo + anyo,
                                            QStringLiteral("dd/MM/yyyy"));
        const QString hora = r.hora();
        // A time "0930" becomes "09:30". An unparsable date or time is reported under the
        // localized field name.
        const QDateTime inicio = importacion::InicioContacto(dia, hora.left(2) + QLatin1Char(':') + hora.mid(2, 2));
        if (!inicio.isValid()) d.ValorNoValido(ObtenerTexto(QStringLiteral("XX6XECampoInicio")), fecha + QLatin1Char(' ') + hora);

        const QString frecuencia = r.frecuencia();
        bool ilegible = false;
        const double mhz = ObtenerFrecuenciaDeTexto(frecuencia, &ilegible);
        // An unreadable frequency is only warned about; the import goes on with whatever value
        // came back.
        if (ilegible) importacion::Avisar(QStringLiteral("QrgXX6XEMal"), frecuencia);
        QString enviada, recibida;
        const QString codigo = r.qsl();
        // An empty code is passed as the null character, so it fails and is warned about, together
        // with the trimmed call.
        if (!QSLXX6XE(codigo.isEmpty() ? QChar() : codigo[0], enviada, recibida))
            importacion::Avisar(QStringLiteral("QslXX6XEMal"), codigo + QStringLiteral(" (") + vb::Trim(r.indicativo()) + QLatin1Char(')'));
        bool satelite = false;
        // The frequency text holding "AO", "RS" or "FO" anywhere marks the contact as a satellite
        // one.
        for (const char* s : {"AO", "RS", "FO"}) satelite = satelite || frecuencia.contains(QLatin1String(s));
        const QString modo = r.modo();
        QString locator = BuscarLocatorEnTexto(r.observaciones());
        // A locator found in the remarks that equals this fixed text is dropped.
        if (locator == QLatin1String("EE33FF")) locator = QString("");

        d.Poner(QStringLiteral("FechaHora"), inicio);
        d.Poner(QStringLiteral("Estacion"), NormalizarIndicativo(r.indicativo()));
        d.Poner(QStringLiteral("SuRST"), r.rstEnviado());
        d.Poner(QStringLiteral("MiRST"), r.rstRecibido());
        d.Poner(QStringLiteral("Frecuencia"), mhz);
        d.Poner(QStringLiteral("FrecDown"), 0.0);
        // "PACK" becomes "PKT". Any other mode is only trimmed.
        d.Poner(QStringLiteral("Modo"), modo == QLatin1String("PACK") ? QStringLiteral("PKT") : vb::Trim(modo));
        d.Poner(QStringLiteral("SWL"), false);
        d.Poner(QStringLiteral("QSLE"), enviada);
        d.Poner(QStringLiteral("QSLR"), recibida);
        d.Poner(QStringLiteral("TipoPropa"), satelite ? QStringLiteral("SAT") : QString(""));
        d.Poner(QStringLiteral("Locator"), locator);
        d.Poner(QStringLiteral("Observacio"), vb::Trim(r.observaciones()));
        for (const char* vacio : {"Nombre", "Poblacion", "Completado", "IndUsado", "MiLocator", "QSLManager", "OutPwr", "Rig"})
            d.Poner(QLatin1String(vacio), QString(""));
        d.Poner(QStringLiteral("HoraFin"), importacion::FinContacto(inicio, QString()));
        d.Poner(QStringLiteral("Random"), false);
    }

private:
    const importacion::FuenteRegistros& fuente_;
};

}  // namespace

void ImportXX6XE_Click() {
    importacion::Importador imp;
    imp.habitual = QStringLiteral("\\XX6XE\\*.log");
    imp.extension = QStringLiteral("log");
    imp.claveFiltro = QStringLiteral("FicherosLog");
    imp.programa = QStringLiteral("XX6XE");
    imp.pruebaConModo = true;
    imp.columnas = importacion::ColumnasConDiplomas();
    const QString fichero = importacion::ElegirFichero(imp);
    if (fichero.isEmpty()) return;
    // The file is read in whole records of the record length.
    importacion::FuenteRegistros fuente(fichero, RegistroXX6XE::kLargo);
    // Bytes, but not one whole record: no XX6XE log. An empty file ends quietly.
    if (importacion::AvisarSinRegistros(fuente, fichero, QStringLiteral("XX6XESinRegistros")) || fuente.Vacia()) return;
    importacion::ImportarFuente(imp, fichero, fuente, MapeoXX6XE(fuente));
}
