// Request lines a careless user or a bad file may hold: indexes that are no indexes,
// index lists too long for one line, values that are no values and unclosed quotes.
// Each gets its error line and nothing goes out for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/interpreter.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "support/console_fixture.h"

namespace cuebench {
namespace {

using test::arg_f;
using test::ConsoleFixture;
using test::FakeConsole;
using test::LineCase;

// Every packet the console got, queries included.
void run_cases(ConsoleFixture& f, const std::vector<LineCase>& cases) {
  test::run_line_cases(f, cases, test::Packets::all);
}

const StringList INCORRECT{"Incorrect value"};

TEST(RequestIndexes, X32IndexesAreWholeNumbersWithinTheAreasOwn) {
  ConsoleFixture f(FakeConsole::Family::X32);
  run_cases(f, {
      {"set ch -1 fader 0", {}, INCORRECT}, // no range 0-1
      {"set ch \"1 fader 0", {}, INCORRECT},
      {"set ch 99999999999 fader 0", {}, INCORRECT},
      {"set ch -2147483648 fader 0", {}, INCORRECT},
      {"set ch 0 fader 0", {}, INCORRECT},
      {"set ch +3 fader 0", {}, INCORRECT},
      {"set ch 3x fader 0", {}, INCORRECT},
      {"set ch 1-3x fader 0", {}, INCORRECT},
      {"set ch 33 fader 0", {}, INCORRECT},
      {"set ch 30-33 fader 0", {}, INCORRECT},
      {"set ch 32 fader 0", {"/ch/32/mix/fader ,f 0.75"}, {}},
      {"set ch 3-1 fader 0", {}, {}}, // a range that runs downwards holds no index: no message, no error
      {"set ch 1,40,2 mute on", {"/ch/01/mix/on ,i 0", "/ch/02/mix/on ,i 0"}, INCORRECT},
      {"set ch 1,,2 mute on", {"/ch/01/mix/on ,i 0", "/ch/02/mix/on ,i 0"}, INCORRECT},
      {"set bus 16 fader 0", {"/bus/16/mix/fader ,f 0.75"}, {}},
      {"set bus 17 fader 0", {}, INCORRECT},
      {"set mixbus 17 fader 0", {}, INCORRECT},
      {"set matrix 6 fader 0", {"/mtx/06/mix/fader ,f 0.75"}, {}},
      {"set matrix 7 fader 0", {}, INCORRECT},
      {"set dca 8 fader 0", {"/dca/8/fader ,f 0.75"}, {}},
      {"set dca 9 fader 0", {}, INCORRECT},
      {"set aux 9 fader 0", {}, INCORRECT},
      {"set fxreturn 9 fader 0", {}, INCORRECT},
      {"set mute 6 on", {"/config/mute/6 ,i 1"}, {}},
      {"set mute 7 on", {}, INCORRECT},
      {"set headamp 128 gain 20", {"/headamp/127/gain ,f 0.44444445"}, {}},
      {"set headamp 129 gain 20", {}, INCORRECT},
      {"set fx 9 type 1", {}, INCORRECT},
      // Areas without an index read word 3 as their parameter: no index check applies.
      {"set main fader 0", {"/main/st/mix/fader ,f 0.75"}, {}},
      {"set mono fader 0", {"/main/m/mix/fader ,f 0.75"}, {}},
      {"set widget -1 level 3", {}, {}},
  });
}

TEST(RequestIndexes, XAirIndexesAreWholeNumbersWithinTheAreasOwn) {
  ConsoleFixture f(FakeConsole::Family::XAir);
  run_cases(f, {
      {"set ch 16 fader 0", {"/ch/16/mix/fader ,f 0.75"}, {}},
      {"set ch 17 fader 0", {}, INCORRECT},
      {"set bus 6 fader 0", {"/bus/6/mix/fader ,f 0.75"}, {}},
      {"set bus 7 fader 0", {}, INCORRECT},
      {"set dca 5 fader 0", {}, INCORRECT},
      {"set fxreturn 5 fader 0", {}, INCORRECT},
      {"set send 4 fader 0", {"/fxsend/4/mix/fader ,f 0.75"}, {}},
      {"set send 5 fader 0", {}, INCORRECT},
      {"set mute 5 on", {}, INCORRECT},
      {"set aux fader 0", {"/rtn/aux/mix/fader ,f 0.75"}, {}}, // the aux input has no index here
  });
}

std::string repeated(const std::string& item, size_t n) {
  std::string out;
  for (size_t k = 0; k < n; ++k) out += (k ? "," : "") + item;
  return out;
}

TEST(RequestIndexes, OneLineNamesAThousandIndexesAtMost) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // A megabyte of "1,1,1,..." is refused whole, with one line.
  run_cases(f, {{"set ch " + repeated("1", 500000) + " mute on", {},
                 {"Error: Index range 1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,... is too large"}},
                {"set ch " + repeated("1-32", 32) + " fader 0", {},
                 {"Error: Index range 1-32,1-32,1-32,1-32,1-32,1-32,1-32,1-32,... is too large"}},
                {"set ch 1-1001 fader 0", {}, {"Error: Index range 1-1001 is too large"}}});
  // A thousand indexes are the most one line may name; each goes out.
  MESSAGESSL.clear();
  f.console.clear();
  RUNTIDBITCMD("set ch " + repeated("1", 1000) + " mute on");
  EXPECT_TRUE(MESSAGESSL.empty());
  EXPECT_EQ(f.written().size(), 1000u);
}

TEST(RequestValues, ValuesThatAreNoValuesAreRefusedAndNothingIsSent) {
  ConsoleFixture f(FakeConsole::Family::X32);
  run_cases(f, {
      {"set ch 1 fader nan", {}, INCORRECT},
      {"set ch 1 fader NaN", {}, INCORRECT},
      {"set ch 1 fader inf", {}, INCORRECT},
      {"set ch 1 fader -inf", {}, INCORRECT},
      {"set ch 1 fader Infinity", {}, INCORRECT},
      {"set ch 1 fader 1e39", {}, INCORRECT},
      {"set ch 1 fader -1e39", {}, INCORRECT},
      {"set ch 1 fader \xff\xfe", {}, INCORRECT},
      {"set ch 1 fader \xc0\xaf", {}, INCORRECT}, // an overlong "/"
      {"set ch 1 pan 1e39", {}, INCORRECT},
      {"set ch 1 pan nan", {}, INCORRECT},
      {"set ch 1 trim level inf", {}, INCORRECT},
      {"increase ch 1 fader nan", {}, INCORRECT},
      {"decrease ch 1 pan 1e39", {}, INCORRECT},
      // Numbers the float range holds go out; a tiny one reads as 0.
      {"set ch 1 fader 1e-50", {"/ch/01/mix/fader ,f 0.75"}, {}},
      {"set ch 1 fader -1e30", {"/ch/01/mix/fader ,f 0"}, {}},
      // A word that is no number at all reads the parameter, as a get does.
      {"set ch 1 fader abc", {"/ch/01/mix/fader ,"}, {}},
      {"set ch 1 fader", {"/ch/01/mix/fader ,"}, {}},
      {"get ch 1 fader nan", {"/ch/01/mix/fader ,"}, {}},
  });
}

TEST(RequestValues, AnUnclosedQuoteNeverErasesAName) {
  ConsoleFixture f(FakeConsole::Family::X32);
  const StringList unclosed{"Error: The name has an unclosed quote"};
  run_cases(f, {
      {"set ch 1 name \"Lead Vox", {}, unclosed},
      {"set ch 1 name \"\"\"", {}, unclosed},
      {"set ch 1 name \"Lead\" \"Vox", {}, unclosed},
      {"set ch 1 name \"\"", {"/ch/01/config/name ,s "}, {}}, // explicitly empty
      {"set ch 1 name \"Lead Vox\"", {"/ch/01/config/name ,s Lead Vox"}, {}},
      {"set ch 1 name Kick", {"/ch/01/config/name ,s Kick"}, {}},
  });
}

// "set ch 1 name" and 65,480 letters make one packet of 65,508 bytes, one more than a
// datagram holds: it is refused with its size, and the link works on.
TEST(RequestValues, AnOversizedNameIsRefusedAndTheLinkWorksOn) {
  ConsoleFixture f(FakeConsole::Family::X32);
  f.console.set_value("/ch/01/mix/fader", {arg_f(0.25f)});
  run_cases(f, {{"set ch 1 name " + std::string(65480, 'A'), {},
                 {"Error: The message of 65508 bytes is too large to send; one datagram holds at most 65507"}},
                {"get ch 1 fader", {"/ch/01/mix/fader ,"}, {}},
                {"set ch 1 fader 0", {"/ch/01/mix/fader ,f 0.75"}, {}}});
  EXPECT_TRUE(UDPCONNECTED);
}

} // namespace
} // namespace cuebench
