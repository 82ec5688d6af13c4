#include "radio/Contadores.h"

#include <QHash>

#include <algorithm>
#include <vector>

#include "core/Estado.h"
#include "core/Globales.h"
#include "core/WEstado.h"
#include "db/Recordset.h"
#include "db/Statement.h"
#include "radio/Bandas.h"
#include "radio/DatosPais.h"
#include "radio/Locators.h"

namespace {

// The tests of a contact's texts look for ASCII letters only, so they take
// a QString or a stored text's UTF-8 bytes seen as Latin-1 alike: a byte
// outside ASCII is never one of those letters.
template <typename Texto>
bool Confirmado(const Texto& QSLR) {
    if (QSLR.size() != 1) return false;
    const QChar q = QChar(QSLR.front()).toUpper();
    return q == QLatin1Char('B') || q == QLatin1Char('D');
}

// The propagation class as one character: 'E' EME, 'S' satellite, 'T' the rest.
template <typename Texto>
char Clase(const Texto& TipoPropa) {
    if (TipoPropa == QLatin1String("EME")) return 'E';
    if (TipoPropa == QLatin1String("SAT")) return 'S';
    return 'T';
}

template <typename Texto>
bool Completo(const Texto& Completado) {
    return !(Completado == QLatin1String("?") || Completado.startsWith(QLatin1Char('N')));
}

// `prueba` of column i of the row read: of its bytes when it is stored as
// text, with no QString made, else of the text the statement makes of it.
template <typename F>
auto ProbarTexto(const db::Statement& st, int i, const F& prueba) {
    std::string_view bytes;
    if (st.textBytes(i, bytes)) return prueba(QLatin1String(bytes.data(), qsizetype(bytes.size())));
    return prueba(st.text(i));
}

// The code a contact counts for: its own when the operator chose one, else
// the one its call gives.
int CodigoEntidad(const QString& Estacion, const QVariant& CodDXCC) {
    const qlonglong propio = CodDXCC.isNull() ? 0 : CodDXCC.toLongLong();
    // A stored code wider than the counters' four characters (from another
    // program's file) names no entity: the call's entity counts instead.
    if (propio != 0 && propio >= -999 && propio <= 9999) return static_cast<int>(propio);
    return ObtenerCodigoDXCC(Estacion);
}

struct Tabla {
    const char* select;
    const char* insert;
    const char* update;
    const char* borrar;
    // Rows inserted many at a time: this, then "(?, ?, ?, ?, ?)" per row,
    // then, to add counts to a row already there, siExiste.
    const char* filas;
    const char* siExiste;
};

const Tabla kLocators = {
    "SELECT NroQSOs, NroConfirmaciones FROM locators WHERE Banda = ? AND Locator = ? AND TipoPropa = ?",
    "INSERT INTO locators (Banda, Locator, TipoPropa, NroQSOs, NroConfirmaciones) VALUES (?, ?, ?, ?, ?)",
    "UPDATE locators SET NroQSOs = ?, NroConfirmaciones = ? WHERE Banda = ? AND Locator = ? AND TipoPropa = ?",
    "DELETE FROM locators WHERE Banda = ? AND Locator = ? AND TipoPropa = ?",
    "INSERT INTO locators (Banda, Locator, TipoPropa, NroQSOs, NroConfirmaciones) VALUES ",
    " ON CONFLICT (Banda, Locator, TipoPropa) DO UPDATE SET NroQSOs = IFNULL(NroQSOs, 0) + excluded.NroQSOs, "
    "NroConfirmaciones = IFNULL(NroConfirmaciones, 0) + excluded.NroConfirmaciones"};

const Tabla kEntidades = {
    "SELECT NroQSOs, NroConfirmaciones FROM EntidadesDXCC WHERE Banda = ? AND DXCC = ? AND TipoPropa = ?",
    "INSERT INTO EntidadesDXCC (Banda, DXCC, TipoPropa, NroQSOs, NroConfirmaciones) VALUES (?, ?, ?, ?, ?)",
    "UPDATE EntidadesDXCC SET NroQSOs = ?, NroConfirmaciones = ? WHERE Banda = ? AND DXCC = ? AND TipoPropa = ?",
    "DELETE FROM EntidadesDXCC WHERE Banda = ? AND DXCC = ? AND TipoPropa = ?",
    "INSERT INTO EntidadesDXCC (Banda, DXCC, TipoPropa, NroQSOs, NroConfirmaciones) VALUES ",
    " ON CONFLICT (Banda, DXCC, TipoPropa) DO UPDATE SET NroQSOs = IFNULL(NroQSOs, 0) + excluded.NroQSOs, "
    "NroConfirmaciones = IFNULL(NroConfirmaciones, 0) + excluded.NroConfirmaciones"};

void Sumar(const Tabla& t, const QString& banda, const QString& clave, const QString& clase, bool confirmado) {
    db::Statement& sel = BDLog.cached(QString::fromLatin1(t.select));
    sel.bind(1, banda).bind(2, clave).bind(3, clase);
    if (!sel.step()) {
        sel.reset();
        BDLog.cached(QString::fromLatin1(t.insert))
            .bind(1, banda)
            .bind(2, clave)
            .bind(3, clase)
            .bind(4, 1)
            .bind(5, confirmado ? 1 : 0)
            .run();
        return;
    }
    const qlonglong qsos = sel.value(0).toLongLong() + 1;
    const qlonglong confirmaciones = sel.value(1).toLongLong() + (confirmado ? 1 : 0);
    sel.reset();
    BDLog.cached(QString::fromLatin1(t.update))
        .bind(1, qsos)
        .bind(2, confirmaciones)
        .bind(3, banda)
        .bind(4, clave)
        .bind(5, clase)
        .run();
}

void Restar(const Tabla& t, const QString& banda, const QString& clave, const QString& clase, bool confirmado) {
    db::Statement& sel = BDLog.cached(QString::fromLatin1(t.select));
    sel.bind(1, banda).bind(2, clave).bind(3, clase);
    if (!sel.step()) {
        sel.reset();
        return;
    }
    const qlonglong qsos = sel.value(0).toLongLong();
    qlonglong confirmaciones = sel.value(1).toLongLong();
    sel.reset();
    if (qsos <= 1) {
        BDLog.cached(QString::fromLatin1(t.borrar)).bind(1, banda).bind(2, clave).bind(3, clase).run();
        return;
    }
    if (confirmado) confirmaciones = confirmaciones > 1 ? confirmaciones - 1 : 0;
    BDLog.cached(QString::fromLatin1(t.update))
        .bind(1, qsos - 1)
        .bind(2, confirmaciones)
        .bind(3, banda)
        .bind(4, clave)
        .bind(5, clase)
        .run();
}

struct Contacto {
    bool cuenta = false;
    double frecuencia = 0;
    QString locator, tipoPropa, qslr, estacion;
    QVariant codDXCC;
};

ColumnasContador LeerColumnas(const db::Recordset& rs) {
    ColumnasContador c;
    c.SWL = rs.field(QStringLiteral("SWL"));
    c.Completado = rs.field(QStringLiteral("Completado")).toString();
    c.Frecuencia = rs.field(QStringLiteral("Frecuencia")).toDouble();
    c.Locator = rs.field(QStringLiteral("Locator")).toString();
    c.TipoPropa = rs.field(QStringLiteral("TipoPropa")).toString();
    c.QSLR = rs.field(QStringLiteral("QSLR")).toString();
    c.Estacion = rs.field(QStringLiteral("Estacion")).toString();
    c.CodDXCC = rs.field(QStringLiteral("CodDXCC"));
    return c;
}

Contacto LeerContacto(const ColumnasContador& col) {
    Contacto c;
    c.cuenta = !col.SWL.isNull() && !col.SWL.toBool() && EsQSOCompleto(col.Completado);
    c.frecuencia = col.Frecuencia;
    c.locator = col.Locator;
    c.tipoPropa = col.TipoPropa;
    c.qslr = col.QSLR;
    c.estacion = col.Estacion;
    c.codDXCC = col.CodDXCC;
    return c;
}

Contacto LeerContacto(const db::Recordset& rs) { return LeerContacto(LeerColumnas(rs)); }

}  // namespace

