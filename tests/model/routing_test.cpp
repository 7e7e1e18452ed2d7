// Routing lines of the X-Air and X32 families and the exact messages they put on the wire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/interpreter.h"
#include "language/memory_slots.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/oscutils.h"
#include "link/osctxrx.h"
#include "model/name_tables.h"
#include "support/console_fixture.h"

namespace cuebench {
namespace {

using test::arg_f;
using test::arg_i;
using test::ConsoleFixture;
using test::FakeConsole;
using test::run_line_cases;
using test::run_step_cases;

using Wire = std::vector<std::string>;

// The single line each rejected routing word produces.
const StringList refused = {"Incorrect value"};

TEST(XAirRouting, OutputSourcesAndTaps) {
  ConsoleFixture f(FakeConsole::Family::XAir);
  // Each USB output gets its source and then its tap written before the next index is done. Source
  // names such as u05 are matched whole, so "usb 5" turns into u5 and is refused.
  run_line_cases(f, {
      {"set routing usb 1-4 ch 01 tap pre",
       {"/routing/usb/01/src ,i 0", "/routing/usb/01/pos ,i 8", "/routing/usb/02/src ,i 0",
        "/routing/usb/02/pos ,i 8", "/routing/usb/03/src ,i 0", "/routing/usb/03/pos ,i 8",
        "/routing/usb/04/src ,i 0", "/routing/usb/04/pos ,i 8"}},
      {"set routing p16 3 usb 05", {"/routing/p16/03/src ,i 42"}},
      {"set routing p16 3 u05", {"/routing/p16/03/src ,i 42"}},
      {"set routing ultranet 3 usb 05", {"/routing/p16/03/src ,i 42"}},
      {"set routing p16 3 usb 5", {}, refused}, // "u5" is no name
      // The target and range words are read as written.
      {"set routing usb 1-2 ch 01", {"/routing/usb/01/src ,i 0", "/routing/usb/02/src ,i 0"}},
      {"set routing usbs 1-2 ch01", {"/routing/usb/01/src ,i 0", "/routing/usb/02/src ,i 0"}},
      {"set routing usb 1-2,5 channel 03", {"/routing/usb/01/src ,i 2", "/routing/usb/02/src ,i 2",
                                           "/routing/usb/05/src ,i 2"}},
      {"set routing aux 1 left", {"/routing/aux/01/src ,i 36"}},
      {"set routing aux 1 right", {"/routing/aux/01/src ,i 37"}},
      {"set routing aux out 2 bus 3 tap post", {"/routing/aux/02/src ,i 28", "/routing/aux/02/pos ,i 10"}},
      {"set routing usb 2 tap postEQ+M", {"/routing/usb/02/pos ,i 7"}},
      {"set routing usb 2 position pre", {"/routing/usb/02/pos ,i 8"}},
      // A bad source skips its message; the tap still goes.
      {"set routing usb 2 widget tap pre", {"/routing/usb/02/pos ,i 8"}, refused},
      {"set routing usb 2 ch01 tap widget", {"/routing/usb/02/src ,i 0"}, refused},
      // Source words are cut to four letters: the sends cannot be chosen.
      {"set routing usb 2 send1", {}, refused},
      {"set routing usb 1-2000 ch01", {}, {"Error: Index range 1-2000 is too large"}},
  });
}

TEST(XAirRouting, MainPhonesReturnsAndChannels) {
  ConsoleFixture f(FakeConsole::Family::XAir);
  // Main source USB pairs use 2 + (n - 1) / 2, rounded with halves to even, so 1/2 gives 2, 9/10
  // and 10 give 6, and 17 gives 10. Mon is 1, lr is 0, and phones are main output 2. FX return 40
  // ends at 8, the top that the steps use. A channel input of off or 40 gives 18.
  run_line_cases(f, {
      {"set routing main usb 9/10", {"/routing/main/01/src ,i 6"}},
      {"set routing main usb 10", {"/routing/main/01/src ,i 6"}},
      {"set routing main usb 1/2", {"/routing/main/01/src ,i 2"}},
      {"set routing main usb 17", {"/routing/main/01/src ,i 10"}},
      {"set routing main mon", {"/routing/main/01/src ,i 1"}},
      {"set routing main lr", {"/routing/main/01/src ,i 0"}},
      {"set routing phones mon", {"/routing/main/02/src ,i 1"}},
      {"set routing fx 1-4 3", {"/rtn/1/config/rtnsrc ,i 1", "/rtn/2/config/rtnsrc ,i 1",
                                "/rtn/3/config/rtnsrc ,i 1", "/rtn/4/config/rtnsrc ,i 1"}},
      // The pair is (n - 1) / 2 to the nearest, halves to even.
      {"set routing fx 1 2", {"/rtn/1/config/rtnsrc ,i 0"}},
      {"set routing fx 1 4", {"/rtn/1/config/rtnsrc ,i 2"}},
      {"set routing fxreturn 2 6", {"/rtn/2/config/rtnsrc ,i 2"}},
      {"set routing fx 1 40", {"/rtn/1/config/rtnsrc ,i 8"}},
      {"set routing aux usb 5", {"/rtn/aux/config/rtnsrc ,i 2"}},
      {"set routing chan 1 input off", {"/ch/01/config/insrc ,i 18"}},
      {"set routing chan 1-2 analog 5", {"/ch/01/config/insrc ,i 4", "/ch/02/config/insrc ,i 4"}},
      {"set routing chan 2 usb ch7", {"/ch/02/config/rtnsrc ,i 6"}},
      {"set routing chan 2 usb off", {"/ch/02/config/rtnsrc ,i 18"}},
      {"set routing chan 2 input 40", {"/ch/02/config/insrc ,i 18"}},
      {"set routing chan 2 widget 3", {}},
      {"set routing widget 1 ch01", {}},
  });
}

TEST(XAirRouting, WordsThatAreNoNumberAreRefused) {
  ConsoleFixture f(FakeConsole::Family::XAir);
  // Each channel index gives its own refusal line, so "1-2 usb" yields two.
  run_line_cases(f, {
      {"set routing chan 1 input abc", {}, refused},
      {"set routing chan 1-2 usb", {}, {"Incorrect value", "Incorrect value"}},
      {"set routing fx 1 abc", {}, refused},
      {"set routing aux usb u3", {}, refused},
  });
}

TEST(XAirRouting, QueriesAndStores) {
  ConsoleFixture f(FakeConsole::Family::XAir);
  // A query with the tap word reads pos, and without it reads src; no line writes a value.
  RUNTIDBITCMD("get routing usb 2 tap");
  RUNTIDBITCMD("get routing usb 2");
  RUNTIDBITCMD("get routing chan 3 input");
  EXPECT_EQ(f.all(), (Wire{"/routing/usb/02/pos ,", "/routing/usb/02/src ,", "/ch/03/config/insrc ,"}));

  f.console.set_value("/routing/main/01/src", {arg_i(4)});
  // The slot holds the raw reply text the fake console gave.
  RUNTIDBITCMD("store routing main 3");
  EXPECT_EQ(STORE3, StringList{"/routing/main/01/src ,i 4"});
}

TEST(XAirRouting, StepsStayInsideTheValuesOwnRange) {
  ConsoleFixture f(FakeConsole::Family::XAir);
  // Each case holds a start value and the value the step must write. Toggle and increase wrap from
  // the top back to 0, and decrease wraps from 0 to the top. The tops are 55 for USB sources, 10
  // for taps and main sources, 8 for FX and aux returns, and 18 for channel inputs.
  run_step_cases(f, {
      {"toggle routing usb 1", "/routing/usb/01/src", 55, 0},
      {"toggle routing usb 1", "/routing/usb/01/src", 5, 6},
      {"decrease routing usb 1", "/routing/usb/01/src", 0, 55},
      {"toggle routing usb 1 tap", "/routing/usb/01/pos", 10, 0},
      {"toggle routing main", "/routing/main/01/src", 10, 0},
      {"decrease routing fx 1", "/rtn/1/config/rtnsrc", 0, 8},
      {"increase routing aux usb", "/rtn/aux/config/rtnsrc", 8, 0},
      {"toggle routing chan 1 input", "/ch/01/config/insrc", 18, 0},
  });
}

// Besides sources, outputs take a tap written after the source, and an invert switch that only
// "on" sets. P16 outputs also take an iQ group, where letters count from 1 and off is 0.
TEST(X32Routing, OutputSources) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // X32 output sources run as follows: bus n is n + 3, matrix n is n + 19, and direct channel n is
  // n + 25. The direct FX outputs 1L..4R are 66..73, direct aux 8 is 65, monitor L/R are 74/75 and
  // talkback is 76. Main L, R and mono are 1, 2 and 3, and off is 0. USB writes /outputs/rec and
  // AES writes /outputs/aes.
  run_line_cases(f, {
      {"set routing outp 1-4 source bus 3", {"/outputs/main/01/src ,i 6", "/outputs/main/02/src ,i 6",
                                             "/outputs/main/03/src ,i 6", "/outputs/main/04/src ,i 6"}},
      {"set routing aux 2 source direct ch 7", {"/outputs/aux/02/src ,i 32"}},
      {"set routing auxout 2 source direct channel 32", {"/outputs/aux/02/src ,i 57"}},
      {"set routing p16 5 source mon l", {"/outputs/p16/05/src ,i 74"}},
      {"set routing ultranet 5 source monitor right", {"/outputs/p16/05/src ,i 75"}},
      {"set routing outp 3 source main r", {"/outputs/main/03/src ,i 2"}},
      {"set routing outp 3 source left", {"/outputs/main/03/src ,i 1"}},
      {"set routing outp 3 source mono", {"/outputs/main/03/src ,i 3"}},
      {"set routing outp 3 source matrix 6", {"/outputs/main/03/src ,i 25"}},
      {"set routing outp 3 source direct fx 2l", {"/outputs/main/03/src ,i 68"}},
      // The eight direct FX outputs, 1L to 4R, with the words written the ways a user may.
      {"set routing outp 3 source direct fx 1l", {"/outputs/main/03/src ,i 66"}},
      {"set routing outp 3 source direct fx 1r", {"/outputs/main/03/src ,i 67"}},
      {"set routing outp 3 source dirout effects 2l", {"/outputs/main/03/src ,i 68"}},
      {"set routing outp 3 source direct effects 2r", {"/outputs/main/03/src ,i 69"}},
      {"set routing outp 3 source direct fx3l", {"/outputs/main/03/src ,i 70"}},
      {"set routing outp 3 source dirout fx 3r", {"/outputs/main/03/src ,i 71"}},
      {"set routing outp 3 source direct fx 4l", {"/outputs/main/03/src ,i 72"}},
      {"set routing outp 3 source direct fx 4r", {"/outputs/main/03/src ,i 73"}},
      {"set routing outp 3 source dirout aux 8", {"/outputs/main/03/src ,i 65"}},
      {"set routing outp 3 source talkback", {"/outputs/main/03/src ,i 76"}},
      {"set routing outp 3 source off", {"/outputs/main/03/src ,i 0"}},
      {"set routing usb l source mc", {"/outputs/rec/01/src ,i 3"}},
      {"set routing usb l-r source mc", {"/outputs/rec/01/src ,i 3", "/outputs/rec/02/src ,i 3"}},
      {"set routing aes right source tb", {"/outputs/aes/02/src ,i 76"}},
      {"set routing outp 1 source mtx 2 tap pre", {"/outputs/main/01/src ,i 21", "/outputs/main/01/pos ,i 6"}},
      {"set routing outp 1 invert on", {"/outputs/main/01/invert ,i 1"}},
      {"set routing outp 1 invert yes", {"/outputs/main/01/invert ,i 0"}},
      {"set routing p16 2 group b", {"/outputs/p16/02/iQ/group ,i 2"}},
      {"set routing iq 2 group off", {"/outputs/p16/02/iQ/group ,i 0"}},
      // The parameter word must begin "sou": anything else sends the bare output.
      {"set routing outp 1 src bus 3", {"/outputs/main/01 ,i 0"}},
      {"set routing outp 1-2,4 source l", {"/outputs/main/01/src ,i 1", "/outputs/main/02/src ,i 1",
                                           "/outputs/main/04/src ,i 1"}},
  });
}

// The X32 outputs' own lists: nine taps, the iQ speaker types and the iQ EQs. A name is
// the word cut to eight letters, upper-cased, matched whole.
TEST(X32Routing, TapsSpeakersAndEqsByName) {
  // Taps 0..8 run from IN/LC to POST, speaker types run 0..6 and EQs 0..4. Tap names of the X-Air
  // are refused, and a refused tap still lets the source written before it go out.
  ConsoleFixture f(FakeConsole::Family::X32);
  run_line_cases(f, {
      {"set routing outp 1 tap in/lc", {"/outputs/main/01/pos ,i 0"}},
      {"set routing outp 1 tap IN/LC+M", {"/outputs/main/01/pos ,i 1"}},
      {"set routing outp 1 tap <-eq", {"/outputs/main/01/pos ,i 2"}},
      {"set routing outp 1 tap <-eq+m", {"/outputs/main/01/pos ,i 3"}},
      {"set routing outp 1 tap eq->", {"/outputs/main/01/pos ,i 4"}},
      {"set routing outp 1 tap eq->+m", {"/outputs/main/01/pos ,i 5"}},
      {"set routing outp 1 tap pre", {"/outputs/main/01/pos ,i 6"}},
      {"set routing outp 1 tap pre+m", {"/outputs/main/01/pos ,i 7"}},
      {"set routing outp 1 tap post", {"/outputs/main/01/pos ,i 8"}},
      {"set routing aux 3 pos post", {"/outputs/aux/03/pos ,i 8"}},
      {"set routing outp 1 source bus 2 tap post", {"/outputs/main/01/src ,i 5", "/outputs/main/01/pos ,i 8"}},
      // The X-Air's tap names are no X32 taps.
      {"set routing outp 1 tap posteq", {}, refused},
      {"set routing outp 1 tap ain", {}, refused},
      {"set routing outp 1 tap postfader", {}, refused},
      {"set routing outp 1 source bus 2 tap posteq", {"/outputs/main/01/src ,i 5"}, refused},
      {"set routing p16 3 speaker none", {"/outputs/p16/03/iQ/speaker ,i 0"}},
      {"set routing p16 3 speaker iq8", {"/outputs/p16/03/iQ/speaker ,i 1"}},
      {"set routing p16 3 speaker iQ10", {"/outputs/p16/03/iQ/speaker ,i 2"}},
      {"set routing iq 3 speaker iq12", {"/outputs/p16/03/iQ/speaker ,i 3"}},
      {"set routing iq 3 speaker iq15", {"/outputs/p16/03/iQ/speaker ,i 4"}},
      {"set routing iq 3 speaker iq15b", {"/outputs/p16/03/iQ/speaker ,i 5"}},
      {"set routing iq 3 spk iq18b", {"/outputs/p16/03/iQ/speaker ,i 6"}},
      {"set routing iq 3 speaker iq18", {}, refused},
      {"set routing p16 4 eq linear", {"/outputs/p16/04/iQ/eq ,i 0"}},
      {"set routing p16 4 eq live", {"/outputs/p16/04/iQ/eq ,i 1"}},
      {"set routing p16 4 eq Speech", {"/outputs/p16/04/iQ/eq ,i 2"}},
      {"set routing p16 4 eq playback", {"/outputs/p16/04/iQ/eq ,i 3"}},
      {"set routing p16 4 eq user", {"/outputs/p16/04/iQ/eq ,i 4"}},
      {"set routing p16 4 eq flat", {}, refused},
  });
}

TEST(X32Routing, OutputSourcesThatNameNothingAreRefused) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // Bus 17 and mtx 7 lie past the buses and matrices the table holds. Each index of a range gives
  // its own refusal line.
  run_line_cases(f, {
      {"set routing outp 1 source widget", {}, refused},
      {"set routing outp 1-2 source bsu 3", {}, {"Incorrect value", "Incorrect value"}},
      {"set routing outp 1 source bus 17", {}, refused}, // would be matrix 1
      {"set routing outp 1 source bus 0", {}, refused},
      {"set routing outp 1 source mtx 7", {}, refused},
      {"set routing outp 1 tap widget", {}, refused},
      {"set routing outp 1 speaker widget", {}, refused},
      {"set routing outp 1 eq widget", {}, refused},
      {"set routing outp 1-2000 source l", {}, {"Error: Index range 1-2000 is too large"}},
  });
  // These two lines throw EConvertError instead of producing a refusal line.
  EXPECT_THROW(RUNTIDBITCMD("set routing outp 1 source bus x"), EConvertError);
  EXPECT_THROW(RUNTIDBITCMD("set routing outp 1 source dch"), EConvertError);
}

