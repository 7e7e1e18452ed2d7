#include "model/request_dispatcher.h"

#include "fx/fx_slot_request.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_sender.h"
#include "link/osctxrx.h"
#include "model/area_processors.h"
#include "model/setting_changers.h"
#include "model/store_slot.h"
#include "request/change_helpers.h"
#include "request/processor_frame.h"

namespace cuebench {

std::string area_index_text(const std::string& area, int64_t n64) {
  const auto n = static_cast<int32_t>(n64);
  std::string idx;
  if (FAMSTR == "X32") idx = (area == "ha" || area == "head") ? ADDZEROPREFIX(n - 1, 3) : ADDZEROPREFIX(n, 2);
  else idx = int_to_str(n);
  if (area == "mute" || area == "fx" || area == "effe" || area == "dca") idx = int_to_str(n);
  else if (area == "chan" || area == "ch") idx = ADDZEROPREFIX(n, 2);
  return idx;
}

namespace {

// The last index of each area that takes one, by family (the first is always 1); 0
// where the area takes no index in that family (the X-Air aux input) or runs no
// processor (FX sends outside the X-Air family). Areas missing here take no index.
struct AreaIndexes {
  std::string_view area;
  int32_t x32_last;
  int32_t xair_last;
};

constexpr AreaIndexes AREA_INDEXES[] = {
    {"send", 0, 4},   {"fxse", 0, 4},  {"mute", 6, 4}, {"mixb", 16, 6}, {"bus", 16, 6},
    {"matr", 6, 6},   {"head", 128, 24}, {"ha", 128, 24}, {"fxrt", 8, 4}, {"fxre", 8, 4},
    {"fx", 8, 4},     {"effe", 8, 4},  {"dca", 8, 4},  {"chan", 32, 16}, {"ch", 32, 16},
    {"auxi", 8, 0},   {"aux", 8, 0},
};

// The last index of the area in the family in hand; 0 when it takes none.
int32_t last_index(const std::string& area) {
  for (const AreaIndexes& a : AREA_INDEXES)
    if (a.area == area) return FAMSTR == "X32" ? a.x32_last : a.xair_last;
  return 0;
}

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

// Link query prefix of the strip kind named by word 2, empty for strips that are not
// linked in pairs. FX slots ("effects") are not FX returns and have no link.
std::string link_prefix(const std::string& word2) {
  const std::string k = TRIMSTR(word2, 3);
  if (k == "mtx" || k == "mat") return "/config/mtxlink/";
  if (k == "mix" || k == "bus") return "/config/buslink/";
  if (k == "fxr") return "/config/fxlink/";
  if (k == "cha" || k == "ch") return "/config/chlink/";
  if (k == "aux") return "/config/auxlink/";
  return {};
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

void run_area(const std::string& area, const std::string& line, const std::string& idx) {
  const bool x32 = FAMSTR == "X32", xair = FAMSTR == "X-Air";
  if (area == "xliv" || area == "x-li") XLIVEPROCESS(line);
  else if (area == "usb") USBPROCESS(line);
  else if (area == "send" || area == "fxse") {
    if (xair) CHSTRIPPROCESS("/fxsend/" + idx, line, idx);
  } else if (area == "rta") RTACONFIGPROCESS(line);
  else if (area == "rout") x32 ? X32ROUTINGPROCESS(line) : AIRROUTINGPROCESS(line);
  else if (area == "mute") {
    processor_frame();
    OFFONCHG("o", TRIMSTR(GETWORD(4, line), 3), "/config/mute/" + idx);
  } else if (area == "mono" || area == "mc") CHSTRIPPROCESS("/main/m", line, "");
  else if (area == "mixb") CHSTRIPPROCESS("/bus/" + idx, line, idx);
  else if (area == "matr") CHSTRIPPROCESS("/mtx/" + idx, line, idx);
  else if (area == "main" || area == "lr") CHSTRIPPROCESS(x32 ? "/main/st" : "/lr", line, "");
  else if (area == "head" || area == "ha") CHSTRIPPROCESS("/headamp", line, idx);
  else if (area == "glob") x32 ? X32GLOBALCONFIGPROCESS(line) : AIRGLOBALCONFIGPROCESS(line);
  else if (area == "fxrt" || area == "fxre") CHSTRIPPROCESS((x32 ? "/fxrtn/" : "/rtn/") + idx, line, idx);
  else if (area == "fx" || area == "effe") FXSLOTPROCESS(line, idx);
  else if (area == "dp48") DP48PROCESS(line);
  else if (area == "dca") CHSTRIPPROCESS("/dca/" + idx, line, idx);
  else if (area == "conf") CONFIGPROCESS(line);
  else if (area == "chan" || area == "ch") CHSTRIPPROCESS("/ch/" + idx, line, idx);
  else if (area == "bus") CHSTRIPPROCESS("/bus/" + idx, line, idx);
  else if (area == "auxi" || area == "aux") {
    if (x32) CHSTRIPPROCESS("/auxin/" + idx, line, idx);
    else CHSTRIPPROCESS("/rtn/aux", line, "");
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

  const std::string link = link_prefix(word2);
  RANGESETUP(w3);
  const StringList items = RANGESL; // a handler run during a send may parse another list
  if (!range_total_ok(w3, items)) return;
  const int32_t top = last_index(area);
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
