// Tidbit files: run line by line, raw OSC lines and commands alike.
#pragma once

#include <string>

namespace cuebench {

// Runs the tidbit file. The result is that of its last raw OSC line, true when that
// line read as OSC and went out, and true for a file without raw lines; false when
// the file is missing or tidbits run inside each other too deep.
bool SENDTIDBITFILE(const std::string& filename);
// Writes the given command list stripped to its first words.
void STRIPFILECMD(const std::string& line);

} // namespace cuebench
