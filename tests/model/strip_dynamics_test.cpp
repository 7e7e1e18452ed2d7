// Gate, compressor, EQ, EQ band and send requests and the exact messages they put on
// the wire.
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "language/interpreter.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/oscutils.h"
#include "link/osctxrx.h"
#include "support/console_fixture.h"

namespace cuebench {
namespace {

using test::arg_f;
using test::arg_i;
using test::ConsoleFixture;
using test::FakeConsole;
using test::run_line_cases;

// The text the fake console's record gives a float.
std::string f_text(float v) {
  // 32 bytes is more than the shortest round-trip form of any float needs, which is why the error
  // code is ignored.
  char buf[32];
  // Without a precision, to_chars writes the shortest text that reads back to the same float,
  // which matches the record's expected strings.
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  (void)ec;
  return std::string(buf, ptr);
}

TEST(StripDynamics, Gate) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // The filter frequency is mapped on a log scale. The expected text is computed with the same
  // mapping rather than written out as a number.
  const std::string filter_100 = "/ch/01/gate/filter/f ,f " + f_text(LOG2OSC(100, 20, 20000));
  // The threshold runs from -80 to 0 dB, so -40 maps to (−40+80)/80 = 0.5. Range 3 and release 5
  // land at the bottom of their scales (0), and hold 2000 at the top (1). A trailing unit word
  // such as "dB" or "ms" is ignored. An unknown sub-word such as "widget" sends nothing and prints
  // nothing, while a bad value for a known one prints "Incorrect value". Key sources map by name:
  // IN05 becomes 5 and AUX1 becomes 33.
  run_line_cases(f, {
      {"set ch 1 gate thr -40", {"/ch/01/gate/thr ,f 0.5"}},
      {"set ch 1 gate threshold -40", {"/ch/01/gate/thr ,f 0.5"}},
      {"set ch 1 gate", {"/ch/01/gate/on ,i 1"}}, // nothing after the parameter word: on
      {"set ch 1 gate off", {"/ch/01/gate/on ,i 0"}},
      {"set ch 1 gate ON", {"/ch/01/gate/on ,i 1"}},
      {"set ch 1 gate f 100", {filter_100}},
      {"set ch 1 gate fre 100", {filter_100}},
      {"set ch 1 gate freq 100", {}}, // "fre" and "f" match only those whole words
      {"set ch 1 gate range 3", {"/ch/01/gate/range ,f 0"}},
      {"set ch 1 gate release 5", {"/ch/01/gate/release ,f 0"}},
      {"set ch 1 gate hold 2000", {"/ch/01/gate/hold ,f 1"}},
      {"set ch 1 gate mode duck", {"/ch/01/gate/mode ,i 4"}},
      {"set ch 1 gate type hc6", {"/ch/01/gate/filter/type ,i 2"}},
      {"set ch 1 gate typ 10.0", {"/ch/01/gate/filter/type ,i 8"}},
      {"set ch 1 gate types hc6", {}}, // a four-letter literal under a five-letter cut: whole word only
      {"set ch 1 gate filter on", {"/ch/01/gate/filter/on ,i 1"}},
      {"set ch 1 gate flt off", {"/ch/01/gate/filter/on ,i 0"}},
      {"set ch 1 gate att 60", {"/ch/01/gate/attack ,f 0.5"}},
      {"set ch 1 gate attack 60", {"/ch/01/gate/attack ,f 0.5"}},
      {"set ch 1 gate key IN05", {"/ch/01/gate/keysrc ,i 5"}},
      {"set ch 1 gate keysource AUX1", {"/ch/01/gate/keysrc ,i 33"}},
      {"set ch 1 gate widget 3", {}},
      {"set bus 2 gate thr -40", {"/bus/02/gate/thr ,f 0.5"}},
      {"set ch 1 gate mode loud", {}, {"Incorrect value"}},
      {"set ch 1 gate thr -40 dB", {"/ch/01/gate/thr ,f 0.5"}},
      {"set ch 1 gate hold 2000 ms", {"/ch/01/gate/hold ,f 1"}},
  });
}

TEST(StripDynamics, Compressor) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // Ratio values are matched as names ("4.0" gives index 6), so "3" is rejected. Frequency 20000,
  // hold 0.02 and release 4000 sit at the ends of their scales. "comp mode" with no value sends 1,
  // and "gate" is not a compressor mode.
  run_line_cases(f, {
      {"set ch 1 dyn ratio 4.0", {"/ch/01/dyn/ratio ,i 6"}},
      {"set ch 1 comp mode exp", {"/ch/01/dyn/mode ,i 1"}},
      {"set ch 1 compressor mode compressor", {"/ch/01/dyn/mode ,i 0"}},
      {"set ch 1 comp mode", {"/ch/01/dyn/mode ,i 1"}},
      {"set ch 1 comp mode gate", {}},
      {"set ch 1 comp det peak", {"/ch/01/dyn/det ,i 0"}},
      {"set ch 1 comp detector RMS", {"/ch/01/dyn/det ,i 1"}},
      {"set ch 1 comp det average", {}},
      {"set ch 1 comp env lin", {"/ch/01/dyn/env ,i 0"}},
      {"set ch 1 comp envelope logarithmic", {"/ch/01/dyn/env ,i 1"}},
      {"set ch 1 comp position post", {"/ch/01/dyn/pos ,i 1"}},
      {"set ch 1 comp pos pre", {"/ch/01/dyn/pos ,i 0"}},
      {"set ch 1 comp pos middle", {}},
      {"set ch 1 comp", {"/ch/01/dyn/on ,i 1"}},
      {"set ch 1 dyn off", {"/ch/01/dyn/on ,i 0"}},
      {"set ch 1 comp On", {"/ch/01/dyn/on ,i 1"}},
      {"set ch 1 comp attack 60", {"/ch/01/dyn/attack ,f 0.5"}},
      {"set ch 1 comp att 60", {}}, // the compressor's attack has no short form
      {"set ch 1 comp thr -30", {"/ch/01/dyn/thr ,f 0.5"}},
      {"set ch 1 comp gain 12", {"/ch/01/dyn/mgain ,f 0.5"}},
      {"set ch 1 comp knee 2.5", {"/ch/01/dyn/knee ,f 0.5"}},
      {"set ch 1 comp mix 50", {"/ch/01/dyn/mix ,f 0.5"}},
      {"set ch 1 comp auto on", {"/ch/01/dyn/auto ,i 1"}},
      {"set ch 1 comp filter off", {"/ch/01/dyn/filter/on ,i 0"}},
      {"set ch 1 comp type lc12", {"/ch/01/dyn/filter/type ,i 1"}},
      {"set ch 1 comp f 20000", {"/ch/01/dyn/filter/f ,f 1"}},
      {"set ch 1 comp hold 0.02", {"/ch/01/dyn/hold ,f 0"}},
      {"set ch 1 comp release 4000", {"/ch/01/dyn/release ,f 1"}},
      {"set ch 1 comp ratio 3", {}, {"Incorrect value"}}, // the names are "3.0", not numbers
  });
}

