/*
 * Runs the Custom tab's button grid. Its shape, button size, title, captions and commands come
 * from the attached CustomSetupPage. A click, Enter or Space on the selected cell, and a function
 * key caught through the grid's on_key hook all end in RUNCUSTOMBUTTON. That method maps a grid
 * cell to entry k in row-major order and runs its command, either as a raw OSC range message or as
 * a tidbit command. SETUPCUSTOMBUTTONS reshapes the grid and the entry table, and
 * UPDATECUSTOMBUTTONS copies the captions. Both do nothing until set_layout_page has given a
 * layout page. When Advance Button is on, the selection moves on after a button runs.
 */
#include "ui/pages/custom_page.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>

#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_range_sender.h"
#include "ui/button_grid.h"
#include "ui/colors.h"
#include "ui/dialogs.h"
#include "ui/led.h"
#include "ui/pages/custom_setup_page.h"
#include "ui/qt_strings.h"
#include "ui/window_state.h"

namespace cuebench {

namespace {

// The base row of the function keys for each exact combination of modifiers.
int key_base_row(Qt::KeyboardModifiers modifiers) {
  // Only Shift, Ctrl, Alt and Meta count, and the match is exact. For example, Shift+Ctrl+Alt, or
  // Meta alone, falls back to row 0 like no modifier at all. The base rows step by 2 because each
  // combination covers two grid rows.
  const Qt::KeyboardModifiers m =
      modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (m == Qt::ShiftModifier) return 2;
  if (m == Qt::ControlModifier) return 4;
  if (m == Qt::AltModifier) return 6;
  if (m == (Qt::ShiftModifier | Qt::ControlModifier)) return 8;
  if (m == (Qt::ShiftModifier | Qt::AltModifier)) return 10;
  if (m == (Qt::ControlModifier | Qt::AltModifier)) return 12;
  return 0; // none, or any other combination
}

// The row offset and column of a function key; false for F10 and every other key.
bool key_button(int key, int& row_offset, int& col) {
  // F1–F5 are columns 0–4 of the first row of a pair, and F6–F9 are columns 0–3 of the second. F11
  // takes the fifth column of the second row, and F10 is left out. This relies on Qt's
  // function-key codes being consecutive.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F5) {
    row_offset = 0;
    col = key - Qt::Key_F1;
  } else if (key >= Qt::Key_F6 && key <= Qt::Key_F9) {
    row_offset = 1;
    col = key - Qt::Key_F6;
  } else if (key == Qt::Key_F11) {
    row_offset = 1;
    col = 4;
  } else {
    return false;
  }
  return true;
}

} // namespace

// For example, send 'a b' now becomes send "a b" now. A quote with no space on its outer side is
// left as it is.
std::string button_command_quotes(std::string command) {
  command = replace_all(command, " '", " \"");
  return replace_all(command, "' ", "\" ");
}

CustomPage::CustomPage(QWidget* parent) : Page(parent) {
  setObjectName("CustomTabSheet");
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  CustBtnTitleLabel = new QLabel(tr("Custom Buttons"), this);
  CustBtnTitleLabel->setObjectName("CustBtnTitleLabel");
  QFont bold = CustBtnTitleLabel->font();
  bold.setBold(true);
  CustBtnTitleLabel->setFont(bold);
  Connect2Btn = new QPushButton(tr("Connect"), this);
  Connect2Btn->setObjectName("Connect2Btn");
  Connect2Btn->setToolTip(tr("Connect to the X-Air"));
  Connect2LED = new Led(this);
  Connect2LED->setObjectName("Connect2LED");
  Connect2LED->setToolTip(tr("Connected when green"));
  // The Connect button and LED start hidden (show_connect(false) below), showing the disconnected
  // colour.
  Connect2LED->set_color(color_of(LED_RED));
  connect(Connect2Btn, &QPushButton::clicked, this, &CustomPage::connect_clicked);
  row->addWidget(CustBtnTitleLabel);
  row->addStretch(1);
  row->addWidget(Connect2Btn);
  row->addWidget(Connect2LED);
  layout->addLayout(row);

  CustBtnsStringGrid = new ButtonGrid(this);
  CustBtnsStringGrid->setObjectName("CustBtnsStringGrid");
  CustBtnsStringGrid->set_button_size(80, 30);
  // grid_key's result tells the grid whether the page took the key.
  CustBtnsStringGrid->on_key = [this](QKeyEvent* event) { return grid_key(event); };
  // cellClicked gives (row, column) while the handler takes (column, row), hence the swap.
  connect(CustBtnsStringGrid, &QTableWidget::cellClicked, this,
          [this](int r, int c) { guarded([&] { CustBtnsStringGridButtonClick(c, r); }); });
  layout->addWidget(CustBtnsStringGrid, 1);
  show_connect(false);
}

void CustomPage::show_connect(bool visible) {
  Connect2Btn->setVisible(visible);
  Connect2LED->setVisible(visible);
}

void CustomPage::show_link_state(bool connected) {
  Connect2Btn->setText(connected ? tr("Disconnect") : tr("Connect"));
  Connect2LED->set_color(color_of(connected ? LED_GREEN : LED_RED));
}

void CustomPage::activated() {
  // The function keys work as soon as the tab is shown.
  CustBtnsStringGrid->setFocus(Qt::OtherFocusReason);
}

void CustomPage::set_button_size(int width, int height) { CustBtnsStringGrid->set_button_size(width, height); }

