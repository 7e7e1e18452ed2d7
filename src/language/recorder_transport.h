// Transport of the USB player and recorder and of the SD-card recorder, and tap
// tempo for a delay effect, as data. The commands (USBCMD, XLIVECMD, TAPTEMPOCMD)
// are declared with the other command routines.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace cuebench {

inline constexpr std::string_view USB_STATE = "/-stat/tape/state";
inline constexpr std::string_view UREC_STATE_ADDRESS = "/-stat/urec/state";

// When a row takes the word after the action (cut to four letters).
enum class NextWord : uint8_t {
  any,   // whatever stands there
  none,  // no word
  other, // some word
  is,    // exactly the row's next
};

// A state of the SD-card recorder (0 stop, 1 pause, 2 play, 3 record) turned into the
// state to send by a toggle.
using StateToggle = std::array<int32_t, 4>;
inline constexpr StateToggle RECORD_STOP = {3, 3, 2, 0};
inline constexpr StateToggle PLAY_STOP = {2, 2, 0, 3};
inline constexpr StateToggle PLAY_PAUSE = {2, 2, 1, 3};

struct TransportRow {
  std::string_view action; // the action word cut to four letters
  NextWord when;
  std::string_view next;
  std::string_view address;
  int32_t value = 0;
  const StateToggle* toggle = nullptr; // read the state first; the value is its toggle
  bool query = false;                  // only ask for the value
};

inline constexpr TransportRow USB_TRANSPORT[] = {
    {"stop", NextWord::any, "", USB_STATE, 0},
    {"rewi", NextWord::any, "", USB_STATE, 6},
    {"rew", NextWord::any, "", USB_STATE, 6},
    {"reco", NextWord::any, "", USB_STATE, 4},
    {"rec", NextWord::any, "", USB_STATE, 4},
    {"play", NextWord::none, "", USB_STATE, 2},
    {"play", NextWord::is, "prev", "/-action/playtrack", -1},
    {"play", NextWord::is, "next", "/-action/playtrack", 1},
    {"paus", NextWord::none, "", USB_STATE, 1},
    {"paus", NextWord::other, "", USB_STATE, 3},
    {"ff", NextWord::any, "", USB_STATE, 5},
    {"fast", NextWord::any, "", USB_STATE, 5},
};

inline constexpr TransportRow XLIVE_TRANSPORT[] = {
    {"stop", NextWord::any, "", UREC_STATE_ADDRESS, 0},
    {"reco", NextWord::is, "stop", UREC_STATE_ADDRESS, 3, &RECORD_STOP},
    {"rec", NextWord::is, "stop", UREC_STATE_ADDRESS, 3, &RECORD_STOP},
    {"reco", NextWord::any, "", UREC_STATE_ADDRESS, 3},
    {"rec", NextWord::any, "", UREC_STATE_ADDRESS, 3},
    {"play", NextWord::is, "stop", UREC_STATE_ADDRESS, 2, &PLAY_STOP},
    {"play", NextWord::is, "paus", UREC_STATE_ADDRESS, 2, &PLAY_PAUSE},
    {"play", NextWord::any, "", UREC_STATE_ADDRESS, 2},
    {"paus", NextWord::any, "", UREC_STATE_ADDRESS, 1},
    {"form", NextWord::any, "", "/-action/formatcard", 1},
    {"erro", NextWord::any, "", "/-urec/errormessage", 1},
    {"clea", NextWord::any, "", "/-action/clearalert", 1},
    {"batt", NextWord::any, "", "/-urec/batterystate", 0, nullptr, true},
};

// Tap tempo: taps within this long of a window's first tap belong to the window.
inline constexpr double TAP_WINDOW_MS = 6000.0;
// The delay-time parameter spans 0..3000 ms.
inline constexpr double TAP_DELAY_RANGE_MS = 3000.0;
// FX types (slots 1 to 4) with their own tap rules.
inline constexpr int32_t STEREO_DELAY_TYPE = 10; // the time is parameter 02
inline constexpr int32_t RHYTHM_DELAY_TYPE = 12; // a value needs three taps

} // namespace cuebench
