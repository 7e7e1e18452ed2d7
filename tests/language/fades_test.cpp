// Fades, two-sided fades, the level swap and the fader wave against the fake console,
// on a fake clock that moves only when waited on: the tests count packets.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "language/fades.h"
#include "language/interpreter.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/oscutils.h"
#include "link/udp_component.h"
#include "support/console_fixture.h"
#include "support/fake_clock.h"

namespace cuebench {
namespace {

using test::arg_f;
using test::ConsoleFixture;
using test::FakeClock;
using test::FakeConsole;
using test::OscPacket;

// The console echoes what it is sent, so a step never waits out the link's time-out.
struct FadeBench {
  // Echo is on for every family, so a test only seeds the values it queries, and its writes come
  // back at once.
  explicit FadeBench(FakeConsole::Family family) : f(family) { f.console.set_echo(true); }

  void run(const std::string& line) {
    f.console.clear();
    MESSAGESSL.clear();
    RUNTIDBITCMD(line);
  }
  // A packet without arguments is a query, so this lists the addresses read, in the order they
  // were sent.
  std::vector<std::string> queries() const {
    std::vector<std::string> out;
    for (const OscPacket& p : f.console.packets())
      if (p.args.empty()) out.push_back(p.address);
    return out;
  }
  std::vector<OscPacket> writes() const { return f.console.writes(); }
  // The floats written to each address, in order.
  std::map<std::string, std::vector<float>> levels() const {
    std::map<std::string, std::vector<float>> out;
    // at(0) throws std::out_of_range if a write has no argument, so a malformed write fails the
    // test.
    for (const OscPacket& p : writes()) out[p.address].push_back(p.args.at(0).f);
    return out;
  }

