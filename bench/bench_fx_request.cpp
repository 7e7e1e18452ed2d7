// Resolving an FX slot request to its row and preparing the message: done for every
// FX request, after the type query, before the message goes out.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench_main.h"
#include "engine.h"
#include "fx/fx_slot_request.h"
#include "link/appvars.h"
#include "link/osctxrx.h"
#include "request/change_helpers.h"
#include "request/processor_frame.h"

namespace {

void fx_request(benchmark::State& state, int32_t type, const char* line) {
  cuebench::reset_shared_state();
  cuebench::SENDOSC = false;
  cuebench::STYPE = std::string("S");
  for (auto _ : state) {
    cuebench::processor_frame("f");
    const cuebench::FxRequestLine request = cuebench::fx_request_line(line);
    const cuebench::FxResolved r = cuebench::resolve_fx_request(type, request);
    if (r.row) cuebench::apply_fx_row(*r.row, r.words, "1");
    benchmark::DoNotOptimize(cuebench::FVALUE);
  }
}

// A Hall decay: a word near the end of the chain, a log conversion.
void BM_FxRequest_HallDecay(benchmark::State& state) { fx_request(state, 0, "set fx 1 decay 2.5"); }
BENCHMARK(BM_FxRequest_HallDecay);

// A word that no request uses: the whole chain is compared.
void BM_FxRequest_UnknownWord(benchmark::State& state) { fx_request(state, 0, "set fx 1 zzzz 2.5"); }
BENCHMARK(BM_FxRequest_UnknownWord);

// A graphic-EQ band: the band rows and the band words.
void BM_FxRequest_GraphicEqBand(benchmark::State& state) { fx_request(state, 27, "set fx 1 eq b 20k 1"); }
BENCHMARK(BM_FxRequest_GraphicEqBand);

// The last row of the longest map, a Dual Combinator's side B gain.
void BM_FxRequest_DualCombinatorLastRow(benchmark::State& state) { fx_request(state, 40, "set fx 1 gain b -5"); }
BENCHMARK(BM_FxRequest_DualCombinatorLastRow);

// A list compared whole and case-sensitively.
void BM_FxRequest_CombinatorRatio(benchmark::State& state) { fx_request(state, 39, "set fx 1 ratio lim"); }
BENCHMARK(BM_FxRequest_CombinatorRatio);

} // namespace

int main(int argc, char** argv) { return cuebench::bench::run(argc, argv); }
