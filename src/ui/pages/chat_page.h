// The chat console.
#pragma once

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

private:
  QPlainTextEdit* InMemo;
};

} // namespace cuebench
