// The settings that request lines change: delays, switches, model and family.
#include <gtest/gtest.h>

#include <string>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osctxrx.h"
#include "model/setting_changers.h"

namespace cuebench {
namespace {

using Changer = void (*)(const std::string&, const std::string&);

// Each row names a changer and the global it writes, a start value, the value word and op letter
// passed to the changer, and the value the global must hold afterwards.
struct DelayCase {
  Changer changer;
  int32_t* setting;
  int32_t start;
  const char* value;
  const char* op;
  int32_t expected;
};

// Steps are added or taken off, and the result is clamped rather than wrapped. For example, D with
// "100" from 10 gives 0, not -90. D with "-2147483648" adds 2^31 to 10 and stops at 2147483647.
// Words that are not integers, such as "x", "" and "2.5", leave the value alone.
TEST(SettingsCommands, DelayChangers) {
  const DelayCase cases[] = {
      {DELAYCHG, &DTIME, 10, "25", "S", 25},
      {DELAYCHG, &DTIME, 10, "0", "I", 14},  // increase 0 counts as 4
      {DELAYCHG, &DTIME, 10, "0", "D", 4},   // decrease 0 counts as 6
      {DELAYCHG, &DTIME, 10, "3", "I", 13},
      {DELAYCHG, &DTIME, 10, "3", "D", 7},
      {DELAYCHG, &DTIME, 10, "x", "I", 10},  // not an integer: nothing
      {DELAYCHG, &DTIME, 10, "", "S", 10},
      {DELAYCHG, &DTIME, 10, "2.5", "S", 10},
      {DELAYCHG, &DTIME, 10, "25", "T", 10}, // other ops: nothing
      {DELAYCHG, &DTIME, 10, "25", "G", 10},
      // A wait never goes below 0 nor wraps past the largest integer.
      {DELAYCHG, &DTIME, 4, "0", "D", 0},
      {DELAYCHG, &DTIME, 10, "100", "D", 0},
      {DELAYCHG, &DTIME, 10, "-5", "S", 0},
      {DELAYCHG, &DTIME, 10, "-50", "I", 0},
      {DELAYCHG, &DTIME, 10, "2147483647", "I", 2147483647},
      {DELAYCHG, &DTIME, 10, "-2147483648", "D", 2147483647},
      {FADEDELAYCHG, &FADEDELAY, 90, "40", "S", 40},
      {FADEDELAYCHG, &FADEDELAY, 90, "0", "I", 91}, // 0 counts as 1 both ways
      {FADEDELAYCHG, &FADEDELAY, 90, "0", "D", 89},
      {FADEDELAYCHG, &FADEDELAY, 90, "10", "I", 100},
      {FADEDELAYCHG, &FADEDELAY, 90, "ten", "D", 90},
      {FADEDELAYCHG, &FADEDELAY, 0, "0", "D", 0},
      {FADEDELAYCHG, &FADEDELAY, 90, "-1", "S", 0},
  };
  for (const DelayCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " " << c.op << " " << c.value);
    *c.setting = c.start;
    // Cleared for each row, so the empty check below sees only this changer's output: S, I, D and
    // unknown ops report nothing.
    MESSAGESSL.clear();
    c.changer(c.value, c.op);
    EXPECT_EQ(*c.setting, c.expected);
    // The G rows are not expected to be silent. They report the value, which
    // GetDelayReportsTheStartUpValues checks.
    if (std::string(c.op) != "G") {
      EXPECT_TRUE(MESSAGESSL.empty());
    }
  }
}

// G ignores its value word ("" or "whatever") and reports both delays in ms. The later D with "0"
// takes 6 off, so 10 becomes 4.
TEST(SettingsCommands, GetDelayReportsTheStartUpValues) {
  DELAYCHG("", "G");
  FADEDELAYCHG("whatever", "G");
  EXPECT_EQ(MESSAGESSL, (StringList{"Delay is set to 10 ms", "FadeDelay is set to 90 ms"}));
  DELAYCHG("0", "D");
  DELAYCHG("", "G");
  EXPECT_EQ(MESSAGESSL.back(), "Delay is set to 4 ms");
}

// The same rows run against every switch in settings below, so both changers must share these
// rules.
struct SwitchCase {
  bool start;
  const char* value;
  const char* op;
  bool expected;
};

TEST(SettingsCommands, SwitchChangers) {
  const SwitchCase cases[] = {
      {false, "on", "S", true},      {false, "ON", "S", true},       {true, "off", "S", false},
      {true, "OFF", "S", false},     {true, "offline", "S", false},  {false, "", "S", true},
      {true, "", "S", false},        {true, "maybe", "S", true},     {false, "maybe", "S", false},
      {false, "one", "S", false},    {false, "on", "G", false},      {true, "off", "I", true},
  };
  // Pairs a switch changer with its global and the two report lines it prints for on and off.
  struct Setting {
    Changer changer;
    bool* flag;
    const char* on_text;
    const char* off_text;
  };
  const Setting settings[] = {
      {NEWFADECHG, &NEWFADE, "NewFade is on", "NewFade is off"},
      {STRIPCMDCHG, &STRIPCMD, "Strip commandline is on", "Strip commandline is off"},
  };
  for (const Setting& s : settings) {
    for (const SwitchCase& c : cases) {
      SCOPED_TRACE(testing::Message() << s.on_text << " " << c.op << " '" << c.value << "'");
      *s.flag = c.start;
      MESSAGESSL.clear();
      s.changer(c.value, c.op);
      EXPECT_EQ(*s.flag, c.expected);
      // The state is reported after every op.
      EXPECT_EQ(MESSAGESSL, StringList{c.expected ? s.on_text : s.off_text});
    }
  }
}

struct ModelCase {
  const char* name;
  const char* mixer;
  const char* family;
};

// Model names match without regard to case, and an R, P or C suffix on X32 or M32 is dropped. Each
// model also sets its family: XR, X18 and MR models give X-Air, X32 and M32 give X32, and wing
// gives Wing.
TEST(SettingsCommands, SetMixer) {
  const ModelCase cases[] = {
      {"xr18", "XR18", "X-Air"}, {"XR16", "XR16", "X-Air"}, {"xr12", "XR12", "X-Air"},
      {"x32r", "X32", "X32"},    {"X32P", "X32", "X32"},    {"x32c", "X32", "X32"},
      {"x32", "X32", "X32"},     {"x18", "X18", "X-Air"},   {"wing", "Wing", "Wing"},
      {"mr18", "MR18", "X-Air"}, {"MR12", "MR12", "X-Air"}, {"m32r", "M32", "X32"},
      {"m32c", "M32", "X32"},    {"M32", "M32", "X32"},
  };
  for (const ModelCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The mixer and family are reset before each row, so no row passes by inheriting the previous
    // row's result.
    MIXERSTR = "XR18";
    FAMSTR = "Wing";
    MESSAGESSL.clear();
    MIXERCHG(c.name, "S");
    EXPECT_EQ(MIXERSTR, c.mixer);
    EXPECT_EQ(FAMSTR, c.family);
    EXPECT_EQ(MESSAGESSL, StringList{std::string("Mixer is set to ") + c.mixer});
  }
}

TEST(SettingsCommands, UnknownMixerIsReportedAndChangesNothing) {
  // Only exact names are accepted: a trailing space, a short prefix ("xr1") or extra characters
  // ("wing2") are rejected.
  for (const char* name : {"foo", "", "xr1", "x32 ", "wing2"}) {
    SCOPED_TRACE(name);
    MIXERSTR = "MR18";
    FAMSTR = "X-Air";
    MESSAGESSL.clear();
    MIXERCHG(name, "S");
    EXPECT_EQ(MIXERSTR, "MR18");
    EXPECT_EQ(FAMSTR, "X-Air");
    // A rejected name prints the list of accepted models and then the current mixer, which stays
    // unchanged.
    EXPECT_EQ(MESSAGESSL, (StringList{"Mixer can only be XR12, XR16, XR18, X18, MR12, MR18, X32, M32, Wing",
                                      "Mixer is set to MR18"}))
        << name;
  }
}

TEST(SettingsCommands, GetMixerAndOtherOps) {
  MIXERSTR = "X32";
  // G ignores the value word and reports with "currently" instead of "set to".
  MIXERCHG("wing", "G");
  EXPECT_EQ(MESSAGESSL, StringList{"Mixer is currently X32"});
  MESSAGESSL.clear();
  // An op other than S or G neither changes the mixer nor prints anything.
  MIXERCHG("wing", "I");
  EXPECT_EQ(MIXERSTR, "X32");
  EXPECT_TRUE(MESSAGESSL.empty());
}

// Family names match without regard to case, with or without the hyphen. The mixer column is
// unused here.
TEST(SettingsCommands, SetFamily) {
  const ModelCase cases[] = {
      {"xair", "", "X-Air"}, {"X-AIR", "", "X-Air"}, {"X-Air", "", "X-Air"},
      {"x32", "", "X32"},    {"wing", "", "Wing"},   {"WING", "", "Wing"},
  };
  for (const ModelCase& c : cases) {
    SCOPED_TRACE(c.name);
    FAMSTR = "?";
    MESSAGESSL.clear();
    FAMILYCHG(c.name, "S");
    EXPECT_EQ(FAMSTR, c.family);
    EXPECT_EQ(MESSAGESSL, StringList{std::string("Family is set to ") + c.family});
  }
  FAMSTR = "X32";
  MESSAGESSL.clear();
  // "m32" is an accepted mixer name but not a family name, so it is rejected and the family stays
  // X32.
  FAMILYCHG("m32", "S");
  EXPECT_EQ(FAMSTR, "X32");
  EXPECT_EQ(MESSAGESSL, (StringList{"Family can only be X-Air, XAir, X32 or Wing", "Family is set to X32"}));
  MESSAGESSL.clear();
  FAMILYCHG("", "G");
  FAMILYCHG("wing", "D");
  // The single line comes from G. D on a family prints nothing and changes nothing.
  EXPECT_EQ(MESSAGESSL, StringList{"Family is currently X32"});
  EXPECT_EQ(FAMSTR, "X32");
}

} // namespace
} // namespace cuebench
