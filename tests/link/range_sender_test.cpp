// Raw OSC lines over index ranges, against the fake console over a real loopback
// socket. The console echoes every value, as to a client that asked for updates, and
// the clock only moves when someone waits.
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/osc_range_sender.h"
#include "link/osc_receive.h"
#include "link/osctxrx.h"
#include "support/console_fixture.h"
#include "support/fake_clock.h"
#include "support/recording_view.h"

namespace cuebench {
namespace {

using test::arg_f;
using test::arg_i;
using test::FakeConsole;

class RangeSenderTest : public testing::Test {
protected:
  RangeSenderTest() { console.set_echo(true); }
  std::vector<std::string> send(const std::string& line) {
    console.clear();
    MESSAGESSL.clear();
    OSCSENDRANGEMSG(line);
    return fixture.all();
  }
  test::FakeClock clock;
  test::ConsoleFixture fixture{FakeConsole::Family::X32};
  FakeConsole& console = fixture.console;
};

TEST_F(RangeSenderTest, OneMessagePerIndexOfTheLastWord) {
  struct Case {
    const char* line;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {"/ch/##/mix/on ,i 0 1-3", {"/ch/01/mix/on ,i 0", "/ch/02/mix/on ,i 0", "/ch/03/mix/on ,i 0"}},
      {"/bus/#/mix/on ,i 1 5,3", {"/bus/5/mix/on ,i 1", "/bus/3/mix/on ,i 1"}}, // in list order
      {"/ch/##/mix/fader ,f 0.5 8-6", {}},                                     // a falling range is empty
      {"/a/###/b/# ,i 7 2", {"/a/002/b/# ,i 7"}},                              // only the longest placeholder
      {"/ch/##/mix/on ,i 0", {}},          // "0" is the range: the line keeps no value and is refused
      {"/bus/#/mix/on ,i 1 1", {"/bus/1/mix/on ,i 1"}}, // a value equal to the range stays
      {"/ch/##/mix/on ,i 1 10-11,2", {"/ch/10/mix/on ,i 1", "/ch/11/mix/on ,i 1", "/ch/02/mix/on ,i 1"}},
      {"/ch/##/mix/on ,i x 1-2", {}},                   // refused by the parser, silently
      {"/ch/01/mix/on ,i 1", {"/ch/01/mix/on ,i 1"}},   // no "#": the line as it is
      {"ch/#/mix/on ,i 1 1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(send(c.line), c.sent);
    EXPECT_TRUE(MESSAGESSL.empty());
  }
}

TEST_F(RangeSenderTest, ShortAndOddLinesAreNeverReadPast) {
  REALVALUES = true;
  for (const char* line : {"", "/", "#", "/fx/", "/fx/2", "/fx/2/pa", "/fx/2/par", "  #", "/x/# ,i 1 ", "/x/# ,s \"a b\""})
    OSCSENDRANGEMSG(line);
  SUCCEED();
}

TEST_F(RangeSenderTest, ARangeTooLargeIsRefusedAndTheOtherItemsGo) {
  EXPECT_EQ(send("/ch/##/mix/on ,i 0 1-5000,2"), std::vector<std::string>{"/ch/02/mix/on ,i 0"});
  EXPECT_EQ(MESSAGESSL, StringList{"Error: Index range 1-5000 is too large"});
}

TEST_F(RangeSenderTest, TheLoopKeepsItsItemsWhenAHandlerParsesAnotherList) {
  // Every send waits; an event handler run there may read a range list of its own.
  clock.on_wait = [](int64_t) { RANGESETUP("9"); };
  EXPECT_EQ(send("/bus/#/mix/on ,i 1 1,2,3"),
            (std::vector<std::string>{"/bus/1/mix/on ,i 1", "/bus/2/mix/on ,i 1", "/bus/3/mix/on ,i 1"}));
}

class RangeSenderFxTest : public RangeSenderTest {
protected:
  void SetUp() override {
    REALVALUES = true;
    set_receive_view(&view);
  }
  void TearDown() override { set_receive_view(nullptr); }
  // The value texts of the replies to the parameter lines, as the log shows them.
  std::vector<std::string> parameter_replies() const {
    std::vector<std::string> out;
    for (const std::string& line : view.log)
      if (line.starts_with("Recd: /fx/2/par/")) out.push_back(line.substr(line.find(",f ") + 3));
    return out;
  }
  // A set waits for nothing, so its echo is shown by a later dispatch (as the idle
  // hook's): dispatches until n parameter replies are shown, for at most 2 s.
  std::vector<std::string> parameter_replies_after_dispatch(size_t n) {
    QElapsedTimer timer;
    timer.start();
    while (parameter_replies().size() < n && timer.elapsed() < 2000 && LUDP->connected()) LUDP->CallAction();
    return parameter_replies();
  }
  test::RecordingView view;
};

TEST_F(RangeSenderFxTest, AnFxParameterLineAsksForTheSlotsTypeFirst) {
  console.set_value("/fx/2/type", {arg_i(0)}); // Hall
  const auto sent = send("/fx/2/par/01 ,f 0.5");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], "/fx/2/type ,"); // the explicit query
  EXPECT_EQ(sent[1], "/fx/2/par/01 ,f 0.5");
  EXPECT_EQ(parameter_replies_after_dispatch(1), std::vector<std::string>{"100 ms"});
}

// The parameters are asked, so each answer is shown before the next message goes out.
// (A set's echo comes only after the next message has announced the type again.)
TEST_F(RangeSenderFxTest, EveryReplyOfARangeIsShownWithTheType) {
  console.set_value("/fx/2/type", {arg_i(0)});
  console.set_value("/fx/2/par/01", {arg_f(0.5f)});
  console.set_value("/fx/2/par/02", {arg_f(0.5f)});
  const auto sent = send("/fx/2/par/0# 1-2");
  ASSERT_EQ(sent.size(), 3u); // one type query for the line
  const auto replies = parameter_replies();
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0], "100 ms");
  EXPECT_TRUE(replies[1].find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) << replies[1];
  EXPECT_EQ(FXTYPEIDX, -1); // the last reply took it
}

TEST_F(RangeSenderFxTest, NoTypeFromTheConsoleMakesUpNoText) {
  send("/fx/2/par/01 ,f 0.5");
  EXPECT_EQ(parameter_replies_after_dispatch(1), std::vector<std::string>{"0.5000"});
  REALVALUES = false;
  EXPECT_EQ(send("/fx/2/par/01 ,f 0.5"), std::vector<std::string>{"/fx/2/par/01 ,f 0.5"}); // no query then
}

} // namespace
} // namespace cuebench
