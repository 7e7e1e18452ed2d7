// The relative reset against the fake console: the change of each stored line since
// it was stored, carried to a parameter of its channel.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "language/interpreter.h"
#include "language/relative_reset.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "support/console_fixture.h"
#include "support/fake_clock.h"

namespace cuebench {
namespace {

using test::arg_f;
using test::ConsoleFixture;
using test::FakeConsole;
using Lines = std::vector<std::string>;

// One write as read back from the fake console's log: its address and its first argument.
struct Set {
  std::string address;
  float value;
};

// Fixture for the reset tests: a fake console of the chosen family, slot lines put in STORE1,
// console values given through set, and each command run on a fresh log.
class ResetTest : public testing::Test {
protected:
  explicit ResetTest(FakeConsole::Family family = FakeConsole::Family::X32) : f(family) {
    f.console.set_echo(true); // sets come back at once: no wait for the link's time-out
  }
  // Slot 1: channel 3's fader stored at -10 dB; it now stands at -4 dB (delta +6 dB).
  void fader_moved() {
    // Slot lines use the tidbit text form "address ,types value"; 0.5 on the fader is -10 dB and
    // 0.65 is -4 dB.
    STORE1 = {"/ch/03/mix/fader ,f 0.5000"};
    set("/ch/03/mix/fader", 0.65f);
  }
  // Gives the console a value to answer later queries of that address with.
  void set(const std::string& address, float v) { f.console.set_value(address, {arg_f(v)}); }
  // Clears the packet log and the message list first, so each check sees only what this line
  // caused.
  void run(const std::string& line) {
    f.console.clear();
    MESSAGESSL.clear();
    RUNTIDBITCMD(line);
  }
  // Lists only the writes, not the queries. Each write must have the type string "f", and an empty
  // argument list counts as 0 so the comparison still runs.
  std::vector<Set> sets() const {
    std::vector<Set> out;
    for (const test::OscPacket& p : f.console.writes()) {
      EXPECT_EQ(p.types, "f") << p.address;
      out.push_back({p.address, p.args.empty() ? 0.0f : p.args[0].f});
    }
    return out;
  }
  // The size check is an ASSERT, so a count mismatch stops before the indexed loop; values may
  // differ by up to 1e-4.
  void expect_sets(const std::vector<Set>& expected) const {
    const std::vector<Set> got = sets();
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].address, expected[i].address);
      EXPECT_NEAR(got[i].value, expected[i].value, 1e-4f) << got[i].address;
    }
  }

  test::FakeClock clock; // waits move a fake clock instead of the test's time
  ConsoleFixture f;
};

// Runs the same checks on an X-Air fake console, whose send and headamp addresses differ from the
// X32's.
class XAirResetTest : public ResetTest {
protected:
  XAirResetTest() : ResetTest(FakeConsole::Family::XAir) {}
};

TEST_F(ResetTest, KindsCarryTheFaderChange) {
  struct Case {
    const char* line;
    std::vector<Set> sets;
  };
  // Each kind carries the fader's +6 dB to its own target, on that target's scale. For example,
  // the gate threshold at 0.5 is -40 dB on -80..0, so +6 gives -34 dB, and (-34 + 80) / 80 =
  // 0.575. An i-kind applies the change negated. On the X32, fx n is mix 12+n, so fx 4 is mix 16.
  const Case cases[] = {
      {"reset 1 ifade", {{"/ch/03/mix/fader", 0.5f}}},          // back to -10 dB
      {"reset 1 fade", {{"/ch/03/mix/fader", 0.8f}}},           // +2 dB
      {"reset 1 faders", {{"/ch/03/mix/fader", 0.8f}}},
      {"reset 1 gate", {{"/ch/03/gate/thr", 0.575f}}},          // -40 -> -34 dB
      {"reset 1 igate", {{"/ch/03/gate/thr", 0.425f}}},         // -40 -> -46 dB
      {"reset 1 comp", {{"/ch/03/dyn/thr", 0.6f}}},             // -30 -> -24 dB
      {"reset 1 icomp", {{"/ch/03/dyn/thr", 0.4f}}},            // -30 -> -36 dB
      {"reset 1 gain", {{"/headamp/002/gain", 45.0f / 78.0f}}}, // 21 -> 27 on -18..60
      {"reset 1 igain", {{"/headamp/002/gain", 33.0f / 78.0f}}},
      {"reset 1 bus 1-2", {{"/ch/03/mix/01/level", 0.65f}, {"/ch/03/mix/02/level", 0.65f}}},
      {"reset 1 ibus 2", {{"/ch/03/mix/02/level", 0.425f}}},    // -10 -> -16 dB
      {"reset 1 fx 1-2", {{"/ch/03/mix/13/level", 0.65f}, {"/ch/03/mix/14/level", 0.65f}}},
      {"reset 1 ifx 4", {{"/ch/03/mix/16/level", 0.425f}}},
      {"reset 1 bus 3-2", {}},
      {"reset 1 buses 1-4", {}}, // the kind word is "buse"
      {"reset 1 fxs 1-4", {}},
  };
  // A reversed range such as 3-2, and the plural kind words, send nothing and raise no message
  // either.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Set up again in each pass, so every case starts from the same stored line and the same
    // current fader.
    fader_moved();
    // Every target a case may write starts at 0.5, so the target query of any kind gets an answer.
    for (const char* a : {"/ch/03/gate/thr", "/ch/03/dyn/thr", "/headamp/002/gain", "/ch/03/mix/01/level",
                          "/ch/03/mix/02/level", "/ch/03/mix/13/level", "/ch/03/mix/14/level", "/ch/03/mix/16/level"})
      set(a, 0.5f);
    run(c.line);
    expect_sets(c.sets);
    EXPECT_TRUE(MESSAGESSL.empty());
  }
}

