/*
 * Shows a list of tidbit files on the left (StringGrid rows counted from 1, with Section, Tidbit
 * and Filename columns) and a plain-text editor on the right that holds the selected row's file.
 * Every change of the selected row goes through hand_row_to_editor: it writes a modified editor
 * back to the file the text came from, or asks what to do with text typed into a row without a
 * file, and then loads the new row's file. The fields modified_, editor_path_ and shown_text_
 * record how the editor's text relates to what was last loaded, and loading_ keeps a load from
 * counting as an edit. The toolbar and menus load and save single tidbits and whole cabinets (as
 * cabinet text, zip archive or csv analysis), find and replace text in the editor, convert a
 * tidbit into a snippet, and resolve a tidbit's lines before sending it to X-Air.
 */
#include "ui/pages/tidbits_page.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <optional>

#include "files/cabinet_files.h"
#include "files/file_paths.h"
#include "files/tidbit_text.h"
#include "files/zip_archive.h"
#include "language/scene_files.h"
#include "language/tidbit_files.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osctxrx.h"
#include "link/text_files.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/flow_layout.h"
#include "ui/pages/send_resolution.h"
#include "ui/pages/setup_page.h"
#include "ui/popup_form.h"
#include "ui/qt_strings.h"
#include "ui/settings.h"
#include "ui/string_grid.h"
#include "ui/window_state.h"

namespace cuebench {

namespace {

// Builds the text shown when LOADCABINET cannot find or read a cabinet path.
QString cabinet_missing(const std::string& path) { return qstr("Cabinet file " + path + " does not exist"); }

// Shows the problems in one message, joined by line feeds; an empty list shows no message.
void report_problems(const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  std::string text;
  for (const std::string& p : problems) text += (text.empty() ? "" : "\n") + p;
  show_message(qstr(text));
}

// The folder archives are unpacked into: the tidbit folder, never the root folder.
std::string import_folder() {
  // An empty TIDBITDIR or "/" is replaced by the tidbit folder; any other folder is given a
  // trailing slash so that a file name can be appended.
  if (TIDBITDIR.empty() || TIDBITDIR == "/") return tidbit_folder("");
  return with_trailing_slash(TIDBITDIR);
}

// Every dialog this file opens starts in TIDBITDIR; the suffix is passed on as given, with or
// without its dot.
FileDialogRequest dialog_request(QStringList filters, const char* selected, const char* suffix) {
  FileDialogRequest r;
  r.filters = std::move(filters);
  r.selected_filter = QString::fromLatin1(selected);
  r.default_suffix = QString::fromLatin1(suffix);
  r.directory = qstr(TIDBITDIR);
  return r;
}

// Returns an empty string for no lines, so is_tidbit_header and tidbit_title get "" for an empty
// editor.
std::string first_line(const std::vector<std::string>& lines) { return lines.empty() ? std::string() : lines.front(); }

// The lines as the editor's text: one line feed between two lines.
QString editor_text_of(const std::vector<std::string>& lines) {
  // Example: {"a","","b"} gives "a\n\nb", and an empty vector gives an empty text; no line feed
  // follows the last line, which is why SortAllMenuItemClick adds one itself.
  std::string joined;
  for (size_t k = 0; k < lines.size(); ++k) joined += (k > 0 ? "\n" : "") + lines[k];
  return qstr(joined);
}

// Draws "..." on a transparent 16 by 16 pixmap for the Filename cell's button.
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
  FilenameDelegate(std::function<void(int row)> clicked, QObject* parent)
      : QStyledItemDelegate(parent), clicked_(std::move(clicked)) {}

  // A new editor is made for each edit; its button connection uses the edit as context, so the
  // connection ends when the editor closes.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    QAction* button = edit->addAction(ellipsis_icon(), QLineEdit::TrailingPosition);
    button->setObjectName("TidbitsStringGridEditButton");
    button->setToolTip(QObject::tr("Save the tidbit to a file"));
    // The persistent index stays correct if rows shift and becomes invalid if the row is deleted.
    const QPersistentModelIndex cell(index);
    QObject::connect(button, &QAction::triggered, edit, [this, edit, cell] {
      if (!cell.isValid()) return;
      // Converts the model's 0-based row to the grid's 1-based row.
      clicked_(cell.row() + 1);
      // The cell may have got a file; the open editor must not write its old text back.
      edit->setText(cell.data(Qt::EditRole).toString());
    });
    return edit;
  }

private:
  std::function<void(int row)> clicked_;
};

} // namespace

