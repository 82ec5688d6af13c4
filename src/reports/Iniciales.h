#pragma once

#include <QString>

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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

// Rows handed to a writer that runs on a thread of its own, in batches, in
// the order they came: a summary goes on reading the log and writing its
// lines while its scratch rows are written. The writer must not touch what
// the summary's own thread uses, but for what the rows point to, which must
// stay put until Terminar.
template <class Fila>
class EscrituraAparte {
public:
    explicit EscrituraAparte(std::function<void(const std::vector<Fila>&)> escribir)
        : escribir_(std::move(escribir)), hilo_([this] { Trabajar(); }) {
        lote_.reserve(kLote);
    }
    ~EscrituraAparte() {
        try {
            Terminar();
        } catch (...) {
            // Thrown already, or the summary is being left because of another error.
        }
    }
    EscrituraAparte(const EscrituraAparte&) = delete;
    EscrituraAparte& operator=(const EscrituraAparte&) = delete;

    void Anyadir(const Fila& f) {
        lote_.push_back(f);
        if (lote_.size() == kLote) Entregar();
    }
    // Waits for every row to be written; an error of the writer is thrown
    // here.
    void Terminar() {
        if (hilo_.joinable()) {
            Entregar();
            {
                std::lock_guard<std::mutex> l(m_);
                fin_ = true;
            }
            hay_.notify_one();
            hilo_.join();
        }
        if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
    }

private:
    static constexpr std::size_t kLote = 4096;

    void Entregar() {
        if (lote_.empty()) return;
        std::vector<Fila> nuevo;
        nuevo.reserve(kLote);
        {
            std::unique_lock<std::mutex> l(m_);
            // Not too far ahead of the writer: the batches hold memory.
            sitio_.wait(l, [this] { return pendientes_.size() < 64 || fallo_; });
            if (fallo_) {
                lote_.clear();
                return;
            }
            pendientes_.push_back(std::move(lote_));
        }
        lote_ = std::move(nuevo);
        hay_.notify_one();
    }

    void Trabajar() {
        for (;;) {
            std::vector<Fila> lote;
            {
                std::unique_lock<std::mutex> l(m_);
                hay_.wait(l, [this] { return fin_ || !pendientes_.empty(); });
                if (pendientes_.empty()) return;
                lote = std::move(pendientes_.front());
                pendientes_.erase(pendientes_.begin());
            }
            sitio_.notify_one();
            try {
                escribir_(lote);
            } catch (...) {
                std::lock_guard<std::mutex> l(m_);
                error_ = std::current_exception();
                fallo_ = true;
                pendientes_.clear();
                sitio_.notify_one();
                return;
            }
        }
    }

    std::function<void(const std::vector<Fila>&)> escribir_;
    std::vector<Fila> lote_;
    std::mutex m_;
    std::condition_variable hay_, sitio_;
    std::vector<std::vector<Fila>> pendientes_;
    bool fin_ = false;
    bool fallo_ = false;
    std::exception_ptr error_;
    std::thread hilo_;  // last: started once the rest is made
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
