// Memory slots "0".."9": lists of OSC text lines kept in memory.
#pragma once

#include <string>

namespace cuebench {

// Queries line (a bare address is a query) and appends the reply line to the slot's
// list; an empty line empties the slot. Slots other than "0".."9" change nothing.
void STOREIT(std::string slot, std::string line);

} // namespace cuebench
