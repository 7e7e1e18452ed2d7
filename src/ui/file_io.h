// The window's edge between byte strings and QString, and the path pieces it needs.
// Whole-file reads and safe writes are the engine's (link/text_files.h).
#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "link/text_files.h"

namespace cuebench {

inline QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string ustr(const QString& s) { return s.toUtf8().toStdString(); }

// The extension with its dot (".zip"), empty when the file name has none.
std::string file_ext_of(std::string_view path);
// path with its extension replaced by ext (which carries its dot), or ext appended.
std::string change_file_ext(std::string_view path, std::string_view ext);
// dir with one trailing "/".
std::string with_trailing_slash(std::string_view dir);

} // namespace cuebench
