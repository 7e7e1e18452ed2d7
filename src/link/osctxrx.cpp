#include "link/osctxrx.h"

#include "link/osc_receive.h"
#include "link/udp_component.h"

namespace cuebench {

TLUdp* LUDP = nullptr;
OscTxRx osctxrx;

void set_fx_type_in_hand(int32_t slot, int32_t type) {
  fx_type_slot = slot;
  FXTYPEIDX = type;
}

void clear_fx_type_in_hand() {
  fx_type_slot = 0;
  FXTYPEIDX = -1;
}

TOscUDP::TOscUDP() {
  STARTTIME = Now();
  // The component lives for the whole run; a reset closes it and restores its start-up
  // time-out, queue limit, bind permission and handlers.
  if (!LUDP) LUDP = new TLUdp();
  LUDP->Disconnect();
  LUDP->set_timeout(100);
  LUDP->set_queue_limit(RECEIVE_QUEUE_LIMIT);
  LUDP->may_bind = nullptr;
  // The decoder is engine code with a view seam, so the events are hooked here.
  LUDP->OnReceive = [] { LTOSCRECEIVE(); };
  LUDP->OnError = [](const std::string& message) { LTOSCERROR(message); };
  LUDP->OnLinkLost = [] { link_lost(); };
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