// build_list_menu follows build_list because it uses TidbitsStringGrid; clear_list leaves min_tb_
// empty rows, row 1 selected and an empty editor.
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
  // Each group becomes one widget with a spacing-free horizontal layout, so the flow layout moves
  // a whole group to the next row and never splits one.
  auto group = [&](std::initializer_list<QToolButton*> buttons) {
    auto* g = new QWidget(TidbitToolBar);
    auto* h = new QHBoxLayout(g);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    for (QToolButton* b : buttons) h->addWidget(b);
    flow->addWidget(g);
  };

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
  group({load, load_cab, save, save_cab});
  group({send, convert});
  group({up, down, ins, del, add, clear});

  // One lambda connects every toolbar button to its member handler, each run inside guarded.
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
  TidbitsStringGrid = new StringGrid({tr("Section"), tr("Tidbit"), tr("Filename")}, this);
  TidbitsStringGrid->setObjectName("TidbitsStringGrid");
  TidbitsStringGrid->setColumnWidth(0, 70);
  TidbitsStringGrid->setColumnWidth(1, 110);
  TidbitsStringGrid->setMinimumWidth(160);
  // The grid reports the left row and the entered row, and the left row's text is handled before
  // the new file is shown.
  TidbitsStringGrid->on_row_changed = [this](int from, int to) { guarded([&] { hand_row_to_editor(from, to); }); };
  // View columns count from 0 and FILENAME_COL from 1.
  TidbitsStringGrid->setItemDelegateForColumn(
      FILENAME_COL - 1, new FilenameDelegate(
                            [this](int row) { guarded([&] { TidbitsStringGridEditButtonClick(row); }); }, this));
  return TidbitsStringGrid;
}

// The panel holds the find bar above the editor. The editor uses no line wrap and the system's
// fixed-width font, so a tidbit's lines show as they are in the file.
QWidget* TidbitsPage::build_editor() {
  auto* panel = new QWidget(this);
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(4);
  v->addWidget(build_find_bar(panel));
  TidbitMemo = new QPlainTextEdit(panel);
  TidbitMemo->setObjectName("TidbitMemo");
  TidbitMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  TidbitMemo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  TidbitMemo->setMinimumWidth(120);
  // Every change counts, the header writes and the send's rewrites included; showing
  // a file or nothing does not. Once set, the flag stays set.
  connect(TidbitMemo->document(), &QTextDocument::modificationChanged, this, [this](bool changed) {
    // loading_ is true only during show_tidbit's setPlainText, so loading or emptying the editor
    // never counts as an edit.
    if (changed && !loading_) modified_ = true;
  });
  v->addWidget(TidbitMemo, 1);
  build_editor_menu();
  return panel;
}

// Row 0 holds the Find edit and its button; row 1 holds the Replace edit, its button and the All
// box; only column 0 stretches.
QWidget* TidbitsPage::build_find_bar(QWidget* parent) {
  // Find above Replace: side by side they leave the edits no room in a narrow window.
  auto* bar = new QWidget(parent);
  auto* g = new QGridLayout(bar);
  g->setContentsMargins(0, 0, 0, 0);
  g->setSpacing(4);
  FindEdit = new QLineEdit(bar);
  FindEdit->setObjectName("FindEdit");
  FindEdit->setToolTip(tr("Find text in tidbit"));
  FindBtn = new QPushButton(tr("Find"), bar);
  FindBtn->setObjectName("FindBtn");
  ReplEdit = new QLineEdit(bar);
  ReplEdit->setObjectName("ReplEdit");
  ReplEdit->setToolTip(tr("Replace text in tidbit"));
  ReplBtn = new QPushButton(tr("Replace"), bar);
  ReplBtn->setObjectName("ReplBtn");
  ReplAllCheckBox = new QCheckBox(tr("All"), bar);
  ReplAllCheckBox->setObjectName("ReplAllCheckBox");
  ReplAllCheckBox->setToolTip(tr("Replace all"));
  // With auto-default off, neither button can become a default button that reacts to Enter.
  for (QPushButton* b : {FindBtn, ReplBtn}) b->setAutoDefault(false);
  for (QLineEdit* e : {FindEdit, ReplEdit}) keep_room_for_text(e);
  g->addWidget(FindEdit, 0, 0);
  g->addWidget(FindBtn, 0, 1);
  g->addWidget(ReplEdit, 1, 0);
  g->addWidget(ReplBtn, 1, 1);
  g->addWidget(ReplAllCheckBox, 1, 2);
  g->setColumnStretch(0, 1);
  connect(FindBtn, &QPushButton::clicked, this, [this] { guarded([this] { FindBtnClick(); }); });
  connect(ReplBtn, &QPushButton::clicked, this, [this] { guarded([this] { ReplBtnClick(); }); });
  return bar;
}