bool EsQSOCompleto(const QString& Completado) { return Completo(Completado); }

QString ClasePropagacion(const QString& TipoPropa) { return QString(QLatin1Char(Clase(TipoPropa))); }

void SumarEnLocators(double Frecuencia, const QString& Locator, const QString& TipoPropa, const QString& QSLR) {
    const QString banda = ObtenerBanda(Frecuencia);
    if (banda.isEmpty() || !EsCuadriculaValida(Locator)) return;
    Sumar(kLocators, banda, Locator.left(4), ClasePropagacion(TipoPropa), Confirmado(QSLR));
}

void RestarDeLocators(double Frecuencia, const QString& Locator, const QString& TipoPropa, const QString& QSLR) {
    const QString banda = ObtenerBanda(Frecuencia);
    if (banda.isEmpty() || !EsCuadriculaValida(Locator)) return;
    Restar(kLocators, banda, Locator.left(4), ClasePropagacion(TipoPropa), Confirmado(QSLR));
}

void SumarEnEntidadesDxcc(double Frecuencia, const QString& QSLR, const QString& TipoPropa, const QString& Estacion,
                          const QVariant& CodDXCC) {
    const QString banda = ObtenerBanda(Frecuencia);
    if (banda.isEmpty()) return;
    const int codigo = CodigoEntidad(Estacion, CodDXCC);
    if (codigo == 0) return;
    Sumar(kEntidades, banda, QString::number(codigo), ClasePropagacion(TipoPropa), Confirmado(QSLR));
}

