#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "language/settings_commands.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osctxrx.h"
#include "support/console_ports.h"
#include "support/fake_console.h"

namespace cuebench {
namespace {

using Changer = void (*)(const std::string&, const std::string&);

struct DelayCase {
  Changer changer;
  int32_t* setting;
  int32_t start;
  const char* value;
  const char* op;
  int32_t expected;
};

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
    MESSAGESSL.clear();
    c.changer(c.value, c.op);
    EXPECT_EQ(*c.setting, c.expected);
    if (std::string(c.op) != "G") {
      EXPECT_TRUE(MESSAGESSL.empty());
    }
  }
}

TEST(SettingsCommands, GetDelayReportsTheStartUpValues) {
  DELAYCHG("", "G");
  FADEDELAYCHG("whatever", "G");
  EXPECT_EQ(MESSAGESSL, (StringList{"Delay is set to 10 ms", "FadeDelay is set to 90 ms"}));
  DELAYCHG("0", "D");
  DELAYCHG("", "G");
  EXPECT_EQ(MESSAGESSL.back(), "Delay is set to 4 ms");
}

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
  for (const char* name : {"foo", "", "xr1", "x32 ", "wing2"}) {
    SCOPED_TRACE(name);
    MIXERSTR = "MR18";
    FAMSTR = "X-Air";
    MESSAGESSL.clear();
    MIXERCHG(name, "S");
    EXPECT_EQ(MIXERSTR, "MR18");
    EXPECT_EQ(FAMSTR, "X-Air");
    EXPECT_EQ(MESSAGESSL, (StringList{"Mixer can only be XR12, XR16, XR18, X18, MR12, MR18, X32, M32, Wing",
                                      "Mixer is set to MR18"}))
        << name;
  }
}

TEST(SettingsCommands, GetMixerAndOtherOps) {
  MIXERSTR = "X32";
  MIXERCHG("wing", "G");
  EXPECT_EQ(MESSAGESSL, StringList{"Mixer is currently X32"});
  MESSAGESSL.clear();
  MIXERCHG("wing", "I");
  EXPECT_EQ(MIXERSTR, "X32");
  EXPECT_TRUE(MESSAGESSL.empty());
}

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
  FAMILYCHG("m32", "S");
  EXPECT_EQ(FAMSTR, "X32");
  EXPECT_EQ(MESSAGESSL, (StringList{"Family can only be X-Air, XAir, X32 or Wing", "Family is set to X32"}));
  MESSAGESSL.clear();
  FAMILYCHG("", "G");
  FAMILYCHG("wing", "D");
  EXPECT_EQ(MESSAGESSL, StringList{"Family is currently X32"});
  EXPECT_EQ(FAMSTR, "X32");
}

// The family follows the console's own ports; any other port says nothing about it.
TEST(SettingsCommands, FamilyAndPortMapping) {
  const struct {
    const char* port;
    const char* family;
  } known[] = {{"2223", "Wing"}, {"10024", "X-Air"}, {"10023", "X32"}};
  for (const auto& k : known) {
    SCOPED_TRACE(k.port);
    EXPECT_EQ(family_of_port(k.port), k.family);
    EXPECT_EQ(port_of_family(k.family), k.port);
  }
  for (const char* port : {"", "10025", "02223", "2223 ", "x"}) {
    SCOPED_TRACE(port);
    EXPECT_EQ(family_of_port(port), "");
  }
  for (const char* family : {"", "x-air", "WING", "M32"}) {
    SCOPED_TRACE(family);
    EXPECT_EQ(port_of_family(family), "");
  }
}

class ConnectTest : public testing::Test {
protected:
  void SetUp() override { set_sleeper([](int64_t) {}); }
};

