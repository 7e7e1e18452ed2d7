// Recorder transport of the USB and SD-card recorders, and tap tempo.
#include <gtest/gtest.h>

#include "language/interpreter.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/osctxrx.h"
#include "support/console_fixture.h"
#include "support/fake_clock.h"

namespace cuebench {
namespace {

using test::arg_i;
using test::ConsoleFixture;
using test::FakeConsole;
using test::run_line_cases;

TEST(RecorderTransport, Usb) {
  for (const auto family : {FakeConsole::Family::X32, FakeConsole::Family::XAir}) {
    ConsoleFixture f(family);
    run_line_cases(f, {
        {"usb play", {"/-stat/tape/state ,i 2"}},
        {"usb play next", {"/-action/playtrack ,i 1"}},
        {"usb play previous", {"/-action/playtrack ,i -1"}},
        {"usb play widget", {}},
        {"usb pause", {"/-stat/tape/state ,i 1"}},
        {"usb pause rec", {"/-stat/tape/state ,i 3"}},
        {"usb stop", {"/-stat/tape/state ,i 0"}},
        {"usb player stop", {"/-stat/tape/state ,i 0"}},
        {"usb Player Stop now", {"/-stat/tape/state ,i 0"}},
        {"usb rewind", {"/-stat/tape/state ,i 6"}},
        {"usb rew", {"/-stat/tape/state ,i 6"}},
        {"usb record", {"/-stat/tape/state ,i 4"}},
        {"usb rec", {"/-stat/tape/state ,i 4"}},
        {"usb ff", {"/-stat/tape/state ,i 5"}},
        {"usb fast forward", {"/-stat/tape/state ,i 5"}},
        {"usb eject", {}},
        {"usb", {}},
    });
  }
}

TEST(RecorderTransport, Xlive) {
  ConsoleFixture f(FakeConsole::Family::X32);
  run_line_cases(f, {
      {"xlive stop", {"/-stat/urec/state ,i 0"}},
      {"xlive rec", {"/-stat/urec/state ,i 3"}},
      {"xlive record now", {"/-stat/urec/state ,i 3"}},
      {"xlive play", {"/-stat/urec/state ,i 2"}},
      {"x-live play", {"/-stat/urec/state ,i 2"}},
      {"xlive pause", {"/-stat/urec/state ,i 1"}},
      {"xlive format", {"/-action/formatcard ,i 1"}},
      {"xlive error", {"/-urec/errormessage ,i 1"}},
      {"xlive clear", {"/-action/clearalert ,i 1"}},
      {"xlive battery", {}},
      {"xlive eject", {}},
  });
  f.console.clear();
  RUNTIDBITCMD("xlive battery");
  EXPECT_EQ(f.all(), std::vector<std::string>{"/-urec/batterystate ,"});
}

// The toggles read the recorder's state and send the state it toggles to.
TEST(RecorderTransport, XliveToggles) {
  struct T {
    const char* line;
    int32_t state, sent;
  };
  const T cases[] = {
      {"xlive rec stop", 3, 0},   {"xlive rec stop", 0, 3},    {"xlive rec stop", 1, 3},
      {"xlive record stop", 2, 2}, {"xlive play stop", 0, 2},   {"xlive play stop", 1, 2},
      {"xlive play stop", 2, 0},  {"xlive play stop", 3, 3},   {"xlive play pause", 2, 1},
      {"xlive play pause", 1, 2}, {"xlive play pause", 3, 3},  {"xlive player play pause", 0, 2},
  };
  ConsoleFixture f(FakeConsole::Family::X32);
  for (const T& c : cases) {
    SCOPED_TRACE(testing::Message() << c.line << " from " << c.state);
    f.console.set_value("/-stat/urec/state", {arg_i(c.state)});
    f.console.clear();
    RUNTIDBITCMD(c.line);
    EXPECT_EQ(f.all(), (std::vector<std::string>{"/-stat/urec/state ,",
                                                 "/-stat/urec/state ,i " + std::to_string(c.sent)}));
  }
}

// Without a reply a toggle cannot know which way to go: it sends nothing and says so.
TEST(RecorderTransport, XliveTogglesWithoutAReply) {
  ConsoleFixture f(FakeConsole::Family::X32);
  for (const char* line : {"xlive rec stop", "xlive play stop", "xlive play pause"}) {
    SCOPED_TRACE(line);
    f.console.clear();
    MESSAGESSL.clear();
    RUNTIDBITCMD(line);
    EXPECT_TRUE(f.written().empty());
    EXPECT_EQ(MESSAGESSL, StringList{"Error: No reply from the console to /-stat/urec/state"});
  }
  // A state the recorder does not have is not toggled either.
  f.console.set_value("/-stat/urec/state", {arg_i(7)});
  f.console.clear();
  RUNTIDBITCMD("xlive rec stop");
  EXPECT_TRUE(f.written().empty());
}

// Date-times are days, so a span on the clock is a whole number of ms only to within a
// few ns: delay values are compared to within that.
class TapTempo : public testing::Test {
protected:
  TapTempo() : f(FakeConsole::Family::X32) {}
  // What a tap (or a tempo) at ms on the test clock sent, as "address value" texts.
  std::vector<std::string> tap_at(int64_t ms, const std::string& value = "") {
    clock.now_ms = ms;
    f.console.clear();
    MESSAGESSL.clear();
    RUNTIDBITCMD("taptempo 1" + (value.empty() ? "" : " " + value));
    std::vector<std::string> out;
    for (const test::OscPacket& p : f.console.writes()) {
      EXPECT_EQ(p.types, "f");
      out.push_back(p.address + " " + std::to_string(p.args.at(0).f));
    }
    return out;
  }
  static std::vector<std::string> delay(const std::string& par, double v) {
    return {"/fx/1/par/" + par + " " + std::to_string(static_cast<float>(v))};
  }
  void set_type(int32_t type) { f.console.set_value("/fx/1/type", {arg_i(type)}); }
  size_t type_queries() const {
    size_t n = 0;
    for (const std::string& p : f.all()) n += p == "/fx/1/type ,";
    return n;
  }

