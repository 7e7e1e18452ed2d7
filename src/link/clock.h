// The clock and the blocking millisecond delay. Date-times are days since
// 1899-12-30 with the time of day as the fraction, so date arithmetic is plain
// addition. Tests replace both so they move time instead of waiting.
#pragma once

#include <cstdint>
#include <functional>

namespace cuebench {

using TDateTime = double;

inline constexpr double MSECS_PER_DAY = 86400000.0;

TDateTime Now();
// Milliseconds on a clock that only moves forward, for measuring how long something
// has run: setting the wall clock never moves it. While a test clock is set it
// follows that clock, so one seam moves both.
int64_t monotonic_ms();
// Blocks for ms milliseconds (nothing for 0 or less).
void sleep_ms(int64_t ms);

// Test seams: an empty function restores the real clock or delay.
void set_clock(std::function<TDateTime()> now);
void set_sleeper(std::function<void(int64_t)> sleeper);

// Where the seams live; the engine's reset puts the real clock and delay back.
struct ClockSeams {
  std::function<TDateTime()> now;       // empty: the system clock
  std::function<void(int64_t)> sleeper; // empty: a real wait
  // Functions cannot be compared: two seams are alike when the same ones are replaced.
  bool operator==(const ClockSeams& o) const { return !now == !o.now && !sleeper == !o.sleeper; }
};

extern ClockSeams clock_seams;

} // namespace cuebench
