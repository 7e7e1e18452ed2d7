// Replies shown as real-world values: "-10" for a fader, "ON" for a switch,
// "Sample rate is 48 kHz" for a preference.
#pragma once

#include <string>

namespace cuebench {

// Sets REALSTR to the real-world text of the current message (empty when none).
void OSCRET2REALVALUE();
// The family texts of console-wide settings; empty when none applies.
std::string X32OSCRET2REALVALUE();
std::string AIROSCRET2REALVALUE();

} // namespace cuebench
