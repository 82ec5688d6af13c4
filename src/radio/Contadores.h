#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace db {
class Recordset;
}

// Whether a contact counts as complete: not "?" and not starting with "N".
bool EsQSOCompleto(const QString& Completado);
// The propagation class of the counters: "E" EME, "S" satellite, "T" the rest.
QString ClasePropagacion(const QString& TipoPropa);

// The columns of a contact that the counters read, as a row holds them.
struct ColumnasContador {
    QVariant SWL;  // a listener report, or none when Null: neither counts
    QString Completado;
    double Frecuencia = 0;
    QString Locator;
    QString TipoPropa;
    QString QSLR;
    QString Estacion;
    QVariant CodDXCC;
};

// Counts the contact the recordset stands on (its pending values when it is
// being added or edited), or takes it out of the counters.
void ActualizarContadoresAlAnyadir(const db::Recordset& rs);
void ActualizarContadoresAlBorrar(const db::Recordset& rs);
// The same for a contact given by its values, for rows stored without a
// recordset.
void ActualizarContadoresAlAnyadir(const ColumnasContador& c);

void SumarEnLocators(double Frecuencia, const QString& Locator, const QString& TipoPropa, const QString& QSLR);
void RestarDeLocators(double Frecuencia, const QString& Locator, const QString& TipoPropa, const QString& QSLR);
void SumarEnEntidadesDxcc(double Frecuencia, const QString& QSLR, const QString& TipoPropa, const QString& Estacion,
                          const QVariant& CodDXCC);
void RestarDeEntidadesDxcc(double Frecuencia, const QString& QSLR, const QString& TipoPropa, const QString& Estacion,
                           const QVariant& CodDXCC);

// Counts of many contacts gathered in memory and added to the counter
// tables at once, as ActualizarContadoresAlAnyadir would add them one by
// one: for an import, inside its transaction.
class ContadoresPendientes {
public:
    ContadoresPendientes();
    ~ContadoresPendientes();
    void Anyadir(const ColumnasContador& c);
    // Adds what was gathered to the tables and starts afresh.
    void Escribir();

private:
    struct Cuentas;
    std::unique_ptr<Cuentas> cuentas_;
};

// Empties both counter tables and counts the whole log again, writing every
// row back with its empty fields filled. One transaction.
void RecalcularContadores();

// The columns of Log, as a SELECT list reads them with their empty values
// filled as the recount fills them; the fillers are bound, in the order of
// their "?", from `rellenos`. For a copy of the log that the recount then
// finds with nothing to write.
QString LecturaRellena(const QStringList& columnas, QVariantList& rellenos);
