// Request lines and the exact messages they put on the wire.
#include <gtest/gtest.h>

#include "language/interpreter.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osctxrx.h"
#include "link/oscutils.h"
#include "model/request_dispatcher.h"
#include "request/change_helpers.h"
#include "support/console_fixture.h"

namespace cuebench {
namespace {

using test::arg_f;
using test::arg_i;
using test::ConsoleFixture;
using test::FakeConsole;

// One request line and the wire text of every packet it must write, in order; an empty list means
// nothing may be written.
struct Case {
  const char* line;
  std::vector<std::string> wire;
};

// Clears the fake console and MESSAGESSL before each line, so each case sees only its own writes.
// On a mismatch, the first message line is printed to show why.
void run_cases(ConsoleFixture& f, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    f.console.clear();
    MESSAGESSL.clear();
    RUNTIDBITCMD(c.line);
    EXPECT_EQ(f.written(), c.wire) << (MESSAGESSL.empty() ? "" : MESSAGESSL[0]);
  }
}

TEST(Requests, X32) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // Faders map onto 0..1 with 0 dB at 0.75, -10 dB at 0.5 and +20 clamped to 1. Pan runs
  // -100..100, so -50 is 0.25 and ±150 clamp to 0 and 1. Headamp gain 20 is (20 + 12) / 72. Mute
  // writes 0 to /mix/on and unmute writes 1. The word "channel" links channel 3 or 4 to pair 3-4,
  // while "ch" writes no link.
  run_cases(f, {
      {"set ch 3 fader -10", {"/ch/03/mix/fader ,f 0.5"}},
      {"set bus 3 fader -10", {"/bus/03/mix/fader ,f 0.5"}},
      {"set dca 2 fader 0", {"/dca/2/fader ,f 0.75"}},
      {"set main fader -5", {"/main/st/mix/fader ,f 0.625"}},
      {"set mono fader -5", {"/main/m/mix/fader ,f 0.625"}},
      {"set matrix 2 fader 0", {"/mtx/02/mix/fader ,f 0.75"}},
      {"set mtx 2 fader 0", {}}, // areas match on four letters: "mtx" is no area
      {"set fxreturn 2 fader 0", {"/fxrtn/02/mix/fader ,f 0.75"}},
      {"set aux 3 fader 0", {"/auxin/03/mix/fader ,f 0.75"}},
      {"set headamp 1 gain 20", {"/headamp/000/gain ,f 0.44444445"}},
      {"set channel 3 solo on", {"/-stat/solosw/03 ,i 1"}},
      {"set main solo on", {"/-stat/solosw/71 ,i 1"}},
      {"set dca 2 solo on", {"/-stat/solosw/74 ,i 1"}},
      {"set mute 3 on", {"/config/mute/3 ,i 1"}},
      {"mute bus 2", {"/bus/02/mix/on ,i 0"}},
      {"unmute ch 3", {"/ch/03/mix/on ,i 1"}},
      {"set ch 3 mute OFF", {"/ch/03/mix/on ,i 1"}},
      {"set ch 3 mute On", {"/ch/03/mix/on ,i 0"}},
      {"set dca 3 mute on", {"/dca/3/on ,i 0"}},
      {"set main on off", {"/main/st/mix/on ,i 0"}},
      {"set ch 1 pan -50", {"/ch/01/mix/pan ,f 0.25"}},
      {"set ch 1 pan 150", {"/ch/01/mix/pan ,f 1"}},
      {"set ch 1 pan -150", {"/ch/01/mix/pan ,f 0"}},
      {"set ch 1 fader 20", {"/ch/01/mix/fader ,f 1"}},
      {"set ch 1 trim 5", {}},
      {"set ch 1 trim level 5", {"/ch/01/preamp/trim ,f 0.6388889"}},
      {"set ch 2 invert on", {"/ch/02/preamp/invert ,i 1"}},
      {"set ch 2 invert polarity off", {"/ch/02/preamp/invert ,i 0"}},
      {"set ch 1 mono send on off", {"/ch/01/mix/mono ,i 0"}},
      {"set ch 1 mono send level -10", {"/ch/01/mix/mlevel ,f 0.5"}},
      {"set ch 5 name \"Lead Vox\"", {"/ch/05/config/name ,s Lead Vox"}},
      // The filler word " slot " is dropped only outside a quoted name.
      {"set ch 5 name \"Kick slot 2\"", {"/ch/05/config/name ,s Kick slot 2"}},
      {"set ch 4 icon off", {"/ch/04/config/icon ,i 1"}},
      {"set ch 4 icon 12", {"/ch/04/config/icon ,i 12"}},
      {"set ch 4 icon abc", {}},
      {"set ch 1 st on", {"/ch/01/mix/st ,i 1"}},
      {"set channel 3 link on", {"/config/chlink/3-4 ,i 1"}},
      {"set channel 4 link on", {"/config/chlink/3-4 ,i 1"}},
      {"set ch 3 link on", {}},
      {"set ch 1 insert on", {"/ch/01/insert/on ,i 1"}},
      {"set ch 1 insert pos post", {"/ch/01/insert/pos ,i 1"}},
      {"set widget 1 level 3", {}},
      {"set ch 8-1 fader 0", {}},
      {"set ch 1-2000000000 fader 0", {}}, // refused, not hours of sends
      {"set ch 1 widget 3", {}},
      {"toggle ch 1 pan", {}},
      {"set dca 1-4 fader 0", {"/dca/1/fader ,f 0.75", "/dca/2/fader ,f 0.75", "/dca/3/fader ,f 0.75",
                               "/dca/4/fader ,f 0.75"}},
      {"Lower bus 2 fader to -10 dB", {"/bus/02/mix/fader ,f 0.5"}},
      {"raise ch 1 fader to -5", {"/ch/01/mix/fader ,f 0.625"}},
  });
}

