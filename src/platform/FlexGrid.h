#pragma once

#include <QTableWidget>

// A read-only grid of texts for result lists. Rows and columns count from
// 0 and include the fixed (header) row: with one fixed row, row 0 is the
// header and rows 1 to Rows()-1 the entries. There are no fixed columns.
namespace vb {

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    int Rows() const;
    // Fewer rows than fixed rows take the fixed rows down with them.
    void SetRows(int rows);
    int Cols() const { return columnCount(); }
    void SetCols(int cols) { setColumnCount(cols); }
    // 0 or 1; a fixed row needs a row to become the header.
    int FixedRows() const { return fixed_; }
    void SetFixedRows(int fixed);

    // Cells; a row or column outside the grid is an ErrSubscriptOutOfRange.
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
    // The cells in row-major order: index = Cols() * row + col.
    QString TextArray(int index) const;
    void SetCellAlignment(int row, int col, Qt::Alignment alignment);
    Qt::Alignment CellAlignment(int row, int col) const;
    // Adds a row at the end; its cells are the text's parts between tabs.
    void AddItem(const QString& cells);

    // Column widths in twips.
    double ColWidth(int col) const;
    void SetColWidth(int col, double twips);

    // The current cell, and the other corner of the selection.
    int Row() const;
    int Col() const;
    void SetRow(int row);
    void SetCol(int col);
    int RowSel() const;
    int ColSel() const;
    void SetRowSel(int row);
    void SetColSel(int col);
    // The text of the current cell.
    QString Text() const { return TextMatrix(Row(), Col()); }

signals:
    void Click();
    void DblClick();
    void SelChange();

private:
    QTableWidgetItem* cell(int row, int col, bool create) const;
    void check(int row, int col) const;
    void select(int row, int col, int rowSel, int colSel);

    int fixed_ = 0;
};

}  // namespace vb