// Delay times map 0.3..500 ms linearly onto 0..1, and lengths convert as sound travels.
TEST(X32Routing, DelayTimes) {
  ConsoleFixture f(FakeConsole::Family::X32);
  const std::string ten_ms = "/outputs/main/01/delay/time ,f 0.019411646"; // (10 - 0.3) / 499.7
  // 3.43 m and 11.26 ft both come out at 10 ms, so all these lines write the same value. A bare
  // number means ms, and on/off words address the delay switch.
  run_line_cases(f, {
      {"set routing outp 1 delay 10 ms", {ten_ms}},
      {"set routing outp 1 delay 3.43 m", {ten_ms}},
      {"set routing outp 1 delay 3.43 meters", {ten_ms}},
      {"set routing outp 1 delay 11.26 ft", {ten_ms}},
      {"set routing outp 1 delay 11.26 feet", {ten_ms}},
      {"set routing outp 1 delay 10", {ten_ms}},
      {"set routing outp 1 delay 10 milliseconds", {ten_ms}},
      // Times outside 0.3..500 ms are clamped.
      {"set routing outp 1 delay 1000", {"/outputs/main/01/delay/time ,f 1"}},
      {"set routing outp 1 delay 0", {"/outputs/main/01/delay/time ,f 0"}},
      {"set routing outp 1 delay -5 ms", {"/outputs/main/01/delay/time ,f 0"}},
      {"set routing outp 1 delay on", {"/outputs/main/01/delay/on ,i 1"}},
      {"set routing outp 1 delay OFF", {"/outputs/main/01/delay/on ,i 0"}},
      {"set routing outp 1 delay widget", {}, refused},
      {"set routing p16 9 delay 10 ms", {"/outputs/p16/09/delay/time ,f 0.019411646"}},
  });
}

