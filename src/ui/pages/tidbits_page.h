// The Tidbits page: the tidbit list (a cabinet) with its toolbar and context menu,
// the tidbit editor beside it, and the send with its pop-up. Cabinets are saved as ".cot" files, exported with
// their tidbit files as ".zip" archives and analysed into ".csv" command tables.
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "files/cabinet.h"
#include "ui/dialogs.h"
#include "ui/pages/page.h"

class QCheckBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace cuebench {

class SetupPage;
class StringGrid;

// Columns of the tidbit list.
inline constexpr int SECTION_COL = 1;
inline constexpr int TIDBIT_COL = 2;
inline constexpr int FILENAME_COL = 3;

// One class, its work in three files by job: tidbits_list.cpp (the list, its toolbar
// and cabinets), tidbits_editor.cpp (the tidbit editor, find and replace, the hand-over
// between list and editor) and tidbits_send.cpp (the send and its pop-up).
class TidbitsPage : public Page {
  Q_OBJECT

public:
  explicit TidbitsPage(QWidget* parent = nullptr);

  // --- The list and its cabinets (tidbits_list.cpp) ---

  // "Min Tidbits per List": a new or cleared list has this many data rows.
  void set_min_tb(int n) { min_tb_ = n < 2 ? 2 : n; }
  int min_tb() const { return min_tb_; }

  // Replaces the list by a cabinet file.
  void LOADCABINET(const std::string& path);
  // The default cabinet of the settings, when that file exists: row 1 is selected and
  // the cabinet loaded. Otherwise the current cabinet is none.
  void load_default_cabinet(const std::string& path);
  // A cabinet chosen outside the toolbar (the Setup page's Default Cabinet) replaces
  // the list as Load Cab does: typed text is asked about first, and kept text loads
  // nothing.
  void load_chosen_cabinet(const std::string& path);
  // Writes the list as a cabinet file.
  void SAVECABINET(const std::string& path);
  // Writes the cabinet and its tidbit files into a zip archive.
  void EXPORTTOZIP(const std::string& path);
  // Writes the raw OSC lines of the list's tidbits with the titles that use them.
  void EXPORTTOCSV(const std::string& path);
  // Unpacks an exported cabinet into the tidbit folder; returns the cabinet to load.
  std::string import_archive(const std::string& path);

  void LoadToolButtonClick();
  void LoadCabToolButtonClick();
  void SaveCabToolBtnClick();
  void MoveUpToolBtnClick();
  void MoveDownToolBtnClick();
  void InsToolBtnClick();
  void DelToolBtnClick();
  void AddToolBtnClick();
  void ClearListToolBtnClick();
  void MoveUpMenuItemClick() { MoveUpToolBtnClick(); }
  void MoveDownMenuItemClick() { MoveDownToolBtnClick(); }
  void InsertMenuItemClick() { InsToolBtnClick(); }
  void RemoveMenuItemClick() { DelToolBtnClick(); }
  void AddMenuItemClick() { AddToolBtnClick(); }
  void ClearListMenuItemClick() { ClearListToolBtnClick(); }

  // The data rows of the list, in order.
  std::vector<CabinetRow> cabinet_rows() const;
  // The Filename of every row, row 1 first.
  std::vector<std::string> file_names() const;
  // Empties the list to min_tb() rows and selects row 1.
  void clear_list();
  // Selects row as the user would: the editor leaves the old row and shows the new one.
  void select_row(int row);
  int selected_row() const;
  // The next and the previous row, never past the last row or above row 1.
  void select_next_row();
  void select_previous_row();
  // The data rows, and the Tidbit cell of a row (empty outside the list).
  int row_count() const;
  std::string title(int row) const;

  // --- The tidbit editor (tidbits_editor.cpp) ---

  // Loads a tidbit file into the editor and its title into the selected row.
  void LOADTIDBITFILE(const std::string& path);
  // Saves the editor to the selected row's file, with the title header.
  void SAVETIDBIT();
  // Before the selection leaves row: the automatic save of a modified tidbit. False
  // when that save failed, so the row stays selected.
  bool TidbitsStringGridBeforeSelection(int row);
  // Before the window closes or a load replaces the editor's text: text typed into a
  // row without file is saved, dropped or kept as the user answers. False when it is
  // kept, so the window stays open and nothing is loaded.
  bool may_leave_text();
  // After the selection moved to row: the editor shows its tidbit file, or nothing.
  void TidbitsStringGridSelection(int row);
  // The ellipsis button of row's Filename cell: gives a tidbit without file its file.
  void TidbitsStringGridEditButtonClick(int row);

