#include "model/store_slot.h"

#include <cstdint>

#include "link/commonutils.h"
#include "link/number_parse.h"

namespace cuebench {

std::string request_store_slot(std::string_view line) {
  std::string slot = GETLASTWORD(line);
  int32_t n = 0;
  return try_str_to_int(slot, n) ? slot : std::string(1, '0');
}

} // namespace cuebench
