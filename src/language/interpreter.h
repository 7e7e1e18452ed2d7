// The command interpreter: runs one line of the command language.
#pragma once

#include <string>
#include <string_view>

namespace cuebench {

// Runs one command line; reports go to MESSAGESSL. May throw EConvertError.
void RUNTIDBITCMD(const std::string& line);
// "raise" and "lower" as whole words outside quotes become "set" when the line says
// "to", otherwise "increase" and "decrease".
std::string rewrite_informal_verbs(const std::string& line);
// The line stripped of filler and unit words while STRIPCMD is on.
std::string STRIPCMDSTR(const std::string& line);
// The same stripping whatever STRIPCMD says (Wing lines).
std::string STRIPWCMDSTR(const std::string& line);

} // namespace cuebench
