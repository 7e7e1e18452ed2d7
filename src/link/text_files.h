// Files are read whole and written whole; a write goes through a temporary file and a
// rename, so a failed write leaves the old file as it was. Texts are byte strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "link/appvars.h"

namespace cuebench {

// Reads the whole file; false when it cannot be opened, read, or is larger than max_size.
bool read_whole_file(const std::string& path, std::string& out, int64_t max_size = int64_t{256} << 20);
// Writes the whole file safely; on failure error (when given) holds the reason.
bool write_whole_file(const std::string& path, std::string_view data, std::string* error = nullptr);
bool file_exists(const std::string& path);

// The lines of a text: "\n", "\r\n" or "\r" end a line; a last line end adds no line.
std::vector<std::string> text_lines(std::string_view text);
// The lines of a text file; false when it cannot be read.
bool read_lines(const std::string& path, StringList& lines);
// Writes every line followed by eol.
bool write_lines(const std::string& path, const StringList& lines, const char* eol = "\n");

// The part after the last "/" or "\" (files written elsewhere hold either).
std::string file_name_of(std::string_view path);

} // namespace cuebench
