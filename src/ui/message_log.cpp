#include "ui/message_log.h"

#include <QPlainTextEdit>

#include "link/commonutils.h"
#include "ui/qt_strings.h"

namespace cuebench {

void keep_newest_lines(QPlainTextEdit& memo) { memo.setMaximumBlockCount(LOG_LINES); }

void move_messages_into(QPlainTextEdit& memo) {
  if (MESSAGESSL.empty()) return;
  // Only the newest lines stay in the log anyway; one append keeps a long run quick.
  const size_t first = MESSAGESSL.size() > LOG_LINES ? MESSAGESSL.size() - LOG_LINES : 0;
  std::string text;
  for (size_t k = first; k < MESSAGESSL.size(); ++k) {
    if (k > first) text += '\n';
    text += MESSAGESSL[k];
  }
  MESSAGESSL.clear();
  memo.appendPlainText(qstr(text));
}

} // namespace cuebench