// Builds the editor's right-click menu; each item goes through guarded, and four of them show
// their key combinations.
void TidbitsPage::build_editor_menu() {
  TidbitEditorPopupMenu = new QMenu(this);
  TidbitEditorPopupMenu->setObjectName("TidbitEditorPopupMenu");
  auto item = [this](const char* name, const QString& text, QKeySequence keys, void (TidbitsPage::*handler)()) {
    QAction* a = TidbitEditorPopupMenu->addAction(text);
    a->setObjectName(name);
    // The editor's own keys do the same; the menu shows them.
    a->setShortcut(keys);
    // WidgetShortcut keeps the action's keys active only while the menu has focus, so a key press
    // in the editor is handled by the editor alone and not twice.
    a->setShortcutContext(Qt::WidgetShortcut);
    connect(a, &QAction::triggered, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
  };
  item("CutMenuItem", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), &TidbitsPage::CutMenuItemClick);
  item("CopyMenuItem", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), &TidbitsPage::CopyMenuItemClick);
  item("PasteMenuItem", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), &TidbitsPage::PasteMenuItemClick);
  item("SelectAllMenuItem", tr("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A), &TidbitsPage::SelectAllMenuItemClick);
  // Sort All, Undo and Clear editor have no key combinations.
  item("SortAllMenuItem", tr("Sort All"), {}, &TidbitsPage::SortAllMenuItemClick);
  item("UndoMenuItem", tr("Undo"), {}, &TidbitsPage::UndoMenuItemClick);
  item("ClearMenuItem", tr("Clear editor"), {}, &TidbitsPage::ClearMenuItemClick);
  TidbitMemo->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TidbitMemo, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    TidbitEditorPopupMenu->popup(TidbitMemo->viewport()->mapToGlobal(at));
  });
}

// Builds the list's right-click menu; it pops up where the grid was clicked.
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
  TidbitsStringGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TidbitsStringGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    TidbitListPopupMenu->popup(TidbitsStringGrid->viewport()->mapToGlobal(at));
  });
}

// Parents each button to TidbitToolBar, auto-raised, with its text beside a 14 by 14 icon.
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

std::string TidbitsPage::filename(int row) const { return ustr(TidbitsStringGrid->cell(row, FILENAME_COL)); }

int TidbitsPage::selected_row() const { return TidbitsStringGrid->current_row(); }

int TidbitsPage::row_count() const { return TidbitsStringGrid->data_rows(); }

std::string TidbitsPage::title(int row) const { return ustr(TidbitsStringGrid->cell(row, TIDBIT_COL)); }

// Index k holds row k + 1's file name, empty when the row has none; resolve_send_line gets this
// list.
std::vector<std::string> TidbitsPage::file_names() const {
  std::vector<std::string> names;
  for (int r = 1; r <= row_count(); ++r) names.push_back(filename(r));
  return names;
}

// Snapshot of every row, in row order, for saving, exporting and analysing.
std::vector<CabinetRow> TidbitsPage::cabinet_rows() const {
  std::vector<CabinetRow> rows;
  const StringGrid* g = TidbitsStringGrid;
  rows.reserve(static_cast<size_t>(g->data_rows()));
  for (int r = 1; r <= g->data_rows(); ++r)
    rows.push_back({ustr(g->cell(r, SECTION_COL)), ustr(g->cell(r, TIDBIT_COL)), ustr(g->cell(r, FILENAME_COL))});
  return rows;
}

// Returns false when the text of the row being left was not given up: its save failed or was
// cancelled, and that row is selected again. A leaving value of 0 or less skips the settling step,
// and a row value of 0 empties the editor, as DelToolBtnClick and ClearListToolBtnClick rely on.
bool TidbitsPage::hand_row_to_editor(int leaving, int row) {
  // Text typed into a row without file has nowhere to go by itself: the user decides.
  const bool left = leaving <= 0 || (typed_without_file(leaving) ? settle_typed_text(leaving)
                                                                 : TidbitsStringGridBeforeSelection(leaving));
  if (!left) {
    // The tidbit was not saved: it stays in the editor, its row selected.
    TidbitsStringGrid->set_current_row(leaving);
    return false;
  }
  TidbitsStringGridSelection(row);
  return true;
}

// Returns true when nothing needs writing. Example: a.tid from row 2 is loaded and then edited; on
// leaving row 2, f equals editor_path_, so the header takes row 2's title if it differs and the
// editor is written to a.tid.
bool TidbitsPage::TidbitsStringGridBeforeSelection(int row) {
  const std::string f = filename(row);
  // Only the file the text came from gets it: a row whose file could not be loaded
  // still shows the previous tidbit, which must not land in that row's file.
  if (!modified_ || f.empty() || f != editor_path_ || editor_lines().empty()) return true;
  // If the list's title differs from the header's title, the header is rewritten to the list's
  // title before the write, so here the list's title wins.
  if (title(row) != tidbit_title(first_line(editor_lines()))) put_header(title(row));
  return write_editor(f);
}

// Loads the row's file, or empties the editor for row 0 or a row without a file. A failed load
// shows a message and leaves both the editor and editor_path_ as they were.
void TidbitsPage::TidbitsStringGridSelection(int row) {
  const std::string f = filename(row);
  if (row > 0 && !f.empty()) LOADTIDBITFILE(f);
  else empty_editor();
  // Also when the file was missing and the editor kept its text.
  shown_text_ = TidbitMemo->toPlainText();
}