void RestarDeEntidadesDxcc(double Frecuencia, const QString& QSLR, const QString& TipoPropa, const QString& Estacion,
                           const QVariant& CodDXCC) {
    const QString banda = ObtenerBanda(Frecuencia);
    if (banda.isEmpty()) return;
    const int codigo = CodigoEntidad(Estacion, CodDXCC);
    if (codigo == 0) return;
    Restar(kEntidades, banda, QString::number(codigo), ClasePropagacion(TipoPropa), Confirmado(QSLR));
}

void ActualizarContadoresAlAnyadir(const db::Recordset& rs) { ActualizarContadoresAlAnyadir(LeerColumnas(rs)); }

void ActualizarContadoresAlAnyadir(const ColumnasContador& columnas) {
    const Contacto c = LeerContacto(columnas);
    if (!c.cuenta) return;
    // The square needs a locator of 4 or 6 characters, the entity does not.
    if (EsLocatorValido(c.locator)) SumarEnLocators(c.frecuencia, c.locator, c.tipoPropa, c.qslr);
    SumarEnEntidadesDxcc(c.frecuencia, c.qslr, c.tipoPropa, c.estacion, c.codDXCC);
}

void ActualizarContadoresAlBorrar(const db::Recordset& rs) {
    const Contacto c = LeerContacto(rs);
    if (!c.cuenta) return;
    if (EsLocatorValido(c.locator)) RestarDeLocators(c.frecuencia, c.locator, c.tipoPropa, c.qslr);
    RestarDeEntidadesDxcc(c.frecuencia, c.qslr, c.tipoPropa, c.estacion, c.codDXCC);
}

