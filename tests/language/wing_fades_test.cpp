// Wing fades (node paths, dB values) and the Wing player, against a fake Wing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "language/interpreter.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/oscutils.h"
#include "link/udp_component.h"
#include "support/console_fixture.h"
#include "support/fake_clock.h"

namespace cuebench {
namespace {

using test::arg_f;
using test::arg_s;
using test::ConsoleFixture;
using test::FakeClock;
using test::FakeConsole;
using test::OscArg;
using test::OscPacket;

// A Wing answers a fader query with its text, position and dB.
std::vector<OscArg> wing_fader(float position) {
  // The dB is derived from the position by OSC2LEVEL, so both values in the reply agree.
  return {arg_s("x"), arg_f(position), arg_f(OSC2LEVEL(position))};
}

struct WingBench {
  // All fader queries and writes go to the fake Wing console of this fixture.
  WingBench() : f(FakeConsole::Family::Wing) { f.console.set_echo(true); }

  void run(const std::string& line) {
    // Clearing the console and MESSAGESSL first keeps each run's packets and replies apart from
    // the ones before.
    f.console.clear();
    MESSAGESSL.clear();
    RUNTIDBITCMD(line);
  }
  std::vector<std::string> queries() const {
    std::vector<std::string> out;
    // A packet without arguments is a read of that address.
    for (const OscPacket& p : f.console.packets())
      if (p.args.empty()) out.push_back(p.address);
    return out;
  }
  std::map<std::string, std::vector<float>> levels() const {
    std::map<std::string, std::vector<float>> out;
    for (const OscPacket& p : f.console.writes()) {
      // Every write must carry one float, the level in dB. Values are grouped by address in the
      // order they were sent.
      EXPECT_EQ(p.types, "f");
      out[p.address].push_back(p.args.at(0).f);
    }
    return out;
  }

  ConsoleFixture f;
  FakeClock clock;
};

TEST(WingFade, FadersInDecibels) {
  WingBench b;
  const std::vector<std::string> faders{"/ch/1/fdr", "/ch/2/fdr", "/ch/3/fdr"};
  for (const bool new_fade : {true, false}) {
    SCOPED_TRACE(new_fade);
    // NEWFADE swaps the argument order: the new form is level then time, the old form time then
    // level. Both lines fade strips 1 to 3 to -20 dB over 4 s.
    NEWFADE = new_fade;
    for (const std::string& a : faders) b.f.console.set_value(a, wing_fader(0.75f));
    b.run(new_fade ? "fade ch 1-3 -20 4" : "fade ch 1-3 4 -20");
    EXPECT_EQ(b.queries(), faders);
    const std::vector<OscPacket> writes = b.f.console.writes();
    // 40 steps for each of 3 faders, sent round-robin in strip order. The step counts in this file
    // follow ten per second: 4 s gives 40, 2 s gives 20, 5 s gives 50.
    ASSERT_EQ(writes.size(), 120u);
    for (size_t k = 0; k < writes.size(); ++k) ASSERT_EQ(writes[k].address, faders[k % 3]);
    for (const auto& [address, values] : b.levels()) {
      SCOPED_TRACE(address);
      ASSERT_EQ(values.size(), 40u);
      // Starting from position 0.75, the first step lies between 0 and -1 dB.
      EXPECT_LT(values.front(), 0.0f);
      EXPECT_GT(values.front(), -1.0f);
      EXPECT_EQ(values.back(), -20.0f);
    }
    EXPECT_TRUE(MESSAGESSL.empty());
  }
}

TEST(WingFade, AddressesOfFadersAndSends) {
  struct Case {
    const char* line;
    std::vector<std::string> addresses;
    float db;
  };
  const Case cases[] = {
      {"fade ch 2 send 1-2 -oo 0", {"/ch/2/send/1/lvl", "/ch/2/send/2/lvl"}, -90.0f},
      {"fade main 1 send 3 0 0", {"/main/1/send/MX3/lvl"}, 0.0f},
      {"fade bus 9-10 send 1 -10 0", {"/bus/1/send/MX1/lvl", "/bus/2/send/MX1/lvl"}, -10.0f},
      {"fade bus 3 send 2 -10 0", {"/bus/3/send/2/lvl"}, -10.0f},
      {"fade ch 1 mtx 2 -10 0", {"/ch/1/send/MX2/lvl"}, -10.0f},
      {"fade ch 1 matrix 2 -10 0", {"/ch/1/send/MX2/lvl"}, -10.0f},
      {"fade ch 1 main 1 -10 0", {"/ch/1/send/main/1/lvl"}, -10.0f},
      {"fade ch 12 -10.5 0", {"/ch/12/fdr"}, OSC2LEVEL(LEVEL2OSC(-10.5f))},
      {"fade lr 1 -10 0", {"/main/1/fdr"}, -10.0f},
      {"fade mixbus 3 -10 0", {"/bus/3/fdr"}, -10.0f},
      {"fade dca 4 -10 0", {"/dca/4/fdr"}, -10.0f},
      {"fade matrix 4 -10 0", {"/mtx/4/fdr"}, -10.0f},
      {"fade aux 8 -10 0", {"/aux/8/fdr"}, -10.0f},
      {"fade ch 40 -10 0", {"/ch/40/fdr"}, -10.0f},
      {"fade ch 1 30 0", {"/ch/1/fdr"}, 10.0f}, // held at +10 dB
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    WingBench b;
    for (const std::string& a : c.addresses) b.f.console.set_value(a, wing_fader(0.3f));
    b.run(c.line);
    EXPECT_EQ(b.queries(), c.addresses);
    std::map<std::string, std::vector<float>> expected;
    for (const std::string& a : c.addresses) expected[a] = {c.db};
    EXPECT_EQ(b.levels(), expected);
    EXPECT_TRUE(MESSAGESSL.empty());
  }
}

TEST(WingFade, SendsToTheBottomInTwentySteps) {
  WingBench b;
  b.f.console.set_value("/ch/2/send/1/lvl", wing_fader(0.5f));
  b.f.console.set_value("/ch/2/send/2/lvl", wing_fader(0.6f));
  b.run("fade ch 2 send 1-2 -oo 2");
  const auto levels = b.levels();
  ASSERT_EQ(levels.size(), 2u);
  for (const auto& [address, values] : levels) {
    SCOPED_TRACE(address);
    ASSERT_EQ(values.size(), 20u);
    EXPECT_EQ(values.back(), -90.0f); // the law's bottom, as the Wing fade always sent
  }
}

TEST(WingFade, RefusedLines) {
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"fade", "Error: One or more parameters missing"},
      {"fade fx 1 -10 1", "Error: One or more parameters missing"},
      {"fade ch 41 -10 1", "Error: A fade reaches strips 1 to 40 only"},
      {"fade ch 1 send 17 -10 1", "Error: A fade reaches sends 1 to 16 only"},
      {"fade ch 1 -10 -1", "Error: A fade time cannot be negative"},
      {"xfade ch 0 -oo ch 2 0 5", "Error: One or more parameters missing"},
      {"xfade ch 1-2 -oo ch 3 0 5", "Error: One or more parameters missing"},
      {"xfade fx 1 -oo ch 2 0 5", "Error: One or more parameters missing"},
      {"xfade ch 1 -oo ch -2 0 5", "Error: A fade reaches strips 1 to 40 only"},
      {"xfade ch 41 -oo ch 2 0 5", "Error: A fade reaches strips 1 to 40 only"},
      {"xfade ch 1 -oo ch 2 0 -5", "Error: A fade time cannot be negative"},
  };
  WingBench b;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    b.run(c.line);
    EXPECT_TRUE(b.f.console.packets().empty());
    EXPECT_EQ(MESSAGESSL, std::vector<std::string>{c.error});
  }
}

