// The FX request maps as data: every row of every type is well formed, every list,
// style, switch and band word is sound, and a line made of each row's own words
// resolves to that row's parameter (so no row hides behind an earlier one).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "fx/fx_request_tables.h"
#include "fx/fx_slot_request.h"
#include "fx/fx_types.h"
#include "link/appvars.h"
#include "link/commonutils.h"

namespace cuebench {
namespace {

using W = RequestWord;

// Linear search through fx_parameter_words, the full set of first words a row may use.
bool in_chain(std::string_view word) {
  const auto words = fx_parameter_words();
  return std::find(words.begin(), words.end(), word) != words.end();
}

bool is_alias(std::string_view word) {
  for (const FxWordAlias& a : fx_word_aliases())
    if (a.alias == word) return true;
  return false;
}

// Returns a pointer to the matching two-word entry, or nullptr if the word takes no second word.
const FxTwoWord* two_word(std::string_view word) {
  for (const FxTwoWord& t : fx_two_words())
    if (t.word == word) return &t;
  return nullptr;
}

// The row word and its second word ("hi cut" is "hi" and "cut").
std::pair<std::string, std::string> split_word(std::string_view word) {
  // Only the first space splits the word, and a word with no space gets an empty second part.
  const size_t space = word.find(' ');
  if (space == std::string_view::npos) return {std::string(word), {}};
  return {std::string(word.substr(0, space)), std::string(word.substr(space + 1))};
}

// Maps after1..after3 to indexes 0..2 of the after array that line_of fills. Any other word gives
// -1, which callers read as "not an after position".
int after_index(RequestWord w) {
  switch (w) {
    case W::after1: return 0;
    case W::after2: return 1;
    case W::after3: return 2;
    default: return -1;
  }
}

// Includes both qualifier texts, so a failing row can be told apart from other rows that share its
// word and parameter.
std::string row_trace(int32_t type, const RequestRow& row) {
  return "type " + std::to_string(type) + " \"" + std::string(row.word) + "\" par " + std::string(row.param) + " " +
         std::string(row.qualifier.test.text) + "/" + std::string(row.qualifier.also.text);
}

// Every row of type t: its own map's rows and the switch rows that serve it.
std::vector<const RequestRow*> rows_of(int32_t type) {
  std::vector<const RequestRow*> rows;
  for (const RequestRow& r : fx_request_maps()[static_cast<size_t>(type)]) rows.push_back(&r);
  // Switch rows are shared by several types through the bit mask s.types, so each type also
  // collects the switch rows whose mask includes it.
  for (const FxSwitchRow& s : fx_switch_rows())
    if (fx_type_in(s.types, type)) rows.push_back(&s.row);
  return rows;
}

TEST(FxRequestMaps, EveryRowIsWellFormed) {
  ASSERT_EQ(fx_request_maps().size(), size_t(FX_CATALOGUE_SIZE));
  for (int32_t type = 0; type < FX_CATALOGUE_SIZE; ++type) {
    for (const RequestRow* row : rows_of(type)) {
      SCOPED_TRACE(row_trace(type, *row));
      const auto [first, second] = split_word(row->word);
      // A row must name a chain word directly: an alias, or the style word "styl", would be a
      // second name for something the frame already reads.
      EXPECT_TRUE(in_chain(first));
      EXPECT_FALSE(is_alias(first)) << "a row names the word, not its alias";
      EXPECT_NE(first, "styl");
      // A word that takes a second word must name one of its listed seconds, and a word that takes
      // none must have an empty second part.
      if (const FxTwoWord* two = two_word(first)) {
        EXPECT_NE(std::find(two->seconds.begin(), two->seconds.end(), second), two->seconds.end());
        EXPECT_FALSE(is_alias(second));
      } else {
        EXPECT_TRUE(second.empty());
      }
      for (const WordTest* t : {&row->qualifier.test, &row->qualifier.also}) {
        if (t->word == W::none) continue;
        EXPECT_TRUE(t->word == W::parameter || after_index(t->word) >= 0);
        // A qualifier text longer than the letters it compares could never match.
        EXPECT_LE(t->text.size(), t->letters);
        EXPECT_EQ(lower_str(t->text), t->text);
      }
      EXPECT_EQ(row->family, RequestFamily::any);
      // Band rows take their parameter number from the band handler, so they name a band word
      // position instead of a parameter.
      if (row->conversion == Conversion::band) {
        EXPECT_GE(after_index(row->band), 0);
        EXPECT_TRUE(row->param.empty());
        continue;
      }
      const int32_t nn = fx_param_number(*row);
      EXPECT_GE(nn, 1);
      EXPECT_LE(nn, 64);
      switch (row->conversion) {
        case Conversion::log:
          // A log scale needs both bounds above zero.
          EXPECT_GT(row->low, 0.0f);
          EXPECT_GT(row->high, 0.0f);
          [[fallthrough]];
        case Conversion::linear:
        // Equal bounds would give every value the same setting.
        case Conversion::direct_linear: EXPECT_NE(row->low, row->high); break;
        case Conversion::list: EXPECT_NE(find_fx_list(row->list), nullptr) << row->list; break;
        case Conversion::on_off:
        case Conversion::on_off_inverted:
        case Conversion::on_from_word: break;
        default: ADD_FAILURE() << "not a conversion of an FX slot";
      }
    }
  }
}

TEST(FxRequestMaps, TheFrameTablesAreSound) {
  const auto words = fx_parameter_words();
  // Exactly 94 distinct words. Trimming each to 4 letters must leave it unchanged, which means no
  // word is longer than 4 letters.
  EXPECT_EQ(words.size(), 94u);
  EXPECT_EQ(std::set<std::string_view>(words.begin(), words.end()).size(), words.size());
  for (std::string_view w : words) {
    SCOPED_TRACE(std::string(w));
    EXPECT_LE(w.size(), 4u);
    EXPECT_EQ(TRIMSTR(w, 4), w);
  }
  for (const FxWordAlias& a : fx_word_aliases()) {
    SCOPED_TRACE(std::string(a.alias));
    bool second = false;
    for (const FxTwoWord& t : fx_two_words())
      second = second || std::find(t.seconds.begin(), t.seconds.end(), a.alias) != t.seconds.end();
    // An alias in the chain must map through fx_parameter_key to its word. Any other alias is only
    // usable as some two-word entry's second word.
    if (in_chain(a.alias)) {
      EXPECT_TRUE(in_chain(a.word));
      EXPECT_EQ(fx_parameter_key(a.alias), a.word);
    } else {
      EXPECT_TRUE(second) << "an alias that no word can reach";
    }
  }
  for (const FxTwoWord& t : fx_two_words()) EXPECT_TRUE(in_chain(t.word)) << t.word;

  std::set<std::string> styles;
  for (const FxStyleRow& s : fx_style_rows()) {
    SCOPED_TRACE(std::string(s.word5) + " " + std::string(s.word6) + " " + std::string(s.word7));
    // Each five/six/seven word triple may appear only once, and a seventh word needs a sixth.
    EXPECT_TRUE(styles.insert(std::string(s.word5) + "|" + std::string(s.word6) + "|" + std::string(s.word7)).second);
    EXPECT_FALSE(s.word5.empty());
    EXPECT_TRUE(s.word7.empty() || !s.word6.empty());
    EXPECT_GE(s.slots_1_4, -1);
    EXPECT_LT(s.slots_1_4, FX_CATALOGUE_SIZE);
    EXPECT_GE(s.slots_5_8, -1);
    EXPECT_LT(s.slots_5_8, static_cast<int32_t>(FXTYPE2.size()));
    EXPECT_TRUE(s.slots_1_4 >= 0 || s.slots_5_8 >= 0);
    // A type that both groups have is the same effect.
    if (s.slots_1_4 >= 0 && s.slots_5_8 >= 0) {
      // SLOTTYPE2FXTYPE must carry the slot 5-8 number to the same catalogue number that the row
      // gives for slots 1-4.
      EXPECT_EQ(SLOTTYPE2FXTYPE(s.slots_5_8), s.slots_1_4);
    }
  }
  for (const FxSwitchRow& s : fx_switch_rows()) {
    EXPECT_NE(s.types, 0u);
    // The type mask must not be empty and must have no bits at or above FX_CATALOGUE_SIZE.
    EXPECT_EQ(s.types >> FX_CATALOGUE_SIZE, 0u);
  }

  std::set<std::string_view> band_words;
  std::set<int32_t> bands;
  for (const FxBandWord& b : fx_band_words()) {
    SCOPED_TRACE(std::string(b.word));
    EXPECT_TRUE(band_words.insert(b.word).second);
    EXPECT_EQ(TRIMSTR(b.word, 5), b.word);
    EXPECT_EQ(fx_band_number(b.word), b.band);
    bands.insert(b.band);
  }
  EXPECT_EQ(band_words.size(), 46u);
  // 46 words over 32 distinct bands, from 1 to 32, which means every band 1..32 has at least one
  // word.
  EXPECT_EQ(bands.size(), 32u);
  EXPECT_EQ(*bands.begin(), 1);
  EXPECT_EQ(*bands.rbegin(), 32);
}

TEST(FxRequestMaps, ListsAreSound) {
  std::set<std::string_view> names;
  for (const FxList& list : fx_lists()) {
    SCOPED_TRACE(std::string(list.name));
    EXPECT_TRUE(names.insert(list.name).second);
    EXPECT_TRUE(list.word == W::value || list.word == W::after1);
    std::set<std::string_view> keys;
    std::set<int32_t> positions;
    for (const FxListKey& k : list.keys) {
      SCOPED_TRACE(std::string(k.key));
      EXPECT_TRUE(keys.insert(k.key).second) << "a key twice";
      EXPECT_FALSE(k.key.empty());
      // A key longer than the letters compared could never match.
      if (list.letters > 0) {
        EXPECT_EQ(TRIMSTR(k.key, list.letters), k.key);
      }
      // The key is placed both as the first after word and as the value, so the lookup finds it
      // whichever word the list reads.
      const RequestWords words{.after = {k.key}, .value = k.key};
      EXPECT_EQ(fx_list_position(list, words), k.position);
      positions.insert(k.position);
    }
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(*positions.begin(), 0);
    // The positions form a set whose lowest value is 0 and whose highest is the set size minus 1,
    // so they are exactly 0..n-1 with none missing.
    EXPECT_EQ(*positions.rbegin(), static_cast<int32_t>(positions.size()) - 1) << "a position without a key";
  }
}

// A line of the row's own words: the parameter word, the words its qualifier tests,
// and a value that suits its conversion.
std::string line_of(const RequestRow& row, std::string first, std::string second) {
  std::string parameter = first;
  std::array<std::string, 3> after{};
  if (!second.empty()) after[0] = second;
  // The also test is applied first, so when both tests name the same position, the test's text
  // wins.
  for (const WordTest* t : {&row.qualifier.also, &row.qualifier.test}) {
    if (t->word == W::parameter) parameter = std::string(t->text);
    else if (after_index(t->word) >= 0) after[static_cast<size_t>(after_index(t->word))] = std::string(t->text);
  }
  std::string value = "7";
  bool value_is_word5 = false;
  switch (row.conversion) {
    case Conversion::band:
      // A band row needs a band word at its after position and a number value. The fixed "1k" is
      // checked again in expect_resolves.
      after[static_cast<size_t>(after_index(row.band))] = "1k";
      value = "3";
      break;
    case Conversion::list: {
      const FxList* list = find_fx_list(row.list);
      value = list ? std::string(list->keys[0].key) : "x";
      // A list that reads word 5 takes its key there, and the line then gets no trailing value.
      if (list && list->word == W::after1) {
        after[0] = value;
        value_is_word5 = true;
      }
      break;
    }
    case Conversion::on_off:
    case Conversion::on_off_inverted: value = "on"; break;
    case Conversion::on_from_word:
      after[0] = "on";
      value = "on";
      value_is_word5 = true;
      break;
    default: break;
  }
  // A plain linear row with the word "hi cut" gives "set fx 1 hi cut 7".
  std::string line = "set fx 1 " + parameter;
  bool gap = false;
  for (const std::string& a : after) {
    if (a.empty()) {
      gap = true;
      continue;
    }
    // After words are positional, so a filled word after an empty one would shift into the wrong
    // position.
    EXPECT_FALSE(gap) << "a qualifier word after an empty one";
    line += " " + a;
  }
  if (!value_is_word5) line += " " + value;
  return line;
}

// The row it resolves to addresses the same parameter (a band row the same side).
void expect_resolves(int32_t type, const RequestRow& row, const std::string& line) {
  SCOPED_TRACE(line);
  const FxRequestLine request = fx_request_line(line);
  const FxResolved r = resolve_fx_request(type, request);
  ASSERT_NE(r.row, nullptr);
  // The resolved row only has to address the same parameter with the same conversion. For a band
  // row, it must also be on the same side and read its band from the "1k" word.
  EXPECT_EQ(r.row->param, row.param);
  EXPECT_EQ(r.row->conversion, row.conversion);
  if (row.conversion == Conversion::band) {
    EXPECT_EQ(r.row->side_b, row.side_b);
    EXPECT_EQ(r.words.word(r.row->band), "1k");
  }
}

std::vector<std::string> aliases_of(std::string_view word) {
  // The word itself comes first, followed by each alias that maps to it.
  std::vector<std::string> out{std::string(word)};
  for (const FxWordAlias& a : fx_word_aliases())
    if (a.word == word) out.emplace_back(a.alias);
  return out;
}

TEST(FxRequestMaps, ALineOfEachRowsWordsResolvesToItsParameter) {
  STYPE = "S";
  for (int32_t type = 0; type < FX_CATALOGUE_SIZE; ++type) {
    for (const RequestRow* row : rows_of(type)) {
      SCOPED_TRACE(row_trace(type, *row));
      const auto [first, second] = split_word(row->word);
      // Each alias of either word reads as the word itself.
      for (const std::string& f : aliases_of(first))
        for (const std::string& s : second.empty() ? std::vector<std::string>{""} : aliases_of(second))
          expect_resolves(type, *row, line_of(*row, f, s));
    }
  }
}

TEST(FxRequestMaps, NoRowsOutsideTheCatalogue) {
  const FxRequestLine line = fx_request_line("set fx 1 decay 2");
  // Types below 0 or at or beyond the catalogue size find no row. Type 0 does resolve the same
  // line, which shows the line itself is valid.
  for (int32_t type : {-1, FX_CATALOGUE_SIZE, 1000}) EXPECT_EQ(resolve_fx_request(type, line).row, nullptr);
  EXPECT_NE(resolve_fx_request(0, line).row, nullptr);
}

} // namespace
} // namespace cuebench
