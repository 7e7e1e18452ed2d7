/*
 * Parses and builds the first line of a tidbit file: a header test, the quoted title, and a header
 * line made from a prefix and a title.
 */
#include "files/tidbit_text.h"

#include "link/number_parse.h"

namespace cuebench {

bool is_tidbit_header(std::string_view line) {
  if (line.size() < 2) return false;
  float version = 0.0f;
  // Takes up to three characters from the second one on; the size check above keeps an empty line
  // away from substr(1), which would throw.
  return try_str_to_float(line.substr(1, 3), version);
}

std::string tidbit_title(std::string_view first_line) {
  const size_t open = first_line.find('"');
  if (open == std::string_view::npos) return {};
  const size_t close = first_line.find('"', open + 1);
  if (close == std::string_view::npos) return {};
  return std::string(first_line.substr(open + 1, close - open - 1));
}

std::string tidbit_header_line(std::string_view prefix, std::string_view title) {
  std::string line(prefix);
  line += " \"";
  line += title;
  line += '"';
  return line;
}

} // namespace cuebench