TEST(WingXFade, TwoFadersToTwoLevels) {
  WingBench b;
  b.f.console.set_value("/ch/1/fdr", wing_fader(0.7f));
  b.f.console.set_value("/ch/2/fdr", wing_fader(0.2f));
  b.run("xfade ch 1 -oo ch 2 0 5");
  EXPECT_EQ(b.queries(), (std::vector<std::string>{"/ch/1/fdr", "/ch/2/fdr"}));
  const std::vector<OscPacket> writes = b.f.console.writes();
  // 50 steps for each fader over 5 s, alternating A then B. A ends at -90 dB, B at 0 dB.
  ASSERT_EQ(writes.size(), 100u);
  for (size_t k = 0; k < writes.size(); ++k) ASSERT_EQ(writes[k].address, k % 2 ? "/ch/2/fdr" : "/ch/1/fdr");
  auto levels = b.levels();
  EXPECT_EQ(levels["/ch/1/fdr"].back(), -90.0f);
  EXPECT_EQ(levels["/ch/2/fdr"].back(), 0.0f);

  b.f.console.set_value("/main/1/fdr", wing_fader(0.7f));
  b.f.console.set_value("/bus/4/fdr", wing_fader(0.2f));
  // "buses" is accepted for bus, and the words in place of levels and time leave the defaults.
  // With time 0 there is one write per fader.
  b.run("xfade lr 1 fade x buses 4 fade y 0"); // no numbers: A to 0 dB, B to the bottom
  EXPECT_EQ(b.levels(), (std::map<std::string, std::vector<float>>{{"/main/1/fdr", {0.0f}}, {"/bus/4/fdr", {-90.0f}}}));
}

TEST(WingPlayer, Actions) {
  struct Case {
    const char* line;
    std::vector<std::string> wire;
  };
  // Each row pairs a line with the exact wire text, written as address, type tag and argument. A
  // bare "usb" sends nothing.
  const Case cases[] = {
      {"usb play next", {"/play/$action ,s next"}},
      {"usb play previous", {"/play/$action ,s play"}},
      {"usb play prev", {"/play/$action ,s previous"}},
      {"usb play previ", {"/play/$action ,s previous"}},
      {"usb player play", {"/play/$action ,s play"}},
      {"usb Play", {"/play/$action ,s play"}},
      {"usb rew", {"/play/$action ,s rewind"}},
      {"usb rewi", {"/play/$action ,s rewind"}},
      {"usb rewind", {"/play/$action ,s rewind"}},
      {"usb rec", {"/rec/ ,s rec"}},
      {"usb reco", {"/rec/ ,s reco"}},
      {"usb record", {"/play/$action ,s record"}},
      {"usb ff", {"/play/$action ,s fast"}},
      {"usb stop", {"/play/$action ,s stop"}},
      {"usb pause", {"/play/$action ,s pause"}},
      {"usb stopping-now", {"/play/$action ,s stopping"}},
      {"usb", {}},
  };
  ConsoleFixture f(FakeConsole::Family::Wing);
  LUDP->set_timeout(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    f.console.clear();
    RUNTIDBITCMD(c.line);
    // Rows that expect output wait for that many packets before written() is read.
    if (!c.wire.empty()) f.console.wait_for(c.wire.size());
    EXPECT_EQ(f.written(), c.wire);
  }
}

} // namespace
} // namespace cuebench
