#include "request/change_helpers.h"

#include <algorithm>
#include <cmath>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_sender.h"
#include "link/osctxrx.h"
#include "link/oscutils.h"

namespace cuebench {

bool read_current_value(std::string address) {
  COMMANDSTR = address;
  TYPESTR.clear();
  IVALUE = 0;
  FVALUE = 0.0f;
  if (send_query() || !SENDOSC) return true;
  report_no_reply(address);
  CONVOK = false;
  return false;
}

void refuse_value() {
  add_message("Incorrect value");
  CONVOK = false;
}

namespace {

// A value word that does not convert: one the user meant as a number (nan, inf, a
// number beyond the float range) or one that is not text at all is refused with
// "Incorrect value"; any other word, or none, leaves the request a query of the
// parameter. Only the letters that use the value word judge it.
bool refuse_unusable_number(const std::string& value) {
  if (STYPE != "S" && STYPE != "I" && STYPE != "D") return false;
  if (value.empty() || (!looks_like_number(value) && is_utf8(value))) return false;
  refuse_value();
  return true;
}

using Map = float (*)(float, float, float);

// Shared by the linear and logarithmic helpers; only the pair of maps differs.
void range_change(float min, float max, std::string value, std::string address, Map to_osc,
                  Map from_osc) {
  if (STYPE != "T") COMMANDSTR = address;
  TYPESTR.clear();
  FVALUE = 0.0f;
  float v = 0.0f;
  if (value.empty() || !try_str_to_float(value, v)) {
    refuse_unusable_number(value);
    return;
  }
  const float lo = std::min(min, max), hi = std::max(min, max);
  if (STYPE == "S") {
    TYPESTR = "f";
    FVALUE = to_osc(std::clamp(v, lo, hi), min, max);
  } else if (STYPE == "I" || STYPE == "D") {
    if (!read_current_value(address)) return;
    TYPESTR = "f";
    const float real = from_osc(FVALUE, min, max);
    const float next = STYPE == "I" ? real + v : real - v;
    FVALUE = to_osc(std::clamp(next, lo, hi), min, max);
  }
  if (!std::isfinite(FVALUE)) CONVOK = false;
}

} // namespace

void LIN2OSCCHG(float min, float max, std::string value, std::string address) {
  range_change(min, max, value, address, LIN2OSC, OSC2LIN);
}

void LOG2OSCCHG(float min, float max, std::string value, std::string address) {
  range_change(min, max, value, address, LOG2OSC, OSC2LOG);
}

void LEVEL2OSCCHG(std::string value, std::string address) {
  if (STYPE != "T") COMMANDSTR = address;
  TYPESTR.clear();
  FVALUE = 0.0f;
  float level = 0.0f;
  if (!try_str_to_float(value, level)) {
    refuse_unusable_number(value);
    return;
  }
  if (STYPE == "S") {
    TYPESTR = "f";
    FVALUE = LEVEL2OSC(level); // the fader law clamps to its ends
  } else if (STYPE == "I" || STYPE == "D") {
    if (!read_current_value(address)) return;
    TYPESTR = "f";
    FVALUE = LEVEL2OSC(STYPE == "I" ? OSC2LEVEL(FVALUE) + level : OSC2LEVEL(FVALUE) - level);
  }
}

void INTEGER2OSCCHG(int32_t step, std::string address) {
  if (STYPE != "T") COMMANDSTR = address;
  TYPESTR.clear();
  IVALUE = 0;
  if (STYPE == "S") {
    TYPESTR = "i";
    IVALUE = step;
  } else if (STYPE == "I" || STYPE == "D") {
    if (!read_current_value(address)) return;
    TYPESTR = "i";
    const int64_t next = STYPE == "I" ? int64_t{IVALUE} + step : int64_t{IVALUE} - step;
    IVALUE = static_cast<int32_t>(std::clamp<int64_t>(next, INT32_MIN, INT32_MAX));
  }
}

void OFFONCHG(std::string kind, std::string word, std::string address) {
  COMMANDSTR = address;
  TMIN = 0;
  TMAX = 1;
  const bool mute = !kind.empty() && kind[0] == 'm';
  if (STYPE == "T") {
    TYPESTR = "t";
  } else if (STYPE == "S") {
    TYPESTR = "i";
    // Compared without case: "OFF" must never mute. Any other word is refused.
    const std::string w = lower_str(word);
    if (w.empty() || w == "on") IVALUE = mute ? 0 : 1;
    else if (w == "off") IVALUE = mute ? 1 : 0;
    else refuse_value();
  } else if (STYPE == "O" || STYPE == "G" || STYPE == "C") {
    TYPESTR.clear();
  }
  if (kind == "o") ONTYPE = "ON";
  else if (kind == "m") ONTYPE = "MU";
}

void GROUPCHG(std::string word, std::string group, std::string address) {
  COMMANDSTR = address;
  if (STYPE == "T" || STYPE == "S") {
    bool set = TRIMSTR(word, 3) != "off";
    const int32_t g = str_to_int(group);
    // A console bitmap has 32 bits at most; other group numbers name no group.
    if (g < 1 || g > 32) return refuse_value();
    if (!read_current_value(address)) return;
    COMMANDSTR = address;
    const auto old = static_cast<uint32_t>(IVALUE);
    const uint32_t bit = uint32_t{1} << (g - 1);
    if (STYPE == "T") set = (old & bit) == 0;
    TYPESTR = "i";
    IVALUE = static_cast<int32_t>(set ? old | bit : old & ~bit);
  } else if (STYPE == "O" || STYPE == "G" || STYPE == "C") {
    TYPESTR.clear();
  }
}

} // namespace cuebench