TEST(Requests, XAir) {
  ConsoleFixture f(FakeConsole::Family::XAir);
  // On X-Air the bus index is unpadded, main is /lr, the aux input takes no index and the solo
  // numbers differ from the X32's. The mono send writes nothing here.
  run_cases(f, {
      {"set bus 3 fader -10", {"/bus/3/mix/fader ,f 0.5"}},
      {"set ch 3 fader -10", {"/ch/03/mix/fader ,f 0.5"}},
      {"set dca 2 fader 0", {"/dca/2/fader ,f 0.75"}},
      {"set main fader -5", {"/lr/mix/fader ,f 0.625"}},
      {"set fxreturn 2 fader 0", {"/rtn/2/mix/fader ,f 0.75"}},
      {"set aux fader 0", {"/rtn/aux/mix/fader ,f 0.75"}},
      {"set send 1 fader 0", {"/fxsend/1/mix/fader ,f 0.75"}},
      {"set bus 2 solo on", {"/-stat/solosw/41 ,i 1"}},
      {"set aux solo on", {"/-stat/solosw/17 ,i 1"}},
      {"set dca 2 solo on", {"/-stat/solosw/52 ,i 1"}},
      {"set ch 1 lr on", {"/ch/01/mix/lr ,i 1"}},
      {"set ch 1 mono send on off", {}},
      {"set ch 1 automix weight -3", {"/ch/01/automix/weight ,f 0.375"}},
  });
}

TEST(Requests, ColourNames) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // MESSAGESSL is cleared before each line, so the check after the run sees only the refusal of
  // "pink".
  run_cases(f, {{"set ch 1 color ired", {"/ch/01/config/color ,i 9"}}, {"set ch 1 color pink", {}}});
  EXPECT_EQ(MESSAGESSL, StringList{"Incorrect value"});
}

TEST(Requests, OnOffWordsOtherThanOnOrOffAreRefused) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // Off and on are matched in any letter case; any other switch word is refused with one line and
  // writes nothing.
  run_cases(f, {{"set ch 3 mute maybe", {}}});
  EXPECT_EQ(MESSAGESSL, StringList{"Incorrect value"});
}

TEST(Requests, RelativeChangesReadFirstAndClamp) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // Pan starts at -90, so decreasing by 30 gives -120, which clamps to -100 and is written as 0.
  // The fader goes up 20 from 0 dB to the +10 dB top, 1, and the fake console then holds that sent
  // value for the next step.
  f.console.set_value("/ch/01/mix/pan", {arg_f(LIN2OSC(-90.0f, -100.0f, 100.0f))});
  f.console.set_value("/ch/01/mix/fader", {arg_f(0.75f)});
  f.console.set_value("/headamp/000/gain", {arg_f(LIN2OSC(20.0f, -12.0f, 60.0f))});
  run_cases(f, {
      {"decrease ch 1 pan 30", {"/ch/01/mix/pan ,f 0"}},
      {"increase ch 1 fader 20", {"/ch/01/mix/fader ,f 1"}},
      {"decrease ch 1 fader 10", {"/ch/01/mix/fader ,f 0.75"}}, // from +10 dB, the value just sent
  });
  f.console.clear();
  RUNTIDBITCMD("decrease ch 1 pan 30");
  // A relative change costs two packets: the query of the current value, then the write.
  const auto all = f.all();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], "/ch/01/mix/pan ,"); // the current value is read first
  // No reply: nothing is sent, and the user hears why.
  MESSAGESSL.clear();
  f.console.clear();
  // The fader of channel 9 was never set on the fake console, so its query goes unanswered.
  RUNTIDBITCMD("increase ch 9 fader 3");
  EXPECT_TRUE(f.written().empty());
  EXPECT_EQ(MESSAGESSL, StringList{"Error: No reply from the console to /ch/09/mix/fader"});
}

