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

bool Confirmado(const QString& QSLR) {
    if (QSLR.size() != 1) return false;
    const QChar q = QSLR[0].toUpper();
    return q == QLatin1Char('B') || q == QLatin1Char('D');
}

// The propagation class as one character: 'E' EME, 'S' satellite, 'T' the rest.
char Clase(const QString& TipoPropa) {
    if (TipoPropa == QLatin1String("EME")) return 'E';
    if (TipoPropa == QLatin1String("SAT")) return 'S';
    return 'T';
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
    // Adds counts to a row, made when missing.
    const char* sumar;
};

const Tabla kLocators = {
    "SELECT NroQSOs, NroConfirmaciones FROM locators WHERE Banda = ? AND Locator = ? AND TipoPropa = ?",
    "INSERT INTO locators (Banda, Locator, TipoPropa, NroQSOs, NroConfirmaciones) VALUES (?, ?, ?, ?, ?)",
    "UPDATE locators SET NroQSOs = ?, NroConfirmaciones = ? WHERE Banda = ? AND Locator = ? AND TipoPropa = ?",
    "DELETE FROM locators WHERE Banda = ? AND Locator = ? AND TipoPropa = ?",
    "INSERT INTO locators (Banda, Locator, TipoPropa, NroQSOs, NroConfirmaciones) VALUES (?, ?, ?, ?, ?) "
    "ON CONFLICT (Banda, Locator, TipoPropa) DO UPDATE SET NroQSOs = IFNULL(NroQSOs, 0) + excluded.NroQSOs, "
    "NroConfirmaciones = IFNULL(NroConfirmaciones, 0) + excluded.NroConfirmaciones"};

const Tabla kEntidades = {
    "SELECT NroQSOs, NroConfirmaciones FROM EntidadesDXCC WHERE Banda = ? AND DXCC = ? AND TipoPropa = ?",
    "INSERT INTO EntidadesDXCC (Banda, DXCC, TipoPropa, NroQSOs, NroConfirmaciones) VALUES (?, ?, ?, ?, ?)",
    "UPDATE EntidadesDXCC SET NroQSOs = ?, NroConfirmaciones = ? WHERE Banda = ? AND DXCC = ? AND TipoPropa = ?",
    "DELETE FROM EntidadesDXCC WHERE Banda = ? AND DXCC = ? AND TipoPropa = ?",
    "INSERT INTO EntidadesDXCC (Banda, DXCC, TipoPropa, NroQSOs, NroConfirmaciones) VALUES (?, ?, ?, ?, ?) "
    "ON CONFLICT (Banda, DXCC, TipoPropa) DO UPDATE SET NroQSOs = IFNULL(NroQSOs, 0) + excluded.NroQSOs, "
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

bool EsQSOCompleto(const QString& Completado) {
    return !(Completado == QLatin1String("?") || Completado.startsWith(QLatin1Char('N')));
}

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
        r.asignaciones << QStringLiteral("%1 = coalesce(%1, ?)").arg(columna);
        r.condiciones << QStringLiteral("%1 IS NULL").arg(columna);
        r.rellenos << relleno;
    }
    return r;
}

// One bit per column of the relleno, set when the column is empty: the
// counting read tells which columns need filling, with no read of its own.
QString MarcasDeNulos(const RellenoLog& r) {
    QStringList marcas;
    for (int i = 0; i < r.condiciones.size(); ++i)
        marcas << QStringLiteral("((%1) << %2)").arg(r.condiciones[i]).arg(i);
    return marcas.isEmpty() ? QStringLiteral("0") : marcas.join(QStringLiteral(" | "));
}