  ConsoleFixture f;
  FakeClock clock;
};

// fade_steps gives 10 steps per second: 5 gives 50, 1 gives 10, and 0 gives 1. A word that is not
// a whole number ("2.5", "", "soon") falls back to 50. The int32 maximum gives 21474836470, which
// needs int64. A negative time gives nullopt.
TEST(FadeSteps, TimeWords) {
  struct Case {
    const char* word;
    std::optional<int64_t> steps;
  };
  const Case cases[] = {
      {"5", 50}, {"1", 10}, {"2.5", 50}, {"", 50}, {"soon", 50}, {"0", 1},
      {"2147483647", int64_t{21474836470}}, {"-1", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    MESSAGESSL.clear();
    EXPECT_EQ(fade_steps(c.word), c.steps);
    // A message is expected only when the result is empty; every accepted word, even one that fell
    // back to 50, is silent.
    EXPECT_EQ(MESSAGESSL.size(), c.steps ? 0u : 1u);
  }
}

// The step runs five times: at 0, then FADEDELAY + 1 ms after each one, with last true only on the
// fifth. Delay 90 gives 0, 91, 182, 273 and 364. Delay 0 still leaves 1 ms gaps.
TEST(StepClock, FirstStepAtOnceThenOneAfterEachFadeDelay) {
  for (int32_t delay : {90, 0}) {
    SCOPED_TRACE(delay);
    FakeClock clock;
    // FADEDELAY is a global; this test sets it on each pass.
    FADEDELAY = delay;
    std::vector<int64_t> at;
    std::vector<bool> lasts;
    run_step_clock(5, [&](bool last) {
      at.push_back(clock.now_ms);
      lasts.push_back(last);
    });
    ASSERT_EQ(at.size(), 5u);
    EXPECT_EQ(at[0], 0);
    for (size_t k = 1; k < at.size(); ++k) EXPECT_EQ(at[k] - at[k - 1], delay + 1);
    EXPECT_EQ(lasts, (std::vector<bool>{false, false, false, false, true}));
    // It sleeps until the step is due: one wait per step, no spinning.
    EXPECT_EQ(clock.waits.size(), 4u);
  }
}

// Each gap is the step's 200 ms of sending plus 91 ms, giving 0, 291 and 582. The wait is measured
// from the end of the previous step, so no step is dropped to catch up.
TEST(StepClock, ASlowLinkLengthensTheFadeInsteadOfSkippingSteps) {
  FakeClock clock;
  std::vector<int64_t> at;
  run_step_clock(3, [&](bool) {
    at.push_back(clock.now_ms);
    clock.now_ms += 200; // the sends of one step took 200 ms
  });
  EXPECT_EQ(at, (std::vector<int64_t>{0, 291, 582}));
}

// Seeds channels 1..n at 0.75 and runs the line. It expects one fader query per channel in order,
// then steps × channels writes cycling through the channels in query order. For each channel, the
// levels never rise, end exactly on the target, and the step before the last is at or above it.
void expect_range_fade(FadeBench& b, const std::string& line, int channels, size_t steps, float target) {
  SCOPED_TRACE(line);
  for (int ch = 1; ch <= channels; ++ch) b.f.console.set_value("/ch/" + ADDZEROPREFIX(ch, 2) + "/mix/fader", {arg_f(0.75f)});
  b.run(line);
  std::vector<std::string> expected_queries;
  for (int ch = 1; ch <= channels; ++ch) expected_queries.push_back("/ch/" + ADDZEROPREFIX(ch, 2) + "/mix/fader");
  EXPECT_EQ(b.queries(), expected_queries);
  const std::vector<OscPacket> writes = b.writes();
  ASSERT_EQ(writes.size(), steps * static_cast<size_t>(channels));
  // Write k belongs to channel k % channels + 1: with 8 channels, write 9 goes to channel 02.
  for (size_t k = 0; k < writes.size(); ++k) ASSERT_EQ(writes[k].address, expected_queries[k % channels]);
  for (const auto& [address, values] : b.levels()) {
    SCOPED_TRACE(address);
    ASSERT_EQ(values.size(), steps);
    EXPECT_EQ(values.back(), target);
    for (size_t k = 1; k < values.size(); ++k) EXPECT_LE(values[k], values[k - 1]);
    // The step before the last must not already be below the target, which catches an overshoot
    // that the final step corrects.
    EXPECT_GE(values[values.size() - 2], target);
  }
  EXPECT_TRUE(MESSAGESSL.empty());
}

// "db" and "seconds" are skipped, and -20 dB is 0.375. With NEWFADE off, the bare "5 -20" reads 5
// as the time and -20 as the level, giving the same 50 steps.
TEST(Fade, RangeToLevelOverTimeWithFillerWords) {
  FadeBench b(FakeConsole::Family::X32);
  expect_range_fade(b, "fade ch 1-8 to -20 db 5 seconds", 8, 50, LEVEL2OSC(-20.0f));
  EXPECT_EQ(LEVEL2OSC(-20.0f), 0.375f);
  NEWFADE = false;
  expect_range_fade(b, "fade ch 1-8 5 -20", 8, 50, 0.375f);
}

// "2.5" is not a whole number, so it gives 50 steps; -10 dB is 0.5. A bare "fade ch" fades channel
// 1 to 0 over 50 steps. "faders" works like "fade".
TEST(Fade, OtherTimeWordsTakeFiftySteps) {
  FadeBench b(FakeConsole::Family::X32);
  expect_range_fade(b, "fade ch 1 -10 2.5", 1, 50, 0.5f);
  expect_range_fade(b, "fade ch", 1, 50, 0.0f); // no level: the bottom; no time: 50 steps
  expect_range_fade(b, "faders ch 1-2 -10", 2, 50, 0.5f);
}

// X32 pads ch, bus, mtx, fxrtn and auxin to two digits but leaves fxsend and dca unpadded. main
// and mono hit one fader whatever the range. strip is a channel. send reaches mix levels, with a
// range on either side. X-Air pads nothing and uses lr, rtn and rtn/aux.
TEST(Fade, AddressesOfEveryArea) {
  struct Case {
    FakeConsole::Family family;
    const char* line;
    std::vector<std::string> addresses;
  };
  using F = FakeConsole::Family;
  const Case cases[] = {
      {F::X32, "fade ch 5 -10 0", {"/ch/05/mix/fader"}},
      {F::X32, "fade channel 5 -10 0", {"/ch/05/mix/fader"}},
      {F::X32, "fade bus 3 -10 0", {"/bus/03/mix/fader"}},
      {F::X32, "fade mixbus 3 -10 0", {"/bus/03/mix/fader"}},
      {F::X32, "fade matrix 2 -10 0", {"/mtx/02/mix/fader"}},
      {F::X32, "fade main 7 -10 0", {"/main/st/mix/fader"}},
      {F::X32, "fade mono 1-4 -10 0", {"/main/m/mix/fader"}},
      {F::X32, "fade fxsend 2 -10 0", {"/fxsend/2/mix/fader"}},
      {F::X32, "fade fxreturn 2 -10 0", {"/fxrtn/02/mix/fader"}},
      {F::X32, "fade dca 2 -10 0", {"/dca/2/fader"}},
      {F::X32, "fade auxin 5 -10 0", {"/auxin/05/mix/fader"}},
      {F::X32, "fade strip 4 -10 0", {"/ch/04/mix/fader"}},
      {F::X32, "fade ch 1 send 2-3 -10 0", {"/ch/01/mix/02/level", "/ch/01/mix/03/level"}},
      {F::X32, "fade ch 1-2 send 1 -10 0", {"/ch/01/mix/01/level", "/ch/02/mix/01/level"}},
      {F::XAir, "fade bus 3 -10 0", {"/bus/3/mix/fader"}},
      {F::XAir, "fade lr 1 -10 0", {"/lr/mix/fader"}},
      {F::XAir, "fade fxrtn 3 -10 0", {"/rtn/3/mix/fader"}},
      {F::XAir, "fade aux 5 -10 0", {"/rtn/aux/mix/fader"}},
      {F::XAir, "fade dca 2 -10 0", {"/dca/2/fader"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    FadeBench b(c.family);
    // Seeded at 0.25, below the 0.5 target, so the single write is clearly the target and not the
    // start value sent back.
    for (const std::string& a : c.addresses) b.f.console.set_value(a, {arg_f(0.25f)});
    b.run(c.line);
    EXPECT_EQ(b.queries(), c.addresses);
    std::vector<std::string> written;
    for (const OscPacket& p : b.writes()) written.push_back(ConsoleFixture::describe(p));
    std::vector<std::string> expected;
    for (const std::string& a : c.addresses) expected.push_back(a + " ,f 0.5"); // time 0: the target at once
    EXPECT_EQ(written, expected);
  }
}

// 0 dB over 3 s gives 30 steps ending at 0.75. Only the one main fader is written, although the
// line says 1.
TEST(Fade, MainAndSendsOnX32) {
  FadeBench b(FakeConsole::Family::X32);
  b.f.console.set_value("/main/st/mix/fader", {arg_f(0.2f)});
  b.run("fade main 1 0 3");
  auto levels = b.levels();
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels["/main/st/mix/fader"].size(), 30u);
  EXPECT_EQ(levels["/main/st/mix/fader"].back(), 0.75f);

  b.f.console.set_value("/ch/01/mix/02/level", {arg_f(0.6f)});
  b.f.console.set_value("/ch/01/mix/03/level", {arg_f(0.3f)});
  b.run("fade ch 1 send 2-3 -oo 2"); // "-oo" is no number: the bottom
  levels = b.levels();
  ASSERT_EQ(levels.size(), 2u);
  for (const char* a : {"/ch/01/mix/02/level", "/ch/01/mix/03/level"}) {
    SCOPED_TRACE(a);
    ASSERT_EQ(levels[a].size(), 20u);
    EXPECT_EQ(levels[a].back(), 0.0f);
  }
}

// Start values include some not exactly representable as floats. The last write must still equal
// fade_target of the line's fourth word, so rounding in the steps never leaves the fader short of
// its target.
TEST(Fade, LastStepLandsOnTheTarget) {
  FadeBench b(FakeConsole::Family::X32);
  for (float start : {0.7f, 0.33f, 0.1234567f, 0.9999f}) {
    for (const char* line : {"fade ch 1 -oo 3", "fade ch 1 -37.3 7", "fade ch 1 7.1 3"}) {
      SCOPED_TRACE(std::string(line) + " from " + std::to_string(start));
      b.f.console.set_value("/ch/01/mix/fader", {arg_f(start)});
      b.run(line);
      const std::vector<float> v = b.levels()["/ch/01/mix/fader"];
      ASSERT_FALSE(v.empty());
      EXPECT_EQ(v.back(), fade_target(GETWORD(4, line), 0.0f));
    }
  }
}

// +20 dB lies past the top, so the single time-0 write is 1.0.
TEST(Fade, LevelsAboveTenDbAreHeldAtTheTop) {
  FadeBench b(FakeConsole::Family::X32);
  b.f.console.set_value("/ch/01/mix/fader", {arg_f(0.5f)});
  b.run("fade ch 1 20 0");
  EXPECT_EQ(b.levels()["/ch/01/mix/fader"], std::vector<float>{1.0f});
}

// A negative time in fade, xfade or cross is refused with one message before any packet, the first
// query included.
TEST(Fade, TimeZeroSendsTheTargetAtOnceAndNegativeTimeIsRefused) {
  FadeBench b(FakeConsole::Family::X32);
  b.f.console.set_value("/ch/01/mix/fader", {arg_f(0.75f)});
  b.run("fade ch 1 -10 0");
  EXPECT_EQ(b.levels()["/ch/01/mix/fader"], std::vector<float>{0.5f});
  for (const char* line : {"fade ch 1 -10 -3", "xfade ch 1 -oo ch 2 0 -1", "cross ch 1 2 -4"}) {
    SCOPED_TRACE(line);
    b.run(line);
    EXPECT_TRUE(b.f.console.packets().empty());
    ASSERT_EQ(MESSAGESSL.size(), 1u);
    EXPECT_EQ(MESSAGESSL[0], "Error: A fade time cannot be negative");
  }
}

// Channels above 32, sends above 16, bus 40 and an xfade index of 0 all give the strips 1 to 32
// message. A bare "fade" lacks values altogether.
TEST(Fade, RangesPastTheTableAreRefusedBeforeAnyQuery) {
  FadeBench b(FakeConsole::Family::X32);
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"fade ch 30-33 -10 1", "Error: A fade reaches strips 1 to 32 only"},
      {"fade ch 33 -10 1", "Error: A fade reaches strips 1 to 32 only"},
      {"fade ch 1 send 15-17 -10 1", "Error: A fade reaches sends 1 to 16 only"},
      {"fade bus 40 send 1 -10 1", "Error: A fade reaches strips 1 to 32 only"},
      {"xfade ch 33 -oo ch 2 0 5", "Error: A fade reaches strips 1 to 32 only"},
      {"xfade ch 1 -oo ch 0 0 5", "Error: A fade reaches strips 1 to 32 only"},
      {"fade", "Error: Missing fade value(s)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    b.run(c.line);
    EXPECT_TRUE(b.f.console.packets().empty());
    EXPECT_EQ(MESSAGESSL, std::vector<std::string>{c.error});
  }
  // An area without an index ignores the range, so no range is too large for it.
  b.f.console.set_value("/main/st/mix/fader", {arg_f(0.5f)});
  b.run("fade main 99 0 0");
  EXPECT_EQ(b.writes().size(), 1u);
}

// The answered strips get the fixture's time-out, which a loaded machine meets.
TEST(Fade, StripWithoutReplyIsLeftOut) {
  // Channel 2 is never seeded, so its query goes unanswered. Channels 1 and 3 still get their 10
  // steps each (1 s), and channel 2 gets one error.
  FadeBench b(FakeConsole::Family::X32);
  b.f.console.set_value("/ch/01/mix/fader", {arg_f(0.75f)});
  b.f.console.set_value("/ch/03/mix/fader", {arg_f(0.25f)});
  b.run("fade ch 1-3 -10 1");
  EXPECT_EQ(b.queries(), (std::vector<std::string>{"/ch/01/mix/fader", "/ch/02/mix/fader", "/ch/03/mix/fader"}));
  auto levels = b.levels();
  EXPECT_EQ(levels.count("/ch/02/mix/fader"), 0u);
  EXPECT_EQ(levels["/ch/01/mix/fader"].size(), 10u);
  EXPECT_EQ(levels["/ch/03/mix/fader"].size(), 10u);
  EXPECT_EQ(MESSAGESSL, std::vector<std::string>{"Error: No reply from the console to /ch/02/mix/fader"});

  b.f.console.set_silent(true);
  // With the console silent, all three queries go unanswered: three errors and no writes. The
  // short time-out ends each wait quickly.
  LUDP->set_timeout(30); // nothing answers now
  b.run("fade ch 1-3 -10 1");
  EXPECT_TRUE(b.writes().empty());
  EXPECT_EQ(MESSAGESSL.size(), 3u);
}

// Level of the first strip, level of the second, then time. 5 s gives 50 steps, alternating
// between the strips, for 100 writes. "-oo" and "oo" both mean the bottom. An extra "fade" word
// and a double space are accepted.
TEST(XFade, TwoStripsToTwoLevels) {
  FadeBench b(FakeConsole::Family::X32);
  for (const char* line : {"xfade ch 1 -oo ch 2 0 5", "xfade ch 1 fade -oo ch 2 fade 0 5", "xfade  ch 1 oo ch 2 0 5"}) {
    SCOPED_TRACE(line);
    b.f.console.set_value("/ch/01/mix/fader", {arg_f(0.6f)});
    b.f.console.set_value("/ch/02/mix/fader", {arg_f(0.1f)});
    b.run(line);
    EXPECT_EQ(b.queries(), (std::vector<std::string>{"/ch/01/mix/fader", "/ch/02/mix/fader"}));
    const std::vector<OscPacket> writes = b.writes();
    ASSERT_EQ(writes.size(), 100u);
    for (size_t k = 0; k < writes.size(); ++k) ASSERT_EQ(writes[k].address, k % 2 ? "/ch/02/mix/fader" : "/ch/01/mix/fader");
    auto levels = b.levels();
    EXPECT_EQ(levels["/ch/01/mix/fader"].back(), 0.0f);
    EXPECT_EQ(levels["/ch/02/mix/fader"].back(), 0.75f);
    EXPECT_TRUE(MESSAGESSL.empty());
  }
}

// Time 0 gives one write each: "loud" takes the bus to 0.75 and "quiet" takes the DCA to 0.
TEST(XFade, LevelWordsThatAreNoNumberKeepTheirOldMeaning) {
  FadeBench b(FakeConsole::Family::XAir);
  b.f.console.set_value("/bus/1/mix/fader", {arg_f(0.2f)});
  b.f.console.set_value("/dca/3/fader", {arg_f(0.2f)});
  b.run("xfade bus 1 loud dca 3 quiet 0");
  EXPECT_EQ(b.levels(), (std::map<std::string, std::vector<float>>{{"/bus/1/mix/fader", {0.75f}}, {"/dca/3/fader", {0.0f}}}));
}

// All of these get the same message: a range where one strip is needed, missing words, an index
// that is no number or not whole, or a number where the area word belongs.
TEST(XFade, MalformedLinesSendNothing) {
  FadeBench b(FakeConsole::Family::X32);
  for (const char* line : {"xfade ch 1-2 -oo ch 3 0 5", "xfade", "xfade ch x -oo ch 2 0 5", "xfade ch 1 -oo -10 2 0 5",
                           "xfade ch 1 -oo ch", "xfade ch 1 -oo ch 2.5 0 5"}) {
    SCOPED_TRACE(line);
    b.run(line);
    EXPECT_TRUE(b.f.console.packets().empty());
    EXPECT_EQ(MESSAGESSL, std::vector<std::string>{"Error: One or more parameters missing"});
  }
}

// cross swaps the two values: 4 s gives 40 steps each, alternating, for 80 writes.
TEST(Cross, SwapsTwoFaders) {
  FadeBench b(FakeConsole::Family::X32);
  b.f.console.set_value("/ch/01/mix/fader", {arg_f(0.75f)});
  b.f.console.set_value("/ch/02/mix/fader", {arg_f(0.2f)});
  b.run("cross ch 1 2 4");
  EXPECT_EQ(b.queries(), (std::vector<std::string>{"/ch/01/mix/fader", "/ch/02/mix/fader"}));
  const std::vector<OscPacket> writes = b.writes();
  ASSERT_EQ(writes.size(), 80u);
  for (size_t k = 0; k < writes.size(); ++k) ASSERT_EQ(writes[k].address, k % 2 ? "/ch/02/mix/fader" : "/ch/01/mix/fader");
  auto levels = b.levels();
  EXPECT_EQ(levels["/ch/01/mix/fader"].back(), 0.2f);
  EXPECT_EQ(levels["/ch/02/mix/fader"].back(), 0.75f);
  // Channel 1's first write is already below its start of 0.75, so the fade does not re-send the
  // starting level.
  EXPECT_LT(levels["/ch/01/mix/fader"].front(), 0.75f);

  b.f.console.set_value("/bus/01/mix/fader", {arg_f(0.1f)});
  b.f.console.set_value("/bus/02/mix/fader", {arg_f(0.9f)});
  b.run("crossfade bus 1 and 2 3 seconds");
  levels = b.levels();
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels["/bus/01/mix/fader"].size(), 30u);
  EXPECT_EQ(levels["/bus/01/mix/fader"].back(), 0.9f);
  EXPECT_EQ(levels["/bus/02/mix/fader"].back(), 0.1f);
}

// Padding follows the family, as in the fade addresses. Wing uses /fdr and has lr map to /main.
TEST(Cross, AddressesOfEachFamily) {
  struct Case {
    FakeConsole::Family family;
    const char* line;
    const char* a;
    const char* b;
  };
  using F = FakeConsole::Family;
  const Case cases[] = {
      {F::XAir, "cross bus 1 2 0", "/bus/1/mix/fader", "/bus/2/mix/fader"},
      {F::XAir, "cross buses 1 2 0", "/bus/1/mix/fader", "/bus/2/mix/fader"},
      {F::X32, "cross mixbus 11 12 0", "/bus/11/mix/fader", "/bus/12/mix/fader"},
      {F::X32, "cross dca 1 2 0", "/dca/1/fader", "/dca/2/fader"},
      {F::X32, "cross aux 1 2 0", "/auxin/01/mix/fader", "/auxin/02/mix/fader"},
      {F::X32, "cross matrix 1 fade 2 0", "/mtx/01/mix/fader", "/mtx/02/mix/fader"},
      {F::Wing, "cross ch 1 2 0", "/ch/1/fdr", "/ch/2/fdr"},
      {F::Wing, "cross lr 1 2 0", "/main/1/fdr", "/main/2/fdr"},
      {F::Wing, "cross aux 3 4 0", "/aux/3/fdr", "/aux/4/fdr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    FadeBench b(c.family);
    b.f.console.set_value(c.a, {arg_f(0.25f)});
    b.f.console.set_value(c.b, {arg_f(0.5f)});
    b.run(c.line);
    EXPECT_EQ(b.queries(), (std::vector<std::string>{c.a, c.b}));
    // Wing faders take dB.
    const bool wing = c.family == F::Wing;
    // Each fader ends on the other's start. On Wing the value sent is that start passed through
    // OSC2LEVEL.
    EXPECT_EQ(b.levels(), (std::map<std::string, std::vector<float>>{{c.a, {wing ? OSC2LEVEL(0.5f) : 0.5f}},
                                                                     {c.b, {wing ? OSC2LEVEL(0.25f) : 0.25f}}}));
  }
}

// Incomplete lines, non-number indices and index 0 get the generic message. Some areas are refused
// by name, and the message quotes the word as typed.
TEST(Cross, RefusesWhatItCannotSwap) {
  struct Case {
    FakeConsole::Family family;
    const char* line;
    const char* error;
  };
  using F = FakeConsole::Family;
  const Case cases[] = {
      {F::X32, "cross ch 1", "Error: One or more parameters missing"},
      {F::X32, "cross", "Error: One or more parameters missing"},
      {F::X32, "cross ch x 2", "Error: One or more parameters missing"},
      {F::X32, "cross ch 0 2", "Error: One or more parameters missing"},
      {F::X32, "cross main 1 2 3", "Error: Cannot cross-fade main"},
      {F::XAir, "cross aux 1 2 3", "Error: Cannot cross-fade aux"},
      {F::X32, "cross fxrtn 1 2 3", "Error: Cannot cross-fade fxrtn"},
      {F::Wing, "cross fx 1 2 3", "Error: Cannot cross-fade fx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    FadeBench b(c.family);
    b.run(c.line);
    EXPECT_TRUE(b.f.console.packets().empty());
    EXPECT_EQ(MESSAGESSL, std::vector<std::string>{c.error});
  }
}

// Channel 2 is unseeded, so its query goes unanswered. Both are queried, but nothing is written: a
// swap needs both levels.
TEST(Cross, HalfASwapIsNoSwap) {
  FadeBench b(FakeConsole::Family::X32); // the fixture's time-out: channel 1 answers
  b.f.console.set_value("/ch/01/mix/fader", {arg_f(0.75f)});
  b.run("cross ch 1 2 1");
  EXPECT_EQ(b.queries().size(), 2u);
  EXPECT_TRUE(b.writes().empty());
  EXPECT_EQ(MESSAGESSL, std::vector<std::string>{"Error: No reply from the console to /ch/02/mix/fader"});
}

// The wave sends without asking, so nothing comes back and the link need not wait;
// each pause lets the console catch up so no datagram is lost on the way.
struct WaveBench {
  // The time-out is 0 because the wave reads nothing back. Each wait on the clock passes the
  // running count of pauses to console.wait_for.
  explicit WaveBench(FakeConsole::Family family) : f(family) {
    LUDP->set_timeout(0);
    clock.on_wait = [this](int64_t) { f.console.wait_for(++paused); };
  }
  ConsoleFixture f;
  FakeClock clock;
  size_t paused = 0;
};

TEST(Wave, MovesTheChannelsForItsSeconds) {
  WaveBench w(FakeConsole::Family::X32);
  // The line gives the channel count, the period and the seconds.
  RUNTIDBITCMD("wave 8 36 10");
  // 8 messages of 3 ms pause each make a pass of 24 ms; the end is tested after each
  // pass, so the first test past 10 s comes after pass 417.
  const std::vector<OscPacket> writes = w.f.console.writes();
  ASSERT_EQ(writes.size(), 417u * 8);
  // Each message is followed by one 3 ms wait, so waits and writes match one to one.
  EXPECT_EQ(w.clock.waits, std::vector<int64_t>(417u * 8, 3));
  for (size_t k = 0; k < writes.size(); ++k) ASSERT_EQ(writes[k].address, "/ch/" + ADDZEROPREFIX(int32_t(k % 8 + 1), 2) + "/mix/fader");
  // Channel 1 starts at -10 degrees; neighbours are 10 degrees apart.
  EXPECT_EQ(writes[0].args[0].f, 0.37185833f); // 0.3718583 to seven digits
  EXPECT_EQ(writes[1].args[0].f, 0.45f);
  EXPECT_EQ(writes[2].args[0].f, 0.5281417f);
  // The next pass moves the wave on by one step: channel 1 now where channel 2 was.
  EXPECT_EQ(writes[8].args[0].f, 0.45f);
  EXPECT_EQ(writes[9].args[0].f, 0.5281417f);
  // Every level stays between 0 and 0.9.
  for (const OscPacket& p : writes) {
    ASSERT_GE(p.args[0].f, 0.0f);
    ASSERT_LE(p.args[0].f, 0.9f);
  }
}

TEST(Wave, OnWingInDecibels) {
  WaveBench w(FakeConsole::Family::Wing);
  RUNTIDBITCMD("wave 3 36 0"); // no seconds: one pass
  const std::vector<OscPacket> writes = w.f.console.writes();
  ASSERT_EQ(writes.size(), 3u);
  EXPECT_EQ(writes[0].address, "/ch/1/fdr");
  EXPECT_EQ(writes[2].address, "/ch/3/fdr");
  // Wing gets the same positions as the X32 wave, passed through OSC2LEVEL.
  EXPECT_EQ(writes[0].args[0].f, OSC2LEVEL(0.37185833f));
  EXPECT_EQ(writes[1].args[0].f, OSC2LEVEL(0.45f));
}

// Words that are not whole numbers, a missing seconds word and "1.5" throw EConvertError. Values
// that parse but are out of range post one message each.
TEST(Wave, RefusesWordsAndSizesItCannotRun) {
  WaveBench w(FakeConsole::Family::X32);
  for (const char* line : {"wave 8 x 10", "wave x 36 10", "wave 8 36", "wave 8 36 1.5"}) {
    SCOPED_TRACE(line);
    EXPECT_THROW(RUNTIDBITCMD(line), EConvertError);
  }
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"wave 8 0 10", "Error: The wave needs a period above 0"},
      {"wave 8 -36 10", "Error: The wave needs a period above 0"},
      {"wave 0 36 10", "Error: The wave moves channels 1 to 32 only"},
      {"wave 33 36 10", "Error: The wave moves channels 1 to 32 only"},
      {"wave -1 36 10", "Error: The wave moves channels 1 to 32 only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    MESSAGESSL.clear();
    RUNTIDBITCMD(c.line);
    EXPECT_EQ(MESSAGESSL, std::vector<std::string>{c.error});
  }
  // Across all nine lines there is no packet and no wait, so every check comes before the first
  // send.
  EXPECT_TRUE(w.f.console.packets().empty());
  EXPECT_TRUE(w.clock.waits.empty());
}

} // namespace
} // namespace cuebench
