/*
 * Implements the 1-based StringGrid on top of QTableWidget. Every public row or column number is
 * shifted down by one before it reaches Qt. Row moves, swaps and sorts copy cell texts with
 * take_row and put_row rather than moving items. Changes made by the program run inside quietly,
 * which sets quiet_ so the currentCellChanged handler does not report them through on_row_changed.
 * Key and mouse handling add spreadsheet habits: Enter moves down, the last row can grow a new
 * one, and the selection is kept on the current row.
 */
#include "ui/string_grid.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <utility>
#include <vector>

namespace cuebench {

namespace {

// Runs f with the selection-changed callback silenced, restoring the previous state.
template <class F>
void quietly(bool& flag, F&& f) {
  // std::exchange keeps the old value, so a quiet call nested in another leaves quiet_ set until
  // the outer call ends.
  const bool before = std::exchange(flag, true);
  std::forward<F>(f)();
  flag = before;
}

} // namespace

StringGrid::StringGrid(const QStringList& titles, QWidget* parent) : QTableWidget(0, static_cast<int>(titles.size()), parent) {
  setHorizontalHeaderLabels(titles);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  setAlternatingRowColors(true);
  setWordWrap(false);
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  verticalHeader()->setSectionsMovable(true); // drag a row by its number
  verticalHeader()->setHighlightSections(true);

  connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous_row, int) {
    // Rows are reported 1-based; a previous row of -1, meaning no row before, becomes 0.
    if (quiet_ || row == previous_row || row < 0) return;
    if (on_row_changed) on_row_changed(previous_row + 1, row + 1);
  });
  // The header only moves its picture of the row: once its move is over (queued), the
  // picture goes back and the row itself moves.
  connect(
      verticalHeader(), &QHeaderView::sectionMoved, this,
      [this](int, int old_visual, int new_visual) {
        QHeaderView* header = verticalHeader();
        // The queued call may run after the header has changed again; when the section is no
        // longer at new_visual, the move is dropped.
        if (header->visualIndex(header->logicalIndex(new_visual)) != new_visual) return;
        {
          // Blocked so that moving the section back does not emit sectionMoved and run this
          // handler again.
          const QSignalBlocker block(header);
          header->moveSection(new_visual, old_visual);
        }
        move_row(old_visual + 1, new_visual + 1);
        if (on_row_moved) on_row_moved(old_visual + 1, new_visual + 1);
      },
      Qt::QueuedConnection);
}

QString StringGrid::cell(int row, int col) const {
  if (!valid_row(row) || col < 1 || col > columnCount()) return {};
  const QTableWidgetItem* it = item(row - 1, col - 1);
  return it ? it->text() : QString();
}

void StringGrid::set_cell(int row, int col, const QString& text) {
  if (!valid_row(row) || col < 1 || col > columnCount()) return;
  if (QTableWidgetItem* it = item(row - 1, col - 1)) it->setText(text);
  else setItem(row - 1, col - 1, new QTableWidgetItem(text));
}

void StringGrid::reset_rows(int n) {
  quietly(quiet_, [&] {
    setRowCount(0);
    // Cleared to zero first, so no old text survives in the n new rows; set_data_rows instead
    // keeps the rows that remain.
    setRowCount(n < 0 ? 0 : n);
  });
}

void StringGrid::set_data_rows(int n) {
  quietly(quiet_, [&] { setRowCount(n < 0 ? 0 : n); });
}

void StringGrid::insert_row(int row) {
  // A row of rowCount() + 1 is allowed and appends the new row at the end.
  if (row < 1 || row > rowCount() + 1) return;
  quietly(quiet_, [&] { insertRow(row - 1); });
}

void StringGrid::delete_row(int row) {
  if (!valid_row(row)) return;
  quietly(quiet_, [&] { removeRow(row - 1); });
}

void StringGrid::append_row() {
  quietly(quiet_, [&] { insertRow(rowCount()); });
}

QStringList StringGrid::take_row(int row) {
  QStringList cells;
  // Copies the texts only; the row keeps its contents.
  for (int c = 1; c <= columnCount(); ++c) cells << cell(row, c);
  return cells;
}

