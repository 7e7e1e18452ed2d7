// The relative reset: the change of each stored fader, send or headamp line since it
// was stored, carried over to a parameter of the same channel. RESETCMD is declared
// with the other command routines (language/commands.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "language/commands.h"

namespace cuebench {

// Channel number of a stored line's address: "/ch/07/..." is 7; "/headamp/004/gain"
// is 5 on an X32 (headamps count from 0 there) and "/headamp/05/gain" 5 elsewhere.
// Nothing when the digits are not where the channel number stands ("/bus/01/...").
std::optional<int32_t> reset_channel(const std::string& address);

} // namespace cuebench
