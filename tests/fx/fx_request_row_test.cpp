// Request rows: how their words select them, and the FX request maps against the
// reply tables of the same types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fx/fx_reply_tables.h"
#include "fx/fx_reply_text.h"
#include "fx/fx_request_row.h"
#include "fx/fx_request_tables.h"
#include "fx/fx_types.h"
#include "link/appvars.h"

namespace cuebench {
namespace {

using W = RequestWord;

TEST(RequestRow, WordTests) {
  struct Case {
    WordTest test;
    const char* word;
    bool passes;
  };
  const Case cases[] = {
      {{W::after1, 4, "mult"}, "multiply", true}, // a literal as long as the cut: every word that begins so
      {{W::after1, 4, "mult"}, "Mult", true},
      {{W::after1, 4, "mult"}, "mul", false},
      {{W::after1, 4, "a"}, "a", true}, // a shorter literal: only that whole word
      {{W::after1, 4, "a"}, "A", true},
      {{W::after1, 4, "a"}, "ab", false},
      {{W::after1, 1, "l"}, "Left", true}, // first letter only
      {{W::after1, 1, "l"}, "rear", false},
      {{W::after1, 5, "slope"}, "slopes", true},
      {{W::after1, 5, "slope"}, "slop", false},
      {{W::after1, 5, ""}, "", true}, // "" is the absent word
      {{W::after1, 5, ""}, "on", false},
      {{W::after1, 0, "ratio"}, "RATIO", true}, // 0 letters: the whole word
      {{W::after1, 0, "ratio"}, "ratios", false},
      {{W::none, 0, "x"}, "anything", true}, // no test
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.test.text) + " / " + c.word);
    EXPECT_EQ(word_passes(c.test, c.word), c.passes);
  }
}

