// An interpreter that records the lines the window hands it (through
// window_state.tidbit_runner) and leaves one message for each, as commands do.
#pragma once

#include <string>
#include <vector>

#include "link/commonutils.h"

namespace cuebench::test {

inline std::vector<std::string>& interpreter_lines() {
  static std::vector<std::string> lines;
  return lines;
}

inline void record_line(const std::string& line) {
  interpreter_lines().push_back(line);
  add_message("ran " + line);
}

} // namespace cuebench::test