  // Find and replace in the editor.
  bool FINDTEXTINMEMO(const QString& text);
  void FindBtnClick();
  void ReplBtnClick();
  // The editor's context menu.
  void CutMenuItemClick();
  void CopyMenuItemClick();
  void PasteMenuItemClick();
  void SelectAllMenuItemClick();
  void SortAllMenuItemClick();
  void UndoMenuItemClick();
  void ClearMenuItemClick();
  // Writes the tidbit as a snippet file of its raw OSC lines.
  void ConvertToolButtonClick();

  // A new last line in the tidbit editor (the Testing page's "To Tidbits"); an edit
  // like any other.
  void add_editor_line(const std::string& line);

  // The editor's modified flag: every change sets it, nothing clears it.
  bool editor_modified() const { return modified_; }
  // The file the editor's text came from (empty: none).
  const std::string& editor_path() const { return editor_path_; }

  void set_memo_font_size(int size);

  // --- The send and its pop-up (tidbits_send.cpp) ---

  // "->X-Air": sends the selected tidbit, directly or through the pop-up.
  void ToXairToolButtonClick();
  // Resolves the lines only the window can resolve, then runs the selected tidbit.
  void SENDTIDBITTOXAIR();
  // The header's "Push Button" and "Advance Next Tidbit", and the Setup page's
  // settings that the send and its pop-up read. Not owned.
  void attach_send_controls(QCheckBox* push_button, QCheckBox* advance, const SetupPage* setup);
  // Toggles "Advance Next Tidbit"; ADVTIDBIT follows it.
  void toggle_advance();

signals:
  // The engine's messages of a send wait in MESSAGESSL for the window's log.
  void messages_to_log();

private:
  // --- The list (tidbits_list.cpp) ---

  // The toolbar and the list with its context menu.
  QWidget* build_toolbar();
  StringGrid* build_list();
  void build_list_menu();
  QToolButton* tool_button(const char* name, const QString& text, const QString& hint);
  std::string filename(int row) const;
  // A file dialog of the tidbit folder.
  static FileDialogRequest tidbit_dialog(QStringList filters, const char* selected, const char* suffix);
  // The first of the lines; empty when there are none.
  static std::string first_line(const std::vector<std::string>& lines);

  StringGrid* TidbitsStringGrid;
  QWidget* TidbitToolBar;
  QMenu* TidbitListPopupMenu;

  // --- The editor (tidbits_editor.cpp) ---

  // The editor beside the list, its find bar and its context menu.
  QWidget* build_editor();
  QWidget* build_find_bar(QWidget* parent);
  void build_editor_menu();

  // The editor's lines, numbered from 0 here.
  std::vector<std::string> editor_lines() const;
  void set_editor_line(int index, const std::string& line);
  // The header line with title replaces line 1 when that is a header, and goes
  // before it otherwise.
  void put_header(const std::string& title);
  // Shows a file's lines, or nothing; neither counts as a change.
  void show_tidbit(const std::vector<std::string>& lines, const std::string& path);
  void empty_editor();
  // Replaces the selection (the whole text when all) by text, as an edit.
  void replace_selection(const QString& text);
  // Writes the editor to path; false after telling the user it could not.
  bool write_editor(const std::string& path);
  // SAVETIDBIT; true when the tidbit was written to its file.
  bool save_tidbit();
  // The editor holds text typed since row was selected, and row has no file that the
  // automatic save could keep it in: none, or not the file the text came from.
  bool typed_without_file(int row) const;
  // Asks whether that text is saved (SAVETIDBIT on row), dropped or kept. False when
  // it is kept, also when the save did not happen.
  bool settle_typed_text(int row);
  // The one hand-over between the list and the tidbit editor: the editor leaves row
  // `leaving` (0: none; the automatic save of a modified tidbit belongs here) and then
  // shows the tidbit file of `row` (0 or a row without file: the editor is emptied).
  // False when that save failed: `leaving` stays selected, its tidbit in the editor.
  bool hand_row_to_editor(int leaving, int row);

  QPlainTextEdit* TidbitMemo;
  QMenu* TidbitEditorPopupMenu;
  QLineEdit* FindEdit;
  QPushButton* FindBtn;
  QLineEdit* ReplEdit;
  QPushButton* ReplBtn;
  QCheckBox* ReplAllCheckBox;

  int min_tb_ = 20;
  bool modified_ = false;
  bool loading_ = false;
  // The editor writes its text back only to the file it came from.
  std::string editor_path_;
  // The text as the selected row brought it, to tell what was typed since.
  QString shown_text_;

  // --- The send (tidbits_send.cpp) ---

  void open_popup();

  QCheckBox* push_button_box_ = nullptr;
  QCheckBox* advance_box_ = nullptr;
  const SetupPage* setup_ = nullptr;
};

} // namespace cuebench
