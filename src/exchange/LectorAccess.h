#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

#include "exchange/Importacion.h"

// The rows of one table of another program's Access database, in the
// table's stored order. Columns are reached by their place (from 0) or by
// name without regard to letter case; a value that the table holds as Null
// reads as a null QVariant. Texts are QString, whole numbers int, single
// precision numbers float (as stored, not widened), double precision and
// currency double, Yes/No bool, dates QDateTime in UTC.
class FilasAccess {
public:
    virtual ~FilasAccess() = default;

    virtual const QStringList& Columnas() const = 0;
    // The rows the table says it holds: the progress bar's maximum.
    virtual qint64 Filas() const = 0;
    // Stands on the first row; Fin() when the table has none.
    virtual void Primera() = 0;
    virtual bool Fin() const = 0;
    virtual void Siguiente() = 0;
    // The current row's number, from 1.
    virtual qint64 Numero() const = 0;
    virtual QVariant Valor(int columna) const = 0;

    // -1 for a column the table does not have.
    int Indice(const QString& nombre) const;
    // ErrItemNotFound for a column the table does not have.
    QVariant Valor(const QString& nombre) const;
    QString Texto(const QString& nombre) const { return Valor(nombre).toString(); }
};

// A table of a Jet 3 or Jet 4 database file, read through libmdb. The file
// is opened for reading only and never locked or written. Jet 3 texts are
// read as Windows-1252.
//
// The library runs in a child process of its own, which hands the rows over
// a pipe: a spoilt file that makes the library crash or loop ends that child
// only, and comes back here as an error. Errors are vb::Error with a text
// naming the file: "AccessNoAbre" (not a database this reader knows, or
// missing), "AccessSinTabla", "AccessDanyado" (the reading broke off, with
// the row where it did).
class TablaAccess : public FilasAccess {
public:
    TablaAccess(const QString& fichero, const QString& tabla);
    ~TablaAccess() override;
    TablaAccess(const TablaAccess&) = delete;
    TablaAccess& operator=(const TablaAccess&) = delete;

    const QStringList& Columnas() const override { return columnas_; }
    qint64 Filas() const override { return filas_; }
    void Primera() override;
    bool Fin() const override { return fin_; }
    void Siguiente() override;
    qint64 Numero() const override { return numero_; }
    QVariant Valor(int columna) const override;
    using FilasAccess::Valor;

    // The names of the user tables of a database file, in catalogue order.
    static QStringList Tablas(const QString& fichero);

    // How long the reader waits for the next row before it takes the
    // library for stuck (tests shorten it).
    static int& EsperaMaximaMs();

    struct Hijo;

private:
    void Empezar();
    void Leer();

    QString fichero_;
    QString tabla_;
    QStringList columnas_;
    std::vector<int> tipos_;
    qint64 filas_ = 0;
    qint64 numero_ = 0;
    bool fin_ = true;
    std::vector<QVariant> fila_;
    std::unique_ptr<Hijo> hijo_;
};

// Rows held in memory, for sources built by a program (and by tests).
class FilasEnMemoria : public FilasAccess {
public:
    FilasEnMemoria(QStringList columnas, std::vector<std::vector<QVariant>> filas)
        : columnas_(std::move(columnas)), filas_(std::move(filas)) {}

    const QStringList& Columnas() const override { return columnas_; }
    qint64 Filas() const override { return qint64(filas_.size()); }
    void Primera() override { actual_ = 0; }
    bool Fin() const override { return actual_ >= filas_.size(); }
    void Siguiente() override { ++actual_; }
    qint64 Numero() const override { return qint64(actual_) + 1; }
    QVariant Valor(int columna) const override;
    using FilasAccess::Valor;

private:
    QStringList columnas_;
    std::vector<std::vector<QVariant>> filas_;
    size_t actual_ = 0;
};

// Opens a table of a database file for an importer: a TablaAccess, or what
// a test puts in its place.
using AbridorAccess = std::function<std::unique_ptr<FilasAccess>(const QString& fichero, const QString& tabla)>;
std::unique_ptr<FilasAccess> AbrirTablaAccess(const QString& fichero, const QString& tabla);
// An empty function puts the file reader back.
void EstablecerAbridorAccess(AbridorAccess abridor);

namespace importacion {

// An Access table as a source of the import engine.
class FuenteAccess : public Fuente {
public:
    explicit FuenteAccess(FilasAccess& filas) : filas_(filas) {}
    FilasAccess& Filas() const { return filas_; }
    QStringList Campos() const override { return filas_.Columnas(); }
    bool Vacia() override;
    void Primera() override { filas_.Primera(); }
    bool Fin() const override { return filas_.Fin(); }
    void Siguiente() override { filas_.Siguiente(); }
    double Maximo() override { return double(filas_.Filas()); }
    double Posicion() const override { return double(filas_.Numero()); }

private:
    FilasAccess& filas_;
};

}  // namespace importacion
