// The memory slots "0".."9" as the store requests fill them: lists of OSC text lines
// kept in memory, and the slot a store request names.
#pragma once

#include <string>
#include <string_view>

#include "link/appvars.h"

namespace cuebench {

// Queries line (a bare address is a query) and appends the reply line to the slot's
// list; an empty line empties the slot. Slots other than "0".."9" change nothing.
void STOREIT(std::string slot, std::string line);

// The store list a slot word names: exactly "0" to "9"; nullptr for any other word.
StringList* slot_list(std::string_view slot);

// The last word of the request line when it is a whole number, otherwise "0".
std::string request_store_slot(std::string_view line);

} // namespace cuebench
