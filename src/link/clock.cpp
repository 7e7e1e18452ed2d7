/*
 * Gives the wall-clock time as a TDateTime, a forward-only millisecond count and a blocking wait.
 * Each one first checks clock_seams, so a test clock or sleeper set there replaces the system
 * call.
 */
#include "link/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>
#include <utility>

namespace cuebench {

ClockSeams clock_seams;

namespace {

TDateTime system_now() {
  using namespace std::chrono;
  // Local wall-clock time, as the user's triggers are written in it.
  const auto ms_utc = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  const std::time_t secs = static_cast<std::time_t>(ms_utc / 1000);
  std::tm local{};
  localtime_r(&secs, &local);
  // tm_gmtoff shifts the UTC count into local time, so at UTC+2 the count grows by 7,200,000 ms
  // before it becomes a day fraction.
  const auto ms = ms_utc + static_cast<int64_t>(local.tm_gmtoff) * 1000;
  // 25569 days lie between 1899-12-30 and 1970-01-01.
  return 25569.0 + static_cast<double>(ms) / MSECS_PER_DAY;
}

} // namespace

TDateTime Now() { return clock_seams.now ? clock_seams.now() : system_now(); }

int64_t monotonic_ms() {
  // The test clock counts in days, so a value of 0.5 becomes 43,200,000 ms after rounding.
  if (clock_seams.now) return static_cast<int64_t>(std::nearbyint(clock_seams.now() * MSECS_PER_DAY));
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void sleep_ms(int64_t ms) {
  if (ms <= 0) return;
  if (clock_seams.sleeper) {
    clock_seams.sleeper(ms);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void set_clock(std::function<TDateTime()> now) { clock_seams.now = std::move(now); }
void set_sleeper(std::function<void(int64_t)> sleeper) { clock_seams.sleeper = std::move(sleeper); }

} // namespace cuebench
