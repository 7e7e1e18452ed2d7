// Change helpers: prepare the current message for one parameter from a value word
// and the operation letter, so the area processors only choose the address.
#pragma once

#include <string>

#include "link/appvars.h"

namespace cuebench {

void LIN2OSCCHG(float min, float max, std::string value, std::string address);
void LOG2OSCCHG(float min, float max, std::string value, std::string address);
void LEVEL2OSCCHG(std::string value, std::string address);
void INTEGER2OSCCHG(int32_t step, std::string address);
// kind "o": phrased on/off; "m": phrased as mute (mute on sends 0).
void OFFONCHG(std::string kind, std::string word, std::string address);
// One bit of a group bitmap; group g is bit g - 1.
void GROUPCHG(std::string word, std::string group, std::string address);

// The operation letter's kind: a step (toggle, increase, decrease) or a read (get,
// store, and change, which these families read like a get).
inline bool is_step_request() { return STYPE == "T" || STYPE == "I" || STYPE == "D"; }
inline bool is_read_request() { return STYPE == "G" || STYPE == "O" || STYPE == "C"; }

// Queries the console's current value of address for a relative change. True when
// it answered; when sending is on and it did not, the change is refused (CONVOK
// false, an error line) rather than computed from a made-up zero.
bool read_current_value(std::string address);

// A value word that names nothing: "Incorrect value", and the request sends nothing.
void refuse_value();

} // namespace cuebench
