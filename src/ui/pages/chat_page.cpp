#include "ui/pages/chat_page.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace cuebench {

ChatPage::ChatPage(QWidget* parent) : Page(parent) {
  setObjectName("ChatTabSheet");
  auto* layout = new QVBoxLayout(this);
  InMemo = new QPlainTextEdit(this);
  InMemo->setObjectName("InMemo");
  InMemo->setReadOnly(true);
  layout->addWidget(InMemo);
}

} // namespace cuebench
