// Wing requests: a Wing takes plain node paths, so the words of a get, set, change,
// toggle, increase or decrease line are turned into a path instead of going through
// per-area processors. WGETSETCHGCMD itself is declared with the area processors.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/area_processors.h"

namespace cuebench {

// Cuts the value off a Wing request line into SVALUE and returns the rest: a set or
// change takes the first quoted text or the last word, an increase or decrease the
// last word, whose "-" turns it into the opposite step (STYPE flips). "-oo" and "oo"
// become the Wing's bottom, "-144.00".
std::string WGETSVALUE(const std::string& line);

// Sends a routing request as "/io/" + word 3 + "/" + each later word, after the
// routing words have become the Wing's names, with the type letters and value in hand.
void WROUTINGPROCESS(const std::string& line);

// The words of s separated by blanks, ";" or "=" (STRDELIM); empty words do not count.
std::vector<std::string> delimited_words(std::string_view s);

} // namespace cuebench
