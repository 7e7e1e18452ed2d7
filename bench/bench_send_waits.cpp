// The waits of the sender against the fake console on 127.0.0.1: a set waits DTIME
// and dispatches only what has arrived, so 32 sets take 32 × DTIME and little more;
// a query waits for its answer. The counters give the time beyond 32 × DTIME.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine.h"
#include "language/interpreter.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/osc_connect.h"
#include "link/osc_sender.h"
#include "link/osc_text_line.h"
#include "link/osctxrx.h"
#include "link/udp_component.h"
#include "support/fake_console.h"
#include "bench_main.h"

namespace {

using namespace cuebench;

constexpr int MESSAGES = 32;
constexpr int32_t DELAY_MS = 10;

// Runs send 32 times per iteration and reports how far the whole took beyond 32 × DTIME.
template <class Send>
void run_thirty_two(benchmark::State& state, Send send) {
  BROADCASTADDR = "127.0.0.1";
  reset_shared_state();
  test::FakeConsole console(test::FakeConsole::Family::X32);
  for (int ch = 1; ch <= MESSAGES; ++ch)
    console.set_value("/ch/" + ADDZEROPREFIX(ch, 2) + "/mix/fader", {test::arg_f(0.5f)});
  LUDP->Connect("127.0.0.1", console.port());
  DTIME = DELAY_MS;
  FAMSTR = "X32";
  double beyond_ms = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int ch = 1; ch <= MESSAGES; ++ch) send(ADDZEROPREFIX(ch, 2));
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    beyond_ms += took.count() - MESSAGES * DELAY_MS;
    state.SetIterationTime(took.count() / 1000.0);
  }
  const double per_run = beyond_ms / static_cast<double>(state.iterations());
  state.counters["beyond_ms"] = per_run;
  state.counters["beyond_pct"] = 100.0 * per_run / (MESSAGES * DELAY_MS);
  LUDP->Disconnect();
}

// The system's own share: 32 bare waits of DTIME. What a bench below takes beyond this
// is the link's work.
void BM_ThirtyTwoWaitsAlone(benchmark::State& state) {
  run_thirty_two(state, [](const std::string&) { osc_delay_wait(DTIME); });
}
BENCHMARK(BM_ThirtyTwoWaitsAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ThirtyTwoSets(benchmark::State& state) {
  run_thirty_two(state, [](const std::string& nn) {
    STRTOOSC("/ch/" + nn + "/mix/on ,i 0");
    OSCSENDMSG();
  });
}
BENCHMARK(BM_ThirtyTwoSets)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Sets through the command language, as a button or a tidbit line sends them.
void BM_ThirtyTwoSetLines(benchmark::State& state) {
  run_thirty_two(state, [](const std::string& nn) { RUNTIDBITCMD("set ch " + nn + " fader -10"); });
}
BENCHMARK(BM_ThirtyTwoSetLines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Each query waits for the console's answer: the time beyond 32 × DTIME is the answers'.
void BM_ThirtyTwoAnsweredQueries(benchmark::State& state) {
  run_thirty_two(state, [](const std::string& nn) {
    COMMANDSTR = "/ch/" + nn + "/mix/fader";
    TYPESTR.clear();
    if (!send_query()) std::abort();
  });
}
BENCHMARK(BM_ThirtyTwoAnsweredQueries)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) { return cuebench::bench::run(argc, argv); }
