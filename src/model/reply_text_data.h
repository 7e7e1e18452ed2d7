// Address rules of the reply texts, as data.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace cuebench::reply_rules {

// How apply turns a rule's value into text. Apply handles choices and pair the same way: an index
// outside the list keeps the earlier text and does not count as a match.
enum class Kind : uint8_t {
  lin,      // general text of OSC2LIN(FVALUE, a, b)
  log,      // general text of OSC2LOG(FVALUE, a, b)
  level,    // general text of OSC2LEVEL(FVALUE)
  onoff,    // "OFF" for 0, else "ON"
  zero_else, // choices[0] for 0, choices[1] for any other value
  choices,  // choices[IVALUE]; other values leave the text
  pair,     // choices[0] for 0, choices[1] for 1, nothing for other values
};

// One address rule. It matches when any non-empty text in holds occurs in the address.
struct Rule {
  std::array<std::string_view, 3> holds; // any of these, without case; empty ones unused
  Kind kind;
  // The range ends passed to OSC2LIN or OSC2LOG; only lin and log read them.
  float a = 0.0f, b = 0.0f;
  // The texts for zero_else, choices and pair, indexed by IVALUE; zero_else reads only the first
  // two.
  std::span<const std::string_view> choices = {};
};

using namespace std::string_view_literals;

// Two-entry lists used by zero_else rules: value 0 gives the first text, any other value gives the
// second.
inline constexpr std::string_view comp_exp[] = {"COMP", "EXP"};
inline constexpr std::string_view peak_rms[] = {"PEAK", "RMS"};
inline constexpr std::string_view lin_log[] = {"LIN", "LOG"};
inline constexpr std::string_view pre_post[] = {"PRE", "POST"};
// Index = IVALUE of "/eq/mode": 0 PEQ, 1 GEQ, 2 TEQ; a higher value leaves the text unchanged.
inline constexpr std::string_view eq_modes[] = {"PEQ", "GEQ", "TEQ"};
inline constexpr std::string_view rout_switch[] = {"Record", "Play "};
// Position = the "/urec/state" value. Play Pause at 1 and Record at 3 match the UREC_STATE words
// pp/pa 1 and re 3.
inline constexpr std::string_view urec_state[] = {"Stop", "Play Pause", "Play", "Record"};
// Value 0 is "OFF", then groups X and Y.
inline constexpr std::string_view auto_group[] = {"OFF", "X", "Y"};

// Rules 1 to 21 of the general address rules; the EQ band, mute, switch and later
// rules need more than a table row and are applied in code, in their order.
inline constexpr Rule general_head[] = {
    {{"/gain"}, Kind::lin, -12, 60},
    {{"/phantom"}, Kind::onoff},
    {{"/fader", "/level", "/mlevel"}, Kind::level},
    {{"/pan"}, Kind::lin, -100, 100},
    {{"gate/thr"}, Kind::lin, -80, 0},
    {{"gate/range"}, Kind::lin, 3, 60},
    {{"/dyn/on"}, Kind::onoff},
    {{"dyn/thr"}, Kind::lin, -60, 0},
    {{"/dyn/mode"}, Kind::zero_else, 0, 0, comp_exp},
    {{"/dyn/det"}, Kind::zero_else, 0, 0, peak_rms},
    {{"/dyn/env"}, Kind::zero_else, 0, 0, lin_log},
    {{"/dyn/knee"}, Kind::lin, 0, 5},
    {{"/dyn/mgain"}, Kind::lin, 0, 24},
    {{"/dyn/auto"}, Kind::onoff},
    {{"/dyn/pos"}, Kind::zero_else, 0, 0, pre_post},
    {{"/dyn/mix"}, Kind::lin, 0, 100},
    {{"/filter/f"}, Kind::log, 20, 20000},
    {{"/attack"}, Kind::lin, 0, 120},
    {{"/hold"}, Kind::log, 0.02f, 2000},
    {{"/release"}, Kind::log, 5, 4000},
    {{"/eq/mode"}, Kind::choices, 0, 0, eq_modes},
};

// Applied after the switch step. When one of these sets the text, the family texts are skipped for
// switch addresses.
inline constexpr Rule general_tail[] = {
    {{"/config/routing/routswitch"}, Kind::choices, 0, 0, rout_switch},
    {{"/urec/state"}, Kind::choices, 0, 0, urec_state},
    // The console's own addresses are "/automix/..."; the short forms stay for older lists.
    {{"/auto/group", "/automix/group"}, Kind::choices, 0, 0, auto_group},
    {{"/auto/weight", "/automix/weight"}, Kind::lin, -12, 12},
};