void CustomPage::SETUPCUSTOMBUTTONS() {
  if (!layout_) return;
  ButtonGrid* g = CustBtnsStringGrid;
  // Columns and rows are removed from, or added to, the end until the grid matches the spin edits.
  // shape_entries then brings the entry table to the same rows × cols.
  const int cols = layout_->cols(), rows = layout_->rows();
  while (g->columnCount() > cols) g->removeColumn(g->columnCount() - 1);
  while (g->columnCount() < cols) g->insertColumn(g->columnCount());
  while (g->rowCount() > rows) g->removeRow(g->rowCount() - 1);
  while (g->rowCount() < rows) g->insertRow(std::max(0, g->rowCount() - 1));
  g->set_button_size(layout_->button_width(), layout_->button_height());
  CustBtnTitleLabel->setText(layout_->title());
  layout_->shape_entries();
}

void CustomPage::UPDATECUSTOMBUTTONS() {
  if (!layout_) return;
  for (int k = 1; k <= layout_->entry_count(); ++k) {
    int row = 0, col = 0;
    // The button is placed by the entry's Row and Col cells. An entry whose cells do not name a
    // positive row and column is skipped.
    if (layout_->entry_button(k, row, col)) CustBtnsStringGrid->set_caption(row, col, qstr(layout_->caption(k)));
  }
  CustBtnTitleLabel->setText(layout_->title());
}

void CustomPage::RUNCUSTOMBUTTON(int column, int row) {
  if (!layout_ || column < 0 || row < 0) return;
  // The arithmetic is 64-bit so the product and k cannot overflow int. For example, with 10
  // columns, row 2, column 3 gives k = 24.
  const int64_t cols = layout_->cols(), entries = int64_t{layout_->rows()} * cols;
  const int64_t k = row * cols + column + 1;
  if (k > entries) return; // no such button
  std::string command = button_command_quotes(layout_->command(static_cast<int>(k)));
  // A leading '/' marks a raw OSC line with index ranges; anything else goes to the tidbit command
  // runner.
  if (!command.empty() && command[0] == '/') {
    OSCSENDRANGEMSG(command);
  } else {
    int32_t n = 0;
    // When TRIMSTR gives "launch tid" and GETWORD 3 is a number, that number is taken as a row of
    // the tidbit list. The line is rebuilt from GETWORD 1 and 2 and that row's file name in double
    // quotes. For example, launch tidbit 3 runs with the Filename of row 3.
    if (TRIMSTR(command, 10) == "launch tid" && try_str_to_int(GETWORD(3, command), n) && tidbit_filename) {
      // A row outside the list leaves the line as written: the launch command reports it.
      if (const std::optional<std::string> file = tidbit_filename(n))
        command = GETWORD(1, command) + " " + GETWORD(2, command) + " \"" + *file + "\"";
    }
    run_tidbit_command(command);
  }
  // (k - 1) % cols and (k - 1) / cols turn the entry back into its grid column and row.
  if (layout_->advance()) advance_from(static_cast<int>((k - 1) % cols), static_cast<int>((k - 1) / cols));
}

// Moves to the next captioned button to the right in the same row. Failing that, it moves to the
// first cell of the next row, whatever its caption. On the last row with nothing captioned to the
// right, the selection stays.
void CustomPage::advance_from(int column, int row) {
  ButtonGrid* g = CustBtnsStringGrid;
  for (int j = column + 1; j < g->columnCount(); ++j) {
    if (!g->caption(row, j).isEmpty()) {
      g->setCurrentCell(row, j);
      return;
    }
  }
  if (row + 1 < g->rowCount()) g->setCurrentCell(row + 1, 0);
}

void CustomPage::CustBtnsStringGridButtonClick(int column, int row) { RUNCUSTOMBUTTON(column, row); }

bool CustomPage::CustBtnsStringGridKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  int offset = 0, col = 0;
  if (!key_button(key, offset, col)) return false;
  // Without a layout page the function key is still taken, so it does not reach the grid.
  if (!layout_) return true;
  // The key names an entry by the row-major count, so with fewer than five columns
  // it runs a button of the following row; past the last button it does nothing.
  const int64_t cols = layout_->cols();
  // For example, with 5 columns, Shift+F3 gives base 2, offset 0 and col 2, so k = 2 × 5 + 2 + 1 =
  // 13, which runs column 2 of row 2.
  const int64_t k = (key_base_row(modifiers) + offset) * cols + col + 1;
  if (k <= int64_t{layout_->rows()} * cols) RUNCUSTOMBUTTON(static_cast<int>((k - 1) % cols), static_cast<int>((k - 1) / cols));
  return true;
}

bool CustomPage::CustBtnsStringGridKeyPress(int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
  const int row = CustBtnsStringGrid->currentRow(), col = CustBtnsStringGrid->currentColumn();
  // With no cell selected the key is still taken but nothing runs.
  if (row >= 0 && col >= 0) RUNCUSTOMBUTTON(col, row);
  return true;
}

bool CustomPage::grid_key(QKeyEvent* event) {
  const int key = event->key();
  int offset = 0, col = 0;
  // Any other key, such as an arrow, is returned unhandled so the grid can move its selection.
  if (!key_button(key, offset, col) && key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)
    return false;
  // The key is the page's even when its command fails: the failure is reported.
  guarded([&] {
    // A function key is handled as such; only when it is not one does Enter or Space run the
    // selected button.
    if (!CustBtnsStringGridKeyDown(key, event->modifiers())) CustBtnsStringGridKeyPress(key);
  });
  return true;
}

} // namespace cuebench
