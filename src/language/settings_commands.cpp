#include "language/settings_commands.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_connect.h"

namespace cuebench {

namespace {

std::string upper_str(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// A delay setting and the steps that "increase 0" and "decrease 0" stand for.
struct DelaySetting {
  int32_t* value;
  int32_t step_up;
  int32_t step_down;
};

// The delays are waits: they stay within 0..int32 max whatever the request says,
// so a decrease never leaves a negative wait and an increase never wraps.
void change_delay(const DelaySetting& d, const std::string& value, const std::string& op) {
  if (op != "S" && op != "I" && op != "D") return;
  int32_t n = 0;
  if (!try_str_to_int(value, n)) return;
  int64_t result = *d.value;
  if (op == "S") result = n;
  else if (op == "I") result += n == 0 ? d.step_up : n;
  else result -= n == 0 ? d.step_down : n;
  *d.value = static_cast<int32_t>(std::clamp<int64_t>(result, 0, std::numeric_limits<int32_t>::max()));
}

// On/off setting: "on", "off" (by the first three letters) or an empty value to flip.
void change_switch(bool& flag, const std::string& value, const std::string& op) {
  if (op != "S") return;
  const std::string w = TRIMSTR(value, 3);
  if (value.empty()) flag = !flag;
  else if (w == "on") flag = true;
  else if (w == "off") flag = false;
}

struct MixerModel {
  std::string_view name;   // upper case, as typed
  std::string_view mixer;  // the stored model; empty = the name itself
  std::string_view family;
};

constexpr MixerModel MIXER_MODELS[] = {
    {"XR18", "", "X-Air"}, {"XR16", "", "X-Air"}, {"XR12", "", "X-Air"},
    {"X32R", "X32", "X32"}, {"X32P", "X32", "X32"}, {"X32C", "X32", "X32"}, {"X32", "X32", "X32"},
    {"X18", "", "X-Air"},
    {"WING", "Wing", "Wing"},
    {"MR18", "", "X-Air"}, {"MR12", "", "X-Air"},
    {"M32R", "M32", "X32"}, {"M32C", "M32", "X32"}, {"M32", "M32", "X32"},
};

struct FamilyName {
  std::string_view name; // upper case
  std::string_view family;
};

constexpr FamilyName FAMILY_NAMES[] = {
    {"XAIR", "X-Air"}, {"X-AIR", "X-Air"}, {"X32", "X32"}, {"WING", "Wing"},
};

struct FamilyPort {
  std::string_view port;
  std::string_view family;
};

constexpr FamilyPort FAMILY_PORTS[] = {
    {"2223", "Wing"}, {"10024", "X-Air"}, {"10023", "X32"},
};

} // namespace

void DELAYCHG(const std::string& value, const std::string& op) {
  change_delay({&DTIME, 4, 6}, value, op);
  if (op == "G") add_message("Delay is set to " + int_to_str(DTIME) + " ms");
}

void FADEDELAYCHG(const std::string& value, const std::string& op) {
  change_delay({&FADEDELAY, 1, 1}, value, op);
  if (op == "G") add_message("FadeDelay is set to " + int_to_str(FADEDELAY) + " ms");
}

void NEWFADECHG(const std::string& value, const std::string& op) {
  change_switch(NEWFADE, value, op);
  add_message(NEWFADE ? "NewFade is on" : "NewFade is off");
}

void STRIPCMDCHG(const std::string& value, const std::string& op) {
  change_switch(STRIPCMD, value, op);
  add_message(STRIPCMD ? "Strip commandline is on" : "Strip commandline is off");
}

void MIXERCHG(const std::string& name, const std::string& op) {
  if (op == "G") {
    add_message("Mixer is currently " + MIXERSTR);
    return;
  }
  if (op != "S") return;
  const std::string n = upper_str(name);
  const auto it = std::find_if(std::begin(MIXER_MODELS), std::end(MIXER_MODELS),
                               [&](const MixerModel& m) { return m.name == n; });
  if (it == std::end(MIXER_MODELS)) {
    add_message("Mixer can only be XR12, XR16, XR18, X18, MR12, MR18, X32, M32, Wing");
  } else {
    MIXERSTR = it->mixer.empty() ? n : std::string(it->mixer);
    FAMSTR = it->family;
  }
  add_message("Mixer is set to " + MIXERSTR);
}

void FAMILYCHG(const std::string& name, const std::string& op) {
  if (op == "G") {
    add_message("Family is currently " + FAMSTR);
    return;
  }
  if (op != "S") return;
  const std::string n = upper_str(name);
  const auto it = std::find_if(std::begin(FAMILY_NAMES), std::end(FAMILY_NAMES),
                               [&](const FamilyName& f) { return f.name == n; });
  if (it == std::end(FAMILY_NAMES)) add_message("Family can only be X-Air, XAir, X32 or Wing");
  else FAMSTR = it->family;
  add_message("Family is set to " + FAMSTR);
}

std::string family_of_port(const std::string& port) {
  for (const FamilyPort& p : FAMILY_PORTS)
    if (p.port == port) return std::string(p.family);
  return {};
}

std::string port_of_family(const std::string& family) {
  for (const FamilyPort& p : FAMILY_PORTS)
    if (p.family == family) return std::string(p.port);
  return {};
}

void CONNECTCMD(const std::string& ip, const std::string& port, const std::string& mode) {
  PORTSTR = port;
  if (!port.empty()) {
    const std::string family = family_of_port(port);
    if (!family.empty()) FAMSTR = family;
  } else {
    PORTSTR = port_of_family(FAMSTR);
  }
  CURRIP = ip;
  const bool connect = !mode.empty() && (mode[0] == 'c' || mode[0] == 'C');
  if (connect && !ip.empty()) OSCCONNECT(ip, PORTSTR);
  else CURRIP = OSCSEARCH(PORTSTR);
}

} // namespace cuebench
