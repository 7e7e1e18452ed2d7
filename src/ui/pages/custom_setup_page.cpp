/*
 * Builds the Setup page's Custom page. It holds a title edit, four spin edits for button width,
 * height, rows and columns, the Advance Button check box, Load, Save and Update buttons, and a
 * StringGrid of entries with Row, Col, Caption and Command columns. The controls themselves hold
 * the layout: the getters read them live, and layout() gathers rows × cols entries for saving. A
 * change of rows or columns reshapes the entry table and emits shape_changed, while a change of
 * width or height emits button_size_changed. Update, and any Load click, emit update_requested so
 * the button grid takes the captions again. Loading parses the whole file first and changes
 * nothing when the file is refused.
 */
#include "ui/pages/custom_setup_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/text_files.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/qt_strings.h"
#include "ui/settings.h"
#include "ui/string_grid.h"

namespace cuebench {

namespace {

// Shared by the open and save dialogs, which differ only in their filter lists. Both start in
// TIDBITDIR and add the "cbl" suffix.
FileDialogRequest layout_dialog(QStringList filters) {
  FileDialogRequest r;
  r.filters = std::move(filters);
  r.selected_filter = QStringLiteral("Custom Button Layout (*.cbl)");
  r.default_suffix = QStringLiteral("cbl");
  r.directory = qstr(TIDBITDIR);
  return r;
}

// The start of every message about a layout file, for example "Custom button layout <path> cannot
// be read".
std::string layout_text(const std::string& path) { return "Custom button layout " + path; }

} // namespace

CustomSetupPage::CustomSetupPage(QWidget* parent) : QWidget(parent) {
  setObjectName("CustomSetupTabSheet");
  auto* layout = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  CustBtnTitleEdit = new QLineEdit(tr("Custom Buttons"), this);
  CustBtnTitleEdit->setObjectName("CustBtnTitleEdit");
  CustBtnTitleEdit->setToolTip(tr("Provide a title to the list"));
  CustWidthSpinEdit = named_spin_edit(this, "CustWidthSpinEdit", 40, 200, 80, 5);
  CustHeightSpinEdit = named_spin_edit(this, "CustHeightSpinEdit", 20, 100, 30);
  CustRowsSpinEdit = named_spin_edit(this, "CustRowsSpinEdit", 1, 100, 10);
  CustColsSpinEdit = named_spin_edit(this, "CustColsSpinEdit", 1, 10, 10);
  AdvBtnCheckBox = new QCheckBox(tr("Advance Button"), this);
  AdvBtnCheckBox->setObjectName("AdvBtnCheckBox");
  g->addWidget(new QLabel(tr("Title"), this), 0, 0);
  g->addWidget(CustBtnTitleEdit, 0, 1, 1, 4);
  // Two to a row: all four in one row are wider than the first start's window.
  int k = 0;
  for (auto [caption, spin] : {std::pair{tr("Width"), CustWidthSpinEdit}, std::pair{tr("Height"), CustHeightSpinEdit},
                               std::pair{tr("Rows"), CustRowsSpinEdit}, std::pair{tr("Columns"), CustColsSpinEdit}}) {
    // k runs 0 to 3 and gives grid rows 1, 1, 2, 2 and label columns 0, 2, 0, 2, with each spin
    // edit in the column after its label. So Width and Height share row 1, and Rows and Columns
    // share row 2.
    const int row = 1 + k / 2, col = 2 * (k % 2);
    g->addWidget(new QLabel(caption, this), row, col);
    spin->setMinimumWidth(70);
    g->addWidget(spin, row, col + 1);
    ++k;
  }
  // The spare column 4 takes the extra width, so the pairs stay packed to the left.
  g->setColumnStretch(4, 1);
  layout->addLayout(g);

  auto* buttons = new QHBoxLayout;
  CustLoadBtn = named_button(this, "CustLoadBtn", tr("Load"));
  CustSaveBtn = named_button(this, "CustSaveBtn", tr("Save"));
  CustUpdateBtn = named_button(this, "CustUpdateBtn", tr("Update"));
  buttons->addWidget(AdvBtnCheckBox);
  buttons->addStretch(1);
  buttons->addWidget(CustLoadBtn);
  buttons->addWidget(CustSaveBtn);
  buttons->addWidget(CustUpdateBtn);
  layout->addLayout(buttons);

  ConfigStringGrid = new StringGrid({tr("Row"), tr("Col"), tr("Caption"), tr("Command")}, this);
  ConfigStringGrid->setObjectName("ConfigStringGrid");
  // An entry's place is its table row: rows are not dragged here.
  ConfigStringGrid->verticalHeader()->setSectionsMovable(false);
  ConfigStringGrid->setColumnWidth(0, 40);
  ConfigStringGrid->setColumnWidth(1, 40);
  ConfigStringGrid->setColumnWidth(2, 140);
  layout->addWidget(ConfigStringGrid, 1);

  // Connects a button to a member handler through a member-function pointer, so each wiring is one
  // line.
  auto on = [this](QPushButton* b, void (CustomSetupPage::*handler)()) {
    connect(b, &QPushButton::clicked, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
  };
  on(CustLoadBtn, &CustomSetupPage::CustLoadBtnClick);
  on(CustSaveBtn, &CustomSetupPage::CustSaveBtnClick);
  on(CustUpdateBtn, &CustomSetupPage::CustUpdateBtnClick);
  auto on_spin = [this](QSpinBox* s, void (CustomSetupPage::*handler)()) {
    // The spin edit's new value is not passed on; each handler reads the spin edits itself.
    connect(s, &QSpinBox::valueChanged, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
  };
  on_spin(CustWidthSpinEdit, &CustomSetupPage::CustWidthSpinEditChange);
  on_spin(CustHeightSpinEdit, &CustomSetupPage::CustHeightSpinEditChange);
  on_spin(CustRowsSpinEdit, &CustomSetupPage::CustRowsSpinEditChange);
  on_spin(CustColsSpinEdit, &CustomSetupPage::CustColsSpinEditChange);

  // No valueChanged has fired for the starting values, so the entry table is shaped here
  // explicitly to match them.
  shape_entries();
}

// These getters read the controls each time; there is no separate copy of the layout to keep in
// step.
int CustomSetupPage::rows() const { return CustRowsSpinEdit->value(); }
int CustomSetupPage::cols() const { return CustColsSpinEdit->value(); }
int CustomSetupPage::button_width() const { return CustWidthSpinEdit->value(); }
int CustomSetupPage::button_height() const { return CustHeightSpinEdit->value(); }
QString CustomSetupPage::title() const { return CustBtnTitleEdit->text(); }
bool CustomSetupPage::advance() const { return AdvBtnCheckBox->isChecked(); }
int CustomSetupPage::entry_count() const { return ConfigStringGrid->data_rows(); }

std::string CustomSetupPage::caption(int k) const { return ustr(ConfigStringGrid->cell(k, ENTRY_CAPTION_COL)); }
std::string CustomSetupPage::command(int k) const { return ustr(ConfigStringGrid->cell(k, ENTRY_COMMAND_COL)); }

// Both cells must parse as integers of at least 1, and they are turned into 0-based grid
// positions. For example, Row "2" and Col "3" give row 1 and col 2, while an empty, non-numeric or
// zero cell gives false.
bool CustomSetupPage::entry_button(int k, int& row, int& col) const {
  int32_t r = 0, c = 0;
  if (!try_str_to_int(ustr(ConfigStringGrid->cell(k, ENTRY_ROW_COL)), r) ||
      !try_str_to_int(ustr(ConfigStringGrid->cell(k, ENTRY_COL_COL)), c) || r < 1 || c < 1)
    return false;
  row = r - 1;
  col = c - 1;
  return true;
}

ButtonLayout CustomSetupPage::layout() const {
  ButtonLayout l;
  l.title = ustr(title());
  l.width = button_width();
  l.height = button_height();
  l.rows = rows();
  l.cols = cols();
  l.advance = advance();
  // Entries are taken by table row 1 to rows × cols, not by what their Row and Col cells say.
  const int n = rows() * cols();
  l.entries.reserve(static_cast<size_t>(n));
  for (int k = 1; k <= n; ++k) l.entries.push_back({caption(k), command(k)});
  return l;
}

void CustomSetupPage::shape_entries() {
  // Table row k always gets the row-major position of entry k. For example, with 5 columns, k = 7
  // is numbered row 2, col 2. After a change of columns the same captions and commands are
  // renumbered, not moved.
  const int c = cols(), n = rows() * c;
  StringGrid* g = ConfigStringGrid;
  g->set_data_rows(n);
  for (int k = 1; k <= n; ++k) {
    g->set_cell(k, ENTRY_ROW_COL, QString::number((k - 1) / c + 1));
    g->set_cell(k, ENTRY_COL_COL, QString::number((k - 1) % c + 1));
    for (int column : {ENTRY_ROW_COL, ENTRY_COL_COL})
      if (QTableWidgetItem* it = g->item(k - 1, column - 1)) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
  }
}

void CustomSetupPage::apply_layout(const SetupValues& v) {
  // Each setValue that changes a value runs that spin edit's handler, so these lines can reshape
  // the entry table and emit signals.
  CustWidthSpinEdit->setValue(v.cust_width);
  CustHeightSpinEdit->setValue(v.cust_height);
  CustRowsSpinEdit->setValue(v.cust_rows);
  CustColsSpinEdit->setValue(v.cust_cols);
  CustBtnTitleEdit->setText(qstr(v.cust_title));
  AdvBtnCheckBox->setChecked(v.adv_button);
}

void CustomSetupPage::store_layout(SetupValues& v) const {
  // The mirror of apply_layout, read from the controls as they stand.
  v.cust_width = button_width();
  v.cust_height = button_height();
  v.cust_rows = rows();
  v.cust_cols = cols();
  v.cust_title = ustr(title());
  v.adv_button = advance();
}

bool CustomSetupPage::LOADCUSTOMBUTTONSLIST(const std::string& path) {
  std::string text, error;
  if (!read_whole_file(path, text)) {
    show_message(qstr(layout_text(path) + " cannot be read"));
    return false;
  }
  ButtonLayoutFile file;
  // A bad header word refuses the whole file, before any control changes.
  if (!parse_button_layout(text, file, error)) {
    show_message(qstr(layout_text(path) + " cannot be loaded: " + error));
    return false;
  }
  // The spin edits clamp what the file gives; their change handlers run.
  CustBtnTitleEdit->setText(qstr(file.title));
  CustWidthSpinEdit->setValue(file.width);
  CustHeightSpinEdit->setValue(file.height);
  // Columns, rows and advance are optional in the file and are set only when present.
  if (file.cols) CustColsSpinEdit->setValue(*file.cols);
  if (file.rows) CustRowsSpinEdit->setValue(*file.rows);
  if (file.advance) AdvBtnCheckBox->setChecked(*file.advance);
  // setValue emits nothing when the value is unchanged, so the table is reshaped and the change
  // announced here even if neither spin edit moved.
  shape_entries();
  emit shape_changed();

  // n comes from the spin edits after clamping, so it can be smaller than the file's shape, and
  // later entries then count as extra.
  const size_t n = static_cast<size_t>(rows() * cols());
  for (size_t i = 0; i < file.entries.size() && i < n; ++i) {
    const int k = static_cast<int>(i) + 1;
    ConfigStringGrid->set_cell(k, ENTRY_CAPTION_COL, qstr(file.entries[i].caption));
    ConfigStringGrid->set_cell(k, ENTRY_COMMAND_COL, qstr(file.entries[i].command));
  }
  // Lines beyond the last button have no place; empty ones at the end are no loss.
  size_t extra = file.entries.size() > n ? file.entries.size() - n : 0;
  while (extra > 0 && file.entries[n + extra - 1] == ButtonEntry{}) --extra;
  if (extra > 0)
    show_message(qstr(layout_text(path) + ": " + int_to_str(static_cast<int64_t>(extra)) +
                      " entry lines beyond its " + int_to_str(static_cast<int64_t>(n)) + " buttons were ignored"));
  return true;
}

void CustomSetupPage::CustLoadBtnClick() {
  const QStringList chosen = dialogs().open_file_names(window(), layout_dialog(open_dialog_filters()));
  // Only the first chosen file is loaded. update_requested is emitted even when the dialog is
  // cancelled or the load fails.
  if (!chosen.isEmpty()) LOADCUSTOMBUTTONSLIST(ustr(chosen.constFirst()));
  emit update_requested();
}

void CustomSetupPage::CustSaveBtnClick() {
  const ButtonLayout l = layout();
  // A double quote cannot be stored: such a file would read back as something else.
  if (const std::string problem = button_layout_problem(l); !problem.empty()) {
    show_message(qstr(problem + "; nothing was saved"));
    return;
  }
  const std::string path = ustr(dialogs().save_file_name(window(), layout_dialog(save_dialog_filters())));
  // An empty path means the dialog was cancelled.
  if (path.empty()) return;
  if (!write_lines(path, button_layout_lines(l))) show_message(qstr("Could not save " + path));
}

void CustomSetupPage::CustUpdateBtnClick() { emit update_requested(); }

// Both size handlers send the width and height together, so the button grid always gets the full
// size.
void CustomSetupPage::CustWidthSpinEditChange() { emit button_size_changed(button_width(), button_height()); }
void CustomSetupPage::CustHeightSpinEditChange() { emit button_size_changed(button_width(), button_height()); }

void CustomSetupPage::CustRowsSpinEditChange() {
  // The table is reshaped before the signal, so the Custom tab sees entries that match the new
  // shape when it reshapes its grid.
  shape_entries();
  emit shape_changed();
}

void CustomSetupPage::CustColsSpinEditChange() {
  shape_entries();
  emit shape_changed();
}

} // namespace cuebench
