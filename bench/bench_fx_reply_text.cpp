// Turning an FX parameter reply into its real-world text: done for every FX reply
// shown while real-world values are on.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "fx/fx_reply_text.h"
#include "engine.h"
#include "link/appvars.h"
#include "link/osctxrx.h"
#include "bench_main.h"

namespace {

void reply_text(benchmark::State& state, const char* address, int32_t slot, int32_t type, float f, int32_t i) {
  cuebench::reset_shared_state();
  cuebench::COMMANDSTR = address;
  cuebench::FVALUE = f;
  cuebench::IVALUE = i;
  for (auto _ : state) {
    // Each reply is announced by its request; the text clears the type again.
    cuebench::set_fx_type_in_hand(slot, type);
    benchmark::DoNotOptimize(cuebench::FXOSCRET2REALVALUE());
  }
}

// A Hall decay: a log value with two decimals and a unit.
void BM_FxReplyText_HallDecay(benchmark::State& state) { reply_text(state, "/fx/1/par/02", 1, 0, 0.5f, 0); }
BENCHMARK(BM_FxReplyText_HallDecay);

// A Mood Filter waveform: an option of a numbered list.
void BM_FxReplyText_ListChoice(benchmark::State& state) { reply_text(state, "/fx/2/par/07", 2, 17, 0.0f, 3); }
BENCHMARK(BM_FxReplyText_ListChoice);

// The last parameter of a Dual Combinator, read through the repeat of its first side.
void BM_FxReplyText_DualSecondSide(benchmark::State& state) { reply_text(state, "/fx/3/par/58", 3, 40, 0.0f, 2); }
BENCHMARK(BM_FxReplyText_DualSecondSide);

// A slot 5-8 Stereo Tube Stage frequency: a mapped type and a grouped decimal text.
void BM_FxReplyText_SlotSixTubeStage(benchmark::State& state) { reply_text(state, "/fx/6/par/06", 6, 29, 0.0f, 0); }
BENCHMARK(BM_FxReplyText_SlotSixTubeStage);

} // namespace

int main(int argc, char** argv) { return cuebench::bench::run(argc, argv); }
