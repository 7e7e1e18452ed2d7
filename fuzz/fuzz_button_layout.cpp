// Fuzzes the custom button layout reader with file texts from anywhere (hand-made,
// half-written, from other versions): it never fails, a file it takes holds nothing
// the writer must refuse, and what the writer makes of it reads back the same. No
// window, no file and no socket.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/button_layout.h"

namespace {

using namespace cuebench;

void check(bool ok) {
  if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ButtonLayoutFile file;
  std::string error;
  if (!parse_button_layout(text, file, error)) {
    check(!error.empty());
    return 0;
  }
  ButtonLayout layout;
  layout.title = file.title;
  layout.width = file.width;
  layout.height = file.height;
  layout.rows = file.rows.value_or(layout.rows);
  layout.cols = file.cols.value_or(layout.cols);
  layout.advance = file.advance.value_or(layout.advance);
  layout.entries = file.entries;
  check(button_layout_problem(layout).empty());

  std::string written;
  for (const std::string& line : button_layout_lines(layout)) written += line + "\n";
  ButtonLayoutFile again;
  check(parse_button_layout(written, again, error));
  check(again.title == layout.title && again.width == layout.width && again.height == layout.height);
  check(again.rows == layout.rows && again.cols == layout.cols && again.advance == layout.advance);
  check(again.entries == layout.entries);
  return 0;
}
