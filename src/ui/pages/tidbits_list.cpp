// The Tidbits page, its list: the toolbar, the rows and their menu, cabinet files
// and archives.
#include "ui/pages/tidbits_page.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "files/cabinet_files.h"
#include "files/file_paths.h"
#include "files/tidbit_text.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/text_files.h"
#include "ui/flow_layout.h"
#include "ui/qt_strings.h"
#include "ui/string_grid.h"
#include "ui/window_state.h"

namespace cuebench {

namespace {

// Builds the message shown when a cabinet path is missing or cannot be read, for example "Cabinet
// file /x/a.cot does not exist".
QString cabinet_missing(const std::string& path) { return qstr("Cabinet file " + path + " does not exist"); }

// Puts a line feed between each two problems and shows them all in one message, so {"a","b"} shows
// "a\nb"; an empty list shows nothing at all.
void report_problems(const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  std::string text;
  for (const std::string& p : problems) text += (text.empty() ? "" : "\n") + p;
  show_message(qstr(text));
}

// The folder archives are unpacked into: the tidbit folder, never the root folder.
std::string import_folder() {
  // An empty TIDBITDIR, or exactly "/", falls back to tidbit_folder(""); any other folder gets a
  // trailing slash so that callers can append a file name, as import_archive does.
  if (TIDBITDIR.empty() || TIDBITDIR == "/") return tidbit_folder("");
  return with_trailing_slash(TIDBITDIR);
}

// Draws "..." centred on a transparent 16 by 16 pixmap, so the cell's button needs no icon file.
QIcon ellipsis_icon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("..."));
  return QIcon(pixmap);
}

// The Filename cell's editor: a line edit with an ellipsis button at its end.
class FilenameDelegate final : public QStyledItemDelegate {
public:
  // clicked receives the grid's 1-based row of the edited cell, not the model's 0-based row.
  FilenameDelegate(std::function<void(int row)> clicked, QObject* parent)
      : QStyledItemDelegate(parent), clicked_(std::move(clicked)) {}

  // A new line edit is made for each edit session. The trailing action serves as the button, and
  // its connection uses the edit as context, so Qt drops the connection when the editor is
  // destroyed.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    QAction* button = edit->addAction(ellipsis_icon(), QLineEdit::TrailingPosition);
    button->setObjectName("TidbitsStringGridEditButton");
    button->setToolTip(QObject::tr("Save the tidbit to a file"));
    // A persistent index follows the cell if rows move while the editor is open, and turns invalid
    // if the row is removed; the handler checks for that first.
    const QPersistentModelIndex cell(index);
    QObject::connect(button, &QAction::triggered, edit, [this, edit, cell] {
      if (!cell.isValid()) return;
      // Model rows start at 0 while the page's grid rows start at 1, so model row 2 is passed on
      // as row 3.
      clicked_(cell.row() + 1);
      // The cell may have got a file; the open editor must not write its old text back.
      edit->setText(cell.data(Qt::EditRole).toString());
    });
    return edit;
  }

private:
  // The page's handler for the button, called with the 1-based row.
  std::function<void(int row)> clicked_;
};

} // namespace

// Puts the toolbar above a horizontal splitter, with the list on the left and the editor on the
// right. build_list_menu must come after build_list because it attaches to TidbitsStringGrid.
// clear_list runs last, so the page starts with min_tb_ rows, row 1 selected and an empty editor.
TidbitsPage::TidbitsPage(QWidget* parent) : Page(parent) {
  setObjectName("TidbitsTabSheet");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  layout->addWidget(build_toolbar());

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setObjectName("TidbitsSplitter");
  splitter->setChildrenCollapsible(false);
  splitter->addWidget(build_list());
  splitter->addWidget(build_editor());
  // With stretch factors 3 and 2, the list takes three fifths of any extra width and the editor
  // two fifths.
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  layout->addWidget(splitter, 1);
  build_list_menu();

  clear_list();
}