TEST(Requests, MuteGroupsChangeOneBit) {
  ConsoleFixture f(FakeConsole::Family::X32);
  struct G {
    const char* line;
    int32_t sent;
  };
  // Both bitmaps start at 5, that is groups 1 and 3. Setting group 2 gives 7, clearing group 3
  // gives 1, a toggle flips its bit, and DCA 4 adds 8 to make 13. Each line must write exactly one
  // packet.
  for (const G& g : {G{"set ch 1 mutegroup 1 on", 5}, G{"set ch 1 mutegroup 2 on", 7}, G{"set ch 1 mutegroup 3 off", 1},
                     G{"toggle ch 1 mutegroup 3", 1}, G{"toggle ch 1 mutegroup 2", 7}, G{"set ch 1 dca 4", 13},
                     // Group 32 is the bitmap's top bit.
                     G{"set ch 1 mutegroup 32 on", static_cast<int32_t>(0x80000005u)}}) {
    SCOPED_TRACE(g.line);
    f.console.set_value("/ch/01/grp/mute", {arg_i(5)});
    f.console.set_value("/ch/01/grp/dca", {arg_i(5)});
    f.console.clear();
    RUNTIDBITCMD(g.line);
    const auto w = f.console.writes();
    EXPECT_EQ(w.size(), 1u);
    // Skips the argument check when the write count is wrong, so w[0] is never read from an empty
    // list.
    if (w.size() != 1u) continue;
    EXPECT_EQ(w[0].args.at(0), arg_i(g.sent));
  }
  // A group word that is no number throws out of RUNTIDBITCMD instead of giving a message line.
  EXPECT_THROW(RUNTIDBITCMD("set ch 1 mutegroup x on"), EConvertError);
  MESSAGESSL.clear();
  RUNTIDBITCMD("set ch 1 mutegroup 0 on");
  EXPECT_EQ(MESSAGESSL, StringList{"Incorrect value"});
  // A 32-bit bitmap has no group 33.
  MESSAGESSL.clear();
  f.console.clear();
  RUNTIDBITCMD("set ch 1 mutegroup 33 on");
  EXPECT_EQ(MESSAGESSL, StringList{"Incorrect value"});
  EXPECT_TRUE(f.all().empty());
}

TEST(Requests, TogglesAndStepsReadTheConsoleFirst) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // Each channel of a toggle is read first, so 1 becomes 0 and 0 becomes 1. The link answer 0
  // keeps the two channels separate.
  f.console.set_value("/ch/01/mix/on", {arg_i(1)});
  f.console.set_value("/ch/02/mix/on", {arg_i(0)});
  f.console.set_value("/config/chlink/1-2", {arg_i(0)});
  RUNTIDBITCMD("toggle ch 1-2 mute");
  EXPECT_EQ(f.written(), (std::vector<std::string>{"/ch/01/mix/on ,i 0", "/ch/02/mix/on ,i 1"}));

  f.console.clear();
  // The gain of channel 1 is found through its source and the block routing, landing on headamp
  // 000. 20 + 3 = 23 dB is 35 / 72.
  f.console.set_value("/ch/01/config/source", {arg_i(1)});
  f.console.set_value("/config/routing/IN/1-8", {arg_i(0)});
  f.console.set_value("/headamp/000/gain", {arg_f(LIN2OSC(20.0f, -12.0f, 60.0f))});
  RUNTIDBITCMD("increase ch 1 gain 3");
  EXPECT_EQ(f.written(), std::vector<std::string>{"/headamp/000/gain ,f 0.4861111"});

  // A list steps through its names, wrapping at the end.
  f.console.clear();
  // Colour 15 is the last value of the list, so a toggle wraps to 0.
  f.console.set_value("/ch/01/config/color", {arg_i(15)});
  RUNTIDBITCMD("toggle ch 1 color");
  EXPECT_EQ(f.written(), std::vector<std::string>{"/ch/01/config/color ,i 0"});
}

