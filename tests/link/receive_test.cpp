// The receive decoder: datagrams into the current message and the log.
#include <gtest/gtest.h>

#include <string>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_codec.h"
#include "link/osc_connect.h"
#include "link/osc_receive.h"
#include "link/osc_sender.h"
#include "link/osctxrx.h"
#include "link/udp_component.h"
#include "support/answer_timeout.h"
#include "support/fake_console.h"
#include "support/recording_view.h"

namespace cuebench {

// Statuses print by name in a failed expectation.
void PrintTo(DecodeStatus status, std::ostream* os) { *os << decode_status_name(status); }

namespace {

using namespace std::string_literals;
using test::arg_f;
using test::arg_i;
using test::arg_s;
using test::osc_bytes;

// Routes the decoder's log lines and shown fields into a RecordingView, so each test can check
// what a user would see.
class ReceiveTest : public testing::Test {
protected:
  void SetUp() override { set_receive_view(&view); }
  DecodeStatus decode(const std::string& bytes) {
    begin_receive_event();
    return decode_datagram(bytes);
  }
  test::RecordingView view;
};

// The address equals EXPECTEDCMD, so the reply is decoded into the current message and marks the
// link connected. The view shows the type letters with their leading comma, while TYPESTR holds
// them without it.
TEST_F(ReceiveTest, ExpectedReplyIsDecoded) {
  EXPECTEDCMD = "/ch/01/mix/fader";
  decode(osc_bytes("/ch/01/mix/fader", {arg_f(0.75f)}));
  EXPECT_TRUE(UDPCONNECTED);
  EXPECT_EQ(COMMANDSTR, "/ch/01/mix/fader");
  EXPECT_EQ(TYPESTR, "f");
  EXPECT_EQ(FVALUE, 0.75f);
  EXPECT_EQ(VALUESTR, "0.7500");
  EXPECT_EQ(view.log, std::vector<std::string>{"Recd: /ch/01/mix/fader ,f 0.7500"});
  EXPECT_EQ(view.command, "/ch/01/mix/fader");
  EXPECT_EQ(view.types, ",f");
  EXPECT_EQ(view.values, "0.7500");
}

// VALUESTR depends on the family and on SUSPENDMULTI. Unsuspended under "Wing", a single value is
// bracketed. Suspended, a string followed by two values shows only the string, but a string with
// one float shows both. Under "X32", every value is listed, with four decimals for floats.
TEST_F(ReceiveTest, ValueTexts) {
  struct Case {
    std::string bytes;
    std::string family;
    bool suspend;
    std::string values;
  };
  const Case cases[] = {
      {osc_bytes("/a", {arg_f(0.75f)}), "Wing", false, "[0.7500]"},
      {osc_bytes("/a", {arg_i(3)}), "Wing", false, "[3]"},
      {osc_bytes("/a", {arg_s("x"), arg_f(1), arg_f(2)}), "Wing", true, "x"},
      {osc_bytes("/a", {arg_s("x"), arg_f(1), arg_i(2)}), "Wing", true, "x"},
      {osc_bytes("/a", {arg_s("x"), arg_f(1)}), "Wing", true, "x 1.0000"},
      {osc_bytes("/a", {arg_s("x"), arg_f(1), arg_i(2)}), "X32", false, "x 1.0000 2"},
      {osc_bytes("/a", {arg_s("a~b")}), "X32", false, "a~b"},
      {osc_bytes("/a", {arg_f(-0.5f), arg_i(-7)}), "X32", false, "-0.5000 -7"},
      {osc_bytes("/a", {arg_f(123456.78125f)}), "X32", false, "123456.7812"},
  };
  for (const Case& c : cases) {
    // The trace names the bytes, the family and "plain" when suspended, so a failing row can be
    // told apart.
    SCOPED_TRACE(testing::PrintToString(c.bytes) + " " + c.family + (c.suspend ? " plain" : ""));
    // These globals persist across iterations, so each row sets all three.
    FAMSTR = c.family;
    SUSPENDMULTI = c.suspend;
    EXPECTEDCMD = "/a";
    decode(c.bytes);
    EXPECT_EQ(VALUESTR, c.values);
  }
}

// A reply to an address other than the awaited one is logged up to its type letters, but its
// values reach neither FVALUE nor VALUESTR.
TEST_F(ReceiveTest, OtherAddressesAreShownButNotDecoded) {
  EXPECTEDCMD = "/ch/01/mix/fader";
  decode(osc_bytes("/ch/02/mix/fader", {arg_f(0.5f)}));
  EXPECT_EQ(FVALUE, 0.0f);
  EXPECT_EQ(VALUESTR, "");
  EXPECT_EQ(view.log.back(), "Recd: /ch/02/mix/fader ,f ");
}

// Within one event, the first integer and first float stay from the first datagram. SVALUE comes
// from the second datagram, since the first had no string, and VALUESTR shows only the last
// datagram.
TEST_F(ReceiveTest, FirstArgumentOfEachKindPerEvent) {
  EXPECTEDCMD = "/a";
  begin_receive_event();
  decode_datagram(osc_bytes("/a", {arg_i(1), arg_f(0.25f)}));
  decode_datagram(osc_bytes("/a", {arg_i(2), arg_s("two")}));
  EXPECT_EQ(IVALUE, 1);
  EXPECT_EQ(FVALUE, 0.25f);
  EXPECT_EQ(SVALUE, "two");
  EXPECT_EQ(VALUESTR, "2 two");
}

// A reply address without a leading slash is given one, so "node" matches the awaited "/node".
TEST_F(ReceiveTest, NodeRepliesGetTheirSlash) {
  EXPECTEDCMD = "/node";
  decode(osc_bytes("node", {arg_s("/ch/01/mix ON -10.0 OFF")}));
  EXPECT_EQ(COMMANDSTR, "/node");
  EXPECT_EQ(SVALUE, "/ch/01/mix ON -10.0 OFF");
}

// Under a matching family, the identity reply's third and fourth strings become the mixer and
// version.
TEST_F(ReceiveTest, IdentityReplies) {
  const std::string xair = osc_bytes("/info", {arg_s("V0.04"), arg_s("XR18-5E-91-7A"), arg_s("XR18"), arg_s("1.17")});
  FAMSTR = "X-Air";
  EXPECTEDCMD = "/info";
  decode(xair);
  EXPECT_EQ(MIXERSTR, "XR18");
  EXPECT_EQ(VERSTR, "1.17");
  // The raw text with NULs as blanks, then the decoded strings.
  EXPECT_EQ(VALUESTR, "V0.04   XR18-5E-91-7A   XR18    1.17     V0.04 XR18-5E-91-7A XR18 1.17");
  // Under another family, the same reply sets no mixer.
  MIXERSTR = "";
  FAMSTR = "X32";
  decode(xair);
  EXPECT_EQ(MIXERSTR, "");
  // The stored mixer name need not be the reply's text verbatim: this third string is stored
  // shortened.
  decode(osc_bytes("/info", {arg_s("V2.07"), arg_s("osc-server"), arg_s("M32C"), arg_s("4.06")}));
  EXPECT_EQ(MIXERSTR, "M32");

  FAMSTR = "Wing";
  EXPECTEDCMD = "/?";
  decode(osc_bytes("/*", {arg_s("WING,127.0.0.1,PGM,ngc-full,S123,3.0.5")}));
  EXPECT_EQ(EXPECTEDCMD, "/*");
  EXPECT_EQ(MIXERSTR, "Wing");
  EXPECT_EQ(SVALUE, "WING,127.0.0.1,PGM,ngc-full,S123,3.0.5");
}

TEST_F(ReceiveTest, LogFormats) {
  EXPECTEDCMD = "/a";
  // Format 1 logs the raw bytes as text with "~" for each NUL, and format 2 logs them as hex
  // bytes. Both add a "Value:" line.
  view.format = 1;
  decode(osc_bytes("/a", {arg_i(1)}));
  EXPECT_EQ(view.log, (std::vector<std::string>{"Recd: /a~~,i~~~~~" "\x01", "Value: 1"}));
  view.log.clear();
  view.format = 2;
  decode(osc_bytes("/a", {arg_i(1)}));
  EXPECT_EQ(view.log, (std::vector<std::string>{"Recd: 2F 61 00 00 2C 69 00 00 00 00 00 01", "Value: 1"}));
}

TEST_F(ReceiveTest, ChatEchoesOnce) {
  // The first decoded reply is echoed to the chat and clears CHATMODE, which is why the second
  // reply is not echoed.
  CHATMODE = true;
  EXPECTEDCMD = "/a";
  decode(osc_bytes("/a", {arg_i(5)}));
  decode(osc_bytes("/a", {arg_i(6)}));
  EXPECT_EQ(view.chat, std::vector<std::string>{"Value returned is: 5"});
  EXPECT_FALSE(CHATMODE);
}

// Malformed datagrams never crash, never read past the end, never leave garbage.
TEST_F(ReceiveTest, MalformedDatagrams) {
  EXPECTEDCMD = "/a";
  const std::string cases[] = {
      ""s,
      "/a"s,                                   // unterminated address
      "/a\0\0"s,                               // no type tag
      "/a\0\0,i\0\0"s,                         // integer missing
      "/a\0\0,i\0\0\0\0"s,                     // integer cut short
      "/a\0\0,f"s,                             // unterminated type tag
      "/a\0\0,s\0\0abc"s,                      // unterminated string
      "/a\0\0,q\0\0\0\0\0\x01"s,               // unknown type letter
      "/a\0\0,bi\0\0\0\0\x10xy\0\0"s,            // blob longer than the datagram
      "#bundle\0\0\0\0\0\0\0\0\x01\0\0\0\x08/a\0\0,\0\0\0"s,
      "abc\0"s,                                // no slash
      "\0\0\0\0"s,
  };
  // Each row begins a new event, so every row alone must leave all four current-value fields at
  // their defaults.
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    decode(bytes);
    EXPECT_EQ(IVALUE, 0);
    EXPECT_EQ(FVALUE, 0.0f);
    EXPECT_EQ(SVALUE, "");
    EXPECT_EQ(VALUESTR, "");
  }
  // A blob is skipped and what follows it is still read.
  decode("/a\0\0,bi\0\0\0\0\x02xy\0\0\0\0\0\x07"s);
  EXPECT_EQ(IVALUE, 7);
  // An identity reply without a type tag shows its text.
  FAMSTR = "X-Air";
  EXPECTEDCMD = "/info";
  // With no type tag, the identity strings are still read from the raw text.
  decode("/info\0\0\0XR18\0\0\0\0" "1.17\0\0\0\0"s);
  EXPECT_EQ(MIXERSTR, "XR18");
  EXPECT_EQ(VERSTR, "1.17");
}

// Every datagram gets a status: accepted, or the first fault the decoder met.
TEST_F(ReceiveTest, TheDecoderSaysWhatItDid) {
  struct Case {
    std::string bytes;
    DecodeStatus status;
    bool dropped; // refused for its address: the current message keeps no part of it
  };
  using enum DecodeStatus;
  // The rows that set dropped are the faults in or before the address: empty, unterminated
  // address, no leading slash and bundles. Faults after the address keep the address.
  const Case cases[] = {
      {osc_bytes("/a", {arg_i(1), arg_f(0.5f), arg_s("x")}), accepted, false},
      {"/a\0\0"s, accepted, false},                                  // no type tag, as "/info" may come
      {"/a\0\0,\0\0\0"s, accepted, false},                           // no values
      {osc_bytes("node", {arg_s("/ch/01 ON")}), accepted, false},
      {"/a\0\0,bi\0\0\0\0\x02xy\0\0\0\0\0\x07"s, accepted, false},        // a blob stepped over
      {"/a\0\0,TFNI[]\0"s, accepted, false},                          // letters without data
      {""s, empty, true},
      {"/a"s, no_terminator, true},                                 // the address
      {"\0\0\0\0"s, no_address, true},
      {"abc\0"s, no_address, true},
      {"#bundle\0\0\0\0\0\0\0\0\x01\0\0\0\x08/a\0\0,\0\0\0"s, bundle, true},
      {"/a\0\0,f"s, no_terminator, false},                          // the type tag
      {"/a\0\0,s\0\0abc"s, no_terminator, false},                   // a string argument
      {"/a\0\0,iS\0" "\0\0\0\x01" "sym"s, no_terminator, false},     // a symbol
      {"/a\0\0,i\0\0"s, truncated, false},
      {"/a\0\0,i\0\0\0\0"s, truncated, false},
      {"/a\0\0,ih\0\0\0\0\0\x01\0\0\0\0"s, truncated, false},     // half a 64-bit value
      {"/a\0\0,bi\0\0\0\0\x10xy\0\0"s, truncated, false},            // blob longer than the rest
      {"/a\0\0,b\0\0\0\0\0\x10xy\0\0"s, truncated, false},            // the same, as the last argument
      {"/a\0\0,b\0\0\0\0\0\x02xy\0\0"s, accepted, false},             // a last blob that fits
      {"/a\0\0,q\0\0\0\0\0\x01"s, unknown_letter, false},
  };
  EXPECTEDCMD = "/a";
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    // decode and parse_datagram must report the same status for every row, so the reading they
    // share is checked from both sides.
    EXPECT_EQ(decode(c.bytes), c.status);
    EXPECT_EQ(COMMANDSTR.empty(), c.dropped);
    // A fresh record for each row, so a dropped row's empty address cannot come from an earlier
    // row.
    OscDatagram d;
    EXPECT_EQ(parse_datagram(c.bytes, d), c.status);
    EXPECT_EQ(d.address.empty(), c.dropped);
  }
}

