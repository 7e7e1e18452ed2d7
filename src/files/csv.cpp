/*
 * Writes and reads comma-separated records. Writing quotes a field only when needs_quotes finds a
 * comma, quote, space or control byte, and doubles each inner quote. Reading walks the text once,
 * keeps quoted fields across line breaks, and passes over empty lines.
 */
#include "files/csv.h"

namespace cuebench {

namespace {

bool needs_quotes(std::string_view field) {
  for (const char c : field) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes 0x80 and above pass unquoted, so UTF-8 text is written as it is. A tab is below 0x20
    // and forces quotes.
    if (c == ',' || c == '"' || c == ' ' || u < 0x20 || u == 0x7F) return true;
  }
  return false;
}

} // namespace

std::string csv_field(std::string_view field) {
  if (!needs_quotes(field)) return std::string(field);
  std::string out = "\"";
  for (const char c : field) {
    // Each inner quote is written twice: a"b becomes "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string csv_record(const CsvRecord& record) {
  std::string out;
  for (size_t k = 0; k < record.size(); ++k) {
    if (k > 0) out += ',';
    out += csv_field(record[k]);
  }
  return out;
}

std::string csv_text(const std::vector<CsvRecord>& records) {
  std::string out;
  for (const CsvRecord& r : records) {
    out += csv_record(r);
    out += '\n';
  }
  return out;
}

std::vector<CsvRecord> parse_csv(std::string_view text) {
  std::vector<CsvRecord> records;
  const size_t n = text.size();
  size_t i = 0;
  auto at_line_end = [&](size_t k) { return k < n && (text[k] == '\n' || text[k] == '\r'); };
  auto skip_line_end = [&](size_t& k) {
    if (k < n && text[k] == '\r') ++k;
    if (k < n && text[k] == '\n') ++k;
  };
  while (i < n) {
    // A line end at the start of a record skips the line, so an empty line never gives a record. A
    // line holding only "," gives two empty fields.
    if (at_line_end(i)) { // a completely empty line
      skip_line_end(i);
      continue;
    }
    CsvRecord record;
    for (;;) {
      std::string field;
      if (i < n && text[i] == '"') {
        ++i;
        while (i < n) {
          if (text[i] == '"') {
            // Inside quotes, a doubled quote is one literal quote and a lone quote closes the
            // field. A quote that is never closed runs to the end of the text.
            if (i + 1 < n && text[i + 1] == '"') {
              field += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          // Line breaks inside quotes are copied into the field, so one record can span several
          // lines.
          field += text[i++];
        }
        // Text after the closing quote belongs to the field, as a lenient reader keeps it.
        while (i < n && text[i] != ',' && !at_line_end(i)) field += text[i++];
      } else {
        while (i < n && text[i] != ',' && !at_line_end(i)) field += text[i++];
      }
      record.push_back(std::move(field));
      // A comma at the very end of the text adds one more empty field before the loop stops.
      if (i < n && text[i] == ',') {
        ++i;
        continue;
      }
      break;
    }
    // "\r\n" is taken as one break; a lone "\r" or "\n" is one break on its own.
    skip_line_end(i);
    records.push_back(std::move(record));
  }
  return records;
}

} // namespace cuebench