namespace {

// Fills the empty fields of every row of the log as RellenarCamposNulos
// does for one row.
struct RellenoLog {
    QStringList columnas;
    QStringList asignaciones;
    QStringList condiciones;
    QVariantList rellenos;
};

RellenoLog PrepararRelleno() {
    RellenoLog r;
    const db::TableDef def = BDLog.tableDef(QStringLiteral("Log"));
    for (const db::FieldDef& f : def.fields) {
        QVariant relleno;
        switch (f.type) {
            case db::FieldType::Counter:
                continue;
            case db::FieldType::DateTime:
                relleno = QString::fromLatin1(db::kEmptyDate);
                break;
            case db::FieldType::Text:
            case db::FieldType::Memo:
                relleno =
                    f.name.toUpper() == QLatin1String("ESTACION") ? QStringLiteral(" ") : QString(QLatin1String(""));
                break;
            default:
                relleno = 0;
                break;
        }
        const QString columna = db::quoteIdentifier(f.name);
        r.columnas << f.name;
        r.asignaciones << QStringLiteral("%1 = coalesce(%1, ?)").arg(columna);
        r.condiciones << QStringLiteral("%1 IS NULL").arg(columna);
        r.rellenos << relleno;
    }
    return r;
}

// One bit per column of the relleno, set when the column is empty: the
// counting read tells which columns need filling, and whether any does,
// with no read of its own. A log with nothing to fill is never written, and
// a filled column some index holds (whose entry a write would rewrite, even
// unchanged) only when some row leaves it empty. Columns past the 63rd, if
// a layout ever had them, share the last bit.
int BitDeNulo(qsizetype columna) { return int(std::min<qsizetype>(columna, 63)); }

QString MarcasDeNulos(const RellenoLog& r) {
    QStringList marcas;
    for (qsizetype i = 0; i < r.condiciones.size(); ++i)
        marcas << QStringLiteral("((%1) << %2)").arg(r.condiciones[i]).arg(BitDeNulo(i));
    return marcas.isEmpty() ? QStringLiteral("0") : marcas.join(QStringLiteral(" | "));
}

// Fills the empty columns that `nulos` marks in one pass over the log,
// rewriting only the rows that hold one. The fillers always fit their
// columns; the other columns are written back as they were, so their length
// checks are left out: a row whose texts are longer than their columns
// (from another program's file) is filled too and never stops the recount.
void RellenarNulosLog(const RellenoLog& r, quint64 nulos) {
    QStringList asignaciones;
    QStringList condiciones;
    QVariantList valores;
    // Last column first: the columns the log gained last are the ones a file
    // of an older version leaves empty, so such a row is told at its first
    // test.
    for (int i = int(r.condiciones.size()) - 1; i >= 0; --i) {
        if (!(nulos & (quint64(1) << BitDeNulo(i)))) continue;
        asignaciones << r.asignaciones[i];
        condiciones << r.condiciones[i];
        valores << r.rellenos[i];
    }
    if (asignaciones.isEmpty()) return;
    db::LengthChecksOff sinComprobar(BDLog);
    BDLog.execute(QStringLiteral("UPDATE Log SET %1 WHERE %2")
                      .arg(asignaciones.join(QStringLiteral(", ")), condiciones.join(QStringLiteral(" OR "))),
                  valores);
}

struct Cuenta {
    qlonglong qsos = 0;
    qlonglong confirmaciones = 0;
};

// The bands in the order of their names.
std::vector<qsizetype> BandasEnOrden() {
    std::vector<qsizetype> bandas(size_t(BandaNombre.size()));
    for (size_t i = 0; i < bandas.size(); ++i) bandas[i] = qsizetype(i);
    std::sort(bandas.begin(), bandas.end(),
              [](qsizetype a, qsizetype b) { return BandaNombre.at(a) < BandaNombre.at(b); });
    return bandas;
}

constexpr char kClases[] = {'E', 'S', 'T'};  // in the order of their texts

int PosicionClase(char clase) { return clase == 'E' ? 0 : clase == 'S' ? 1 : 2; }

// The squares counted, by band and class: one slot for each of the 32,400
// squares, at its place in the order of the texts ("AA00" first, "RR99"
// last), so that a count costs no look-up and the rows come out in order.
class CuentasCuadriculas {
public:
    static constexpr int kCuadriculas = 18 * 18 * 10 * 10;

