/*
 * Checks STRTOOSC, which parses one text line of the form "address ,types values" into shared
 * globals: COMMANDSTR, TYPESTR and one value global per type. It returns whether the line was
 * accepted. Each test calls it and then reads those globals, so each check sees only the most
 * recent call.
 */
#include <gtest/gtest.h>

#include "link/appvars.h"
#include "link/osc_text_line.h"

namespace cuebench {
namespace {

TEST(TextLine, IntegersWithOrWithoutTheComma) {
  // The four spellings show that the comma before the type letter is optional, and that a newline
  // may end the line or sit between the type and the value.
  for (const char* line : {"/ch/01/mix/on ,i 1", "/ch/01/mix/on i 1", "/ch/01/mix/on ,i 1\n", "/ch/01/mix/on ,i\n 1"}) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(STRTOOSC(line));
    EXPECT_EQ(COMMANDSTR, "/ch/01/mix/on");
    EXPECT_EQ(TYPESTR, "i");
    EXPECT_EQ(IVALUE, 1);
  }
}

TEST(TextLine, EveryType) {
  ASSERT_TRUE(STRTOOSC("/ch/01/mix/fader ,f 0.75"));
  EXPECT_EQ(TYPESTR, "f");
  EXPECT_EQ(FVALUE, 0.75f);

  // A string value takes the rest of the line verbatim, with its quotes and any trailing words.
  ASSERT_TRUE(STRTOOSC("/ch/01/config/name ,s \"Lead Vox\" x"));
  EXPECT_EQ(TYPESTR, "s");
  EXPECT_EQ(SVALUE, "\"Lead Vox\" x"); // as written; the encoder drops the quotes

  ASSERT_TRUE(STRTOOSC("/ch/01/config/name ,s"));
  // ",s" with nothing after it leaves TYPESTR empty, so the line reads as a query rather than a
  // string set.
  EXPECT_EQ(TYPESTR, ""); // no value: a query

  ASSERT_TRUE(STRTOOSC("/ch/01/mix/fader ,p 10"));
  EXPECT_EQ(TYPESTR, "p");
  EXPECT_EQ(PVALUE, 10.0f);

  ASSERT_TRUE(STRTOOSC("/ch/01/mix/fader ,d -3"));
  EXPECT_EQ(TYPESTR, "d");
  EXPECT_EQ(DVALUE, -3.0f);

  ASSERT_TRUE(STRTOOSC("/ch/01/preamp/trim ,l 6 -18 18"));
  EXPECT_EQ(TYPESTR, "l");
  EXPECT_EQ(LVALUE, 6.0f);
  EXPECT_EQ(MINVALUE, -18.0f);
  EXPECT_EQ(MAXVALUE, 18.0f);

  // ",%" reads its digits as binary: 000101 is 4 + 1 = 5, and the type becomes "i".
  ASSERT_TRUE(STRTOOSC("/ch/01/grp/mute ,% 000101"));
  EXPECT_EQ(TYPESTR, "i");
  EXPECT_EQ(IVALUE, 5);

  ASSERT_TRUE(STRTOOSC("/ch/01/mix/fader"));
  EXPECT_EQ(COMMANDSTR, "/ch/01/mix/fader");
  EXPECT_EQ(TYPESTR, "");

  // With several type letters, the whole remainder goes into SVALUE unchecked, so even "ii
  // whatever" passes here.
  ASSERT_TRUE(STRTOOSC("/x ,ifs 1 2.5 \"a b\""));
  EXPECT_EQ(TYPESTR, "ifs");
  EXPECT_EQ(SVALUE, "1 2.5 \"a b\"");
  ASSERT_TRUE(STRTOOSC("/x ,ii whatever")); // several letters are checked when encoding
}

// ",t" sets a stepping range TMIN..TMAX. No word gives 0..1, one number n gives 0..n, and two
// numbers give min..max. A single word that is no number falls back to 0..1.
TEST(TextLine, SteppingRanges) {
  struct Case {
    const char* line;
    bool ok;
    int32_t tmin, tmax;
  };
  const Case cases[] = {
      {"/ch/01/mix/on ,t", true, 0, 1},
      {"/fx/1/type ,t 60", true, 0, 60},
      {"/x ,t 2 5", true, 2, 5},
      {"/x ,t abc", true, 0, 1},
      // The second word is taken before the first one fails.
      {"/x ,t a 5", false, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(STRTOOSC(c.line), c.ok);
    EXPECT_EQ(TYPESTR, "t");
    EXPECT_EQ(TMAX, c.tmax);
    // TMIN is checked only on success, since "a 5" fails after TMAX is already set to 5.
    if (c.ok) {
      EXPECT_EQ(TMIN, c.tmin);
    }
  }
}

TEST(TextLine, NodeLines) {
  // The word NODE is matched in any case and becomes the address "/node". The rest of the line is
  // kept as the string value.
  ASSERT_TRUE(STRTOOSC("NODE ,s ch/01"));
  EXPECT_EQ(COMMANDSTR, "/node");
  EXPECT_EQ(SVALUE, "ch/01");
  ASSERT_TRUE(STRTOOSC("node ,s /ch/01"));
  EXPECT_EQ(COMMANDSTR, "/node");
}

TEST(TextLine, RejectedLines) {
  // Rejections cover non-numbers, an uppercase type letter, a missing leading slash, a leading
  // space and an empty line. They also cover a missing value, int32 overflow, nan and inf, floats
  // beyond float range, a decimal comma, unknown letters, non-binary digits and ",l" with fewer
  // than three numbers.
  for (const char* line : {
           "/ch/01/mix/on ,i x", "/ch/01/mix/on ,I 1", "ch/01/mix/on ,i 1", "", " /ch/01/mix/on ,i 1",
           "/ch/01/mix/on ,i", "/ch/01/mix/on ,i 99999999999", "/ch/01/mix/fader ,f nan",
           "/ch/01/mix/fader ,f inf", "/ch/01/mix/fader ,f 1e39", "/ch/01/mix/fader ,f 0,5",
           "/x ,r 1", "/x ,w 1", "/x ,q 1", "/x ,p", "/x ,d abc", "/x ,% 0102", "/x ,%",
           "/x ,l 1 2", "/x ,l a 0 1",
           // An empty range or a position that is no number never goes out.
           "/x ,l 5 3 3", "/x ,l 3e38 -3e38 3e38",
       }) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(STRTOOSC(line));
  }
}

// The address and type parsed before the bad value stay in the globals after the call returns
// false.
TEST(TextLine, FieldsBeforeAFailureStaySet) {
  EXPECT_FALSE(STRTOOSC("/ch/01/mix/on ,i x"));
  EXPECT_EQ(COMMANDSTR, "/ch/01/mix/on");
  EXPECT_EQ(TYPESTR, "i");
}

} // namespace
} // namespace cuebench
