#include "ui/pages/chat_page.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/qt_strings.h"

namespace cuebench {

ChatPage::ChatPage(QWidget* parent) : Page(parent) {
  setObjectName("ChatTabSheet");
  auto* layout = new QVBoxLayout(this);
  InMemo = new QPlainTextEdit(this);
  InMemo->setObjectName("InMemo");
  InMemo->setReadOnly(true);
  layout->addWidget(InMemo);
}

void ChatPage::add_chat_line(const std::string& line) { InMemo->appendPlainText(qstr(line)); }

} // namespace cuebench
