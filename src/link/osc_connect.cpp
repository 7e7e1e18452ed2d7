#include "link/osc_connect.h"

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_sender.h"
#include "link/osctxrx.h"
#include "link/udp_component.h"

namespace cuebench {

std::string BROADCASTADDR = "255.255.255.255";

namespace {
uint16_t port_number(const std::string& port) {
  const int32_t n = str_to_int(port);
  if (n < 0 || n > 65535) throw EConvertError("\"" + port + "\" is an invalid integer");
  return static_cast<uint16_t>(n);
}
} // namespace

std::string identity_query(const std::string& port) { return port == "2223" ? "/?" : "/info"; }

bool identity_reply_found(const std::string& port, const std::string& address) {
  // The first five characters: "/info..." for most consoles, exactly "/*" for the Wing.
  return address.substr(0, 5) == (port == "2223" ? "/*" : "/info");
}

std::string OSCSEARCH(const std::string& port) {
  // A search always starts disconnected, also when its port text then proves bad.
  OSCCLEARVALUES();
  UDPCONNECTED = false;
  COMMANDSTR = identity_query(port);
  TYPESTR.clear();
  const uint16_t number = port_number(port);
  if (!LUDP || !LUDP->Connect(BROADCASTADDR, number, /*search=*/true)) return {};
  OSCSENDMSG();
  if (UDPCONNECTED && identity_reply_found(port, COMMANDSTR)) return LUDP->PeerAddress();
  return {};
}

void OSCCONNECT(const std::string& ip, const std::string& port) {
  const uint16_t number = port_number(port);
  // Only an answer to this connect may mark the link connected.
  UDPCONNECTED = false;
  if (!LUDP || !LUDP->Connect(ip, number)) return;
  if (VERIFYCONNECT) {
    COMMANDSTR = identity_query(port);
    TYPESTR.clear();
    OSCSENDMSG();
  } else {
    UDPCONNECTED = true;
  }
}

void OSCDISCONNECT() {
  if (LUDP) LUDP->Disconnect();
  UDPCONNECTED = false;
  add_message("Disconnected");
}

} // namespace cuebench
