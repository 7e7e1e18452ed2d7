#include "language/snippet_lines.h"

#include "link/appvars.h"
#include "link/commonutils.h"
#include "model/reply_text.h"

namespace cuebench {

bool is_bare_snippet_value(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == 0x7F) return false;
  return true;
}

std::string snippet_value_text() {
  // Several type letters leave the numbers of the current message at zero: a text
  // made from them would not be the stored value.
  if (TYPESTR.size() == 1) {
    OSCRET2REALVALUE();
    if (is_bare_snippet_value(REALSTR)) return REALSTR;
  } else {
    REALSTR.clear();
  }
  return UNQUOTESTR(SVALUE);
}

} // namespace cuebench
