#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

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
        c.ancho = true;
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

// The rows of a selection in date order, read as a scan of the table and
// put in order here. Through the date index every row of a wide range costs
// a seek into the table, in an order unrelated to where the rows lie; the
// scan reads each page once. The order is that of "ORDER BY FechaHora,
// rowid": Null first, then numbers, texts (byte order) and blobs.
struct ConsultaResumen::Ordenadas {
    enum : char { kNulo, kEntero, kReal, kTexto, kBlob };
    struct Valor {
        char tipo = kNulo;
        qint64 entero = 0;
        double real = 0;
        QByteArrayView bytes;
    };
    struct Fila {
        qint64 fecha;  // a stored "YYYY-MM-DD HH:MM:SS" as its 14 digits, else -1
        qint64 rowid;
        const char* posicion;  // of its values in the store
    };

    // Each row's values one after the other, in pieces of the store that
    // never move: a type byte, then 8 bytes of a number or 4 of length and
    // the bytes of a text or blob. The date and the rowid come first.
    std::vector<std::unique_ptr<char[]>> trozos;
    char* libre = nullptr;
    std::size_t quedan = 0;
    std::vector<Fila> filas;
    std::size_t siguiente = 0;
    static constexpr std::size_t kAdelanto = 8;
    static constexpr std::size_t kTrozo = std::size_t(4) << 20;
    int columnas = 0;
    std::vector<Valor> actual;
    struct Columna {
        int tipo;
        const char* bytes;
        quint32 largo;
    };
    std::vector<Columna> leidas;

    // Keeps the current row of `st` (n columns); returns where it lies.
    const char* Guardar(sqlite3_stmt* st, int n) {
        leidas.resize(std::size_t(n));
        std::size_t largo = 0;
        for (int i = 0; i < n; ++i) {
            Columna& c = leidas[std::size_t(i)];
            c.tipo = sqlite3_column_type(st, i);
            if (c.tipo == SQLITE_INTEGER || c.tipo == SQLITE_FLOAT) {
                largo += 9;
            } else if (c.tipo == SQLITE_TEXT || c.tipo == SQLITE_BLOB) {
                c.bytes = c.tipo == SQLITE_TEXT ? reinterpret_cast<const char*>(sqlite3_column_text(st, i))
                                                : static_cast<const char*>(sqlite3_column_blob(st, i));
                c.largo = static_cast<quint32>(sqlite3_column_bytes(st, i));
                largo += 5 + c.largo + 1;
            } else {
                largo += 1;
            }
        }
        if (largo > quedan) {
            const std::size_t tamanyo = std::max(kTrozo, largo);
            trozos.push_back(std::unique_ptr<char[]>(new char[tamanyo]));
            libre = trozos.back().get();
            quedan = tamanyo;
        }
        char* const inicio = libre;
        char* b = libre;
        for (int i = 0; i < n; ++i) {
            const Columna& c = leidas[std::size_t(i)];
            if (c.tipo == SQLITE_INTEGER) {
                *b = kEntero;
                const qint64 v = sqlite3_column_int64(st, i);
                std::memcpy(b + 1, &v, 8);
                b += 9;
            } else if (c.tipo == SQLITE_FLOAT) {
                *b = kReal;
                const double v = sqlite3_column_double(st, i);
                std::memcpy(b + 1, &v, 8);
                b += 9;
            } else if (c.tipo == SQLITE_TEXT || c.tipo == SQLITE_BLOB) {
                // A text keeps its terminating zero, as the engine gives it:
                // it can be bound again without a copy.
                *b = c.tipo == SQLITE_TEXT ? kTexto : kBlob;
                std::memcpy(b + 1, &c.largo, 4);
                if (c.largo > 0) std::memcpy(b + 5, c.bytes, c.largo);
                b[5 + c.largo] = 0;
                b += 5 + c.largo + 1;
            } else {
                *b++ = kNulo;
            }
        }
        libre += largo;
        quedan -= largo;
        return inicio;
    }

    // The value at `p`, which then points past it.
    static Valor Leer(const char*& p) {
        Valor v;
        v.tipo = *p++;
        if (v.tipo == kEntero || v.tipo == kReal) {
            if (v.tipo == kEntero)
                std::memcpy(&v.entero, p, 8);
            else
                std::memcpy(&v.real, p, 8);
            p += 8;
        } else if (v.tipo == kTexto || v.tipo == kBlob) {
            quint32 largo = 0;
            std::memcpy(&largo, p, 4);
            p += 4;
            v.bytes = QByteArrayView(p, largo);
            p += largo + 1;
        }
        return v;
    }

