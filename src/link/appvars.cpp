#include "link/appvars.h"

#include "link/commonutils.h"
#include "link/osctxrx.h"
#include "model/name_tables.h"

namespace cuebench {

std::string COMMANDSTR, TYPESTR, SVALUE;
int32_t IVALUE = 0;
float FVALUE = 0.0f;
std::string VALUESTR, EXPECTEDCMD, STYPE, OSCCOMMANDSTR, RECEIVESTR, TILDESTR;
int32_t RECLENGTH = 0;
std::string REALSTR;

float PVALUE = 0.0f, DVALUE = 0.0f, LVALUE = 0.0f, MINVALUE = 0.0f, MAXVALUE = 0.0f;
int32_t TMIN = 0, TMAX = 1, BITNUM = -1;

std::string FAMSTR, MIXERSTR, VERSTR, CURRIP, PORTSTR, DEFIP;

int32_t DTIME = 5, FADEDELAY = 90, TAPCOUNT = 0, TAPMIN = 3;
std::string TAPPARNO = "01";

bool REALVALUES = false, SUSPENDMULTI = false, NEWFADE = true, CHRANGE = false;
bool SHOWREPLY = true, CHATMODE = false;

std::string ONTYPE = "ON";
int32_t FLOATDIGITS = 4;
std::string APPPATH, APPVER, TIDBITDIR;

StringList STORE0, STORE1, STORE2, STORE3, STORE4, STORE5, STORE6, STORE7, STORE8, STORE9;

StringList* store_list(int n) {
  static StringList* const lists[10] = {&STORE0, &STORE1, &STORE2, &STORE3, &STORE4,
                                        &STORE5, &STORE6, &STORE7, &STORE8, &STORE9};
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

namespace {

// Values that no initialiser names start as the run time leaves them: empty or zero.
void zero_all() {
  OSCCLEARVALUES();
  EXPECTEDCMD.clear();
  STYPE.clear();
  OSCCOMMANDSTR.clear();
  RECEIVESTR.clear();
  TILDESTR.clear();
  RECLENGTH = 0;
  REALSTR.clear();
  PVALUE = DVALUE = LVALUE = MINVALUE = MAXVALUE = 0.0f;
  TMIN = TMAX = BITNUM = 0;
  FAMSTR.clear();
  MIXERSTR.clear();
  VERSTR.clear();
  CURRIP.clear();
  PORTSTR.clear();
  DEFIP.clear();
  DTIME = FADEDELAY = TAPCOUNT = TAPMIN = 0;
  TAPPARNO.clear();
  REALVALUES = SUSPENDMULTI = NEWFADE = CHRANGE = SHOWREPLY = CHATMODE = false;
  ONTYPE.clear();
  FLOATDIGITS = 0;
  APPPATH.clear();
  APPVER.clear();
  TIDBITDIR.clear();
  UDPCONNECTED = SENDOSC = VERIFYCONNECT = CONVOK = false;
  SCENEWAIT = SNAPWAIT = PRESETWAIT = 0;
  STARTTIME = CURTIME = 0.0;
  FXTYPEIDX = 0;
  fx_type_slot = 0;
  BUFVAL = 0;
  STRIPCMD = false;
}

void init_appvars() {
  SHOWREPLY = true;
  for (int n = 0; n <= 9; ++n) store_list(n)->clear();
}

} // namespace

void reset_shared_state() {
  zero_all();
  init_appvars();
  reset_commonutils();
  reset_osctxrx();
  reset_name_tables();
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
