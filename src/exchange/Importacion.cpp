/*
 * Runs the import engine that every importer shares. A Fuente walks the source's rows: FuenteDbf
 * over a dBase table, optionally filtered, and FuenteRegistros over a file of fixed-length
 * records. ImportarFuente checks the source is not empty, has the expected first fields and has
 * every field the mapping reads. It asks when the first rows are already in the log, then maps
 * each row into a DestinoImportacion and stores it. While a run lasts, the global `avisos` points
 * at that run's RecogidaAvisos, so Avisar counts notices instead of showing them; its destructor
 * restores the previous pointer.
 */
#include "exchange/Importacion.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTime>

#include "core/Globales.h"
#include "core/Textos.h"
#include "core/Texto8Bits.h"
#include "core/Utilidades.h"
#include "core/WEstado.h"
#include "db/Database.h"
#include "db/Error.h"
#include "db/Statement.h"
#include "exchange/CarpetasImportacion.h"
#include "exchange/DestinoImportacion.h"
#include "exchange/LectorDbf.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"
#include "radio/Registros.h"

namespace importacion {

// ---- sources ---------------------------------------------------------------

FuenteDbf::FuenteDbf(const QString& fichero, std::function<bool(const LectorDbf&)> filtro)
    : lector_(std::make_unique<LectorDbf>(fichero)), filtro_(std::move(filtro)) {}

FuenteDbf::~FuenteDbf() = default;

QStringList FuenteDbf::Campos() const {
    QStringList nombres;
    for (const CampoDbf& c : lector_->fields()) nombres << c.nombre;
    return nombres;
}

// With a filter, emptiness means no row passes it, so this calls Primera and leaves the reader on
// the first row the filter takes.
bool FuenteDbf::Vacia() {
    if (!filtro_) return lector_->recordCount() == 0;
    Primera();
    return Fin();
}

// fila_ also counts the rows the filter skips, so Posicion keeps pace with Maximo, which is the
// table's full record count.
void FuenteDbf::Primera() {
    lector_->moveFirst();
    fila_ = 0;
    Saltar();
}

// Stops either at end of file or at a row the filter accepts; without a filter every row is taken
// and nothing moves.
void FuenteDbf::Saltar() {
    if (!filtro_) return;
    while (!lector_->eof() && !filtro_(*lector_)) {
        lector_->moveNext();
        ++fila_;
    }
}

bool FuenteDbf::Fin() const { return lector_->eof(); }

void FuenteDbf::Siguiente() {
    lector_->moveNext();
    ++fila_;
    Saltar();
}

double FuenteDbf::Maximo() { return lector_->recordCount(); }

FuenteRegistros::FuenteRegistros(const QString& fichero, int largo, int cabecera, qint64 inicio)
    : fichero_(std::make_unique<QFile>(fichero)), largo_(largo), cabecera_(cabecera), inicio_(inicio) {
    // A file that cannot be opened throws, naming the native path and Qt's reason. The length read
    // below is fixed for the source's lifetime.
    if (!fichero_->open(QIODevice::ReadOnly))
        throw vb::Error::FromText(db::ErrFileNotFound, QStringLiteral("ImportacionFicheroIlegible"),
                                  {QDir::toNativeSeparators(fichero), fichero_->errorString()});
    tamanyo_ = fichero_->size();
}

FuenteRegistros::~FuenteRegistros() = default;

// For example, length 1030, inicio 10 and largo 100 give 1020 bytes, that is 10 whole records. A
// file no longer than inicio has none.
qint64 FuenteRegistros::Registros() const {
    const qint64 bytes = tamanyo_ - inicio_;
    return bytes > 0 ? bytes / largo_ : 0;
}

// With the same numbers, 1020 % 100 leaves 20 bytes. A file of 5 bytes with inicio 10 counts all 5
// as leftover.
qint64 FuenteRegistros::Sobrantes() const {
    const qint64 bytes = tamanyo_ - inicio_;
    return bytes < 0 ? tamanyo_ : bytes % largo_;
}

// Record n starts at inicio + (n-1)*largo, so record 1 starts at inicio. The seek is skipped when
// the file already stands there, as it does when records are read in order. On any failure
// registro_ is cleared, so the field readers then give empty text and zeros.
bool FuenteRegistros::Leer(qint64 n) {
    numero_ = n;
    const qint64 desde = inicio_ + (n - 1) * largo_;
    fin_ = n < 1 || n > Registros() || (fichero_->pos() != desde && !fichero_->seek(desde));
    if (!fin_) {
        registro_.resize(largo_);
        // A file cut while it is read ends where it was cut.
        fin_ = fichero_->read(registro_.data(), largo_) != largo_;
    }
    if (fin_) registro_.clear();
    return !fin_;
}

QString FuenteRegistros::Texto(int desde, int ancho) const { return Texto8BitsAUnicode(Bytes(desde, ancho)); }

QString FuenteRegistros::TextoCortado(int desde, int ancho) const { return CortarEnNulo(Texto(desde, ancho)); }

// Out-of-range places read as 0 rather than failing, so a short or cleared record gives zeros.
quint8 FuenteRegistros::Byte(int desde) const {
    return desde >= 0 && desde < registro_.size() ? quint8(registro_[desde]) : 0;
}

// Little-endian: bytes 0x34 then 0x12 give 0x1234.
quint16 FuenteRegistros::Entero16(int desde) const { return quint16(Byte(desde) | Byte(desde + 1) << 8); }

quint32 FuenteRegistros::Entero32(int desde) const {
    return quint32(Entero16(desde)) | quint32(Entero16(desde + 2)) << 16;
}

// True when every whole record is a header record, including when there are none at all.
bool FuenteRegistros::Vacia() { return Registros() <= cabecera_; }

// With cabecera 1 the first record read is number 2.
void FuenteRegistros::Primera() { Leer(cabecera_ + 1); }

// Past the last whole record Leer sets fin_, which ends the loop.
void FuenteRegistros::Siguiente() { Leer(numero_ + 1); }

// Keeps the fraction: 1020 bytes of 100-byte records give 10.2, so the bar counts a trailing
// partial record too.
double FuenteRegistros::Maximo() { return double(std::max<qint64>(tamanyo_ - inicio_, 0)) / largo_; }

// For example, largo 100 and a 50-byte file give no records and 50 leftover bytes, so the message
// is shown. A 0-byte file has no leftover and stays silent.
bool AvisarSinRegistros(FuenteRegistros& fuente, const QString& fichero, const QString& clave) {
    if (!fuente.Vacia() || fuente.Sobrantes() == 0) return false;
    vb::MsgBox(ObtenerTexto(clave).arg(QDir::toNativeSeparators(fichero)),
               vb::vbExclamation, ObtenerTexto(QStringLiteral("Atencion")));
    return true;
}

// ---- the notices of one run ------------------------------------------------

namespace {

// veces counts every row that had the notice; primero keeps the value of the first one only.
struct Aviso {
    int veces = 0;
    QString primero;
};

// The notices of the import running now; none outside an import.
std::map<QString, Aviso>* avisos = nullptr;

// Scoped collector: while it lives, Avisar adds to propios_. On destruction it puts back whatever
// collector was active before it.
class RecogidaAvisos {
public:
    RecogidaAvisos() : anterior_(avisos) { avisos = &propios_; }
    ~RecogidaAvisos() { avisos = anterior_; }
    // Forgets the notices so far (those of the look-up of the first rows,
    // which the import meets again).
    void Olvidar() { propios_.clear(); }
    // Each notice once: its text, the first value that had it, and how many
    // rows had one.
    void Mostrar() const {
        // One message box per notice key, in the map's key order.
        for (const auto& [clave, aviso] : propios_) {
            QString texto = ObtenerTexto(clave) + QLatin1Char(' ') + aviso.primero;
            // The count line is added only when more than one row had the notice.
            if (aviso.veces > 1)
                texto += QStringLiteral("\n\n") +
                         ObtenerTexto(QStringLiteral("AvisoImportacionVeces")).arg(aviso.veces);
            vb::MsgBox(texto, vb::vbExclamation, ObtenerTexto(QStringLiteral("Atencion")));
        }
    }

private:
    std::map<QString, Aviso>* anterior_;
    std::map<QString, Aviso> propios_;
};

// The progress bar moves with the rows but is drawn again only when what it
// shows changes, so that drawing costs nothing at a million rows.
class Progreso {
public:
    // The maximum is asked only of counted sources; an uncounted one shows the label alone and
    // Poner does nothing.
    explicit Progreso(Fuente& fuente)
        : estado_(WEstado::Instancia()), conBarra_(fuente.Contada()), maximo_(conBarra_ ? fuente.Maximo() : 0) {
        estado_.Show();
        estado_.SetLabel1(ObtenerTexto(QStringLiteral("ImportandoLog")));
        if (conBarra_) estado_.SetMaximum(maximo_);
        estado_.Refresh();
    }
    double Maximo() const { return maximo_; }
    // The value is set on every row, but the window is redrawn only when the step out of 200
    // changes, so at most about 200 redraws happen.
    void Poner(double valor) {
        if (!conBarra_) return;
        estado_.SetValue(valor);
        const int paso = PasoDeProgreso(valor, maximo_);
        if (paso != dibujado_) {
            dibujado_ = paso;
            estado_.Refresh();
        }
    }

private:
    WEstado& estado_;
    bool conBarra_;
    double maximo_;
    int dibujado_ = 0;
};

// Whether the contact the target holds now is in the log already: same
// call, start to the second and frequency (and mode, when asked), as the
// row would be stored (a call or mode cut to its column), looked up through
// the index on the call.
bool EstaEnElLog(DestinoImportacion& destino, bool conModo, double frecuencia) {
    // Each value is bound in the form the row would be stored in, so a call cut to its column
    // still matches the log.
    QString sql = QStringLiteral("SELECT 1 FROM Log WHERE Estacion = ? AND FechaHora = ? AND Frecuencia = ?");
    if (conModo) sql += QStringLiteral(" AND Modo = ?");
    db::Statement st(BDLog.connection(), sql + QStringLiteral(" LIMIT 1"));
    st.bind(1, destino.ComoSeGuarda(destino.Columna(QStringLiteral("Estacion"))));
    st.bind(2, destino.ComoSeGuarda(destino.Columna(QStringLiteral("FechaHora"))));
    // A nonzero frecuenciaPrueba replaces the row's own frequency, for formats kept on one band.
    st.bind(3, frecuencia != 0 ? frecuencia
                               : destino.ComoSeGuarda(destino.Columna(QStringLiteral("Frecuencia"))).toDouble());
    if (conModo) st.bind(4, destino.ComoSeGuarda(destino.Columna(QStringLiteral("Modo"))).toString());
    return st.step();
}

// The look-up of the first two rows: true when the file counts as imported
// already (row 1 found, and row 2 found or absent).
bool YaImportado(const Importador& imp, Fuente& fuente, DestinoImportacion& destino, const Mapeo& mapear) {
    // The look-up mapping falls back to the import's mapping when the importer gives none.
    const Mapeo& prueba = imp.mapeoDePrueba ? imp.mapeoDePrueba : mapear;
    // The look-up starts at the first row that becomes a contact: rows
    // passed over before it would make a file imported once look new.
    fuente.Primera();
    // Rows filaDePrueba refuses are skipped. Without pruebaSaltaOmitidas the first accepted row
    // ends the loop unmapped. With it, the first row that maps to a contact ends the loop and
    // stays mapped in destino.
    for (; !fuente.FinDePrueba(); fuente.Siguiente()) {
        if (imp.filaDePrueba && !imp.filaDePrueba()) continue;
        if (!imp.pruebaSaltaOmitidas) break;
        prueba(destino);
        if (!destino.Omitida()) break;
        destino.Vaciar();
    }
    // A source without a row to look up has no row in the log.
    if (fuente.FinDePrueba()) return false;
    // The second row is simply the next one in the source. If the source ends after row 1, the
    // loop stops and row 1 alone decides the answer.
    for (int fila = 0; fila < 2 && !fuente.FinDePrueba(); ++fila) {
        // The first row is mapped already when omitted rows were passed over.
        if (fila > 0 || !imp.pruebaSaltaOmitidas) prueba(destino);
        // A row that holds no contact is not in the log.
        const bool esta = !destino.Omitida() && EstaEnElLog(destino, imp.pruebaConModo, imp.frecuenciaPrueba);
        // Emptied after each look-up so that the import starts from a blank destination.
        destino.Vaciar();
        if (!esta) return false;
        fuente.Siguiente();
    }
    return true;
}

// The first field the mapping reads that the source lacks; empty when it
// has them all.
QString CampoQueFalta(const Importador& imp, const Fuente& fuente) {
    // Field names are compared without regard to letter case.
    const QStringList campos = fuente.Campos();
    for (const QString& c : imp.camposLeidos)
        if (!campos.contains(c, Qt::CaseInsensitive)) return c;
    return {};
}

// A source with fewer fields than primerosCampos fails here, because value() gives an empty name
// for the missing place.
bool FormatoCorrecto(const Importador& imp, const Fuente& fuente) {
    const QStringList campos = fuente.Campos();
    if (imp.numeroDeCampos > 0 && campos.size() != imp.numeroDeCampos) return false;
    for (int i = 0; i < imp.primerosCampos.size(); ++i)
        if (campos.value(i).toUpper() != imp.primerosCampos[i].toUpper()) return false;
    return true;
}

}  // namespace

// For example, 500 of 1000 rows gives step 100; a total of 0 gives 0.
int PasoDeProgreso(double hecho, double total) { return total > 0 ? int(200 * hecho / total) : 0; }

// Outside a collection the notice is shown at once; inside one it is counted, and only its first
// value kept.
void Avisar(const QString& clave, const QString& valor) {
    if (!avisos) {
        vb::MsgBox(ObtenerTexto(clave) + QLatin1Char(' ') + valor, vb::vbExclamation,
                   ObtenerTexto(QStringLiteral("Atencion")));
        return;
    }
    Aviso& a = (*avisos)[clave];
    if (a.veces++ == 0) a.primero = valor;
}

// ---- the frame -------------------------------------------------------------

const QStringList& ColumnasEstandar() {
    // Built once, on first use, and shared by every caller.
    static const QStringList columnas{
        QStringLiteral("FechaHora"),  QStringLiteral("Estacion"),       QStringLiteral("SuRST"),
        QStringLiteral("MiRST"),      QStringLiteral("Frecuencia"),     QStringLiteral("FrecDown"),
        QStringLiteral("Modo"),       QStringLiteral("SWL"),            QStringLiteral("QSLE"),
        QStringLiteral("QSLR"),       QStringLiteral("TipoPropa"),      QStringLiteral("Locator"),
        QStringLiteral("Nombre"),     QStringLiteral("Poblacion"),      QStringLiteral("Observacio"),
        QStringLiteral("Completado"), QStringLiteral("IndUsado"),       QStringLiteral("MiLocator"),
        QStringLiteral("HoraFin"),    QStringLiteral("Random"),         QStringLiteral("SoloIndicativo"),
        QStringLiteral("CodDXCC"),    QStringLiteral("QSLManager"),     QStringLiteral("OutPwr"),
        QStringLiteral("Rig")};
    return columnas;
}

const QStringList& ColumnasConDiplomas() {
    // Appends Diploma1 to Diploma10 after the standard columns.
    static const QStringList columnas = [] {
        QStringList c = ColumnasEstandar();
        for (int n = 1; n <= 10; ++n) c << QStringLiteral("Diploma%1").arg(n);
        return c;
    }();
    return columnas;
}

QString TituloDialogo(const Importador& imp) {
    return ObtenerTexto(QStringLiteral("TituloImportarFichero")).arg(imp.programa, ObtenerTexto(imp.claveFiltro));
}

QString ElegirFichero(const Importador& imp) {
    vb::FileDialog dialogo;
    dialogo.DialogTitle = TituloDialogo(imp);
    dialogo.InitDir = CarpetaInicialImportacion(imp.habitual);
    // Gives, for example, "description (*.dbf)|*.dbf": the text and the single pattern.
    dialogo.Filter = ObtenerTexto(imp.claveFiltro) + QStringLiteral(" (*.%1)|*.%1").arg(imp.extension);
    return dialogo.ShowOpen();
}

Resultado ImportarFuente(const Importador& imp, const QString& fichero, Fuente& fuente, const Mapeo& mapear,
                         const Pregunta& pregunta, bool finalizar) {
    // An empty source returns before the format check, so it shows no message at all.
    if (fuente.Vacia()) return Resultado::Vacio;
    if (!FormatoCorrecto(imp, fuente)) {
        vb::MsgBox(ObtenerTexto(imp.claveFormatoMal), vb::vbExclamation, ObtenerTexto(QStringLiteral("Atencion")));
        return Resultado::FormatoMal;
    }
    const QString falta = CampoQueFalta(imp, fuente);
    if (!falta.isEmpty())
        throw vb::Error::FromText(vb::ErrTypeMismatch, QStringLiteral("ImportacionFaltaCampo"),
                                  {QDir::toNativeSeparators(fichero), falta});
    // Collection starts before the look-up, so notices raised while mapping the first rows are
    // caught, then dropped by Olvidar below. They come up again in the full run.
    RecogidaAvisos avisosDeLaFuente;
    DestinoImportacion destino(fichero);
    if (!imp.columnas.isEmpty()) destino.RellenarSolo(imp.columnas);
    const int cEstacion = destino.Columna(QStringLiteral("Estacion"));
    const int cSoloIndicativo = destino.Columna(QStringLiteral("SoloIndicativo"));

    // With a name the question offers Cancel too. Any answer other than Yes or Cancel counts as
    // No.
    if (YaImportado(imp, fuente, destino, mapear)) {
        const bool conNombre = !pregunta.nombre.isEmpty();
        QString texto = ObtenerTexto(QStringLiteral("LogYaImport"));
        if (conNombre) texto += pregunta.antesDelNombre + pregunta.nombre + QLatin1Char(')');
        const int respuesta = vb::MsgBox(texto, (conNombre ? vb::vbYesNoCancel : vb::vbYesNo) | vb::vbQuestion,
                                         ObtenerTexto(QStringLiteral("Atencion")));
        if (respuesta == vb::vbCancel) return Resultado::Cancelado;
        if (respuesta != vb::vbYes) return Resultado::No;
    }
    avisosDeLaFuente.Olvidar();

    CierreEstado cierre;
    Progreso progreso(fuente);
    // The bar shows the current row's position before that row is mapped.
    for (fuente.Primera(); !fuente.Fin(); fuente.Siguiente()) {
        progreso.Poner(fuente.Posicion());
        mapear(destino);
        if (destino.Omitida()) {
            destino.Vaciar();
            continue;
        }
        // Only a Null SoloIndicativo is filled, from the base call of Estacion; a value the
        // mapping set is kept.
        if (destino.Valor(cSoloIndicativo).isNull())
            destino.Poner(cSoloIndicativo, ObtenerSoloIndicativo(destino.Valor(cEstacion).toString()));
        destino.Guardar();
    }
    progreso.Poner(progreso.Maximo());
    const int guardados = destino.Terminar(finalizar);
    avisosDeLaFuente.Mostrar();
    // Vacio when nothing was stored, including a source whose every row was omitted.
    return guardados > 0 ? Resultado::Importado : Resultado::Vacio;
}

void ImportarDbf(const Importador& imp, const std::function<void(const LectorDbf&, DestinoImportacion&)>& mapear) {
    const QString fichero = ElegirFichero(imp);
    if (fichero.isEmpty()) return;
    FuenteDbf fuente(fichero);
    // The mapper gets the reader standing on the current row; the lambda holds fuente by
    // reference, which outlives the import call.
    ImportarFuente(imp, fichero, fuente, [&](DestinoImportacion& d) { mapear(fuente.Lector(), d); });
}

QVariant ComoTexto(const QVariant& valor) {
    if (valor.isNull() || !valor.isValid()) return {};
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // For example, 59.0 gives "59" and 0.1 gives "0.1", with "." as the decimal point whatever
        // the locale.
        return QString::number(valor.toDouble(), 'g', 15);
    case QMetaType::Bool: return valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: return valor.toString();
    }
}

