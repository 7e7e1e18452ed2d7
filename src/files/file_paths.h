// The path pieces the file formats and the window need. Paths are byte strings with
// "/" as the delimiter; names from elsewhere may hold "\" too (file_name_of).
#pragma once

#include <string>
#include <string_view>

#include "link/text_files.h"

namespace cuebench {

// The extension with its dot (".zip"), empty when the file name has none.
std::string file_ext_of(std::string_view path);
// path with its extension replaced by ext (which carries its dot), or ext appended.
std::string change_file_ext(std::string_view path, std::string_view ext);
// dir with one trailing "/".
std::string with_trailing_slash(std::string_view dir);

} // namespace cuebench
