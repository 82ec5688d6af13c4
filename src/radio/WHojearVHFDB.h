#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

#include "platform/Form.h"

class QTableView;

// The rows of the VHF list, read once from the open VHF database in one
// order, as a read-only table.
class ModeloVHF : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Reads the whole list ordered by Call or by Locator.
    void Cargar(bool porIndicativo);
    void SetCaptions(const QStringList& captions);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    QString Texto(int fila, int columna) const { return filas_[fila][columna]; }

private:
    std::vector<QStringList> filas_;
    QStringList captions_;
};

// The whole VHF call-sign list in a grid, ordered by call or by locator and
// placed on a given call or locator.
class WHojearVHFDB : public vb::Form {
    Q_OBJECT
public:
    WHojearVHFDB();

    // "Indicativo": ordered by call; any other value: by locator.
    QString OrdenadoPor;
    // The call or locator to stand on, for the order that uses it; empty: none.
    QString Indicativo;
    QString Locator;

    QTableView* DBGrid1;
    ModeloVHF* Data1;

    void DBGrid1_GotFocus();
    void DBGrid1_DblClick();
    // The grid's current row, -1 when none.
    int FilaActual() const;

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Resize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