// True only for a valid row with no file whose editor text is non-empty and differs from what was
// last shown. Example: selecting an empty row records "" as shown_text_; typing "x" then makes
// this true.
bool TidbitsPage::typed_without_file(int row) const {
  if (!TidbitsStringGrid->valid_row(row) || !filename(row).empty()) return false;
  const QString text = TidbitMemo->toPlainText();
  return !text.isEmpty() && text != shown_text_;
}

// Discard lets the row go with its text unsaved; Cancel keeps the row; Save runs save_tidbit,
// which may ask for a title and a file name.
bool TidbitsPage::settle_typed_text(int row) {
  switch (dialogs().save_changes_box(window(), tr("Tidbit Editor"), tr("The tidbit has unsaved changes. Save them?"))) {
    case SaveChoice::discard: return true;
    case SaveChoice::cancel: return false;
    case SaveChoice::save: break;
  }
  // Save works on the selected row, which may already be the row the user chose.
  const int chosen = selected_row();
  TidbitsStringGrid->set_current_row(row);
  if (!save_tidbit()) return false;
  TidbitsStringGrid->set_current_row(chosen);
  return true;
}

// True when the selected row has no typed text without a file, or when the user has settled that
// text.
bool TidbitsPage::may_leave_text() {
  const int r = selected_row();
  return !typed_without_file(r) || settle_typed_text(r);
}

void TidbitsPage::select_row(int row) {
  if (!TidbitsStringGrid->valid_row(row)) return;
  const int before = selected_row();
  TidbitsStringGrid->set_current_row(row);
  hand_row_to_editor(before, row);
}

void TidbitsPage::select_next_row() {
  const int s = selected_row();
  if (s < row_count()) select_row(s + 1);
}

void TidbitsPage::select_previous_row() {
  const int s = selected_row();
  if (s > 1) select_row(s - 1);
}

void TidbitsPage::clear_list() {
  TidbitsStringGrid->reset_rows(min_tb_);
  TidbitsStringGrid->set_current_row(1);
  empty_editor();
}

// The editor's current text split into lines by text_lines, read fresh on every call.
std::vector<std::string> TidbitsPage::editor_lines() const { return text_lines(ustr(TidbitMemo->toPlainText())); }

// The index counts lines from 0, and an index past the last line does nothing. Only that line's
// text is replaced, its line end is kept, and the change is a normal edit that counts as a
// modification and can be undone.
void TidbitsPage::set_editor_line(int index, const std::string& line) {
  const QTextBlock block = TidbitMemo->document()->findBlockByNumber(index);
  if (!block.isValid()) return;
  QTextCursor c(block);
  c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  c.insertText(qstr(line));
}

// An empty last line takes the new text directly, so "a\n" plus "b" gives "a\nb", while "a" plus
// "b" gives "a\nb" through the added line feed.
void TidbitsPage::add_editor_line(const std::string& line) {
  QTextCursor c(TidbitMemo->document());
  c.movePosition(QTextCursor::End);
  // A text that ends with its line end has no last line to follow yet.
  c.insertText(qstr(c.block().text().isEmpty() ? line : "\n" + line));
}

// If the first line is already a header it is replaced; otherwise the header is inserted as a new
// first line. An empty document gets the header alone, with no line feed after it.
void TidbitsPage::put_header(const std::string& title_text) {
  const std::string header = tidbit_header_line(HDRPREFIX, title_text);
  if (is_tidbit_header(first_line(editor_lines()))) {
    set_editor_line(0, header);
    return;
  }
  QTextCursor c(TidbitMemo->document());
  c.movePosition(QTextCursor::Start);
  c.insertText(qstr(TidbitMemo->document()->isEmpty() ? header : header + "\n"));
}

// loading_ is set around setPlainText, so modificationChanged leaves modified_ alone. shown_text_
// is recorded afterwards and typed_without_file compares against it.
void TidbitsPage::show_tidbit(const std::vector<std::string>& lines, const std::string& path) {
  loading_ = true;
  TidbitMemo->setPlainText(editor_text_of(lines));
  loading_ = false;
  editor_path_ = path;
  shown_text_ = TidbitMemo->toPlainText();
}

// With editor_path_ empty, no row's file matches, so TidbitsStringGridBeforeSelection writes
// nothing from an empty editor.
void TidbitsPage::empty_editor() { show_tidbit({}, {}); }

// Inserting over a selection replaces it, and an empty text deletes it; putting the cursor back
// leaves it just after the inserted text, where ReplBtnClick reads FPOS.
void TidbitsPage::replace_selection(const QString& text) {
  QTextCursor c = TidbitMemo->textCursor();
  c.insertText(text);
  TidbitMemo->setTextCursor(c);
}