TEST_F(ResetTest, QueriesTheStoredAddressThenTheTarget) {
  fader_moved();
  set("/headamp/002/gain", 0.5f);
  // Trace: the stored fader gives +6 dB; gain 0.5 is 21 on -18..60, so 27 is sent as 45/78 ≈
  // 0.5769.
  run("reset 1 gain");
  const Lines all = f.all();
  // Two queries and then one write, in that order: the stored address is read before the target.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], "/ch/03/mix/fader ,"); // explicit queries
  EXPECT_EQ(all[1], "/headamp/002/gain ,");
  EXPECT_EQ(all[2].rfind("/headamp/002/gain ,f 0.5769", 0), 0u) << all[2];

  run("reset 1 buses 1-4"); // another kind word only reads the stored address
  EXPECT_EQ(f.all(), (Lines{"/ch/03/mix/fader ,"}));
}

TEST_F(ResetTest, HeadampLinesCountInGainUnits) {
  // Headamp 004 is channel 5; stored at 0.4 (13.2), now 0.5 (21): delta 7.8.
  STORE1 = {"/headamp/004/gain ,f 0.4000"};
  set("/headamp/004/gain", 0.5f);
  set("/ch/05/mix/fader", 0.5f);
  // The change is taken in the stored line's own unit, gain here, so igain brings the headamp back
  // to the stored 0.4.
  run("reset 1 igain");
  expect_sets({{"/headamp/004/gain", 0.4f}});
  set("/headamp/004/gain", 0.5f);
  // The headamp is set to 0.5 again first, so the change is again 7.8.
  run("reset 1 fade");
  expect_sets({{"/ch/05/mix/fader", 0.695f}}); // -10 + 7.8 dB
}

// On X-Air, fx 1-2 are mix 07 and 08, and channel 3's headamp is /headamp/03, two digits and
// one-based, where the X32 uses /headamp/002.
TEST_F(XAirResetTest, OtherFamiliesAddresses) {
  fader_moved();
  for (const char* a : {"/ch/03/mix/07/level", "/ch/03/mix/08/level", "/headamp/03/gain"}) set(a, 0.5f);
  run("reset 1 fx 1-2");
  expect_sets({{"/ch/03/mix/07/level", 0.65f}, {"/ch/03/mix/08/level", 0.65f}});
  run("reset 1 gain");
  expect_sets({{"/headamp/03/gain", 45.0f / 78.0f}});

  // On X-Air, a stored headamp line resets that same headamp.
  STORE1 = {"/headamp/05/gain ,f 0.4000"};
  set("/headamp/05/gain", 0.5f);
  run("reset 1 igain");
  expect_sets({{"/headamp/05/gain", 0.4f}});
}

