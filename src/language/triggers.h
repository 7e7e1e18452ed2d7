// Time triggers and countdowns: twenty slots (TRIGGERARRAY) that run a tidbit
// command at a time of day or date, or after an interval, once or repeatedly.
#pragma once

#include <string>
#include <string_view>

#include "link/clock.h"

namespace cuebench {

// Separators of the fields of a time, date or interval text.
inline constexpr std::string_view TIMEDELIM = ",-./:";

// Sets (op "S"), resets (op "S" without a time) or reports (op "G") the slot named
// by slot, from the request line
//   set trigger|countdown N time repeat "command"
// A slot text that is not a number, or a refused time or interval, raises
// EConvertError; a refused time or repeat word leaves the slot unarmed. A slot
// outside 1..20 is reported and changes nothing.
void TRIGGERCHG(const std::string& line, const std::string& slot, const std::string& op);

// Runs every due slot's command and re-arms or empties the slot by its repeat word.
void CHECKTRIGGERS();

// kind 't': a trigger time "h:m:s" (today) or "h:m:s-Y/M/D"; kind 'c': a countdown
// interval "s", "m:s" or "h:m:s" as a duration in days. Fields may be separated by
// any of ",-./:". Raises EConvertError on a missing or non-numeric field, a field
// out of range or an impossible date.
TDateTime STR2DATETIME(const std::string& text, char kind);

// mode (any case) "TIME" h:m:s:ms, "DATE" Y:M:D, "BOTH" h:m:s:ms-Y:M:D; plain
// numbers without leading zeros. Any other mode, or a value beyond the years
// 1..9999, gives an empty text.
std::string TIMEDATESTR(TDateTime value, const std::string& mode);

} // namespace cuebench