TEST(Requests, StereoLinks) {
  ConsoleFixture f(FakeConsole::Family::X32);
  f.console.set_value("/config/chlink/1-2", {arg_i(1)});
  f.console.set_value("/config/chlink/3-4", {arg_i(0)});
  f.console.set_value("/config/chlink/5-6", {arg_i(0)});
  for (int ch = 1; ch <= 6; ++ch) f.console.set_value("/ch/0" + std::to_string(ch) + "/mix/fader", {arg_f(0.5f)});
  f.console.clear();
  // Pair 1-2 answers linked, so only channel 1 is read. Pair 3-4 answers not linked, so both 3 and
  // 4 are read.
  RUNTIDBITCMD("get ch 1-4 fader");
  EXPECT_EQ(f.all(), (std::vector<std::string>{"/config/chlink/1-2 ,", "/ch/01/mix/fader ,", "/config/chlink/3-4 ,",
                                               "/ch/03/mix/fader ,", "/ch/04/mix/fader ,"}));
  // Link state belongs to one range item: 1-2 linked says nothing about 4-5.
  f.console.clear();
  // Channels 4 and 5 lie in pairs 3-4 and 5-6, so the 1-2 link does not spread to them and both
  // are written.
  RUNTIDBITCMD("set ch 1-2,4-5 fader 0");
  EXPECT_EQ(f.written(), (std::vector<std::string>{"/ch/01/mix/fader ,f 0.75", "/ch/04/mix/fader ,f 0.75",
                                                   "/ch/05/mix/fader ,f 0.75"}));
  f.console.clear();
  // A range of four channels writes the link of each pair once.
  RUNTIDBITCMD("set channel 1-4 link on");
  EXPECT_EQ(f.written(), (std::vector<std::string>{"/config/chlink/1-2 ,i 1", "/config/chlink/3-4 ,i 1"}));
  // A link query nobody answers means "not linked".
  f.console.clear();
  RUNTIDBITCMD("set ch 7-8 fader 0");
  EXPECT_EQ(f.written(), (std::vector<std::string>{"/ch/07/mix/fader ,f 0.75", "/ch/08/mix/fader ,f 0.75"}));
}

TEST(Requests, HeadampOfAChannel) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // Channel 7 with source 7 in block 1-8 reaches headamp 006. Channel 8 with source 12 in block
  // 9-16 reaches 011. 30 dB is 42 / 72.
  f.console.set_value("/ch/07/config/source", {arg_i(7)});
  f.console.set_value("/config/routing/IN/1-8", {arg_i(0)});
  f.console.set_value("/ch/08/config/source", {arg_i(12)});
  f.console.set_value("/config/routing/IN/9-16", {arg_i(1)});
  f.console.clear();
  RUNTIDBITCMD("set ch 7 gain 30");
  EXPECT_EQ(f.written(), std::vector<std::string>{"/headamp/006/gain ,f 0.5833333"});
  f.console.clear();
  RUNTIDBITCMD("set ch 8 gain 30");
  EXPECT_EQ(f.written(), std::vector<std::string>{"/headamp/011/gain ,f 0.5833333"});
  // A bus has no headamp: nothing goes out and the user is told.
  f.console.clear();
  MESSAGESSL.clear();
  RUNTIDBITCMD("set bus 1 gain 30");
  EXPECT_TRUE(f.all().empty());
  EXPECT_EQ(MESSAGESSL, StringList{"Error: Only a channel has a headamp"});
}

TEST(Requests, HeadampOnAnXr12) {
  ConsoleFixture f(FakeConsole::Family::XAir);
  // With MIXERSTR set to XR12, insrc 5 leads to headamp 18; 10 dB is 22 / 72.
  MIXERSTR = "XR12";
  f.console.set_value("/ch/06/config/insrc", {arg_i(5)});
  RUNTIDBITCMD("set ch 6 gain 10");
  EXPECT_EQ(f.written(), std::vector<std::string>{"/headamp/18/gain ,f 0.30555555"});
}

TEST(Requests, Settings) {
  // Only "on" turns real values on: "yes" turns them off, and toggle flips that back.
  RUNTIDBITCMD("get real");
  EXPECT_EQ(MESSAGESSL, StringList{"Real world values is OFF"});
  RUNTIDBITCMD("set real on");
  EXPECT_TRUE(REALVALUES);
  RUNTIDBITCMD("set real yes");
  EXPECT_FALSE(REALVALUES);
  RUNTIDBITCMD("toggle real");
  EXPECT_TRUE(REALVALUES);
}

