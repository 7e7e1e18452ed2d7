// The OSC testing page: the last reply received, and TestMemo, the window's general
// log, where the connect button, the send switch, the tidbit send and the receive
// handler write their lines.
#pragma once

#include <string>

#include "ui/pages/page.h"

class QLabel;
class QPlainTextEdit;

namespace cuebench {

struct WindowColors;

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
  void apply_colors(const WindowColors& colors);
  void set_memo_font_size(int size);

private:
  QLabel* RetCmdText;
  QLabel* RetTypeText;
  QLabel* RetValueText;
  QPlainTextEdit* TestMemo;
};

} // namespace cuebench