TEST_F(ResetTest, ResultsStayInsideTheScale) {
  struct Case {
    const char* line;
    const char* target;
    float now;
    float sent;
  };
  // Results stop at the ends of the target's scale rather than folding back. For example, gate
  // 0.025 is -78 dB; -6 gives -84, which is sent as 0.0, that is -80.
  const Case cases[] = {
      {"reset 1 igate", "/ch/03/gate/thr", 0.025f, 0.0f}, // -78 - 6 is -80, not -76 mirrored
      {"reset 1 gate", "/ch/03/gate/thr", 0.975f, 1.0f},  // -2 + 6 stops at 0
      {"reset 1 icomp", "/ch/03/dyn/thr", 0.05f, 0.0f},
      {"reset 1 gain", "/headamp/002/gain", 0.98f, 1.0f},
      {"reset 1 igain", "/headamp/002/gain", 0.02f, 0.0f},
      {"reset 1 fade", "/ch/03/mix/fader", 0.65f, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Each case restores the +6 dB change before writing its own current target value.
    fader_moved();
    set(c.target, c.now);
    run(c.line);
    expect_sets({{c.target, c.sent}});
  }
  // A fader pushed past +10 dB stops at the top.
  STORE1 = {"/ch/03/mix/fader ,f 0.2500"}; // -30 dB, now +6: delta 36
  set("/ch/03/mix/fader", 0.9f);
  // Stored at -30 dB and now at +6 dB makes +36 dB; +6 + 36 = +42 lies past the +10 dB top, so 1.0
  // is sent.
  run("reset 1 fade");
  expect_sets({{"/ch/03/mix/fader", 1.0f}});
}

TEST_F(ResetTest, LinesWithoutAnAnswerAreLeftAlone) {
  // Channel 4's fader does not answer; channel 3's target does not; channel 5 works.
  STORE1 = {"/ch/04/mix/fader ,f 0.5000", "/ch/03/mix/fader ,f 0.5000", "/ch/05/mix/fader ,f 0.5000"};
  set("/ch/03/mix/fader", 0.65f);
  set("/ch/05/mix/fader", 0.65f);
  set("/ch/05/gate/thr", 0.5f);
  // Lines are handled in stored order, and a line whose query gets no reply is skipped with one
  // error naming that address; channel 5's gate goes from -40 to -34 dB.
  run("reset 1 gate");
  expect_sets({{"/ch/05/gate/thr", 0.575f}});
  EXPECT_EQ(MESSAGESSL, (StringList{"Error: No reply from the console to /ch/04/mix/fader",
                                    "Error: No reply from the console to /ch/03/gate/thr"}));
}

TEST_F(ResetTest, OpenCasesAreSkippedWithAnError) {
  struct Case {
    StringList slot;
    const char* line;
    StringList messages;
  };
  // Each of these fails before any query: the slot value must hold a number, the address must name
  // a channel, and the send list must be a number range of limited size.
  const Case cases[] = {
      {{"/ch/03/mix/fader ,f 0.5000"}, "reset 1 bus", {"Error: A reset of sends needs the bus numbers, for example 1-4"}},
      {{"/ch/03/mix/fader ,f 0.5000"}, "reset 1 ifx x", {"Error: A reset of sends needs the bus numbers, for example 1-4"}},
      {{"/ch/03/mix/fader ,f 0.5000"}, "reset 1 bus 1-5000", {"Error: Index range 1-5000 is too large"}},
      {{"/ch/03/mix/fader , "}, "reset 1 fade", {"Error: The stored value of /ch/03/mix/fader is not a number"}},
      {{"/ch/03/mix/fader ,s abc"}, "reset 1 fade", {"Error: The stored value of /ch/03/mix/fader is not a number"}},
      {{"/bus/01/mix/fader ,f 0.5000"}, "reset 1 fade", {"Error: /bus/01/mix/fader holds no channel number to reset"}},
      {{"/ch/-1/mix/fader ,f 0.5000"}, "reset 1 fade", {"Error: /ch/-1/mix/fader holds no channel number to reset"}},
      {{"/headamp/1/gain ,f 0.5000"}, "reset 1 fade", {"Error: /headamp/1/gain holds no channel number to reset"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + (" with " + c.slot[0]));
    STORE1 = c.slot;
    run(c.line);
    // Checks packets() rather than the writes, so not even the stored address may be queried.
    EXPECT_TRUE(f.console.packets().empty());
    EXPECT_EQ(MESSAGESSL, c.messages);
  }
  // A bad line does not stop the lines after it.
  STORE1 = {"/bus/01/mix/fader ,f 0.5000", "/ch/03/mix/fader ,f 0.5000"};
  set("/ch/03/mix/fader", 0.65f);
  // The bus line is rejected, but the channel 3 line after it is still reset.
  run("reset 1 ifade");
  expect_sets({{"/ch/03/mix/fader", 0.5f}});
}

// Neither run, on slot 1 or on slot 0, may send a packet or add a message.
TEST_F(ResetTest, EmptySlotSendsNothing) {
  run("reset 1 fade");
  run("reset 0 gain");
  EXPECT_TRUE(f.console.packets().empty());
  EXPECT_TRUE(MESSAGESSL.empty());
}

TEST(ResetChannel, ChannelNumbers) {
  struct Case {
    const char* family;
    const char* address;
    std::optional<int32_t> channel;
  };
  // reset_channel reads the family from FAMSTR. X32 headamps have three digits and start at zero
  // (004 is channel 5); X-Air headamps have two digits and start at one. Any other digit count, an
  // address that is not a channel, a bare /ch/7, a blank in the number or an empty address gives
  // no channel.
  const Case cases[] = {
      {"X32", "/ch/07/mix/fader", 7},        {"X32", "/ch/07/mix/03/level", 7},
      {"X32", "/headamp/000/gain", 1},       {"X32", "/headamp/004/gain", 5},
      {"X-Air", "/headamp/01/gain", 1},      {"X-Air", "/ch/16/mix/fader", 16},
      {"X32", "/bus/01/mix/fader", {}},      {"X32", "/ch/7", {}},
      {"X32", "/headamp/04/gain", {}},       {"X-Air", "/headamp/1/gain", {}},
      {"X32", "", {}},                       {"X32", "/ch/ 7/mix/fader", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " " + c.address);
    // FAMSTR is a global, so each case sets it before the call.
    FAMSTR = c.family;
    EXPECT_EQ(reset_channel(c.address), c.channel);
  }
}

} // namespace
} // namespace cuebench