    // The slot of the square `locator` begins with, known to be valid. The
    // slots of a large log lie far apart in memory: the slot is asked for
    // here, to be at hand when Anotar counts in it after other work.
    Cuenta& Celda(qsizetype banda, char clase, const QString& locator) {
        const QChar c[4] = {locator[0].toUpper(), locator[1].toUpper(), locator[2].toUpper(), locator[3].toUpper()};
        const int sitio = ((c[0].unicode() - 'A') * 18 + (c[1].unicode() - 'A')) * 100 + (c[2].unicode() - '0') * 10 +
                          (c[3].unicode() - '0');
        Cuenta& celda = Tabla(banda, PosicionClase(clase))[size_t(sitio)];
        __builtin_prefetch(&celda, 1);
        return celda;
    }

    // Counts the contact in the slot Celda gave for the same values.
    void Anotar(qsizetype banda, char clase, const QString& locator, Cuenta& cuenta, bool confirmado) {
        // The row keeps the first contact's spelling, as counting one by one
        // does; only one that is not in capitals is kept aside.
        if (cuenta.qsos++ == 0) {
            const int sitio = int(&cuenta - Tabla(banda, PosicionClase(clase)).data());
            if (locator.left(4) != Texto(sitio))
                grafias_.insert(ClaveGrafia(banda, PosicionClase(clase), sitio), locator.left(4));
        }
        if (confirmado) ++cuenta.confirmaciones;
    }

    // Calls `escribir(banda, square, class, count)` for every row in key order.
    template <typename F>
    void Recorrer(const F& escribir) const {
        for (const qsizetype banda : BandasEnOrden()) {
            const size_t base = size_t(banda) * 3;
            if (base >= tablas_.size()) continue;
            // The tables grow only as far as the last band and class met: a
            // band's later classes may have none.
            const int clases = int(std::min<size_t>(3, tablas_.size() - base));
            for (int sitio = 0; sitio < kCuadriculas; ++sitio)
                for (int clase = 0; clase < clases; ++clase) {
                    const std::vector<Cuenta>& tabla = tablas_[base + size_t(clase)];
                    if (tabla.empty() || tabla[size_t(sitio)].qsos == 0) continue;
                    const QString grafia = grafias_.value(ClaveGrafia(banda, clase, sitio));
                    escribir(banda, grafia.isEmpty() ? Texto(sitio) : grafia, kClases[clase], tabla[size_t(sitio)]);
                }
        }
    }

private:
    std::vector<Cuenta>& Tabla(qsizetype banda, int clase) {
        const size_t i = size_t(banda) * 3 + size_t(clase);
        if (tablas_.size() <= i) tablas_.resize(i + 1);
        if (tablas_[i].empty()) tablas_[i].resize(kCuadriculas);
        return tablas_[i];
    }
    static QString Texto(int sitio) {
        const QChar c[4] = {QChar(u'A' + sitio / 1800), QChar(u'A' + sitio / 100 % 18), QChar(u'0' + sitio / 10 % 10),
                            QChar(u'0' + sitio % 10)};
        return QString(c, 4);
    }
    static quint64 ClaveGrafia(qsizetype banda, int clase, int sitio) {
        return (quint64(banda) << 32) | (quint64(clase) << 24) | quint64(sitio);
    }