// A fault after the address ends the reading there; what came before it still counts.
TEST_F(ReceiveTest, ValuesBeforeAFaultStillCount) {
  EXPECTEDCMD = "/a";
  // The unknown "q" stops the reading, so the integer 7 before it counts and the float after it is
  // never read. The log still shows all the type letters.
  EXPECT_EQ(decode("/a\0\0,iqf\0\0\0\0" "\0\0\0\x07" "\0\0\0\0"s), DecodeStatus::unknown_letter);
  EXPECT_EQ(IVALUE, 7);
  EXPECT_EQ(VALUESTR, "7");
  EXPECT_EQ(view.log.back(), "Recd: /a ,iqf 7");
}

TEST_F(ReceiveTest, OverTheSocketWithTheWaits) {
  test::FakeConsole console(test::FakeConsole::Family::X32);
  // DTIME 0 removes the delay between sends, and the timeout bounds how long OSCSENDMSG waits for
  // the reply.
  DTIME = 0;
  LUDP->set_timeout(test::ANSWER_TIMEOUT_MS);
  ASSERT_TRUE(LUDP->Connect("127.0.0.1", console.port()));
  console.set_value("/ch/01/mix/fader", {arg_f(0.75f)});
  COMMANDSTR = "/ch/01/mix/fader";
  // An empty TYPESTR makes OSCSENDMSG send a read of COMMANDSTR and wait for its answer.
  TYPESTR = "";
  OSCSENDMSG();
  EXPECT_EQ(FVALUE, 0.75f);
  EXPECT_EQ(view.log, std::vector<std::string>{"Recd: /ch/01/mix/fader ,f 0.7500"});
  // A nonzero pump count shows that the wait dispatched events while it waited.
  EXPECT_GE(view.pumps, 1);
}

