// The Tidbits page, its editor: loading and saving tidbit files, the hand-over when
// the selection moves, find and replace, the context menu and the snippet convert.
#include "ui/pages/tidbits_page.h"

#include <QAction>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "files/cabinet_files.h"
#include "files/tidbit_text.h"
#include "language/scene_files.h"
#include "link/commonutils.h"
#include "link/text_files.h"
#include "ui/controls.h"
#include "ui/qt_strings.h"
#include "ui/string_grid.h"
#include "ui/window_state.h"

namespace cuebench {

namespace {

// The lines as the editor's text: one line feed between two lines.
QString editor_text_of(const std::vector<std::string>& lines) {
  std::string joined;
  for (size_t k = 0; k < lines.size(); ++k) joined += (k > 0 ? "\n" : "") + lines[k];
  return qstr(joined);
}

} // namespace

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
    if (changed && !loading_) modified_ = true;
  });
  v->addWidget(TidbitMemo, 1);
  build_editor_menu();
  return panel;
}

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

void TidbitsPage::build_editor_menu() {
  TidbitEditorPopupMenu = new QMenu(this);
  TidbitEditorPopupMenu->setObjectName("TidbitEditorPopupMenu");
  auto item = [this](const char* name, const QString& text, QKeySequence keys, void (TidbitsPage::*handler)()) {
    QAction* a = TidbitEditorPopupMenu->addAction(text);
    a->setObjectName(name);
    // The editor's own keys do the same; the menu shows them.
    a->setShortcut(keys);
    a->setShortcutContext(Qt::WidgetShortcut);
    connect(a, &QAction::triggered, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
  };
  item("CutMenuItem", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), &TidbitsPage::CutMenuItemClick);
  item("CopyMenuItem", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), &TidbitsPage::CopyMenuItemClick);
  item("PasteMenuItem", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), &TidbitsPage::PasteMenuItemClick);
  item("SelectAllMenuItem", tr("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A), &TidbitsPage::SelectAllMenuItemClick);
  item("SortAllMenuItem", tr("Sort All"), {}, &TidbitsPage::SortAllMenuItemClick);
  item("UndoMenuItem", tr("Undo"), {}, &TidbitsPage::UndoMenuItemClick);
  item("ClearMenuItem", tr("Clear editor"), {}, &TidbitsPage::ClearMenuItemClick);
  TidbitMemo->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TidbitMemo, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    TidbitEditorPopupMenu->popup(TidbitMemo->viewport()->mapToGlobal(at));
  });
}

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

bool TidbitsPage::TidbitsStringGridBeforeSelection(int row) {
  const std::string f = filename(row);
  // Only the file the text came from gets it: a row whose file could not be loaded
  // still shows the previous tidbit, which must not land in that row's file.
  if (!modified_ || f.empty() || f != editor_path_ || editor_lines().empty()) return true;
  if (title(row) != tidbit_title(first_line(editor_lines()))) put_header(title(row));
  return write_editor(f);
}

void TidbitsPage::TidbitsStringGridSelection(int row) {
  const std::string f = filename(row);
  if (row > 0 && !f.empty()) LOADTIDBITFILE(f);
  else empty_editor();
  // Also when the file was missing and the editor kept its text.
  shown_text_ = TidbitMemo->toPlainText();
}

bool TidbitsPage::typed_without_file(int row) const {
  if (!TidbitsStringGrid->valid_row(row)) return false;
  // The automatic save keeps text only in the file it came from; a Filename typed into
  // the cell, or one that could not be loaded, is not that file.
  const std::string f = filename(row);
  if (!f.empty() && f == editor_path_) return false;
  const QString text = TidbitMemo->toPlainText();
  return !text.isEmpty() && text != shown_text_;
}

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

bool TidbitsPage::may_leave_text() {
  const int r = selected_row();
  return !typed_without_file(r) || settle_typed_text(r);
}

std::vector<std::string> TidbitsPage::editor_lines() const { return text_lines(ustr(TidbitMemo->toPlainText())); }

void TidbitsPage::set_editor_line(int index, const std::string& line) {
  const QTextBlock block = TidbitMemo->document()->findBlockByNumber(index);
  if (!block.isValid()) return;
  QTextCursor c(block);
  c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  c.insertText(qstr(line));
}

void TidbitsPage::add_editor_line(const std::string& line) {
  QTextCursor c(TidbitMemo->document());
  c.movePosition(QTextCursor::End);
  // A text that ends with its line end has no last line to follow yet.
  c.insertText(qstr(c.block().text().isEmpty() ? line : "\n" + line));
}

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

void TidbitsPage::show_tidbit(const std::vector<std::string>& lines, const std::string& path) {
  loading_ = true;
  TidbitMemo->setPlainText(editor_text_of(lines));
  loading_ = false;
  editor_path_ = path;
  shown_text_ = TidbitMemo->toPlainText();
}

void TidbitsPage::empty_editor() { show_tidbit({}, {}); }

void TidbitsPage::replace_selection(const QString& text) {
  QTextCursor c = TidbitMemo->textCursor();
  c.insertText(text);
  TidbitMemo->setTextCursor(c);
}

bool TidbitsPage::write_editor(const std::string& path) {
  if (write_lines(path, editor_lines())) return true;
  report_save_failure(path, {});
  return false;
}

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

