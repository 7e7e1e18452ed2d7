// USB recorder and SD-card recorder settings.
#include <gtest/gtest.h>

#include "language/interpreter.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osctxrx.h"
#include "model/recorder_requests.h"
#include "model/reply_text.h"
#include "support/console_fixture.h"

namespace cuebench {
namespace {

using test::arg_i;
using test::ConsoleFixture;
using test::FakeConsole;
using test::run_line_cases;
using test::run_step_cases;

// Requests that only read: exactly these queries go out, nothing is written.
void expect_queries(ConsoleFixture& f, const char* line, const std::vector<std::string>& queries) {
  // Clearing first means only this line's traffic is compared.
  SCOPED_TRACE(line);
  f.console.clear();
  RUNTIDBITCMD(line);
  // f.all() holds reads and writes, so any write, or any query beyond the listed ones, fails the
  // comparison.
  EXPECT_EQ(f.all(), queries);
}

// The message list expected when a value word is refused. It is given as the third field of a line
// case.
const StringList incorrect = {"Incorrect value"};

// Mode words map 32x32, 16x16, 32x8, 8x32, 8x8 and 2x2 to 0 through 5. Gain results fit a -6 to
// +24 dB span, where 10 dB gives (10 + 6) / 30 = 0.5333. Values below or above the span are
// clamped to 0 or 1. A refused auto word writes nothing and reports. Unknown or read-only words,
// and a toggle of gain, send nothing.
TEST(RecorderRequests, UsbX32) {
  ConsoleFixture f(FakeConsole::Family::X32);
  run_line_cases(f, {
      {"set usb mode 8x8", {"/-prefs/card/USBmode ,i 4"}},
      {"set usb interface 32 x8", {"/-prefs/card/USBmode ,i 2"}},
      {"set usb mode 32 in 8 out", {"/-prefs/card/USBmode ,i 2"}},
      {"set usb mode 32x32", {"/-prefs/card/USBmode ,i 0"}},
      {"set usb mode 8x32", {"/-prefs/card/USBmode ,i 3"}},
      {"set usb mode 16x16", {"/-prefs/card/USBmode ,i 1"}},
      {"set usb mode 2x2", {"/-prefs/card/USBmode ,i 5"}},
      {"set usb mode wide", {"/-prefs/card/USBmode ,i 0"}}, // mode words keep their 0
      {"set usb left 10", {"/config/tape/gainL ,f 0.53333336"}},
      {"set usb right gain 24", {"/config/tape/gainR ,f 1"}},
      {"set usb left -20", {"/config/tape/gainL ,f 0"}}, // -6 dB at most, not a mirrored +8
      {"set usb left 40", {"/config/tape/gainL ,f 1"}},
      {"set usb auto folder", {"/config/tape/autoplay ,i 1"}},
      {"set usb auto single", {"/config/tape/autoplay ,i 0"}},
      {"set usb auto on", {"/config/tape/autoplay ,i 1"}},
      {"set usb auto sometimes", {}, incorrect},
      {"set usb remaining 5", {}},
      {"set usb elapsed 5", {}},
      {"set usb widget 5", {}},
      {"toggle usb left", {}},
  });
  // A gain that is not a number throws instead of being refused with a message.
  EXPECT_THROW(RUNTIDBITCMD("set usb left loud"), EConvertError);
  expect_queries(f, "get usb remaining", {"/-stat/tape/rtime ,"});
  expect_queries(f, "get usb file", {"/-stat/tape/file ,"});
  expect_queries(f, "get usb elapsed", {"/-stat/tape/etime ,"});
  expect_queries(f, "get usb left", {"/config/tape/gainL ,"});
}

// On X-Air the tape gains send nothing. The auto setting goes to /-prefs/playnext instead of
// /config/tape/autoplay. The USB mode uses the same address and value as on X32.
TEST(RecorderRequests, UsbXAir) {
  ConsoleFixture f(FakeConsole::Family::XAir);
  run_line_cases(f, {
      {"set usb left 10", {}},
      {"set usb right 10", {}},
      {"set usb auto folder", {"/-prefs/playnext ,i 1"}},
      {"set usb mode 8x8", {"/-prefs/card/USBmode ,i 4"}},
  });
}

// Increase and decrease walk a setting's values and wrap, whatever range came before.
TEST(RecorderRequests, StepsWalkTheValues) {
  // Each case gives the line, the address, the stored value and the value written. Wrapping shows
  // the ranges: USB mode runs 0 to 5 (5 increases to 0), state and session span end at 3, and SD
  // tracks decrease from 0 to 2.
  ConsoleFixture f(FakeConsole::Family::X32);
  run_step_cases(f, {
      {"increase usb mode", "/-prefs/card/USBmode", 4, 5},
      {"increase usb mode", "/-prefs/card/USBmode", 5, 0},
      {"decrease usb mode", "/-prefs/card/USBmode", 0, 5},
      {"toggle usb auto", "/config/tape/autoplay", 1, 0},
      {"toggle xlive state", "/-stat/urec/state", 2, 3},
      {"toggle xlive state", "/-stat/urec/state", 3, 0},
      {"increase xlive session span", "/-urec/sessionspan", 3, 0},
      {"toggle xlive session rate", "/-urec/srate", 1, 0},
      {"decrease xlive sd record", "/-prefs/card/URECtracks", 0, 2},
      {"toggle xlive routing", "/-prefs/card/URECrout", 2, 0},
      {"toggle xlive playback", "/-prefs/card/URECplayb", 0, 1},
  });
}

// The state words stop, pause (or pp), play and record give 0 to 3, and both "xlive" and "x-live"
// are accepted. Rate 48 is 0 and 44 is 1. SD card numbers count from 1 but are sent from 0, so
// card 2 sends 1. SD record 16 sends 1 and 8 sends 2, while 64 is refused. Session names use a
// three-digit number, so 2 becomes 002.
TEST(RecorderRequests, XliveSettings) {
  ConsoleFixture f(FakeConsole::Family::X32);
  run_line_cases(f, {
      {"set xlive state record", {"/-stat/urec/state ,i 3"}},
      {"set xlive state play", {"/-stat/urec/state ,i 2"}},
      {"set xlive state pause", {"/-stat/urec/state ,i 1"}},
      {"set xlive state stop", {"/-stat/urec/state ,i 0"}},
      {"set x-live state pp", {"/-stat/urec/state ,i 1"}},
      {"set xlive state go", {}, incorrect}, // not a stop
      {"set xlive state", {}, incorrect},
      {"set xlive usb-mode 8x8", {"/-prefs/card/USBmode ,i 4"}},
      {"set xlive interface 32 x8", {"/-prefs/card/USBmode ,i 2"}},
      {"set xlive session sample rate 44", {"/-urec/srate ,i 1"}},
      {"set xlive session rate 48", {"/-urec/srate ,i 0"}},
      {"set xlive session span jump", {"/-urec/sessionspan ,i 3"}},
      {"set xlive session span none", {"/-urec/sessionspan ,i 0"}},
      {"set xlive session span 2", {"/-urec/sessionspan ,i 2"}},
      {"set xlive session span maybe", {}, incorrect},
      {"set xlive session 2 name Encore", {"/-urec/session/002/name ,s Encore"}},
      {"set xlive session 12 name \"Live at the Hall\"", {"/-urec/session/012/name ,s Live at the Hall"}},
      {"set xlive session number 3", {"/-action/selsession ,i 3"}},
      {"set xlive sd card 2", {"/-prefs/card/URECsdsel ,i 1"}},
      {"set xlive sd record 16", {"/-prefs/card/URECtracks ,i 1"}},
      {"set xlive sd record 64", {}, incorrect},
      {"set xlive sd-record 8-ch", {"/-prefs/card/URECtracks ,i 2"}},
      {"set xlive sd-record 8", {"/-prefs/card/URECtracks ,i 2"}},
      {"set xlive sd-card 1", {"/-prefs/card/URECsdsel ,i 0"}},
      {"set xlive routing playback", {"/-prefs/card/URECrout ,i 1"}},
      {"set xlive channel routing automatic", {"/-prefs/card/URECrout ,i 2"}},
      {"set xlive playback usb", {"/-prefs/card/URECplayb ,i 1"}},
      {"set xlive error", {"/-urec/errormessage ,i 0"}},
      {"set xlive widget 1", {}},
  });
}

TEST(RecorderRequests, XliveTimes) {
  ConsoleFixture f(FakeConsole::Family::X32);
  run_line_cases(f, {
      {"set xlive position 1.5", {"/-stat/urec/etime ,i 1500"}},
      {"set xlive position 1.5 seconds", {"/-stat/urec/etime ,i 1500"}},
      {"set xlive elapsed 2000", {"/-stat/urec/etime ,i 2000"}},
      {"set xlive position at 0.25", {"/-stat/urec/etime ,i 250"}},
      {"set xlive marker 4 time 12.25", {"/-urec/marker/004/time ,i 12250"}},
      {"set xlive marker 4 time 300", {"/-urec/marker/004/time ,i 300"}},
      // Times that do not fit 32 bits are refused, not wrapped.
      {"set xlive position 3000000000", {}, incorrect},
      {"set xlive position 2147483.648", {}, incorrect},
      {"set xlive marker 1 time 99999999999.5", {}, incorrect},
  });
  // A word that is not a time, or a get or toggle of the position, only reads the position.
  expect_queries(f, "set xlive position soon", {"/-stat/urec/etime ,"});
  expect_queries(f, "get xlive position", {"/-stat/urec/etime ,"});
  expect_queries(f, "toggle xlive position", {"/-stat/urec/etime ,"});
  expect_queries(f, "get xlive marker 4 time", {"/-urec/marker/004/time ,"});
  // Steps use the same time rules. From 1000, an increase of 200 gives 1200. From that 1200, a
  // decrease of 0.5 s takes 500 ms off to give 700.
  f.console.set_value("/-stat/urec/etime", {arg_i(1000)});
  f.console.clear();
  RUNTIDBITCMD("increase xlive position 200");
  EXPECT_EQ(f.written(), std::vector<std::string>{"/-stat/urec/etime ,i 1200"});
  f.console.clear();
  RUNTIDBITCMD("decrease xlive position 0.5");
  EXPECT_EQ(f.written(), std::vector<std::string>{"/-stat/urec/etime ,i 700"});
}

TEST(RecorderRequests, XliveReads) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // The short timeout keeps each unanswered query from holding the test up.
  LUDP->set_timeout(20); // the console holds none of these: nothing answers
  expect_queries(f, "get xlive sd1 state", {"/-urec/sd1state ,"});
  expect_queries(f, "get xlive sd2 info", {"/-urec/sd2info ,"});
  expect_queries(f, "get xlive battery", {"/-urec/batterystate ,"});
  expect_queries(f, "get xlive remaining", {"/-stat/urec/rtime ,"});
  expect_queries(f, "get xlive error", {"/-urec/errormessage ,"});
  expect_queries(f, "get xlive session offset", {"/-urec/sessionoffs ,"});
  expect_queries(f, "get xlive session max", {"/-urec/sessionmax ,"});
  expect_queries(f, "get xlive session length", {"/-urec/sessionlen ,"});
  expect_queries(f, "get xlive session number", {"/-urec/sessionpos ,"});
  expect_queries(f, "get xlive marker max", {"/-urec/markermax ,"});
  expect_queries(f, "get xlive marker #", {"/-urec/markerpos ,"});
  expect_queries(f, "get xlive select session", {"/-urec/sessionpos ,"});
  expect_queries(f, "get xlive select marker", {"/-urec/markerpos ,"});
  expect_queries(f, "get xlive session 2 name", {"/-urec/session/002/name ,"});
  expect_queries(f, "get xlive state", {"/-stat/urec/state ,"});
  // Read-only values are never written, and a name is never stepped.
  for (const char* line : {"set xlive battery 1", "toggle xlive sd1 state", "set xlive remaining 4",
                           "increase xlive session max", "toggle xlive session 2 name", "get xlive format"}) {
    expect_queries(f, line, {});
  }
}

// Actions go out only for a set: a toggle or a step formats nothing and deletes nothing.
TEST(RecorderRequests, XliveActionsOnlyForSet) {
  ConsoleFixture f(FakeConsole::Family::X32);
  run_line_cases(f, {
      {"set xlive format", {"/-action/formatcard ,i 1"}},
      {"set xlive add marker", {"/-action/addmarker ,i 1"}},
      {"set xlive delete session 3", {"/-action/delsession ,i 3"}},
      {"set xlive delete marker 2", {"/-action/delmarker ,i 2"}},
      {"set xlive select session 2", {"/-action/selsession ,i 2"}},
      {"set xlive select marker 5", {"/-action/selmarker ,i 5"}},
      {"set xlive save 5", {"/-action/savemarker ,i 5"}},
      {"set xlive save marker 6", {"/-action/savemarker ,i 6"}},
      {"set xlive marker number 4", {"/-action/selmarker ,i 4"}},
  });
  // Each non-set form of an action must send nothing at all, not even a read.
  for (const char* line : {"toggle xlive format", "increase xlive format", "decrease xlive add",
                           "toggle xlive delete session 3", "increase xlive delete marker 2", "toggle xlive select session 2",
                           "increase xlive save 5", "toggle xlive session number 3", "decrease xlive marker # 2"}) {
    expect_queries(f, line, {});
  }
  // A missing or non-numeric number throws before anything is queried or written.
  for (const char* line : {"set xlive delete marker x", "set xlive select session", "set xlive save marker"}) {
    SCOPED_TRACE(line);
    f.console.clear();
    EXPECT_THROW(RUNTIDBITCMD(line), EConvertError);
    EXPECT_TRUE(f.all().empty());
  }
}

// Each value list steps exactly through the values its reply texts name.
TEST(RecorderRequests, ValueListsAgreeWithTheReplyTexts) {
  // FAMSTR is set so the reply texts come from the X32 side.
  FAMSTR = "X32";
  const RecorderList* lists[] = {&UREC_STATE, &SESSION_SPAN, &SAMPLE_RATE, &UREC_TRACKS,
                                 &SD_CARD,    &UREC_ROUTE,   &UREC_PLAYBACK};
  // Fills the globals that OSCRET2REALVALUE reads, then returns the text it leaves in REALSTR.
  const auto text_of = [](std::string_view address, int32_t v) {
    COMMANDSTR = std::string(address);
    IVALUE = v;
    FVALUE = 0.0f;
    OSCRET2REALVALUE();
    return REALSTR;
  };
  for (const RecorderList* list : lists) {
    SCOPED_TRACE(std::string(list->address));
    // Every word's value must lie within the list's range. Every value from 0 to last must have a
    // reply text, and last + 1 must have none, so the list and the texts share one range.
    for (const RecorderValue& v : list->values) EXPECT_LE(v.value, list->last) << v.word;
    for (int32_t v = 0; v <= list->last; ++v) EXPECT_FALSE(text_of(list->address, v).empty()) << v;
    EXPECT_TRUE(text_of(list->address, list->last + 1).empty());
  }
  // The USB mode has no RecorderList, so it is checked through its own address and last-value
  // constants.
  for (int32_t v = 0; v <= USB_MODE_LAST; ++v) EXPECT_FALSE(text_of(USB_MODE_ADDRESS, v).empty()) << v;
  EXPECT_TRUE(text_of(USB_MODE_ADDRESS, USB_MODE_LAST + 1).empty());
}

TEST(RecorderRequests, Times) {
  struct T {
    const char* word;
    TimeText kind;
    int32_t ms;
  };
  // Plain digits are milliseconds and a decimal point means seconds; negatives are accepted, as
  // -0.5 gives -500. An exponent is rejected in 1e3 but reported too large in 1.0e40. 3000000.0
  // seconds is 3e9 ms, over the int32 limit.
  const T cases[] = {
      {"1500", TimeText::ms, 1500},          {"1.5", TimeText::ms, 1500},
      {"12.25", TimeText::ms, 12250},        {"-0.5", TimeText::ms, -500},
      {"2147483647", TimeText::ms, INT32_MAX}, {"2147483648", TimeText::too_large, 0},
      {"1e3", TimeText::not_a_time, 0},      {"soon", TimeText::not_a_time, 0},
      {"", TimeText::not_a_time, 0},         {"1.5.2", TimeText::not_a_time, 0},
      {"1.0e40", TimeText::too_large, 0},    {"3000000.0", TimeText::too_large, 0},
  };
  for (const T& c : cases) {
    SCOPED_TRACE(c.word);
    int32_t ms = 0;
    EXPECT_EQ(recorder_time(c.word, ms), c.kind);
    // ms is checked only when a time was accepted, since the other results make no claim about it.
    if (c.kind == TimeText::ms) {
      EXPECT_EQ(ms, c.ms);
    }
  }
}

} // namespace
} // namespace cuebench
