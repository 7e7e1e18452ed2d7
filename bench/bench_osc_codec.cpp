// The OSC codec alone next to liblo's on the same messages, so that one run shows the
// ratio: building the packet of a typical message, and reading a typical reply (every
// field checked and read, nothing stored) against liblo's deserialise. No shared state
// and no socket on either side.
#include <benchmark/benchmark.h>
#include <lo/lo.h>

#include <string>
#include <string_view>
#include <vector>

#include "link/osc_codec.h"
#include "bench_main.h"

namespace {

using namespace cuebench;

constexpr const char* kFader = "/ch/01/mix/fader";
constexpr float kFaderValue = 0.75f;
constexpr const char* kName = "/ch/01/config/name";
constexpr const char* kNameValue = "Lead Vox";
constexpr const char* kWords = "/ch/01/config";

// The packet that liblo makes of the message: the reply the console would send.
std::vector<char> liblo_packet(const char* address, lo_message m) {
  std::vector<char> out(lo_message_length(m, address));
  size_t size = out.size();
  lo_message_serialise(m, address, out.data(), &size);
  lo_message_free(m);
  return out;
}

std::vector<char> fader_reply() {
  lo_message m = lo_message_new();
  lo_message_add_float(m, kFaderValue);
  return liblo_packet(kFader, m);
}

std::vector<char> name_reply() {
  lo_message m = lo_message_new();
  lo_message_add_string(m, kNameValue);
  return liblo_packet(kName, m);
}

// liblo's way to a packet: build the message, serialise it.
template <class AddArguments>
void encode_liblo(benchmark::State& state, const char* address, AddArguments add_arguments) {
  char buf[64];
  for (auto _ : state) {
    lo_message m = lo_message_new();
    add_arguments(m);
    size_t size = sizeof buf;
    lo_message_serialise(m, address, buf, &size);
    benchmark::DoNotOptimize(buf);
    lo_message_free(m);
  }
}

// One value of its own type, as the sender builds the packet of a single letter.
void BM_EncodeFader_Cuebench(benchmark::State& state) {
  for (auto _ : state) {
    std::string packet = PADSTR(kFader) + type_tag('f') + float_be(kFaderValue);
    benchmark::DoNotOptimize(packet.data());
  }
}
BENCHMARK(BM_EncodeFader_Cuebench);

void BM_EncodeFader_Liblo(benchmark::State& state) {
  encode_liblo(state, kFader, [](lo_message m) { lo_message_add_float(m, kFaderValue); });
}
BENCHMARK(BM_EncodeFader_Liblo);

void BM_EncodeName_Cuebench(benchmark::State& state) {
  for (auto _ : state) {
    std::string packet = PADSTR(kName) + type_tag('s') + PADSTR(kNameValue);
    benchmark::DoNotOptimize(packet.data());
  }
}
BENCHMARK(BM_EncodeName_Cuebench);

void BM_EncodeName_Liblo(benchmark::State& state) {
  encode_liblo(state, kName, [](lo_message m) { lo_message_add_string(m, kNameValue); });
}
BENCHMARK(BM_EncodeName_Liblo);

// Several letters: the word encoder also reads each number from its text, as a line
// holds it; liblo is handed the numbers.
void BM_EncodeWords_Cuebench(benchmark::State& state) {
  const std::vector<std::string> words{"Main 1", "0.5", "0.25"};
  for (auto _ : state) {
    EncodedWords encoded = encode_words(kWords, "sff", words);
    benchmark::DoNotOptimize(encoded.packet.data());
  }
}
BENCHMARK(BM_EncodeWords_Cuebench);

void BM_EncodeWords_Liblo(benchmark::State& state) {
  encode_liblo(state, kWords, [](lo_message m) {
    lo_message_add_string(m, "Main 1");
    lo_message_add_float(m, 0.5f);
    lo_message_add_float(m, 0.25f);
  });
}
BENCHMARK(BM_EncodeWords_Liblo);

void parse_ours(benchmark::State& state, const std::vector<char>& packet) {
  const std::string_view datagram(packet.data(), packet.size());
  OscDatagram parsed;
  for (auto _ : state) {
    if (parse_datagram(datagram, parsed) != DecodeStatus::accepted) {
      state.SkipWithError("the parse refused the packet");
      break;
    }
    benchmark::DoNotOptimize(parsed.values.data());
  }
}

// liblo's parse: it checks the packet and builds the message with its arguments.
void parse_liblo(benchmark::State& state, std::vector<char> packet, char type) {
  for (auto _ : state) {
    int result = 0;
    lo_message m = lo_message_deserialise(packet.data(), packet.size(), &result);
    if (!m) {
      state.SkipWithError("liblo refused the packet");
      break;
    }
    lo_arg** argv = lo_message_get_argv(m);
    if (type == 'f') benchmark::DoNotOptimize(argv[0]->f);
    else benchmark::DoNotOptimize(&argv[0]->s);
    lo_message_free(m);
  }
}

void BM_ParseFader_Cuebench(benchmark::State& state) { parse_ours(state, fader_reply()); }
BENCHMARK(BM_ParseFader_Cuebench);

void BM_ParseFader_Liblo(benchmark::State& state) { parse_liblo(state, fader_reply(), 'f'); }
BENCHMARK(BM_ParseFader_Liblo);

void BM_ParseName_Cuebench(benchmark::State& state) { parse_ours(state, name_reply()); }
BENCHMARK(BM_ParseName_Cuebench);

void BM_ParseName_Liblo(benchmark::State& state) { parse_liblo(state, name_reply(), 's'); }
BENCHMARK(BM_ParseName_Liblo);

} // namespace

int main(int argc, char** argv) { return cuebench::bench::run(argc, argv); }
