// The memory slot a store request names.
#pragma once

#include <string>
#include <string_view>

namespace cuebench {

// The last word of the request line when it is a whole number, otherwise "0".
std::string request_store_slot(std::string_view line);

} // namespace cuebench