    static qint64 FechaCanonica(QByteArrayView t) {
        static const char forma[] = "9999-99-99 99:99:99";
        if (t.size() != 19) return -1;
        qint64 n = 0;
        for (int i = 0; i < 19; ++i) {
            const char c = t[i];
            if (forma[i] == '9') {
                if (c < '0' || c > '9') return -1;
                n = n * 10 + (c - '0');
            } else if (c != forma[i]) {
                return -1;
            }
        }
        return n;
    }

    // The order of two dates as the engine sorts them.
    static int Comparar(const Valor& a, const Valor& b) {
        const auto clase = [](const Valor& v) {
            switch (v.tipo) {
                case kNulo:
                    return 0;
                case kEntero:
                case kReal:
                    return 1;
                case kTexto:
                    return 2;
                default:
                    return 3;
            }
        };
        const int ca = clase(a), cb = clase(b);
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
        if (ca == 1) {
            if (a.tipo == kEntero && b.tipo == kEntero) return a.entero < b.entero ? -1 : (a.entero > b.entero ? 1 : 0);
            const double x = a.tipo == kEntero ? double(a.entero) : a.real;
            const double y = b.tipo == kEntero ? double(b.entero) : b.real;
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const qsizetype n = std::min(a.bytes.size(), b.bytes.size());
        const int r = n == 0 ? 0 : std::memcmp(a.bytes.data(), b.bytes.data(), n);
        if (r != 0) return r;
        return a.bytes.size() < b.bytes.size() ? -1 : (a.bytes.size() > b.bytes.size() ? 1 : 0);
    }

    bool Antes(const Fila& a, const Fila& b) const {
        if (a.fecha >= 0 && b.fecha >= 0) {
            if (a.fecha != b.fecha) return a.fecha < b.fecha;
        } else {
            const char* pa = a.posicion;
            const char* pb = b.posicion;
            const int r = Comparar(Leer(pa), Leer(pb));
            if (r != 0) return r < 0;
        }
        return a.rowid < b.rowid;
    }

    void Ordenar() {
        // Read in the order of their numbers with dates all in the stored
        // form (as good as every log), the rows need only be put in date
        // order keeping that of equal dates: three passes of a radix sort
        // on the date's 14 digits (below 2^47) instead of comparisons.
        const bool porNumero = std::is_sorted(filas.begin(), filas.end(),
                                              [](const Fila& a, const Fila& b) { return a.rowid < b.rowid; });
        const bool canonicas =
            std::all_of(filas.begin(), filas.end(), [](const Fila& f) { return f.fecha >= 0; });
        if (!porNumero || !canonicas || filas.size() < 1024) {
            std::sort(filas.begin(), filas.end(), [this](const Fila& a, const Fila& b) { return Antes(a, b); });
            return;
        }
        std::vector<Fila> otra(filas.size());
        std::vector<std::size_t> cuenta(std::size_t(1) << 16);
        for (int paso = 0; paso < 3; ++paso) {
            const int desplazamiento = 16 * paso;
            std::fill(cuenta.begin(), cuenta.end(), 0);
            for (const Fila& f : filas) ++cuenta[std::size_t(f.fecha >> desplazamiento) & 0xFFFF];
            std::size_t suma = 0;
            for (std::size_t& c : cuenta) suma += std::exchange(c, suma);
            for (const Fila& f : filas) otra[cuenta[std::size_t(f.fecha >> desplazamiento) & 0xFFFF]++] = f;
            filas.swap(otra);
        }
    }

    bool Siguiente() {
        if (siguiente >= filas.size()) return false;
        // The rows lie all over the store: asking for those a few places
        // ahead keeps the memory busy while this one is read.
        if (siguiente + kAdelanto < filas.size()) {
            const char* p = filas[siguiente + kAdelanto].posicion;
            __builtin_prefetch(p);
            __builtin_prefetch(p + 64);
        }
        const char* p = filas[siguiente++].posicion;
        Leer(p);
        Leer(p);
        actual.resize(columnas);
        for (int i = 0; i < columnas; ++i) actual[i] = Leer(p);
        return true;
    }
};

ConsultaResumen::ConsultaResumen(const QString& columnas, const Condicion& donde, const QString& orden) {
    const QString where = donde.sql.isEmpty() ? QString() : QStringLiteral(" WHERE ") + donde.sql;
    if (donde.ancho && orden == QLatin1String("FechaHora, rowid")) {
        st_ = std::make_unique<db::Statement>(
            BDLog.connection(), QStringLiteral("SELECT FechaHora, rowid, ") + columnas + QStringLiteral(" FROM Log") + where);
        st_->bindAll(donde.valores);
        ordenadas_ = std::make_unique<Ordenadas>();
        Ordenadas& o = *ordenadas_;
        sqlite3_stmt* st = st_->handle();
        const int n = sqlite3_column_count(st);
        o.columnas = n - 2;
        while (st_->step()) {
            Ordenadas::Fila f;
            f.rowid = sqlite3_column_int64(st, 1);
            f.fecha = sqlite3_column_type(st, 0) == SQLITE_TEXT
                          ? Ordenadas::FechaCanonica(QByteArrayView(
                                reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), sqlite3_column_bytes(st, 0)))
                          : -1;
            f.posicion = o.Guardar(st, n);
            o.filas.push_back(f);
        }
        st_.reset();
        o.Ordenar();
        filas_ = static_cast<int>(std::min<std::size_t>(o.filas.size(), std::numeric_limits<int>::max()));
        return;
    }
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
    if (ordenadas_) return ordenadas_->Siguiente();
    if (pendiente_) {
        pendiente_ = false;
        return true;
    }
    return st_->step();
}