  ConsoleFixture f;
  test::FakeClock clock;
  const std::vector<std::string> none{};
};

TEST_F(TapTempo, StereoDelayTimesParameter2) {
  set_type(10);
  EXPECT_EQ(tap_at(0), none);
  EXPECT_EQ(type_queries(), 1u);
  EXPECT_EQ(tap_at(500), delay("02", 500.0 / 3000.0));
  EXPECT_EQ(type_queries(), 0u); // a tap inside the window asks nothing
  EXPECT_EQ(tap_at(1000), delay("02", 1000.0 / 2 / 3000.0));
}

TEST_F(TapTempo, RhythmDelayNeedsThreeTaps) {
  set_type(12);
  EXPECT_EQ(tap_at(0), none);
  EXPECT_EQ(tap_at(500), none);
  EXPECT_EQ(tap_at(1250), delay("01", 1250.0 / 2 / 3000.0));
}

TEST_F(TapTempo, ANewWindowAfterSixSeconds) {
  set_type(10);
  EXPECT_EQ(tap_at(0), none);
  EXPECT_EQ(tap_at(500), delay("02", 500.0 / 3000.0));
  EXPECT_EQ(tap_at(6500), none);
  EXPECT_EQ(type_queries(), 1u);
  EXPECT_EQ(TAPCOUNT, 1);
  EXPECT_EQ(tap_at(7400), delay("02", 900.0 / 3000.0));
}

TEST_F(TapTempo, TapsFarApartAreLimitedToTheRange) {
  set_type(0);
  EXPECT_EQ(tap_at(0), none);
  EXPECT_EQ(tap_at(4500), delay("01", 1.0));
}

TEST_F(TapTempo, TempoGivenInBeatsPerMinute) {
  set_type(3);
  EXPECT_EQ(tap_at(0, "120"), delay("01", 20.0f / 120.0f));
  EXPECT_EQ(TAPCOUNT, 0); // a given tempo starts no window
  set_type(10);
  EXPECT_EQ(tap_at(10, "120"), delay("02", 20.0f / 120.0f));
  EXPECT_EQ(tap_at(20, "10"), delay("02", 1.0)); // under 20: limited
  for (const char* bad : {"fast", "0", "-120", "0.0", "inf", "nan"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(tap_at(30, bad), none);
    EXPECT_TRUE(MESSAGESSL.empty());
  }
}

// No type, no rule: nothing is sent, no window starts, and the next tap asks again.
TEST_F(TapTempo, NoReplyToTheTypeQuery) {
  EXPECT_EQ(tap_at(0), none);
  EXPECT_EQ(MESSAGESSL, StringList{"Error: No reply from the console to /fx/1/type"});
  set_type(10);
  EXPECT_EQ(tap_at(500), none);
  EXPECT_EQ(type_queries(), 1u);
  EXPECT_TRUE(MESSAGESSL.empty());
  EXPECT_EQ(tap_at(1000), delay("02", 500.0 / 3000.0));
}

// The wire value of a given tempo, exactly.
TEST(TapTempoWire, OneHundredTwentyBeats) {
  ConsoleFixture f(FakeConsole::Family::X32);
  f.console.set_value("/fx/1/type", {arg_i(0)});
  RUNTIDBITCMD("taptempo 1 120");
  EXPECT_EQ(f.written(), std::vector<std::string>{"/fx/1/par/01 ,f 0.16666667"});
}

} // namespace
} // namespace cuebench
