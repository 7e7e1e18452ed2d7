// Request rows: how their words select them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/appvars.h"
#include "request/request_row.h"

namespace cuebench {
namespace {

using W = RequestWord;

// Each case pairs a WordTest (the word it looks at, how many letters count, the literal) with a
// candidate word. The cases show that case is ignored, that a literal at least as long as the cut
// passes any word sharing those first letters, that a shorter literal must equal the whole word
// ("a" fails "ab"), that a cut of 0 needs the whole word, and that W::none passes anything.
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
    // The trace names the literal and the word, so a failing entry of the table can be told apart
    // from the others.
    SCOPED_TRACE(std::string(c.test.text) + " / " + c.word);
    EXPECT_EQ(word_passes(c.test, c.word), c.passes);
  }
}

// Each row's qualifier holds up to two word tests and an Absent rule, and the cases show when the
// rule lets a row through. "bass 2" selects because its only word after is the value and the kind
// is S. "bass gain 2" does not, since "gain" stands where "mult" is looked for, and neither does
// "increase bass 2".
TEST(RequestRow, QualifiersSelectRows) {
  const RequestRow mult_or_value{.word = "bass", .qualifier = {{W::after1, 4, "mult"}, {}, Absent::value_on_set}};
  // "increase lo boost 2" selects with "2" where "a" is looked for, yet the same words fail under
  // G. "lo cut a 2" fails because "cut" does not begin with "boos".
  const RequestRow side_unless_get{.word = "lo", .qualifier = {{W::after2, 1, "a"}, {W::after1, 4, "boos"},
                                                               Absent::value_but_get}};
  // "get mid cut" selects with no second word at all, but "mid cut 4" fails: with Absent::empty a
  // value in the "a" position is not let through.
  const RequestRow side_or_empty{.word = "mid", .qualifier = {{W::after2, 1, "a"}, {W::after1, 4, "cut"},
                                                              Absent::empty}};
  // Five letters count, so "feedback" passes by beginning with "feedb", while "feed" is shorter
  // than the literal and must equal it whole.
  const RequestRow by_parameter{.word = "feed", .qualifier = {{W::parameter, 5, "feedb"}}};
  // No qualifier: only the family in FAMSTR decides, as checked at the end of the test.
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
  // With the kind fixed at S, only FAMSTR differs between the two calls: the x32 row selects under
  // "X32" and not under "X-Air".
  STYPE = "S";
  FAMSTR = "X32";
  EXPECT_TRUE(row_selects(on_x32, {}));
  FAMSTR = "X-Air";
  EXPECT_FALSE(row_selects(on_x32, {}));
}

// Rows are searched in order for the word. Both "xove" rows match the word, and the first wins
// when its slope test passes. With "20" after the word that test fails and the second row is
// returned. An unknown word gives nullptr, and has_request_word needs the whole word, so "mi" does
// not find "mix".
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

  // These helpers run at compile time. For the cases shown, fx_param_number turns a two-digit
  // param into its number ("10" gives 10, "64" gives 64) and gives -1 for "7" and for a path.
  static_assert(fx_param_number(rows[0]) == 10);
  static_assert(fx_param_number({.param = "64"}) == 64);
  static_assert(fx_param_number({.param = "7"}) == -1);
  static_assert(fx_param_number({.param = "/mix/pan"}) == -1);
  // With the value word none, row_value returns the fixed text and ignores the request's value.
  // With after2 it returns the second word after ("b"), not the value ("c").
  static_assert(row_value({.value = W::none, .fixed = "on"}, {.value = "off"}) == "on");
  static_assert(row_value({.value = W::after2}, {.after = {"a", "b"}, .value = "c"}) == "b");
}

} // namespace
} // namespace cuebench