TEST(X32Routing, DelaySteps) {
  ConsoleFixture f(FakeConsole::Family::X32);
  const std::string time = "/outputs/main/01/delay/time";
  // Sets the held delay time, runs a step line and converts the single write back to ms.
  auto step_from = [&](float ms, const char* line) {
    f.console.set_value(time, {arg_f(LIN2OSC(ms, 0.3f, 500.0f))});
    f.console.clear();
    MESSAGESSL.clear();
    RUNTIDBITCMD(line);
    const auto writes = f.console.writes();
    EXPECT_TRUE(MESSAGESSL.empty());
    // Any other write count, a different address or extra arguments count as a failure. The -1
    // returned then keeps the EXPECT_NEAR below from passing by chance.
    if (writes.size() != 1 || writes[0].address != time || writes[0].args.size() != 1) {
      ADD_FAILURE() << line << " wrote " << writes.size() << " packets";
      return -1.0f;
    }
    // OSC2LIN undoes LIN2OSC over the same 0.3..500 range, so the result compares in ms.
    return OSC2LIN(writes[0].args[0].f, 0.3f, 500.0f);
  };
  // 11.27 ft and 3.43 m each add about 10 ms. A step past 0.3 or 500 ms is clamped at that end.
  EXPECT_NEAR(step_from(10.0f, "increase routing outp 1 delay 11.27 ft"), 20.0f, 1e-3f);
  EXPECT_NEAR(step_from(10.0f, "increase routing outp 1 delay 3.43 m"), 20.0f, 1e-3f);
  EXPECT_NEAR(step_from(30.0f, "decrease routing outp 1 delay 5 ms"), 25.0f, 1e-3f);
  EXPECT_NEAR(step_from(10.0f, "decrease routing outp 1 delay 50"), 0.3f, 1e-5f);
  EXPECT_NEAR(step_from(490.0f, "increase routing outp 1 delay 50"), 500.0f, 1e-3f);

  // Without a number there is nothing to step.
  f.console.clear();
  // A step with no amount sends neither a query nor a write.
  RUNTIDBITCMD("increase routing outp 1 delay");
  EXPECT_TRUE(f.console.packets().empty());

  // The switch flips inside 0..1.
  TMAX = 5;
  f.console.set_value("/outputs/main/02/delay/on", {arg_i(1)});
  f.console.clear();
  RUNTIDBITCMD("toggle routing outp 2 delay");
  EXPECT_EQ(f.written(), Wire{"/outputs/main/02/delay/on ,i 0"});

  // No reply: nothing is made up from zero.
  f.console.set_silent(true);
  f.console.clear();
  MESSAGESSL.clear();
  RUNTIDBITCMD("increase routing outp 1 delay 10");
  EXPECT_TRUE(f.console.writes().empty());
  EXPECT_EQ(MESSAGESSL, StringList{"Error: No reply from the console to /outputs/main/01/delay/time"});
}

