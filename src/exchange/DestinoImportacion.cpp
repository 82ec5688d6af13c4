/*
 * Builds rows of the Log table one column at a time and inserts them inside one transaction that
 * the constructor opens, with the log's page cache enlarged for the import. Callers find column
 * places with Columna, fill the row with Poner, then call Guardar. Guardar fills and cuts the
 * values in Preparar, adds the row to the pending counters and runs the prepared insert. Terminar
 * writes the counters, commits and restores the cache. The destructor releases the statement and
 * the transaction, and restores the cache if Terminar did not.
 */
#include "exchange/DestinoImportacion.h"

#include <QStringList>

#include "core/Estado.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "db/Error.h"
#include "db/Statement.h"
#include "platform/VB.h"
#include "radio/Contadores.h"
#include "radio/Registros.h"

namespace {

// Into a large log, the index pages that new rows touch outgrow the log's
// usual page cache half-way through the transaction and are written out
// and read back again and again; an import keeps up to this much of them
// in memory (KiB) until it ends.
constexpr int kCacheImportacionKiB = 256 * 1024;

}  // namespace

// Counts code points, not UTF-16 units. With ancho 3, "ab" followed by a character outside the
// basic plane and then "c" (five units) ends at unit 4, keeping that character whole. A text of at
// most ancho units has at most ancho code points, so it comes back unchanged at once.
QString CortarTexto(const QString& texto, int ancho) {
    if (texto.size() <= ancho) return texto;
    qsizetype fin = 0;
    for (int caracteres = 0; caracteres < ancho && fin < texto.size(); ++caracteres)
        fin += texto[fin].isHighSurrogate() && fin + 1 < texto.size() && texto[fin + 1].isLowSurrogate() ? 2 : 1;
    return texto.left(fin);
}

