/*
 * Converts tidbit rows to and from CSV text through the csv helpers. Writing adds a header record
 * and puts an empty first field on each row. Reading skips the header, drops the empty records at
 * the end, and picks the column offset from the widest record.
 */
#include "files/cabinet.h"

#include <algorithm>

#include "files/csv.h"

namespace cuebench {

std::string cabinet_text(const std::vector<CabinetRow>& rows) {
  std::vector<CsvRecord> records;
  records.reserve(rows.size() + 1);
  records.push_back({"", "Section", "Tidbit", "Filename"});
  for (const CabinetRow& r : rows) records.push_back({"", r.section, r.tidbit, r.filename});
  return csv_text(records);
}

std::vector<CabinetRow> parse_cabinet(std::string_view text) {
  const std::vector<CsvRecord> records = parse_csv(text);
  size_t columns = 0;
  for (const CsvRecord& r : records) columns = std::max(columns, r.size());

  // last ends up as the index of the last record holding a non-empty field. Empty records between
  // counted ones still become empty rows.
  size_t last = 0; // records[1..last] are the data records that count
  for (size_t k = 1; k < records.size(); ++k)
    if (std::any_of(records[k].begin(), records[k].end(), [](const std::string& f) { return !f.empty(); })) last = k;

  // Four or more columns: the first is the grid's row-number column, always empty.
  const size_t first = columns >= 4 ? 1 : 0;
  // A field past a record's end reads as empty, so a short record still gives three values.
  auto field = [](const CsvRecord& r, size_t i) { return i < r.size() ? r[i] : std::string(); };
  std::vector<CabinetRow> rows;
  // With a widest record of four fields, ",A,B,C" gives section A. A three-column file reads
  // "A,B,C" the same way.
  for (size_t k = 1; k <= last; ++k) {
    const CsvRecord& r = records[k];
    rows.push_back({field(r, first), field(r, first + 1), field(r, first + 2)});
  }
  return rows;
}

} // namespace cuebench
