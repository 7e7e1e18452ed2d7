#include "model/setting_changers.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"

namespace cuebench {

namespace {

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

// A console name a set request accepts: a model or a family.
struct ConsoleName {
  std::string_view name;   // upper case, as typed
  std::string_view mixer;  // the stored model; empty = the name itself (models only)
  std::string_view family;
};

constexpr ConsoleName MIXER_MODELS[] = {
    {"XR18", "", "X-Air"}, {"XR16", "", "X-Air"}, {"XR12", "", "X-Air"},
    {"X32R", "X32", "X32"}, {"X32P", "X32", "X32"}, {"X32C", "X32", "X32"}, {"X32", "X32", "X32"},
    {"X18", "", "X-Air"},
    {"WING", "Wing", "Wing"},
    {"MR18", "", "X-Air"}, {"MR12", "", "X-Air"},
    {"M32R", "M32", "X32"}, {"M32C", "M32", "X32"}, {"M32", "M32", "X32"},
};

constexpr ConsoleName FAMILY_NAMES[] = {
    {"XAIR", "", "X-Air"}, {"X-AIR", "", "X-Air"}, {"X32", "", "X32"}, {"WING", "", "Wing"},
};

// The model and the family settings: a get reports the value, a set looks the name up
// (a model sets the family too) and reports what the value is now.
struct ConsoleSetting {
  std::string_view what;    // "Mixer", "Family"
  std::string_view allowed; // the names as a refused set lists them
  std::span<const ConsoleName> names;
  const std::string& shown; // the value reported
  bool sets_model;
};

void change_console(const ConsoleSetting& c, const std::string& name, const std::string& op) {
  const std::string what(c.what);
  if (op == "G") {
    add_message(what + " is currently " + c.shown);
    return;
  }
  if (op != "S") return;
  const std::string n = upper_str(name);
  const auto it = std::find_if(c.names.begin(), c.names.end(), [&](const ConsoleName& m) { return m.name == n; });
  if (it == c.names.end()) {
    add_message(what + " can only be " + std::string(c.allowed));
  } else {
    if (c.sets_model) MIXERSTR = it->mixer.empty() ? n : std::string(it->mixer);
    FAMSTR = it->family;
  }
  add_message(what + " is set to " + c.shown);
}

TriggerStep g_trigger_step = nullptr;

} // namespace

void set_trigger_step(TriggerStep step) { g_trigger_step = step; }

void trigger_change(const std::string& line, const std::string& slot, const std::string& op) {
  if (g_trigger_step) g_trigger_step(line, slot, op);
}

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
  change_console({"Mixer", "XR12, XR16, XR18, X18, MR12, MR18, X32, M32, Wing", MIXER_MODELS, MIXERSTR, true}, name,
                 op);
}

void FAMILYCHG(const std::string& name, const std::string& op) {
  change_console({"Family", "X-Air, XAir, X32 or Wing", FAMILY_NAMES, FAMSTR, false}, name, op);
}

} // namespace cuebench
