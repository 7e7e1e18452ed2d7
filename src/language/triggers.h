// Time triggers and countdowns: twenty slots (TRIGGERARRAY) that run a tidbit
// command at a time of day or date, or after an interval, once or repeatedly.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "link/clock.h"

namespace cuebench {

struct TTriggerRec {
  TDateTime NEXTTIME = 0.0; // 0 = unarmed
  std::string TIDBIT;       // command line; empty = slot empty
  std::string REPEATSTR = "once";
  std::string INTERVALSTR;
  char KIND = 't';          // 't' trigger, 'c' countdown

  bool operator==(const TTriggerRec&) const = default;
};

inline constexpr int TRIGGER_SLOTS = 20;

// The trigger table, each member holding its start-up value: all slots unarmed, and
// the slot counter where the start-up loop over the slots leaves it.
struct TriggerTable {
  std::array<TTriggerRec, TRIGGER_SLOTS> TRIGGERARRAY{};
  int32_t CNTR = TRIGGER_SLOTS;
  bool checking = false; // CHECKTRIGGERS is running

  bool operator==(const TriggerTable&) const = default;
};

extern TriggerTable trigger_table;

// Slots 1..20 live at indexes 0..19; use trigger_slot() for a checked look-up.
inline std::array<TTriggerRec, TRIGGER_SLOTS>& TRIGGERARRAY = trigger_table.TRIGGERARRAY;
inline int32_t& CNTR = trigger_table.CNTR;
TTriggerRec* trigger_slot(int32_t n);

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
