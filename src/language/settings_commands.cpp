/*
 * Maps console families to their ports both ways through one table; the connect command uses it to
 * settle PORTSTR and FAMSTR before connecting or searching.
 */
#include "language/settings_commands.h"

#include <string_view>

#include "link/appvars.h"
#include "link/osc_connect.h"

namespace cuebench {

namespace {

struct FamilyPort {
  std::string_view port;
  std::string_view family;
};

// Each port and each family appears once, so either lookup finds at most one row.
constexpr FamilyPort FAMILY_PORTS[] = {
    {"2223", "Wing"}, {"10024", "X-Air"}, {"10023", "X32"},
};

} // namespace

std::string family_of_port(const std::string& port) {
  for (const FamilyPort& p : FAMILY_PORTS)
    if (p.port == port) return std::string(p.family);
  return {};
}

std::string port_of_family(const std::string& family) {
  for (const FamilyPort& p : FAMILY_PORTS)
    if (p.family == family) return std::string(p.port);
  return {};
}

void CONNECTCMD(const std::string& ip, const std::string& port, const std::string& mode) {
  PORTSTR = port;
  if (!port.empty()) {
    const std::string family = family_of_port(port);
    // An unknown port leaves FAMSTR as it was.
    if (!family.empty()) FAMSTR = family;
  } else {
    PORTSTR = port_of_family(FAMSTR);
  }
  CURRIP = ip;
  const bool connect = !mode.empty() && (mode[0] == 'c' || mode[0] == 'C');
  // Any other mode, or an empty ip, searches instead; its result replaces the ip stored above.
  if (connect && !ip.empty()) OSCCONNECT(ip, PORTSTR);
  else CURRIP = OSCSEARCH(PORTSTR);
}

} // namespace cuebench
