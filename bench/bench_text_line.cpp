// Parsing text-form OSC lines: the work done for every raw line of a tidbit.
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "link/appvars.h"
#include "link/osc_text_line.h"

namespace {

void BM_StrToOsc_Fader(benchmark::State& state) {
  cuebench::reset_shared_state();
  for (auto _ : state) {
    benchmark::DoNotOptimize(cuebench::STRTOOSC("/ch/01/mix/fader ,f 0.75"));
    benchmark::DoNotOptimize(cuebench::FVALUE);
  }
}
BENCHMARK(BM_StrToOsc_Fader);

void BM_StrToOsc_SeveralValues(benchmark::State& state) {
  cuebench::reset_shared_state();
  for (auto _ : state) {
    benchmark::DoNotOptimize(cuebench::STRTOOSC("/ch/01/config ,sii \"Lead Vox\" 1 3"));
    benchmark::DoNotOptimize(cuebench::SVALUE);
  }
}
BENCHMARK(BM_StrToOsc_SeveralValues);

} // namespace

int main(int argc, char** argv) {
  // The link object owns a socket; give it the application object it expects.
  int qt_argc = 1;
  char name[] = "bench";
  char* qt_argv[] = {name, nullptr};
  QCoreApplication app(qt_argc, qt_argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
