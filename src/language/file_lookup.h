// Where a file that a command names is looked for: tidbits, export command lists and
// imported scene files alike.
#pragma once

#include <string>

namespace cuebench {

// The first of these that exists: path as written, the program's folder (APPPATH)
// with path's file name, the tidbit folder (TIDBITDIR) with path's file name. Empty
// when none does.
std::string find_program_file(const std::string& path);

} // namespace cuebench