void StringGrid::put_row(int row, const QStringList& cells) {
  // Cells beyond the column count are dropped; columns past the end of the list keep their text.
  for (int c = 1; c <= columnCount() && c <= cells.size(); ++c) set_cell(row, c, cells[c - 1]);
}

void StringGrid::swap_rows(int a, int b) {
  if (!valid_row(a) || !valid_row(b) || a == b) return;
  const QStringList ra = take_row(a);
  put_row(a, take_row(b));
  put_row(b, ra);
}

void StringGrid::move_row(int from, int to) {
  if (!valid_row(from) || !valid_row(to) || from == to) return;
  const int current = current_row();
  const QStringList moved = take_row(from);
  const int step = to > from ? 1 : -1;
  // Example: moving from 2 to 5, rows 2, 3 and 4 take the texts of rows 3, 4 and 5, then row 5
  // takes old row 2. A current row of 4 becomes 3, and one of 2 becomes 5.
  for (int r = from; r != to; r += step) put_row(r, take_row(r + step));
  put_row(to, moved);
  // The selection stays with the row it was on.
  int next = current;
  if (current == from) next = to;
  else if (step > 0 && current > from && current <= to) next = current - 1;
  else if (step < 0 && current >= to && current < from) next = current + 1;
  if (next != current) set_current_row(next);
}

void StringGrid::sort_rows(int col) {
  if (col < 1 || col > columnCount() || rowCount() < 2) return;
  std::vector<QStringList> rows;
  rows.reserve(static_cast<size_t>(rowCount()));
  // Rows are copied out, sorted and written back; a case-insensitive QString::compare ranks
  // "apple" before "Banana".
  for (int r = 1; r <= rowCount(); ++r) rows.push_back(take_row(r));
  std::stable_sort(rows.begin(), rows.end(), [col](const QStringList& a, const QStringList& b) {
    return QString::compare(a[col - 1], b[col - 1], Qt::CaseInsensitive) < 0;
  });
  for (int r = 1; r <= rowCount(); ++r) put_row(r, rows[static_cast<size_t>(r - 1)]);
}

bool StringGrid::row_empty(int row) const {
  for (int c = 1; c <= columnCount(); ++c)
    if (!cell(row, c).isEmpty()) return false;
  return true;
}

int StringGrid::current_row() const {
  const int r = currentRow();
  return r < 0 ? 0 : r + 1;
}

void StringGrid::set_current_row(int row) {
  if (!valid_row(row)) return;
  // When there is no current column, the first column is used.
  const int col = currentColumn() < 0 ? 0 : currentColumn();
  quietly(quiet_, [&] { setCurrentCell(row - 1, col); });
}

void StringGrid::move_down() {
  const int r = currentRow();
  if (r < 0) return;
  // r is 0-based, so r + 1 serves both as the test for the last row and as its 1-based number for
  // row_empty.
  if (r + 1 == rowCount() && auto_add_rows_ && !row_empty(r + 1)) append_row();
  // This move is not quiet, so on_row_changed runs.
  if (r + 1 < rowCount()) setCurrentCell(r + 1, currentColumn() < 0 ? 0 : currentColumn());
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
  // Enter moves down, as in a spreadsheet.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != QAbstractItemView::EditingState) {
    move_down();
    event->accept();
    return;
  }
  // Down on the last row goes through move_down so that a row can be added; elsewhere Down is left
  // to Qt.
  if (event->key() == Qt::Key_Down && auto_add_rows_ && state() != QAbstractItemView::EditingState &&
      currentRow() + 1 == rowCount()) {
    move_down();
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
  follow_current_row();
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
  QTableWidget::mousePressEvent(event);
  follow_current_row();
}

void StringGrid::follow_current_row() {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return;
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  // The selection is replaced by the current cell only when some selected cell lies on another
  // row.
  if (std::any_of(selected.begin(), selected.end(), [&](const QModelIndex& i) { return i.row() != current.row(); }))
    selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
}

void StringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  QTableWidget::closeEditor(editor, hint);
  // With this hint, unlike EditNextItem or RevertModelCache, the cursor moves down once the edit
  // closes.
  if (hint == QAbstractItemDelegate::SubmitModelCache) move_down();
}

} // namespace cuebench
