// The connect command and the ports of the console families. The setting changers
// that request lines reach (delays, switches, model and family) are the model's
// (model/setting_changers.h).
#pragma once

#include <string>

namespace cuebench {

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
