/*
 * Turns a selected request row into the current message. apply_request_rows finds the row, builds
 * its address from base and the row's param, and apply_request_row runs the row's conversion
 * through the change helpers or the caller's list lookup, then narrows the step range.
 */
#include "request/request_rows.h"

#include "link/appvars.h"
#include "request/change_helpers.h"

namespace cuebench {

void apply_request_row(const RequestRow& row, const RequestWords& words, const std::string& address,
                       ListLookup lookup) {
  // A copy, since the change helpers take std::string.
  const std::string value(row_value(row, words));
  // A set-only row on any other request only sets the address, keeping the processor frame's type
  // letters.
  if (row.set_only && STYPE != "S") {
    COMMANDSTR = address;
  } else {
    switch (row.conversion) {
      case Conversion::linear: LIN2OSCCHG(row.low, row.high, value, address); break;
      case Conversion::log: LOG2OSCCHG(row.low, row.high, value, address); break;
      case Conversion::level: LEVEL2OSCCHG(value, address); break;
      case Conversion::on_off: OFFONCHG("o", value, address); break;
      case Conversion::on_off_inverted: OFFONCHG("m", value, address); break;
      // The group number is the first word after the parameter word.
      case Conversion::group: GROUPCHG(value, std::string(words.word(RequestWord::after1)), address); break;
      case Conversion::list: lookup(row.list, value, address); break;
      case Conversion::none:
      case Conversion::direct_linear:
      case Conversion::on_from_word:
      case Conversion::band: break;
    }
  }
  // Runs after the conversion, so a row's range replaces the 0..1 that OFFONCHG sets; equal
  // bounds, such as 0..0, leave the conversion's range.
  if (row.step_low != row.step_high && is_step_request()) {
    TMIN = row.step_low;
    TMAX = row.step_high;
  }
}

bool apply_request_rows(std::span<const RequestRow> rows, std::string_view key, const RequestWords& words,
                        const std::string& base, ListLookup lookup) {
  if (const RequestRow* row = find_request_row(rows, key, words)) {
    // The address is base with the row's param appended, e.g. "/mix/pan" after the strip's base.
    apply_request_row(*row, words, base + std::string(row->param), lookup);
    return true;
  }
  // False only when key is no word of the rows at all.
  return has_request_word(rows, key);
}

} // namespace cuebench
