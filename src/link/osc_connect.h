// Console discovery and connection.
#pragma once

#include <string>

namespace cuebench {

// Where the search's identity query goes: "255.255.255.255" unless a test points it
// at the loopback address.
extern std::string BROADCASTADDR;

// Finds a console by broadcast on port; returns its address, empty when none answered.
std::string OSCSEARCH(const std::string& port);
// Points the link at ip and port and verifies it with the identity query; callers
// look at UDPCONNECTED afterwards. A port that is not a number raises EConvertError.
void OSCCONNECT(const std::string& ip, const std::string& port);
void OSCDISCONNECT();

// "/?" for the Wing port "2223", "/info" for every other.
std::string identity_query(const std::string& port);
// True when a reply with this address marks a found console on port.
bool identity_reply_found(const std::string& port, const std::string& address);

} // namespace cuebench
