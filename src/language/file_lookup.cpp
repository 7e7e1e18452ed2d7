/*
 * Tries three places in a fixed order and stops at the first file that exists; an empty path skips
 * the search and gives empty.
 */
#include "language/file_lookup.h"

#include "link/appvars.h"
#include "link/text_files.h"

namespace cuebench {

std::string find_program_file(const std::string& path) {
  if (path.empty()) return {};
  for (const std::string& candidate : {path, APPPATH + file_name_of(path), TIDBITDIR + file_name_of(path)})
    if (file_exists(candidate)) return candidate;
  return {};
}

} // namespace cuebench
