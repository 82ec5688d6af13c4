/*
 * Turns a LogEQF log, a file of fixed-size records, into contact rows. ImportLogEQF_Click sets up
 * the import, lets the user pick the file and wraps it in a FuenteRegistros cut into records of
 * RegistroLogEQF::kLargo bytes. It then hands that source, together with a MapeoLogEQF built on
 * the same source, to ImportarFuente. On each call the mapper reads whatever record the source
 * stands on, so mapper and source must be the same object. RegistroLogEQF slices fields by byte
 * offset, and TraducirQSLLogEQF reduces the one-letter card states to route codes.
 */
#include "exchange/ImportarLogEQF.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include "core/Textos.h"
#include "core/Texto8Bits.h"
#include "db/Error.h"
#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/ValoresImportacion.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"
#include "reports/Diplomas.h"

// The text is trimmed and upper-cased first, so " y " counts as "Y". The size test keeps
// substrings of the letter list from matching: without it, "AR" or an empty text would pass
// QString::contains.
QString TraducirQSLLogEQF(const QString& letra) {
    const QString l = vb::Trim(letra).toUpper();
    if (l.size() == 1 && QStringLiteral("YARXBS").contains(l)) return QStringLiteral("B");
    if (l == QLatin1String("M") || l == QLatin1String("D")) return QStringLiteral("D");
    return QString("");
}

// QByteArray::mid clamps at the end of the bytes, so a record shorter than a field's offset gives
// an empty or shorter field instead of reading past it. Cutting at the first zero byte drops zero
// padding: "EA\0\0" in a field gives "EA". Trailing blanks stay and are trimmed by the callers
// where needed.
QString RegistroLogEQF::Campo(int desde, int ancho) const {
    QByteArray b = bytes_.mid(desde, ancho);
    if (const qsizetype cero = b.indexOf('\0'); cero >= 0) b.truncate(cero);
    return Texto8BitsAUnicode(b);
}

// A record of zero length also counts as empty, since the loop never runs.
bool RegistroLogEQF::Vacio() const {
    for (const char c : bytes_)
        if (c != ' ' && c != '\0') return false;
    return true;
}

namespace {

// "HHMM" at the start of a time field as "HH:MM".
QString HoraMinutos(const QString& campo) { return campo.left(2) + QLatin1Char(':') + campo.mid(2, 2); }

// Holds a reference to the source, not a copy, so the source must outlive the mapper;
// ImportLogEQF_Click keeps both in one scope. Award slots of zero or less mean the award is not
// defined, and its field is then left unset.
class MapeoLogEQF {
public:
    // The slots of the two awards LogEQF keeps, looked up once.
    explicit MapeoLogEQF(const importacion::FuenteRegistros& fuente)
        : fuente_(fuente), was_(ObtenerNroDiploma(QStringLiteral("WAS"))), iota_(ObtenerNroDiploma(QStringLiteral("IOTA"))) {}

