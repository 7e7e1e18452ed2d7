// The recorders' settings as data: the value lists of the USB recorder and the
// SD-card recorder, with the last value each steps to, and the USB mode words. The
// processors (USBPROCESS, XLIVEPROCESS) are declared with the other area processors.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace cuebench {

struct RecorderValue {
  std::string_view word; // compared with the value word's first `letters` letters
  int32_t value;
};

// A setting with a list of values: a set sends the value of its word; toggle,
// increase and decrease step inside 0..last and wrap.
struct RecorderList {
  std::string_view address; // empty: the processor chooses it by family
  int32_t letters;
  std::span<const RecorderValue> values;
  int32_t last;
};

inline constexpr RecorderValue UREC_STATE_WORDS[] = {{"st", 0}, {"re", 3}, {"pp", 1}, {"pl", 2}, {"pa", 1}};
inline constexpr RecorderValue SESSION_SPAN_WORDS[] = {{"n", 0}, {"j", 3}, {"2", 2}, {"1", 1}};
inline constexpr RecorderValue SAMPLE_RATE_WORDS[] = {{"48", 0}, {"44", 1}};
inline constexpr RecorderValue UREC_TRACKS_WORDS[] = {{"8-", 2}, {"8", 2}, {"32", 0}, {"16", 1}};
inline constexpr RecorderValue SD_CARD_WORDS[] = {{"1", 0}, {"2", 1}};
inline constexpr RecorderValue UREC_ROUTE_WORDS[] = {{"rec", 0}, {"pla", 1}, {"aut", 2}};
inline constexpr RecorderValue UREC_PLAYBACK_WORDS[] = {{"sd", 0}, {"us", 1}};
inline constexpr RecorderValue AUTOPLAY_WORDS[] = {{"sing", 0}, {"on", 1}, {"off", 0}, {"fold", 1}};

inline constexpr RecorderList UREC_STATE = {"/-stat/urec/state", 2, UREC_STATE_WORDS, 3};
inline constexpr RecorderList SESSION_SPAN = {"/-urec/sessionspan", 1, SESSION_SPAN_WORDS, 3};
inline constexpr RecorderList SAMPLE_RATE = {"/-urec/srate", 2, SAMPLE_RATE_WORDS, 1};
inline constexpr RecorderList UREC_TRACKS = {"/-prefs/card/URECtracks", 2, UREC_TRACKS_WORDS, 2};
inline constexpr RecorderList SD_CARD = {"/-prefs/card/URECsdsel", 1, SD_CARD_WORDS, 1};
inline constexpr RecorderList UREC_ROUTE = {"/-prefs/card/URECrout", 3, UREC_ROUTE_WORDS, 2};
inline constexpr RecorderList UREC_PLAYBACK = {"/-prefs/card/URECplayb", 2, UREC_PLAYBACK_WORDS, 1};
inline constexpr RecorderList AUTOPLAY = {"", 4, AUTOPLAY_WORDS, 1};

inline constexpr std::string_view USB_MODE_ADDRESS = "/-prefs/card/USBmode";
inline constexpr int32_t USB_MODE_LAST = 5; // 2 in / 2 out

// The USB mode of a mode text such as "32x8" (word 4 and word 5 run together):
// 0 32/32, 1 16/16, 2 32/8, 3 8/32, 4 8/8, 5 2/2; a text it cannot read gives 0.
int32_t usb_mode_value(std::string_view text);

// A recorder time in ms: an integer is ms, a number with "." is seconds.
enum class TimeText : uint8_t { ms, not_a_time, too_large };
TimeText recorder_time(std::string_view word, int32_t& ms);

} // namespace cuebench