QVariant ConsultaResumen::Crudo(int columna) const {
    if (!ordenadas_) return st_->raw(columna);
    const Ordenadas::Valor& v = ordenadas_->actual.at(columna);
    switch (v.tipo) {
        case Ordenadas::kEntero:
            return static_cast<qlonglong>(v.entero);
        case Ordenadas::kReal:
            return v.real;
        case Ordenadas::kTexto:
            return QString::fromUtf8(v.bytes);
        case Ordenadas::kBlob:
            return v.bytes.toByteArray();
        default:
            return {};
    }
}

QString ConsultaResumen::Texto(int columna) const {
    if (!ordenadas_) return st_->text(columna);
    const Ordenadas::Valor& v = ordenadas_->actual.at(columna);
    if (v.tipo == Ordenadas::kTexto) return QString::fromUtf8(v.bytes);
    return Crudo(columna).toString();
}

QByteArrayView ConsultaResumen::Utf8(int columna) const {
    if (ordenadas_) {
        const Ordenadas::Valor& v = ordenadas_->actual.at(columna);
        if (v.tipo == Ordenadas::kTexto) return v.bytes;
        if (v.tipo == Ordenadas::kNulo) return {};
        numero_ = Texto(columna).toUtf8();
        return numero_;
    }
    return Utf8DeColumna(*st_, columna, numero_);
}

QByteArrayView ConsultaResumen::Utf8Duradero(int columna, AlmacenDeTextos& almacen) const {
    if (ordenadas_) {
        const Ordenadas::Valor& v = ordenadas_->actual.at(columna);
        if (v.tipo == Ordenadas::kTexto) return v.bytes;
    }
    return almacen.Copiar(Utf8(columna));
}

QByteArrayView Utf8DeColumna(const db::Statement& st, int columna, QByteArray& aparte) {
    const std::string_view b = st.utf8(columna, aparte);
    return QByteArrayView(b.data(), qsizetype(b.size()));
}

double ConsultaResumen::Numero(int columna) const {
    if (ordenadas_) {
        const Ordenadas::Valor& v = ordenadas_->actual.at(columna);
        if (v.tipo == Ordenadas::kEntero) return double(v.entero);
        if (v.tipo == Ordenadas::kReal) return v.real;
    }
    return Crudo(columna).toDouble();
}

bool ConsultaResumen::Verdadero(int columna) const {
    if (ordenadas_) {
        const Ordenadas::Valor& v = ordenadas_->actual.at(columna);
        if (v.tipo == Ordenadas::kEntero) return v.entero != 0;
    }
    return Crudo(columna).toLongLong() != 0;
}

bool ConsultaResumen::EsNulo(int columna) const {
    if (ordenadas_) return ordenadas_->actual.at(columna).tipo == Ordenadas::kNulo;
    return st_->isNull(columna);
}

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

