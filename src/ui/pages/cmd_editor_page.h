// The OSC command-list editor: a table of known console addresses with their type
// letters, a sample value and two descriptions, read from and saved to the command
// list file that the Setup page names. The list also fills the Testing page's
// address box: every change of the table is announced.
#pragma once

#include "files/command_list.h"
#include "ui/pages/page.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace cuebench {

class SetupPage;
class StringGrid;

class CmdEditorPage : public Page {
  Q_OBJECT

public:
  explicit CmdEditorPage(QWidget* parent = nullptr);
  ~CmdEditorPage() override;

  // The Setup page, whose "OSC Command List" names the file. Not owned.
  void attach_setup(const SetupPage* setup) { setup_ = setup; }

  // Loads the command list named on the Setup page; a missing file changes nothing.
  void LOADCMDEDITOR();
  // Both select the first row whose address holds the find text.
  void FindEditBtnButtonClick();
  void FindEditBtnEditingDone();
  void InsCmdBtnClick();
  void DelCmdBtnClick();
  void SortBtnClick();
  // Writes the table to the command list file and shows "Saved" for a moment.
  void SaveEditBtnClick();
  void Timer1StartTimer();
  void Timer1Timer();

  // The titles and rows as the table holds them.
  CommandList command_list() const;

signals:
  // The table changed: rows added, removed, moved, sorted, loaded or edited.
  void commands_changed();

private:
  // Selects the first row whose address, upper-cased, holds text upper-cased.
  void find_command(const QString& text);
  // Runs change with the table's change notices held back, then announces it at once.
  template <class F>
  void changing(F&& change);
  // A cell edit or a dragged row: one notice when the event loop comes round, so a
  // row dragged across the list does not refill the address box for every cell.
  void table_changed();

  QLineEdit* FindEditBtn;
  QToolButton* FindEditBtnButton;
  QPushButton* InsCmdBtn;
  QPushButton* DelCmdBtn;
  QPushButton* SortBtn;
  QPushButton* SaveEditBtn;
  QLabel* SaveLabel;
  QTimer* Timer1;
  StringGrid* OscCmdStringGrid;
  QTimer* notice_;

  const SetupPage* setup_ = nullptr;
  bool batch_ = false;
};

} // namespace cuebench
