// A range line of 32 messages to the fake console with the OSC delay at 10 ms: the
// time it takes beyond the 32 delays themselves is the cost of the sender's own waits.
// Run twice: the console quiet after a set (as it is unless a client asked for
// updates), and the console echoing every set.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine.h"
#include "link/appvars.h"
#include "link/osc_range_sender.h"
#include "link/udp_component.h"
#include "link/osctxrx.h"
#include "support/fake_console.h"
#include "bench_main.h"

namespace {

using namespace cuebench;

constexpr int MESSAGES = 32;
constexpr int OSC_DELAY_MS = 10;

void BM_RangeOf32Sets(benchmark::State& state) {
  const bool echo = state.range(0) != 0;
  state.SetLabel(echo ? "console echoes every set" : "console quiet after a set");
  reset_shared_state();
  apply_window_settings(WindowSettings{});
  test::FakeConsole console(test::FakeConsole::Family::X32);
  console.set_echo(echo);
  LUDP->Connect("127.0.0.1", console.port());
  FAMSTR = "X32";
  DTIME = OSC_DELAY_MS;
  double beyond_ms = 0.0;
  size_t sent = 0;
  for (auto _ : state) {
    console.clear();
    const auto start = std::chrono::steady_clock::now();
    OSCSENDRANGEMSG("/ch/##/mix/on ,i 0 1-32");
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    beyond_ms += took.count() * 1000.0 - MESSAGES * OSC_DELAY_MS;
    sent += console.writes().size();
  }
  state.counters["beyond_32xDTIME_ms"] = benchmark::Counter(beyond_ms, benchmark::Counter::kAvgIterations);
  state.counters["beyond_percent"] =
      benchmark::Counter(beyond_ms * 100.0 / (MESSAGES * OSC_DELAY_MS), benchmark::Counter::kAvgIterations);
  state.counters["sets_sent"] = benchmark::Counter(static_cast<double>(sent), benchmark::Counter::kAvgIterations);
  LUDP->Disconnect();
}
BENCHMARK(BM_RangeOf32Sets)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) { return cuebench::bench::run(argc, argv); }
