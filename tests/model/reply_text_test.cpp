// Replies as real-world values.
#include <gtest/gtest.h>

#include <limits>

#include "link/appvars.h"
#include "link/oscutils.h"
#include "link/osc_receive.h"
#include "model/name_tables.h"
#include "model/reply_text.h"
#include "support/fake_console.h"
#include "support/recording_view.h"

namespace cuebench {
namespace {

// Loads the four reply globals that OSCRET2REALVALUE reads, runs it and returns REALSTR. Each call
// overwrites all four inputs, but any other global a test sets, such as ONTYPE, BITNUM or SPKVAL,
// stays set into the next call.
std::string text_of(const char* family, const char* address, int32_t i, float f) {
  FAMSTR = family;
  COMMANDSTR = address;
  IVALUE = i;
  FVALUE = f;
  OSCRET2REALVALUE();
  return REALSTR;
}

TEST(ReplyText, GoldenReplies) {
  struct Case {
    const char* family;
    const char* address;
    int32_t i;
    float f;
    const char* text;
  };
  // Fader replies read as dB, with 0.75 as 0 dB and both 0 and NaN as -90. A headamp gain of 0.5
  // reads as -12 + 0.5 * 72 = 24. Addresses match with case, so "ST" finds nothing. A value past
  // its list's end, such as 209 for a user output or 9 for the recorder state, gives an empty
  // text.
  const Case cases[] = {
      {"X32", "/ch/01/mix/fader", 0, 0.75f, "0"},
      {"X32", "/ch/01/mix/fader", 0, 0.0f, "-90"},
      {"X32", "/ch/01/mix/fader", 0, 0.6f, "-5.999999046"}, // single precision shows through
      {"X32", "/headamp/000/gain", 0, 0.5f, "24"},
      {"X32", "/config/tape/gainL", 0, 0.5f, "24"},
      {"X32", "/ch/02/eq/3/type", 2, 0, "PEQ"},
      {"X32", "/ch/02/eq/3/q", 0, 0.0f, "10"},
      {"X32", "/ch/02/eq/3/f", 0, 1.0f, "20000"},
      {"X32", "/ch/02/eq/3/g", 0, 0.5f, "0"},
      {"X32", "/ch/01/eq/mode", 1, 0, "GEQ"},
      {"X32", "/fxrtn/01/eq/mode", 1, 0.3f, "GEQ"}, // "/f" of "/fxrtn" is no frequency
      {"X32", "/bus/03/mix/lr", 1, 0, "ON"},
      {"X32", "/ch/01/mix/st", 0, 0, "OFF"},
      {"X32", "/ch/01/mix/ST", 0, 0, ""},
      {"X32", "/ch/01/mix/pan", 0, 0.25f, "-50"},
      {"X32", "/-stat/urec/etime", 61500, 0, "61.5 seconds"},
      {"X32", "/-prefs/clockrate", 1, 0, "Sample rate is 44.1 kHz"},
      {"X-Air", "/-prefs/clockrate", 1, 0, "Clock rate is 44.1 kHz"},
      {"X32", "/config/linkcfg/eq", 1, 0, "Link EQ is ON"},
      {"X32", "/config/chlink/1-2", 1, 0, "ON"},
      {"X32", "/config/userrout/out/05", 170, 0, "Output 2"},
      {"X32", "/config/userrout/out/05", 209, 0, ""},
      {"X32", "/config/userrout/in/05", 45, 0, "AES50 A13"},
      {"X32", "/-stat/urec/state", 3, 0, "Record"},
      {"X32", "/-stat/urec/state", 9, 0, ""},
      {"X32", "/-stat/urec/errormessage", 1, 0, "Card not ready!"},
      {"X32", "/ch/01/dyn/mode", 1, 0, "EXP"},
      {"X32", "/ch/01/something", 1, 0.5f, ""},
      {"X32", "/fx/1/type", 10, 0, "Stereo Delay"},
      {"X32", "/fx/6/type", 0, 0, "Dual Graphics EQ"},
      {"X32", "/fx/5/source", 55, 0, "Main LR"},
      {"X32", "/fx/1/source/l", 3, 0, "Bus 03"},
      {"X32", "/ch/01/mix/fader", 0, std::numeric_limits<float>::quiet_NaN(), "-90"},
  };
  // The trace names the address and the integer, so a failing row can be told apart from the rows
  // that share its address.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.address << " " << c.i);
    EXPECT_EQ(text_of(c.family, c.address, c.i, c.f), c.text);
  }
}

TEST(ReplyText, MuteWordingLastsOneReply) {
  // ONTYPE "MU" turns one /mix/on reply around, so 0 shows as ON. That reply also sets ONTYPE back
  // to "ON", so the same 0 then reads OFF.
  ONTYPE = "MU";
  EXPECT_EQ(text_of("X32", "/ch/01/mix/on", 0, 0), "ON");
  EXPECT_EQ(ONTYPE, "ON");
  EXPECT_EQ(text_of("X32", "/ch/01/mix/on", 0, 0), "OFF");
}

TEST(ReplyText, PreferenceBitsShowOnce) {
  // BITNUM picks one bit of the preference bitmap. 4 has bit 2 set, so it reads ON. The reply then
  // leaves BITNUM at -1, after which the same reply gives no text. Bit 20 has no name, leaving
  // only " is OFF".
  BITNUM = 2;
  EXPECT_EQ(text_of("X32", "/-prefs/remote/ioenable", 4, 0), "RTP Midi is ON");
  EXPECT_EQ(BITNUM, -1);
  EXPECT_EQ(text_of("X32", "/-prefs/remote/ioenable", 4, 0), "");
  BITNUM = 20;
  EXPECT_EQ(text_of("X32", "/-prefs/remote/ioenable", 0, 0), " is OFF");
  BITNUM = 6;
  EXPECT_EQ(text_of("X-Air", "/-prefs/midiconfig", 64, 0), "USB-DIN Pass Through is ON");
}

// No model list is known, so a model reply of a speaker type 1..6 keeps its number.
// (The taps and the other iQ lists by name: RoutingReplies.NamesOfTheX32Lists.)
TEST(ReplyText, X32IqModelReplies) {
  struct Case {
    int32_t speaker;
    const char* address;
    int32_t i;
    const char* text;
  };
  const Case cases[] = {
      {0, "/outputs/p16/03/iQ/model", 2, "None"},
      {2, "/outputs/p16/03/iQ/model", 2, ""},
      {6, "/outputs/p16/03/iQ/model", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.address << " " << c.i);
    // SPKVAL is the speaker type the model reply is read against; of these three cases, only type
    // 0 gives a name.
    SPKVAL = c.speaker;
    EXPECT_EQ(text_of("X32", c.address, c.i, 0), c.text);
  }

  test::RecordingView view;
  set_receive_view(&view);
  // Even with real values on, the decoder prints the raw integer for a model whose type has no
  // names.
  REALVALUES = true;
  SPKVAL = 2;
  EXPECTEDCMD = "/outputs/p16/03/iQ/model";
  begin_receive_event();
  decode_datagram(test::osc_bytes("/outputs/p16/03/iQ/model", {test::arg_i(4)}));
  EXPECT_EQ(view.log.back(), "Recd: /outputs/p16/03/iQ/model ,i 4");
}

TEST(ReplyText, TheDecoderShowsRealValuesExceptOnWing) {
  test::RecordingView view;
  set_receive_view(&view);
  REALVALUES = true;
  // The same fader reply prints as 0 dB for X32, but keeps its raw bracketed number once FAMSTR is
  // Wing.
  FAMSTR = "X32";
  EXPECTEDCMD = "/ch/01/mix/fader";
  begin_receive_event();
  decode_datagram(test::osc_bytes("/ch/01/mix/fader", {test::arg_f(0.75f)}));
  EXPECT_EQ(view.log.back(), "Recd: /ch/01/mix/fader ,f 0");
  FAMSTR = "Wing";
  begin_receive_event();
  decode_datagram(test::osc_bytes("/ch/01/mix/fader", {test::arg_f(0.75f)}));
  EXPECT_EQ(view.log.back(), "Recd: /ch/01/mix/fader ,f [0.7500]");
}

} // namespace
} // namespace cuebench