TEST(X32Routing, DelayQueriesChooseTheUnitOfTheReply) {
  struct Query {
    const char* line;
    const char* address;
    const char* unit;
  };
  const Query queries[] = {
      {"get routing outp 2 delay m", "/outputs/main/02/delay/time", "m"},
      {"get routing outp 2 delay meters", "/outputs/main/02/delay/time", "m"},
      {"get routing outp 2 delay feet", "/outputs/main/02/delay/time", "ft"},
      {"get routing outp 2 delay ms", "/outputs/main/02/delay/time", "ms"},
      // " ms" is kept for every routing delay, not only the main outputs'.
      {"get routing p16 9 delay ms", "/outputs/p16/09/delay/time", "ms"},
      {"get routing aux 3 delay milliseconds", "/outputs/aux/03/delay/time", "ms"},
      {"get routing outp 2 delay", "/outputs/main/02/delay/on", ""},
      {"get routing outp 2 delay on", "/outputs/main/02/delay/on", ""},
      {"get routing outp 2 delay widget", "/outputs/main/02/delay", ""},
  };
  for (const Query& q : queries) {
    SCOPED_TRACE(q.line);
    ConsoleFixture f(FakeConsole::Family::X32);
    // A short timeout keeps each unanswered query brief; each line must send exactly one packet.
    LUDP->set_timeout(20); // the console holds no delay: nothing answers
    // DELUNIT is cleared so the unit it ends with comes only from this line. The words m, meters,
    // feet, ms and milliseconds set it. With no unit word the switch is read, and an unknown word
    // reads the bare delay address.
    DELUNIT.clear();
    RUNTIDBITCMD(q.line);
    EXPECT_EQ(f.all(), Wire{std::string(q.address) + " ,"});
    EXPECT_EQ(DELUNIT, q.unit);
  }
}

