#include "model/strip_processor.h"

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osctxrx.h"
#include "link/scoped_value.h"
#include "model/area_catalogue.h"
#include "model/area_processors.h"
#include "model/name_tables.h"
#include "model/strip_rows.h"
#include "request/change_helpers.h"
#include "request/processor_frame.h"

namespace cuebench {

namespace {

// Solo name of the strip: its area's name and number. Synonyms of an area word name
// nothing.
std::string solo_name(const StripWords& w) {
  const AreaRow* row = find_area(w.area, area_strip);
  if (!row || row->solo.empty()) return {};
  const std::string solo(row->solo);
  const int8_t digits = area_column(*row, FAMSTR == "X32").solo_digits;
  int32_t n = 0;
  if (digits > 0 && try_str_to_int(w.index, n)) return solo + ADDZEROPREFIX(n, digits);
  return solo + w.index;
}

// Address of the headamp that feeds the strip, for the gain and phantom rows; empty
// (with a report) when the strip has none.
std::string headamp_address(const StripWords& w, const std::string& suffix, bool gain) {
  if (w.prefix == "/headamp") return "/headamp/" + w.index + suffix;
  int32_t ch = 0;
  // Only input channels are fed by a headamp.
  if (w.prefix.rfind("/ch/", 0) != 0 || !try_str_to_int(w.index, ch)) {
    add_message("Error: Only a channel has a headamp");
    CONVOK = false;
    return {};
  }
  int32_t ha = GETHANO(ch);
  if (ha < 0) {
    CONVOK = false;
    return {};
  }
  if (gain && (MIXERSTR == "XR12" || MIXERSTR == "MR12") && ha > 4) ha += 12;
  return "/headamp/" + ADDZEROPREFIX(ha, FAMSTR == "X32" ? 3 : 2) + suffix;
}

std::string link_address(const StripWords& w) {
  const AreaRow* row = find_area(w.area, area_strip);
  if (!row || row->link.empty()) return {};
  const int64_t n = str_to_int(w.index);
  return std::string(row->link) +
         (n % 2 != 0 ? int_to_str(n) + "-" + int_to_str(n + 1) : int_to_str(n - 1) + "-" + int_to_str(n));
}

void strip_row(const StripWords& w) {
  if (apply_strip_rows(w)) return; // the rows that are data
  const std::string& k = w.key;
  const std::string& p = w.prefix;
  const bool x32 = FAMSTR == "X32";
  if (k == "solo") {
    const int32_t pos = name_index(x32 ? SOLOSW : SOLOSW2, solo_name(w));
    if (pos < 0) return refuse_value();
    OFFONCHG("o", w.v1, "/-stat/solosw/" + ADDZEROPREFIX(pos, 2));
  } else if (strip_dynamics_eq_sends(w)) {
    // gate, compressor, EQ and send rows
  } else if (k == "phant") {
    const std::string addr = headamp_address(w, "/phantom", false);
    if (!addr.empty()) OFFONCHG("o", w.v1, addr);
  } else if (k == "name") {
    // Only a set writes the name; a get or store reads it, a step has no meaning for it.
    if (is_step_request()) return;
    COMMANDSTR = p + "/config/name";
    if (STYPE == "S") {
      // An unclosed quote reads as no word at all, which would wipe the console's name;
      // an explicitly empty name ("") is a name like any other.
      if (!quotes_closed(w.line)) {
        add_message("Error: The name has an unclosed quote");
        CONVOK = false;
        return;
      }
      TYPESTR = "s";
      SVALUE = UNQUOTESTR(w.v1);
    }
  } else if (k == "link") {
    if (w.index.empty()) return;
    const std::string addr = link_address(w);
    if (addr.empty()) return;
    int32_t n = 0;
    // Over a range, each pair is switched once, from its odd member.
    if (CHRANGE && try_str_to_int(w.index, n) && n % 2 == 0) return;
    OFFONCHG("o", w.v1, addr);
  } else if (k == "icon") {
    COMMANDSTR = p + "/config/icon";
    if (STYPE == "S") {
      const std::string v = TRIMSTR(w.v1, 3) == "off" ? std::string("1") : w.v1;
      if (!try_str_to_int(v, IVALUE)) CONVOK = false;
    }
  } else if (k == "gain") {
    const std::string addr = headamp_address(w, "/gain", true);
    if (!addr.empty()) LIN2OSCCHG(-12.0f, 60.0f, w.v1, addr);
  }
}

} // namespace

void CHSTRIPPROCESS(const std::string& prefix, const std::string& line, const std::string& index) {
  processor_frame();
  StripWords w;
  w.prefix = prefix;
  w.line = line;
  w.index = index;
  w.area = TRIMSTR(GETWORD(2, line), 4);
  const int first = strip_without_index(prefix) ? 3 : 4;
  w.param = GETWORD(first, line);
  w.key = TRIMSTR(w.param, 5);
  w.v1 = GETWORD(first + 1, line);
  w.v2 = GETWORD(first + 2, line);
  w.v3 = GETWORD(first + 3, line);
  strip_row(w);
}

int32_t GETHANO(int32_t ch) {
  const ScopedValues saved(TYPESTR);
  int32_t result = -1;
  const bool x32 = FAMSTR == "X32";
  if (read_current_value("/ch/" + ADDZEROPREFIX(ch, 2) + (x32 ? "/config/source" : "/config/insrc"))) {
    const int32_t src = IVALUE;
    if (!x32) {
      if (src >= 0 && src <= 15) result = src + 1;
    } else if (src >= 1 && src <= 32) {
      static const char* const blocks[] = {"1-8", "9-16", "17-24", "25-32"};
      if (read_current_value(std::string("/config/routing/IN/") + blocks[(src - 1) / 8])) {
        const int32_t block = IVALUE;
        if (block >= 0 && block < 16) result = block * 8 + (src - 1) % 8;
      }
    }
  }
  return result;
}

} // namespace cuebench
