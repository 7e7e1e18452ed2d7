// An editable text grid with a title row and a row-number column, as the tidbit list
// and the command list use it. Rows and columns count from 1 here (row 0 being the
// title row); every access is range-checked, so a number outside the grid is ignored
// or reads as empty, never an index error.
#pragma once

#include <QStringList>
#include <QTableWidget>

#include <functional>

namespace cuebench {

class StringGrid : public QTableWidget {
  Q_OBJECT

public:
  explicit StringGrid(const QStringList& titles, QWidget* parent = nullptr);

  int data_rows() const { return rowCount(); }
  int columns() const { return columnCount(); }
  bool valid_row(int row) const { return row >= 1 && row <= rowCount(); }

  QString cell(int row, int col) const;
  void set_cell(int row, int col, const QString& text);

  // Every row empty, n data rows.
  void reset_rows(int n);
  void set_data_rows(int n);
  void insert_row(int row);
  void delete_row(int row);
  void append_row();
  void swap_rows(int a, int b);
  // Moves a row to another place, the rows between shifting by one.
  void move_row(int from, int to);
  // Sorts the rows by column col, ascending, without regard to case; rows that
  // compare equal keep their order.
  void sort_rows(int col);
  // Typing past the last row (Down or Enter on it) adds a row, unless the last row
  // is still empty.
  void set_auto_add_rows(bool on) { auto_add_rows_ = on; }

  // The selected row, 0 when none.
  int current_row() const;
  // Selects row (keeping the column); on_row_changed does not run.
  void set_current_row(int row);

  // Runs when the user moved the selection to another row.
  std::function<void(int from, int to)> on_row_changed;
  // Runs after the user dragged a row to another place.
  std::function<void(int from, int to)> on_row_moved;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
  void move_down();
  // A row-change handler may keep the old row current while the click or key that
  // moved it goes on to select the new cell: the selection goes back to the current row.
  void follow_current_row();
  bool row_empty(int row) const;
  QStringList take_row(int row);
  void put_row(int row, const QStringList& cells);

  bool quiet_ = false;
  bool auto_add_rows_ = false;
};

} // namespace cuebench
