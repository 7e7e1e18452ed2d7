// The OSC text line: "address ,types values" as users write raw messages.
#pragma once

#include <string>
#include <string_view>

namespace cuebench {

// Parses a text line into the current message; false when it cannot be sent.
bool STRTOOSC(std::string_view line);
// Parses, sends and returns the reply as a text line ("address ,types values"),
// or the sent address and types when nothing came back; empty when refused.
std::string OSCSNDREC(std::string_view line);

// The text after the second space of a line (empty when it has fewer).
std::string_view rest_after_second_space(std::string_view line);

} // namespace cuebench
