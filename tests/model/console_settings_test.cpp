// Console-wide settings: preferences, link settings, MIDI bits and the USB play mode.
#include <gtest/gtest.h>

#include <set>

#include "language/interpreter.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/osc_receive.h"
#include "link/osctxrx.h"
#include "model/console_settings.h"
#include "model/reply_text.h"
#include "model/reply_text_data.h"
#include "support/console_fixture.h"
#include "support/recording_view.h"

namespace cuebench {
namespace {

using test::arg_i;
using test::ConsoleFixture;
using test::FakeConsole;
using test::run_line_cases;
using test::run_step_cases;

// run_line_cases runs each line against the fake X32 and compares the messages written; an empty
// list means nothing was sent. Values match in any case. "card" and "expansion" share 3, and
// "aes50 b" spans two words. A word that is not an on-word, like "maybe", gives 0. "khz" is
// dropped after a rate but kept as a name. An unknown setting, or "set global" alone, sends
// nothing.
TEST(ConsoleSettings, X32Preferences) {
  ConsoleFixture f(FakeConsole::Family::X32);
  run_line_cases(f, {
      {"set global sync aes50a", {"/-prefs/clocksource ,i 1"}},
      {"set global sync card", {"/-prefs/clocksource ,i 3"}},
      {"set global sync Internal", {"/-prefs/clocksource ,i 0"}},
      {"set global sync aes50 b", {"/-prefs/clocksource ,i 2"}},
      {"set global sync expansion", {"/-prefs/clocksource ,i 3"}},
      {"set global hardmute on", {"/-prefs/hardmute ,i 1"}},
      {"set global hardmute unchecked", {"/-prefs/hardmute ,i 0"}},
      {"set global hardmute checked", {"/-prefs/hardmute ,i 1"}},
      {"set global hardmute maybe", {"/-prefs/hardmute ,i 0"}},
      {"set global samplerate 48", {"/-prefs/clockrate ,i 0"}},
      {"set global samplerate 44.1", {"/-prefs/clockrate ,i 1"}},
      {"set global samplerate 44.1 khz", {"/-prefs/clockrate ,i 1"}},
      {"set global samplerate 44.1 kHz", {"/-prefs/clockrate ,i 1"}},
      {"set global samplerate 48 KHZ", {"/-prefs/clockrate ,i 0"}},
      {"set global name Stage", {"/-prefs/name ,s Stage"}},
      {"set global name \"Main system prefs\"", {"/-prefs/name ,s Main system prefs"}},
      {"set global name khz", {"/-prefs/name ,s khz"}},
      {"set global show scenes", {"/-prefs/show_control ,i 1"}},
      {"set global show snippets", {"/-prefs/show_control ,i 2"}},
      {"set global show cues", {"/-prefs/show_control ,i 0"}},
      {"set global panning lcr", {"/config/mono/mode ,i 1"}},
      {"set global scene advance on", {"/-prefs/sceneadvance ,i 1"}},
      {"set global safe main levels on", {"/-prefs/safe_masterlevels ,i 1"}},
      {"set global prefs hardmute on", {"/-prefs/hardmute ,i 1"}},
      {"set global system dca mute on", {"/-prefs/dcamute ,i 1"}},
      {"set global m/c on", {"/config/mono/link ,i 1"}},
      {"set global mc off", {"/config/mono/link ,i 0"}},
      {"set global ha on", {"/config/linkcfg/hadly ,i 1"}},
      {"set global fader mute on", {"/config/linkcfg/fdrmute ,i 1"}},
      {"set global mute on", {"/config/linkcfg/fdrmute ,i 1"}},
      {"set global eq on", {"/config/linkcfg/eq ,i 1"}},
      {"set global compressor on", {"/config/linkcfg/dyn ,i 1"}},
      {"set global channel mute on", {"/-prefs/invertmutes ,i 1"}},
      {"set global 12h on", {"/-prefs/clockmode ,i 1"}},
      {"set global clock 20240131123000", {"/-action/setclock ,s 20240131123000"}},
      {"set global widget on", {}},
      {"set global", {}},
  });
}

TEST(ConsoleSettings, XAirPreferences) {
  ConsoleFixture f(FakeConsole::Family::XAir);
  // On X-Air, "clock" is a second word for the sample rate, while on X32 it sets the time. The
  // X32's own "sync" words send nothing here.
  run_line_cases(f, {
      {"set global samplerate 48", {"/-prefs/clockrate ,i 0"}},
      {"set global samplerate 44.1", {"/-prefs/clockrate ,i 1"}},
      {"set global clock 44", {"/-prefs/clockrate ,i 1"}},
      {"set global clock 48 khz", {"/-prefs/clockrate ,i 0"}},
      {"set global usb 2", {"/-prefs/usbifcmode ,i 1"}},
      {"set global safe on", {"/-prefs/ponmute ,i 1"}},
      {"set global preamp on", {"/config/linkcfg/preamp ,i 1"}},
      {"set global fader on", {"/config/linkcfg/fdrmute ,i 1"}},
      {"set global dyn off", {"/config/linkcfg/dyn ,i 0"}},
      {"set global name Stage", {"/-prefs/name ,s Stage"}},
      {"set global sync card", {}}, // the X32's
  });
}

// The bitmap is read, one bit changed and the whole bitmap sent back.
TEST(ConsoleSettings, MidiBits) {
  ConsoleFixture x32(FakeConsole::Family::X32);
  // run_step_cases seeds the address with the read value, runs the line and expects the written
  // value. Read 1 with "rx program on" writes 9, so one bit (8) is ORed in. Toggling "tx channel
  // mute" flips 256 both ways: 1 to 257 and back. "card" without on or off writes the read value
  // back unchanged.
  run_step_cases(x32, {
      {"set global midi rx program on", "/-prefs/remote/ioenable", 1, 9},
      {"set global midi tx program change on", "/-prefs/remote/ioenable", 0, 16},
      {"toggle global midi tx channel mute", "/-prefs/remote/ioenable", 1, 257},
      {"toggle global midi tx channel mute", "/-prefs/remote/ioenable", 257, 1},
      {"increase global midi rtp", "/-prefs/remote/ioenable", 4, 0},
      {"set global midi receive fader on", "/-prefs/remote/ioenable", 1, 33},
      {"set global midi transmit channel pan on", "/-prefs/remote/ioenable", 0, 1024},
      {"set global midi rec channel pan on", "/-prefs/remote/ioenable", 0, 512},
      {"set global midi rx osc over sysex off", "/-prefs/remote/ioenable", 2049, 1},
      {"set global midi in/out off", "/-prefs/remote/ioenable", 3, 2},
      {"set global midi card on", "/-prefs/remote/ioenable", 1, 3},
      {"set global midi card", "/-prefs/remote/ioenable", 1, 1}, // no on/off word: as read
      {"set global x-touch ethernet on", "/-prefs/remote/ioenable", 1, 8193},
      {"set global x-touch over ethernet on", "/-prefs/remote/ioenable", 0, 8192},
      {"set global xtouch midi on", "/-prefs/remote/ioenable", 0, 4096},
  });
  ConsoleFixture xair(FakeConsole::Family::XAir);
  // X-Air keeps its MIDI bits at a different address. Toggling "din rx" from 1 writes 0, so that
  // word names the lowest bit.
  run_step_cases(xair, {
      {"set global midi usb tx on", "/-prefs/midiconfig", 0, 16},
      {"set global midi usb rx on", "/-prefs/midiconfig", 0, 8},
      {"set global midi din x-osc on", "/-prefs/midiconfig", 0, 4},
      {"set global midi din tx on", "/-prefs/midiconfig", 0, 2},
      {"set global midi usb/osc on", "/-prefs/midiconfig", 0, 32},
      {"set global midi usb-din on", "/-prefs/midiconfig", 0, 64},
      {"toggle global midi din rx", "/-prefs/midiconfig", 1, 0},
  });
}

TEST(ConsoleSettings, AGetNamesTheBitForTheReply) {
  ConsoleFixture f(FakeConsole::Family::X32);
  f.console.set_value("/-prefs/remote/ioenable", {arg_i(4)});
  // A get sends only the query, an address with an empty type, and keeps the named bit number in
  // BITNUM so the reply can be worded for that bit.
  RUNTIDBITCMD("get global midi rtp");
  EXPECT_EQ(f.all(), std::vector<std::string>{"/-prefs/remote/ioenable ,"});
  EXPECT_EQ(BITNUM, 2);

  test::RecordingView view;
  set_receive_view(&view);
  REALVALUES = true;
  // With REALVALUES set and a view attached, the reply for value 4 (bit 2 set) is written as "RTP
  // Midi is ON", and BITNUM returns to -1 afterwards.
  RUNTIDBITCMD("get global midi rtp");
  ASSERT_TRUE(f.console.wait_for(2));
  ASSERT_FALSE(view.log.empty());
  EXPECT_NE(view.log.back().find("RTP Midi is ON"), std::string::npos) << view.log.back();
  EXPECT_EQ(BITNUM, -1);
  // Detaches the local view so no later reply is written into it after this test ends.
  set_receive_view(nullptr);
}

// Words that name no bit send nothing; an earlier request's bit never stands in.
TEST(ConsoleSettings, NoBitNamedSendsNothing) {
  ConsoleFixture f(FakeConsole::Family::X32);
  f.console.set_value("/-prefs/remote/ioenable", {arg_i(0)});
  // This first valid request sets a bit number, so each line below proves that a stale BITNUM is
  // never reused.
  RUNTIDBITCMD("set global midi rx program on");
  ASSERT_EQ(f.written().size(), 1u);
  for (const char* line : {"set global midi rx widget on", "toggle global midi", "get global midi tx",
                           "set global x-touch usb on"}) {
    SCOPED_TRACE(line);
    f.console.clear();
    RUNTIDBITCMD(line);
    EXPECT_TRUE(f.all().empty());
    EXPECT_EQ(BITNUM, -1);
  }
}

TEST(ConsoleSettings, ABitmapWithoutReplyIsLeftAlone) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // No value is seeded, so the read of the bitmap gets no reply. Nothing is written, and an error
  // naming the address goes to MESSAGESSL.
  RUNTIDBITCMD("set global midi rtp on");
  EXPECT_TRUE(f.written().empty());
  EXPECT_EQ(MESSAGESSL, StringList{"Error: No reply from the console to /-prefs/remote/ioenable"});
}

// Steps stay inside each setting's own values, whatever range an earlier request left.
TEST(ConsoleSettings, StepsStayInsideTheSettingsValues) {
  ConsoleFixture f(FakeConsole::Family::X32);
  // Steps wrap within each setting's values: hardmute 1 goes to 0, sync runs 0..3 wrapping both
  // ways, and show runs 0..2.
  run_step_cases(f, {
      {"toggle global hardmute", "/-prefs/hardmute", 1, 0},
      {"increase global samplerate", "/-prefs/clockrate", 1, 0},
      {"toggle global sync", "/-prefs/clocksource", 2, 3},
      {"toggle global sync", "/-prefs/clocksource", 3, 0},
      {"decrease global sync", "/-prefs/clocksource", 0, 3},
      {"increase global show", "/-prefs/show_control", 2, 0},
      {"decrease global show", "/-prefs/show_control", 0, 2},
  });
  f.console.set_value("/-prefs/name", {test::arg_s("Stage")});
  // Text settings have no steps, so toggle, increase and decrease on them send nothing, while a
  // get still sends the query.
  for (const char* line : {"toggle global name", "increase global clock", "decrease global name"}) {
    SCOPED_TRACE(line);
    f.console.clear();
    RUNTIDBITCMD(line);
    EXPECT_TRUE(f.all().empty());
  }
  f.console.clear();
  RUNTIDBITCMD("get global name");
  EXPECT_EQ(f.all(), std::vector<std::string>{"/-prefs/name ,"});
}

TEST(ConsoleSettings, UsbPlayMode) {
  ConsoleFixture x32(FakeConsole::Family::X32);
  run_line_cases(x32, {
      {"set config usb auto folder", {"/config/tape/autoplay ,i 1"}},
      {"set config usb auto on", {"/config/tape/autoplay ,i 1"}},
      {"set config usb auto off", {"/config/tape/autoplay ,i 0"}},
      {"set config usb folder", {"/config/tape/autoplay ,i 0"}},
      {"set config usb single", {"/config/tape/autoplay ,i 0"}},
      {"set config usb left 3", {}},
      {"set config widget auto", {}},
  });
  x32.console.set_value("/config/tape/autoplay", {arg_i(1)});
  // TMAX is left at 9 as if by an earlier request, yet the toggle still turns 1 into 0 rather than
  // stepping up.
  TMAX = 9;
  x32.console.clear();
  RUNTIDBITCMD("toggle config usb auto");
  EXPECT_EQ(x32.written(), std::vector<std::string>{"/config/tape/autoplay ,i 0"});

  ConsoleFixture xair(FakeConsole::Family::XAir);
  // The same phrase on X-Air goes to its own address.
  run_line_cases(xair, {{"set config usb auto folder", {"/-prefs/playnext ,i 1"}}});
}

// Every bit a request can name has a name in the reply texts, and every named bit a request.
TEST(ConsoleSettings, BitTablesAgreeWithTheReplyTexts) {
  // Gathers the distinct bit numbers of the given tables; a bit listed in two tables counts once.
  const auto bits_of = [](std::initializer_list<const BitWords*> tables) {
    std::set<int32_t> bits;
    for (const BitWords* t : tables)
      for (const BitRow& row : t->rows) bits.insert(row.bit);
    return bits;
  };
  const std::set<int32_t> x32 = bits_of({&X32_MIDI_BITS, &X32_XTOUCH_BITS});
  const std::set<int32_t> air = bits_of({&AIR_MIDI_BITS});
  // Equal counts together with a lowest bit of 0 and a highest of count minus one mean the bits
  // fill 0..n-1 with no gap. Each one then has a reply text.
  EXPECT_EQ(x32.size(), std::size(reply_rules::x32_remote_bits));
  EXPECT_EQ(air.size(), std::size(reply_rules::air_midi_bits));
  EXPECT_EQ(*x32.begin(), 0);
  EXPECT_EQ(*x32.rbegin(), static_cast<int32_t>(std::size(reply_rules::x32_remote_bits)) - 1);
  EXPECT_EQ(*air.begin(), 0);
  EXPECT_EQ(*air.rbegin(), static_cast<int32_t>(std::size(reply_rules::air_midi_bits)) - 1);
}

// A setting steps through exactly the values its reply texts know.
TEST(ConsoleSettings, StepRangesAgreeWithTheReplyTexts) {
  // OSCRET2REALVALUE words its texts by family, so X32 is set first.
  FAMSTR = "X32";
  for (const GlobalSetting& s : X32_GLOBAL_SETTINGS) {
    // Only choice and on/off settings step; other kinds are skipped.
    if (s.kind != SettingKind::choice && s.kind != SettingKind::on_off) continue;
    SCOPED_TRACE(std::string(s.address));
    // top starts at 1, so an on/off setting must reach at least 1 even if its listed values stop
    // lower.
    int32_t top = 1;
    for (const SettingValue& v : s.values) top = std::max(top, v.value);
    EXPECT_EQ(s.last_value, top);
    // For each value from 0 to last_value, the globals are set as if the console had replied. An
    // empty REALSTR would mean a step value with no reply text. FVALUE is zeroed so every call
    // sees the same float.
    for (int32_t v = 0; v <= s.last_value; ++v) {
      COMMANDSTR = std::string(s.address);
      IVALUE = v;
      FVALUE = 0.0f;
      OSCRET2REALVALUE();
      EXPECT_FALSE(REALSTR.empty()) << v;
    }
  }
}

} // namespace
} // namespace cuebench