QWidget* TidbitsPage::build_toolbar() {
  // Its groups wrap onto a second row where the window is too narrow for one.
  TidbitToolBar = new QWidget(this);
  TidbitToolBar->setObjectName("TidbitToolBar");
  auto* flow = new FlowLayout(TidbitToolBar, 12, 0);

  // tool_button parents each button to TidbitToolBar, so the toolbar widget has to exist before
  // these calls.
  QToolButton* load = tool_button("LoadToolButton", tr("Load"), tr("Load a tidbit to current location"));
  QToolButton* load_cab = tool_button("LoadCabToolButton", tr("Load Cab"), tr("Load a cabinet of tidbits"));
  QToolButton* save = tool_button("SaveToolBtn", tr("Save"), tr("Save current tidbit"));
  QToolButton* save_cab = tool_button("SaveCabToolBtn", tr("Save Cab"), tr("Save a cabinet of tidbits"));
  QToolButton* send = tool_button("ToXairToolButton", tr("->X-Air"), tr("Send tidbit to X-Air"));
  QToolButton* convert = tool_button("ConvertToolButton", tr("Convert"), tr("Convert tidbit to snippet"));
  QToolButton* up = tool_button("MoveUpToolBtn", tr("Move"), tr("Move tidbit up the list"));
  up->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  QToolButton* down = tool_button("MoveDownToolBtn", tr("Move"), tr("Move tidbit down the list"));
  down->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  QToolButton* ins = tool_button("InsToolBtn", tr("Insert"), tr("Insert a blank line to list"));
  QToolButton* del = tool_button("DelToolBtn", tr("Remove"), tr("Remove tidbit from list"));
  QToolButton* add = tool_button("AddToolBtn", tr("Add"), tr("Add a blank line to the end of the list"));
  QToolButton* clear = tool_button("ClearListToolBtn", tr("Clear"), tr("Clear the list completely"));
  // There are three groups: file actions, send and convert, and list editing; each group wraps as
  // a whole.
  flow->add_group({load, load_cab, save, save_cab});
  flow->add_group({send, convert});
  flow->add_group({up, down, ins, del, add, clear});

  // Connects a button's click to a pointer to a member handler, run inside guarded; this one
  // lambda wires all twelve buttons below.
  auto on = [this](QToolButton* b, void (TidbitsPage::*handler)()) {
    connect(b, &QToolButton::clicked, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
  };
  on(load, &TidbitsPage::LoadToolButtonClick);
  on(load_cab, &TidbitsPage::LoadCabToolButtonClick);
  on(save, &TidbitsPage::SAVETIDBIT);
  on(save_cab, &TidbitsPage::SaveCabToolBtnClick);
  on(send, &TidbitsPage::ToXairToolButtonClick);
  on(convert, &TidbitsPage::ConvertToolButtonClick);
  on(up, &TidbitsPage::MoveUpToolBtnClick);
  on(down, &TidbitsPage::MoveDownToolBtnClick);
  on(ins, &TidbitsPage::InsToolBtnClick);
  on(del, &TidbitsPage::DelToolBtnClick);
  on(add, &TidbitsPage::AddToolBtnClick);
  on(clear, &TidbitsPage::ClearListToolBtnClick);
  return TidbitToolBar;
}

StringGrid* TidbitsPage::build_list() {
  // The headers are listed in Section, Tidbit, Filename order; widths 70 and 110 go to the first
  // two view columns.
  TidbitsStringGrid = new StringGrid({tr("Section"), tr("Tidbit"), tr("Filename")}, this);
  TidbitsStringGrid->setObjectName("TidbitsStringGrid");
  TidbitsStringGrid->setColumnWidth(0, 70);
  TidbitsStringGrid->setColumnWidth(1, 110);
  TidbitsStringGrid->setMinimumWidth(160);
  // The grid reports the row it left and the row it entered. hand_row_to_editor settles the left
  // row's text before the entered row's file is shown.
  TidbitsStringGrid->on_row_changed = [this](int from, int to) { guarded([&] { hand_row_to_editor(from, to); }); };
  // The page's column constants count from 1 while Qt view columns count from 0, hence
  // FILENAME_COL - 1.
  TidbitsStringGrid->setItemDelegateForColumn(
      FILENAME_COL - 1, new FilenameDelegate(
                            [this](int row) { guarded([&] { TidbitsStringGridEditButtonClick(row); }); }, this));
  return TidbitsStringGrid;
}

// Builds the list's right-click menu; its actions go through guarded in the same way as the
// toolbar buttons.
void TidbitsPage::build_list_menu() {
  TidbitListPopupMenu = new QMenu(this);
  TidbitListPopupMenu->setObjectName("TidbitListPopupMenu");
  auto item = [this](const char* name, const QString& text, void (TidbitsPage::*handler)()) {
    QAction* a = TidbitListPopupMenu->addAction(text);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
  };
  item("MoveUpMenuItem", tr("MoveUp"), &TidbitsPage::MoveUpMenuItemClick);
  item("MoveDownMenuItem", tr("Move Down"), &TidbitsPage::MoveDownMenuItemClick);
  item("InsertMenuItem", tr("Insert"), &TidbitsPage::InsertMenuItemClick);
  item("RemoveMenuItem", tr("Remove"), &TidbitsPage::RemoveMenuItemClick);
  item("AddMenuItem", tr("Add"), &TidbitsPage::AddMenuItemClick);
  item("ClearListMenuItem", tr("Clear List"), &TidbitsPage::ClearListMenuItemClick);
  // With CustomContextMenu the grid emits customContextMenuRequested with a point relative to the
  // viewport; that point is mapped to screen coordinates for popup.
  TidbitsStringGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TidbitsStringGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    TidbitListPopupMenu->popup(TidbitsStringGrid->viewport()->mapToGlobal(at));
  });
}

