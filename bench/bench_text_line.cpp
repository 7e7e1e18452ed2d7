// Parsing text-form OSC lines: the work done for every raw line of a tidbit.
#include <benchmark/benchmark.h>

#include "engine.h"
#include "link/appvars.h"
#include "link/osc_text_line.h"
#include "bench_main.h"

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

int main(int argc, char** argv) { return cuebench::bench::run(argc, argv); }