// A failed write is reported with no error text and returns false, so the caller keeps its state.
bool TidbitsPage::write_editor(const std::string& path) {
  if (write_lines(path, editor_lines())) return true;
  report_save_failure(path, {});
  return false;
}

// A missing or unreadable file shows a message and changes nothing. On success, the header's title
// is written into the selected row's Tidbit cell, so callers select the target row first.
void TidbitsPage::LOADTIDBITFILE(const std::string& path) {
  std::string text;
  if (!file_exists(path) || !read_whole_file(path, text)) {
    show_message(qstr(missing_tidbit_text(path)));
    return;
  }
  const std::vector<std::string> lines = text_lines(text);
  show_tidbit(lines, path);
  TidbitsStringGrid->set_cell(selected_row(), TIDBIT_COL, qstr(tidbit_title(first_line(lines))));
}

void TidbitsPage::SAVETIDBIT() { save_tidbit(); }

// Reconciles the list's title with the header's title, writes the header, asks for a file if the
// row has none, and writes the editor. Example: header "Old" with list title "New" gives a header
// of "New" when the editor is unmodified, but a list title of "Old" when it is modified.
bool TidbitsPage::save_tidbit() {
  const int r = selected_row();
  // With no row selected there is nothing to save.
  if (r < 1) return false;
  auto ask_title = [] {
    return ustr(dialogs().input_box(nullptr, tr("Tidbit Title"), tr("Please provide a tidbit title"), tr("MyTidbit")));
  };
  std::string t = title(r), f;
  const std::string line1 = first_line(editor_lines());
  // The branches below, in order: both titles empty asks the user; an empty header title takes the
  // list's title; otherwise a modified editor keeps the header's title; otherwise a non-empty list
  // title replaces the header's title.
  if (is_tidbit_header(line1)) {
    f = tidbit_title(line1);
    if (f.empty() && t.empty()) f = t = ask_title();
    else if (f.empty()) f = t;
    else if (modified_) t = f; // the title in the file wins
    else if (!t.empty()) f = t; // the title in the list wins
  } else {
    // Without a header, the list's title is used, and the user is asked for one if it is empty.
    if (t.empty()) t = ask_title();
    f = t;
  }
  TidbitsStringGrid->set_cell(r, TIDBIT_COL, qstr(t));
  put_header(f);
  // Cancelling the file dialog returns false, but the header and Tidbit cell changes made above
  // remain.
  if (filename(r).empty()) {
    const QString chosen = dialogs().save_file_name(window(), dialog_request(save_dialog_filters(), "Tidbits (*.tid)", "tid"));
    if (chosen.isEmpty()) return false;
    TidbitsStringGrid->set_cell(r, FILENAME_COL, chosen);
  }
  const std::string path = filename(r);
  if (!write_editor(path)) return false;
  // From now on, leaving this row writes the editor back to this file.
  editor_path_ = path;
  show_message(qstr("Saved " + title(r) + " to " + path));
  return true;
}

// For a row without a file, the editor's current text goes to the chosen file, with a header made
// from the row's title added first if there is none.
void TidbitsPage::TidbitsStringGridEditButtonClick(int row) {
  if (!TidbitsStringGrid->valid_row(row)) return;
  const std::string chosen =
      ustr(dialogs().save_file_name(window(), dialog_request(save_dialog_filters(), "Tidbits (*.tid)", ".tid")));
  // A row that has its file keeps it.
  if (chosen.empty() || !filename(row).empty()) return;
  TidbitsStringGrid->set_cell(row, FILENAME_COL, qstr(chosen));
  if (!is_tidbit_header(first_line(editor_lines()))) put_header(title(row));
  if (!write_editor(chosen)) return;
  editor_path_ = chosen;
  show_message(qstr("Saved " + title(row) + " to " + chosen));
}

// Searches case-insensitively from FPOS. A match is selected and FPOS moves past it. Example: in
// "abcabc", "BC" from FPOS 0 matches at 1 (FPOS becomes 3), then at 4 (FPOS becomes 6), then finds
// nothing.
bool TidbitsPage::FINDTEXTINMEMO(const QString& text) {
  QTextCursor c = TidbitMemo->textCursor();
  // A bare cursor before FPOS pulls FPOS back, so clicking earlier in the text restarts the search
  // from there.
  if (c.position() < FPOS && !c.hasSelection()) FPOS = c.position();
  const QString all = TidbitMemo->toPlainText();
  // An empty text finds nothing, so a replace loop always ends; a position left from
  // a longer tidbit never reads past this one.
  const qsizetype at = text.isEmpty() || FPOS > all.size() ? -1 : all.indexOf(text, FPOS, Qt::CaseInsensitive);
  if (at < 0) {
    // Replace All turns SHOWFINDRESULTS off, so its last, failing search shows no message.
    if (SHOWFINDRESULTS) show_message(tr("No more ") + text + tr(" found"));
    return false;
  }
  TidbitMemo->setFocus();
  c.setPosition(static_cast<int>(at));
  c.setPosition(static_cast<int>(at + text.size()), QTextCursor::KeepAnchor);
  TidbitMemo->setTextCursor(c);
  FPOS = static_cast<int32_t>(at + text.size());
  return true;
}

