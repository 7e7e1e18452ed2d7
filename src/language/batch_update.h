// Batch update: one change applied to many stored scenes (X32) or snapshots (X-Air).
// Each entry is loaded, the tidbit or preset applied, and saved back under its number
// with its name and notes (UPDATECMD, declared with the other command routines).
#pragma once

#include <string>

#include "language/commands.h"

namespace cuebench {

// The line as the update reads it: stripped, the words "scene(s)", "snap(shot)(s)",
// "with" and "using" dropped, and a leading number moved to the end, so
// *update scene 5 with snippet 2* reads *update snippet 2 5*.
std::string update_line(const std::string& line);

} // namespace cuebench