// SPKVAL keeps the speaker type last read, which both model lines and model replies are read
// against.
TEST(X32Routing, SpeakerModelsNeedAKnownType) {
  ConsoleFixture f(FakeConsole::Family::X32);
  const std::string speaker = "/outputs/p16/03/iQ/speaker";
  MESSAGESSL.clear();

  // Type 0: the type itself is no model, nothing goes out.
  f.console.set_value(speaker, {arg_i(0)});
  f.console.clear();
  RUNTIDBITCMD("set routing iq 3 model x");
  EXPECT_EQ(f.all(), Wire{speaker + " ,"});
  EXPECT_EQ(MESSAGESSL, refused);
  EXPECT_EQ(SPKVAL, 0);

  // A known type whose model list holds no names yet: refused too.
  f.console.set_value(speaker, {arg_i(2)});
  f.console.clear();
  MESSAGESSL.clear();
  RUNTIDBITCMD("set routing iq 3 model x");
  EXPECT_TRUE(f.console.writes().empty());
  EXPECT_EQ(MESSAGESSL, refused);
  EXPECT_EQ(SPKVAL, 2);

  // A get reads the type for the reply, then the model.
  f.console.set_value(speaker, {arg_i(7)});
  f.console.clear();
  MESSAGESSL.clear();
  RUNTIDBITCMD("get routing iq 3 model");
  EXPECT_EQ(f.all(), (Wire{speaker + " ,", "/outputs/p16/03/iQ/model ,"}));
  EXPECT_TRUE(MESSAGESSL.empty());
  EXPECT_EQ(SPKVAL, 7);

  // No reply: the no-reply line.
  f.console.set_silent(true);
  f.console.clear();
  MESSAGESSL.clear();
  RUNTIDBITCMD("set routing iq 3 model x");
  EXPECT_TRUE(f.console.writes().empty());
  EXPECT_EQ(MESSAGESSL, StringList{"Error: No reply from the console to " + speaker});
}