// Each button is auto-raised with its text beside a 14 by 14 icon; in this toolbar only the two
// Move buttons get icons.
QToolButton* TidbitsPage::tool_button(const char* name, const QString& text, const QString& hint) {
  auto* b = new QToolButton(TidbitToolBar);
  b->setObjectName(name);
  b->setText(text);
  b->setToolTip(hint);
  b->setAutoRaise(true);
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  b->setIconSize(QSize(14, 14));
  return b;
}

// Converts the Filename cell to std::string; an empty result means the row has no file.
std::string TidbitsPage::filename(int row) const { return ustr(TidbitsStringGrid->cell(row, FILENAME_COL)); }

int TidbitsPage::selected_row() const { return TidbitsStringGrid->current_row(); }

int TidbitsPage::row_count() const { return TidbitsStringGrid->data_rows(); }

std::string TidbitsPage::title(int row) const { return ustr(TidbitsStringGrid->cell(row, TIDBIT_COL)); }

// Returns one entry per data row, in row order and including empty names, so index k holds row k +
// 1.
std::vector<std::string> TidbitsPage::file_names() const {
  std::vector<std::string> names;
  for (int r = 1; r <= row_count(); ++r) names.push_back(filename(r));
  return names;
}

// Takes a snapshot of every row as a section, tidbit and filename triple; cabinet_text,
// export_cabinet_archive and command_analysis all read this snapshot.
std::vector<CabinetRow> TidbitsPage::cabinet_rows() const {
  std::vector<CabinetRow> rows;
  const StringGrid* g = TidbitsStringGrid;
  rows.reserve(static_cast<size_t>(g->data_rows()));
  for (int r = 1; r <= g->data_rows(); ++r)
    rows.push_back({ustr(g->cell(r, SECTION_COL)), ustr(g->cell(r, TIDBIT_COL)), ustr(g->cell(r, FILENAME_COL))});
  return rows;
}