// ---- dates and times -------------------------------------------------------

namespace {

QTime HoraMinutos(const QString& texto) {
    // Spaces around the time are allowed: " 9:05 " gives 09:05. An hour of 24 or more, or minutes
    // of 60 or more, gives an invalid time.
    static const QRegularExpression forma(QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})\\s*$"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch()) return {};
    return QTime(m.captured(1).toInt(), m.captured(2).toInt());
}

}  // namespace

QDateTime InicioContacto(const QDate& fecha, const QString& horaMinutos) {
    const QTime hora = HoraMinutos(horaMinutos);
    if (!fecha.isValid() || !hora.isValid()) return {};
    // The date and time are taken as UTC; a bad date or bad time gives an invalid date-time.
    return QDateTime(fecha, hora, Qt::UTC);
}

QDateTime FinContacto(const QDateTime& inicio, const QString& horaMinutos) {
    // A blank end gives 00:00 of the start's day, and no next-day check applies to it.
    if (vb::Trim(horaMinutos).isEmpty()) return QDateTime(inicio.date(), QTime(0, 0), Qt::UTC);
    const QTime hora = HoraMinutos(horaMinutos);
    if (!hora.isValid()) return {};
    QDateTime fin(inicio.date(), hora, Qt::UTC);
    // A start of 23:50 with end "00:10" gives 00:10 on the next day.
    if (fin < inicio) fin = fin.addDays(1);
    return fin;
}

}  // namespace importacion