// A block word no rule knows writes nothing and says nothing, while an unknown source word gives a
// refusal.
TEST(X32Routing, InputBlocks) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // Input blocks take values 0..37: AES50 A9-16 is 5, local 25-32 is 3 and user in 41-48 is 37. A
  // bare number n, as in "play 4 11", gives n - 1, and block 4 is channels 25-32. Routswitch play
  // is 1 and rec is 0.
  run_line_cases(f, {
      {"set routing input 1-8 aes50 a9-16", {"/config/routing/IN/1-8 ,i 5"}},
      {"set routing input 2 local 25-32", {"/config/routing/IN/9-16 ,i 3"}},
      {"set routing record 17-24 analog 1-8", {"/config/routing/IN/17-24 ,i 0"}},
      {"set routing play 4 11", {"/config/routing/PLAY/25-32 ,i 10"}},
      {"set routing play 4 38", {"/config/routing/PLAY/25-32 ,i 37"}},
      {"set routing input 3 ultranet 9-16", {"/config/routing/IN/17-24 ,i 23"}},
      {"set routing input 3 aux out 1-6", {"/config/routing/IN/17-24 ,i 24"}},
      {"set routing input 3 aux in 1-6", {"/config/routing/IN/17-24 ,i 25"}},
      {"set routing input 3 out 9-16", {"/config/routing/IN/17-24 ,i 21"}},
      {"set routing input 3 user in 41-48", {"/config/routing/IN/17-24 ,i 37"}},
      {"set routing aes50 b1-8 local 9-16", {"/config/routing/AES50B/1-8 ,i 1"}},
      {"set routing aes50 a25-32 card 1-8", {"/config/routing/AES50A/25-32 ,i 16"}},
      // The user words are read before " out " is joined.
      {"set routing card 2 user out 9-16", {"/config/routing/CARD/9-16 ,i 27"}},
      {"set routing card out 2 userout 9-16", {"/config/routing/CARD/9-16 ,i 27"}},
      {"set routing card 1 user in 17-24", {"/config/routing/CARD/1-8 ,i 34"}},
      {"set routing input routswitch play", {"/config/routing/routswitch ,i 1"}},
      {"set routing input rs rec", {"/config/routing/routswitch ,i 0"}},
      {"set routing xlrout 5-8 out 13-16", {"/config/routing/OUT/5-8 ,i 21"}},
      {"set routing xlr 1-4 out 1-4", {"/config/routing/OUT/1-4 ,i 20"}},
      {"set routing xlr x3 aes50 b9-12", {"/config/routing/OUT/9-12 ,i 11"}},
      {"set routing xlr 13-16 aux out 1-6", {"/config/routing/OUT/13-16 ,i 24"}},
      {"set routing xlr 1-4 user out 9-12", {"/config/routing/OUT/1-4 ,i 27"}},
      {"set routing aux in local 1-4", {"/config/routing/IN/AUX ,i 2"}},
      {"set routing auxin local 1-4", {"/config/routing/IN/AUX ,i 2"}},
      {"set routing aux in aes50 b1-2", {"/config/routing/IN/AUX ,i 7"}},
      {"set routing auxin user in 1-6", {"/config/routing/IN/AUX ,i 15"}},
      {"set routing aux in user in 1-6", {"/config/routing/IN/AUX ,i 15"}}, // only word 4 is dropped
      {"set routing auxin aux", {"/config/routing/IN/AUX ,i 0"}},
      // A block word no rule knows: nothing, and nothing said.
      {"set routing input 9 an1-8", {}},
      {"set routing xlr 2 out 1-4", {}},
      {"set routing aes50 c1 local 1-8", {}},
      {"set routing widget 1 local 1-8", {}},
  });
}

