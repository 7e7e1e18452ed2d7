/*
 * Path helpers that work on byte strings only and never touch the file system.
 */
#include "files/file_paths.h"

namespace cuebench {

std::string file_ext_of(std::string_view path) {
  const size_t cut = path.find_last_of("/\\");
  const size_t start = cut == std::string_view::npos ? 0 : cut + 1;
  const size_t dot = path.rfind('.');
  // A dot before the last delimiter belongs to a folder, so "a.d/b" has no extension. A name that
  // is only ".ini" returns ".ini" as its extension.
  if (dot == std::string_view::npos || dot < start) return {};
  return std::string(path.substr(dot));
}

std::string change_file_ext(std::string_view path, std::string_view ext) {
  const std::string old = file_ext_of(path);
  // The old extension's length is cut off the end: "show.txt" with ".cot" gives "show.cot", and
  // "show" gives "show.cot".
  std::string out(path.substr(0, path.size() - old.size()));
  out += ext;
  return out;
}

std::string with_trailing_slash(std::string_view dir) {
  std::string out(dir);
  // An empty dir becomes "/". A dir already ending in "/" is returned unchanged.
  if (out.empty() || out.back() != '/') out += '/';
  return out;
}

} // namespace cuebench
