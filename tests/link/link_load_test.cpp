// The link under load and faults, driven from the console's own address and port on
// 127.0.0.1: floods of malformed and empty datagrams, a full queue, oversized packets,
// a failing socket, and a query started while the decoder runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/osc_receive.h"
#include "link/osc_sender.h"
#include "link/osc_text_line.h"
#include "link/osctxrx.h"
#include "link/udp_component.h"
#include "support/console_fixture.h"
#include "support/recording_view.h"

namespace cuebench {
namespace {

using test::arg_f;
using test::arg_i;
using test::FakeConsole;
using test::osc_bytes;

constexpr const char* FADER = "/ch/01/mix/fader";

class LinkLoad : public testing::Test {
protected:
  void SetUp() override {
    set_receive_view(&view);
    console.set_value(FADER, {arg_f(0.75f)});
  }
  // An explicit query of address; true when the console's answer was decoded.
  bool query(const std::string& address) {
    COMMANDSTR = address;
    TYPESTR.clear();
    return send_query();
  }
  size_t logged(const std::string& prefix) const {
    return static_cast<size_t>(std::count_if(view.log.begin(), view.log.end(),
                                             [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }
  // The link still sends and receives: a query gets the console's value and a set
  // reaches the console.
  void expect_link_works() {
    EXPECT_TRUE(LUDP->connected());
    FVALUE = 0.0f;
    EXPECT_TRUE(query(FADER));
    EXPECT_EQ(FVALUE, 0.75f);
    EXPECT_TRUE(UDPCONNECTED);
    console.clear();
    ASSERT_TRUE(STRTOOSC("/ch/02/mix/on ,i 1"));
    OSCSENDMSG();
    EXPECT_EQ(fixture.written(), std::vector<std::string>{"/ch/02/mix/on ,i 1"});
  }

  test::RecordingView view;
  test::ConsoleFixture fixture{FakeConsole::Family::X32};
  FakeConsole& console = fixture.console;
};

// A few thousand malformed datagrams of every kind, empty ones among them, made from a
// fixed seed.
std::vector<std::string> malformed_flood(size_t count) {
  std::mt19937 rng(11);
  auto below = [&rng](size_t n) { return static_cast<size_t>(rng() % n); };
  auto noise = [&](size_t n) {
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng() & 0xFF);
    return s;
  };
  const std::string reply = osc_bytes(FADER, {arg_f(0.25f)});
  std::vector<std::string> out;
  for (size_t k = 0; k < count; ++k) {
    switch (below(8)) {
      case 0: out.emplace_back(); break;                                          // empty
      case 1: out.push_back("#bundle" + std::string(1, '\0') + noise(below(24))); break;
      case 2: out.push_back("/" + std::string(below(40) + 1, 'x')); break;        // address never ends
      case 3: out.push_back(std::string(1, '\0') + noise(below(32))); break;      // empty address
      case 4: out.push_back(reply.substr(0, 20 + below(reply.size() - 20))); break; // cut short
      default: {
        std::string s = noise(below(64) + 1);
        if (s[0] == '/') s[0] = 'x'; // random bytes, never an address
        out.push_back(s);
      }
    }
  }
  return out;
}

TEST_F(LinkLoad, AFloodFromTheConsoleLeavesTheNextQueryItsCurrentValue) {
  console.send_to_client(malformed_flood(3000), LUDP->local_port());
  ASSERT_TRUE(query(FADER));
  EXPECT_EQ(FVALUE, 0.75f);
  EXPECT_EQ(logged("Recd: " + std::string(FADER) + " ,f 0.7500"), 1u);
  expect_link_works();
}

TEST_F(LinkLoad, EmptyDatagramsAreDroppedAndReceivingGoesOn) {
  EXPECTEDCMD = FADER;
  console.send_to_client({osc_bytes(FADER, {arg_f(0.5f)}), "", "", osc_bytes(FADER, {arg_f(0.25f)}), ""},
                         LUDP->local_port());
  LUDP->CallAction();
  EXPECT_EQ(view.log, (std::vector<std::string>{"Recd: /ch/01/mix/fader ,f 0.5000", "Recd: /ch/01/mix/fader ,f 0.2500"}));
  EXPECT_EQ(FVALUE, 0.5f); // the first float of the event
  EXPECT_EQ(LUDP->waiting(), 0u);
}

// A reply that was waiting before a query is shown, but it is never that query's answer.
TEST_F(LinkLoad, AStaleReplyIsNeverTheAnswer) {
  console.send_to_client(osc_bytes(FADER, {arg_f(0.25f)}), LUDP->local_port());
  console.set_silent(true);
  FVALUE = 0.0f;
  EXPECT_FALSE(query(FADER));
  EXPECT_EQ(FVALUE, 0.0f);
  EXPECT_EQ(logged("Recd: /ch/01/mix/fader ,f"), 1u);
  console.set_silent(false);
  EXPECT_TRUE(query(FADER));
  EXPECT_EQ(FVALUE, 0.75f);
}

TEST_F(LinkLoad, AFullQueueKeepsTheNewestAndCountsTheRestInOneLine) {
  LUDP->set_queue_limit(40);
  EXPECTEDCMD = "/n";
  std::vector<std::string> burst;
  for (int k = 0; k < 120; ++k) burst.push_back(osc_bytes("/n", {arg_i(k)}));
  console.send_to_client(burst, LUDP->local_port());
  console.settle();
  LUDP->CallAction();
  EXPECT_EQ(logged("Recd: /n "), 40u);
  EXPECT_EQ(view.log.front(), "Recd: /n ,i 80");
  ASSERT_GE(view.log.size(), 2u);
  EXPECT_EQ(view.log[view.log.size() - 2], "Recd: /n ,i 119");
  EXPECT_EQ(view.log.back(), "Error: 80 old datagrams were dropped; the link keeps 40 at most");
  EXPECT_EQ(logged("Error: "), 1u);
}

// The oversized packet of "set ch 1 name" and 65,480 letters.
TEST_F(LinkLoad, AnOversizedPacketIsRefusedAndTheLinkWorksOn) {
  ASSERT_TRUE(STRTOOSC("/ch/01/config/name ,s " + std::string(65480, 'A')));
  console.clear();
  OSCSENDMSG();
  EXPECT_EQ(OSCCOMMANDSTR.size(), 65508u);
  EXPECT_EQ(MESSAGESSL, StringList{"Error: The message of 65508 bytes is too large to send; one datagram holds at "
                                   "most 65507"});
  EXPECT_TRUE(console.packets().empty());
  expect_link_works();

  // One byte less fits one datagram and goes out whole.
  MESSAGESSL.clear();
  ASSERT_TRUE(STRTOOSC("/ch/01/config/name ,s " + std::string(65479, 'A')));
  OSCSENDMSG();
  EXPECT_TRUE(MESSAGESSL.empty());
  ASSERT_TRUE(console.wait_for(1));
  EXPECT_EQ(console.packets().back().bytes.size(), 65504u);
}

// The system's own refusal of a datagram leaves the socket with an error; a time-out
// after it must not close the socket.
TEST_F(LinkLoad, AfterASendErrorTheSocketIsStillBoundAndWorking) {
  const uint16_t port = LUDP->local_port();
  EXPECT_FALSE(LUDP->SendMessage(std::string(65508, 'x')));
  EXPECT_EQ(logged("Error: "), 1u);
  console.set_silent(true);
  EXPECT_FALSE(query(FADER)); // waits out the time-out
  console.set_silent(false);
  EXPECT_EQ(LUDP->local_port(), port);
  expect_link_works();
}

TEST_F(LinkLoad, ASocketThatCannotBeOpenedAgainLosesTheLinkVisibly) {
  LUDP->may_bind = [] { return false; };
  EXPECT_FALSE(LUDP->SendMessage(std::string(65508, 'x')));
  EXPECT_FALSE(LUDP->connected());
  EXPECT_FALSE(UDPCONNECTED);
  EXPECT_EQ(view.links_lost, 1);
  ASSERT_FALSE(view.log.empty());
  EXPECT_EQ(view.log.back(), "Error: The link to the console was lost");
}

// A click handled inside the decoder's event pump sends a query of its own.
TEST_F(LinkLoad, AQueryStartedWhileTheDecoderRunsGetsItsOwnAnswer) {
  console.set_value("/ch/02/mix/fader", {arg_f(0.25f)});
  bool inner_answered = false;
  float inner_value = -1.0f;
  view.during_pump = [&] {
    inner_answered = query("/ch/02/mix/fader");
    inner_value = FVALUE;
  };
  EXPECT_TRUE(query(FADER));
  EXPECT_EQ(FVALUE, 0.75f); // its own answer, not the inner one
  EXPECT_EQ(COMMANDSTR, FADER);
  EXPECT_TRUE(inner_answered);
  EXPECT_EQ(inner_value, 0.25f);
  // Nothing of it is left to come back later as an unasked reply.
  view.log.clear();
  LUDP->dispatch_arrived();
  EXPECT_TRUE(view.log.empty());
}

TEST_F(LinkLoad, AReadThenComputeTypeStartedWhileTheDecoderRunsNeverStepsAStaleValue) {
  console.set_value("/ch/02/mix/on", {arg_i(0)});
  view.during_pump = [&] {
    ASSERT_TRUE(STRTOOSC("/ch/02/mix/on ,t"));
    OSCSENDMSG();
  };
  EXPECT_TRUE(query(FADER));
  EXPECT_EQ(console.value("/ch/02/mix/on"), std::vector<test::OscArg>{arg_i(1)});
  EXPECT_TRUE(MESSAGESSL.empty());
}

// No console answers a set, so a set never waits for a datagram; one that comes later
// (here an echo, as a console sends to a client that asked for updates) is decoded by
// the next dispatch. A query waits for its answer.
TEST_F(LinkLoad, ASetDispatchesOnlyWhatHasArrivedAndAQueryWaitsForItsAnswer) {
  console.set_echo(true);
  console.set_reply_delay_ms(150);
  LUDP->set_timeout(2000);
  ASSERT_TRUE(STRTOOSC("/ch/02/mix/on ,i 1"));
  OSCSENDMSG();
  EXPECT_TRUE(view.log.empty());
  while (view.log.empty() && LUDP->connected()) LUDP->CallAction();
  EXPECT_EQ(view.log, std::vector<std::string>{"Recd: /ch/02/mix/on ,i 1"});
  EXPECT_TRUE(query(FADER));
  EXPECT_EQ(FVALUE, 0.75f);
}

// The node query "/node ,s path" carries an argument, so only the sender's own word
// (send_query) tells that it expects an answer: then it waits for it; sent as a
// plain message it waits for nothing, and the answer comes with the next dispatch.
TEST_F(LinkLoad, AQueryWithAnArgumentWaitsForItsAnswerWhenSentAsAQuery) {
  const std::string node = "/ch/01/mix ON -10.0 ON +0 OFF -oo";
  console.set_node("ch/01/mix", node);
  console.set_reply_delay_ms(150);
  LUDP->set_timeout(2000);
  ASSERT_TRUE(STRTOOSC("/node ,s ch/01/mix"));
  EXPECT_TRUE(send_query());
  EXPECT_EQ(VALUESTR, node + "\n");
  EXPECT_EQ(view.log, std::vector<std::string>{"Recd: /node ,s " + node + "\n"});

  view.log.clear();
  ASSERT_TRUE(STRTOOSC("/node ,s ch/01/mix"));
  OSCSENDMSG();
  EXPECT_TRUE(view.log.empty());
  while (view.log.empty() && LUDP->connected()) LUDP->CallAction();
  EXPECT_EQ(view.log.size(), 1u);
}

// A late echo of an earlier set is decoded while a read-then-compute type waits for
// its read; the line about the missing answer still names the parameter it asked.
TEST_F(LinkLoad, AReadWithoutAnswerNamesItsOwnParameterAfterALateReply) {
  console.set_echo(true);
  LUDP->set_timeout(test::ANSWER_TIMEOUT_MS);
  ASSERT_TRUE(STRTOOSC("/ch/02/mix/on ,i 1"));
  OSCSENDMSG();
  console.settle();
  ASSERT_TRUE(STRTOOSC("/ch/09/mix/on ,t"));
  OSCSENDMSG();
  EXPECT_EQ(MESSAGESSL, StringList{"Error: No reply from the console to /ch/09/mix/on"});
  EXPECT_EQ(COMMANDSTR, "/ch/09/mix/on");
  EXPECT_EQ(fixture.written(), std::vector<std::string>{"/ch/02/mix/on ,i 1"}); // nothing made up from nothing
}

} // namespace
} // namespace cuebench
