// Comma-separated text of the string grids (cabinets, command lists): a field holding
// a comma, a double quote, a space or a control character is written in double quotes
// with inner double quotes doubled; an empty field is written as nothing. Reading
// accepts quoted fields (which may hold line breaks) and skips empty lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cuebench {

using CsvRecord = std::vector<std::string>;

// One field as it is written.
std::string csv_field(std::string_view field);
// One record without its line end.
std::string csv_record(const CsvRecord& record);
// Every record followed by a line feed.
std::string csv_text(const std::vector<CsvRecord>& records);
// The records of a text; "\n", "\r\n" and "\r" end a line outside quotes.
std::vector<CsvRecord> parse_csv(std::string_view text);

} // namespace cuebench