TEST(X32Routing, UserSlots) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // In user slots, local n is n and AES50 A n is 32 + n, so 12 gives 44. B3 is 83, card n is 128 +
  // n and out n is 168 + n. P16 1 is 185, aux 6 is 206, talkback A/B are 167/168, monitor L/R are
  // 207/208 and off is 0.
  run_line_cases(f, {
      {"set routing user in 5 aes50 b3", {"/config/userrout/in/05 ,i 83"}},
      {"set routing user in 5 aes50-a 12", {"/config/userrout/in/05 ,i 44"}},
      {"set routing user out 2 auxin 4", {"/config/userrout/out/02 ,i 164"}},
      {"set routing user out 1 mon right", {"/config/userrout/out/01 ,i 208"}},
      {"set routing user out 1 monitor left", {"/config/userrout/out/01 ,i 207"}},
      {"set routing user in 3 tb a", {"/config/userrout/in/03 ,i 167"}},
      {"set routing user in 3 talkback b", {"/config/userrout/in/03 ,i 168"}},
      {"set routing user input 1 local 32", {"/config/userrout/in/01 ,i 32"}},
      {"set routing user out 4 card 1", {"/config/userrout/out/04 ,i 129"}},
      {"set routing user out 4 out 16", {"/config/userrout/out/04 ,i 184"}},
      {"set routing user out 4 p16 1", {"/config/userrout/out/04 ,i 185"}},
      {"set routing user out 4 aux 6", {"/config/userrout/out/04 ,i 206"}},
      {"set routing user out 4 off", {"/config/userrout/out/04 ,i 0"}},
  });
}

TEST(X32Routing, BlockAndSlotSourcesThatNameNothingAreRefused) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // Each line names a source no table holds. The bare number 39 lies past 0..37, and local 33
  // would fall onto AES50 A1.
  run_line_cases(f, {
      {"set routing input 1 widget", {}, refused},
      {"set routing input 1", {}, refused},
      {"set routing input 1 39", {}, refused},
      {"set routing xlr 1-4 aux out 1-6", {}, refused}, // outputs 1-4 have no aux words
      {"set routing input routswitch an17-24", {}, refused},
      {"set routing aux in widget", {}, refused},
      {"set routing user in 5 widget 3", {}, refused},
      {"set routing user in 5 local x", {}, refused},
      {"set routing user in 5 local 33", {}, refused}, // would be AES50 A1
      {"set routing user in 5 auxin 7", {}, refused},
      {"set routing user in 5 tb c", {}, refused},
  });
  // A user slot index that is no number throws instead of giving a refusal line.
  EXPECT_THROW(RUNTIDBITCMD("set routing user in x local 3"), EConvertError);
}

TEST(X32Routing, QueriesAndStores) {
  ConsoleFixture f(FakeConsole::Family::X32);
  RUNTIDBITCMD("get routing card 2");
  RUNTIDBITCMD("get routing user out 12");
  RUNTIDBITCMD("get routing outp 3 source");
  // A bare output query reads its source, the same packet as the source word.
  RUNTIDBITCMD("get routing outp 3");
  EXPECT_EQ(f.all(), (Wire{"/config/routing/CARD/9-16 ,", "/config/userrout/out/12 ,", "/outputs/main/03/src ,",
                           "/outputs/main/03/src ,"}));

  f.console.set_value("/config/routing/CARD/9-16", {arg_i(27)});
  f.console.set_value("/outputs/main/01/src", {arg_i(6)});
  f.console.set_value("/outputs/main/02/src", {arg_i(7)});
  // The two store lines add to slot 5 in turn, so it ends with all three replies in query order.
  RUNTIDBITCMD("store routing card 2 5");
  RUNTIDBITCMD("store routing outp 1-2 source 5");
  EXPECT_EQ(STORE5, (StringList{"/config/routing/CARD/9-16 ,i 27", "/outputs/main/01/src ,i 6",
                                "/outputs/main/02/src ,i 7"}));
}

