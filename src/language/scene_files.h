// Scene (".scn") and snippet (".snp") files: a header line, then one console node
// per line. The export command asks the console for every node of a command list and
// writes the replies; the import command sends a file back line by line.
// EXPORTCMD and IMPORTCMD are declared with the other command routines
// (language/commands.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "language/commands.h"

namespace cuebench {

// The version the export writes into its headers.
inline constexpr std::string_view SCENEVER = "4.0";
// What follows the name in a snippet header.
inline constexpr std::string_view SNIPPET_TAIL = " 0 0 0 0 1";

// #version# "name" "note" %000000000 1
std::string scene_header(std::string_view version, const std::string& name, const std::string& note);
// #version# "name" 0 0 0 0 1
std::string snippet_header(std::string_view version, const std::string& name);

// The snippet line of a tidbit's raw OSC line: its address and its value as a
// real-world text when that is one bare value, else as written (a string in double
// quotes). Nothing for a command line, a line that does not parse, and types other
// than "i", "f" and "s". Uses the current message.
std::optional<std::string> snippet_line(const std::string& tidbit_line);

} // namespace cuebench
