#include "language/relative_reset.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "language/fades.h"
#include "language/memory_slots.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_sender.h"
#include "link/oscutils.h"

namespace cuebench {

namespace {

// A console position read in the units the reset counts in: dB on the fader law, or
// a linear range.
struct ResetScale {
  bool fader_law = false;
  float low = 0.0f, high = 0.0f;

  float units(float position) const { return fader_law ? OSC2LEVEL(position) : OSC2LIN(position, low, high); }
  // LIN2OSC mirrors a value below the low end (-84 on -80..0 would go out as -76):
  // results stay inside the scale. The fader law keeps to its ends by itself.
  float position(float value) const {
    return fader_law ? LEVEL2OSC(value) : LIN2OSC(std::clamp(value, low, high), low, high);
  }
};

constexpr ResetScale FADER_LAW{true};
constexpr ResetScale GAIN_SCALE{false, -18.0f, 60.0f};
constexpr ResetScale GATE_SCALE{false, -80.0f, 0.0f};
constexpr ResetScale COMP_SCALE{false, -60.0f, 0.0f};

enum class ResetTarget : uint8_t { fader, bus_send, fx_send, gain, gate, comp };

struct ResetKind {
  std::string_view word; // first four letters of the kind word, compared exactly
  ResetTarget target;
  bool inverse;          // takes the change away instead of adding it
};

constexpr ResetKind RESET_KINDS[] = {
    {"igat", ResetTarget::gate, true},     {"igai", ResetTarget::gain, true},
    {"ifx", ResetTarget::fx_send, true},   {"ifad", ResetTarget::fader, true},
    {"icom", ResetTarget::comp, true},     {"ibus", ResetTarget::bus_send, true},
    {"gate", ResetTarget::gate, false},    {"gain", ResetTarget::gain, false},
    {"fx", ResetTarget::fx_send, false},   {"fade", ResetTarget::fader, false},
    {"comp", ResetTarget::comp, false},    {"bus", ResetTarget::bus_send, false},
};

const ResetKind* find_kind(const std::string& word) {
  const std::string key = TRIMSTR(word, 4);
  for (const ResetKind& k : RESET_KINDS)
    if (k.word == key) return &k;
  return nullptr;
}

bool is_send(ResetTarget t) { return t == ResetTarget::bus_send || t == ResetTarget::fx_send; }

const ResetScale& target_scale(ResetTarget t) {
  switch (t) {
    case ResetTarget::gain: return GAIN_SCALE;
    case ResetTarget::gate: return GATE_SCALE;
    case ResetTarget::comp: return COMP_SCALE;
    default: return FADER_LAW;
  }
}

bool headamp_line(const std::string& address) { return address.starts_with("/head"); }

// Digits only: a sign or a blank is no channel number.
std::optional<int32_t> digits_at(const std::string& s, size_t pos, size_t count) {
  if (s.size() < pos + count) return std::nullopt;
  int32_t n = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    n = n * 10 + (s[i] - '0');
  }
  return n;
}

std::string target_address(ResetTarget t, int32_t channel, int32_t bus) {
  const std::string nn = ADDZEROPREFIX(channel, 2);
  switch (t) {
    case ResetTarget::fader: return "/ch/" + nn + "/mix/fader";
    case ResetTarget::bus_send:
    case ResetTarget::fx_send: return "/ch/" + nn + "/mix/" + ADDZEROPREFIX(bus, 2) + "/level";
    case ResetTarget::gain:
      return FAMSTR == "X32" ? "/headamp/" + ADDZEROPREFIX(channel - 1, 3) + "/gain" : "/headamp/" + nn + "/gain";
    case ResetTarget::gate: return "/ch/" + nn + "/gate/thr";
    case ResetTarget::comp: return "/ch/" + nn + "/dyn/thr";
  }
  return {};
}

// Reads the target, moves it by delta and sends it; a target that does not answer is
// left alone (its value would read as the bottom of its scale).
void move_target(const std::string& address, const ResetScale& scale, float delta, bool inverse) {
  float position = 0.0f;
  if (!query_fade_start(address, position)) return;
  const float now = scale.units(position);
  send_level(address, scale.position(inverse ? now - delta : now + delta));
}

struct SendRange {
  int32_t lo = 0, hi = -1;
};

void reset_line(const std::string& line, const ResetKind& kind, const SendRange& sends) {
  const std::string address = GETWORD(1, line);
  const std::optional<int32_t> channel = reset_channel(address);
  if (!channel) {
    add_message("Error: " + address + " holds no channel number to reset");
    return;
  }
  float stored = 0.0f;
  if (!try_str_to_float(GETWORD(3, line), stored)) {
    add_message("Error: The stored value of " + address + " is not a number");
    return;
  }
  const ResetScale& scale = headamp_line(address) ? GAIN_SCALE : FADER_LAW;
  float current = 0.0f;
  if (!query_fade_start(address, current)) return;
  const float delta = scale.units(current) - scale.units(stored);
  if (!std::isfinite(delta)) {
    add_message("Error: The stored value of " + address + " is not a number");
    return;
  }
  const ResetScale& target = target_scale(kind.target);
  if (!is_send(kind.target)) {
    move_target(target_address(kind.target, *channel, 0), target, delta, kind.inverse);
    return;
  }
  // The FX sends are the buses after the mix buses.
  const int32_t first_bus = kind.target == ResetTarget::fx_send ? (FAMSTR == "X32" ? 12 : 6) : 0;
  for (int64_t bus = sends.lo; bus <= sends.hi; ++bus)
    move_target(target_address(kind.target, *channel, static_cast<int32_t>(bus) + first_bus), target, delta,
                kind.inverse);
}

} // namespace

std::optional<int32_t> reset_channel(const std::string& address) {
  if (!headamp_line(address)) return digits_at(address, 4, 2);
  if (FAMSTR != "X32") return digits_at(address, 9, 2);
  const std::optional<int32_t> headamp = digits_at(address, 9, 3);
  if (!headamp) return std::nullopt;
  return *headamp + 1;
}

void RESETCMD(const std::string& slot, const std::string& kind_word, const std::string& range) {
  const StringList* list = slot_list(slot);
  if (!list || list->empty()) return;
  // A handler run during a send may store into the slot: the reset works on what it held.
  const StringList lines = *list;
  const ResetKind* kind = find_kind(kind_word);
  if (!kind) {
    // Another kind word changes nothing; it only reads the stored addresses.
    for (const std::string& line : lines) {
      COMMANDSTR = GETWORD(1, line);
      TYPESTR.clear();
      send_query();
    }
    return;
  }
  SendRange sends;
  if (is_send(kind->target)) {
    if (range.empty() || range[0] < '0' || range[0] > '9') {
      add_message("Error: A reset of sends needs the bus numbers, for example 1-4");
      return;
    }
    if (!range_span_ok(range)) return;
    sends = {PARSERANGE(range, 1), PARSERANGE(range, 2)};
  }
  for (const std::string& line : lines) reset_line(line, *kind, sends);
}

} // namespace cuebench
