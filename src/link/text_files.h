// Text files read whole into lines and written whole through a temporary file and a
// rename, so a failed write leaves the old file intact.
#pragma once

#include <string>

#include "link/appvars.h"

namespace cuebench {

// Lines without their LF or CR LF ends; false when the file cannot be read.
bool read_lines(const std::string& path, StringList& lines);
// Writes every line followed by a line end ("\n" or "\r\n"); false on any failure.
bool write_lines(const std::string& path, const StringList& lines, const char* eol = "\n");
// Writes bytes as they are; false on any failure.
bool write_file_atomic(const std::string& path, const std::string& bytes);
bool file_exists(const std::string& path);
// The file name part of a path (after the last "/").
std::string file_name_part(const std::string& path);

} // namespace cuebench
