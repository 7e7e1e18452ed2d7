// The Setup page's "Custom" page: the layout of the custom buttons (title, button
// size, rows, columns, advance) and the entry table with every button's caption and
// command, loaded from and saved to layout files (".cbl"). The values live in the
// controls; the Custom tab's button grid reads them from here.
#pragma once

#include <QWidget>

#include <string>

#include "files/button_layout.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace cuebench {

class StringGrid;
struct SetupValues;

// Columns of the entry table.
inline constexpr int ENTRY_ROW_COL = 1;
inline constexpr int ENTRY_COL_COL = 2;
inline constexpr int ENTRY_CAPTION_COL = 3;
inline constexpr int ENTRY_COMMAND_COL = 4;

class CustomSetupPage : public QWidget {
  Q_OBJECT

public:
  explicit CustomSetupPage(QWidget* parent = nullptr);

  int rows() const;
  int cols() const;
  int button_width() const;
  int button_height() const;
  QString title() const;
  bool advance() const;
  // Entry k (from 1) of the table; empty outside it.
  std::string caption(int k) const;
  std::string command(int k) const;
  // The button of entry row k as its Row and Col cells show it (from 0); false when
  // they do not name one.
  bool entry_button(int k, int& row, int& col) const;
  int entry_count() const;
  // The layout as the controls and the table hold it, Rows × Cols entries.
  ButtonLayout layout() const;

  // The entry table gets Rows × Cols entry rows, their Row and Col cells numbered in
  // row-major order. Captions and commands stay in their table rows.
  void shape_entries();

  // The layout keys of the settings: the controls take them (the spin edits clamp,
  // their change handlers run), and give them back for Save Setup.
  void apply_layout(const SetupValues& v);
  void store_layout(SetupValues& v) const;

  // Reads a layout file into the controls and the entry table; a file that cannot be
  // read or is refused changes nothing (a message says why). False then.
  bool LOADCUSTOMBUTTONSLIST(const std::string& path);

  void CustLoadBtnClick();
  void CustSaveBtnClick();
  void CustUpdateBtnClick();
  void CustWidthSpinEditChange();
  void CustHeightSpinEditChange();
  void CustRowsSpinEditChange();
  void CustColsSpinEditChange();

signals:
  // Rows or columns changed: the button grid is shaped again.
  void shape_changed();
  void button_size_changed(int width, int height);
  // The buttons take the captions of the table.
  void update_requested();

private:
  QLineEdit* CustBtnTitleEdit;
  QSpinBox* CustWidthSpinEdit;
  QSpinBox* CustHeightSpinEdit;
  QSpinBox* CustRowsSpinEdit;
  QSpinBox* CustColsSpinEdit;
  QCheckBox* AdvBtnCheckBox;
  QPushButton* CustLoadBtn;
  QPushButton* CustSaveBtn;
  QPushButton* CustUpdateBtn;
  StringGrid* ConfigStringGrid;
};

} // namespace cuebench
