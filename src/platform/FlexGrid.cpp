/*
 * Provides a grid addressed in rows in which an optional fixed row counts as row 0. The fixed row
 * is kept in the horizontal header, and grid row r is table row r - fixed_. Every public cell
 * access goes through check and cell, which apply that offset. The selection methods keep one
 * current cell and one selected rectangle. Column widths and the row height are given in twips and
 * converted through the Twips helpers.
 */
#include "platform/FlexGrid.h"

#include <QHeaderView>

#include "platform/Error.h"

#include "platform/Twips.h"

namespace vb {

// Cells cannot be edited, the headers stay hidden until a fixed row exists, and rows default to
// 255 twips. Clicks on cells and selection changes are passed on as the grid's own signals.
FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    verticalHeader()->hide();
    horizontalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultSectionSize(TwipsToPixels(255));
    setColumnCount(0);
    setRowCount(0);
    connect(this, &QTableWidget::cellClicked, this, [this](int, int) { emit Click(); });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int, int) { emit DblClick(); });
    connect(this, &QTableWidget::itemSelectionChanged, this, &FlexGrid::SelChange);
}

// When there is a fixed row, the header row is counted too.
int FlexGrid::Rows() const { return rowCount() + fixed_; }

// Asking for fewer rows than the fixed count drops the fixed row first: SetRows(0) with a fixed
// row moves the header back into table row 0, and setRowCount(0) then removes it.
void FlexGrid::SetRows(int rows) {
    if (rows < fixed_) SetFixedRows(rows);
    setRowCount(rows - fixed_);
}

// The value is clamped to 0 or 1. Turning the fixed row on moves table row 0's items into header
// items (empty items where a cell had none) and removes that row; turning it off reverses this.
// Rows() gives the same count before and after. Turning it on with no table row throws.
void FlexGrid::SetFixedRows(int fixed) {
    fixed = qBound(0, fixed, 1);
    if (fixed == fixed_) return;
    if (fixed == 1) {
        if (rowCount() == 0) throw Error(ErrSubscriptOutOfRange, QStringLiteral("FlexGrid: a fixed row needs a row"));
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* top = takeItem(0, c);
            setHorizontalHeaderItem(c, top ? top : new QTableWidgetItem);
        }
        removeRow(0);
        horizontalHeader()->show();
    } else {
        insertRow(0);
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* header = takeHorizontalHeaderItem(c);
            setItem(0, c, header ? header : new QTableWidgetItem);
        }
        horizontalHeader()->hide();
    }
    fixed_ = fixed;
}

// row is in the grid's numbering, with the fixed row included.
void FlexGrid::check(int row, int col) const {
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
        throw Error(ErrSubscriptOutOfRange, QStringLiteral("FlexGrid %1: no cell (%2, %3) in %4 x %5")
                                                .arg(objectName())
                                                .arg(row)
                                                .arg(col)
                                                .arg(Rows())
                                                .arg(Cols()));
}

// With create false, a cell never written gives null; with create true, an empty item is made and
// put in place. The const_cast lets const readers share the same row offset; nothing is created
// unless create is true.
QTableWidgetItem* FlexGrid::cell(int row, int col, bool create) const {
    check(row, col);
    auto* self = const_cast<FlexGrid*>(this);
    QTableWidgetItem* item = row < fixed_ ? horizontalHeaderItem(col) : this->item(row - fixed_, col);
    if (!item && create) {
        item = new QTableWidgetItem;
        if (row < fixed_)
            self->setHorizontalHeaderItem(col, item);
        else
            self->setItem(row - fixed_, col, item);
    }
    return item;
}

// A cell never written reads as empty.
QString FlexGrid::TextMatrix(int row, int col) const {
    const QTableWidgetItem* item = cell(row, col, false);
    return item ? item->text() : QString();
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) { cell(row, col, true)->setText(text); }