TEST(X32Routing, StepsStayInsideTheValuesOwnRange) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // Each case holds a start value and the value written. Sources wrap between 0 and 76, taps 0 and
  // 8, speakers 0 and 6, EQs 0 and 4, and blocks 0 and 37. User outputs wrap between 0 and 208,
  // and the aux input between 0 and 15. Switches and groups wrap from their tops back to 0.
  run_step_cases(f, {
      {"toggle routing input 1", "/config/routing/IN/1-8", 37, 0},
      {"toggle routing input 1", "/config/routing/IN/1-8", 5, 6},
      {"decrease routing xlr 1-4", "/config/routing/OUT/1-4", 0, 37},
      {"toggle routing aux in", "/config/routing/IN/AUX", 15, 0},
      {"toggle routing input routswitch", "/config/routing/routswitch", 1, 0},
      {"toggle routing user out 1", "/config/userrout/out/01", 208, 0},
      {"toggle routing user out 1", "/config/userrout/out/01", 100, 101},
      {"toggle routing outp 1 source", "/outputs/main/01/src", 76, 0},
      {"decrease routing outp 1 source", "/outputs/main/01/src", 0, 76},
      {"toggle routing outp 1 tap", "/outputs/main/01/pos", 8, 0},
      {"toggle routing outp 1 tap", "/outputs/main/01/pos", 5, 6},
      {"increase routing outp 1 tap", "/outputs/main/01/pos", 8, 0},
      {"decrease routing outp 1 tap", "/outputs/main/01/pos", 0, 8},
      {"toggle routing p16 1 speaker", "/outputs/p16/01/iQ/speaker", 6, 0},
      {"decrease routing p16 1 speaker", "/outputs/p16/01/iQ/speaker", 0, 6},
      {"toggle routing p16 1 eq", "/outputs/p16/01/iQ/eq", 4, 0},
      {"decrease routing p16 1 eq", "/outputs/p16/01/iQ/eq", 0, 4},
      {"toggle routing outp 1 invert", "/outputs/main/01/invert", 1, 0},
      {"toggle routing p16 1 group", "/outputs/p16/01/iQ/group", 2, 0},
  });

  // A bare output has no range to step in.
  run_line_cases(f, {
      {"toggle routing outp 1 widget", {}},
  });
}

TEST(RoutingReplies, NamesOfTheX32Lists) {
  struct Reply {
    int32_t value;
    const char* address;
    const char* text;
  };
  // Values past the end of each list, such as 77 for a source, 9 for a tap, 7 for a speaker or 5
  // for an EQ, give an empty text.
  const Reply replies[] = {
      {6, "/outputs/main/01/src", "MixBus03"},
      {76, "/outputs/p16/02/src", "Talkback"},
      {0, "/outputs/aux/01/pos", "IN/LC"},
      {3, "/outputs/aux/01/pos", "<-EQ+M"},
      {4, "/outputs/aes/02/pos", "EQ->"},
      {6, "/outputs/aux/01/pos", "PRE"},
      {8, "/outputs/main/01/pos", "POST"},
      {9, "/outputs/main/01/pos", ""},
      {0, "/outputs/p16/03/iQ/speaker", "none"},
      {3, "/outputs/p16/03/iQ/speaker", "iQ12"},
      {5, "/outputs/p16/03/iQ/speaker", "iQ15B"},
      {6, "/outputs/p16/03/iQ/speaker", "iQ18B"},
      {7, "/outputs/p16/03/iQ/speaker", ""},
      {1, "/outputs/p16/03/iQ/eq", "Live"},
      {3, "/outputs/p16/03/iQ/eq", "Playback"},
      {4, "/outputs/p16/03/iQ/eq", "User"},
      {5, "/outputs/p16/03/iQ/eq", ""},
      {2, "/config/routing/IN/AUX", "AN1-4"},
      {27, "/config/routing/CARD/9-16", "UOUT9-16"},
      {5, "/config/routing/AES50A/1-8", "A9-16"},
      {21, "/config/routing/OUT/5-8", "OUT13-16"},
      {20, "/config/routing/OUT/1-4", "OUT1-4"},
      {24, "/config/routing/OUT/13-16", "AUX5-6/Mon"},
      {77, "/outputs/main/01/src", ""},
  };
  // FAMSTR is set to X32 before the loop, because these reply names belong to the X32.
  FAMSTR = "X32";
  for (const Reply& r : replies) {
    SCOPED_TRACE(r.address);
    EXPECT_EQ(ENUM2TEXT(r.value, r.address), r.text);
  }
}

} // namespace
} // namespace cuebench
