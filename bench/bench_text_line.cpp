// Parsing text-form OSC lines: the work done for every raw line of a tidbit.
#include <benchmark/benchmark.h>

#include <string>

#include "engine.h"
#include "link/appvars.h"
#include "link/osc_sender.h"
#include "link/osc_text_line.h"
#include "link/osctxrx.h"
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

// A raw line of several type letters whose values run to 262,144 words: the encoder
// splits them once, in time linear in the line (it was quadratic).
void BM_EncodeManyValueWords(benchmark::State& state) {
  cuebench::reset_shared_state();
  cuebench::SENDOSC = false; // the packet is built, nothing is sent
  std::string line = "/x ,is 7";
  for (int k = 0; k < 262144; ++k) line += " w";
  for (auto _ : state) {
    cuebench::STRTOOSC(line);
    cuebench::OSCSENDMSG();
    benchmark::DoNotOptimize(cuebench::OSCCOMMANDSTR);
  }
}
BENCHMARK(BM_EncodeManyValueWords)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return cuebench::bench::run(argc, argv); }
