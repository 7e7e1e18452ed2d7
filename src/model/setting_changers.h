// Program settings that request lines read and change: the delays, the switches, and
// the console model and family. Each changer takes the value word of the request line
// and the operation letter (STYPE); reports go to MESSAGESSL.
#pragma once

#include <string>

namespace cuebench {

void DELAYCHG(const std::string& value, const std::string& op);
void FADEDELAYCHG(const std::string& value, const std::string& op);
void NEWFADECHG(const std::string& value, const std::string& op);
void STRIPCMDCHG(const std::string& value, const std::string& op);
void MIXERCHG(const std::string& name, const std::string& op);
void FAMILYCHG(const std::string& name, const std::string& op);

// The trigger and countdown settings belong to the command language, which installs
// this step at reset; until then a trigger request changes nothing.
using TriggerStep = void (*)(const std::string& line, const std::string& slot, const std::string& op);
void set_trigger_step(TriggerStep step);
// Runs the installed trigger step, if any.
void trigger_change(const std::string& line, const std::string& slot, const std::string& op);

} // namespace cuebench
