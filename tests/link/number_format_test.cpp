/*
 * Pins the text forms of numbers. A general form gives ten significant digits for singles and
 * fifteen for doubles, and switches to exponent form outside a fixed span. The integer,
 * one-decimal and two-decimal forms round halves to even, group thousands in the decimal forms and
 * append a unit. Values that cannot be shown give the empty text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "link/number_format.h"
#include "link/oscutils.h"

namespace cuebench {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct FloatCase {
  float v;
  const char* text;
};

TEST(GeneralFloatText, TenSignificantDigitsOfTheSingleValue) {
  const FloatCase cases[] = {
      {0.5f, "0.5"},
      {-10.0f, "-10"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {24.0f, "24"},
      {0.6f, "0.6000000238"}, // the nearest single to 0.6, shown whole
      {0.1f, "0.1000000015"},
      {123456789.0f, "123456792"},
      {0.00002f, "0.00001999999949"},
      {0.0000152587890625f, "0.00001525878906"}, // 2^-16: still fixed
      {9999998976.0f, "9999998976"},             // largest single below 10^10
      {-1234.5f, "-1234.5"},                     // no thousands separator
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(general_float_text(c.v), c.text);
  }
}

// Below that span, or from 1e10 up, the form is the mantissa, an uppercase E and the exponent,
// with no plus sign or padding: 1e10f gives 1E10.
TEST(GeneralFloatText, ExponentFormOutsideTheFixedSpan) {
  const FloatCase cases[] = {
      {1e10f, "1E10"},
      {-2e10f, "-2E10"},
      {1e-5f, "9.999999747E-6"}, // the single nearest 0.00001 lies just below it
      {1.5e-7f, "1.500000053E-7"},
      {std::numeric_limits<float>::max(), "3.402823466E38"},
      {std::numeric_limits<float>::denorm_min(), "1.401298464E-45"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(general_float_text(c.v), c.text);
  }
}

TEST(GeneralFloatText, FaderLawResultsShowTheirSinglePrecisionNoise) {
  // Exact fader points print without noise: 0.75 gives 0 and 0.0 gives -90.
  EXPECT_EQ(general_float_text(OSC2LEVEL(0.75f)), "0");
  EXPECT_EQ(general_float_text(OSC2LEVEL(0.0f)), "-90");
  // (0.6 - 0.5) * 200 / 5 - 10 computed in single precision.
  EXPECT_EQ(general_float_text(OSC2LEVEL(0.6f)), "-5.999999046");
  EXPECT_EQ(general_float_text(OSC2LIN(0.5f, -12.0f, 60.0f)), "24");
}

TEST(GeneralFloatText, NotANumberGivesTheEmptyText) {
  EXPECT_EQ(general_float_text(kNaN), "");
  EXPECT_EQ(general_float_text(kInf), "");
  EXPECT_EQ(general_float_text(-kInf), "");
}

// Doubles keep fifteen significant digits, so 123456789012345 still prints whole. 1e15 switches to
// exponent form, and 1/3 stops after fifteen threes.
TEST(GeneralDoubleText, FifteenSignificantDigits) {
  EXPECT_EQ(general_double_text(61500 / 1000.0), "61.5");
  EXPECT_EQ(general_double_text(0.1), "0.1");
  EXPECT_EQ(general_double_text(2147483.647), "2147483.647");
  EXPECT_EQ(general_double_text(123456789012345.0), "123456789012345");
  EXPECT_EQ(general_double_text(1e15), "1E15");
  EXPECT_EQ(general_double_text(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(general_double_text(std::numeric_limits<double>::quiet_NaN()), "");
}

struct FixedCase {
  float v;
  const char* integer;
  const char* one;
  const char* two;
};

// integer_text never groups thousands, while the decimal forms do. Grouping follows rounding, so
// 999.96 at one decimal becomes 1,000.0. A result that rounds to zero drops its sign: -0.04 gives
// 0.0 at one decimal but -0.04 at two.
TEST(FixedForms, RoundHalvesToEvenGroupThousandsAndNeverShowMinusZero) {
  const FixedCase cases[] = {
      {2.5f, "2", "2.5", "2.50"},
      {3.5f, "4", "3.5", "3.50"},
      {-2.5f, "-2", "-2.5", "-2.50"},
      {7.5f, "8", "7.5", "7.50"},
      {0.5f, "0", "0.5", "0.50"},
      {0.25f, "0", "0.2", "0.25"},  // exact tie at the first decimal goes to even
      {0.75f, "1", "0.8", "0.75"},
      {0.125f, "0", "0.1", "0.12"}, // exact tie at the second decimal
      {0.375f, "0", "0.4", "0.38"},
      {0.15f, "0", "0.2", "0.15"},  // the single lies above 0.15: no tie
      {0.05f, "0", "0.1", "0.05"},
      {-0.4f, "0", "-0.4", "-0.40"},
      {-0.04f, "0", "0.0", "-0.04"},
      {-0.004f, "0", "0.0", "0.00"},
      {20.0f, "20", "20.0", "20.00"},
      {999.96f, "1000", "1,000.0", "999.96"},
      {1250.5f, "1250", "1,250.5", "1,250.50"},
      {-1250.5f, "-1250", "-1,250.5", "-1,250.50"},
      {4000.0f, "4000", "4,000.0", "4,000.00"},
      {1234567.0f, "1234567", "1,234,567.0", "1,234,567.00"},
      {123456.0f, "123456", "123,456.0", "123,456.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(integer_text(c.v), c.integer);
    EXPECT_EQ(decimal1_text(c.v), c.one);
    EXPECT_EQ(decimal2_text(c.v), c.two);
  }
}

TEST(FixedForms, UnitFollowsUnchanged) {
  EXPECT_EQ(integer_text(100.0f, " ms"), "100 ms");
  EXPECT_EQ(integer_text(-8.0f, " db"), "-8 db");
  EXPECT_EQ(decimal1_text(4000.0f, " Hz"), "4,000.0 Hz");
  EXPECT_EQ(decimal2_text(0.2f, " sec"), "0.20 sec");
  EXPECT_EQ(integer_text(50.0f, " %"), "50 %");
}

TEST(FixedForms, UnroundableValuesGiveTheEmptyTextWithoutUnit) {
  // Each value here lies at or beyond 2^63, about 9.22e18, or is not finite. All three forms then
  // give the empty text and leave the unit off too.
  for (float v : {kNaN, kInf, -kInf, 9.3e18f, -9.3e18f, std::numeric_limits<float>::max()}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(integer_text(v, " ms"), "");
    EXPECT_EQ(decimal1_text(v, " Hz"), "");
    EXPECT_EQ(decimal2_text(v, " sec"), "");
  }
  // The largest single below 2^63 still rounds.
  EXPECT_EQ(integer_text(9223371487098961920.0f), "9223371487098961920");
  EXPECT_EQ(decimal1_text(-9223371487098961920.0f), "-9,223,371,487,098,961,920.0");
}

} // namespace
} // namespace cuebench
