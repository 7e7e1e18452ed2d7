// Tidbit files: run line by line, raw OSC lines and commands alike.
#pragma once

#include <string>

namespace cuebench {

// Runs the tidbit file; true when every raw OSC line could be sent.
bool SENDTIDBITFILE(const std::string& filename);
// Writes the given command list stripped to its first words.
void STRIPFILECMD(const std::string& line);

} // namespace cuebench
