#include "language/memory_slots.h"

#include "link/appvars.h"
#include "link/osc_text_line.h"

namespace cuebench {

void STOREIT(std::string slot, std::string line) {
  if (slot.size() != 1 || slot[0] < '0' || slot[0] > '9') return;
  StringList* list = store_list(slot[0] - '0');
  if (line.empty()) {
    list->clear();
    return;
  }
  if (!STRTOOSC(line)) return;
  list->push_back(OSCSNDREC(line));
}

} // namespace cuebench
