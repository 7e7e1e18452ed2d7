/*
 * Builds and runs the OSC command-list editor: a wrapping bar with a find box and buttons above a
 * StringGrid of addresses, plus two single-shot timers. The table is filled from, and written back
 * to, the file that the attached Setup page names, through parse_command_list and
 * command_list_text. Every change is announced by commands_changed in one of two ways. Edits made
 * by the page's own code run inside changing, which sets batch_ to hold back the model's notices
 * and then emits once. Edits made in the table itself reach table_changed, which starts the
 * zero-interval notice_ timer, so a burst of model signals yields one emission. Timer1 keeps the
 * "Saved" label up for a second after a successful save.
 */
#include "ui/pages/cmd_editor_page.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

#include "link/text_files.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/flow_layout.h"
#include "ui/pages/setup_page.h"
#include "ui/qt_strings.h"
#include "ui/string_grid.h"

namespace cuebench {

namespace {

// Until a list is loaded.
QStringList default_titles() {
  return {QStringLiteral("Command"), QStringLiteral("Type"), QStringLiteral("Value"), QStringLiteral("Range"),
          QStringLiteral("Description")};
}

} // namespace

// The header's sections count from 0 while the grid's sort_rows counts columns from 1, so a click
// on the first title (section 0) sorts by column 1, the address.
CmdEditorPage::CmdEditorPage(QWidget* parent) : Page(parent) {
  setObjectName("CmdEditTabSheet");
  auto* layout = new QVBoxLayout(this);
  // The find edit and the buttons wrap onto two rows where one is too narrow for them.
  auto* bar = new QWidget(this);
  auto* flow = new FlowLayout(bar, 12, 4);
  FindEditBtn = named_edit(bar, "FindEditBtn", tr("Find a command"));
  FindEditBtn->setMaximumWidth(220);
  keep_room_for_text(FindEditBtn);
  FindEditBtnButton = new QToolButton(bar);
  FindEditBtnButton->setObjectName("FindEditBtnButton");
  FindEditBtnButton->setText(tr("F"));
  FindEditBtnButton->setToolTip(tr("Find a command"));
  InsCmdBtn = named_button(bar, "InsCmdBtn", tr("Insert"), tr("Insert a blank line at current location"));
  DelCmdBtn = named_button(bar, "DelCmdBtn", tr("Delete"), tr("Delete current command from editor"));
  SortBtn = named_button(bar, "SortBtn", tr("Sort List"), tr("Sort list by command"));
  SaveEditBtn = named_button(bar, "SaveEditBtn", tr("Save"), tr("Save command list to a file"));
  SaveLabel = new QLabel(tr("Saved"), bar);
  SaveLabel->setObjectName("SaveLabel");
  SaveLabel->hide();
  flow->add_group({FindEditBtn, FindEditBtnButton});
  flow->add_group({InsCmdBtn, DelCmdBtn, SortBtn, SaveEditBtn, SaveLabel}, 6);
  layout->addWidget(bar);

  OscCmdStringGrid = new StringGrid(default_titles(), this);
  OscCmdStringGrid->setObjectName("OscCmdStringGrid");
  OscCmdStringGrid->set_auto_add_rows(true);
  OscCmdStringGrid->setColumnWidth(0, 220);
  OscCmdStringGrid->setColumnWidth(1, 50);
  OscCmdStringGrid->setColumnWidth(2, 90);
  OscCmdStringGrid->setColumnWidth(3, 140);
  layout->addWidget(OscCmdStringGrid, 1);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setSingleShot(true);
  // The time the "Saved" label stays visible after a save.
  Timer1->setInterval(1000);
  notice_ = new QTimer(this);
  notice_->setSingleShot(true);
  // A zero interval fires once control returns to the event loop, so every model signal raised by
  // one edit lands before the single notice goes out.
  notice_->setInterval(0);
  connect(notice_, &QTimer::timeout, this, &CmdEditorPage::commands_changed);

  // Every button, the find box and Timer1 reach their handler through guarded.
  connect(FindEditBtnButton, &QToolButton::clicked, this, [this] { guarded([this] { FindEditBtnButtonClick(); }); });
  connect(FindEditBtn, &QLineEdit::editingFinished, this, [this] { guarded([this] { FindEditBtnEditingDone(); }); });
  connect(InsCmdBtn, &QPushButton::clicked, this, [this] { guarded([this] { InsCmdBtnClick(); }); });
  connect(DelCmdBtn, &QPushButton::clicked, this, [this] { guarded([this] { DelCmdBtnClick(); }); });
  connect(SortBtn, &QPushButton::clicked, this, [this] { guarded([this] { SortBtnClick(); }); });
  connect(SaveEditBtn, &QPushButton::clicked, this, [this] { guarded([this] { SaveEditBtnClick(); }); });
  connect(Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });
  // A click on a column title sorts by that column.
  connect(OscCmdStringGrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int section) { changing([&] { OscCmdStringGrid->sort_rows(section + 1); }); });

  // Every change of the table, however it came, reaches the Testing page's address box.
  QAbstractItemModel* model = OscCmdStringGrid->model();
  // These signals also fire for changes made inside changing, but table_changed ignores them there
  // because batch_ is set.
  connect(model, &QAbstractItemModel::dataChanged, this, &CmdEditorPage::table_changed);
  connect(model, &QAbstractItemModel::rowsInserted, this, &CmdEditorPage::table_changed);
  connect(model, &QAbstractItemModel::rowsRemoved, this, &CmdEditorPage::table_changed);
  connect(model, &QAbstractItemModel::rowsMoved, this, &CmdEditorPage::table_changed);
  connect(model, &QAbstractItemModel::layoutChanged, this, &CmdEditorPage::table_changed);
  connect(model, &QAbstractItemModel::modelReset, this, &CmdEditorPage::table_changed);
}