void TidbitsPage::FindBtnClick() {
  // A plain Find always reports when nothing more is found.
  SHOWFINDRESULTS = true;
  FINDTEXTINMEMO(FindEdit->text());
}

void TidbitsPage::ReplBtnClick() {
  const QString with = ReplEdit->text();
  // An empty Replace text does nothing.
  if (with.isEmpty()) return;
  auto replace = [&] {
    replace_selection(with);
    // Past the inserted text, so a replace text holding the find text is not found again.
    FPOS = TidbitMemo->textCursor().position();
  };
  // Moving the cursor to the start makes FINDTEXTINMEMO reset FPOS to 0, so Replace All covers the
  // whole text.
  if (ReplAllCheckBox->isChecked()) {
    SHOWFINDRESULTS = false;
    QTextCursor c = TidbitMemo->textCursor();
    c.movePosition(QTextCursor::Start);
    TidbitMemo->setTextCursor(c);
    while (FINDTEXTINMEMO(FindEdit->text())) replace();
    return;
  }
  SHOWFINDRESULTS = true;
  // An existing selection, such as the one Find just made, is replaced; otherwise the next match
  // is found and then replaced.
  if (TidbitMemo->textCursor().hasSelection() || FINDTEXTINMEMO(FindEdit->text())) replace();
}

void TidbitsPage::CutMenuItemClick() { TidbitMemo->cut(); }
void TidbitsPage::CopyMenuItemClick() { TidbitMemo->copy(); }
void TidbitsPage::PasteMenuItemClick() { TidbitMemo->paste(); }
void TidbitsPage::SelectAllMenuItemClick() { TidbitMemo->selectAll(); }
void TidbitsPage::UndoMenuItemClick() { TidbitMemo->undo(); }

// Clearing through a selection keeps the change undoable and counts it as an edit.
void TidbitsPage::ClearMenuItemClick() {
  TidbitMemo->selectAll();
  replace_selection({});
}

// Sorts the lines case-insensitively while keeping the order of equal lines. Example: {"b","","A"}
// sorts to {"","A","b"}, and the leading empty line then moves to the end, giving {"A","b",""}.
void TidbitsPage::SortAllMenuItemClick() {
  std::vector<std::string> lines = editor_lines();
  std::stable_sort(lines.begin(), lines.end(),
                   [](const std::string& a, const std::string& b) { return lower_str(a) < lower_str(b); });
  // Empty lines sort first; one of them goes to the end instead.
  if (!lines.empty() && lines.front().empty()) {
    lines.erase(lines.begin());
    lines.emplace_back();
  }
  QString text = editor_text_of(lines);
  // A last empty line needs a line feed of its own to stay a line.
  if (!lines.empty() && lines.back().empty()) text += '\n';
  // Replacing everything through the cursor keeps the sort undoable.
  TidbitMemo->selectAll();
  replace_selection(text);
}

// Makes sure the editor has a header, then builds a snippet: the header line with SNIPPET_TAIL,
// followed by each later line that snippet_line maps. A header added here stays in the editor.
void TidbitsPage::ConvertToolButtonClick() {
  const int r = selected_row();
  if (!is_tidbit_header(first_line(editor_lines()))) put_header(title(r));
  const std::vector<std::string> lines = editor_lines();
  std::vector<std::string> out{first_line(lines) + std::string(SNIPPET_TAIL)};
  for (size_t k = 1; k < lines.size(); ++k)
    if (std::optional<std::string> line = snippet_line(lines[k])) out.push_back(std::move(*line));
  // Only the header line means no line was converted, so nothing is saved.
  if (out.size() < 2) {
    show_message(tr("Nothing converted"));
    return;
  }
  const QStringList filters = save_dialog_filters();
  FileDialogRequest request = dialog_request(filters, "", ".scn");
  // The first save filter is preselected, since no filter name is given.
  request.selected_filter = filters.constFirst();
  const std::string chosen = ustr(dialogs().save_file_name(window(), request));
  if (chosen.empty()) return;
  if (!write_lines(chosen, out)) report_save_failure(chosen, {});
}

// Any of the three pointers may be null; every use checks before reading it.
void TidbitsPage::attach_send_controls(QCheckBox* push_button, QCheckBox* advance, const SetupPage* setup) {
  push_button_box_ = push_button;
  advance_box_ = advance;
  setup_ = setup;
}

// Without the Advance box the flag simply flips; with the box, the flag follows the box's new
// state.
void TidbitsPage::toggle_advance() {
  if (!advance_box_) {
    ADVTIDBIT = !ADVTIDBIT;
    return;
  }
  advance_box_->setChecked(!advance_box_->isChecked());
  ADVTIDBIT = advance_box_->isChecked();
}

