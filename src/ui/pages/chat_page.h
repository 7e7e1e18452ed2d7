// The chat console: a line typed in OutMemo runs, on Enter, as a tidbit command or a
// raw OSC line with ranges; InMemo, read-only, gets the echo, the engine's messages
// and the console's reply. A few words are the console's own: quitting, the version,
// the model and family, search, connect, launching a tidbit by name and clearing.
#pragma once

#include <functional>
#include <string>

#include "ui/pages/page.h"

class QPlainTextEdit;

namespace cuebench {

class ChatPage : public Page {
  Q_OBJECT

public:
  explicit ChatPage(QWidget* parent = nullptr);
  // A reply echoed into the chat.
  void add_chat_line(const std::string& line);
  // Acts on Enter only: runs the line of OutMemo that holds the caret. The key itself
  // is left to the memo, which then starts the next line.
  void OutMemoKeyPress(int key);
  // Typing goes to OutMemo as soon as the tab is shown.
  void activated() override;

  // Asked before "quit" ends the program: false keeps it running (the user kept the
  // typed text of a tidbit that has no file).
  std::function<bool()> may_quit;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void run_line(const std::string& line);
  // The chat's words for the model and the family; false when the line is none of them.
  bool console_word(const std::string& w2k, char op, const std::string& w3);

  QPlainTextEdit* OutMemo;
  QPlainTextEdit* InMemo;
};

} // namespace cuebench