TEST(StripDynamics, EqSwitchesAndLowCut) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // The low cut lives under preamp (hpf and hpon), not under eq. Its frequency tops out at 400,
  // which gives 1, and 100 gives 0.53724355. "slope" is not a sub-word and sends nothing.
  run_line_cases(f, {
      {"set ch 1 eq off", {"/ch/01/eq/on ,i 0"}},
      {"set ch 1 eq", {"/ch/01/eq/on ,i 1"}},
      {"set ch 1 eq ON", {"/ch/01/eq/on ,i 1"}},
      {"set ch 1 eq Off", {"/ch/01/eq/on ,i 0"}},
      {"set ch 1 eq mode teq", {"/ch/01/eq/mode ,i 2"}},
      {"set ch 1 eq mode xyz", {}, {"Incorrect value"}},
      {"set ch 1 eq lowcut freq 100", {"/ch/01/preamp/hpf ,f 0.53724355"}},
      {"set ch 1 eq lcut f 400", {"/ch/01/preamp/hpf ,f 1"}},
      {"set ch 1 eq lcut on", {"/ch/01/preamp/hpon ,i 1"}},
      {"set ch 1 eq lcut ON", {"/ch/01/preamp/hpon ,i 1"}},
      {"set ch 1 eq lowcut OFF", {"/ch/01/preamp/hpon ,i 0"}},
      {"set ch 1 eq lcut", {"/ch/01/preamp/hpon ,i 1"}},
      {"set ch 1 eq lcut slope 12", {}},
      {"set ch 1 eq loud", {}},
      {"set bus 2 eq off", {"/bus/02/eq/on ,i 0"}},
      {"set main eq off", {"/main/st/eq/on ,i 0"}},
  });
}