TEST_F(ReceiveTest, SocketErrorsGoToTheLog) {
  // LTOSCERROR logs the socket text behind "Error: ".
  LTOSCERROR("Connection refused");
  EXPECT_EQ(view.log, std::vector<std::string>{"Error: Connection refused"});
}

// A reply that misses the wait is decoded by the next dispatch, not lost.
TEST_F(ReceiveTest, ALateReplyIsTakenByTheNextDispatch) {
  test::FakeConsole console(test::FakeConsole::Family::X32);
  // The 150 ms reply delay outlasts the 20 ms wait, so the send returns with an empty log.
  console.set_reply_delay_ms(150);
  DTIME = 0;
  LUDP->set_timeout(20);
  ASSERT_TRUE(LUDP->Connect("127.0.0.1", console.port()));
  console.set_value("/ch/01/mix/fader", {arg_f(0.5f)});
  COMMANDSTR = "/ch/01/mix/fader";
  TYPESTR = "";
  OSCSENDMSG();
  EXPECT_TRUE(view.log.empty());
  // A longer timeout lets the next dispatch receive the late datagram and decode it as the awaited
  // reply.
  LUDP->set_timeout(2000);
  LUDP->CallAction();
  EXPECT_EQ(view.log, std::vector<std::string>{"Recd: /ch/01/mix/fader ,f 0.5000"});
  EXPECT_EQ(FVALUE, 0.5f);
}

