// The sender on the wire, against the fake console over a real loopback socket.
#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/osc_codec.h"
#include "link/osc_connect.h"
#include "link/osc_sender.h"
#include "link/osc_text_line.h"
#include "link/oscutils.h"
#include "link/osctxrx.h"
#include "link/udp_component.h"
#include "support/console_fixture.h"

namespace cuebench {
namespace {

using namespace std::string_literals;
using test::arg_f;
using test::arg_i;
using test::arg_s;
using test::FakeConsole;
using test::OscPacket;

// Runs against a fake console in the X32 family over a loopback socket. Each test sends lines and
// checks the packets the console records.
class SenderTest : public testing::Test {
protected:
  // Sends a text line and returns the last packet the console got.
  OscPacket send_line(const std::string& line) {
    // The console is cleared first, so packets.back() can only be this line's packet.
    console.clear();
    EXPECT_TRUE(STRTOOSC(line)) << line;
    OSCSENDMSG();
    EXPECT_TRUE(console.wait_for(1));
    const auto packets = console.packets();
    // An empty OscPacket makes the caller's checks fail rather than index an empty list.
    return packets.empty() ? OscPacket{} : packets.back();
  }
  test::ConsoleFixture fixture{FakeConsole::Family::X32};
  FakeConsole& console = fixture.console;
};

TEST_F(SenderTest, ExactBytes) {
  // The address and type tag are each padded with NULs to a multiple of 4, and every value is a
  // big-endian word. Here "/ch/01/mix/on" is 13 bytes, padded to 16.
  EXPECT_EQ(send_line("/ch/01/mix/on ,i 1").bytes, "/ch/01/mix/on\0\0\0,i\0\0\0\0\0\x01"s);
  EXPECT_EQ(send_line("/ch/01/mix/fader ,f 0.75").bytes, "/ch/01/mix/fader\0\0\0\0,f\0\0\x3F\x40\0\0"s);
  EXPECT_EQ(send_line("/ch/01/config/name ,s \"Lead Vox\"").bytes,
            "/ch/01/config/name\0\0,s\0\0Lead Vox\0\0\0\0"s);
  EXPECT_EQ(send_line("/ch/01/mix/fader").bytes, "/ch/01/mix/fader\0\0\0\0,\0\0\0"s); // explicit query
  EXPECT_EQ(send_line("/x ,sff \"Main 1\" 0.5 0.25").bytes,
            "/x\0\0,sff\0\0\0\0Main 1\0\0\x3F\0\0\0\x3E\x80\0\0"s);
  EXPECT_EQ(send_line("/x ,iT 7").bytes, "/x\0\0,iT\0\0\0\0\x07"s); // T carries no data
  // The address takes 16 bytes and ",i\0\0" takes 4, so everything from byte 20 on is the integer
  // word.
  EXPECT_EQ(send_line("/ch/01/mix/on ,i -1").bytes.substr(20), "\xFF\xFF\xFF\xFF"s);
}

TEST_F(SenderTest, ValueWordsGoOneArgumentEach) {
  console.clear();
  // Each word becomes one argument, and a string word keeps its inner quotes as written.
  send_value_words("/save", "sis", {"scene", "7", "Act \"One\" two"});
  ASSERT_TRUE(console.wait_for(1));
  EXPECT_EQ(console.packets().back().args,
            (std::vector<test::OscArg>{arg_s("scene"), arg_i(7), arg_s("Act \"One\" two")}));

  struct Case {
    const char* types;
    std::vector<std::string> words;
    const char* message;
  };
  const Case cases[] = {
      {"si", {"scene", "x"}, "Error: One of the values do not match one of the types"},
      {"ii", {"1"}, "Error: One of the values seems to be missing"},
      {"s", {std::string("a\0b", 3)}, "Error: One of the values do not match one of the types"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.types);
    console.clear();
    MESSAGESSL.clear();
    send_value_words("/x", c.types, c.words);
    EXPECT_EQ(MESSAGESSL, StringList{c.message});
    // A refused send puts nothing on the wire; the 150 ms wait must find no packet.
    EXPECT_FALSE(console.wait_for(1, 150));
  }
}

TEST_F(SenderTest, TheConsoleCommandLineKeepsItsQuotes) {
  // Under the X32 family, a string sent to "/" keeps its quotes. Under "Wing", or to any other
  // address, the quotes are stripped.
  EXPECT_EQ(send_line("/ ,s \"A B\"").args.at(0).s, "\"A B\"");
  FAMSTR = "Wing";
  EXPECT_EQ(send_line("/ ,s \"A B\"").args.at(0).s, "A B");
  FAMSTR = "X32";
  EXPECT_EQ(send_line("/a ,s \"A B\"").args.at(0).s, "A B");
}

TEST_F(SenderTest, SeveralLettersWithMissingOrBadValues) {
  struct Case {
    const char* line;
    std::vector<std::string> errors;
    bool read_sent; // the bare address goes out, which the console takes as a read
  };
  // Each missing value adds one error line, so ",ifs" with no values gives three, and a mismatch
  // gives one. Letters that cannot be sent, such as "d", "h" or "b", refuse the whole message, and
  // nothing goes out.
  const Case cases[] = {
      {"/x ,ii 1", {"Error: One of the values seems to be missing"}, true},
      {"/x ,ifs", {"Error: One of the values seems to be missing", "Error: One of the values seems to be missing",
                   "Error: One of the values seems to be missing"}, true},
      {"/x ,if a 1", {"Error: One of the values do not match one of the types"}, true},
      {"/x ,id 1 2", {"Error: The type letters ,id hold a type that cannot be sent"}, false},
      {"/x ,hb 1 2", {"Error: The type letters ,hb hold a type that cannot be sent"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    MESSAGESSL.clear();
    console.clear();
    EXPECT_TRUE(STRTOOSC(c.line));
    OSCSENDMSG();
    EXPECT_EQ(MESSAGESSL, c.errors);
    // In every row, OSCCOMMANDSTR holds only the padded bare address.
    EXPECT_EQ(OSCCOMMANDSTR, PADSTR("/x"));
    if (c.read_sent) {
      EXPECT_TRUE(console.wait_for(1));
      const auto packets = console.packets();
      EXPECT_EQ(packets.size(), 1u);
      // A missing packet was already reported, so back() is never called on an empty list.
      if (packets.empty()) continue;
      EXPECT_EQ(packets.back().bytes, PADSTR("/x"));
      EXPECT_FALSE(packets.back().has_type_tag);
    } else {
      EXPECT_FALSE(console.wait_for(1, 50)); // nothing malformed went out
    }
  }
}

// Letters that alone would not fit one datagram are refused before any value is read,
// with one line; letters that fit keep their line per missing value.
TEST_F(SenderTest, TypeLettersBeyondOneDatagramAreRefusedWithOneLine) {
  // The refusal comes before any value is read, and the message shows the letters cut to their
  // first sixteen followed by "...".
  ASSERT_TRUE(STRTOOSC("/x ," + std::string(65504, 'i') + " 1 2 3"));
  OSCSENDMSG();
  EXPECT_EQ(MESSAGESSL, StringList{"Error: The type letters ,iiiiiiiiiiiiiiii... are too many for one datagram"});
  EXPECT_FALSE(console.wait_for(1, 50));

  MESSAGESSL.clear();
  ASSERT_TRUE(STRTOOSC("/x ," + std::string(65498, 'T')));
  // "/x" pads to 4 bytes. The comma and 65498 letters make 65499 bytes, and one NUL pads them to
  // 65500, so the datagram totals 65504 bytes.
  OSCSENDMSG(); // "/x" and the letters fill 65,504 bytes: one datagram holds them
  EXPECT_TRUE(MESSAGESSL.empty());
  ASSERT_TRUE(console.wait_for(1));
  EXPECT_EQ(console.packets().back().bytes.size(), 65504u);
}

// A ",l" position lies within 0..1, whatever the value and the order of the range's ends.
TEST_F(SenderTest, LinearPositionsLieWithinZeroToOne) {
  struct Case {
    const char* line;
    float sent;
  };
  // The position is (v - a) / (b - a), clamped to 0..1. For example, -5 in the range 10 to -10
  // gives (-5 - 10) / (-20) = 0.75, and 1e30 in the range 0 to 10 clamps to 1.
  const Case cases[] = {
      {"/ch/01/mix/fader ,l 5 0 10", 0.5f},     {"/ch/01/mix/fader ,l -5 10 -10", 0.75f},
      {"/ch/01/mix/fader ,l 20 0 10", 1.0f},    {"/ch/01/mix/fader ,l -5 0 10", 0.0f},
      {"/ch/01/mix/fader ,l 20 10 -10", 0.0f},  {"/ch/01/mix/fader ,l -20 10 -10", 1.0f},
      {"/ch/01/mix/fader ,l 1e30 0 10", 1.0f},  {"/ch/01/preamp/trim ,l 6 -18 18", LIN2OSC(6.0f, -18.0f, 18.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const OscPacket p = send_line(c.line);
    ASSERT_EQ(p.args.size(), 1u);
    EXPECT_EQ(p.args[0], arg_f(c.sent));
  }
  EXPECT_TRUE(MESSAGESSL.empty());
}

TEST_F(SenderTest, ReadThenComputeSteps) {
  struct Case {
    std::vector<test::OscArg> current;
    const char* line;
    test::OscArg sent;
  };
  const Case cases[] = {
      {{arg_i(1)}, "/ch/01/mix/on ,t", arg_i(0)},
      {{arg_i(0)}, "/ch/01/mix/on ,t", arg_i(1)},
      {{arg_i(60)}, "/fx/1/type ,t 60", arg_i(0)},
      {{arg_i(4)}, "/x ,t 2 5", arg_i(5)},
      {{arg_f(0.5f)}, "/ch/01/mix/fader ,p 10", arg_f(0.55f)},
      {{arg_f(0.8f)}, "/ch/01/mix/fader ,p 0.5", arg_f(1.0f)},
      {{arg_f(0.75f)}, "/ch/01/mix/fader ,d -6", arg_f(LEVEL2OSC(-6.0f))},
      {{arg_f(0.75f)}, "/ch/01/mix/fader ,d 20", arg_f(1.0f)},
      {{arg_f(0.1f)}, "/ch/01/mix/fader ,d -100", arg_f(0.0f)},
      {{arg_f(0.0f)}, "/ch/01/preamp/trim ,l 6 -18 18", arg_f(LIN2OSC(6.0f, -18.0f, 18.0f))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The console is preset with the current value, so the read before each computation gets an
    // answer.
    console.set_value(GETWORD(1, c.line), c.current);
    console.clear();
    EXPECT_TRUE(STRTOOSC(c.line));
    OSCSENDMSG();
    const auto writes = console.writes();
    // Each computing line must cause exactly one write. The "d 20" and "d -100" rows show that the
    // result stays within 0..1.
    EXPECT_EQ(writes.size(), 1u);
    if (writes.size() != 1u) continue;
    EXPECT_EQ(writes[0].args, std::vector<test::OscArg>{c.sent});
    EXPECT_TRUE(MESSAGESSL.empty());
  }
  // "r" comes only from the request processors.
  console.set_value("/x", {arg_i(0)});
  COMMANDSTR = "/x";
  // The "r" step is set straight in the globals, with its bounds in TMIN and TMAX, since no text
  // line yields it.
  TYPESTR = "r";
  TMIN = 0;
  TMAX = 3;
  console.clear();
  OSCSENDMSG();
  ASSERT_EQ(console.writes().size(), 1u);
  EXPECT_EQ(console.writes()[0].args[0], arg_i(3));
}

TEST_F(SenderTest, ReadThenComputeQueriesTheBareAddressFirst) {
  console.set_value("/ch/01/mix/fader", {arg_f(0.5f)});
  send_line("/ch/01/mix/fader ,p 10");
  const auto packets = console.packets();
  ASSERT_EQ(packets.size(), 2u);
  EXPECT_EQ(packets[0].bytes, PADSTR("/ch/01/mix/fader")); // no type tag at all
  EXPECT_FALSE(packets[0].has_type_tag);
}

TEST_F(SenderTest, PercentOfZeroSendsTheReadAgain) {
  console.set_value("/ch/01/mix/fader", {arg_f(0.0f)});
  send_line("/ch/01/mix/fader ,p 10");
  const auto packets = console.packets();
  ASSERT_EQ(packets.size(), 2u);
  // With a current value of zero, the second packet is the bare read again rather than a write.
  EXPECT_EQ(packets[1].bytes, PADSTR("/ch/01/mix/fader"));
}

TEST_F(SenderTest, NoReplyToTheReadSendsNothing) {
  // The console holds no value at these addresses, so each read goes unanswered.
  for (const char* line : {"/ch/01/mix/fader ,d -6", "/ch/01/mix/on ,t", "/ch/01/mix/fader ,p 10"}) {
    SCOPED_TRACE(line);
    MESSAGESSL.clear();
    console.clear();
    EXPECT_TRUE(STRTOOSC(line));
    OSCSENDMSG();
    console.wait_for(1);
    EXPECT_TRUE(console.writes().empty()); // a fader never jumps to a value made up from zero
    // GETWORD(1, line) is the line's address word, and the error names it.
    EXPECT_EQ(MESSAGESSL, StringList{"Error: No reply from the console to " + GETWORD(1, line)});
  }
}

TEST_F(SenderTest, SendingOffPutsNothingOnTheWire) {
  SENDOSC = false;
  EXPECTEDCMD = "/before";
  ASSERT_TRUE(STRTOOSC("/ch/01/mix/on ,t"));
  OSCSENDMSG();
  // With sending off, the packet is still built, and the toggle works from a zeroed value, so it
  // builds 1.
  EXPECT_EQ(OSCCOMMANDSTR, "/ch/01/mix/on\0\0\0,i\0\0\0\0\0\x01"s); // built from the zeroed value
  EXPECTEDCMD = "/before";
  ASSERT_TRUE(STRTOOSC("/ch/01/mix/fader ,f 0.5"));
  OSCSENDMSG();
  EXPECT_EQ(OSCCOMMANDSTR, "/ch/01/mix/fader\0\0\0\0,f\0\0\x3F\0\0\0"s);
  // EXPECTEDCMD is left as it was, since nothing went out and no reply is awaited.
  EXPECT_EQ(EXPECTEDCMD, "/before"); // nothing went out, so no reply is awaited
  EXPECT_FALSE(console.wait_for(1, 100));
  EXPECT_TRUE(MESSAGESSL.empty());
}

TEST_F(SenderTest, WingNumericText) {
  FAMSTR = "Wing";
  console.set_value("/ch/1/fdr", {arg_s("-3.5")});
  COMMANDSTR = "/ch/1/fdr";
  // "w" reads the string value and adds SVALUE numerically: -3.5 + 1.5 writes "-2".
  TYPESTR = "w";
  SVALUE = "1.5";
  STYPE = "I";
  console.clear();
  OSCSENDMSG();
  ASSERT_EQ(console.writes().size(), 1u);
  EXPECT_EQ(console.writes()[0].args[0], arg_s("-2"));
  STYPE = "D";
  TYPESTR = "w";
  SVALUE = "0.25";
  console.clear();
  OSCSENDMSG();
  // The second step starts from the first write's "-2": -2 + 0.25 writes "-2.25".
  EXPECT_EQ(console.writes().at(0).args[0], arg_s("-2.25"));
}

TEST_F(SenderTest, MetersExpectTheirOwnAddress) {
  send_line("/meters ,si /meters/1 0");
  // A /meters request awaits the address given in its string argument, not "/meters". Any other
  // line awaits its own address.
  EXPECT_EQ(EXPECTEDCMD, "/meters/1");
  send_line("/ch/01/mix/on ,i 0");
  EXPECT_EQ(EXPECTEDCMD, "/ch/01/mix/on");
}

TEST_F(SenderTest, BitmapChange) {
  console.set_value("/config/mute", {arg_i(0b0101)});
  STYPE = "T";
  // Every result here is 0b0101 with at most one bit changed. "T" toggles the numbered bit: bit 1
  // gives 0b0111, and bit 2 gives 0b0001.
  EXPECT_EQ(OSCBITMAPCHANGE("/config/mute", 1, 0), 0b0111);
  EXPECT_EQ(OSCBITMAPCHANGE("/config/mute", 2, 0), 0b0001);
  STYPE = "S";
  // "S" with 0 clears the bit and with 1 sets it, while 7 leaves the bitmap as it was.
  EXPECT_EQ(OSCBITMAPCHANGE("/config/mute", 0, 0), 0b0100);
  EXPECT_EQ(OSCBITMAPCHANGE("/config/mute", 3, 1), 0b1101);
  EXPECT_EQ(OSCBITMAPCHANGE("/config/mute", 3, 7), 0b0101);
  EXPECT_EQ(OSCBITMAPCHANGE("/config/mute", 256 + 1, 1), 0b0111); // bit number taken modulo 256
  STYPE = "G";
  // "G" returns the bitmap unchanged.
  EXPECT_EQ(OSCBITMAPCHANGE("/config/mute", 0, 0), 0b0101);
  MESSAGESSL.clear();
  // An address with no reply gives nullopt and adds exactly one message.
  EXPECT_EQ(OSCBITMAPCHANGE("/config/nothing", 0, 1), std::nullopt);
  EXPECT_EQ(MESSAGESSL.size(), 1u);
}

TEST_F(SenderTest, FxType) {
  console.set_value("/fx/2/type", {arg_i(10)});
  COMMANDSTR = "/keep";
  TYPESTR = "f";
  IVALUE = 5;
  FVALUE = 0.25f;
  // Reading the effect type leaves the current message's command, types and values exactly as they
  // were.
  EXPECT_EQ(GETFXTYPE("2"), 10);
  EXPECT_EQ(COMMANDSTR, "/keep");
  EXPECT_EQ(TYPESTR, "f");
  EXPECT_EQ(IVALUE, 5);
  EXPECT_EQ(FVALUE, 0.25f);
  EXPECT_EQ(GETFXTYPE("3"), -1); // no reply: no type, not type 0
}

TEST_F(SenderTest, SendAndReceiveAsATextLine) {
  console.set_value("/ch/01/mix/fader", {arg_f(0.75f)});
  EXPECT_EQ(OSCSNDREC("/ch/01/mix/fader"), "/ch/01/mix/fader ,f 0.7500");
  // A set that gets no value back gives its line up to the type letters. A line that fails to
  // parse gives "".
  EXPECT_EQ(OSCSNDREC("/ch/01/mix/on ,i 0"), "/ch/01/mix/on ,i ");
  EXPECT_EQ(OSCSNDREC("/ch/01/mix/on ,i x"), "");
}

// Simplified Wing replies are shown as a string line, whatever the reply's own type.
TEST_F(SenderTest, SuspendedWingRepliesReadAsStrings) {
  console.set_value("/ch/01/mix/fader", {arg_f(0.75f)});
  SUSPENDMULTI = true;
  FAMSTR = "X32";
  // Suspension changes the shown type only under the "Wing" family, where the float reply reads as
  // ",s".
  EXPECT_EQ(OSCSNDREC("/ch/01/mix/fader").substr(0, 20), "/ch/01/mix/fader ,f ");
  FAMSTR = "Wing";
  EXPECT_EQ(OSCSNDREC("/ch/01/mix/fader").substr(0, 20), "/ch/01/mix/fader ,s ");
  EXPECT_EQ(OSCSNDREC("/ch/01/mix/on ,i x"), "");
}

TEST(Delay, BoundedToSixteenBits) {
  std::vector<int64_t> waits;
  set_sleeper([&](int64_t ms) { waits.push_back(ms); });
  // Waits of zero or less never sleep, and any longer wait is capped at 65535 ms.
  osc_delay_wait(-5);
  osc_delay_wait(0);
  osc_delay_wait(20);
  osc_delay_wait(1000000);
  EXPECT_EQ(waits, (std::vector<int64_t>{20, 65535}));
}

} // namespace
} // namespace cuebench
