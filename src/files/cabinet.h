// Cabinet files (".cot"): the tidbit list as comma-separated text. The header record
// is ",Section,Tidbit,Filename"; each row is an empty field, the section, the tidbit
// title and the tidbit file's path. Files of three columns (no leading empty field)
// are read too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cuebench {

struct CabinetRow {
  std::string section;
  std::string tidbit;
  std::string filename;
  bool operator==(const CabinetRow&) const = default;
};

// The file text of the rows, every row included, empty ones too.
std::string cabinet_text(const std::vector<CabinetRow>& rows);

// The rows of a cabinet file: the first record is the header; records after the last
// one that holds anything are dropped. A file whose widest record has three fields is
// read as Section, Tidbit, Filename; narrower files the same way, missing fields empty.
std::vector<CabinetRow> parse_cabinet(std::string_view text);

} // namespace cuebench
