#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <limits>

#include "core/Estado.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/Utilidades.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "radio/Bandas.h"
#include "radio/Locators.h"
#include "reports/Resumen.h"

namespace {

// The stored form of the dates the conditions compare with.
QString FechaSQL(const QDateTime& fecha) { return fecha.toString(QString::fromLatin1(db::kDateFormat)); }

Condicion Trozo(const QString& sql, const QVariantList& valores = {}) { return Condicion{sql, valores}; }

// At least the number of contacts of the log, without counting them.
qint64 CotaDelLog() {
    return BDLog.scalar(QStringLiteral("SELECT MAX(rowid) FROM Log")).toLongLong() -
           BDLog.scalar(QStringLiteral("SELECT MIN(rowid) FROM Log")).toLongLong() + 1;
}

// A literal beginning for LIKE: its own "%", "_" and "\" match themselves.
QString PrincipioLiteral(const QString& texto) {
    QString patron = texto;
    patron.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return patron + QLatin1Char('%');
}

Condicion EntreFrecuencias(const QString& banda) {
    return Trozo(QStringLiteral("Frecuencia >= ? AND Frecuencia <= ?"),
                 {ObtenerQRGInicio(banda), ObtenerQRGFin(banda)});
}

}  // namespace

bool EsTipoDiploma(const QString& resumen) { return resumen.startsWith(QLatin1String("Diploma")); }

bool EsResumenDiploma(const QString& resumen) {
    return resumen == QLatin1String("Prefijos") || resumen == QLatin1String("DXCC") ||
           resumen == QLatin1String("ZonasCQ") || resumen == QLatin1String("Continentes") || EsTipoDiploma(resumen);
}

Condicion& Condicion::operator+=(const Condicion& otra) {
    sql += otra.sql;
    valores += otra.valores;
    return *this;
}

QDateTime FechaDesde(const OpcionesResumen& o) { return CDateInt(o.Desde + QStringLiteral(" 00:00:00")); }

QDateTime FechaHasta(const OpcionesResumen& o) { return CDateInt(o.Hasta + QStringLiteral(" 23:59:59")); }

Condicion CondicionFechas(const QDateTime& desde, const QDateTime& hasta) {
    const QString d = FechaSQL(desde), h = FechaSQL(hasta);
    // Through the date index the rows are read in date order, one page here
    // and one there: a range that takes in a good part of the log reads
    // faster as a scan of the table, so the "+" keeps the planner from taking
    // the index for the range (it may still read it for a date order). The
    // part is judged by the dates of the first and last contacts; a narrow
    // range is counted through the index, for the progress bar.
    const auto guardada = [](const char* sql) {
        return QDateTime::fromString(BDLog.scalar(QLatin1String(sql)).toString(), QString::fromLatin1(db::kDateFormat));
    };
    const QDateTime primera = guardada("SELECT MIN(FechaHora) FROM Log");
    const QDateTime ultima = guardada("SELECT MAX(FechaHora) FROM Log");
    bool ancho = false;
    if (primera.isValid() && ultima.isValid()) {
        const qint64 lapso = std::max<qint64>(1, primera.secsTo(ultima));
        const qint64 cubierto = std::max(primera, desde).secsTo(std::min(ultima, hasta));
        ancho = cubierto * 5 >= lapso;
    }
    Condicion c;
    if (ancho) {
        c = Trozo(QStringLiteral("+FechaHora >= ? AND +FechaHora <= ? "), {d, h});
        c.cota = CotaDelLog();
    } else {
        c = Trozo(QStringLiteral("FechaHora >= ? AND FechaHora <= ? "), {d, h});
        c.cota =
            BDLog.scalar(QStringLiteral("SELECT COUNT(*) FROM Log WHERE FechaHora >= ? AND FechaHora <= ?"), {d, h})
                .toLongLong();
    }
    return c;
}

Condicion CondicionModo(const OpcionesResumen& o) {
    if (o.Modo == o.TextoFonia) return Trozo(QStringLiteral("AND Modo IN ('SSB', 'FM', 'AM') "));
    if (o.Modo == o.TextoMixto) return Trozo(QStringLiteral("AND Modo IN ('SSB', 'FM', 'AM', 'CW') "));
    if (o.Modo == o.TextoTodoModo) return {};
    return Trozo(QStringLiteral("AND Modo = ? "), {o.Modo});
}

