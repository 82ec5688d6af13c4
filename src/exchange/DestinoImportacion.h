#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

#include "db/Schema.h"
#include "radio/Contadores.h"

namespace db {
class Statement;
class Transaction;
}  // namespace db

// Where every import stores its contacts: new rows of Log, all of one
// source file in one transaction, each row by one prepared insert. A row
// is given column by column; storing it cuts every text to the width of
// its column, gives every column left without a value the filler that
// RellenarCamposNulos gives, and counts the contact in the worked and
// confirmed counters, in the same transaction. Nothing stays in the log
// unless the import reaches Terminar: an error, or the target going out of
// scope before, leaves the log and its counters as they were.
class DestinoImportacion {
public:
    // `fichero` names the source in the messages of a failing row.
    explicit DestinoImportacion(const QString& fichero);
    ~DestinoImportacion();
    DestinoImportacion(const DestinoImportacion&) = delete;
    DestinoImportacion& operator=(const DestinoImportacion&) = delete;

    // The place of a column of Log (letter case aside), for Poner;
    // ErrItemNotFound for a column the log does not have.
    int Columna(const QString& nombre) const;
    // Sets a column of the row being built: a text, number, flag or
    // date-time; an invalid or null value leaves the column without one.
    void Poner(int columna, const QVariant& valor);
    void Poner(int columna, QVariant&& valor) { fila_.at(size_t(columna)) = std::move(valor); }
    void Poner(const QString& columna, const QVariant& valor) { Poner(Columna(columna), valor); }
    // What the row being built holds in a column.
    const QVariant& Valor(int columna) const { return fila_[size_t(columna)]; }
    // The same as Guardar would store it: cut to the column, or its filler.
    QVariant ComoSeGuarda(int columna) const;

    // Stores the row being built and starts an empty one.
    void Guardar();
    // Starts the row being built afresh, storing nothing.
    void Vaciar();
    // The source row holds no contact: the engine passes over it.
    void Omitir() { omitida_ = true; }
    bool Omitida() const { return omitida_; }
    // Only these columns get the filler when left without a value; the
    // others stay Null (an importer fills its own list of columns).
    void RellenarSolo(const QStringList& columnas);
    // Rows stored so far; the row being built is number Guardados() + 1.
    int Guardados() const { return guardados_; }

    // A value of the row being built that the log cannot take: the import
    // stops with one message naming the file, the row, the field of the
    // source and the value; nothing of the file is stored.
    [[noreturn]] void ValorNoValido(const QString& campo, const QString& valor) const;

    // Makes the import last and, when it stored a row, ends it as every
    // import ends (FinalizarImportacion; a loop over several entries that
    // ends once itself passes false). Returns the rows stored.
    int Terminar(bool finalizar = true);

private:
    // Cuts a text to its column and gives a value left without one its filler.
    void Preparar(int columna, QVariant& v) const;
    void RestaurarCache();

    QString fichero_;
    QList<db::FieldDef> columnas_;
    QHash<QString, int> porNombre_;
    QHash<QString, int> porNombreExacto_;
    std::vector<QVariant> fila_;
    std::vector<bool> rellenar_;
    std::vector<QVariant> rellenos_;
    std::unique_ptr<db::Transaction> transaccion_;
    std::unique_ptr<db::Statement> insercion_;
    // The counts of the rows stored, added to the counter tables before the
    // transaction ends.
    ContadoresPendientes contadores_;
    int guardados_ = 0;
    bool omitida_ = false;
    int cacheAnterior_ = 0;  // the log's page cache setting before the import
    // Places of the columns the counters read.
    int cSWL_, cCompletado_, cFrecuencia_, cLocator_, cTipoPropa_, cQSLR_, cEstacion_, cCodDXCC_;
};

// The first `ancho` characters of a text (a character outside the basic
// plane counts as one, as the database counts it).
QString CortarTexto(const QString& texto, int ancho);