TEST(StripDynamics, EqBandsX32) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // Gain spans ±15 dB, so 3 maps to (3+15)/30 = 0.6 and -15 maps to 0. Q runs inverted: 20 gives 0
  // and 0.1 gives 1. Main and matrix bands accept bu6 and LR24, while a channel band rejects them.
  // A descending band range (4-1) sends nothing. A channel range repeats the band for each channel
  // in order.
  run_line_cases(f, {
      // Each band goes out from the band row; the dispatcher sends nothing more.
      {"set ch 1 peq 1-4 gain 3",
       {"/ch/01/eq/1/g ,f 0.6", "/ch/01/eq/2/g ,f 0.6", "/ch/01/eq/3/g ,f 0.6", "/ch/01/eq/4/g ,f 0.6"}},
      {"set ch 1 param 2 g -15", {"/ch/01/eq/2/g ,f 0"}},
      {"set main peq 2 type bu6", {"/main/st/eq/2/type ,i 6"}},
      {"set matrix 1 peq 6 type LR24", {"/mtx/01/eq/6/type ,i 13"}},
      {"set ch 1 peq 2 type peq", {"/ch/01/eq/2/type ,i 2"}},
      {"set ch 1 peq 2 type bu6", {}, {"Incorrect value"}}, // a channel band has six types
      {"set ch 1 peq 3 q 2", {"/ch/01/eq/3/q ,f 0.45897943"}},
      {"set ch 1 peq 3 quality 20", {"/ch/01/eq/3/q ,f 0"}},
      {"set ch 1 peq 3 q 0.1", {"/ch/01/eq/3/q ,f 1"}},
      {"set ch 1 peq 1 freq 20000", {"/ch/01/eq/1/f ,f 1"}},
      {"set ch 1 peq 1 f 20", {"/ch/01/eq/1/f ,f 0"}},
      {"set ch 1 peq 1 freq 20000 Hz", {"/ch/01/eq/1/f ,f 1"}},
      {"set ch 1 peq x gain 3", {"/ch/01/eq/0/g ,f 0.6"}}, // not a number: element 0, as given
      {"set ch 1 peq 4-1 gain 3", {}},
      {"set ch 1 peq 1-2 width 3", {}},
      {"set ch 1-2 peq 1 gain 0", {"/ch/01/eq/1/g ,f 0.5", "/ch/02/eq/1/g ,f 0.5"}},
  });
}

TEST(StripDynamics, EqBandsAndSendsXAir) {
  // On X-Air, main becomes /lr and bus numbers are not zero-padded, while channel and send numbers
  // are. The channel key source is named CHnn.
  ConsoleFixture f(FakeConsole::Family::XAir);
  run_line_cases(f, {
      {"set main peq 2 type peq", {"/lr/eq/2/type ,i 2"}},
      {"set lr peq 2 type bu6", {}, {"Incorrect value"}}, // the main EQ of an X-Air has the six types
      {"set bus 1 peq 1 gain 0", {"/bus/1/eq/1/g ,f 0.5"}},
      {"set ch 3 sends 2 fader -10", {"/ch/03/mix/02/level ,f 0.5"}},
      {"set ch 1 gate key CH05", {"/ch/01/gate/keysrc ,i 5"}},
      {"set ch 1 eq lcut on", {"/ch/01/preamp/hpon ,i 1"}},
  });
}