// The table empties itself as it goes: that is no change to announce any more.
CmdEditorPage::~CmdEditorPage() { OscCmdStringGrid->model()->disconnect(this); }

template <class F>
void CmdEditorPage::changing(F&& change) {
  // std::exchange keeps the earlier flag, so nested calls work: an inner call restores true and
  // returns without emitting, and only the outermost call announces, once.
  const bool before = std::exchange(batch_, true);
  std::forward<F>(change)();
  batch_ = before;
  if (batch_) return;
  // A deferred notice may already be pending from an earlier direct edit; stopping it keeps this
  // change from being announced twice.
  notice_->stop();
  emit commands_changed();
}

void CmdEditorPage::table_changed() {
  // When notice_ is already pending, its single emission covers this change too.
  if (!batch_ && !notice_->isActive()) notice_->start();
}

// Without an attached Setup page the path is empty. A missing or unreadable file returns before
// the table is touched. Otherwise the titles, the row count and every cell are replaced inside one
// changing call, so listeners hear of the load once.
void CmdEditorPage::LOADCMDEDITOR() {
  const std::string path = setup_ ? setup_->cmd_list_file() : std::string();
  std::string text;
  if (!file_exists(path) || !read_whole_file(path, text)) return;
  const CommandList list = parse_command_list(text);
  changing([&] {
    StringGrid* g = OscCmdStringGrid;
    QStringList titles;
    for (const std::string& t : list.titles) titles << qstr(t);
    g->setHorizontalHeaderLabels(titles);
    g->reset_rows(static_cast<int>(list.rows.size()));
    // The grid counts data rows and columns from 1 and the list from 0, so grid row 1, column 1
    // takes rows[0][0].
    for (int r = 1; r <= g->data_rows(); ++r) {
      const CommandListRow& row = list.rows[static_cast<size_t>(r - 1)];
      for (int c = 1; c <= COMMAND_LIST_COLUMNS; ++c) g->set_cell(r, c, qstr(row[static_cast<size_t>(c - 1)]));
    }
  });
}

// The reverse of the load mapping. A column with no header item gets an empty title, and the list
// gets one row for each data row of the grid.
CommandList CmdEditorPage::command_list() const {
  const StringGrid* g = OscCmdStringGrid;
  CommandList list;
  for (int c = 1; c <= COMMAND_LIST_COLUMNS; ++c) {
    const QTableWidgetItem* title = g->horizontalHeaderItem(c - 1);
    list.titles[static_cast<size_t>(c - 1)] = title ? ustr(title->text()) : std::string();
  }
  list.rows.resize(static_cast<size_t>(g->data_rows()));
  for (int r = 1; r <= g->data_rows(); ++r)
    for (int c = 1; c <= COMMAND_LIST_COLUMNS; ++c)
      list.rows[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] = ustr(g->cell(r, c));
  return list;
}

void CmdEditorPage::find_command(const QString& text) {
  // An empty text would be found in every address and select row 1, so it does nothing.
  if (text.isEmpty()) return;
  const QString wanted = text.toUpper();
  for (int r = 1; r <= OscCmdStringGrid->data_rows(); ++r) {
    // The match is case-blind and the first hit from the top wins. For example, "mix" selects the
    // first row whose address holds "MIX", "Mix" or "mix".
    if (OscCmdStringGrid->cell(r, 1).toUpper().contains(wanted)) {
      OscCmdStringGrid->set_current_row(r);
      return;
    }
  }
}

void CmdEditorPage::FindEditBtnButtonClick() { find_command(FindEditBtn->text()); }

void CmdEditorPage::FindEditBtnEditingDone() { find_command(FindEditBtn->text()); }

void CmdEditorPage::InsCmdBtnClick() {
  // With no row selected (current_row below 1), the blank row goes in at row 1. The row number is
  // fixed before inserting, so the selection lands on the new blank row.
  const int row = OscCmdStringGrid->current_row() < 1 ? 1 : OscCmdStringGrid->current_row();
  changing([&] { OscCmdStringGrid->insert_row(row); });
  OscCmdStringGrid->set_current_row(row);
}

void CmdEditorPage::DelCmdBtnClick() {
  const int row = OscCmdStringGrid->current_row();
  // With nothing selected, nothing is deleted and nothing is announced.
  if (row >= 1) changing([&] { OscCmdStringGrid->delete_row(row); });
}

void CmdEditorPage::SortBtnClick() {
  // Sorts by column 1, the address, as a click on its title does.
  changing([&] { OscCmdStringGrid->sort_rows(1); });
}

void CmdEditorPage::SaveEditBtnClick() {
  const std::string path = setup_ ? setup_->cmd_list_file() : std::string();
  std::string error;
  // A failed write leaves the old file as it was; the table keeps the user's work.
  if (!write_whole_file(path, command_list_text(command_list()), &error)) {
    report_save_failure(path, error);
    return;
  }
  // Reached only after a successful write. Starting the timer again while it runs restarts it, so
  // the label stays a full second after the latest save.
  Timer1->start();
  Timer1StartTimer();
}

void CmdEditorPage::Timer1StartTimer() { SaveLabel->show(); }

void CmdEditorPage::Timer1Timer() {
  // Stopping the single-shot timer here changes nothing further; the label is simply hidden.
  SaveLabel->hide();
  Timer1->stop();
}

} // namespace cuebench