TEST(RequestRow, QualifiersSelectRows) {
  const RequestRow mult_or_value{.word = "bass", .qualifier = {{W::after1, 4, "mult"}, {}, Absent::value_on_set}};
  const RequestRow side_unless_get{.word = "lo", .qualifier = {{W::after2, 1, "a"}, {W::after1, 4, "boos"},
                                                               Absent::value_but_get}};
  const RequestRow side_or_empty{.word = "mid", .qualifier = {{W::after2, 1, "a"}, {W::after1, 4, "cut"},
                                                              Absent::empty}};
  const RequestRow by_parameter{.word = "feed", .qualifier = {{W::parameter, 5, "feedb"}}};
  const RequestRow on_x32{.word = "st", .family = RequestFamily::x32};
  struct Case {
    const char* name;
    const RequestRow* row;
    const char* stype;
    RequestWords words;
    bool selects;
  };
  const Case cases[] = {
      {"bass mult 2", &mult_or_value, "S", {.after = {"mult", "2"}, .value = "2"}, true},
      {"bass 2: the value stands in", &mult_or_value, "S", {.after = {"2"}, .value = "2"}, true},
      {"get bass", &mult_or_value, "G", {}, true},
      {"increase bass 2: only a set", &mult_or_value, "I", {.after = {"2"}, .value = "2"}, false},
      {"bass gain 2", &mult_or_value, "S", {.after = {"gain", "2"}, .value = "2"}, false},
      {"increase lo boost 2", &side_unless_get, "I", {.after = {"boost", "2"}, .value = "2"}, true},
      {"get lo boost 2", &side_unless_get, "G", {.after = {"boost", "2"}, .value = "2"}, false},
      {"lo boost a 2", &side_unless_get, "S", {.after = {"boost", "a", "2"}, .value = "2"}, true},
      {"lo cut a 2: also fails", &side_unless_get, "S", {.after = {"cut", "a", "2"}, .value = "2"}, false},
      {"get mid cut", &side_or_empty, "G", {.after = {"cut"}}, true},
      {"mid cut 4: no value rule", &side_or_empty, "S", {.after = {"cut", "4"}, .value = "4"}, false},
      {"mid cut a 4", &side_or_empty, "S", {.after = {"cut", "a", "4"}, .value = "4"}, true},
      {"feedback", &by_parameter, "S", {.parameter = "feedback"}, true},
      {"feed", &by_parameter, "S", {.parameter = "feed"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    STYPE = c.stype;
    EXPECT_EQ(row_selects(*c.row, c.words), c.selects);
  }
  STYPE = "S";
  FAMSTR = "X32";
  EXPECT_TRUE(row_selects(on_x32, {}));
  FAMSTR = "X-Air";
  EXPECT_FALSE(row_selects(on_x32, {}));
}

TEST(RequestRow, FirstSelectingRowOfTheWordDecides) {
  constexpr RequestRow rows[] = {
      {.word = "xove", .qualifier = {{W::after1, 5, "slope"}}, .param = "10", .conversion = Conversion::list},
      {.word = "xove", .param = "09", .conversion = Conversion::log, .low = 20, .high = 20000},
      {.word = "mix", .param = "01", .conversion = Conversion::linear, .low = 0, .high = 100},
  };
  STYPE = "S";
  EXPECT_EQ(find_request_row(rows, "xove", {.after = {"slope", "48"}, .value = "48"}), &rows[0]);
  EXPECT_EQ(find_request_row(rows, "xove", {.after = {"20"}, .value = "20"}), &rows[1]);
  EXPECT_EQ(find_request_row(rows, "mix", {}), &rows[2]);
  EXPECT_EQ(find_request_row(rows, "gain", {}), nullptr);
  EXPECT_TRUE(has_request_word(rows, "mix"));
  EXPECT_FALSE(has_request_word(rows, "mi"));

  static_assert(fx_param_number(rows[0]) == 10);
  static_assert(fx_param_number({.param = "64"}) == 64);
  static_assert(fx_param_number({.param = "7"}) == -1);
  static_assert(fx_param_number({.param = "/mix/pan"}) == -1);
  static_assert(row_value({.value = W::none, .fixed = "on"}, {.value = "off"}) == "on");
  static_assert(row_value({.value = W::after2}, {.after = {"a", "b"}, .value = "c"}) == "b");
}

// Every FX request row addresses a parameter that the type's reply table shows, on
// the same scale. A row may differ only where the type's map and its reply table
// give two different scales: add it here with {type, NN} and say how they differ.
struct FxExempt {
  int32_t type;
  int32_t nn;
};
const std::vector<FxExempt> kFxExempt = {
    {0, 10},  // Hall spread: set 0..50, shown 0..100
    {2, 5},   // Rich Plate Reverb diffusion: set 0..100, shown 1..30
    {3, 5},   // Room Reverb diffusion: set 0..100, shown 1..30
    {4, 5},   // Chamber Reverb diffusion: set 0..100, shown 1..30
    {5, 2},   // Plate Reverb decay: set log 0.5..10, shown log 0.2..10
    {6, 2},   // Vintage Reverb decay: set linear 0.4..4.5, shown log 0.3..4.5
    {7, 4},   // Vintage Room density: set 0..30, shown 1..30
    {7, 11},  // Vintage Room early reflections left: set 0..200, shown 0..10
    {7, 12},  // Vintage Room early reflections right: set 0..200, shown 0..10
    {8, 2},   // Gated Reverb decay: set linear 140..1000, shown log 140..1000
    {8, 4},   // Gated Reverb density: set 0..50, shown 1..50
    {9, 3},   // Reverse Reverb rise: set 1..50, shown 0..50
    {9, 5},   // Reverse Reverb spread: set 1..100, shown 0..100
    {10, 2},  // Stereo Delay time: set 1..3000, shown 0..3000
    {10, 10}, // Stereo Delay feedback left: set 1..100, shown 0..100
    {10, 11}, // Stereo Delay feedback right: set 1..100, shown 0..100
    {11, 1},  // 3 Tap Delay time: set 1..3000, shown 0..3000
    {14, 4},  // Stereo Flanger delay left: set log 0.5..20, shown log 0.5..50
    {14, 5},  // Stereo Flanger delay right: set log 0.5..20, shown log 0.5..50
    {17, 10}, // Mood Filter attack: set log 10..250, shown log 10..1000
    {17, 11}, // Mood Filter release: set log 10..500, shown log 1..2000
    {19, 1},  // Tremola/Panner speed: set log 0.05..5, shown log 0.05..4
    {19, 7},  // Tremola/Panner attack: set log 10..1000, shown linear
    {19, 8},  // Tremola/Panner hold: set log 1..2000, shown linear
    {19, 9},  // Tremola/Panner release: set log 10..1000, shown linear
    {20, 9},  // Suboctaver octave 1 of side B: set linear 0..100, shown as a choice
    {20, 10}, // Suboctaver octave 2 of side B: set linear 0..100, shown as a choice
    {23, 3},  // Flanger + Chamber delay: set log 0.5..20, shown log 0.5..50
    {23, 5},  // Flanger + Chamber cross feed 0..100 shares the feed's parameter, shown -90..90
    {25, 9},  // Delay + Flanger delay: set log 0.5..20, shown log 0.5..50
    {26, 6},  // Modulation Delay depth: set 0..100, shown -100..100
    {26, 13}, // Modulation Delay mix: no reply row
    // Side B words of the XTec equalisers reach the stereo types too, which show no
    // such parameters.
    {33, 14}, {33, 15}, {33, 16}, {33, 17}, {33, 18}, {33, 19}, {33, 20}, {33, 21}, {33, 22},
    {35, 12}, {35, 13}, {35, 14}, {35, 15}, {35, 16}, {35, 17}, {35, 18},
};

bool fx_exempt(int32_t type, int32_t nn) {
  for (const FxExempt& e : kFxExempt)
    if (e.type == type && e.nn == nn) return true;
  return false;
}

TEST(RequestRow, FxRequestMapsMeetTheReplyTables) {
  const auto maps = fx_request_maps();
  const auto replies = fx_reply_tables();
  ASSERT_EQ(maps.size(), size_t(FX_CATALOGUE_SIZE));
  ASSERT_EQ(replies.size(), size_t(FX_CATALOGUE_SIZE));
  for (int32_t type = 0; type < FX_CATALOGUE_SIZE; ++type) {
    for (const RequestRow& row : maps[static_cast<size_t>(type)]) {
      const int32_t nn = fx_param_number(row);
      SCOPED_TRACE("type " + std::to_string(type) + " " + std::string(row.word) + " par " + std::string(row.param));
      // Bands are numbered by the band handler; a known word without a message has no parameter.
      if (row.conversion == Conversion::band || row.conversion == Conversion::none) continue;
      EXPECT_GE(nn, 1);
      EXPECT_LE(nn, 64);
      if (fx_exempt(type, nn)) continue;
      const FxReplyRow* reply = fx_find_row(replies[static_cast<size_t>(type)], nn);
      ASSERT_NE(reply, nullptr) << "no reply row";
      switch (row.conversion) {
        case Conversion::linear:
        case Conversion::direct_linear:
        case Conversion::log:
          EXPECT_EQ(reply->value, row.conversion == Conversion::log ? FxValueRule::log : FxValueRule::lin);
          EXPECT_EQ(reply->a, row.low);
          EXPECT_EQ(reply->b, row.high);
          break;
        case Conversion::on_off:
        case Conversion::on_off_inverted:
        case Conversion::on_from_word:
        case Conversion::list: EXPECT_EQ(reply->value, FxValueRule::choice); break;
        default: ADD_FAILURE() << "not a conversion of an FX slot";
      }
    }
  }
}

} // namespace
} // namespace cuebench
