/*
 * Checks the text-to-number helpers against tables of accepted and refused texts, checks the
 * exception text the throwing variants carry, and checks that parsing, reply formatting and
 * text-line reading keep "." as the decimal point while the process locale uses ",". Each table
 * row is traced by its text, so a failing row names itself.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "link/number_parse.h"
#include "link/number_format.h"
#include "link/osc_text_line.h"
#include "link/appvars.h"

namespace cuebench {
namespace {

TEST(NumberText, IntegerTexts) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  // The rows pin the int32 edges: 2147483647 and INT32_MIN are accepted, and one past the maximum
  // is refused rather than wrapped. No blanks, hex prefix, decimal point, exponent or second sign
  // is allowed.
  const Case cases[] = {
      {"0", true, 0},           {"42", true, 42},          {"-5", true, -5},
      {"+7", true, 7},          {"007", true, 7},          {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN}, {"2147483648", false, 0}, {"", false, 0},
      {"-", false, 0},          {"+", false, 0},           {" 1", false, 0},
      {"1 ", false, 0},         {"$10", false, 0},         {"0x10", false, 0},
      {"1.0", false, 0},        {"1e3", false, 0},         {"--1", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int32_t v = 0;
    EXPECT_EQ(try_str_to_int(c.text, v), c.ok);
    // The value is compared only for accepted texts, because a refused call's output is not pinned
    // by this test.
    if (c.ok) {
      EXPECT_EQ(v, c.value);
    }
  }
}

TEST(NumberText, FloatTexts) {
  struct Case {
    const char* text;
    bool ok;
    float value;
  };
  // ".5" and "5." are accepted but "." alone is not. 1e-60 underflows to zero and is still
  // accepted, while 1e39 is beyond the float range and is refused.
  const Case cases[] = {
      {"0.75", true, 0.75f}, {"-3", true, -3.0f},  {"+2.5", true, 2.5f}, {".5", true, 0.5f},
      {"5.", true, 5.0f},    {"1e3", true, 1000.0f}, {"2.5E-1", true, 0.25f}, {"1e-60", true, 0.0f},
      {"1e39", false, 0},    {"inf", false, 0},    {"nan", false, 0},    {"0x1p3", false, 0},
      {"", false, 0},        {".", false, 0},      {"1,5", false, 0},    {"1e", false, 0},
      {" 1", false, 0},      {"-", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    float v = 0;
    EXPECT_EQ(try_str_to_float(c.text, v), c.ok);
    if (c.ok) {
      // Exact float equality holds because every expected value here is exactly representable.
      EXPECT_EQ(v, c.value);
    }
  }
}

TEST(NumberText, ConversionErrorCarriesTheRunTimesWording) {
  try {
    str_to_int("abc");
    FAIL() << "no conversion error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "\"abc\" is an invalid integer");
  }
  try {
    str_to_float("1,5");
    FAIL() << "no conversion error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "\"1,5\" is an invalid float");
  }
  EXPECT_EQ(str_to_int("-12"), -12);
  // The literal is 64-bit, and the smallest int32 prints with its sign.
  EXPECT_EQ(int_to_str(-2147483648LL), "-2147483648");
}

// A locale whose decimal separator is "," must change nothing.
TEST(NumberText, IndependentOfTheLocale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // setlocale's result may be overwritten by the next call, so it is copied before the locale
  // changes.
  const std::string saved = previous ? previous : "C";
  // A failed setlocale leaves the locale as it was, so skipping here needs no restore.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
  float v = 0;
  EXPECT_TRUE(try_str_to_float("0.75", v));
  EXPECT_EQ(v, 0.75f);
  EXPECT_FALSE(try_str_to_float("0,75", v));
  EXPECT_EQ(reply_float_text(0.75f), "0.7500");
  EXPECT_TRUE(STRTOOSC("/ch/01/mix/fader ,f 0.5"));
  EXPECT_EQ(FVALUE, 0.5f);
  // The EXPECTs above are non-fatal, so this restore runs even when one of them fails.
  std::setlocale(LC_ALL, saved.c_str());
}

} // namespace
} // namespace cuebench
