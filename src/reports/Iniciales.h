#pragma once

#include <QString>

#include <memory>

#include "db/Database.h"

// A scratch table of work.mdb for one summary run: work.mdb is held
// exclusively for the run, the table is emptied and filled in one
// transaction, and its rows stay until the next run that uses it.
class TablaDeTrabajo {
public:
    // Opens work.mdb of the program folder, starts the transaction and
    // empties the table (a name of the program's own, never outside input).
    // Throws db::Error when work.mdb is missing or in use.
    explicit TablaDeTrabajo(const QString& tabla);
    // Without Confirmar the rows written are rolled back.
    ~TablaDeTrabajo();
    TablaDeTrabajo(const TablaDeTrabajo&) = delete;
    TablaDeTrabajo& operator=(const TablaDeTrabajo&) = delete;

    db::Database& Base() { return bd_; }
    // Commits the rows written.
    void Confirmar();

private:
    db::Database bd_;
    std::unique_ptr<db::Transaction> transaccion_;
};

// The scratch table Iniciales, shared by the worked squares and the first
// contacts summaries.
class TablaIniciales : public TablaDeTrabajo {
public:
    TablaIniciales() : TablaDeTrabajo(QStringLiteral("Iniciales")) {}
};

// A distance in kilometres taken to the nearest whole kilometre, halves to
// the even one; 32 bits hold the far side of the Earth.
qint32 KilometrosEnteros(double kms);

// The own locator of a contact for the summaries: its MiLocator trimmed,
// else the usual own locator.
QString MiLocatorOUsual(const QString& miLocator);
// Whether a contact made from that own locator is considered under the
// own-locator filter (an empty filter takes every one).
bool PasaFiltroMiLocator(const QString& miLocator, const QString& filtro);
// Whole kilometres between two locators, 0 unless both are valid.
qint32 KilometrosEntre(const QString& locator, const QString& miLocator);
// A stored date-time text as "DD/MM/YYYY" and "HH:MM"; empty for no date.
QString FechaDeGuardada(const QString& guardada);
QString HoraDeGuardada(const QString& guardada);