// Invalid rows are ignored. The grid moves first, and hand_row_to_editor may move it back to
// before if the text being left is not given up.
void TidbitsPage::select_row(int row) {
  if (!TidbitsStringGrid->valid_row(row)) return;
  const int before = selected_row();
  TidbitsStringGrid->set_current_row(row);
  hand_row_to_editor(before, row);
}

// At the last row nothing happens; the selection does not wrap.
void TidbitsPage::select_next_row() {
  const int s = selected_row();
  if (s < row_count()) select_row(s + 1);
}

// Stops at row 1; with no selection (row 0) nothing happens either.
void TidbitsPage::select_previous_row() {
  const int s = selected_row();
  if (s > 1) select_row(s - 1);
}

// Replaces all rows with min_tb_ new ones and empties the editor without asking. Callers that must
// keep unsaved text settle it first, as ClearListToolBtnClick does.
void TidbitsPage::clear_list() {
  TidbitsStringGrid->reset_rows(min_tb_);
  TidbitsStringGrid->set_current_row(1);
  empty_editor();
}

// Reads the cabinet as text, parses it into rows and writes them from the selected row down.
// Example: with row 3 selected and 4 parsed rows, the grid is reset to max(min_tb_, 8) rows, the
// cabinet fills rows 3 to 6, and rows 7 and 8 stay empty.
void TidbitsPage::LOADCABINET(const std::string& path) {
  if (path.empty()) return;
  std::string text;
  if (!file_exists(path) || !read_whole_file(path, text)) {
    show_message(cabinet_missing(path));
    return;
  }
  // A selection of 0 or less starts the cabinet at row 1.
  const int s = std::max(selected_row(), 1);
  // CURRCAB keeps only the file name, which SaveCabToolBtnClick offers as the default name.
  CURRCAB = file_name_of(path);
  const std::vector<CabinetRow> rows = parse_cabinet(text);
  const int n = static_cast<int>(rows.size());
  // Two empty rows follow the loaded ones, and never fewer rows than a new list has.
  TidbitsStringGrid->reset_rows(std::max(min_tb_, s + n + 1));
  for (int k = 0; k < n; ++k) {
    const CabinetRow& r = rows[static_cast<size_t>(k)];
    TidbitsStringGrid->set_cell(s + k, SECTION_COL, qstr(r.section));
    TidbitsStringGrid->set_cell(s + k, TIDBIT_COL, qstr(r.tidbit));
    TidbitsStringGrid->set_cell(s + k, FILENAME_COL, qstr(r.filename));
  }
  // The old list is gone: nothing in the editor is saved into the new list's files.
  TidbitsStringGrid->set_current_row(1);
  hand_row_to_editor(0, 1);
}

// If the default file is missing, CURRCAB is cleared and the list is left as it is. Otherwise row
// 1 is selected first, so the cabinet fills the list from the top.
void TidbitsPage::load_default_cabinet(const std::string& path) {
  if (!file_exists(path)) {
    CURRCAB.clear();
    return;
  }
  CURRCAB = file_name_of(path);
  TidbitsStringGrid->set_current_row(1);
  LOADCABINET(path);
}

// If the user cancels the question about typed text, no cabinet is loaded.
void TidbitsPage::load_chosen_cabinet(const std::string& path) {
  if (may_leave_text()) LOADCABINET(path);
}

// CURRCAB takes the full path before the write, so even a failed write changes the default name in
// the next save dialog.
void TidbitsPage::SAVECABINET(const std::string& path) {
  CURRCAB = path;
  std::string error;
  if (!write_whole_file(path, cabinet_text(cabinet_rows()), &error)) report_save_failure(path, error);
}

// If the archive cannot be written, the error is shown and the per-row problems are not; after a
// successful write the problems are shown, if there are any.
void TidbitsPage::EXPORTTOZIP(const std::string& path) {
  std::vector<std::string> problems;
  std::string error;
  if (!export_cabinet_archive(cabinet_rows(), path, problems, error)) {
    report_save_failure(path, error);
    return;
  }
  report_problems(problems);
}

