#include "link/osctxrx.h"

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/osc_receive.h"
#include "link/udp_component.h"

namespace cuebench {

TLUdp* LUDP = nullptr;
bool UDPCONNECTED = false;
bool SENDOSC = true;
bool VERIFYCONNECT = true;
int32_t SCENEWAIT = 7000;
int32_t SNAPWAIT = 1000;
int32_t PRESETWAIT = 3000;
TDateTime STARTTIME = 0.0;
TDateTime CURTIME = 0.0;
bool CONVOK = true;
int32_t FXTYPEIDX = -1;
int32_t fx_type_slot = 0;

void set_fx_type_in_hand(int32_t slot, int32_t type) {
  fx_type_slot = slot;
  FXTYPEIDX = type;
}

void clear_fx_type_in_hand() {
  fx_type_slot = 0;
  FXTYPEIDX = -1;
}

TOscUDP::TOscUDP() {
  COMMANDSTR.clear();
  TYPESTR.clear();
  SVALUE.clear();
  IVALUE = 0;
  FVALUE = 0.0f;
  PVALUE = 0.0f;
  DVALUE = 0.0f;
  DTIME = 5;
  STARTTIME = Now();
  TAPCOUNT = 0;
  TAPMIN = 3;
  TAPPARNO = "01";
  TMIN = 0;
  TMAX = 1;
  BUFVAL = 3;
  BITNUM = -1;
  FADEDELAY = 90;
  SCENEWAIT = 7000;
  SNAPWAIT = 1000;
  PRESETWAIT = 3000;
  FLOATDIGITS = 4;
  UDPCONNECTED = false;
  VERIFYCONNECT = true;
  SENDOSC = true;
  NEWFADE = true;
  // The component lives for the whole run; a reset only closes it and restores its time-out.
  if (!LUDP) LUDP = new TLUdp();
  LUDP->Disconnect();
  LUDP->set_timeout(100);
  // The decoder is engine code with a view seam, so the events are hooked here.
  LUDP->OnReceive = [] { LTOSCRECEIVE(); };
  LUDP->OnError = [](const std::string& message) { LTOSCERROR(message); };
}

void reset_osctxrx() {
  REALVALUES = false;
  CONVOK = true;
  ONTYPE = "ON";
  clear_fx_type_in_hand();
  STRIPCMD = true;
  CHRANGE = false;
  SUSPENDMULTI = false;
  CURRIP.clear();
  TOscUDP link;
  (void)link;
  // Name tables are constant data; nothing to fill.
}

bool GETBIT(uint64_t value, uint8_t bit) { return (value >> (bit % 64)) & 1u; }
void CLEARBIT(uint64_t& value, uint8_t bit) { value &= ~(uint64_t{1} << (bit % 64)); }
void SETBIT(uint64_t& value, uint8_t bit) { value |= uint64_t{1} << (bit % 64); }

bool TRYBITMAP2INT(std::string_view text, int32_t& value) {
  value = 0;
  if (text.empty()) return false;
  uint32_t v = 0;
  const size_t n = text.size();
  for (size_t k = 0; k < n; ++k) {
    const char c = text[n - 1 - k]; // k is the bit number
    if (c == '0') continue;
    if (c != '1' || k > 31) {
      value = 0;
      return false;
    }
    v |= uint32_t{1} << k;
  }
  value = static_cast<int32_t>(v);
  return true;
}

} // namespace cuebench