    void operator()(DestinoImportacion& d) const {
        const RegistroLogEQF r(fuente_.Registro());
        // Blank records are skipped rather than reported as bad values.
        if (r.Vacio()) {
            d.Omitir();
            return;
        }
        const QString fecha = r.fecha();
        // The time field is cut to its first four characters and given a colon: an inicio of "1432
        // " becomes "14:32".
        const QDateTime inicio =
            importacion::InicioContacto(QDate::fromString(fecha, QStringLiteral("yyyyMMdd")), HoraMinutos(r.inicio()));
        // A bad start is reported with the raw date and time together, and mapping still goes on
        // with the invalid value.
        if (!inicio.isValid()) d.ValorNoValido(ObtenerTexto(QStringLiteral("LogEQFCampoInicio")), fecha + QLatin1Char(' ') + r.inicio());
        const QDateTime fin = importacion::FinContacto(inicio, HoraMinutos(r.fin()));
        if (!fin.isValid()) d.ValorNoValido(ObtenerTexto(QStringLiteral("LogEQFCampoFin")), r.fin());

        // County, operator and tracking have no column of their own, so each goes into the remarks
        // behind its label.
        QString observaciones = vb::Trim(r.observaciones());
        AnyadirAObservaciones(observaciones, QStringLiteral("Cty: "), vb::Trim(r.condado()));
        AnyadirAObservaciones(observaciones, QStringLiteral("Oper: "), vb::Trim(r.operador()));
        AnyadirAObservaciones(observaciones, QStringLiteral("Trk: "), vb::Trim(r.seguimiento()));

        d.Poner(QStringLiteral("FechaHora"), inicio);
        d.Poner(QStringLiteral("Estacion"), NormalizarIndicativo(r.indicativo()));
        d.Poner(QStringLiteral("SuRST"), r.rstEnviado());
        d.Poner(QStringLiteral("MiRST"), r.rstRecibido());
        d.Poner(QStringLiteral("Frecuencia"), vb::Val(r.frecuencia()));
        d.Poner(QStringLiteral("FrecDown"), 0.0);
        d.Poner(QStringLiteral("Modo"), vb::Trim(r.modo()));
        d.Poner(QStringLiteral("SWL"), false);
        // Card letters become route codes: "y" gives "B", "m" gives "D", and any other letter
        // gives "".
        d.Poner(QStringLiteral("QSLE"), TraducirQSLLogEQF(r.qslEnviada()));
        d.Poner(QStringLiteral("QSLR"), TraducirQSLLogEQF(r.qslRecibida()));
        d.Poner(QStringLiteral("Locator"), r.locator());
        d.Poner(QStringLiteral("Nombre"), r.nombre());
        d.Poner(QStringLiteral("Poblacion"), r.poblacion());
        d.Poner(QStringLiteral("Observacio"), observaciones);
        d.Poner(QStringLiteral("HoraFin"), fin);
        d.Poner(QStringLiteral("Random"), false);
        d.Poner(QStringLiteral("QSLManager"), vb::Trim(r.manager()));
        d.Poner(QStringLiteral("OutPwr"), vb::Trim(r.potencia()));
        const QString was = vb::Trim(r.was());
        // An award value is stored only when that award exists and the field is not blank. It goes
        // into the column named after the slot, so slot 3 gives "Diploma3".
        if (was_ > 0 && !was.isEmpty()) d.Poner(QStringLiteral("Diploma%1").arg(was_), was);
        const QString iota = vb::Trim(r.iota());
        if (iota_ > 0 && !iota.isEmpty()) d.Poner(QStringLiteral("Diploma%1").arg(iota_), iota);
    }

private:
    const importacion::FuenteRegistros& fuente_;
    int was_;
    int iota_;
};

}  // namespace

void ImportLogEQF_Click() {
    importacion::Importador imp;
    imp.habitual = QStringLiteral("\\Log-Eqf\\*.log");
    imp.extension = QStringLiteral("log");
    imp.claveFiltro = QStringLiteral("FicherosLog");
    imp.programa = QStringLiteral("LogEQF");
    imp.pruebaConModo = true;
    imp.columnas = importacion::ColumnasConDiplomas();
    const QString fichero = importacion::ElegirFichero(imp);
    // An empty file name ends the import with nothing done.
    if (fichero.isEmpty()) return;
    importacion::FuenteRegistros fuente(fichero, RegistroLogEQF::kLargo);
    if (fuente.Vacia()) {
        // Shorter than one record: no LogEQF log, and nothing to import.
        vb::MsgBox(ObtenerTexto(QStringLiteral("LogEQFSinRegistros")).arg(QDir::toNativeSeparators(fichero)),
                   vb::vbExclamation, ObtenerTexto(QStringLiteral("Atencion")));
        return;
    }
    // The mapper is built on fuente, which is also the source being imported, so each call maps
    // the record ImportarFuente has just moved to.
    importacion::ImportarFuente(imp, fichero, fuente, MapeoLogEQF(fuente));
}
