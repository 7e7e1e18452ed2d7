// Fades, two-sided fades, the level swap and the fader wave, and what the Wing fades
// share with them: the step clock, the step count, the ramp and the fade tables.
// Every timed command holds the thread until it ends; only its sends let replies in.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cuebench {

// Fills prefix and suffix of the fader address of an area word (its first four
// letters, lower-cased) for the family in hand, and returns the number of index
// digits: 0 means the area has one strip and no index.
int32_t FADESETUP(const std::string& area, std::string& prefix, std::string& suffix);

// The fade tables: strips by sends, indexed from 1. Nothing outside them is faded.
inline constexpr int32_t FADE_STRIPS = 32;
inline constexpr int32_t WFADE_STRIPS = 40;
inline constexpr int32_t FADE_SENDS = 16;

// The line a fade adds for a missing or malformed word.
void report_missing_parameters();

// Area words of the level swap and the Wing fades, with their Wing node prefixes;
// nothing for a word outside the table.
std::optional<std::string_view> wing_area_prefix(std::string_view area);

// A range word's bounds; a part that is not a number above 0 counts as 1.
void fade_range(const std::string& word, int32_t& lo, int32_t& hi);

// Steps of a time word: a whole number T of seconds gives 10 x T steps (0 seconds
// gives one step: the target at once), any other word 50. A negative time adds an
// error line and gives nothing.
std::optional<int64_t> fade_steps(const std::string& time_word);

// Fader position of a level word in dB, or otherwise when it is not a number.
float fade_target(const std::string& level_word, float otherwise);

// Queries address for the position a fade starts from. False, with the no-reply
// line, when the console did not answer: a stale value would make the fader jump.
// With sending off nothing goes out and the fade runs from 0.
bool query_fade_start(const std::string& address, float& position);

// Next position of a fade and of a two-sided fade; the last step sends the target
// itself, so rounding never leaves a fader a step off (a fade to -oo stays audible).
float fade_next(float current, float step, float target, bool last);
float xfade_next(float current, float step, float target, bool last);

// Target of a two-sided fade's level word: "oo" and "-oo" stand for infinity_db.
float xfade_target(const std::string& level_word, float infinity_db, float otherwise);

// The strips and sends a fade moves; the caller has checked them against its table.
struct FadeRange {
  int32_t lo = 1, hi = 1;           // strips
  int32_t send_lo = 1, send_hi = 1; // sends (one column for a fader fade)
};

// Refuses, with an error line, a range that reaches past a table of strips rows
// and FADE_SENDS columns; true when it fits.
bool range_fits(const FadeRange& range, int32_t strips);

// Fades every cell of the range to target in steps: queries each address in order
// (strip by strip, send by send), then runs the step clock. With send_db the
// positions go out as dB (Wing).
void run_fade(int32_t strips, const FadeRange& range, float target, int64_t steps, bool send_db,
              const std::function<std::string(int32_t strip, int32_t send)>& address);

struct XFadeSide {
  std::string address;
  float target = 0.0f;
};
// Moves two strips to their own targets at once, side A first in every step.
void run_xfade(const XFadeSide& a, const XFadeSide& b, int64_t steps, bool send_db);

// Sends one level as a float.
void send_level(const std::string& address, float value);

// Runs the steps: the first at once, then each when more than FADEDELAY ms have
// passed since the last one ended. The wait sleeps until the next step is due and
// measures on the monotonic clock, so a change of the wall clock cannot stall it.
void run_step_clock(int64_t steps, const std::function<void(bool last)>& step);

} // namespace cuebench