    std::vector<std::vector<Cuenta>> tablas_;  // by band and class
    QHash<quint64, QString> grafias_;
};

// The entities counted, keyed by band, class and code in one number.
using CuentasEntidades = QHash<quint64, Cuenta>;

quint64 ClaveEntidad(qsizetype banda, char clase, int codigo) {
    return (quint64(banda) << 40) | (quint64(uchar(clase)) << 32) | quint32(qint32(codigo));
}
qsizetype BandaDe(quint64 clave) { return qsizetype(clave >> 40); }
char ClaseDe(quint64 clave) { return char((clave >> 32) & 0xFF); }
int CodigoDe(quint64 clave) { return int(qint32(quint32(clave))); }

struct Cuentas {
    CuentasCuadriculas cuadriculas;
    CuentasEntidades entidades;
};

// Counts one contact that counts: `locator` only when it names a square.
void AnotarContacto(Cuentas& cuentas, qsizetype banda, const QString& locator, char clase, bool confirmado,
                    const QString& estacion, const QVariant& codDXCC) {
    Cuenta* cuadricula = nullptr;
    if (EsLocatorValido(locator) && EsCuadriculaValida(locator))
        cuadricula = &cuentas.cuadriculas.Celda(banda, clase, locator);
    const int codigo = CodigoEntidad(estacion, codDXCC);
    if (cuadricula) cuentas.cuadriculas.Anotar(banda, clase, locator, *cuadricula, confirmado);
    if (codigo == 0) return;
    Cuenta& c = cuentas.entidades[ClaveEntidad(banda, clase, codigo)];
    ++c.qsos;
    if (confirmado) ++c.confirmaciones;
}

// Counter rows written a hundred at a time: one statement per row would
// cost far more than the rows themselves.
class EscritorFilas {
public:
    EscritorFilas(const Tabla& t, bool sumando)
        : cabeza_(QString::fromLatin1(t.filas)), cola_(sumando ? QString::fromLatin1(t.siExiste) : QString()) {
        valores_.reserve(kPorLote * 5);
    }

    void Anyadir(qsizetype banda, const QString& clave, char clase, const Cuenta& c) {
        valores_ << BandaNombre.at(banda) << clave << QString(QLatin1Char(clase)) << c.qsos << c.confirmaciones;
        if (valores_.size() == kPorLote * 5) Vaciar();
    }
    // Writes the rows still held.
    void Terminar() {
        if (!valores_.isEmpty()) Vaciar();
    }

private:
    static constexpr int kPorLote = 100;

    QString Sql(qsizetype filas) const {
        QString sql = cabeza_;
        for (qsizetype i = 0; i < filas; ++i)
            sql += i ? QStringLiteral(", (?, ?, ?, ?, ?)") : QStringLiteral("(?, ?, ?, ?, ?)");
        return sql + cola_;
    }
    void Vaciar() {
        const qsizetype filas = valores_.size() / 5;
        std::unique_ptr<db::Statement> suelta;
        db::Statement* st = nullptr;
        if (filas == kPorLote) {
            if (!lote_) lote_ = std::make_unique<db::Statement>(BDLog.connection(), Sql(filas));
            st = lote_.get();
        } else {
            suelta = std::make_unique<db::Statement>(BDLog.connection(), Sql(filas));
            st = suelta.get();
        }
        st->reset();
        st->bindAll(valores_);
        st->run();
        valores_.clear();
    }

    QString cabeza_;
    QString cola_;
    QVariantList valores_;
    std::unique_ptr<db::Statement> lote_;
};

// Writes every row (new rows, or counts added to the rows there when
// `sumando`), in the order of the key texts: in that order the rows go
// into the key's index one after another, not all over it.
void Escribir(const Cuentas& cuentas, bool sumando) {
    {
        EscritorFilas escritor(kLocators, sumando);
        cuentas.cuadriculas.Recorrer([&](qsizetype banda, const QString& cuadricula, char clase, const Cuenta& c) {
            escritor.Anyadir(banda, cuadricula, clase, c);
        });
        escritor.Terminar();
    }
    std::vector<qsizetype> rango(size_t(BandaNombre.size()));
    {
        const std::vector<qsizetype> bandas = BandasEnOrden();
        for (size_t i = 0; i < bandas.size(); ++i) rango[size_t(bandas[i])] = qsizetype(i);
    }
    struct Fila {
        qsizetype banda;
        QString codigo;
        char clase;
        Cuenta cuenta;
    };
    std::vector<Fila> filas;
    filas.reserve(size_t(cuentas.entidades.size()));
    for (auto it = cuentas.entidades.constBegin(); it != cuentas.entidades.constEnd(); ++it)
        filas.push_back({BandaDe(it.key()), QString::number(CodigoDe(it.key())), ClaseDe(it.key()), *it});
    std::sort(filas.begin(), filas.end(), [&](const Fila& a, const Fila& b) {
        if (a.banda != b.banda) return rango[size_t(a.banda)] < rango[size_t(b.banda)];
        if (a.codigo != b.codigo) return a.codigo < b.codigo;
        return a.clase < b.clase;
    });
    EscritorFilas escritor(kEntidades, sumando);
    for (const Fila& f : filas) escritor.Anyadir(f.banda, f.codigo, f.clase, f.cuenta);
    escritor.Terminar();
}

}  // namespace

