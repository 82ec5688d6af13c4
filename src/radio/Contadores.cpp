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
    const QString q = QSLR.toUpper();
    return q == QLatin1String("B") || q == QLatin1String("D");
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

QString ClasePropagacion(const QString& TipoPropa) {
    if (TipoPropa == QLatin1String("EME")) return QStringLiteral("E");
    if (TipoPropa == QLatin1String("SAT")) return QStringLiteral("S");
    return QStringLiteral("T");
}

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
// does for one row, with one statement per column.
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

void RellenarNulosLog(const RellenoLog& r) {
    const QStringList& asignaciones = r.asignaciones;
    const QStringList& condiciones = r.condiciones;
    const QVariantList& rellenos = r.rellenos;
    // Only the columns that hold an empty value somewhere are written, so a
    // log filled before costs one read.
    QStringList maximos;
    for (const QString& c : condiciones) maximos << QStringLiteral("max(%1)").arg(c);
    db::Statement hay(BDLog.connection(), QStringLiteral("SELECT %1 FROM Log").arg(maximos.join(QStringLiteral(", "))));
    if (!hay.step()) return;
    QStringList setNecesarios;
    QStringList condNecesarias;
    QVariantList valores;
    for (int i = 0; i < condiciones.size(); ++i) {
        if (hay.value(i).toLongLong() == 0) continue;
        setNecesarios << asignaciones[i];
        condNecesarias << condiciones[i];
        valores << rellenos[i];
    }
    if (setNecesarios.isEmpty()) return;
    // All the columns in one pass over the log. A row whose other texts are
    // longer than their columns (from another program's file) fails the
    // checks of the columns that pass: then one column at a time, a
    // statement writing and checking only the column it fills, so that such
    // a row is filled too and never stops the recount.
    try {
        db::Transaction junto(BDLog);
        BDLog.execute(QStringLiteral("UPDATE Log SET %1 WHERE %2")
                          .arg(setNecesarios.join(QStringLiteral(", ")), condNecesarias.join(QStringLiteral(" OR "))),
                      valores);
        junto.commit();
        return;
    } catch (const db::Error& e) {
        if (e.number() != db::ErrFieldTooSmall) throw;
    }
    for (int i = 0; i < setNecesarios.size(); ++i)
        BDLog.execute(QStringLiteral("UPDATE Log SET %1 WHERE %2").arg(setNecesarios[i], condNecesarias[i]),
                      {valores[i]});
}

struct Cuenta {
    qlonglong qsos = 0;
    qlonglong confirmaciones = 0;
};

using Claves = QHash<QString, Cuenta>;  // banda \t clave \t clase

void Anotar(Claves& claves, const QString& banda, const QString& clave, const QString& clase, bool confirmado) {
    Cuenta& c = claves[banda + QLatin1Char('\t') + clave + QLatin1Char('\t') + clase];
    ++c.qsos;
    if (confirmado) ++c.confirmaciones;
}

void Escribir(const Claves& claves, const char* insert) {
    db::Statement& ins = BDLog.cached(QString::fromLatin1(insert));
    // In key order the rows go into the key's index one after another, not
    // all over it.
    std::vector<Claves::const_iterator> orden;
    orden.reserve(size_t(claves.size()));
    for (auto it = claves.constBegin(); it != claves.constEnd(); ++it) orden.push_back(it);
    std::sort(orden.begin(), orden.end(), [](const auto& a, const auto& b) { return a.key() < b.key(); });
    for (const auto& it : orden) {
        const QStringList partes = it.key().split(QLatin1Char('\t'));
        ins.reset();
        ins.bind(1, partes[0])
            .bind(2, partes[1])
            .bind(3, partes[2])
            .bind(4, it->qsos)
            .bind(5, it->confirmaciones)
            .run();
    }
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
    bool hayNulos = false;

    Claves cuadriculas;
    Claves entidades;
    db::Statement st(BDLog.connection(),
                     QStringLiteral("SELECT SWL, Completado, Frecuencia, Locator, TipoPropa, QSLR, Estacion, CodDXCC, "
                                    "(%1) FROM Log")
                         .arg(relleno.condiciones.join(QStringLiteral(" OR "))));
    // The bar moves in steps, so that redrawing it costs little.
    const int paso = std::max<qlonglong>(1, filas / 200);
    int pendientes = 0;
    while (st.step()) {
        hayNulos = hayNulos || st.raw(8).toLongLong() != 0;
        if (!st.value(0).toBool() && EsQSOCompleto(st.value(1).toString())) {
            const QString banda = ObtenerBanda(st.value(2).toDouble());
            if (!banda.isEmpty()) {
                const QString locator = st.value(3).toString();
                const QString clase = ClasePropagacion(st.value(4).toString());
                const bool confirmado = Confirmado(st.value(5).toString());
                if (EsLocatorValido(locator) && EsCuadriculaValida(locator))
                    Anotar(cuadriculas, banda, locator.left(4), clase, confirmado);
                const int codigo = CodigoEntidad(st.value(6).toString(), st.value(7));
                if (codigo != 0) Anotar(entidades, banda, QString::number(codigo), clase, confirmado);
            }
        }
        if (++pendientes == paso) {
            EstadoAvanzar(pendientes);
            pendientes = 0;
        }
    }
    EstadoAvanzar(pendientes);
    if (hayNulos) RellenarNulosLog(relleno);
    Escribir(cuadriculas, kLocators.insert);
    Escribir(entidades, kEntidades.insert);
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
    const QString banda = ObtenerBanda(c.frecuencia);
    if (banda.isEmpty()) return;
    const QString clase = ClasePropagacion(c.tipoPropa);
    const bool confirmado = Confirmado(c.qslr);
    if (EsLocatorValido(c.locator) && EsCuadriculaValida(c.locator))
        Anotar(cuentas_->cuadriculas, banda, c.locator.left(4), clase, confirmado);
    const int codigo = CodigoEntidad(c.estacion, c.codDXCC);
    if (codigo != 0) Anotar(cuentas_->entidades, banda, QString::number(codigo), clase, confirmado);
}

void ContadoresPendientes::Escribir() {
    for (const auto& [claves, t] : {std::pair<const Claves&, const Tabla&>(cuentas_->cuadriculas, kLocators),
                                    std::pair<const Claves&, const Tabla&>(cuentas_->entidades, kEntidades)}) {
        db::Statement sumar(BDLog.connection(), QString::fromLatin1(t.sumar));
        for (auto it = claves.constBegin(); it != claves.constEnd(); ++it) {
            const QStringList partes = it.key().split(QLatin1Char('\t'));
            sumar.reset();
            sumar.bind(1, partes[0])
                .bind(2, partes[1])
                .bind(3, partes[2])
                .bind(4, it->qsos)
                .bind(5, it->confirmaciones);
            sumar.run();
        }
    }
    cuentas_ = std::make_unique<Cuentas>();
}
