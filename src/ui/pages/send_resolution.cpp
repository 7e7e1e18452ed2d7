/*
 * Rewrites one tidbit line before it reaches the interpreter, choosing the case by the first word
 * passed through TRIMSTR. A template store whose fourth word names no existing file gets the
 * template folder and ".tem" added to that word. A launch whose third word is a row number gets
 * that row's file name. A "go tid" line keeps its text and also carries a list move.
 */
#include "ui/pages/send_resolution.h"

#include "link/commonutils.h"
#include "link/number_parse.h"

namespace cuebench {

ResolvedLine resolve_send_line(const std::string& line, std::span<const std::string> file_names,
                               const std::string& template_dir,
                               const std::function<bool(const std::string&)>& exists) {
  const std::string w1 = GETWORD(1, line), w2 = GETWORD(2, line), w3 = GETWORD(3, line);
  const std::string key = TRIMSTR(w1, 5);
  if (key == "store") {
    const std::string w4 = GETWORD(4, line);
    if (TRIMSTR(w3, 4) == "temp" && !exists(w4)) return {w1 + " " + w2 + " " + w3 + " " + template_dir + w4 + ".tem"};
  } else if (key == "launc") {
    // Example: with three file names and w3 "2", the result is w1, w2 and file_names[1] joined by
    // single spaces, and words after w3 are dropped; "0" or "4" leaves the line unchanged.
    int32_t row = 0;
    // A number outside the list stays as written, like one that is no number.
    if (TRIMSTR(w2, 3) == "tid" && try_str_to_int(w3, row) && row >= 1 &&
        row <= static_cast<int64_t>(file_names.size()))
      return {w1 + " " + w2 + " " + file_names[static_cast<size_t>(row - 1)]};
  } else if (key == "go" && TRIMSTR(w2, 3) == "tid") {
    const std::string where = TRIMSTR(w3, 3);
    const ListMove move = where == "pre"   ? ListMove::previous
                          : where == "nex" ? ListMove::next
                          : where == "fir" ? ListMove::first
                                           : ListMove::stay;
    return {line, move};
  }
  return {line};
}

} // namespace cuebench