namespace {

bool EsAscii(QByteArrayView bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Calls f with the text of the bytes: a QLatin1String over the bytes
// themselves when they are plain ASCII, else a QString decoded from them.
template <class F>
decltype(auto) ConTexto(QByteArrayView utf8, F&& f) {
    if (EsAscii(utf8)) return f(QLatin1String(utf8.data(), utf8.size()));
    return f(QString::fromUtf8(utf8));
}

// vb::Trim: blanks only, at both ends.
template <class T>
T SinBlancos(T t) {
    qsizetype inicio = 0, fin = t.size();
    while (inicio < fin && t.at(inicio) == QLatin1Char(' ')) ++inicio;
    while (fin > inicio && t.at(fin - 1) == QLatin1Char(' ')) --fin;
    return t.mid(inicio, fin - inicio);
}

}  // namespace

qsizetype LargoTexto(QByteArrayView utf8) {
    return ConTexto(utf8, [](auto t) { return t.size(); });
}

QByteArrayView Principio(QByteArrayView utf8, qsizetype n, QByteArray& aparte) {
    if (EsAscii(utf8)) return utf8.first(std::min(n, utf8.size()));
    aparte = QString::fromUtf8(utf8).left(n).toUtf8();
    return aparte;
}

LineaFija& LineaFija::Blancos(qsizetype n) {
    if (n > 0) texto_.resize(texto_.size() + n, QLatin1Char(' '));
    return *this;
}

char16_t* LineaFija::Hueco(qsizetype n) {
    const qsizetype antes = texto_.size();
    texto_.resize(antes + n);
    return reinterpret_cast<char16_t*>(texto_.data()) + antes;
}

namespace {

// The part of plain ASCII bytes a line takes: without blanks at both ends
// when `recortar`, at most `maximo` characters when `maximo` >= 0.
QByteArrayView TrozoAscii(QByteArrayView b, bool recortar, qsizetype maximo) {
    if (recortar) {
        qsizetype inicio = 0, fin = b.size();
        while (inicio < fin && b[inicio] == ' ') ++inicio;
        while (fin > inicio && b[fin - 1] == ' ') --fin;
        b = b.sliced(inicio, fin - inicio);
    }
    if (maximo >= 0 && b.size() > maximo) b = b.first(maximo);
    return b;
}

void CopiarAscii(char16_t* d, QByteArrayView b) {
    for (qsizetype i = 0; i < b.size(); ++i) d[i] = static_cast<unsigned char>(b[i]);
}

}  // namespace

qsizetype LineaFija::Anyadir(QByteArrayView utf8, bool recortar, qsizetype maximo) {
    if (EsAscii(utf8)) {
        const QByteArrayView t = TrozoAscii(utf8, recortar, maximo);
        CopiarAscii(Hueco(t.size()), t);
        return t.size();
    }
    QString t = QString::fromUtf8(utf8);
    if (recortar) t = SinBlancos(t);
    if (maximo >= 0 && t.size() > maximo) t = t.left(maximo);
    texto_ += t;
    return t.size();
}

LineaFija& LineaFija::Relleno(QByteArrayView utf8, int n, bool recortar, qsizetype maximo) {
    if (EsAscii(utf8)) {
        const QByteArrayView t = TrozoAscii(utf8, recortar, maximo);
        char16_t* d = Hueco(std::max<qsizetype>(t.size(), n));
        CopiarAscii(d, t);
        for (qsizetype i = t.size(); i < n; ++i) d[i] = u' ';
        return *this;
    }
    const qsizetype escritos = Anyadir(utf8, recortar, maximo);
    return Blancos(n - escritos);
}

LineaFija& LineaFija::Derecha(QByteArrayView utf8, int n) {
    if (EsAscii(utf8)) {
        const qsizetype blancos = std::max<qsizetype>(0, n - utf8.size());
        char16_t* d = Hueco(blancos + utf8.size());
        for (qsizetype i = 0; i < blancos; ++i) d[i] = u' ';
        CopiarAscii(d + blancos, utf8);
        return *this;
    }
    const QString t = QString::fromUtf8(utf8);
    Blancos(n - t.size());
    texto_ += t;
    return *this;
}

LineaFija& LineaFija::Derecha(const QString& texto, int n) {
    Blancos(n - texto.size());
    texto_ += texto;
    return *this;
}

LineaFija& LineaFija::Derecha(qint64 numero, int n) {
    // As QString::number writes it: the sign, then the digits.
    char cifras[24];
    char* fin = cifras + sizeof cifras;
    char* p = fin;
    quint64 v = numero < 0 ? 0 - quint64(numero) : quint64(numero);
    do {
        *--p = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (numero < 0) *--p = '-';
    return Derecha(QByteArrayView(p, fin - p), n);
}

LineaFija& LineaFija::Fecha(QByteArrayView guardada) {
    if (EsAscii(guardada)) {
        if (guardada.size() < 10) return *this;
        char16_t* d = Hueco(10);
        const char* g = guardada.data();
        const char orden[10] = {8, 9, -1, 5, 6, -1, 0, 1, 2, 3};
        for (int i = 0; i < 10; ++i) d[i] = orden[i] < 0 ? u'/' : static_cast<unsigned char>(g[int(orden[i])]);
        return *this;
    }
    const QString t = QString::fromUtf8(guardada);
    if (t.size() < 10) return *this;
    texto_ += t.mid(8, 2);
    texto_ += QLatin1Char('/');
    texto_ += t.mid(5, 2);
    texto_ += QLatin1Char('/');
    texto_ += t.left(4);
    return *this;
}

LineaFija& LineaFija::Hora(QByteArrayView guardada, QLatin1String sinHora) {
    if (EsAscii(guardada)) {
        if (guardada.size() < 16)
            texto_ += sinHora;
        else
            CopiarAscii(Hueco(5), guardada.sliced(11, 5));
        return *this;
    }
    const QString t = QString::fromUtf8(guardada);
    if (t.size() < 16)
        texto_ += sinHora;
    else
        texto_ += t.mid(11, 5);
    return *this;
}

QByteArrayView AlmacenDeTextos::Copiar(QByteArrayView utf8) {
    const std::size_t n = static_cast<std::size_t>(utf8.size());
    if (n + 1 > quedan_) {
        const std::size_t tamanyo = std::max<std::size_t>(n + 1, 1 << 20);
        trozos_.push_back(std::make_unique<char[]>(tamanyo));
        libre_ = trozos_.back().get();
        quedan_ = tamanyo;
    }
    char* copia = libre_;
    if (n > 0) std::memcpy(copia, utf8.data(), n);
    copia[n] = 0;
    libre_ += n + 1;
    quedan_ -= n + 1;
    return QByteArrayView(copia, qsizetype(n));
}

void LlavesDeTexto::Reservar(qsizetype n) {
    llaves_.reserve(std::size_t(n));
    std::size_t huecos = 16;
    while (huecos < std::size_t(n) * 2) huecos *= 2;
    if (huecos <= huecos_.size()) return;
    huecos_.assign(huecos, 0);
    mascara_ = huecos - 1;
    for (std::size_t i = 0; i < llaves_.size(); ++i) {
        const std::size_t h = qHash(llaves_[i]);
        std::size_t j = h & mascara_;
        while (huecos_[j] != 0) j = (j + 1) & mascara_;
        huecos_[j] = Hueco(h, i);
    }
}

void LlavesDeTexto::Crecer() { Reservar(qsizetype(std::max<std::size_t>(8, huecos_.size()))); }

bool LlavesDeTexto::Esta(QByteArrayView utf8, std::size_t hash, std::size_t& hueco) {
    if ((llaves_.size() + 1) * 2 > huecos_.size()) Crecer();
    const quint64 marca = Hueco(hash, 0) & kMarca;
    std::size_t j = hash & mascara_;
    // A slot holds the key's place and the high half of its hash: a key
    // is read only when that half matches.
    while (const quint64 h = huecos_[j]) {
        if ((h & kMarca) == marca && llaves_[std::size_t(h & ~kMarca) - 1] == utf8) return true;
        j = (j + 1) & mascara_;
    }
    hueco = j;
    return false;
}

void LlavesDeTexto::Poner(std::size_t hash, std::size_t hueco, QByteArrayView duradero) {
    llaves_.push_back(duradero);
    huecos_[hueco] = Hueco(hash, llaves_.size() - 1);
}

QString KilometrosComoTexto(float kms) {
    // A float below 2^24 has so few decimals that the 15 significant digits
    // vb::Format rounds to never move a fraction across one half: the
    // rounding is that of the value itself.
    if (!(kms >= 0) || kms >= 16777216.0f) return vb::Format(kms, QStringLiteral("####0"));
    const double v = kms;
    double entero = std::floor(v);
    if (v - entero >= 0.5) entero += 1;
    return QString::number(static_cast<qint64>(entero));
}
