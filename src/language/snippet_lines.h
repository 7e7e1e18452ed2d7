// Values of OSC text lines written as lines of a snippet or scene file, which the
// console reads back: "address value", one value to a line.
#pragma once

#include <string>
#include <string_view>

namespace cuebench {

// True when text can stand as one value of a snippet line. The console reads a value
// up to the next blank, so a sentence such as "Sample rate is 44.1 kHz" is none.
bool is_bare_snippet_value(std::string_view text);

// The value of the current message, as STRTOOSC left it, for a snippet line: the
// real-world text of a one-letter type when that is one bare value; otherwise the
// value as written in the line, without double quotes ("5" for ",i 5", whose
// real-world text is empty). Sets REALSTR.
std::string snippet_value_text();

} // namespace cuebench
