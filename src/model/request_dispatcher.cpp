#include "model/request_dispatcher.h"

#include "language/interpreter.h"
#include "language/memory_slots.h"
#include "language/settings_commands.h"
#include "language/triggers.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_sender.h"
#include "link/osctxrx.h"
#include "model/area_processors.h"
#include "model/change_helpers.h"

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
  if (area == "trig" || area == "coun") TRIGGERCHG(line, w3, STYPE);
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
  const std::string line = replace_all_nocase(STRIPCMDSTR(input), " slot ", " ");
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
  for (const std::string& item : items) {
    // Link state belongs to one item: a pair linked in 1-2 says nothing about 4-5.
    bool pair_linked = false, even_index = false;
    CHRANGE = false;
    if (!range_span_ok(item)) continue;
    const int64_t first = PARSERANGE(item, 1), last = PARSERANGE(item, 2);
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
