// The header line of a tidbit file, as the tidbit editor keeps it: a prefix such as
// "#1.10#", a space and the title in double quotes.
#pragma once

#include <string>
#include <string_view>

namespace cuebench {

// Line 1 is a header when its characters 2 to 4 read as a decimal number ("#1.10#"
// gives 1.1, "#2.1#" 2.1); a line shorter than two characters is none.
bool is_tidbit_header(std::string_view line);

// The title of a tidbit: the text between the first two double quotes of its first
// line, whatever that line holds; empty when it has fewer than two.
std::string tidbit_title(std::string_view first_line);

// prefix "title"
std::string tidbit_header_line(std::string_view prefix, std::string_view title);

} // namespace cuebench
