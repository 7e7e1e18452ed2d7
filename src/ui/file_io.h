// Whole-file reads and safe whole-file writes, and the path pieces the window needs.
// Texts are UTF-8 byte strings; QString only where Qt takes a path.
#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "link/text_files.h" // file_exists

namespace cuebench {

inline QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string ustr(const QString& s) { return s.toUtf8().toStdString(); }

// Reads the whole file; false when it cannot be opened, read, or is larger than max_size.
bool read_whole_file(const std::string& path, std::string& out, int64_t max_size = int64_t{256} << 20);
// Writes the whole file through QSaveFile, so a failed write leaves the old file as it
// was. On failure error (when given) holds the reason.
bool write_whole_file(const std::string& path, std::string_view data, std::string* error = nullptr);

// The lines of a text file: "\n", "\r\n" or "\r" end a line; a last line end adds no line.
std::vector<std::string> text_lines(std::string_view text);

// The part after the last "/" or "\" (cabinets written elsewhere hold either).
std::string file_name_of(std::string_view path);
// The extension with its dot (".zip"), empty when the file name has none.
std::string file_ext_of(std::string_view path);
// path with its extension replaced by ext (which carries its dot), or ext appended.
std::string change_file_ext(std::string_view path, std::string_view ext);
// dir with one trailing "/".
std::string with_trailing_slash(std::string_view dir);

} // namespace cuebench