TEST(StripDynamics, Sends) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // Send fader -10 maps to 0.5 and 0 maps to 0.75, and pan -50 maps to 0.25. "mute on" writes on
  // 0, the inverse of "on ON". A bad value is reported once per element of the range. Spans of
  // 1000 elements are rejected (1-1001 and 5-1005 both span 1000), and 0-2147483647 is rejected
  // without overflowing.
  run_line_cases(f, {
      {"set ch 3 sends 1-2 fader -10", {"/ch/03/mix/01/level ,f 0.5", "/ch/03/mix/02/level ,f 0.5"}},
      {"set ch 3 sends 2 tap postfader", {"/ch/03/mix/02/tap ,i 4"}},
      {"set ch 3 sends 2 tap early", {}, {"Incorrect value"}},
      {"set ch 3 sends 1-2 tap early", {}, {"Incorrect value", "Incorrect value"}},
      {"set ch 3 sends 2 on ON", {"/ch/03/mix/02/on ,i 1"}},
      {"set ch 3 sends 2 on", {"/ch/03/mix/02/on ,i 1"}},
      {"set ch 3 send 2 mute on", {"/ch/03/mix/02/on ,i 0"}},
      {"set ch 3 send 2 mute maybe", {}, {"Incorrect value"}},
      {"set ch 3 sends 1 pan -50", {"/ch/03/mix/01/pan ,f 0.25"}},
      {"set ch 3 sends 12 fader 0", {"/ch/03/mix/12/level ,f 0.75"}},
      {"set ch 3 sends x fader 0", {"/ch/03/mix/00/level ,f 0.75"}}, // not a number: bus 00, as given
      {"set ch 3 sends 1 volume 0", {}},
      {"set ch 3 sends 1-2,4 fader 0", {}}, // no list here: the range runs 1 to "2,4", which reads 0
      // The dispatcher's limit: a span of 1000 or more is a typo, not hours of sends.
      {"set ch 3 sends 1-1001 fader 0", {}, {"Error: Index range 1-1001 is too large"}},
      {"set ch 1 peq 5-1005 gain 0", {}, {"Error: Index range 5-1005 is too large"}},
      {"set ch 1 peq 0-2147483647 gain 0", {}, {"Error: Index range 0-2147483647 is too large"}},
  });
}

// Every bus of a range is stepped from its own switch: a step's read of bus 1 must
// not hand its new value or type letters to bus 2.
TEST(StripDynamics, EachElementStepsItsOwnValue) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // Bus 1 starts off and bus 2 starts on. For a two-state switch, increase, decrease and toggle
  // all flip each bus from its own reading, so the writes come out 1 then 0, and no messages
  // appear.
  for (const char* line : {"increase ch 3 sends 1-2 on", "decrease ch 3 sends 1-2 on", "toggle ch 3 sends 1-2 on",
                           "increase ch 3 sends 1-2 mute", "decrease ch 3 send 1-2 mute"}) {
    SCOPED_TRACE(line);
    f.console.set_value("/ch/03/mix/01/on", {arg_i(0)});
    f.console.set_value("/ch/03/mix/02/on", {arg_i(1)});
    f.console.clear();
    MESSAGESSL.clear();
    RUNTIDBITCMD(line);
    EXPECT_EQ(f.written(), (std::vector<std::string>{"/ch/03/mix/01/on ,i 1", "/ch/03/mix/02/on ,i 0"}));
    EXPECT_TRUE(MESSAGESSL.empty());
  }
  // A toggle of a switch row flips what the console holds.
  for (const char* line : {"toggle ch 1 gate", "toggle ch 1 comp", "toggle ch 1 eq", "toggle ch 1 eq lcut"}) {
    SCOPED_TRACE(line);
    // All four switches are set on, so each toggle must write exactly one message, with 0 to its
    // own address.
    for (const char* a : {"/ch/01/gate/on", "/ch/01/dyn/on", "/ch/01/eq/on", "/ch/01/preamp/hpon"})
      f.console.set_value(a, {arg_i(1)});
    f.console.clear();
    RUNTIDBITCMD(line);
    const auto w = f.console.writes();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].args, std::vector<test::OscArg>{arg_i(0)});
  }
  // A band type steps through its list from each band's own value.
  f.console.set_value("/ch/01/eq/1/type", {arg_i(5)});
  f.console.set_value("/ch/01/eq/2/type", {arg_i(2)});
  f.console.clear();
  // Band 1's type 5 wraps to 0, since a channel band has six types, and band 2's type 2 steps to
  // 3.
  RUNTIDBITCMD("increase ch 1 peq 1-2 type");
  EXPECT_EQ(f.written(), (std::vector<std::string>{"/ch/01/eq/1/type ,i 0", "/ch/01/eq/2/type ,i 3"}));
}

