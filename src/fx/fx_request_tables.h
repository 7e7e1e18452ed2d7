// The request maps of every FX type, indexed by catalogue number (the catalogue's
// request column): which parameter words (with which qualifiers) address which
// parameter of the loaded effect; and the FX slot frame's own tables beside them: the
// parameter words, the styles that choose a type, the switches, the band words and
// the value lists.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "request/request_row.h"

namespace cuebench {

using FxRequestMap = std::span<const RequestRow>;

// FX_CATALOGUE_SIZE maps; a type whose map is empty has no parameter words.
std::span<const FxRequestMap> fx_request_maps();

// The parameter words a request may use, each as its four-letter cut (a shorter word
// stands only for itself), in the order they are compared.
std::span<const std::string_view> fx_parameter_words();

// A word read as another ("x-ov" as "xove", "sv" as "shel").
struct FxWordAlias {
  std::string_view alias;
  std::string_view word;
};
std::span<const FxWordAlias> fx_word_aliases();

// A parameter word whose next word names the parameter ("hi" + "cut"): the row
// word is both, joined by a space, and the side word comes one later.
struct FxTwoWord {
  std::string_view word;
  std::span<const std::string_view> seconds; // as cut to four letters, aliases too
};
std::span<const FxTwoWord> fx_two_words();

// One style: words 5 to 7 as four-letter cuts (empty: not compared) and the type
// they choose in slots 1 to 4 and in slots 5 to 8, -1 where that group has none.
struct FxStyleRow {
  std::string_view word5;
  std::string_view word6;
  std::string_view word7;
  int32_t slots_1_4 = -1;
  int32_t slots_5_8 = -1;
};
std::span<const FxStyleRow> fx_style_rows();

// The switch rows ("on", "off", "acti") and the catalogue types they serve, one bit
// per type.
struct FxSwitchRow {
  uint64_t types = 0;
  RequestRow row{};
};
constexpr uint64_t fx_types(std::initializer_list<int32_t> types) {
  uint64_t mask = 0;
  for (const int32_t t : types) mask |= uint64_t{1} << t;
  return mask;
}
constexpr bool fx_type_in(uint64_t mask, int32_t type) { return type >= 0 && type < 64 && (mask >> type) & 1u; }
std::span<const FxSwitchRow> fx_switch_rows();

// A band word of the graphic equalisers and its band (1 to 31, 32 the master).
struct FxBandWord {
  std::string_view word;
  int32_t band = 0;
};
std::span<const FxBandWord> fx_band_words();

// A value list of the parameter maps, named by a row's list key.
struct FxListKey {
  std::string_view key;
  int32_t position = 0;
};
struct FxList {
  std::string_view name;
  RequestWord word = RequestWord::value; // the word compared: the value word or word 5
  // Its first letters compared, lower case; 0 compares the whole word as written.
  uint8_t letters = 0;
  bool set_only = true; // false: every request but a get looks it up
  std::span<const FxListKey> keys;
};
std::span<const FxList> fx_lists();

} // namespace cuebench
