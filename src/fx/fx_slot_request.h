// FX slot requests: the words of a request line about one FX slot resolved to one
// row of the loaded effect's request map, and that row turned into the message.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "fx/fx_request_tables.h"
#include "request/request_row.h"

namespace cuebench {

// The area processor of the FX slots: the request line about slot (its number as
// text), under the processor frame with set type "f"; leaves one prepared message.
void FXSLOTPROCESS(const std::string& line, const std::string& slot);

// The words of one FX request as the frame takes them from its line (every " + "
// read as a space), each as written.
struct FxRequestLine {
  std::string parameter;            // word 4
  std::array<std::string, 3> after; // words 5 to 7
  std::string value;                // the last word
};
FxRequestLine fx_request_line(std::string_view line);

// The parameter word's key: its four-letter cut with aliases read as their word;
// empty for a word that no request uses.
std::string fx_parameter_key(std::string_view parameter);

// The row a request selects on a type and the words it was selected with (the ones
// of line, with a "sel…" after "atte" skipped); no row for a type outside the
// catalogue, a word without an entry for the type, or words that select none.
struct FxResolved {
  const RequestRow* row = nullptr;
  RequestWords words{};
};
FxResolved resolve_fx_request(int32_t type, const FxRequestLine& line);

// Prepares the current message for a resolved row of slot (its number as text).
void apply_fx_row(const RequestRow& row, const RequestWords& words, const std::string& slot);

// Position of the list's entry that the words name; -1 when they name none.
int32_t fx_list_position(const FxList& list, const RequestWords& words);
const FxList* find_fx_list(std::string_view name);

// The type a style names for slot (1 to 4 in catalogue numbering, above 4 in the
// numbering of slots 5 to 8); -1 when the words name none for that slot group.
int32_t fx_style_type(int32_t slot, std::string_view word5, std::string_view word6, std::string_view word7);

// Band 1 to 32 of a band word (cut to five letters; "mast…" is the master, 32); 0
// for a word that names no band.
int32_t fx_band_number(std::string_view word);

// One band of a graphic equaliser: band word and side ("b" for side B) to the
// parameter, the value its gain in dB.
void EQPROCESS(const std::string& slot, const std::string& side, const std::string& band, const std::string& value);

} // namespace cuebench
