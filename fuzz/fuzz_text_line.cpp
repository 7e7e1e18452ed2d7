// Fuzzes the OSC text line with raw lines, as tidbit files, buttons and the chat hold
// them: a line that parses is also encoded, with sending off, and what the encoder
// built must read back as the same message. No socket is opened and nothing is sent.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/osc_codec.h"
#include "link/osc_receive.h"
#include "link/osc_sender.h"
#include "link/osc_text_line.h"
#include "link/osctxrx.h"
#include "link/udp_component.h"

namespace {

using namespace cuebench;

void check(bool ok) {
  if (!ok) std::abort();
}

// The packet just built must decode to the address, type letters and value it was made of.
void check_round_trip() {
  const std::string packet = OSCCOMMANDSTR, address = COMMANDSTR, types = TYPESTR;
  const int32_t i = IVALUE;
  const float f = FVALUE;
  const std::string s = (address == "/" && FAMSTR != "Wing") ? SVALUE : UNQUOTESTR(SVALUE);
  const bool typed = packet.size() > PADSTR(address).size();
  begin_receive_event();
  EXPECTEDCMD = address;
  // Whatever our encoder builds, our decoder takes whole.
  check(decode_datagram(packet) == DecodeStatus::accepted);
  check(COMMANDSTR == address);
  if (!typed) return;
  check(TYPESTR == types);
  if (types == "i") check(IVALUE == i);
  if (types == "f") check(std::bit_cast<uint32_t>(FVALUE) == std::bit_cast<uint32_t>(f));
  if (types == "s") check(SVALUE == s);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  for (const char* family : {"X-Air", "Wing"}) {
    // The start-up state creates the link's component but opens no socket.
    reset_shared_state();
    apply_window_settings(WindowSettings{});
    // With sending off the encoder only builds the packet in OSCCOMMANDSTR.
    SENDOSC = false;
    FAMSTR = family;
    SUSPENDMULTI = FAMSTR == "Wing";
    if (STRTOOSC(line)) {
      OSCSENDMSG();
      // An address holding a NUL is refused before anything is built.
      if (COMMANDSTR.find('\0') == std::string::npos) check_round_trip();
    }
    OSCSNDREC(line);
  }
  if (LUDP && LUDP->connected()) std::abort();
  return 0;
}
