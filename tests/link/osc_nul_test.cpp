// An OSC string ends at its first NUL, so a message whose address or string value
// holds one cannot be encoded as written: the console would read other values
// (a later integer taken from the string's tail). Such messages are refused.
#include <gtest/gtest.h>

#include <string>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/osc_codec.h"
#include "link/osc_connect.h"
#include "link/osc_sender.h"
#include "link/osc_text_line.h"
#include "link/osctxrx.h"
#include "support/fake_console.h"

namespace cuebench {
namespace {

using namespace std::string_literals;

TEST(OscNul, StringValuesWithANulAreRefused) {
  SENDOSC = false;
  struct Case {
    std::string line;
    const char* message;
  };
  const Case cases[] = {
      {"/x ,si a\0bcdef 5"s, "Error: One of the values do not match one of the types"},
      {"/x ,s a\0bcdef"s, "Error: Value does not match the type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    MESSAGESSL.clear();
    EXPECT_TRUE(STRTOOSC(c.line));
    OSCSENDMSG();
    EXPECT_EQ(OSCCOMMANDSTR, PADSTR("/x")); // nothing but the address was built
    EXPECT_EQ(MESSAGESSL, StringList{c.message});
  }
}

TEST(OscNul, NothingIsSentForAnAddressWithANul) {
  test::FakeConsole console;
  OSCCONNECT("127.0.0.1", console.port_text());
  ASSERT_TRUE(UDPCONNECTED);
  console.clear();
  MESSAGESSL.clear();

  ASSERT_TRUE(STRTOOSC("/ch\0/01/mix/on ,i 1"s));
  OSCSENDMSG();
  EXPECT_EQ(MESSAGESSL, StringList{"Error: The address holds a NUL character"});
  // Sent through the same socket after it: when this one has arrived, so had the other.
  ASSERT_TRUE(STRTOOSC("/ch/01/mix/on ,i 0"s));
  OSCSENDMSG();
  ASSERT_TRUE(console.wait_for(1));
  const auto packets = console.packets();
  ASSERT_EQ(packets.size(), 1u);
  EXPECT_EQ(packets[0].address, "/ch/01/mix/on");
  EXPECT_EQ(packets[0].args, std::vector<test::OscArg>{test::arg_i(0)});
}

} // namespace
} // namespace cuebench
