// Rewrites of command lines that leave quoted text alone: names in double quotes
// (channel names, scene titles, trigger commands, file names) are never rewritten.
#pragma once

#include <string>
#include <string_view>

namespace cuebench {

// Applies edit to the parts of the line outside double quotes; an unclosed quote runs
// to the end of the line.
template <typename Edit>
std::string outside_quotes(const std::string& line, Edit edit) {
  std::string out;
  size_t pos = 0;
  while (pos < line.size()) {
    const size_t open = line.find('"', pos);
    out += edit(line.substr(pos, open == std::string::npos ? std::string::npos : open - pos));
    if (open == std::string::npos) break;
    const size_t close = line.find('"', open + 1);
    if (close == std::string::npos) {
      out += line.substr(open);
      break;
    }
    out += line.substr(open, close - open + 1);
    pos = close + 1;
  }
  return out;
}

} // namespace cuebench
