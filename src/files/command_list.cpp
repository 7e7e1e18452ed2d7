/*
 * Maps the command list between CSV text and fixed rows of five cells through the csv helpers.
 * row_of pads or cuts each record to five cells, and record_of adds the empty sixth field when
 * writing.
 */
#include "files/command_list.h"

#include <algorithm>

#include "files/csv.h"

namespace cuebench {

namespace {

CommandListRow row_of(const CsvRecord& record) {
  CommandListRow row;
  // At most five fields are copied; cells past the record's length stay empty strings.
  std::copy_n(record.begin(), std::min(record.size(), row.size()), row.begin());
  return row;
}

CsvRecord record_of(const CommandListRow& row) {
  CsvRecord record(row.begin(), row.end());
  record.emplace_back();
  return record;
}

} // namespace

CommandList parse_command_list(std::string_view text) {
  const std::vector<CsvRecord> records = parse_csv(text);
  CommandList list;
  // A text with no records has no header, so the titles stay empty and there are no rows.
  if (records.empty()) return list;
  list.titles = row_of(records.front());
  list.rows.reserve(records.size() - 1);
  for (size_t k = 1; k < records.size(); ++k) list.rows.push_back(row_of(records[k]));
  return list;
}

std::string command_list_text(const CommandList& list) {
  std::vector<CsvRecord> records;
  records.reserve(list.rows.size() + 1);
  records.push_back(record_of(list.titles));
  for (const CommandListRow& r : list.rows) records.push_back(record_of(r));
  return csv_text(records);
}

} // namespace cuebench
