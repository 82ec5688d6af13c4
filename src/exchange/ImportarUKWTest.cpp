/*
 * Imports UKWTest contest files. The 60-byte contact records after the 1144-byte settings area are
 * read in place through importacion::FuenteRegistros. A second reader over the same file takes the
 * first 27 bytes for version, own call and own locator. The small helpers each decode one record
 * field for the mapping that runs on every record.
 */
#include "exchange/ImportarUKWTest.h"

#include <QDir>

#include <limits>

#include "core/Textos.h"
#include "core/Utilidades.h"
#include "exchange/CarpetasImportacion.h"
#include "exchange/DestinoImportacion.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"

namespace {

constexpr int kLargoCabecera = 27;
constexpr qint64 kInicioContactos = 1144;
constexpr int kLargo = 60;

}  // namespace

QDateTime FechaHoraUKWTest(quint32 segundos) {
    // Values above 2^31 − 1 give an invalid QDateTime. With the 01:00 origin, 0 seconds gives
    // 01:00 and 3600 gives 02:00 on 1 January 1970.
    if (segundos > quint32(std::numeric_limits<qint32>::max())) return {};
    static const QDateTime kOrigen(QDate(1970, 1, 1), QTime(1, 0), Qt::UTC);
    return kOrigen.addSecs(segundos);
}

QString ModoUKWTest(const QString& informe) {
    return vb::Trim(informe).size() == 3 ? QStringLiteral("CW") : QStringLiteral("SSB");
}

QString RSTUKWTest(const QString& informe, const QString& modo) {
    // SSB takes "59", other modes "599". A zero byte cuts the text earlier, so "5", a zero byte
    // and "9" give "5".
    const QString cifras = informe.left(modo == QLatin1String("SSB") ? 2 : 3);
    const qsizetype cero = cifras.indexOf(QChar(0));
    return cero < 0 ? cifras : cifras.left(cero);
}

double QRGBandaUKWTest(quint8 byte, const std::array<double, 8>& qrg) {
    // Byte 20 gives band 20 >> 3 = 2, so qrg[2], and its bit 2 (value 4) marks the card sent.
    // Bytes of 64 and above give bands 8 to 31, hence 0.
    const int banda = byte >> 3;
    return banda < int(qrg.size()) ? qrg[size_t(banda)] : 0;
}

bool QSLEnviadaUKWTest(quint8 byte) { return (byte & 4) != 0; }

QStringList FicherosUKWTest(const QString& carpeta) { return FicherosCoincidentes(carpeta, QStringLiteral("*.bin")); }

importacion::Resultado ImportarFicheroUKWTest(const QString& fichero, const std::array<double, 8>& qrg) {
    const QString nombre = ExtraerNombreFichero(fichero);
    // The contacts are read in place, from their start in the contest file.
    importacion::FuenteRegistros fuente(fichero, kLargo, 0, kInicioContactos);
    // An empty file is warned about and returned as Vacio before the header is read, so it never
    // gets the version question.
    if (fuente.Vacia()) {
        importacion::AvisarSinRegistros(fuente, fichero);
        return importacion::Resultado::Vacio;
    }
    QString indicativo, locator;
    importacion::FuenteRegistros cabecera(fichero, kLargoCabecera);
    cabecera.Leer(1);
    // Only version "4.07" yields own call and locator; with Yes on another version both stay
    // empty.
    if (cabecera.Texto(23, 4) == QLatin1String("4.07")) {
        indicativo = cabecera.TextoCortado(0, 12);
        locator = cabecera.TextoCortado(13, 6);
    } else {
        const int respuesta = vb::MsgBox(QLatin1Char('(') + nombre + QStringLiteral(") ") +
                                             ObtenerTexto(QStringLiteral("UKWTestVersionMal")),
                                         vb::vbYesNoCancel | vb::vbQuestion, ObtenerTexto(QStringLiteral("Atencion")));
        if (respuesta == vb::vbCancel) return importacion::Resultado::Cancelado;
        if (respuesta != vb::vbYes) return importacion::Resultado::No;
    }

    importacion::Importador imp;
    imp.pruebaConModo = true;
    imp.columnas = importacion::ColumnasEstandar();
    const importacion::Pregunta pregunta{nombre, QStringLiteral("  (")};
    return importacion::ImportarFuente(imp, fichero, fuente, [&](DestinoImportacion& d) {
        // Record layout: bytes 0–3 seconds, 4–15 call, 17–19 sent report, 23–28 received report,
        // 30–35 locator, 39 band and QSL bits.
        const quint32 segundos = fuente.Entero32(0);
        const QDateTime inicio = FechaHoraUKWTest(segundos);
        if (!inicio.isValid())
            d.ValorNoValido(ObtenerTexto(QStringLiteral("CampoFechaHoraRegistro")), QString::number(segundos));
        const QString estacion = NormalizarIndicativo(fuente.TextoCortado(4, 12));
        if (estacion.isEmpty()) d.ValorNoValido(ObtenerTexto(QStringLiteral("CampoIndicativoRegistro")), QString());
        const QString modo = ModoUKWTest(fuente.Texto(17, 3));
        const quint8 banda = fuente.Byte(39);
        d.Poner(QStringLiteral("FechaHora"), inicio);
        d.Poner(QStringLiteral("Estacion"), estacion);
        d.Poner(QStringLiteral("SuRST"), fuente.TextoCortado(17, 3));
        d.Poner(QStringLiteral("MiRST"), RSTUKWTest(fuente.Texto(23, 6), modo));
        d.Poner(QStringLiteral("Frecuencia"), QRGBandaUKWTest(banda, qrg));
        d.Poner(QStringLiteral("Modo"), modo);
        // QSLE is only set when the bit is on; otherwise the field is left untouched.
        if (QSLEnviadaUKWTest(banda)) d.Poner(QStringLiteral("QSLE"), QStringLiteral("B"));
        d.Poner(QStringLiteral("Locator"), fuente.TextoCortado(30, 6));
        d.Poner(QStringLiteral("IndUsado"), indicativo);
        d.Poner(QStringLiteral("MiLocator"), locator);
        // Taken from the start's date, so an invalid start gives an invalid HoraFin too.
        d.Poner(QStringLiteral("HoraFin"), QDateTime(inicio.date(), QTime(0, 0), Qt::UTC));
    }, pregunta, false);
}
