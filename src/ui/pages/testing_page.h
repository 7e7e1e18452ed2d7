// The OSC testing page: one message or tidbit command at a time, built from an
// address (completed from the command list), type letters and values; the last reply
// received; and TestMemo, the window's general log, where the connect button, the
// send switch, the tidbit send and the receive handler write their lines.
#pragma once

#include <string>
#include <vector>

#include "files/command_list.h"
#include "ui/pages/page.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace cuebench {

class RadioGroup;

class TestingPage : public Page {
  Q_OBJECT

public:
  explicit TestingPage(QWidget* parent = nullptr);

  // The address, type letters and values of the last reply.
  void show_reply(const std::string& command, const std::string& types, const std::string& values);
  void add_log_line(const std::string& line);
  // Moves the engine's message list into the log.
  void take_messages();
  void clear_log();
  void set_memo_font_size(int size);

  // The command list's rows: their addresses become the address box's items, and a
  // picked address takes its type letters and sample value from its own row.
  void set_commands(std::vector<CommandListRow> rows);
  // The address box shows its first item, as at start-up.
  void select_first_command();
  // The receive format chosen on the Setup page: "Tidbit" enables "To Tidbits",
  // "Tilde" disables it, "Hex" leaves it.
  void apply_receive_format(int index);

  void TypeRadioGroupClick();
  void CommandEditChange();
  // Send; Enter in the address box or the value box sends too.
  void TestSendBtnClick();
  void CommandEditKeyPress() { TestSendBtnClick(); }
  void ValueEditKeyPress() { TestSendBtnClick(); }
  void PurgeBtnClick();
  void ToTidbitsBtnClick();
  void ClearEditBtnClick();

signals:
  // "To Tidbits": a new last line for the tidbit editor.
  void line_to_tidbits(const std::string& line);

private:
  QComboBox* CommandEdit;
  RadioGroup* TypeRadioGroup;
  QLabel* TypeLabel;
  QLineEdit* TypeEdit;
  QLabel* ValueLabel;
  QLineEdit* ValueEdit;
  QPushButton* TestSendBtn;
  QPushButton* PurgeBtn;
  QPushButton* ToTidbitsBtn;
  QPushButton* ClearEditBtn;
  QLabel* RetCmdText;
  QLabel* RetTypeText;
  QLabel* RetValueText;
  QPlainTextEdit* TestMemo;

  std::vector<CommandListRow> commands_;
};

} // namespace cuebench
