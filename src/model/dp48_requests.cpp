#include "model/dp48_requests.h"

#include <string>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osctxrx.h"
#include "model/area_processors.h"
#include "request/change_helpers.h"
#include "request/processor_frame.h"

namespace cuebench {

namespace {

const Dp48Setting* find_dp48_setting(const std::string& key) {
  for (const Dp48Setting& s : DP48_SETTINGS)
    for (std::string_view w : s.words)
      if (!w.empty() && w == key) return &s;
  return nullptr;
}

// One switch of the scope: a set or toggle reads the scope and sends it back with the
// switch changed; a get or store reads it. A switch has no steps.
void scope_switch(const std::string& value, int32_t group) {
  if (STYPE == "I" || STYPE == "D") return;
  GROUPCHG(value, int_to_str(group), std::string(DP48_SCOPE));
}

void dp48_setting(const Dp48Setting& s, const std::string& a, const std::string& b) {
  const std::string a3 = TRIMSTR(a, 3);
  const std::string value = a3 == "off" ? "off" : "on";
  switch (s.kind) {
    case Dp48Kind::scope:
      COMMANDSTR = std::string(DP48_SCOPE);
      TMIN = 0;
      TMAX = DP48_SCOPE_ALL;
      if (STYPE == "S") IVALUE = a3 == "all" ? DP48_SCOPE_ALL : 0;
      return;
    case Dp48Kind::scope_bit:
      scope_switch(value, s.group);
      return;
    case Dp48Kind::numbered: {
      if (a3.empty() || a3 == "on" || a3 == "off") {
        scope_switch(value, s.group);
        return;
      }
      const std::string address = std::string(s.prefix) + ADDZEROPREFIX(str_to_int(a), 2);
      if (is_step_request()) return; // a name or an assignment has no range to step in
      COMMANDSTR = address;
      if (STYPE != "S") return;
      if (s.text) {
        TYPESTR = "s";
        SVALUE = b;
      } else {
        IVALUE = str_to_int(b);
      }
      return;
    }
    case Dp48Kind::broadcast: {
      COMMANDSTR = std::string(DP48_BROADCAST);
      TMIN = 0;
      TMAX = DP48_BROADCAST_LAST;
      const std::string b1 = TRIMSTR(b, 1);
      if (STYPE == "S") IVALUE = b1 == "b" ? 2 : b1 == "a" ? 1 : 0;
      return;
    }
  }
}

} // namespace

void DP48PROCESS(const std::string& line) {
  processor_frame();
  const Dp48Setting* s = find_dp48_setting(TRIMSTR(GETWORD(3, line), 4));
  if (s) {
    dp48_setting(*s, GETWORD(4, line), GETWORD(5, line));
  } else if (STYPE == "G" || STYPE == "O") {
    // Any other word reads the scope; a set of it would clear all four switches.
    COMMANDSTR = std::string(DP48_SCOPE);
  }
}

} // namespace cuebench