// Fills the columns whose bit is set in `nulos`, all of them in one pass
// over the log. The fillers always fit their columns; the other columns
// are written back as they were, so their length checks are left out: a
// row whose texts are longer than their columns (from another program's
// file) is filled too and never stops the recount.
void RellenarNulosLog(const RellenoLog& r, quint64 nulos) {
    QStringList asignaciones;
    QStringList condiciones;
    QVariantList valores;
    for (int i = 0; i < r.condiciones.size(); ++i) {
        if (!(nulos & (quint64(1) << i))) continue;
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
    QString clave;  // as the first contact counted spells it
};

// A counter row's key in one number: the band's place in the band table,
// the class, and the square's four characters (upper case, as the key
// columns compare them) or the entity code.
using Claves = QHash<quint64, Cuenta>;

quint64 Clave(qsizetype banda, char clase, quint32 valor) {
    return (quint64(banda) << 40) | (quint64(uchar(clase)) << 32) | valor;
}
qsizetype BandaDe(quint64 clave) { return qsizetype(clave >> 40); }
char ClaseDe(quint64 clave) { return char((clave >> 32) & 0xFF); }
quint32 ValorDe(quint64 clave) { return quint32(clave); }

// The square of a locator known valid: its four characters packed in
// order, so that the numbers sort as the texts.
quint32 ValorCuadricula(const QString& cuadricula) {
    quint32 v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | (cuadricula[i].toUpper().unicode() & 0xFF);
    return v;
}

void AnotarCuadricula(Claves& claves, qsizetype banda, char clase, const QString& locator, bool confirmado) {
    const quint32 valor = ValorCuadricula(locator);
    Cuenta& c = claves[Clave(banda, clase, valor)];
    if (c.qsos++ == 0) c.clave = locator.left(4);
    if (confirmado) ++c.confirmaciones;
}

void AnotarEntidad(Claves& claves, qsizetype banda, char clase, int codigo, bool confirmado) {
    Cuenta& c = claves[Clave(banda, clase, quint32(qint32(codigo)))];
    if (c.qsos++ == 0) c.clave = QString::number(codigo);
    if (confirmado) ++c.confirmaciones;
}

// Counts one contact that counts: `locator` only when it names a square.
void AnotarContacto(Claves& cuadriculas, Claves& entidades, qsizetype banda, const QString& locator,
                    const QString& tipoPropa, bool confirmado, const QString& estacion, const QVariant& codDXCC) {
    const char clase = Clase(tipoPropa);
    if (EsLocatorValido(locator) && EsCuadriculaValida(locator))
        AnotarCuadricula(cuadriculas, banda, clase, locator, confirmado);
    const int codigo = CodigoEntidad(estacion, codDXCC);
    if (codigo != 0) AnotarEntidad(entidades, banda, clase, codigo, confirmado);
}

// The rows in the order of their key texts (band, square or code, class),
// so that they go into the key's index one after another, not all over it.
// Squares go by their packed characters, codes by their texts.
std::vector<Claves::const_iterator> EnOrden(const Claves& claves, bool porTexto) {
    std::vector<qsizetype> bandas(size_t(BandaNombre.size()));
    for (qsizetype i = 0; i < BandaNombre.size(); ++i) bandas[size_t(i)] = i;
    std::sort(bandas.begin(), bandas.end(),
              [](qsizetype a, qsizetype b) { return BandaNombre.at(a) < BandaNombre.at(b); });
    std::vector<quint64> rango(bandas.size());
    for (size_t i = 0; i < bandas.size(); ++i) rango[size_t(bandas[i])] = i;
    std::vector<Claves::const_iterator> orden;
    orden.reserve(size_t(claves.size()));
    for (auto it = claves.constBegin(); it != claves.constEnd(); ++it) orden.push_back(it);
    std::sort(orden.begin(), orden.end(), [&](const auto& a, const auto& b) {
        const quint64 ra = rango[size_t(BandaDe(a.key()))], rb = rango[size_t(BandaDe(b.key()))];
        if (ra != rb) return ra < rb;
        if (ValorDe(a.key()) != ValorDe(b.key()))
            return porTexto ? a->clave < b->clave : ValorDe(a.key()) < ValorDe(b.key());
        return ClaseDe(a.key()) < ClaseDe(b.key());
    });
    return orden;
}

void Escribir(db::Statement& st, quint64 clave, const Cuenta& c) {
    st.reset();
    st.bind(1, BandaNombre.at(BandaDe(clave)))
        .bind(2, c.clave)
        .bind(3, QString(QLatin1Char(ClaseDe(clave))))
        .bind(4, c.qsos)
        .bind(5, c.confirmaciones)
        .run();
}

void Escribir(const Claves& claves, const char* insert, bool porTexto) {
    db::Statement ins(BDLog.connection(), QString::fromLatin1(insert));
    for (const auto& it : EnOrden(claves, porTexto)) Escribir(ins, it.key(), *it);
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

    Claves cuadriculas;
    Claves entidades;
    db::Statement st(BDLog.connection(),
                     QStringLiteral("SELECT SWL, Completado, Frecuencia, Locator, TipoPropa, QSLR, Estacion, CodDXCC, "
                                    "%1 FROM Log")
                         .arg(MarcasDeNulos(relleno)));
    // The bar moves in steps, so that redrawing it costs little.
    const int paso = std::max<qlonglong>(1, filas / 200);
    int pendientes = 0;
    while (st.step()) {
        nulos |= quint64(st.raw(8).toLongLong());
        if (st.raw(0).toLongLong() == 0 && EsQSOCompleto(st.text(1))) {
            const qsizetype banda = PosicionBanda(st.raw(2).toDouble());
            if (banda >= 0)
                AnotarContacto(cuadriculas, entidades, banda, st.text(3), st.text(4), Confirmado(st.text(5)),
                               st.text(6), st.raw(7));
        }
        if (++pendientes == paso) {
            EstadoAvanzar(pendientes);
            pendientes = 0;
        }
    }
    EstadoAvanzar(pendientes);
    RellenarNulosLog(relleno, nulos);
    Escribir(cuadriculas, kLocators.insert, false);
    Escribir(entidades, kEntidades.insert, true);
    tx.commit();
}

struct ContadoresPendientes::Cuentas {
    Claves cuadriculas;
    Claves entidades;
};

ContadoresPendientes::ContadoresPendientes() : cuentas_(std::make_unique<Cuentas>()) {}
ContadoresPendientes::~ContadoresPendientes() = default;

void ContadoresPendientes::Anyadir(const ColumnasContador& columnas) {
    const Contacto c = LeerContacto(columnas);
    if (!c.cuenta) return;
    const qsizetype banda = PosicionBanda(c.frecuencia);
    if (banda < 0) return;
    AnotarContacto(cuentas_->cuadriculas, cuentas_->entidades, banda, c.locator, c.tipoPropa, Confirmado(c.qslr),
                   c.estacion, c.codDXCC);
}

void ContadoresPendientes::Escribir() {
    for (const auto& [claves, t] : {std::pair<const Claves&, const Tabla&>(cuentas_->cuadriculas, kLocators),
                                    std::pair<const Claves&, const Tabla&>(cuentas_->entidades, kEntidades)}) {
        db::Statement sumar(BDLog.connection(), QString::fromLatin1(t.sumar));
        for (auto it = claves.constBegin(); it != claves.constEnd(); ++it) ::Escribir(sumar, it.key(), *it);
    }
    cuentas_ = std::make_unique<Cuentas>();
}
