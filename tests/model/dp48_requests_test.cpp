// DP48 personal-mixer settings.
#include <gtest/gtest.h>

#include "language/interpreter.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "support/console_fixture.h"

namespace cuebench {
namespace {

using test::arg_i;
using test::ConsoleFixture;
using test::FakeConsole;

// Each case clears the fake console's capture, runs one command line and compares the exact list
// of written messages. In these cases scope "all" writes 15 and "none" writes 0. A group number is
// printed with two digits, so 3 becomes "03". A quoted name keeps its space. The broadcast words
// off, a and b write 0, 1 and 2, to an address that ends in a slash.
TEST(Dp48Requests, Settings) {
  ConsoleFixture f(FakeConsole::Family::X32);
  struct Case {
    const char* line;
    std::vector<std::string> wire;
  };
  const Case cases[] = {
      {"set dp48 scope all", {"/config/dp48/scope ,i 15"}},
      {"set dp48 scope none", {"/config/dp48/scope ,i 0"}},
      {"set dp48 name 3 Drums", {"/config/dp48/grpname/03 ,s Drums"}},
      {"set dp48 group 11 \"Lead Vox\"", {"/config/dp48/grpname/11 ,s Lead Vox"}},
      {"set dp48 assign 12 5", {"/config/dp48/assign/12 ,i 5"}},
      {"set dp48 broadcast mode b", {"/config/dp48/broadcast/ ,i 2"}},
      {"set dp48 broadcast mode a", {"/config/dp48/broadcast/ ,i 1"}},
      {"set dp48 broadcast mode off", {"/config/dp48/broadcast/ ,i 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    f.console.clear();
    RUNTIDBITCMD(c.line);
    EXPECT_EQ(f.written(), c.wire);
  }
}

// A scope switch reads the scope and sends it back with its one bit changed.
TEST(Dp48Requests, ScopeSwitches) {
  // before is the scope value stored in the fake console, and sent is the value the command must
  // write back.
  struct S {
    const char* line;
    int32_t before, sent;
  };
  // Traced bits: pan turns 5 into 13, so it is the 8 bit. level toggles 5 and 1, so it is the 4
  // bit. names and group both set the 1 bit. assign/assignments is the 2 bit (15 off gives 13). A
  // set with no word, or with an unknown word such as "maybe", turns the bit on.
  const S cases[] = {
      {"set dp48 pan on", 5, 13},      {"set dp48 pan off", 13, 5},   {"toggle dp48 level", 5, 1},
      {"toggle dp48 level", 1, 5},     {"set dp48 names on", 4, 5},   {"set dp48 group", 0, 1},
      {"set dp48 assign off", 15, 13}, {"set dp48 assignments on", 0, 2}, {"set dp48 level maybe", 0, 4},
  };
  ConsoleFixture f(FakeConsole::Family::X32);
  for (const S& c : cases) {
    SCOPED_TRACE(c.line);
    // The scope is stored before clear(), so each case reads its own before value and the capture
    // holds only this command's traffic.
    f.console.set_value("/config/dp48/scope", {arg_i(c.before)});
    f.console.clear();
    RUNTIDBITCMD(c.line);
    EXPECT_EQ(f.written(), std::vector<std::string>{"/config/dp48/scope ,i " + std::to_string(c.sent)});
  }
}

TEST(Dp48Requests, ReadsAndWhatSendsNothing) {
  ConsoleFixture f(FakeConsole::Family::X32);
  f.console.set_value("/config/dp48/scope", {arg_i(15)});
  // Each call also empties MESSAGESSL and requires it to stay empty. It returns f.all(), which
  // holds queries as well as writes. A query is shown as the address followed by " ," with no
  // arguments.
  const auto queries = [&](const char* line) {
    SCOPED_TRACE(line);
    f.console.clear();
    MESSAGESSL.clear();
    RUNTIDBITCMD(line);
    EXPECT_TRUE(MESSAGESSL.empty());
    return f.all();
  };
  const std::vector<std::string> scope = {"/config/dp48/scope ,"};
  EXPECT_EQ(queries("get dp48"), scope);
  EXPECT_EQ(queries("get dp48 pan"), scope);
  // An unknown word under get still reads the whole scope, unlike under set or toggle.
  EXPECT_EQ(queries("get dp48 widget"), scope);
  EXPECT_EQ(queries("get dp48 name 3"), std::vector<std::string>{"/config/dp48/grpname/03 ,"});
  EXPECT_EQ(queries("get dp48 assign 7"), std::vector<std::string>{"/config/dp48/assign/07 ,"});
  // An unknown setting word never clears the scope.
  for (const char* line : {"set dp48 pans on", "toggle dp48 widget", "increase dp48", "set dp48"})
    EXPECT_TRUE(queries(line).empty());
  // Switches, names and assignments have no steps.
  for (const char* line : {"increase dp48 pan", "decrease dp48 level", "toggle dp48 name 3", "increase dp48 assign 4"})
    EXPECT_TRUE(queries(line).empty());
  // The rta area prepares nothing.
  EXPECT_TRUE(queries("get rta").empty());
  EXPECT_TRUE(queries("set rta 1 on").empty());
}

// TMAX is left at 40 so the test shows the steps use each setting's own range: broadcast 2
// increases to 0, and scope 15 toggles to 0.
TEST(Dp48Requests, StepsStayInsideTheirValues) {
  ConsoleFixture f(FakeConsole::Family::X32);
  f.console.set_value("/config/dp48/broadcast/", {arg_i(2)});
  f.console.set_value("/config/dp48/scope", {arg_i(15)});
  TMAX = 40;
  RUNTIDBITCMD("increase dp48 broadcast");
  RUNTIDBITCMD("toggle dp48 scope");
  EXPECT_EQ(f.written(), (std::vector<std::string>{"/config/dp48/broadcast/ ,i 0", "/config/dp48/scope ,i 0"}));
}

// A group or assignment number that is not numeric throws EConvertError before anything is
// written.
TEST(Dp48Requests, Faults) {
  ConsoleFixture f(FakeConsole::Family::X32);
  EXPECT_THROW(RUNTIDBITCMD("set dp48 name x Drums"), EConvertError);
  EXPECT_THROW(RUNTIDBITCMD("set dp48 assign 3 x"), EConvertError);
  EXPECT_TRUE(f.written().empty());
  // No scope to read: nothing is sent, and the user hears why.
  MESSAGESSL.clear();
  // The fixture holds no scope value here, so the read gets no reply and the switch has nothing to
  // change.
  RUNTIDBITCMD("set dp48 pan on");
  EXPECT_TRUE(f.written().empty());
  EXPECT_EQ(MESSAGESSL, StringList{"Error: No reply from the console to /config/dp48/scope"});
}

} // namespace
} // namespace cuebench