// X32 family texts before the user routing rule (rules 3 to 13).
inline constexpr std::string_view battery[] = {"None", "Good", "Low"};
// Twenty-four messages, indexed by the "/errormessage" value. A value of 24 or more leaves the
// text unchanged.
inline constexpr std::string_view sd_errors[] = {
    "OK", "Card not ready!", "NO_COM_PROC", "SD Card Busy", "No Session open. Select Session", "Marker Error",
    "System Error", "Please re-insert the SD card", "UNKNOWN_COM", "COM_ON_PROC", "Max capacity of SD card reached",
    "Maximum session length 24 hours", "Drop outs detected. SD card slow", "WAV unsupported or inconsistent",
    "PROTOCOL_ERROR", "SD card may be damaged", "FAT_ERROR 2", "SD Not Ready", "File in session folder missing",
    "Second part of session not found", "FAT_ERROR 6", "SD card full", "FAT_ERROR 8", "INVALID_OBJECT"};
// Two-entry position lists; position = console value, as in the recorder value lists (sd 0, us 1;
// card 1 is 0).
inline constexpr std::string_view playback[] = {"SD Card", "USB Interface"};
inline constexpr std::string_view sd_select[] = {"SD 1", "SD 2"};
// Ordered like UREC_TRACKS_WORDS: 32 is 0, 16 is 1, 8 is 2.
inline constexpr std::string_view urec_tracks[] = {"32 Channel", "16 Channel", "8 Channel"};
// One list serves both card slots through the rule that holds "/sd1state" and "/sd2state".
inline constexpr std::string_view sd_state[] = {"None", "Ready for use", "Protected card", "Error state"};
inline constexpr std::string_view urec_rout[] = {"Recording", "Playback", "Automatic"};
// Same order as usb_mode_value's results, 0 to 5, so a mode set by word reads back as this text.
inline constexpr std::string_view usb_mode[] = {"32in / 32out", "16in / 16out", "32in / 8out",
                                                "8in / 32out",  "8in / 8out",   "2in / 2out"};
// Ordered like SESSION_SPAN_WORDS: n 0, 1 1, 2 2, j 3.
inline constexpr std::string_view span[] = {"No Spanning", "Span 1 of 2", "Span 2 of 2", "Jump to 2/2"};
// "urec/srate" has no leading slash, so it matches "/-urec/srate".
inline constexpr std::string_view srate[] = {"48 kHz", "44.1 kHz"};
// Value 0 is 8 tracks here, the reverse of the urec_tracks order above.
inline constexpr std::string_view tracks[] = {"8 tracks", "16 tracks", "32 tracks"};

// Texts are tested as substrings without case, and the last matching rule decides.
inline constexpr Rule x32_middle[] = {
    {{"/batterystate"}, Kind::choices, 0, 0, battery},
    {{"/errormessage"}, Kind::choices, 0, 0, sd_errors},
    {{"/URECplayb"}, Kind::choices, 0, 0, playback},
    {{"/URECsdsel"}, Kind::choices, 0, 0, sd_select},
    {{"/URECtracks"}, Kind::choices, 0, 0, urec_tracks},
    {{"/sd1state", "/sd2state"}, Kind::choices, 0, 0, sd_state},
    {{"/URECrout"}, Kind::choices, 0, 0, urec_rout},
    {{"/USBmode"}, Kind::choices, 0, 0, usb_mode},
    {{"/sessionspan"}, Kind::choices, 0, 0, span},
    {{"urec/srate"}, Kind::choices, 0, 0, srate},
    {{"urec/tracks"}, Kind::choices, 0, 0, tracks},
};

// The two-sentence switches of X32 rules 15 to 29.
#define CUEBENCH_PAIR(name, off, on) inline constexpr std::string_view name[] = {off, on}
// Each pair holds the text for value 0 first and for value 1 second.
CUEBENCH_PAIR(scene_adv, "Scene go next is OFF", "Scene go next is ON");
CUEBENCH_PAIR(safe_main, "Safe main levels is OFF", "Safe main levels is ON");
CUEBENCH_PAIR(hard_mutes, "Hard mutes is OFF", "Hard mutes is ON");
CUEBENCH_PAIR(dca_groups, "DCA groups is OFF", "DCA groups is ON");
// Value 0 shows the Mute wording and value 1 the ON wording.
CUEBENCH_PAIR(invert_mutes, "Channel ON/Mute is Mute", "Channel ON/Mute is ON");
CUEBENCH_PAIR(link_ha, "Link Headamps is OFF", "Link Headamps is ON");
CUEBENCH_PAIR(link_eq, "Link EQ is OFF", "Link EQ is ON");
CUEBENCH_PAIR(link_dyn, "Link Dynamics is OFF", "Link Dynamics is ON");
CUEBENCH_PAIR(link_fdr, "Link Fader/Mute is OFF", "Link Fader/Mute is ON");
// Value 0 is the 24-hour clock.
CUEBENCH_PAIR(clock_mode, "Clock is 24 hour", "Clock is 12 hour");
CUEBENCH_PAIR(mono_link, "M/C depends on LR is OFF", "M/C depends on LR is ON");
CUEBENCH_PAIR(sample_rate, "Sample rate is 48 kHz", "Sample rate is 44.1 kHz");
// Value 0 is LR + Mono and value 1 enables LCR.
CUEBENCH_PAIR(mono_mode, "Panning Mode is LR + Mono", "Panning Mode is LCR Enable");
// The X-Air pairs are kept apart from the X32 pairs because their sentences differ, such as "Link
// Dynamic" against "Link Dynamics".
CUEBENCH_PAIR(air_clock, "Clock rate is 48 kHz", "Clock rate is 44.1 kHz");
CUEBENCH_PAIR(air_ponmute, "Power on Mutes is OFF", "Power on Mutes is ON");
CUEBENCH_PAIR(air_preamp, "Link Preamp is OFF", "Link Preamp is ON");
CUEBENCH_PAIR(air_eq, "Link EQ is OFF", "Link EQ is ON");
CUEBENCH_PAIR(air_dyn, "Link Dynamic is OFF", "Link Dynamic is ON");
CUEBENCH_PAIR(air_fdr, "Link Fader, Mute is OFF", "Link Fader, Mute is ON");
CUEBENCH_PAIR(air_hard, "Hard Mute is OFF", "Hard Mute is ON");
CUEBENCH_PAIR(air_dca, "DCA Groups is OFF", "DCA Groups is ON");
#undef CUEBENCH_PAIR

