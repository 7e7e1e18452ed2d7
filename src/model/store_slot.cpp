/*
 * Memory for store requests: slot_list maps a one-digit word to its list, and STOREIT queries a
 * line and appends the reply to that list.
 */
#include "model/store_slot.h"

#include <cstdint>

#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_text_line.h"

namespace cuebench {

StringList* slot_list(std::string_view slot) {
  // So "10" or "a" names no slot, and STOREIT then does nothing.
  if (slot.size() != 1 || slot[0] < '0' || slot[0] > '9') return nullptr;
  return store_list(slot[0] - '0');
}

void STOREIT(std::string slot, std::string line) {
  StringList* list = slot_list(slot);
  if (!list) return;
  if (line.empty()) {
    list->clear();
    return;
  }
  if (!STRTOOSC(line)) return;
  list->push_back(OSCSNDREC(line));
}

std::string request_store_slot(std::string_view line) {
  std::string slot = GETLASTWORD(line);
  int32_t n = 0;
  return try_str_to_int(slot, n) ? slot : std::string(1, '0');
}

} // namespace cuebench
