// The lines of a tidbit sent from the list, resolved before the interpreter sees them:
// a template store gets the path of its template, a numbered launch the file of its
// row, and a move in the list ("go tid") says where the selection goes. Nothing else
// of the line changes.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace cuebench {

enum class ListMove : uint8_t {
  none,     // no move: the line is no "go tid" line
  stay,     // a "go tid" line that names no move
  previous,
  next,
  first,
};

struct ResolvedLine {
  std::string line;               // the line as it is sent
  ListMove move = ListMove::none; // where a "go tid" line moves the selection
};

// One line of the tidbit. file_names[k] is the Filename of list row k + 1;
// template_dir is the template folder, ending with its path delimiter; exists says
// whether a template word already names a file as written.
ResolvedLine resolve_send_line(const std::string& line, std::span<const std::string> file_names,
                               const std::string& template_dir,
                               const std::function<bool(const std::string&)>& exists);

} // namespace cuebench