void RecalcularContadores() {
    db::Transaction tx(BDLog);
    BDLog.execute(QStringLiteral("DELETE FROM locators"));
    BDLog.execute(QStringLiteral("DELETE FROM EntidadesDXCC"));
    const qlonglong filas = BDLog.scalar(QStringLiteral("SELECT count(*) FROM Log")).toLongLong();
    if (filas == 0) {
        tx.commit();
        return;
    }
    EstadoMostrar(QStringLiteral("ActualizLocators"));
    EstadoBarra(static_cast<int>(filas));
    CierreEstado cierre;

    // Counting reads empty values as their fillers would read, so the rows
    // are counted first and filled afterwards, and only when some need it.
    const RellenoLog relleno = PrepararRelleno();
    quint64 nulos = 0;

    Cuentas cuentas;
    db::Statement st(BDLog.connection(),
                     QStringLiteral("SELECT SWL, Completado, Frecuencia, Locator, TipoPropa, QSLR, Estacion, CodDXCC, "
                                    "%1 FROM Log")
                         .arg(MarcasDeNulos(relleno)));
    // The bar moves in steps, so that redrawing it costs little.
    const int paso = std::max<qlonglong>(1, filas / 200);
    int pendientes = 0;
    while (st.step()) {
        nulos |= quint64(st.raw(8).toLongLong());
        if (st.raw(0).toLongLong() == 0 && ProbarTexto(st, 1, [](const auto& t) { return Completo(t); })) {
            const qsizetype banda = PosicionBanda(st.raw(2).toDouble());
            if (banda >= 0)
                AnotarContacto(cuentas, banda, st.text(3), ProbarTexto(st, 4, [](const auto& t) { return Clase(t); }),
                               ProbarTexto(st, 5, [](const auto& t) { return Confirmado(t); }), st.text(6),
                               st.raw(7));
        }
        if (++pendientes == paso) {
            EstadoAvanzar(pendientes);
            pendientes = 0;
        }
    }
    EstadoAvanzar(pendientes);
    RellenarNulosLog(relleno, nulos);
    Escribir(cuentas, false);
    tx.commit();
}

QString LecturaRellena(const QStringList& columnas, QVariantList& rellenos) {
    const RellenoLog r = PrepararRelleno();
    QStringList lectura;
    for (const QString& c : columnas) {
        qsizetype i = r.columnas.size() - 1;
        while (i >= 0 && r.columnas[i].compare(c, Qt::CaseInsensitive) != 0) --i;
        if (i < 0) {
            lectura << c;
            continue;
        }
        lectura << QStringLiteral("coalesce(%1, ?)").arg(db::quoteIdentifier(c));
        rellenos << r.rellenos[i];
    }
    return lectura.join(QStringLiteral(", "));
}

struct ContadoresPendientes::Cuentas : ::Cuentas {};

ContadoresPendientes::ContadoresPendientes() : cuentas_(std::make_unique<Cuentas>()) {}
ContadoresPendientes::~ContadoresPendientes() = default;

void ContadoresPendientes::Anyadir(const ColumnasContador& columnas) {
    const Contacto c = LeerContacto(columnas);
    if (!c.cuenta) return;
    const qsizetype banda = PosicionBanda(c.frecuencia);
    if (banda < 0) return;
    AnotarContacto(*cuentas_, banda, c.locator, Clase(c.tipoPropa), Confirmado(c.qslr), c.estacion, c.codDXCC);
}

void ContadoresPendientes::Escribir() {
    ::Escribir(*cuentas_, true);
    cuentas_ = std::make_unique<Cuentas>();
}
