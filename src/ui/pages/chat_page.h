// The chat console.
#pragma once

#include "ui/pages/page.h"

class QPlainTextEdit;

namespace cuebench {

class ChatPage : public Page {
  Q_OBJECT

public:
  explicit ChatPage(QWidget* parent = nullptr);
  QPlainTextEdit* InMemo; // replies echoed into the chat
};

} // namespace cuebench
