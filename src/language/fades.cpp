/*
 * Runs the timed level commands: fades over ranges of strips or sends, two-sided fades, the swap
 * of two fader levels, and a sine wave across channels. Each command reads its words with GETWORD,
 * builds OSC addresses through FADESETUP or the Wing area table, and turns a time word into a step
 * count. The fades query every address for its start, drop the cells that got no answer, and then
 * drive run_step_clock, which calls back once per step and spaces the steps by FADEDELAY. Every
 * level goes out through send_level, which fills the shared COMMANDSTR, TYPESTR and FVALUE before
 * calling OSCSENDMSG.
 */
#include "language/fades.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "language/commands.h"
#include "link/appvars.h"
#include "link/clock.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_sender.h"
#include "link/oscutils.h"
#include "link/osctxrx.h"
#include "model/area_catalogue.h"

namespace cuebench {

namespace {

// Doubled blanks shrink to one and the word "fade" between blanks drops out, so the word positions
// that XFADECMD reads stay fixed.
constexpr LineRewrite XFADE_REWRITES[] = {{"  ", " "}, {" fade ", " "}};

// The swap line is normalized the same way: "and" drops out, "lr" becomes "main", and "mixbus" and
// "buses" become "bus". This leaves the area and both strip words at words 2 to 4.
constexpr LineRewrite CROSS_REWRITES[] = {
    {"  ", " "}, {" and ", " "}, {" lr", " main"}, {" mixbus", " bus"}, {" buses", " bus"}, {" fade ", " "},
};

struct FadeCell {
  std::string address;
  float current = 0.0f; // fader position 0..1
  float step = 0.0f;
  bool live = false;    // answered its query; a cell without a start is left out
};

// Reads the cell's start and spreads the distance over the steps: from 0.25 to 0.75 in 50 steps
// gives a step of 0.01. The step has no sign; the next-position functions choose the direction.
void start_cell(FadeCell& cell, float target, int64_t steps) {
  cell.live = query_fade_start(cell.address, cell.current);
  if (cell.live) cell.step = std::fabs(target - cell.current) / static_cast<float>(steps);
}

// The address of one side; false after an error line when the strip lies outside the table.
bool xfade_side(const std::string& area, int32_t index, XFadeSide& side) {
  std::string prefix = "/ch/", suffix;
  const int32_t digits = FADESETUP(area, prefix, suffix);
  // An area with no index digits always addresses index 1, whatever the index word said. Otherwise
  // the index is checked as a one-strip range against the 32-row table, with the sends left at
  // their default of 1.
  if (digits == 0) index = 1;
  else if (!range_fits(FadeRange{index, index}, FADE_STRIPS)) return false;
  side.address = prefix + ADDZEROPREFIX(index, digits) + suffix;
  return true;
}

} // namespace

void report_missing_parameters() { add_message("Error: One or more parameters missing"); }

std::optional<std::string_view> wing_area_prefix(std::string_view area) {
  if (const AreaRow* row = find_area(area, area_wing)) return row->wing;
  return std::nullopt;
}

int32_t FADESETUP(const std::string& area, std::string& prefix, std::string& suffix) {
  suffix = "/mix/fader";
  prefix = "/ch/";
  const AreaRow* row = find_area(TRIMSTR(area, 4), area_fade);
  // An area word that is not in the table keeps the channel defaults and two index digits, so any
  // such word fades /ch/NN/mix/fader.
  if (!row) return 2;
  // The X32 family reads its own column of the row; every other family reads the other column.
  const AreaColumn& c = area_column(*row, FAMSTR == "X32");
  prefix = c.prefix;
  suffix = row->fader;
  return c.fade_digits;
}

void fade_range(const std::string& word, int32_t& lo, int32_t& hi) {
  lo = PARSERANGE(word, 1);
  hi = PARSERANGE(word, 2);
  if (lo <= 0) lo = 1;
  if (hi <= 0) hi = 1;
}

bool range_fits(const FadeRange& r, int32_t strips) {
  // A bound of 0, or one above top, fails the whole range. With 32 strips, the range 30-33 is
  // refused outright and not cut down to 30-32.
  const auto within = [](int32_t lo, int32_t hi, int32_t top) { return lo >= 1 && hi >= 1 && lo <= top && hi <= top; };
  if (!within(r.lo, r.hi, strips)) {
    add_message("Error: A fade reaches strips 1 to " + int_to_str(strips) + " only");
    return false;
  }
  if (!within(r.send_lo, r.send_hi, FADE_SENDS)) {
    add_message("Error: A fade reaches sends 1 to " + int_to_str(FADE_SENDS) + " only");
    return false;
  }
  return true;
}

std::optional<int64_t> fade_steps(const std::string& time_word) {
  int32_t seconds = 0;
  if (!try_str_to_int(time_word, seconds)) return 50;
  if (seconds < 0) {
    add_message("Error: A fade time cannot be negative");
    return std::nullopt;
  }
  // The count assumes ten steps per second of fade time, so the fade lasts its stated time only
  // when each step takes about 100 ms.
  return seconds == 0 ? int64_t{1} : int64_t{seconds} * 10;
}

float fade_target(const std::string& level_word, float otherwise) {
  float level = 0.0f;
  if (!try_str_to_float(level_word, level)) return otherwise;
  return LEVEL2OSC(level); // held at the law's ends: above +10 dB is position 1
}

bool query_fade_start(const std::string& address, float& position) {
  COMMANDSTR = address;
  TYPESTR.clear();
  // FVALUE is zeroed before the query. With sending off, the start read back is then 0 and never a
  // value left over from an earlier command.
  FVALUE = 0.0f;
  const bool answered = send_query();
  // A non-finite reply counts as no answer. This check applies only while sending is on.
  if (SENDOSC && (!answered || !std::isfinite(FVALUE))) {
    report_no_reply(address);
    return false;
  }
  position = FVALUE;
  return true;
}

float fade_next(float current, float step, float target, bool last) {
  if (last) return target;
  // Both tests run in turn, so a subtraction that carries the value below the target is added
  // back. For example, 0.505 moving toward 0.5 by 0.01 goes to 0.495 and back to 0.505, and holds
  // there until the last step.
  if (current > target) current = current - step;
  if (current < target) current = current + step;
  return current;
}

float xfade_next(float current, float step, float target, bool last) {
  if (last) return target;
  // This always moves one step, upward when current equals target, and may pass the target before
  // the last step sets it exactly.
  return current > target ? current - step : current + step;
}

float xfade_target(const std::string& level_word, float infinity_db, float otherwise) {
  // Either spelling of infinity, compared without case, maps to the position of infinity_db; any
  // other word is read as dB.
  if (same_text(level_word, "oo") || same_text(level_word, "-oo")) return LEVEL2OSC(infinity_db);
  return fade_target(level_word, otherwise);
}

void send_level(const std::string& address, float value) {
  COMMANDSTR = address;
  TYPESTR = "f";
  FVALUE = value;
  OSCSENDMSG();
}

void run_step_clock(int64_t steps, const std::function<void(bool last)>& step) {
  // A step never follows the last one within the same millisecond, whatever FADEDELAY says.
  const int64_t delay = std::max<int64_t>(FADEDELAY, 0);
  // The first step never waits. After it, this holds the time at which the previous step finished.
  int64_t last = 0;
  for (int64_t n = 1; n <= steps; ++n) {
    if (n > 1) {
      // The elapsed time is measured again after each sleep. With a delay of 100 and 40 ms gone,
      // the loop sleeps 61 ms and the next step starts once 101 ms have passed.
      for (int64_t since = monotonic_ms() - last; since <= delay; since = monotonic_ms() - last)
        sleep_ms(delay - since + 1);
    }
    step(n == steps);
    // This is taken after the step, so the time spent sending one step does not count toward the
    // gap before the next.
    last = monotonic_ms();
  }
}

void run_fade(int32_t strips, const FadeRange& r, float target, int64_t steps, bool send_db,
              const std::function<std::string(int32_t strip, int32_t send)>& address) {
  // A range outside the table returns here without a message; the commands report such a range
  // beforehand through range_fits.
  if (r.lo < 1 || r.send_lo < 1 || r.hi > strips || r.send_hi > FADE_SENDS) return;
  // The table holds every strip by every send, in row-major order: strip 3, send 2 is element
  // (3-1)*16 + (2-1) = 33. Cells outside the range keep their defaults and are never live.
  std::vector<FadeCell> table(static_cast<size_t>(strips) * FADE_SENDS);
  const auto cell = [&](int32_t i, int32_t j) -> FadeCell& {
    return table[static_cast<size_t>(i - 1) * FADE_SENDS + static_cast<size_t>(j - 1)];
  };
  bool any = false;
  for (int32_t i = r.lo; i <= r.hi; ++i) {
    for (int32_t j = r.send_lo; j <= r.send_hi; ++j) {
      FadeCell& c = cell(i, j);
      c.address = address(i, j);
      start_cell(c, target, steps);
      any = any || c.live;
    }
  }
  // When every query failed, no step runs and nothing is sent.
  if (!any) return;
  run_step_clock(steps, [&](bool last) {
    for (int32_t i = r.lo; i <= r.hi; ++i) {
      for (int32_t j = r.send_lo; j <= r.send_hi; ++j) {
        FadeCell& c = cell(i, j);
        // A cell without a start is skipped on every step, so it never jumps from an unknown
        // position.
        if (!c.live) continue;
        c.current = fade_next(c.current, c.step, target, last);
        send_level(c.address, send_db ? OSC2LEVEL(c.current) : c.current);
      }
    }
  });
}

void run_xfade(const XFadeSide& a, const XFadeSide& b, int64_t steps, bool send_db) {
  std::array<FadeCell, 2> cells;
  cells[0].address = a.address;
  cells[1].address = b.address;
  start_cell(cells[0], a.target, steps);
  start_cell(cells[1], b.target, steps);
  // The fade runs when at least one side answered; a side that did not answer is left where it is.
  if (!cells[0].live && !cells[1].live) return;
  const std::array<float, 2> targets{a.target, b.target};
  run_step_clock(steps, [&](bool last) {
    for (size_t k = 0; k < cells.size(); ++k) {
      FadeCell& c = cells[k];
      if (!c.live) continue;
      c.current = xfade_next(c.current, c.step, targets[k], last);
      send_level(c.address, send_db ? OSC2LEVEL(c.current) : c.current);
    }
  });
}

void FADECMD(const std::string& line) {
  const std::string area = TRIMSTR(GETWORD(2, line), 4);
  if (area.empty()) {
    add_message("Error: Missing fade value(s)");
    return;
  }
  FadeRange range;
  fade_range(GETWORD(3, line), range.lo, range.hi);
  const bool send = TRIMSTR(GETWORD(4, line), 4) == "send";
  if (send) fade_range(GETWORD(5, line), range.send_lo, range.send_hi);
  const int32_t first = send ? 6 : 4;
  // NEWFADE sets the word order: level before time when set, time before level otherwise. With
  // NEWFADE set, "fade ch 1-4 -10 3" reads a level of -10 dB and 3 seconds, which is 30 steps.
  const std::string level_word = GETWORD(NEWFADE ? first : first + 1, line);
  const std::string time_word = GETWORD(NEWFADE ? first + 1 : first, line);

  std::string prefix = "/ch/", suffix;
  const int32_t digits = FADESETUP(area, prefix, suffix);
  // A single-strip area ignores the range word entirely.
  if (digits == 0) range.lo = range.hi = 1;
  if (!range_fits(range, FADE_STRIPS)) return;
  const std::optional<int64_t> steps = fade_steps(time_word);
  if (!steps) return;
  run_fade(FADE_STRIPS, range, fade_target(level_word, 0.0f), *steps, false, [&](int32_t strip, int32_t bus) {
    // For strip 3 with two digits and send 5, this gives the prefix plus "03/mix/05/level".
    // Without "send", the area's own suffix follows the index.
    return prefix + ADDZEROPREFIX(strip, digits) + (send ? "/mix/" + ADDZEROPREFIX(bus, 2) + "/level" : suffix);
  });
}

void XFADECMD(const std::string& input) {
  const std::string line = apply_rewrites(input, XFADE_REWRITES);
  const std::string area_a = TRIMSTR(GETWORD(2, line), 4);
  const std::string area_b = TRIMSTR(GETWORD(5, line), 4);
  int32_t index_a = 0, index_b = 0;
  // After the rewrites the words are: 2 area A, 3 index A, 4 level A, 5 area B, 6 index B, 7 level
  // B and 8 time. Both indexes must be whole numbers, and an area B word that holds "-" is
  // refused.
  if (area_a.empty() || !try_str_to_int(GETWORD(3, line), index_a) || area_b.empty() ||
      area_b.find('-') != std::string::npos || !try_str_to_int(GETWORD(6, line), index_b)) {
    report_missing_parameters();
    return;
  }
  XFadeSide a, b;
  // Each failing side has already added its own error line. Side B is not checked when side A
  // fails.
  if (!xfade_side(area_a, index_a, a) || !xfade_side(area_b, index_b, b)) return;
  const std::optional<int64_t> steps = fade_steps(GETWORD(8, line));
  if (!steps) return;
  // Kept as the command always read them: a level A that is no number is 0 dB, B the bottom.
  a.target = xfade_target(GETWORD(4, line), -90.0f, 0.75f);
  b.target = xfade_target(GETWORD(7, line), -90.0f, 0.0f);
  run_xfade(a, b, *steps, false);
}

void CROSSFADECMD(const std::string& input) {
  const std::string line = apply_rewrites(input, CROSS_REWRITES);
  const std::string area = TRIMSTR(GETWORD(2, line), 4);
  const std::string word_a = GETWORD(3, line), word_b = GETWORD(4, line);
  if (area.empty() || word_a.empty() || word_b.empty()) {
    report_missing_parameters();
    return;
  }
  // On every family, only areas in the Wing table can be swapped; any other area word gets the
  // cannot line.
  const std::optional<std::string_view> wing_prefix = wing_area_prefix(area);
  if (!wing_prefix) {
    add_message("Error: Cannot cross-fade " + GETWORD(2, line));
    return;
  }
  const bool wing = FAMSTR == "Wing";
  std::string address_a, address_b;
  if (wing) {
    address_a = std::string(*wing_prefix) + word_a + "/fdr";
    address_b = std::string(*wing_prefix) + word_b + "/fdr";
  } else {
    // The fade's own addresses, so every area gets its console's prefix, digits and leaf.
    int32_t a = 0, b = 0;
    // Outside the Wing family both strip words must be whole numbers from 1 upward; no upper bound
    // is checked here.
    if (!try_str_to_int(word_a, a) || !try_str_to_int(word_b, b) || a < 1 || b < 1) {
      report_missing_parameters();
      return;
    }
    std::string prefix, suffix;
    const int32_t digits = FADESETUP(area, prefix, suffix);
    // A single-strip area has no two strips to swap between.
    if (digits == 0) {
      add_message("Error: Cannot cross-fade " + GETWORD(2, line));
      return;
    }
    address_a = prefix + ADDZEROPREFIX(a, digits) + suffix;
    address_b = prefix + ADDZEROPREFIX(b, digits) + suffix;
  }
  const std::optional<int64_t> steps = fade_steps(GETWORD(5, line));
  if (!steps) return;

  float a = 0.0f, b = 0.0f;
  const bool got_a = query_fade_start(address_a, a);
  const bool got_b = query_fade_start(address_b, b);
  if (!got_a || !got_b) return; // half a swap would be no swap
  const float start_a = a, start_b = b;
  // For a at 0.8 and b at 0.2 over 30 steps, the distance is 0.6, so each step moves 0.02: a goes
  // down and b goes up.
  const float diff = std::fabs(std::fabs(a) - std::fabs(b));
  const float step_a = a > b ? -diff / static_cast<float>(*steps) : diff / static_cast<float>(*steps);
  const float step_b = -step_a;
  run_step_clock(*steps, [&](bool last) {
    // The last step writes each fader's starting value onto the other fader, so the swap ends
    // exactly whatever rounding the steps added.
    a = last ? start_b : a + step_a;
    b = last ? start_a : b + step_b;
    send_level(address_a, wing ? OSC2LEVEL(a) : a);
    send_level(address_b, wing ? OSC2LEVEL(b) : b);
  });
}

void WAVECMD(const std::string& line) {
  const int32_t channels = str_to_int(GETWORD(2, line));
  const int32_t period = str_to_int(GETWORD(3, line));
  const int32_t seconds = str_to_int(GETWORD(4, line));
  const bool wing = FAMSTR == "Wing";
  const int32_t strips = wing ? WFADE_STRIPS : FADE_STRIPS;
  if (period <= 0) {
    add_message("Error: The wave needs a period above 0");
    return;
  }
  if (channels < 1 || channels > strips) {
    add_message("Error: The wave moves channels 1 to " + int_to_str(strips) + " only");
    return;
  }
  // This is the angle between neighbouring channels and between passes; a period of 8 gives 45
  // degrees.
  const auto step_degrees = static_cast<float>(360.0 / period);
  float phase = -step_degrees;
  const int64_t start = monotonic_ms();
  const int64_t length = int64_t{seconds} * 1000;
  // The time is checked only after a whole pass, so at least one pass over all channels runs even
  // for 0 seconds.
  do {
    float angle = phase;
    for (int32_t k = 1; k <= channels; ++k) {
      // Wing strip numbers go out without padding; the other families use two digits.
      const std::string address = wing ? "/ch/" + int_to_str(k) + "/fdr" : "/ch/" + ADDZEROPREFIX(k, 2) + "/mix/fader";
      const long double radians = static_cast<long double>(angle) * std::numbers::pi_v<long double> / 180.0L;
      // The sine is mapped to 0 to 0.9: 90 degrees gives 0.9, 0 gives 0.45 and -90 gives 0, so the
      // wave never sends a position above 0.9.
      const auto position = static_cast<float>((std::sin(radians) + 1.0L) * 0.5L * 0.9L);
      send_level(address, wing ? OSC2LEVEL(position) : position);
      // The wait after every send paces the wave; the wave uses no step clock.
      osc_delay_wait(BUFVAL);
      angle = angle + step_degrees;
    }
    phase = phase + step_degrees;
  } while (monotonic_ms() - start < length);
}

} // namespace cuebench