Condicion CondicionMiLocator(const OpcionesResumen& o) {
    if (o.Locator.isEmpty()) return {};
    return Trozo(QStringLiteral("AND (MiLocator LIKE ? ESCAPE '\\' OR TRIM(IFNULL(MiLocator, '')) = '') "),
                 {PrincipioLiteral(o.Locator)});
}

Condicion CondicionMiLocatorGuardado(const OpcionesResumen& o) {
    if (o.Locator.isEmpty()) return {};
    return Trozo(QStringLiteral("AND MiLocator LIKE ? ESCAPE '\\' "), {PrincipioLiteral(o.Locator)});
}

Condicion CondicionBanda(const QString& eleccion) {
    if (eleccion == TextoNoWarc) {
        Condicion c = Trozo(QStringLiteral("AND ("));
        bool primera = true;
        for (const char* banda : {"10 m.", "15 m.", "20 m.", "40 m.", "80 m."}) {
            if (!primera) c += Trozo(QStringLiteral(" OR "));
            c += EntreFrecuencias(QLatin1String(banda));
            primera = false;
        }
        c += Trozo(QStringLiteral(") "));
        return c;
    }
    if (eleccion == TextoTodas) return {};
    if (eleccion == TextoTodasMenos50Mhz) {
        const QString seis = QStringLiteral("6 m.");
        return Trozo(QStringLiteral("AND (Frecuencia < ? OR Frecuencia > ?) "),
                     {ObtenerQRGInicio(seis), ObtenerQRGFin(seis)});
    }
    if (eleccion == TextoSatelite) return Trozo(QStringLiteral("AND TipoPropa = 'SAT' "));
    Condicion c = Trozo(QStringLiteral("AND "));
    c += EntreFrecuencias(eleccion);
    c += Trozo(QStringLiteral(" "));
    return c;
}

Condicion CondicionPropagacion(const OpcionesResumen& o) {
    if (o.Propa == o.TextoTerrestre) return Trozo(QStringLiteral("AND IFNULL(TipoPropa, '') NOT IN ('EME', 'SAT') "));
    if (o.Propa == o.TextoTerrestreEME) return Trozo(QStringLiteral("AND IFNULL(TipoPropa, '') <> 'SAT' "));
    if (o.Propa == TextoTodas) return {};
    return Trozo(QStringLiteral("AND TipoPropa = ? "), {o.Propa});
}

Condicion CondicionConfirmacion(const OpcionesResumen& o) {
    if (o.Trabajadas == QLatin1Char('C')) return Trozo(QStringLiteral("AND QSLR IN ('B', 'D') "));
    if (o.Trabajadas == QLatin1Char('P'))
        return Trozo(QStringLiteral("AND QSLE IN ('B', 'D') AND IFNULL(QSLR, '') IN ('', ' ') "));
    return {};
}

Condicion CondicionEtiquetas(const OpcionesResumen& o) {
    if (o.ImprimirQSL == QLatin1Char('N')) return Trozo(QStringLiteral("AND IFNULL(QSLE, '') IN ('', ' ') "));
    if (o.ImprimirQSL == QLatin1Char('P'))
        return Trozo(QStringLiteral("AND QSLR IN ('B', 'D') AND IFNULL(QSLE, '') IN ('', ' ') "));
    return {};
}

Condicion CondicionLocator(int distanciaMinima) {
    if (distanciaMinima <= 0) return {};
    return Trozo(QStringLiteral("AND Locator <> '' "));
}

int DistanciaMinima(const OpcionesResumen& o) {
    // Six digits at most, so it always fits.
    return static_cast<int>(vb::Val(o.Distancia));
}

QString MiLocatorDeContacto(const QString& miLocator, const OpcionesResumen& o) {
    const QString m = vb::Trim(miLocator);
    if (!m.isEmpty()) return m;
    if (o.Locator.isEmpty() || LocatorHabitual.startsWith(o.Locator)) return LocatorHabitual;
    return QString();
}

