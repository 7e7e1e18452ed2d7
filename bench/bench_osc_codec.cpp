// The OSC codec next to liblo's on the same messages, so that one run shows the ratio:
// encoding a typical message (the encoder builds the packet; sending is off) and
// reading a typical reply. Like is set against like: our parse alone (every field
// checked and read, nothing stored) against liblo's deserialise; beside them the whole
// decode, which also keeps the datagram and its "~" form and makes the display text
// of the values, as every reply needs.
#include <benchmark/benchmark.h>
#include <lo/lo.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine.h"
#include "link/appvars.h"
#include "link/osc_receive.h"
#include "link/osc_sender.h"
#include "link/osctxrx.h"
#include "bench_main.h"

namespace {

using namespace cuebench;

constexpr const char* kFader = "/ch/01/mix/fader";
constexpr float kFaderValue = 0.75f;
constexpr const char* kName = "/ch/01/config/name";
constexpr const char* kNameValue = "Lead Vox";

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

// Our encoder on the current message as a request processor leaves it.
void encode_ours(benchmark::State& state, const char* address, const char* type, const std::string& text, float f) {
  reset_shared_state();
  SENDOSC = false;
  COMMANDSTR = address;
  TYPESTR = type;
  SVALUE = text;
  FVALUE = f;
  for (auto _ : state) {
    OSCSENDMSG();
    benchmark::DoNotOptimize(OSCCOMMANDSTR.data());
  }
}

// liblo's way to the same packet: build the message, serialise it.
template <class AddArgument>
void encode_liblo(benchmark::State& state, const char* address, AddArgument add_argument) {
  char buf[64];
  for (auto _ : state) {
    lo_message m = lo_message_new();
    add_argument(m);
    size_t size = sizeof buf;
    lo_message_serialise(m, address, buf, &size);
    benchmark::DoNotOptimize(buf);
    lo_message_free(m);
  }
}

void BM_EncodeFader_Cuebench(benchmark::State& state) { encode_ours(state, kFader, "f", "", kFaderValue); }
BENCHMARK(BM_EncodeFader_Cuebench);

void BM_EncodeFader_Liblo(benchmark::State& state) {
  encode_liblo(state, kFader, [](lo_message m) { lo_message_add_float(m, kFaderValue); });
}
BENCHMARK(BM_EncodeFader_Liblo);

// The value as a text line holds it, in quotes.
void BM_EncodeName_Cuebench(benchmark::State& state) {
  encode_ours(state, kName, "s", std::string("\"") + kNameValue + "\"", 0.0f);
}
BENCHMARK(BM_EncodeName_Cuebench);

void BM_EncodeName_Liblo(benchmark::State& state) {
  encode_liblo(state, kName, [](lo_message m) { lo_message_add_string(m, kNameValue); });
}
BENCHMARK(BM_EncodeName_Liblo);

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

void decode_ours(benchmark::State& state, const char* address, const std::vector<char>& packet) {
  reset_shared_state();
  apply_window_settings(WindowSettings{});
  EXPECTEDCMD = address;
  const std::string_view datagram(packet.data(), packet.size());
  for (auto _ : state) {
    begin_receive_event();
    decode_datagram(datagram);
    benchmark::DoNotOptimize(VALUESTR.data());
  }
}

// liblo's parse: it checks the packet and builds the message with its arguments.
void decode_liblo(benchmark::State& state, std::vector<char> packet, char type) {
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

void BM_ParseFader_Liblo(benchmark::State& state) { decode_liblo(state, fader_reply(), 'f'); }
BENCHMARK(BM_ParseFader_Liblo);

void BM_DecodeFader_Cuebench(benchmark::State& state) { decode_ours(state, kFader, fader_reply()); }
BENCHMARK(BM_DecodeFader_Cuebench);

void BM_ParseName_Cuebench(benchmark::State& state) { parse_ours(state, name_reply()); }
BENCHMARK(BM_ParseName_Cuebench);

void BM_ParseName_Liblo(benchmark::State& state) { decode_liblo(state, name_reply(), 's'); }
BENCHMARK(BM_ParseName_Liblo);

void BM_DecodeName_Cuebench(benchmark::State& state) { decode_ours(state, kName, name_reply()); }
BENCHMARK(BM_DecodeName_Cuebench);

} // namespace

int main(int argc, char** argv) { return cuebench::bench::run(argc, argv); }
