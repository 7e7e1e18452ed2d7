// A clock that stands still until someone waits: every wait moves it on by the time
// waited. Timed commands then run at once, and tests count what they did, never how
// long it took.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "link/clock.h"

namespace cuebench::test {

class FakeClock {
public:
  FakeClock() {
    set_clock([this] { return START + static_cast<double>(now_ms) / MSECS_PER_DAY; });
    set_sleeper([this](int64_t ms) {
      now_ms += ms;
      waits.push_back(ms);
      if (on_wait) on_wait(ms);
    });
  }
  ~FakeClock() {
    set_clock({});
    set_sleeper({});
  }
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  static constexpr TDateTime START = 45000.25; // a morning in 2023
  int64_t now_ms = 0;
  std::vector<int64_t> waits;
  std::function<void(int64_t)> on_wait;
};

} // namespace cuebench::test