FalloOpciones ComprobarOpciones(const OpcionesResumen& o) {
    // Award status, the most-wanted squares and Activity DX read no dates and
    // hide their boxes: dates never stored (a fresh program) must not refuse
    // them with a message about boxes the user cannot see.
    const bool sinFechas =
        o.Diploma == -1 || o.Resumen == QLatin1String("MWS") || o.Resumen == QLatin1String("ActivityDX");
    if (!sinFechas) {
        if (!FechaValida(o.Desde)) return {QStringLiteral("FechaNoOK"), FalloOpciones::Desde};
        if (!FechaValida(o.Hasta)) return {QStringLiteral("FechaNoOK"), FalloOpciones::Hasta};
        if (CDateInt(o.Hasta) < CDateInt(o.Desde)) return {QStringLiteral("FechaFinMal"), FalloOpciones::Hasta};
    }
    if (!o.Locator.isEmpty() && !EsLocatorValido(o.Locator))
        return {QStringLiteral("Locator4NoOK"), FalloOpciones::Locator};
    return {};
}

ConsultaResumen::ConsultaResumen(const QString& columnas, const Condicion& donde, const QString& orden) {
    const QString where = donde.sql.isEmpty() ? QString() : QStringLiteral(" WHERE ") + donde.sql;
    st_ = std::make_unique<db::Statement>(BDLog.connection(),
                                          QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM Log") + where +
                                              (orden.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + orden));
    st_->bindAll(donde.valores);
    // One pass: the first row is read here to tell an empty selection, and
    // the progress bar takes the bound of the rows the dates let through.
    pendiente_ = st_->step();
    if (!pendiente_) return;
    qint64 cota = donde.cota;
    if (cota < 0) cota = CotaDelLog();
    filas_ = static_cast<int>(std::clamp<qint64>(cota, 1, std::numeric_limits<int>::max()));
}

ConsultaResumen::~ConsultaResumen() = default;

bool ConsultaResumen::Siguiente() {
    if (pendiente_) {
        pendiente_ = false;
        return true;
    }
    return st_->step();
}

QString ConsultaResumen::Texto(int columna) const { return st_->text(columna); }

QByteArrayView ConsultaResumen::Bytes(int columna) const {
    sqlite3_stmt* st = st_->handle();
    if (sqlite3_column_type(st, columna) != SQLITE_TEXT) return {};
    return {reinterpret_cast<const char*>(sqlite3_column_text(st, columna)), sqlite3_column_bytes(st, columna)};
}

qint64 ConsultaResumen::Entero(int columna) const { return sqlite3_column_int64(st_->handle(), columna); }

double ConsultaResumen::Numero(int columna) const { return st_->raw(columna).toDouble(); }

bool ConsultaResumen::Verdadero(int columna) const { return st_->raw(columna).toLongLong() != 0; }

bool ConsultaResumen::EsNulo(int columna) const { return st_->isNull(columna); }

QString ConsultaResumen::Fecha(int columna) const {
    // The stored form is "YYYY-MM-DD HH:MM:SS".
    const QString t = Texto(columna);
    if (t.size() < 10) return QString();
    return t.mid(8, 2) + QLatin1Char('/') + t.mid(5, 2) + QLatin1Char('/') + t.left(4);
}

QString ConsultaResumen::Hora(int columna) const {
    const QString t = Texto(columna);
    return t.size() < 16 ? QStringLiteral("00:00") : t.mid(11, 5);
}

AvanceResumen::AvanceResumen(int filas) : paso_(std::max(1, filas / 100)) { EstadoBarra(filas); }

void AvanceResumen::Mostrar() {
    EstadoAvanzar(pendientes_);
    pendientes_ = 0;
}

bool AvisarSinRegistros() {
    vb::MsgBox(ObtenerTexto(QStringLiteral("NoRegistros")), vb::vbExclamation,
               ObtenerTexto(QStringLiteral("Atencion")));
    return false;
}

QString Rellenar(const QString& texto, int n) {
    return texto.size() >= n ? texto : texto + QString(n - texto.size(), QLatin1Char(' '));
}

QString AlinearDerecha(const QString& texto, int n) {
    return texto.size() >= n ? texto : QString(n - texto.size(), QLatin1Char(' ')) + texto;
}

QString Centrar(const QString& texto, int w) {
    const double mitad = (w - static_cast<double>(texto.size())) / 2.0;
    const int blancos = vb::CInt(mitad);
    return blancos > 0 ? QString(blancos, QLatin1Char(' ')) + texto : texto;
}

QString Guiones(int n) { return QString(n, QLatin1Char('-')); }
