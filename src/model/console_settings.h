// Console-wide settings as data: the preference and link settings of the X32 and
// X-Air families, their value words, and the MIDI bits of the remote bitmaps. The
// processors themselves (X32GLOBALCONFIGPROCESS, AIRGLOBALCONFIGPROCESS,
// CONFIGPROCESS) are declared with the other area processors.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace cuebench {

// A value word of a setting, compared with the first letters of the line's last word.
struct SettingValue {
  std::string_view word;
  int32_t value;
};

enum class SettingKind : uint8_t {
  on_off, // the on/off value of the last word
  choice, // the last word's first `letters` letters among the values; other words
          // give the on/off value
  text,   // type "s", the last word as written; a text is never stepped
  bits,   // one bit of a bitmap, named by the words after the setting word
};

// One bit of a bitmap and the words that name it. An empty literal is no test; the
// word after the setting word must equal one of the non-empty w4 literals.
struct BitRow {
  std::array<std::string_view, 3> w4;
  std::string_view w5;
  std::string_view w6;
  int32_t bit;
};

// The bit rows of one setting, with how many letters of words 4, 5 and 6 are compared.
struct BitWords {
  int32_t letters4, letters5, letters6;
  std::span<const BitRow> rows;
};

struct GlobalSetting {
  std::array<std::string_view, 3> words; // compared with the setting word cut to four letters
  std::string_view address;
  SettingKind kind = SettingKind::on_off;
  int32_t letters = 0; // choice: letters of the last word compared
  std::span<const SettingValue> values = {};
  int32_t last_value = 1; // toggle, increase and decrease step inside 0..last_value
  const BitWords* bits = nullptr;
};

// The on/off value of a set: the last word's first two letters.
inline constexpr SettingValue ON_OFF_WORDS[] = {{"un", 0}, {"on", 1}, {"of", 0}, {"ch", 1}};

inline constexpr SettingValue SYNC_WORDS[] = {{"intern", 0}, {"int", 0},    {"aes50a", 1}, {"a", 1},
                                              {"b", 2},      {"aes50b", 2}, {"expans", 3}, {"card", 3}};
inline constexpr SettingValue SHOW_WORDS[] = {{"cu", 0}, {"sc", 1}, {"sn", 2}};
inline constexpr SettingValue RATE_WORDS[] = {{"48", 0}, {"44", 1}};
inline constexpr SettingValue PANNING_WORDS[] = {{"lr", 0}, {"lc", 1}};
inline constexpr SettingValue USB_IF_WORDS[] = {{"1", 0}, {"2", 1}};

inline constexpr std::array<std::string_view, 3> TX_WORDS = {"tx", "transm", "tran"};
inline constexpr std::array<std::string_view, 3> RX_WORDS = {"rx", "receiv", "rec"};

// X32 "/-prefs/remote/ioenable".
inline constexpr BitRow X32_MIDI_BIT_ROWS[] = {
    {TX_WORDS, "pr", "", 4},        {TX_WORDS, "fa", "", 6},         {TX_WORDS, "ch", "pan", 10},
    {TX_WORDS, "ch", "mute", 8},    {RX_WORDS, "pr", "", 3},         {RX_WORDS, "os", "", 11},
    {RX_WORDS, "fa", "", 5},        {RX_WORDS, "ch", "pan", 9},      {RX_WORDS, "ch", "mute", 7},
    {{"rtp"}, "", "", 2},           {{"in/out", "in-out"}, "", "", 0}, {{"card"}, "", "", 1},
};
inline constexpr BitWords X32_MIDI_BITS = {6, 2, 6, X32_MIDI_BIT_ROWS};

inline constexpr BitRow X32_XTOUCH_BIT_ROWS[] = {{{"midi"}, "", "", 12}, {{"ethe"}, "", "", 13}};
inline constexpr BitWords X32_XTOUCH_BITS = {4, 0, 0, X32_XTOUCH_BIT_ROWS};

// X-Air "/-prefs/midiconfig".
inline constexpr BitRow AIR_MIDI_BIT_ROWS[] = {
    {{"din"}, "rx", "", 0}, {{"din"}, "tx", "", 1}, {{"din"}, "x-osc", "", 2}, {{"usb"}, "rx", "", 3},
    {{"usb"}, "tx", "", 4}, {{"usb/os", "usb-os"}, "", "", 5}, {{"usb-di"}, "", "", 6},
};
inline constexpr BitWords AIR_MIDI_BITS = {6, 6, 6, AIR_MIDI_BIT_ROWS};

inline constexpr GlobalSetting X32_GLOBAL_SETTINGS[] = {
    {{"xtou", "x-to"}, "/-prefs/remote/ioenable", SettingKind::bits, 0, {}, 1, &X32_XTOUCH_BITS},
    {{"sync"}, "/-prefs/clocksource", SettingKind::choice, 6, SYNC_WORDS, 3},
    {{"show"}, "/-prefs/show_control", SettingKind::choice, 2, SHOW_WORDS, 2},
    {{"scen"}, "/-prefs/sceneadvance"},
    {{"samp"}, "/-prefs/clockrate", SettingKind::choice, 2, RATE_WORDS},
    {{"safe"}, "/-prefs/safe_masterlevels"},
    {{"pann"}, "/config/mono/mode", SettingKind::choice, 2, PANNING_WORDS},
    {{"name"}, "/-prefs/name", SettingKind::text},
    {{"mute"}, "/config/linkcfg/fdrmute"},
    {{"midi"}, "/-prefs/remote/ioenable", SettingKind::bits, 0, {}, 1, &X32_MIDI_BITS},
    {{"mc", "m/c"}, "/config/mono/link"},
    {{"head", "ha"}, "/config/linkcfg/hadly"},
    {{"hard"}, "/-prefs/hardmute"},
    {{"fade"}, "/config/linkcfg/fdrmute"},
    {{"eq"}, "/config/linkcfg/eq"},
    {{"dyna", "dyn", "comp"}, "/config/linkcfg/dyn"},
    {{"dca"}, "/-prefs/dcamute"},
    {{"cloc"}, "/-action/setclock", SettingKind::text},
    {{"chan"}, "/-prefs/invertmutes"},
    {{"12h", "12"}, "/-prefs/clockmode"},
};

inline constexpr GlobalSetting AIR_GLOBAL_SETTINGS[] = {
    {{"usb"}, "/-prefs/usbifcmode", SettingKind::choice, 1, USB_IF_WORDS},
    {{"samp", "cloc"}, "/-prefs/clockrate", SettingKind::choice, 2, RATE_WORDS},
    {{"safe"}, "/-prefs/ponmute"},
    {{"prea"}, "/config/linkcfg/preamp"},
    {{"name"}, "/-prefs/name", SettingKind::text},
    {{"mute", "fade"}, "/config/linkcfg/fdrmute"},
    {{"midi"}, "/-prefs/midiconfig", SettingKind::bits, 0, {}, 1, &AIR_MIDI_BITS},
    {{"hard"}, "/-prefs/hardmute"},
    {{"eq"}, "/config/linkcfg/eq"},
    {{"dyna", "dyn", "comp"}, "/config/linkcfg/dyn"},
    {{"dca"}, "/-prefs/dcamute"},
    {{"chan"}, "/-prefs/invertmutes"},
};

} // namespace cuebench