TEST(Connect, ConnectSearchAndDisconnect) {
  test::FakeConsole console(test::FakeConsole::Family::XAir, "XR16", "1.22");
  DTIME = 0;
  LUDP->set_timeout(test::ANSWER_TIMEOUT_MS);
  FAMSTR = "X-Air";
  // Connecting sends the identity query "/info" with an empty type tag, and the reply's strings
  // fill the mixer and version.
  OSCCONNECT("127.0.0.1", console.port_text());
  EXPECT_TRUE(UDPCONNECTED);
  EXPECT_EQ(MIXERSTR, "XR16");
  EXPECT_EQ(VERSTR, "1.22");
  ASSERT_TRUE(console.wait_for(1));
  EXPECT_EQ(console.packets()[0].bytes, "/info\0\0\0,\0\0\0"s);

  MESSAGESSL.clear();
  OSCDISCONNECT();
  EXPECT_FALSE(UDPCONNECTED);
  EXPECT_EQ(MESSAGESSL, StringList{"Disconnected"});

  // The search's broadcast address is the loopback address in tests.
  ASSERT_EQ(BROADCASTADDR, "127.0.0.1");
  // The search returns the address that answered and leaves the link connected.
  EXPECT_EQ(OSCSEARCH(console.port_text()), "127.0.0.1");
  EXPECT_TRUE(UDPCONNECTED);
}

