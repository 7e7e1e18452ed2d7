// Replies shown as real-world values.
#pragma once

#include <string>

namespace cuebench {

// Sets REALSTR to the real-world text of the current message (empty when none).
void OSCRET2REALVALUE();

} // namespace cuebench