TEST_F(ConnectTest, ConnectVerifiesWithTheIdentityQuery) {
  test::FakeConsole console(test::FakeConsole::Family::XAir, "XR18", "1.17");
  FAMSTR = "Wing";
  CONNECTCMD("127.0.0.1", console.port_text(), "C");
  EXPECT_TRUE(UDPCONNECTED);
  EXPECT_EQ(CURRIP, "127.0.0.1");
  EXPECT_EQ(PORTSTR, console.port_text());
  EXPECT_EQ(FAMSTR, "Wing"); // an ephemeral port names no family
  ASSERT_FALSE(console.packets().empty());
  EXPECT_EQ(console.packets().front().address, "/info");
  EXPECT_TRUE(MESSAGESSL.empty());
}

TEST_F(ConnectTest, SearchFindsTheConsoleThatAnswers) {
  test::FakeConsole console(test::FakeConsole::Family::X32, "X32", "4.06");
  CONNECTCMD("", console.port_text(), "S");
  EXPECT_TRUE(UDPCONNECTED);
  EXPECT_EQ(CURRIP, "127.0.0.1");
  // A connect mode without an address searches as well.
  CURRIP.clear();
  CONNECTCMD("", console.port_text(), "C");
  EXPECT_EQ(CURRIP, "127.0.0.1");
  EXPECT_EQ(console.packets().size(), 2u);
}

TEST_F(ConnectTest, SearchThatNobodyAnswersLeavesNoAddress) {
  test::FakeConsole console;
  console.set_silent(true);
  UDPCONNECTED = true;
  CONNECTCMD("127.0.0.1", console.port_text(), "search"); // not a connect mode
  EXPECT_EQ(CURRIP, "");
  EXPECT_FALSE(UDPCONNECTED);
  EXPECT_TRUE(MESSAGESSL.empty());
}

// The console ports are fixed, so a plain loopback socket bound to each one stands in
// for the console: it answers nothing and only shows which query arrived there.
TEST_F(ConnectTest, KnownPortsSetTheFamilyAndTheQuery) {
  const struct {
    const char* ip;
    const char* port;
    const char* mode;
    const char* family_before;
    uint16_t port_used;
    const char* family_after;
    const char* query;
  } cases[] = {
      {"127.0.0.1", "10024", "C", "Wing", 10024, "X-Air", "/info"},
      {"127.0.0.1", "10023", "c", "X-Air", 10023, "X32", "/info"},
      {"", "2223", "S", "X32", 2223, "Wing", "/?"},
      {"", "", "C", "X-Air", 10024, "X-Air", "/info"},  // connect with no words
      {"127.0.0.1", "", "C", "Wing", 2223, "Wing", "/?"},
      {"127.0.0.1", "", "C", "X32", 10023, "X32", "/info"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << c.port << "' " << c.family_before << " on " << c.port_used);
    test::ConsolePortListener listener(c.port_used);
    if (!listener.bound()) {
      ADD_FAILURE() << listener.error(); // and on with the other cases
      continue;
    }
    FAMSTR = c.family_before;
    CONNECTCMD(c.ip, c.port, c.mode);
    EXPECT_EQ(FAMSTR, c.family_after);
    EXPECT_EQ(PORTSTR, std::to_string(c.port_used));
    EXPECT_FALSE(UDPCONNECTED);
    const std::optional<test::OscPacket> packet = listener.next();
    EXPECT_TRUE(packet) << "no OSC packet arrived";
    if (packet) {
      EXPECT_EQ(packet->address, c.query);
    }
  }
}

TEST_F(ConnectTest, EmptyPortWithoutFamilyRaisesTheConversionError) {
  FAMSTR = "";
  EXPECT_THROW(CONNECTCMD("127.0.0.1", "", "C"), EConvertError);
  EXPECT_EQ(PORTSTR, "");
  EXPECT_EQ(CURRIP, "127.0.0.1");
  EXPECT_THROW(CONNECTCMD("127.0.0.1", "port", "C"), EConvertError);
  EXPECT_EQ(PORTSTR, "port");
}

} // namespace
} // namespace cuebench
