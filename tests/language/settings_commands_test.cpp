/*
 * Checks the two-way mapping between console ports and family names, and how CONNECTCMD uses that
 * mapping when it connects or searches. CONNECTCMD leaves its results in the globals CURRIP,
 * PORTSTR, FAMSTR and UDPCONNECTED, and reports through MESSAGESSL, so each test sets the globals
 * it depends on before the call and reads them afterwards. Connects run against a fake console on
 * a free port, or against plain listeners bound to the fixed console ports, which receive the
 * first query but never answer.
 */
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

// The family follows the console's own ports; any other port says nothing about it.
TEST(SettingsCommands, FamilyAndPortMapping) {
  // The three fixed ports map to their family names and back, exactly.
  const struct {
    const char* port;
    const char* family;
  } known[] = {{"2223", "Wing"}, {"10024", "X-Air"}, {"10023", "X32"}};
  for (const auto& k : known) {
    SCOPED_TRACE(k.port);
    EXPECT_EQ(family_of_port(k.port), k.family);
    EXPECT_EQ(port_of_family(k.family), k.port);
  }
  // Only the exact port text counts: a leading zero or a trailing blank gives no family.
  for (const char* port : {"", "10025", "02223", "2223 ", "x"}) {
    SCOPED_TRACE(port);
    EXPECT_EQ(family_of_port(port), "");
  }
  // Family names must match in case, and an unknown family has no port.
  for (const char* family : {"", "x-air", "WING", "M32"}) {
    SCOPED_TRACE(family);
    EXPECT_EQ(port_of_family(family), "");
  }
}

class ConnectTest : public testing::Test {
protected:
  // The connect waits go through the sleeper, so a sleeper that does nothing makes them return at
  // once.
  void SetUp() override { set_sleeper([](int64_t) {}); }
};

TEST_F(ConnectTest, ConnectVerifiesWithTheIdentityQuery) {
  test::FakeConsole console(test::FakeConsole::Family::XAir, "XR18", "1.17");
  FAMSTR = "Wing";
  // Mode C with an address connects there and checks the link by the console's answer to the /info
  // query it sends first.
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
  // An empty address with mode S searches and finds the fake console on loopback.
  CONNECTCMD("", console.port_text(), "S");
  EXPECT_TRUE(UDPCONNECTED);
  EXPECT_EQ(CURRIP, "127.0.0.1");
  // A connect mode without an address searches as well.
  CURRIP.clear();
  CONNECTCMD("", console.port_text(), "C");
  EXPECT_EQ(CURRIP, "127.0.0.1");
  // One packet per command, so each search sent a single query.
  EXPECT_EQ(console.packets().size(), 2u);
}

TEST_F(ConnectTest, SearchThatNobodyAnswersLeavesNoAddress) {
  test::FakeConsole console;
  console.set_silent(true);
  UDPCONNECTED = true;
  CONNECTCMD("127.0.0.1", console.port_text(), "search"); // not a connect mode
  // The console stays silent, so CURRIP is cleared and UDPCONNECTED turns false although it was
  // true, with no message.
  EXPECT_EQ(CURRIP, "");
  EXPECT_FALSE(UDPCONNECTED);
  EXPECT_TRUE(MESSAGESSL.empty());
}

// The console ports are fixed, so a plain loopback socket bound to each one stands in
// for the console: it answers nothing and only shows which query arrived there.
TEST_F(ConnectTest, KnownPortsSetTheFamilyAndTheQuery) {
  // An empty port takes the preset family's port, and a known port sets the family. The Wing is
  // asked with /? and the others with /info. Because the listener never answers, no case ends
  // connected.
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
    // A port that cannot be bound fails this case only.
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
  // With neither a port nor a family there is no port number to use; PORTSTR stays empty while
  // CURRIP is already stored.
  EXPECT_THROW(CONNECTCMD("127.0.0.1", "", "C"), EConvertError);
  EXPECT_EQ(PORTSTR, "");
  EXPECT_EQ(CURRIP, "127.0.0.1");
  // A port that is not a number raises the same error, after PORTSTR has taken the text.
  EXPECT_THROW(CONNECTCMD("127.0.0.1", "port", "C"), EConvertError);
  EXPECT_EQ(PORTSTR, "port");
}

} // namespace
} // namespace cuebench