void TidbitsPage::ToXairToolButtonClick() {
  // ADVTIDBIT follows the Advance box at each send, and is false when there is no box.
  ADVTIDBIT = advance_box_ && advance_box_->isChecked();
  if (push_button_box_ && push_button_box_->isChecked()) {
    open_popup();
    return;
  }
  SENDTIDBITTOXAIR();
  // At the last row, select_next_row moves nothing.
  if (ADVTIDBIT) select_next_row();
}

void TidbitsPage::open_popup() {
  // With no setup page there is no minimising, and the popup's font size is 10.
  const bool minimize = setup_ && setup_->minimize_for_popup();
  // Without a parent, so it stays on screen while the main window is minimised.
  PUFORM popup(*this, setup_ ? setup_->popup_font_size() : 10, minimize ? window() : nullptr);
  if (minimize) window()->showMinimized();
  dialogs().run_modal(popup);
}

// Resolves each editor line after the header, moves the selection when a line asks for it, writes
// the editor back to its own file if it was modified, then sends the selected row's file.
void TidbitsPage::SENDTIDBITTOXAIR() {
  if (!UDPCONNECTED) {
    show_message(qstr(NOTCONNECTEDSTR));
    return;
  }
  std::string f = filename(selected_row());
  const std::string template_dir = setup_ ? setup_->template_directory() : APPPATH;
  const auto exists = [](const std::string& path) { return file_exists(path); };
  // Line 1 is the header and never resolved. A go line may load another tidbit: the
  // resolution goes on over the lines the editor then holds.
  for (int n = 1; n < static_cast<int>(editor_lines().size()); ++n) {
    const std::string line = editor_lines()[static_cast<size_t>(n)];
    const ResolvedLine r = resolve_send_line(line, file_names(), template_dir, exists);
    if (r.move != ListMove::none) {
      const int s = selected_row();
      int target = s;
      // Previous stops at row 1, next stops at the last row, and first goes to row 1; select_row
      // settles the text of the row being left.
      if (r.move == ListMove::previous) target = std::max(s - 1, 1);
      else if (r.move == ListMove::next) target = std::min(s + 1, row_count());
      else if (r.move == ListMove::first) target = 1;
      if (target != s) select_row(target);
      f = filename(selected_row());
    }
    // A resolved line that differs is written into the editor, which sets modified_.
    if (r.line != line) set_editor_line(n, r.line);
  }
  // The resolved lines stay in the file, which gets only the text that came from it.
  if (modified_ && !f.empty() && f == editor_path_ && !write_editor(f)) return;
  bool ok = false;
  // messages_to_log is emitted both after a normal send and before a thrown exception is passed
  // on.
  try {
    ok = SENDTIDBITFILE(f);
  } catch (...) {
    emit messages_to_log();
    throw;
  }
  emit messages_to_log();
  // The confirmation appears when the send succeeded and there is no setup page, or the setup page
  // has sent-message display turned on.
  if (ok && (!setup_ || setup_->display_sent_messages())) show_message(tr("Tidbit was sent"));
}

// Fills the parsed rows in from the selected row, or from row 1 when nothing is selected, on a
// list reset to max(min_tb_, s + n + 1) rows.
void TidbitsPage::LOADCABINET(const std::string& path) {
  if (path.empty()) return;
  std::string text;
  if (!file_exists(path) || !read_whole_file(path, text)) {
    show_message(cabinet_missing(path));
    return;
  }
  const int s = std::max(selected_row(), 1);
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

// A missing default file clears CURRCAB and keeps the list; otherwise the cabinet fills the list
// from row 1.
void TidbitsPage::load_default_cabinet(const std::string& path) {
  if (!file_exists(path)) {
    CURRCAB.clear();
    return;
  }
  CURRCAB = file_name_of(path);
  TidbitsStringGrid->set_current_row(1);
  LOADCABINET(path);
}

// CURRCAB takes the full path even if the write then fails.
void TidbitsPage::SAVECABINET(const std::string& path) {
  CURRCAB = path;
  std::string error;
  if (!write_whole_file(path, cabinet_text(cabinet_rows()), &error)) report_save_failure(path, error);
}

// Per-row problems are shown only after the archive was written.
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
  std::vector<std::string> problems;
  const std::string text = command_analysis(cabinet_rows(), problems);
  std::string error;
  if (!write_whole_file(path, text, &error)) report_save_failure(path, error);
  report_problems(problems);
}

