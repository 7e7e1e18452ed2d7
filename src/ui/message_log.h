// The window's logs: the engine's message list moves into them, and each keeps only
// its newest lines, so a day-long show cannot fill the memory.
#pragma once

class QPlainTextEdit;

namespace cuebench {

// Lines each log keeps.
inline constexpr int LOG_LINES = 10000;

// Makes memo keep its newest LOG_LINES lines.
void keep_newest_lines(QPlainTextEdit& memo);

// Appends the lines of MESSAGESSL to memo and empties the list.
void move_messages_into(QPlainTextEdit& memo);

} // namespace cuebench