// Four sources, indexed by the "/clocksource" value: internal, the two AES50 ports, then the card.
inline constexpr std::string_view clock_source[] = {"Synchronization is Internal", "Synchronization is AES50 A",
                                                    "Synchronization is AES50 B",
                                                    "Synchronization is Expansion Card"};
// Value 0 cues, 1 scenes, 2 snippets.
inline constexpr std::string_view show_control[] = {"Show Control is Cues", "Show Control is Scenes",
                                                    "Show Control is Snippets"};

// "/mono/link" and "/mono/mode" also match the general switch step through "/mono". Since no
// general tail rule matches them, these sentences replace the bare "ON"/"OFF".
inline constexpr Rule x32_tail[] = {
    {{"/sceneadvance"}, Kind::pair, 0, 0, scene_adv},
    {{"/safe_masterlevels"}, Kind::pair, 0, 0, safe_main},
    {{"/hardmute"}, Kind::pair, 0, 0, hard_mutes},
    {{"/dcamute"}, Kind::pair, 0, 0, dca_groups},
    {{"/invertmutes"}, Kind::pair, 0, 0, invert_mutes},
    {{"/linkcfg/hadly"}, Kind::pair, 0, 0, link_ha},
    {{"/linkcfg/eq"}, Kind::pair, 0, 0, link_eq},
    {{"/linkcfg/dyn"}, Kind::pair, 0, 0, link_dyn},
    {{"/linkcfg/fdrmute"}, Kind::pair, 0, 0, link_fdr},
    {{"/clockmode"}, Kind::pair, 0, 0, clock_mode},
    {{"/mono/link"}, Kind::pair, 0, 0, mono_link},
    {{"/clockrate"}, Kind::pair, 0, 0, sample_rate},
    {{"/clocksource"}, Kind::choices, 0, 0, clock_source},
    {{"/show_control"}, Kind::choices, 0, 0, show_control},
    {{"/mono/mode"}, Kind::pair, 0, 0, mono_mode},
};

// Used only when FAMSTR is "X-Air". Every rule here is a pair, so values other than 0 and 1 leave
// the text unchanged.
inline constexpr Rule air_rules[] = {
    {{"/clockrate"}, Kind::pair, 0, 0, air_clock},
    {{"/ponmute"}, Kind::pair, 0, 0, air_ponmute},
    {{"/linkcfg/preamp"}, Kind::pair, 0, 0, air_preamp},
    {{"/linkcfg/eq"}, Kind::pair, 0, 0, air_eq},
    {{"/linkcfg/dyn"}, Kind::pair, 0, 0, air_dyn},
    {{"/linkcfg/fdrmute"}, Kind::pair, 0, 0, air_fdr},
    {{"/hardmute"}, Kind::pair, 0, 0, air_hard},
    {{"/dcamute"}, Kind::pair, 0, 0, air_dca},
};

// Position = bit number in BITNUM. Fourteen names, so bits 0 to 13 are named; a higher bit gives
// only the " is ON/OFF" part.
inline constexpr std::string_view x32_remote_bits[] = {
    "Midi IN/Out",     "Card Midi",          "RTP Midi",        "RX Program Change", "TX Program Change",
    "RX Fader CC",     "TX Fader CC",        "RX Chan mute CC", "TX Chan mute CC",   "RX Chan pan CC",
    "TX Chan pan CC",  "OSC over Midi Sysex", "X-touch over Midi", "X-touch over Ethernet"};
// Seven names for bits 0 to 6 of the X-Air "/-prefs/midiconfig" bitmap.
inline constexpr std::string_view air_midi_bits[] = {"DIN RX", "DIN TX", "DIN X-OSC", "USB RX",
                                                     "USB TX", "USB/OSC", "USB-DIN Pass Through"};

} // namespace cuebench::reply_rules
