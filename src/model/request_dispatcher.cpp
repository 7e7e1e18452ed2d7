#include "model/request_dispatcher.h"

#include "fx/fx_slot_request.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_sender.h"
#include "link/osctxrx.h"
#include "model/area_catalogue.h"
#include "model/area_processors.h"
#include "model/setting_changers.h"
#include "model/store_slot.h"
#include "request/change_helpers.h"
#include "request/processor_frame.h"

namespace cuebench {

namespace {

// The column of the area word's row in the family in hand; nothing for a word that
// names no area.
const AreaColumn* request_column(std::string_view area) {
  const AreaRow* row = find_area(area, area_request);
  return row ? &area_column(*row, FAMSTR == "X32") : nullptr;
}

} // namespace

std::string area_index_text(const std::string& area, int64_t n64) {
  const auto n = static_cast<int32_t>(n64);
  const AreaColumn* c = request_column(area);
  const int32_t digits = c && c->digits > 0 ? c->digits : FAMSTR == "X32" ? 2 : 1;
  return ADDZEROPREFIX(c && c->from_zero ? n - 1 : n, digits);
}

namespace {

bool whole_number(std::string_view s, int64_t& out) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  out = 0;
  for (char c : s) out = out * 10 + (c - '0');
  return true;
}

// Bounds of an index item, "n" or "n-m", when both are whole numbers from 1 to last.
bool index_item(const std::string& item, int32_t last, int64_t& first_out, int64_t& last_out) {
  const size_t dash = item.find('-');
  const std::string_view text = item;
  if (!whole_number(text.substr(0, dash), first_out)) return false;
  if (dash == std::string::npos) last_out = first_out;
  else if (!whole_number(text.substr(dash + 1), last_out)) return false;
  return first_out >= 1 && first_out <= last && last_out >= 1 && last_out <= last;
}

bool settings_area(const std::string& area, const std::string& line, const std::string& w3) {
  if (area == "trig" || area == "coun") trigger_change(line, w3, STYPE);
  else if (area == "stri") STRIPCMDCHG(w3, STYPE);
  else if (area == "real") {
    if (STYPE == "T") REALVALUES = !REALVALUES;
    else if (STYPE == "S") REALVALUES = lower_str(w3) == "on";
    else if (STYPE == "G") add_message(REALVALUES ? "Real world values is ON" : "Real world values is OFF");
  } else if (area == "newf") NEWFADECHG(w3, STYPE);
  else if (area == "mixe") MIXERCHG(w3, STYPE);
  else if (area == "fami") FAMILYCHG(w3, STYPE);
  else if (area == "fade") FADEDELAYCHG(w3, STYPE);
  else if (area == "dela") DELAYCHG(w3, STYPE);
  else return false;
  return true;
}

// Runs the first row of the area word; a word of no row runs nothing.
void run_area(const std::string& area, const std::string& line, const std::string& idx) {
  const AreaRow* row = find_area(area, area_request);
  if (!row || (row->xair_only && FAMSTR != "X-Air")) return;
  const AreaColumn& c = area_column(*row, FAMSTR == "X32");
  const std::string prefix(c.prefix);
  switch (c.run) {
    case AreaRun::none: break;
    case AreaRun::strip:
      if (c.last > 0) CHSTRIPPROCESS(prefix + idx, line, idx);
      else CHSTRIPPROCESS(prefix, line, "");
      break;
    case AreaRun::headamp: CHSTRIPPROCESS(prefix, line, idx); break;
    case AreaRun::mute_group:
      processor_frame();
      OFFONCHG("o", TRIMSTR(GETWORD(4, line), 3), prefix + idx);
      break;
    case AreaRun::fx_slot: FXSLOTPROCESS(line, idx); break;
    case AreaRun::xlive: XLIVEPROCESS(line); break;
    case AreaRun::usb: USBPROCESS(line); break;
    case AreaRun::rta: RTACONFIGPROCESS(line); break;
    case AreaRun::x32_routing: X32ROUTINGPROCESS(line); break;
    case AreaRun::air_routing: AIRROUTINGPROCESS(line); break;
    case AreaRun::x32_global: X32GLOBALCONFIGPROCESS(line); break;
    case AreaRun::air_global: AIRGLOBALCONFIGPROCESS(line); break;
    case AreaRun::dp48: DP48PROCESS(line); break;
    case AreaRun::config: CONFIGPROCESS(line); break;
  }
}

} // namespace

void RTACONFIGPROCESS(const std::string&) {}

void GETSETCHGCMD(const std::string& input) {
  if (FAMSTR == "Wing") {
    WGETSETCHGCMD(input);
    return;
  }
  // A quoted name keeps its words ("Kick slot 2").
  const std::string line = blank_words_outside_quotes(STRIPCMDSTR(input), {" slot "});
  const std::string word2 = GETWORD(2, line);
  const std::string area = TRIMSTR(word2, 4);
  const std::string w3 = GETWORD(3, line);
  std::string slot;
  if (STYPE == "O") {
    slot = GETLASTWORD(line);
    int32_t n = 0;
    if (!try_str_to_int(slot, n)) slot = "0";
  }
  if (settings_area(area, line, w3)) return;

  const std::string link(pair_link_prefix(TRIMSTR(word2, 3)));
  RANGESETUP(w3);
  const StringList items = RANGESL; // a handler run during a send may parse another list
  if (!range_total_ok(w3, items)) return;
  const AreaColumn* column = request_column(area);
  const int32_t top = column ? column->last : 0;
  for (const std::string& item : items) {
    // Link state belongs to one item: a pair linked in 1-2 says nothing about 4-5.
    bool pair_linked = false, even_index = false;
    CHRANGE = false;
    if (!range_span_ok(item)) continue;
    int64_t first = PARSERANGE(item, 1), last = PARSERANGE(item, 2);
    // An index that is no whole number within the area's own indexes addresses nothing:
    // "-1" is no range 0-1, and a word that does not read as a number is no index 0.
    if (top > 0 && !index_item(item, top, first, last)) {
      add_message("Incorrect value");
      continue;
    }
    for (int64_t n = first; n <= last; ++n) {
      if (first != last) {
        CHRANGE = true;
        if (n % 2 != 0) {
          even_index = false;
          pair_linked = false;
          if (!link.empty()) {
            COMMANDSTR = link + int_to_str(n) + "-" + int_to_str(n + 1);
            TYPESTR.clear();
            IVALUE = 0; // no reply means not linked
            OSCSENDMSG();
            pair_linked = IVALUE == 1;
          }
        } else {
          even_index = true;
        }
        if (pair_linked && even_index) continue;
      }
      const std::string idx = area_index_text(area, n);
      CONVOK = false;
      run_area(area, line, idx);
      if (!CONVOK) continue;
      if (STYPE == "O") {
        if (!COMMANDSTR.empty()) STOREIT(slot, COMMANDSTR);
      } else {
        OSCSENDMSG();
      }
    }
  }
}

} // namespace cuebench