TEST(Requests, IndexTexts) {
  struct T {
    const char* family;
    const char* area;
    int n;
    const char* text;
  };
  // Index padding depends on family and area. On X32, channels and buses take two digits, headamps
  // take three digits counted from 0, and DCA, FX and mute groups take none. On X-Air only
  // channels are padded. Areas may be named by short forms such as ha, effe and matr.
  const T cases[] = {
      {"X32", "ch", 1, "01"},  {"X32", "bus", 1, "01"}, {"X32", "dca", 1, "1"},  {"X32", "head", 1, "000"},
      {"X32", "ha", 12, "011"}, {"X32", "fx", 1, "1"},  {"X32", "effe", 3, "3"}, {"X32", "mute", 2, "2"},
      {"X-Air", "ch", 1, "01"}, {"X-Air", "bus", 1, "1"}, {"X-Air", "head", 1, "1"}, {"X-Air", "matr", 4, "4"},
  };
  for (const T& t : cases) {
    SCOPED_TRACE(testing::Message() << t.family << " " << t.area);
    FAMSTR = t.family;
    EXPECT_EQ(area_index_text(t.area, t.n), t.text);
  }
}

TEST(Requests, StoreIntoASlot) {
  ConsoleFixture f(FakeConsole::Family::X32);
  f.console.set_value("/ch/01/mix/fader", {arg_f(0.75f)});
  // A store takes the raw value even while REALVALUES is on, and leaves REALVALUES on afterwards.
  REALVALUES = true;
  RUNTIDBITCMD("store ch 1 fader 3");
  EXPECT_EQ(STORE3, StringList{"/ch/01/mix/fader ,f 0.7500"});
  EXPECT_TRUE(REALVALUES); // switched off only for the store
  // Without a slot number the store goes to slot 0.
  RUNTIDBITCMD("store ch 1 fader");
  EXPECT_EQ(STORE0, StringList{"/ch/01/mix/fader ,f 0.7500"});
  // An unknown parameter stores nothing, so slot 3 keeps its one entry.
  RUNTIDBITCMD("store ch 1 widget 3");
  EXPECT_EQ(STORE3.size(), 1u);
}

TEST(Requests, SourcesReturnsInsertsAndAutomixX32) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // On the X32, lr maps to /mix/st, a source name like IN03 takes its own number, and any word may
  // stand between mono and fader.
  run_cases(f, {
      {"set ch 1 source IN03", {"/ch/01/config/source ,i 3"}},
      {"set ch 1 on off", {"/ch/01/mix/on ,i 0"}},
      {"set ch 1 lr on", {"/ch/01/mix/st ,i 1"}},
      {"set ch 1 return trim 5", {"/ch/01/preamp/rtntrim ,f 0.6388889"}},
      {"set ch 1 return widget 5", {}},
      {"set ch 1 insert sel FX2L", {"/ch/01/insert/sel ,i 3"}},
      {"set ch 1 insert position pre", {"/ch/01/insert/pos ,i 0"}},
      {"set ch 1 insert pos middle", {}},
      {"set ch 1 insert OFF", {"/ch/01/insert/on ,i 0"}},
      {"set ch 1 mono x fader -10", {"/ch/01/mix/mlevel ,f 0.5"}},
  });
}

TEST(Requests, SourcesReturnsInsertsAndAutomixXAir) {
  ConsoleFixture f(FakeConsole::Family::XAir);
  // On X-Air, source words count from 0, so INP03 is 2 and LINE17 is 16. St maps to /mix/lr, and
  // the automix group letters x and y are 1 and 2.
  run_cases(f, {
      {"set ch 1 source INP03", {"/ch/01/config/insrc ,i 2"}},
      {"set ch 1 st on", {"/ch/01/mix/lr ,i 1"}},
      {"set aux source U0304", {"/rtn/aux/config/insrc ,i 1"}}, // the aux input takes the return sources
      {"set aux return source U0506", {"/rtn/aux/config/insrc ,i 2"}},
      {"set ch 2 return source INP05", {"/ch/02/config/insrc ,i 4"}},
      {"set ch 2 return switch on", {"/ch/02/preamp/rtnsw ,i 1"}},
      {"set ch 3 retsource USB03", {"/ch/03/config/rtnsrc ,i 2"}},
      {"set ch 4 insource LINE17", {"/ch/04/config/insrc ,i 16"}},
      {"set ch 1 automix group y", {"/ch/01/automix/group ,i 2"}},
      {"set ch 1 auto x", {"/ch/01/automix/group ,i 1"}},
      {"set ch 1 mono send on on", {}}, // the mono bus is the X32's
  });
}

} // namespace
} // namespace cuebench
