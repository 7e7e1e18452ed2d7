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

} // namespace cuebench