void TidbitsPage::EXPORTTOCSV(const std::string& path) {
  // The tidbit in the editor is saved as the selection leaves it; the files are then
  // read as they are on disk, and row 1 ends selected.
  const int before = selected_row();
  TidbitsStringGrid->set_current_row(1);
  hand_row_to_editor(before, 1);
  // Each row is loaded in turn for the analysis, so each gets its file's title, as a
  // selection gives it; the analysis names the tidbits by those titles.
  for (int r = 1; r <= row_count(); ++r) {
    std::string data;
    const std::string f = filename(r);
    if (!f.empty() && file_exists(f) && read_whole_file(f, data))
      TidbitsStringGrid->set_cell(r, TIDBIT_COL, qstr(tidbit_title(first_line(text_lines(data)))));
  }
  // The problems are shown even when the analysis file could not be written.
  std::vector<std::string> problems;
  const std::string text = command_analysis(cabinet_rows(), problems);
  std::string error;
  if (!write_whole_file(path, text, &error)) report_save_failure(path, error);
  report_problems(problems);
}

// Returns the path of the unpacked cabinet, or an empty string when the archive cannot be read;
// LOADCABINET returns at once on an empty path. Example: "/x/show.zip" becomes "show.cot" inside
// import_folder().
std::string TidbitsPage::import_archive(const std::string& path) {
  std::string bytes, error;
  ArchiveContents contents;
  if (!read_whole_file(path, bytes) || !read_zip(bytes, contents, error)) {
    show_message(qstr("Archive " + path + " cannot be read" + (error.empty() ? "" : ": " + error)));
    return {};
  }
  const std::string folder = import_folder();
  // mkpath also creates missing parent folders and succeeds when the folder already exists.
  QDir().mkpath(qstr(folder));
  const std::string cabinet_name = file_name_of(change_file_ext(path, ".cot"));
  report_problems(unpack_cabinet_archive(std::move(contents), folder, cabinet_name));
  return folder + cabinet_name;
}

// Puts the first chosen file in the selected row and each further file in the next row, appending
// rows at the end. Example: 5 rows with row 4 selected and 3 files gives rows 4, 5 and a new row
// 6.
void TidbitsPage::LoadToolButtonClick() {
  if (!may_leave_text()) return; // the files loaded replace the editor's text
  FileDialogRequest request = tidbit_dialog(open_dialog_filters(), "Tidbits (*.tid)", "tid");
  request.multiple = true;
  const QStringList chosen = dialogs().open_file_names(window(), request);
  if (chosen.isEmpty()) return;
  StringGrid* g = TidbitsStringGrid;
  // With no valid selection, row 1 is used; in an empty list it is created first.
  if (!g->valid_row(g->current_row())) {
    if (g->data_rows() == 0) g->append_row();
    g->set_current_row(1);
  }
  for (qsizetype k = 0; k < chosen.size(); ++k) {
    int r = g->current_row();
    if (k > 0) {
      // More files than rows below the selection: the list grows.
      if (r == g->data_rows()) g->append_row();
      g->set_current_row(++r);
    }
    g->set_cell(r, FILENAME_COL, chosen[k]);
    // LOADTIDBITFILE writes the title into the selected row, which is why row r is made current
    // before it is called.
    LOADTIDBITFILE(ustr(chosen[k]));
  }
  const int last = g->current_row();
  // The selection moves one row past the last file loaded, so that a following load goes on from
  // there; at the last row it stays.
  if (last < g->data_rows()) g->set_current_row(last + 1);
  // The editor shows the selected row, whatever that holds.
  hand_row_to_editor(0, g->current_row());
}

