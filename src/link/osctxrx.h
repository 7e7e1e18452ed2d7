// Link state, the link object's defaults and the bit helpers.
#pragma once

#include <cstdint>
#include <string_view>

#include "link/clock.h"

namespace cuebench {

class TLUdp;

// The one UDP socket component of the run; created with the link's defaults.
extern TLUdp* LUDP;
extern bool UDPCONNECTED;
extern bool SENDOSC;
extern bool VERIFYCONNECT;

extern int32_t SCENEWAIT;
extern int32_t SNAPWAIT;
extern int32_t PRESETWAIT;
extern TDateTime STARTTIME;
extern TDateTime CURTIME;

extern bool CONVOK;       // the request processor produced a valid message
extern int32_t FXTYPEIDX; // FX type of the slot in hand, -1 unknown
// The FX slot (1 to 8) that FXTYPEIDX was read for, 0 with no type in hand. A type
// holds only for replies of its own slot, so it is always set together with it.
extern int32_t fx_type_slot;

// Announces the type the console reported for slot, right before a message whose
// reply may be shown as text; the next FX reply takes it and clears both.
void set_fx_type_in_hand(int32_t slot, int32_t type);
void clear_fx_type_in_hand();

// The link object: it has no fields; constructing it sets the link and timing
// defaults and creates LUDP.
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

// First part of the link layer's initialisation, then the link object.
void reset_osctxrx();

} // namespace cuebench
