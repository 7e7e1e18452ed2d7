// Fuzzes the cabinet reader with file texts from anywhere (cabinets made elsewhere, by
// hand, or half-written): it never fails, and the rows it reads write back to a text
// that reads as the same rows (less empty rows at the end: a record counts when any
// of its fields holds something, the row-number field too, which is not kept). No
// file is touched and no socket is opened.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "files/cabinet.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace cuebench;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<CabinetRow> rows = parse_cabinet(text);
  std::vector<CabinetRow> kept = rows;
  while (!kept.empty() && kept.back() == CabinetRow{}) kept.pop_back();
  check(parse_cabinet(cabinet_text(rows)) == kept);
  return 0;
}
