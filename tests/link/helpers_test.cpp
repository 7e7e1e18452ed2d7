/*
 * Pins the link's text helpers with table-driven cases: word and quote extraction, truncation,
 * zero prefixes, four-byte NUL padding, comma lists and number ranges, 64-bit flags, binary
 * bitmaps and hex dumps. Each row pairs an input with its exact result, and SCOPED_TRACE tags a
 * failure with that row's input.
 */
#include <gtest/gtest.h>

#include <string>

#include "link/commonutils.h"
#include "link/osc_codec.h"
#include "link/oscutils.h"
#include "link/osctxrx.h"

namespace cuebench {
namespace {

using namespace std::string_literals;

struct WordCase {
  const char* line;
  int n;
  const char* word;
};

TEST(Helpers, GetWord) {
  // Words are split at each single space, so doubled or leading spaces count as empty words. A
  // closed quoted run is one word with its quotes kept. An n below 1 or past the last word gives
  // the empty text.
  const WordCase cases[] = {
      {"set ch 3 fader -10", 1, "set"},
      {"set ch 3 fader -10", 5, "-10"},
      {"set ch 3 fader -10", 6, ""},
      {"set  ch", 2, ""},          // a double space gives an empty word
      {"set  ch", 3, "ch"},
      {" set", 1, ""},             // a leading space makes word 1 empty
      {"a \"b c\" d", 2, "\"b c\""},
      {"a \"b c\" d", 3, "d"},
      {"\"ab\"cd ef", 1, "\"ab\""},
      {"\"ab\"cd ef", 2, "d"},     // the character after a closing quote is skipped
      {"\"ab cd", 1, ""},          // an unclosed quote is never a word
      {"\"ab cd", 2, "cd"},
      {"a\tb c", 1, "a\tb"},       // tabs are ordinary characters
      {"", 1, ""},
      {"x", 0, ""},
      {"x", -1, ""},
      {"\"a\"", 1, "\"a\""},
      {"\"a\"", 2, ""},
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.line << " #" << c.n);
    EXPECT_EQ(GETWORD(c.n, c.line), c.word);
  }
}

TEST(Helpers, GetLastWord) {
  EXPECT_EQ(GETLASTWORD("set ch 3 fader -10"), "-10");
  EXPECT_EQ(GETLASTWORD("one"), "one");
  EXPECT_EQ(GETLASTWORD(""), "");
  EXPECT_EQ(GETLASTWORD("a b  c"), "b"); // a double space ends the scan
  std::string many;
  for (int i = 1; i <= 205; ++i) many += (i > 1 ? " w" : "w") + std::to_string(i);
  EXPECT_EQ(GETLASTWORD(many), "w199");
}

// GETQUOTESTR returns the inside of the n-th quoted pair. No such pair, an empty pair or an n of 0
// gives the empty text. UNQUOTESTR only removes the quote marks.
TEST(Helpers, QuoteHelpers) {
  EXPECT_EQ(GETQUOTESTR(1, "recall \"My Song\" now"), "My Song");
  EXPECT_EQ(GETQUOTESTR(2, "\"a\" \"b c\""), "b c");
  EXPECT_EQ(GETQUOTESTR(2, "\"a\""), "");
  EXPECT_EQ(GETQUOTESTR(1, "\"\""), "");
  EXPECT_EQ(GETQUOTESTR(1, "no quotes"), "");
  EXPECT_EQ(GETQUOTESTR(0, "\"a\""), "");
  EXPECT_EQ(UNQUOTESTR("\"Lead Vox\" x"), "Lead Vox x");
}

TEST(Helpers, TrimStr) {
  EXPECT_EQ(TRIMSTR("FADER", 3), "fad");
  EXPECT_EQ(TRIMSTR("Ch", 4), "ch");
  EXPECT_EQ(TRIMSTR("abc", 0), "");
  EXPECT_EQ(TRIMSTR("abc", -2), "");
}

TEST(Helpers, ZeroPrefixAndPadding) {
  EXPECT_EQ(ADDZEROPREFIX(7, 3), "007");
  EXPECT_EQ(ADDZEROPREFIX(1234, 3), "1234");
  EXPECT_EQ(ADDZEROPREFIX(-5, 3), "0-5");
  EXPECT_EQ(ADDZEROPREFIX(5, 0), "");
  EXPECT_EQ(ADDZEROPREFIX(5, -1), "");
  // PADSTR appends at least one NUL and fills to a multiple of four, as OSC strings need: abcd
  // becomes eight bytes, abc becomes four, and the empty string becomes four NULs.
  EXPECT_EQ(PADSTR("abcd"), "abcd\0\0\0\0"s);
  EXPECT_EQ(PADSTR("abc"), "abc\0"s);
  EXPECT_EQ(PADSTR("ab"), "ab\0\0"s);
  EXPECT_EQ(PADSTR(""), "\0\0\0\0"s);
  EXPECT_EQ(INTTOCHARSTR(0x01020304), "\x04\x03\x02\x01"s);
}

TEST(Helpers, Ranges) {
  struct Case {
    const char* list;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"1-8,10", {"1-8", "10"}},
      {"1,,2", {"1", "", "2"}},
      {"1,", {"1", ""}},
      {"", {""}},
      {"5", {"5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    // RANGESETUP splits at every comma into the global RANGESL and keeps empty items, so a
    // trailing comma adds one empty item and the empty list gives a single empty item.
    RANGESETUP(c.list);
    EXPECT_EQ(RANGESL, c.items);
  }
  struct Bounds {
    const char* item;
    int32_t lo, hi;
  };
  const Bounds bounds[] = {
      {"3-8", 3, 8}, {"5", 5, 5}, {"-5", 0, 5}, {"3-", 3, 0}, {"8-6", 8, 6},
      {"a-b", 0, 0}, {"", 0, 0},  {"x", 0, 0},  {"1-2-3", 1, 0},
  };
  for (const Bounds& b : bounds) {
    SCOPED_TRACE(b.item);
    // Part 1 is the bound before the dash and part 2 the bound after it. A lone number fills both,
    // and a missing or non-numeric side reads 0.
    EXPECT_EQ(PARSERANGE(b.item, 1), b.lo);
    EXPECT_EQ(PARSERANGE(b.item, 2), b.hi);
  }
  EXPECT_EQ(PARSERANGE("3-8", 3), 0);
}

TEST(Helpers, RangeSpans) {
  // A range item may hold up to 999 indexes; 1000 or more is a typo, not a console.
  for (const char* item : {"1-999", "0-998", "5", "8-1", "x", "-2147483648"}) {
    SCOPED_TRACE(item);
    MESSAGESSL.clear();
    // Spans count both ends, so 1-999 and 0-998 each cover 999 indexes. Reversed or non-numeric
    // items pass too, and a pass adds no message.
    EXPECT_TRUE(range_span_ok(item));
    EXPECT_TRUE(MESSAGESSL.empty());
  }
  for (const char* item : {"1-1000", "0-999", "1-2147483647"}) {
    SCOPED_TRACE(item);
    MESSAGESSL.clear();
    EXPECT_FALSE(range_span_ok(item));
    EXPECT_EQ(MESSAGESSL, StringList{"Error: Index range " + std::string(item) + " is too large"});
  }
}

TEST(Helpers, Bits) {
  uint64_t v = 0;
  SETBIT(v, 3);
  EXPECT_EQ(v, 8u);
  EXPECT_TRUE(GETBIT(v, 3));
  EXPECT_TRUE(GETBIT(v, 67)); // bit numbers count modulo 64
  CLEARBIT(v, 67);
  EXPECT_EQ(v, 0u);
  SETBIT(v, 63);
  EXPECT_EQ(v, uint64_t{1} << 63);
}

TEST(Helpers, TextBitmaps) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  // Text is read as binary, most significant bit first, and leading zeros are allowed in any
  // number. A 1 in bit 31 gives INT32_MIN. Empty text, or any character other than 0 or 1, is
  // refused.
  const Case cases[] = {
      {"1", true, 1},       {"01", true, 1},    {"10", true, 2},   {"11", true, 3},
      {"000100", true, 4},  {"0102", false, 0}, {"", false, 0},    {"1 0", false, 0},
      {"10000000000000000000000000000000", true, INT32_MIN},
      {"100000000000000000000000000000000", false, 0}, // a set bit beyond 31
      {"000000000000000000000000000000000001", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starting at 99 shows that v is written on refusal too, with 0.
    int32_t v = 99;
    EXPECT_EQ(TRYBITMAP2INT(c.text, v), c.ok);
    EXPECT_EQ(v, c.value);
  }
}

TEST(Helpers, Hex) {
  EXPECT_EQ(STRTOHEX("\x2C\x66\x00\xFF"s, "", " "), "2C 66 00 FF");
  EXPECT_EQ(STRTOHEX("ab", "$", ","), "$61,$62");
  EXPECT_EQ(STRTOHEX("", "$", ","), "");
}

} // namespace
} // namespace cuebench
