// The request dispatcher: get/set/change/toggle/increase/decrease/store lines
// about one area of a console become OSC messages.
#pragma once

#include <cstdint>
#include <string>

namespace cuebench {

// Runs one get/set/change/toggle/increase/decrease/store line under STYPE.
void GETSETCHGCMD(const std::string& line);

// Index text of index n for the area word (first four letters of word 2, lower case)
// in the current family.
std::string area_index_text(const std::string& area, int64_t n);

} // namespace cuebench
