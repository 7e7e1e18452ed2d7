// The Tidbits page: the tidbit list (a cabinet) with its toolbar and context menu,
// and the tidbit editor beside it. Cabinets are saved as ".cot" files, exported with
// their tidbit files as ".zip" archives and analysed into ".csv" command tables.
#pragma once

#include <string>
#include <vector>

#include "files/cabinet.h"
#include "ui/pages/page.h"

class QMenu;
class QPlainTextEdit;
class QToolBar;
class QToolButton;

namespace cuebench {

class StringGrid;
struct WindowColors;

// Columns of the tidbit list.
inline constexpr int SECTION_COL = 1;
inline constexpr int TIDBIT_COL = 2;
inline constexpr int FILENAME_COL = 3;

class TidbitsPage : public Page {
  Q_OBJECT

public:
  explicit TidbitsPage(QWidget* parent = nullptr);

  // "Min Tidbits per List": a new or cleared list has this many data rows.
  void set_min_tb(int n) { min_tb_ = n < 2 ? 2 : n; }
  int min_tb() const { return min_tb_; }

  // Replaces the list by a cabinet file.
  void LOADCABINET(const std::string& path);
  // The default cabinet of the settings, when that file exists: row 1 is selected and
  // the cabinet loaded. Otherwise the current cabinet is none.
  void load_default_cabinet(const std::string& path);
  // Writes the list as a cabinet file.
  void SAVECABINET(const std::string& path);
  // Writes the cabinet and its tidbit files into a zip archive.
  void EXPORTTOZIP(const std::string& path);
  // Writes the raw OSC lines of the list's tidbits with the titles that use them.
  void EXPORTTOCSV(const std::string& path);
  // Loads a tidbit file into the editor and its title into the selected row.
  void LOADTIDBITFILE(const std::string& path);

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
  // Empties the list to min_tb() rows and selects row 1.
  void clear_list();
  // Selects row as the user would: the editor leaves the old row and shows the new one.
  void select_row(int row);
  int selected_row() const;

  void apply_colors(const WindowColors& colors);
  void set_memo_font_size(int size);

private:
  // The toolbar, the list with its context menu, and the editor beside the list.
  QToolBar* build_toolbar();
  StringGrid* build_list();
  QPlainTextEdit* build_editor();
  void build_list_menu();

  StringGrid* TidbitsStringGrid;
  QPlainTextEdit* TidbitMemo;
  QToolBar* TidbitToolBar;
  QMenu* TidbitListPopupMenu;

  // The one hand-over between the list and the tidbit editor: the editor leaves row
  // `leaving` (0: none; the automatic save of a modified tidbit belongs here) and then
  // shows the tidbit file of `row` (0 or a row without file: the editor is emptied).
  void hand_row_to_editor(int leaving, int row);
  QToolButton* tool_button(const char* name, const QString& text, const QString& hint);
  std::string filename(int row) const;

  int min_tb_ = 20;
};

} // namespace cuebench