DestinoImportacion::DestinoImportacion(const QString& fichero) : fichero_(fichero) {
    const db::TableDef def = BDLog.tableDef(QStringLiteral("Log"));
    QStringList nombres;
    for (const db::FieldDef& f : def.fields) {
        // The database numbers counter columns itself, so they get no place; places follow the
        // table's order with those columns left out.
        if (f.type == db::FieldType::Counter) continue;
        porNombre_.insert(f.name.toUpper(), int(columnas_.size()));
        porNombreExacto_.insert(f.name, int(columnas_.size()));
        columnas_ << f;
        nombres << db::quoteIdentifier(f.name);
    }
    fila_.resize(size_t(columnas_.size()));
    // Every column gets its filler until RellenarSolo narrows the list.
    rellenar_.assign(size_t(columnas_.size()), true);
    // Each column's filler, in the form the database stores it, made once.
    for (const db::FieldDef& f : columnas_) rellenos_.push_back(db::toStored(ValorDeRelleno(f.type, f.name)));
    // These lookups throw ErrItemNotFound when the log lacks a column, before the cache or the
    // transaction is touched.
    cSWL_ = Columna(QStringLiteral("SWL"));
    cCompletado_ = Columna(QStringLiteral("Completado"));
    cFrecuencia_ = Columna(QStringLiteral("Frecuencia"));
    cLocator_ = Columna(QStringLiteral("Locator"));
    cTipoPropa_ = Columna(QStringLiteral("TipoPropa"));
    cQSLR_ = Columna(QStringLiteral("QSLR"));
    cEstacion_ = Columna(QStringLiteral("Estacion"));
    cCodDXCC_ = Columna(QStringLiteral("CodDXCC"));

    cacheAnterior_ = BDLog.scalar(QStringLiteral("PRAGMA cache_size")).toInt();
    // A negative cache_size is a size in KiB. A previous -2000 is raised to -262144, while a
    // setting already larger in KiB is left alone; cacheAnterior_ keeps the old setting in both
    // cases for restoring.
    if (cacheAnterior_ > -kCacheImportacionKiB)
        BDLog.execute(QStringLiteral("PRAGMA cache_size=%1").arg(-kCacheImportacionKiB));
    // The insert is prepared after the transaction opens, so every row runs inside it.
    transaccion_ = std::make_unique<db::Transaction>(BDLog);
    QStringList marcas;
    for (int i = 0; i < columnas_.size(); ++i) marcas << QStringLiteral("?");
    insercion_ = std::make_unique<db::Statement>(
        BDLog.connection(), QStringLiteral("INSERT INTO Log (%1) VALUES (%2)")
                                .arg(nombres.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
}

DestinoImportacion::~DestinoImportacion() {
    // The statement goes before the transaction rolls back what it stored.
    insercion_.reset();
    transaccion_.reset();
    RestaurarCache();
}

void DestinoImportacion::RestaurarCache() {
    // Zero marks a cache already restored, so the call from the destructor after Terminar does
    // nothing.
    if (cacheAnterior_ == 0) return;
    try {
        BDLog.execute(QStringLiteral("PRAGMA cache_size=%1").arg(cacheAnterior_));
    } catch (const std::exception&) {
        // The larger cache only costs memory until the log is closed.
    }
    cacheAnterior_ = 0;
}

int DestinoImportacion::Columna(const QString& nombre) const {
    // Mappings name their columns once per row: the log's own spelling is
    // found without building an upper-cased copy.
    if (const auto exacto = porNombreExacto_.constFind(nombre); exacto != porNombreExacto_.constEnd()) return *exacto;
    // A name in another letter case is looked up upper-cased, so "frecuencia" finds "Frecuencia".
    const auto it = porNombre_.constFind(nombre.toUpper());
    if (it == porNombre_.constEnd())
        throw db::Error::FromText(db::ErrItemNotFound, QStringLiteral("TablaSinCampo"), {nombre});
    return *it;
}

void DestinoImportacion::Poner(int columna, const QVariant& valor) { fila_.at(size_t(columna)) = valor; }

void DestinoImportacion::Preparar(int columna, QVariant& v) const {
    const db::FieldDef& f = columnas_[columna];
    // When rellenar_ is false for the column, the column stays null.
    if (!v.isValid() || v.isNull()) {
        if (rellenar_[size_t(columna)]) v = rellenos_[size_t(columna)];
    } else if (f.type == db::FieldType::Text) {
        // A text that fits stays as it is given.
        const bool cabe = v.typeId() == QMetaType::QString &&
                          (f.size <= 0 || static_cast<const QString*>(v.constData())->size() <= f.size);
        if (!cabe) {
            const QString texto = v.toString();
            v = f.size > 0 ? CortarTexto(texto, f.size) : texto;
        }
    }
}

QVariant DestinoImportacion::ComoSeGuarda(int columna) const {
    // Works on a copy, so the row being built stays as given.
    QVariant v = fila_.at(size_t(columna));
    Preparar(columna, v);
    return v;
}

void DestinoImportacion::Guardar() {
    // Preparing first means the counters below see the same filled and cut values that the insert
    // stores.
    for (int i = 0; i < columnas_.size(); ++i) Preparar(i, fila_[size_t(i)]);
    try {
        ColumnasContador c;
        c.SWL = fila_[size_t(cSWL_)];
        c.Completado = fila_[size_t(cCompletado_)].toString();
        c.Frecuencia = fila_[size_t(cFrecuencia_)].toDouble();
        c.Locator = fila_[size_t(cLocator_)].toString();
        c.TipoPropa = fila_[size_t(cTipoPropa_)].toString();
        c.QSLR = fila_[size_t(cQSLR_)].toString();
        c.Estacion = fila_[size_t(cEstacion_)].toString();
        c.CodDXCC = fila_[size_t(cCodDXCC_)];
        contadores_.Anyadir(c);

        // Resetting before binding clears any state a previous run left; the reset after the run
        // releases the statement until the next row.
        insercion_->reset();
        for (int i = 0; i < columnas_.size(); ++i) insercion_->bind(i + 1, fila_[size_t(i)]);
        insercion_->run();
        insercion_->reset();
    } catch (const vb::Error& e) {
        // The message counts the failing row from one. guardados_ is not raised and the row is not
        // emptied.
        throw vb::Error::FromText(e.number(), QStringLiteral("ImportacionFilaNoGuardada"),
                                  {fichero_, QString::number(guardados_ + 1), e.description()});
    }
    ++guardados_;
    Vaciar();
}

void DestinoImportacion::Vaciar() {
    for (QVariant& v : fila_) v = QVariant();
    // Clearing omitida_ lets the next source row start as not skipped.
    omitida_ = false;
}

void DestinoImportacion::RellenarSolo(const QStringList& columnas) {
    // Columns left out of the list stay null when empty. An unknown name throws partway through,
    // leaving the names before it set.
    rellenar_.assign(size_t(columnas_.size()), false);
    for (const QString& c : columnas) rellenar_[size_t(Columna(c))] = true;
}

void DestinoImportacion::ValorNoValido(const QString& campo, const QString& valor) const {
    throw vb::Error::FromText(vb::ErrTypeMismatch, QStringLiteral("ImportacionValorNoValido"),
                              {fichero_, QString::number(guardados_ + 1), campo, valor});
}

int DestinoImportacion::Terminar(bool finalizar) {
    // The statement is released before the commit, and the counters are written before it, so they
    // land in the same transaction.
    insercion_.reset();
    contadores_.Escribir();
    transaccion_->commit();
    RestaurarCache();
    // The closing message stands alone, without the import's progress.
    EstadoCerrar();
    // FinalizarImportacion runs only when at least one row was stored and finalizar is true.
    if (guardados_ > 0 && finalizar) FinalizarImportacion();
    return guardados_;
}
