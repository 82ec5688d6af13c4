#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <array>
#include <list>
#include <unordered_map>
#include <vector>

#include "platform/Form.h"

class QLabel;
class QTableView;
class QToolButton;

// The log, read only and in record-number order, over the program's open
// log connection. Only the rows the grid shows are read, a page at a time,
// and a few pages are kept, so a log of any size opens at once.
class ModeloLog : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColumnas = 34;
    static constexpr int kFilasPorPagina = 128;

    using QAbstractTableModel::QAbstractTableModel;

    // Counts the log afresh and forgets every row read.
    void Cargar();
    void SetCaptions(const QStringList& captions);

    // The row of a record number; a number that names no contact gives the
    // row of the next one, else the last row; -1 for an empty log.
    int FilaDe(qint32 nroRegistro) const;
    qint32 NroRegistroDe(int fila) const;
    QString Texto(int fila, int columna) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Celdas {
        std::array<QString, kColumnas> texto;
        bool random = false;
        bool swl = false;
    };
    using Pagina = std::vector<Celdas>;
    const Celdas* Fila(int fila) const;
    const Pagina& LeerPagina(int pagina) const;
    // The record numbers of rows b * kNumerosPorBloque onwards, read the
    // first time a row of theirs is asked for.
    const std::vector<qint32>& Bloque(int b) const;
    static constexpr int kNumerosPorBloque = 1024;

    int filas_ = 0;
    qint32 primero_ = 0;
    qint32 ultimo_ = 0;
    // Numbered 1 to n without gaps (as after renumbering): a row's number is
    // known without reading; otherwise the numbers are read a block at a
    // time, from the neighbouring block read before or from the nearer end.
    bool denso_ = true;
    mutable std::unordered_map<int, std::vector<qint32>> bloques_;
    QStringList captions_;
    mutable std::unordered_map<int, Pagina> paginas_;
    mutable std::list<int> recientes_;
};

// The whole log in a grid, opened on a chosen contact; a double-click shows
// the contact, from where it can be modified or deleted.
class WHojearLog : public vb::Form {
    Q_OBJECT
public:
    WHojearLog();

    // The contact to stand on (below 1: the first); the browser writes back
    // the contact last opened from the grid.
    qint32 NroRegistro = 0;

    QTableView* DBGrid1;
    ModeloLog* Data1;
    QWidget* BarraNavegacion;

    void DBGrid1_GotFocus();
    void DBGrid1_DblClick();
    // The grid's current row, -1 when none.
    int FilaActual() const;

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Resize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void IrAFila(int fila);
    void MostrarPosicion();

    QLabel* posicion_;
};