TEST(Connect, NobodyAnswers) {
  test::FakeConsole console;
  console.set_silent(true);
  DTIME = 0;
  LUDP->set_timeout(30);
  // The connect attempt must clear a flag left set, so a silent address ends up disconnected.
  UDPCONNECTED = true; // an earlier connection must not make a dead address look connected
  OSCCONNECT("127.0.0.1", console.port_text());
  EXPECT_FALSE(UDPCONNECTED);
  UDPCONNECTED = true;
  EXPECT_EQ(OSCSEARCH(console.port_text()), "");
  EXPECT_FALSE(UDPCONNECTED);
  // A non-numeric port and one beyond 65535 are both refused with EConvertError.
  EXPECT_THROW(OSCCONNECT("127.0.0.1", "x10023"), EConvertError);
  EXPECT_THROW(OSCCONNECT("127.0.0.1", "70000"), EConvertError);
}

TEST(Connect, WingSearchNeedsTheStarReply) {
  test::FakeConsole wing(test::FakeConsole::Family::Wing);
  DTIME = 0;
  LUDP->set_timeout(200);
  FAMSTR = "Wing";
  // The Wing's query on another port is "/info", which the Wing does not answer.
  EXPECT_EQ(OSCSEARCH(wing.port_text()), "");
  // identity_query picks "/?" for port "2223" and "/info" for any other port shown.
  EXPECT_EQ(identity_query("2223"), "/?");
  EXPECT_EQ(identity_query("10023"), "/info");
}

TEST(Connect, WhichReplyMarksAFoundConsole) {
  struct Case {
    const char* port;
    const char* address;
    bool found;
  };
  const Case cases[] = {
      {"2223", "/*", true},       {"2223", "/", false},      {"2223", "/*x", false},
      {"2223", "/info", false},   {"10023", "/info", true},  {"10024", "/infox", true},
      {"10023", "/inf", false},   {"10023", "/*", false},    {"10023", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.port) + " " + c.address);
    EXPECT_EQ(identity_reply_found(c.port, c.address), c.found);
  }
}

TEST(Connect, SearchWithABadPortStillStartsDisconnected) {
  UDPCONNECTED = true;
  COMMANDSTR = "/old";
  // The port is refused only after the link is marked disconnected and COMMANDSTR is set to the
  // identity address, as the checks below show.
  EXPECT_THROW(OSCSEARCH("x10023"), EConvertError);
  EXPECT_FALSE(UDPCONNECTED);
  EXPECT_EQ(COMMANDSTR, "/info");
}

// Only the console's own datagrams count; a stranger changes nothing.
TEST(Connect, DatagramsFromOthersAreDropped) {
  test::FakeConsole console;
  test::FakeConsole stranger;
  DTIME = 0;
  LUDP->set_timeout(test::ANSWER_TIMEOUT_MS);
  OSCCONNECT("127.0.0.1", console.port_text());
  ASSERT_TRUE(UDPCONNECTED);
  UDPCONNECTED = false;
  EXPECTEDCMD = "/ch/01/mix/fader";
  const int64_t dropped = LUDP->dropped_from_strangers();
  // The stranger sends a datagram at the awaited address. It is counted by the component and never
  // decoded, so neither the flag nor FVALUE changes.
  stranger.send_to_client(osc_bytes("/ch/01/mix/fader", {arg_f(0.25f)}), LUDP->local_port());
  LUDP->CallAction();
  EXPECT_FALSE(UDPCONNECTED);
  EXPECT_EQ(FVALUE, 0.0f);
  EXPECT_EQ(LUDP->dropped_from_strangers(), dropped + 1); // counted by the component, never decoded
  console.send_to_client(osc_bytes("/ch/01/mix/fader", {arg_f(0.5f)}), LUDP->local_port());
  LUDP->CallAction();
  EXPECT_TRUE(UDPCONNECTED);
  EXPECT_EQ(FVALUE, 0.5f);
  // The console's own datagram leaves the stranger count where it was.
  EXPECT_EQ(LUDP->dropped_from_strangers(), dropped + 1);
}

} // namespace
} // namespace cuebench