bool TidbitsPage::save_tidbit() {
  const int r = selected_row();
  if (r < 1) return false;
  auto ask_title = [] {
    return ustr(dialogs().input_box(nullptr, tr("Tidbit Title"), tr("Please provide a tidbit title"), tr("MyTidbit")));
  };
  std::string t = title(r), f;
  const std::string line1 = first_line(editor_lines());
  if (is_tidbit_header(line1)) {
    f = tidbit_title(line1);
    if (f.empty() && t.empty()) f = t = ask_title();
    else if (f.empty()) f = t;
    else if (modified_) t = f; // the title in the file wins
    else if (!t.empty()) f = t; // the title in the list wins
  } else {
    if (t.empty()) t = ask_title();
    f = t;
  }
  TidbitsStringGrid->set_cell(r, TIDBIT_COL, qstr(t));
  put_header(f);
  if (filename(r).empty()) {
    const QString chosen = dialogs().save_file_name(window(), tidbit_dialog(save_dialog_filters(), "Tidbits (*.tid)", "tid"));
    if (chosen.isEmpty()) return false;
    TidbitsStringGrid->set_cell(r, FILENAME_COL, chosen);
  }
  const std::string path = filename(r);
  if (!write_editor(path)) return false;
  editor_path_ = path;
  show_message(qstr("Saved " + title(r) + " to " + path));
  return true;
}

void TidbitsPage::TidbitsStringGridEditButtonClick(int row) {
  if (!TidbitsStringGrid->valid_row(row)) return;
  const std::string chosen =
      ustr(dialogs().save_file_name(window(), tidbit_dialog(save_dialog_filters(), "Tidbits (*.tid)", ".tid")));
  // A row that has its file keeps it.
  if (chosen.empty() || !filename(row).empty()) return;
  TidbitsStringGrid->set_cell(row, FILENAME_COL, qstr(chosen));
  if (!is_tidbit_header(first_line(editor_lines()))) put_header(title(row));
  if (!write_editor(chosen)) return;
  editor_path_ = chosen;
  show_message(qstr("Saved " + title(row) + " to " + chosen));
}

bool TidbitsPage::FINDTEXTINMEMO(const QString& text) {
  QTextCursor c = TidbitMemo->textCursor();
  if (c.position() < FPOS && !c.hasSelection()) FPOS = c.position();
  const QString all = TidbitMemo->toPlainText();
  // An empty text finds nothing, so a replace loop always ends; a position left from
  // a longer tidbit never reads past this one.
  const qsizetype at = text.isEmpty() || FPOS > all.size() ? -1 : all.indexOf(text, FPOS, Qt::CaseInsensitive);
  if (at < 0) {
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
  SHOWFINDRESULTS = true;
  FINDTEXTINMEMO(FindEdit->text());
}

void TidbitsPage::ReplBtnClick() {
  const QString with = ReplEdit->text();
  if (with.isEmpty()) return;
  auto replace = [&] {
    replace_selection(with);
    // Past the inserted text, so a replace text holding the find text is not found again.
    FPOS = TidbitMemo->textCursor().position();
  };
  if (ReplAllCheckBox->isChecked()) {
    SHOWFINDRESULTS = false;
    QTextCursor c = TidbitMemo->textCursor();
    c.movePosition(QTextCursor::Start);
    TidbitMemo->setTextCursor(c);
    while (FINDTEXTINMEMO(FindEdit->text())) replace();
    return;
  }
  SHOWFINDRESULTS = true;
  if (TidbitMemo->textCursor().hasSelection() || FINDTEXTINMEMO(FindEdit->text())) replace();
}

void TidbitsPage::CutMenuItemClick() { TidbitMemo->cut(); }

void TidbitsPage::CopyMenuItemClick() { TidbitMemo->copy(); }

void TidbitsPage::PasteMenuItemClick() { TidbitMemo->paste(); }

void TidbitsPage::SelectAllMenuItemClick() { TidbitMemo->selectAll(); }

void TidbitsPage::UndoMenuItemClick() { TidbitMemo->undo(); }

void TidbitsPage::ClearMenuItemClick() {
  TidbitMemo->selectAll();
  replace_selection({});
}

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
  TidbitMemo->selectAll();
  replace_selection(text);
}

void TidbitsPage::ConvertToolButtonClick() {
  const int r = selected_row();
  if (!is_tidbit_header(first_line(editor_lines()))) put_header(title(r));
  const std::vector<std::string> lines = editor_lines();
  std::vector<std::string> out{first_line(lines) + std::string(SNIPPET_TAIL)};
  for (size_t k = 1; k < lines.size(); ++k)
    if (std::optional<std::string> line = snippet_line(lines[k])) out.push_back(std::move(*line));
  if (out.size() < 2) {
    show_message(tr("Nothing converted"));
    return;
  }
  const QStringList filters = save_dialog_filters();
  FileDialogRequest request = tidbit_dialog(filters, "", ".scn");
  request.selected_filter = filters.constFirst();
  const std::string chosen = ustr(dialogs().save_file_name(window(), request));
  if (chosen.empty()) return;
  if (!write_lines(chosen, out)) report_save_failure(chosen, {});
}

void TidbitsPage::set_memo_font_size(int size) {
  QFont f = TidbitMemo->font();
  f.setPointSize(size);
  TidbitMemo->setFont(f);
}

} // namespace cuebench
