/*
 * Checks the fader law (dB to position in 0..1 by LEVEL2OSC, back by OSC2LEVEL) together with its
 * clamping, and the linear and logarithmic range maps. Results are compared as raw bit patterns,
 * so a difference of one unit in the last place, or a zero of the wrong sign, fails where a float
 * comparison could pass.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "link/oscutils.h"

namespace cuebench {
namespace {

// bit_cast reinterprets the float's bits as an integer, with no numeric conversion.
uint32_t bits(float v) { return std::bit_cast<uint32_t>(v); }

struct Golden {
  float in;
  uint32_t out;
};

// Golden bit patterns worked out independently, one rounding to single per operation.
TEST(Conversions, FaderLawToPositionBitForBit) {
  const Golden cases[] = {
      {-90.0f, 0x00000000}, {-200.0f, 0x00000000}, {-89.5f, 0x3A888888}, {-75.0f, 0x3D000000},
      {-60.0f, 0x3D800000}, {-59.99f, 0x3D8020C3}, {-45.3f, 0x3E1E147B}, {-30.0f, 0x3E800000},
      {-20.0f, 0x3EC00000}, {-10.0f, 0x3F000000}, {-6.0f, 0x3F19999A},  {-3.0f, 0x3F2CCCCD},
      {-0.1f, 0x3F3F5C29},  {0.0f, 0x3F400000},   {0.3f, 0x3F41EB85},   {5.0f, 0x3F600000},
      {10.0f, 0x3F800000},
      // Off the grid of the top segment, where one rounding in double or a single
      // division by 40 lands one unit in the last place away from these.
      {-7.39f, 0x3F10B43A}, {-6.6f, 0x3F15C290},  {-5.48f, 0x3F1CED92},  {0.35f, 0x3F423D70},
      {0.56f, 0x3F439582},  {2.0f, 0x3F4CCCCC},   {2.54f, 0x3F50418A},   {6.28f, 0x3F683128},
      {6.41f, 0x3F690624},
  };
  for (const Golden& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(bits(LEVEL2OSC(c.in)), c.out);
  }
}

TEST(Conversions, PositionToFaderLawBitForBit) {
  const Golden cases[] = {
      {0.0f, 0xC2B40000},    {1e-6f, 0xC2B3FFC1}, {0.01f, 0xC2AA6666}, {0.0625f, 0xC2700000},
      {0.1f, 0xC2580000},    {0.25f, 0xC1F00000}, {0.3f, 0xC1D00000},  {0.5f, 0xC1200000},
      {0.6f, 0xC0BFFFFE},    {0.75f, 0x00000000}, {0.8f, 0x40000004},  {0.9f, 0x40BFFFFC},
      {1.0f, 0x41200000},    {0.123456f, 0xC248FCF8},
  };
  for (const Golden& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(bits(OSC2LEVEL(c.in)), c.out);
  }
}

TEST(Conversions, FaderLawClampsOutsideItsRange) {
  // Levels above +10 dB, including infinity, clamp to 1.0, while NaN gives position 0. In the
  // other direction, positions below 0 or NaN give -90 dB, and positions above 1 give +10 dB.
  EXPECT_EQ(LEVEL2OSC(10.5f), 1.0f);
  EXPECT_EQ(LEVEL2OSC(1e30f), 1.0f);
  EXPECT_EQ(LEVEL2OSC(std::numeric_limits<float>::infinity()), 1.0f);
  EXPECT_EQ(LEVEL2OSC(std::nanf("")), 0.0f);
  EXPECT_EQ(OSC2LEVEL(-0.1f), -90.0f);
  EXPECT_EQ(OSC2LEVEL(1.5f), 10.0f);
  EXPECT_EQ(OSC2LEVEL(std::nanf("")), -90.0f);
  EXPECT_GT(OSC2LEVEL(1e-6f), -90.0f); // a tiny position is just above the bottom
}

TEST(Conversions, LinearRange) {
  // The map is |v - min| / (max - min): -20 lies 10 from -10 over a span of 20, giving 0.5.
  EXPECT_EQ(LIN2OSC(-20.0f, -10.0f, 10.0f), 0.5f); // the distance from min, never negative
  EXPECT_EQ(LIN2OSC(0.0f, -10.0f, 10.0f), 0.5f);
  EXPECT_EQ(LIN2OSC(20.0f, -10.0f, 10.0f), 1.5f); // not clamped
  EXPECT_EQ(OSC2LIN(0.5f, -10.0f, 10.0f), 0.0f);
  EXPECT_EQ(OSC2LIN(0.25f, 0.0f, 100.0f), 25.0f);
  // OSC2LIN must match this exact float expression, evaluated in this order, bit for bit.
  EXPECT_EQ(bits(OSC2LIN(0.3f, -18.0f, 18.0f)), bits((18.0f - -18.0f) * 0.3f + -18.0f));
}

TEST(Conversions, LogarithmicRangeBitForBit) {
  struct Case {
    float a, min, max;
    uint32_t out;
  };
  // OSC2LOG maps position 0 to min and 1 to max. LOG2OSC below is its inverse, checked at both
  // ends and in between.
  const Case to_value[] = {
      {0.0f, 20.0f, 20000.0f, 0x41A00000},
      {1.0f, 20.0f, 20000.0f, 0x469C4000},
      {0.5f, 20.0f, 20000.0f, 0x441E1D27},
      {0.3f, 20.0f, 20000.0f, 0x431EDD9C},
      {0.75f, 0.3f, 5.0f, 0x401E601C},
  };
  for (const Case& c : to_value) {
    SCOPED_TRACE(c.a);
    EXPECT_EQ(bits(OSC2LOG(c.a, c.min, c.max)), c.out);
  }
  const Case to_position[] = {
      {20000.0f, 20.0f, 20000.0f, 0x3F800000},
      {20.0f, 20.0f, 20000.0f, 0x00000000},
      {1000.0f, 20.0f, 20000.0f, 0x3F10FA91},
      {632.455f, 20.0f, 20000.0f, 0x3EFFFFFC},
      {2.0f, 0.3f, 5.0f, 0x3F2C9FCA},
  };
  for (const Case& c : to_position) {
    SCOPED_TRACE(c.a);
    EXPECT_EQ(bits(LOG2OSC(c.a, c.min, c.max)), c.out);
  }
}

} // namespace
} // namespace cuebench
