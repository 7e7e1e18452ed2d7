// Link state, the link object's defaults and the bit helpers.
#pragma once

#include <cstdint>
#include <string_view>

#include "link/clock.h"

namespace cuebench {

class TLUdp;

// The one UDP socket component of the run; created by the first link object and kept
// for the whole run (a reset closes it and restores its time-out).
extern TLUdp* LUDP;

// The OSCTXRX module's values, each member holding its start-up value.
struct OscTxRx {
  bool UDPCONNECTED = false;
  bool SENDOSC = true;
  bool VERIFYCONNECT = true;

  int32_t SCENEWAIT = 7000;
  int32_t SNAPWAIT = 1000;
  int32_t PRESETWAIT = 3000;
  TDateTime STARTTIME = 0.0; // the link object sets it to the time of the reset
  TDateTime CURTIME = 0.0;

  bool CONVOK = true;      // the request processor produced a valid message
  int32_t FXTYPEIDX = -1;  // FX type of the slot in hand, -1 unknown
  // The FX slot (1 to 8) that FXTYPEIDX was read for, 0 with no type in hand. A type
  // holds only for replies of its own slot, so it is always set together with it.
  int32_t fx_type_slot = 0;

  bool operator==(const OscTxRx&) const = default;
};

extern OscTxRx osctxrx;

inline bool& UDPCONNECTED = osctxrx.UDPCONNECTED;
inline bool& SENDOSC = osctxrx.SENDOSC;
inline bool& VERIFYCONNECT = osctxrx.VERIFYCONNECT;
inline int32_t& SCENEWAIT = osctxrx.SCENEWAIT;
inline int32_t& SNAPWAIT = osctxrx.SNAPWAIT;
inline int32_t& PRESETWAIT = osctxrx.PRESETWAIT;
inline TDateTime& STARTTIME = osctxrx.STARTTIME;
inline TDateTime& CURTIME = osctxrx.CURTIME;
inline bool& CONVOK = osctxrx.CONVOK;
inline int32_t& FXTYPEIDX = osctxrx.FXTYPEIDX;
inline int32_t& fx_type_slot = osctxrx.fx_type_slot;

// Announces the type the console reported for slot, right before a message whose
// reply may be shown as text; the next FX reply takes it and clears both.
void set_fx_type_in_hand(int32_t slot, int32_t type);
void clear_fx_type_in_hand();

// The link object: it has no fields. The link and timing defaults are the members'
// own (AppVars, CommonUtils, OscTxRx); constructing it adds what a default cannot:
// the start time, and LUDP, created once and closed at every reset.
class TOscUDP {
public:
  TOscUDP();
};

bool GETBIT(uint64_t value, uint8_t bit);
void CLEARBIT(uint64_t& value, uint8_t bit);
void SETBIT(uint64_t& value, uint8_t bit);
// A text bitmap of "0" and "1" read as a binary number, the last character being
// bit 0 (the console's bitmap parameters count bits from the right). Refused, with
// value 0, when empty, when another character occurs, or when a "1" lies beyond bit 31.
bool TRYBITMAP2INT(std::string_view text, int32_t& value);

} // namespace cuebench