// Only the first chosen file is used.
void TidbitsPage::LoadCabToolButtonClick() {
  if (!may_leave_text()) return; // the new list replaces the row and the editor's text
  const QStringList chosen =
      dialogs().open_file_names(window(), tidbit_dialog(open_dialog_filters(), "Cabinets (*.cot)", "cot"));
  if (chosen.isEmpty()) return;
  std::string path = ustr(chosen.constFirst());
  // Whatever the case of its extension, an archive is unpacked, never read as text.
  if (lower_str(file_ext_of(path)) == ".zip") path = import_archive(path);
  LOADCABINET(path);
}

// The chosen extension decides the format: .zip writes an archive, .csv writes the command
// analysis, and .cot writes cabinet text; any other extension writes nothing.
void TidbitsPage::SaveCabToolBtnClick() {
  FileDialogRequest request = tidbit_dialog(save_dialog_filters(), "Cabinets (*.cot)", "cot");
  request.file_name = qstr(CURRCAB);
  const std::string chosen = ustr(dialogs().save_file_name(window(), request));
  if (chosen.empty()) return;
  const std::string ext = file_ext_of(chosen);
  if (ext == ".zip") {
    // The default name offered by the next save dialog is the archive's path with .cot.
    CURRCAB = change_file_ext(chosen, ".cot");
    EXPORTTOZIP(chosen);
  } else if (ext == ".csv") {
    EXPORTTOCSV(chosen);
  } else if (ext == ".cot") {
    SAVECABINET(chosen);
  }
}

void TidbitsPage::MoveUpToolBtnClick() {
  const int s = selected_row();
  // With row 1 selected, or no row selected, nothing moves.
  if (s <= 1) return;
  TidbitsStringGrid->swap_rows(s, s - 1);
  TidbitsStringGrid->set_current_row(s - 1); // the editor's tidbit moved with its row
}

void TidbitsPage::MoveDownToolBtnClick() {
  const int s = selected_row();
  // With no row selected, or the last row selected, nothing moves.
  if (s < 1 || s >= TidbitsStringGrid->data_rows()) return;
  TidbitsStringGrid->swap_rows(s, s + 1);
  TidbitsStringGrid->set_current_row(s + 1);
}

void TidbitsPage::InsToolBtnClick() {
  const int s = selected_row();
  // With no row selected, no row is inserted.
  if (s < 1) return;
  // The selection stays with the tidbit the editor shows, now one row down.
  TidbitsStringGrid->insert_row(s);
  TidbitsStringGrid->set_current_row(s + 1);
}

// The selected row's text is settled before the row goes. Afterwards the same index is selected,
// or the new last row if the last row was removed: deleting row 5 of 5 selects row 4.
void TidbitsPage::DelToolBtnClick() {
  const int s = selected_row();
  if (s < 1) return;
  if (!hand_row_to_editor(s, 0)) return; // its unsaved tidbit stays
  TidbitsStringGrid->delete_row(s);
  const int next = std::min(s, TidbitsStringGrid->data_rows());
  TidbitsStringGrid->set_current_row(next);
  hand_row_to_editor(0, next);
}

// Appends an empty row; the selection and the editor are left alone.
void TidbitsPage::AddToolBtnClick() { TidbitsStringGrid->append_row(); }

// If the user cancels saving the selected row's text, the list is not cleared.
void TidbitsPage::ClearListToolBtnClick() {
  if (!hand_row_to_editor(selected_row(), 0)) return;
  clear_list();
}

// The dialog opens in TIDBITDIR, with the given filters, preselected filter and default suffix.
FileDialogRequest TidbitsPage::tidbit_dialog(QStringList filters, const char* selected, const char* suffix) {
  FileDialogRequest r;
  r.filters = std::move(filters);
  r.selected_filter = QString::fromLatin1(selected);
  r.default_suffix = QString::fromLatin1(suffix);
  r.directory = qstr(TIDBITDIR);
  return r;
}

// Returns an empty string when there are no lines, so header checks on an empty editor see "".
std::string TidbitsPage::first_line(const std::vector<std::string>& lines) {
  return lines.empty() ? std::string() : lines.front();
}

} // namespace cuebench