// Returns the unpacked cabinet's path inside import_folder(), or an empty string when the archive
// cannot be read.
std::string TidbitsPage::import_archive(const std::string& path) {
  std::string bytes, error;
  ArchiveContents contents;
  if (!read_whole_file(path, bytes) || !read_zip(bytes, contents, error)) {
    show_message(qstr("Archive " + path + " cannot be read" + (error.empty() ? "" : ": " + error)));
    return {};
  }
  const std::string folder = import_folder();
  QDir().mkpath(qstr(folder));
  const std::string cabinet_name = file_name_of(change_file_ext(path, ".cot"));
  report_problems(unpack_cabinet_archive(std::move(contents), folder, cabinet_name));
  return folder + cabinet_name;
}

// Fills the chosen files into consecutive rows from the selection down, appending rows past the
// end, and then shows the selected row.
void TidbitsPage::LoadToolButtonClick() {
  if (!may_leave_text()) return; // the files loaded replace the editor's text
  FileDialogRequest request = dialog_request(open_dialog_filters(), "Tidbits (*.tid)", "tid");
  request.multiple = true;
  const QStringList chosen = dialogs().open_file_names(window(), request);
  if (chosen.isEmpty()) return;
  StringGrid* g = TidbitsStringGrid;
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
    LOADTIDBITFILE(ustr(chosen[k]));
  }
  // The selection ends one row below the last loaded file, if such a row exists.
  const int last = g->current_row();
  if (last < g->data_rows()) g->set_current_row(last + 1);
  // The editor shows the selected row, whatever that holds.
  hand_row_to_editor(0, g->current_row());
}

// Only the first chosen file is loaded, and a .zip in any letter case is unpacked first.
void TidbitsPage::LoadCabToolButtonClick() {
  if (!may_leave_text()) return; // the new list replaces the row and the editor's text
  const QStringList chosen =
      dialogs().open_file_names(window(), dialog_request(open_dialog_filters(), "Cabinets (*.cot)", "cot"));
  if (chosen.isEmpty()) return;
  std::string path = ustr(chosen.constFirst());
  // Whatever the case of its extension, an archive is unpacked, never read as text.
  if (lower_str(file_ext_of(path)) == ".zip") path = import_archive(path);
  LOADCABINET(path);
}

// .zip, .csv and .cot each choose an output format; any other extension writes nothing.
void TidbitsPage::SaveCabToolBtnClick() {
  FileDialogRequest request = dialog_request(save_dialog_filters(), "Cabinets (*.cot)", "cot");
  request.file_name = qstr(CURRCAB);
  const std::string chosen = ustr(dialogs().save_file_name(window(), request));
  if (chosen.empty()) return;
  const std::string ext = file_ext_of(chosen);
  if (ext == ".zip") {
    CURRCAB = change_file_ext(chosen, ".cot");
    EXPORTTOZIP(chosen);
  } else if (ext == ".csv") {
    EXPORTTOCSV(chosen);
  } else if (ext == ".cot") {
    SAVECABINET(chosen);
  }
}

// Row 1, or no selection, stays where it is.
void TidbitsPage::MoveUpToolBtnClick() {
  const int s = selected_row();
  if (s <= 1) return;
  TidbitsStringGrid->swap_rows(s, s - 1);
  TidbitsStringGrid->set_current_row(s - 1); // the editor's tidbit moved with its row
}

// The last row, or no selection, stays where it is.
void TidbitsPage::MoveDownToolBtnClick() {
  const int s = selected_row();
  if (s < 1 || s >= TidbitsStringGrid->data_rows()) return;
  TidbitsStringGrid->swap_rows(s, s + 1);
  TidbitsStringGrid->set_current_row(s + 1);
}

// No selection means no row is inserted.
void TidbitsPage::InsToolBtnClick() {
  const int s = selected_row();
  if (s < 1) return;
  // The selection stays with the tidbit the editor shows, now one row down.
  TidbitsStringGrid->insert_row(s);
  TidbitsStringGrid->set_current_row(s + 1);
}

// Deleting the last row selects the new last row: deleting row 5 of 5 selects row 4.
void TidbitsPage::DelToolBtnClick() {
  const int s = selected_row();
  if (s < 1) return;
  if (!hand_row_to_editor(s, 0)) return; // its unsaved tidbit stays
  TidbitsStringGrid->delete_row(s);
  const int next = std::min(s, TidbitsStringGrid->data_rows());
  TidbitsStringGrid->set_current_row(next);
  hand_row_to_editor(0, next);
}

// Only the point size changes; the fixed-width family set in build_editor stays.
void TidbitsPage::set_memo_font_size(int size) {
  QFont f = TidbitMemo->font();
  f.setPointSize(size);
  TidbitMemo->setFont(f);
}

// Appends an empty row without touching the selection or the editor.
void TidbitsPage::AddToolBtnClick() { TidbitsStringGrid->append_row(); }

// If the user cancels saving the selected row's text, the list is not cleared.
void TidbitsPage::ClearListToolBtnClick() {
  if (!hand_row_to_editor(selected_row(), 0)) return;
  clear_list();
}

} // namespace cuebench
