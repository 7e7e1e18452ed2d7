// Program settings that tidbit commands read and change (delays, switches, model
// and family), and the connect command. Each changer takes the value word of the
// request line and the operation letter (STYPE); reports go to MESSAGESSL.
#pragma once

#include <string>

namespace cuebench {

void DELAYCHG(const std::string& value, const std::string& op);
void FADEDELAYCHG(const std::string& value, const std::string& op);
void NEWFADECHG(const std::string& value, const std::string& op);
void STRIPCMDCHG(const std::string& value, const std::string& op);
void MIXERCHG(const std::string& name, const std::string& op);
void FAMILYCHG(const std::string& name, const std::string& op);

// Points the link at ip and port (mode "C") or searches on port (mode "S", or an
// empty ip). The family follows a known port; an empty port follows the family.
// Sets PORTSTR and CURRIP; callers read UDPCONNECTED. An empty or non-numeric
// port raises EConvertError.
void CONNECTCMD(const std::string& ip, const std::string& port, const std::string& mode);

// The console family that answers on a port ("2223" Wing, "10024" X-Air, "10023"
// X32), empty for any other port; and the port of a family, empty when unknown.
std::string family_of_port(const std::string& port);
std::string port_of_family(const std::string& family);

} // namespace cuebench
