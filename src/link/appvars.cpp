/*
 * Holds the one AppVars instance that every named global refers to, maps a slot number to its
 * store list, empties the current message, and copies the window's settings into that shared
 * state.
 */
#include "link/appvars.h"

#include "link/osctxrx.h"

namespace cuebench {

AppVars appvars;

StringList* store_list(int n) {
  static StringList* const lists[10] = {&STORE0, &STORE1, &STORE2, &STORE3, &STORE4,
                                        &STORE5, &STORE6, &STORE7, &STORE8, &STORE9};
  // Any n outside 0..9, negatives included, gives nullptr.
  return n >= 0 && n <= 9 ? lists[n] : nullptr;
}

void OSCCLEARVALUES() {
  COMMANDSTR.clear();
  TYPESTR.clear();
  SVALUE.clear();
  VALUESTR.clear();
  IVALUE = 0;
  FVALUE = 0.0f;
}

void apply_window_settings(const WindowSettings& s) {
  EXPECTEDCMD.clear();
  CHATMODE = false;
  FAMSTR = "X-Air";
  REALVALUES = s.real_values;
  NEWFADE = s.new_fade;
  DTIME = s.osc_delay;
  SNAPWAIT = s.upd_sn_delay;
  PRESETWAIT = s.upd_tid_delay;
  FADEDELAY = s.fade_delay;
  SENDOSC = s.send_to_osc;
  APPPATH = s.app_path;
  APPVER = s.app_ver;
  TIDBITDIR = s.tidbit_dir;
}

} // namespace cuebench