// Cells are counted row by row: with 3 columns, index 7 is row 2, column 1. A grid with no columns
// throws before the division, and an index past the end fails in check.
QString FlexGrid::TextArray(int index) const {
    if (Cols() == 0 || index < 0)
        throw Error(ErrSubscriptOutOfRange, QStringLiteral("FlexGrid: no cell for this index"));
    return TextMatrix(index / Cols(), index % Cols());
}

void FlexGrid::SetCellAlignment(int row, int col, Qt::Alignment alignment) {
    cell(row, col, true)->setTextAlignment(alignment);
}

Qt::Alignment FlexGrid::CellAlignment(int row, int col) const {
    const QTableWidgetItem* item = cell(row, col, false);
    // A cell with no item is aligned left and centred vertically.
    return item ? Qt::Alignment(item->textAlignment()) : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Appends a table row whose tab-separated parts fill the columns from the left. Extra parts are
// dropped, and missing ones leave cells empty: "a\tb" in 3 columns fills columns 0 and 1.
void FlexGrid::AddItem(const QString& cells) {
    const int row = rowCount();
    insertRow(row);
    const QStringList parts = cells.split(QLatin1Char('\t'));
    for (int c = 0; c < columnCount() && c < parts.size(); ++c) setItem(row, c, new QTableWidgetItem(parts[c]));
}

double FlexGrid::ColWidth(int col) const { return PixelsToTwips(columnWidth(col)); }

void FlexGrid::SetColWidth(int col, double twips) { setColumnWidth(col, TwipsToPixels(twips)); }

// The table row is shifted by fixed_. With no current row, this gives the first non-fixed row, or
// 0 when the grid has no table rows.
int FlexGrid::Row() const {
    const int current = currentRow();
    if (current >= 0) return current + fixed_;
    return rowCount() > 0 ? fixed_ : 0;
}

// Gives column 0 when there is no current column.
int FlexGrid::Col() const { return qMax(currentColumn(), 0); }

// Gives the end of the first range opposite the current row. With a fixed row, table rows 1 to 4
// are grid rows 2 to 5; with the current row at 2, this gives 4 + 1 = 5.
int FlexGrid::RowSel() const {
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty()) return Row();
    const QTableWidgetSelectionRange& r = ranges.first();
    return (r.topRow() + fixed_ == Row() ? r.bottomRow() : r.topRow()) + fixed_;
}

int FlexGrid::ColSel() const {
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty()) return Col();
    const QTableWidgetSelectionRange& r = ranges.first();
    return r.leftColumn() == Col() ? r.rightColumn() : r.leftColumn();
}

// Both corners are checked, and the fixed row is refused. The current cell moves without changing
// the selection, and the old selection is cleared. One rectangle is then selected, with min and
// max taken, so either corner may be the larger one.
void FlexGrid::select(int row, int col, int rowSel, int colSel) {
    check(row, col);
    check(rowSel, colSel);
    if (row < fixed_ || rowSel < fixed_)
        throw Error(ErrSubscriptOutOfRange, QStringLiteral("FlexGrid: the fixed row cannot be selected"));
    setCurrentCell(row - fixed_, col, QItemSelectionModel::NoUpdate);
    clearSelection();
    setRangeSelected(QTableWidgetSelectionRange(qMin(row, rowSel) - fixed_, qMin(col, colSel),
                                                qMax(row, rowSel) - fixed_, qMax(col, colSel)),
                     true);
}

// Setting Row or Col shrinks the selection to that one cell; setting RowSel or ColSel stretches it
// from the current cell and keeps the other extent.
void FlexGrid::SetRow(int row) { select(row, Col(), row, Col()); }
void FlexGrid::SetCol(int col) { select(Row(), col, Row(), col); }
void FlexGrid::SetRowSel(int row) { select(Row(), Col(), row, ColSel()); }
void FlexGrid::SetColSel(int col) { select(Row(), Col(), RowSel(), col); }

}  // namespace vb