TEST(StripDynamics, RelativeChangesReadTheConsoleFirst) {
  ConsoleFixture f(FakeConsole::Family::X32);
  struct Step {
    float at_db;
    const char* line;
    const char* wire;
  };
  // -40 plus 5 is -35, which maps to 45/80 = 0.5625. -2 plus 5 is clamped to 0 dB, which maps to
  // 1. -40 minus 50 is clamped to -80 dB, which maps to 0.
  for (const Step& s : {Step{-40, "increase ch 1 gate thr 5", "/ch/01/gate/thr ,f 0.5625"},
                        Step{-2, "increase ch 1 gate thr 5", "/ch/01/gate/thr ,f 1"},
                        Step{-40, "decrease ch 1 gate thr 50", "/ch/01/gate/thr ,f 0"}}) {
    SCOPED_TRACE(s.line);
    f.console.set_value("/ch/01/gate/thr", {arg_f(LIN2OSC(s.at_db, -80, 0))});
    f.console.clear();
    RUNTIDBITCMD(s.line);
    EXPECT_EQ(f.written(), std::vector<std::string>{s.wire});
  }
  // One band that does not answer is skipped; the others still change.
  f.console.set_value("/ch/01/eq/1/g", {arg_f(0.5f)});
  f.console.set_value("/ch/01/eq/3/g", {arg_f(0.5f)});
  f.console.clear();
  MESSAGESSL.clear();
  RUNTIDBITCMD("increase ch 1 peq 1-3 gain 3");
  // Gain 0.5 is 0 dB, and adding 3 gives 0.6 for each band that answered.
  EXPECT_EQ(f.written(), (std::vector<std::string>{"/ch/01/eq/1/g ,f 0.6", "/ch/01/eq/3/g ,f 0.6"}));
  EXPECT_EQ(MESSAGESSL, StringList{"Error: No reply from the console to /ch/01/eq/2/g"});
}

TEST(StripDynamics, NoReplyMeansNoStep) {
  ConsoleFixture f(FakeConsole::Family::X32);
  f.console.set_value("/ch/01/gate/thr", {arg_f(0.5f)});
  // With the console silent, every read goes unanswered. Each element reports its own error and
  // nothing is written.
  f.console.set_silent(true);
  run_line_cases(f, {
      {"increase ch 1 gate thr 5", {}, {"Error: No reply from the console to /ch/01/gate/thr"}},
      {"increase ch 3 sends 1-2 fader 3",
       {},
       {"Error: No reply from the console to /ch/03/mix/01/level",
        "Error: No reply from the console to /ch/03/mix/02/level"}},
  });
}

TEST(StripDynamics, GetQueriesEachElement) {
  ConsoleFixture f(FakeConsole::Family::X32);
  f.console.set_value("/ch/03/mix/01/level", {arg_f(0.5f)});
  f.console.set_value("/ch/03/mix/02/level", {arg_f(0.75f)});
  f.console.clear();
  RUNTIDBITCMD("get ch 3 sends 1-2 fader");
  // A get sends only a query (an address with empty type tags) for each element, and writes
  // nothing.
  EXPECT_EQ(f.all(), (std::vector<std::string>{"/ch/03/mix/01/level ,", "/ch/03/mix/02/level ,"}));
  f.console.clear();
  RUNTIDBITCMD("get ch 1 gate thr");
  EXPECT_EQ(f.all(), std::vector<std::string>{"/ch/01/gate/thr ,"});
}

TEST(StripDynamics, StoreIntoASlot) {
  ConsoleFixture f(FakeConsole::Family::X32);
  f.console.set_value("/ch/03/mix/01/level", {arg_f(0.5f)});
  f.console.set_value("/ch/03/mix/02/level", {arg_f(0.75f)});
  f.console.set_value("/ch/01/eq/1/g", {arg_f(0.25f)});
  f.console.set_value("/ch/01/gate/thr", {arg_f(0.5f)});
  f.console.clear();
  // The last word, 5, picks STORE5. Each element's value is stored as a set line with four
  // decimals, using the reads' answers.
  RUNTIDBITCMD("store ch 3 sends 1-2 fader 5");
  EXPECT_EQ(STORE5, (StringList{"/ch/03/mix/01/level ,f 0.5000", "/ch/03/mix/02/level ,f 0.7500"}));
  EXPECT_TRUE(f.written().empty()); // queries only
  EXPECT_EQ(f.all().size(), 2u);
  // A sub-word that names nothing stores nothing, and the slot keeps its lines.
  RUNTIDBITCMD("store ch 3 sends 1-2 widget 5");
  // The slot still holds the two lines from the previous store.
  EXPECT_EQ(STORE5.size(), 2u);
  // Without a slot number the last word is no number: slot 0.
  RUNTIDBITCMD("store ch 1 peq 1 gain");
  EXPECT_EQ(STORE0, StringList{"/ch/01/eq/1/g ,f 0.2500"});
  // The single-message rows are stored by the dispatcher.
  RUNTIDBITCMD("store ch 1 gate thr 7");
  EXPECT_EQ(STORE7, StringList{"/ch/01/gate/thr ,f 0.5000"});
}

} // namespace
} // namespace cuebench
