/*
 * Helpers for editing and walking routing request lines. word_offset finds where word n starts,
 * skipping spaces inside quotes, and rewrite_from_word and replace_word_at change only the text
 * from that word on. for_each_routing_index turns a range word into indexes. send_or_store then
 * either sends COMMANDSTR or, for STYPE "O", stores it in the slot that routing_store_slot reads.
 * step_within limits toggles and steps.
 */
#include "model/routing_common.h"

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_sender.h"
#include "link/osctxrx.h"
#include "model/store_slot.h"
#include "request/change_helpers.h"

namespace cuebench {

size_t word_offset(std::string_view line, int32_t n) {
  if (n < 1) return std::string_view::npos;
  size_t at = 0;
  int32_t word = 1;
  bool quoted = false;
  // Each unquoted space starts a new word, so "set out 3" with n 3 counts the spaces at 3 and 7
  // and returns 8; two spaces in a row count as two words.
  for (size_t i = 0; i < line.size() && word < n; ++i) {
    if (line[i] == '"') quoted = !quoted;
    else if (line[i] == ' ' && !quoted) {
      ++word;
      at = i + 1;
    }
  }
  return word == n ? at : std::string_view::npos;
}

std::string rewrite_from_word(const std::string& line, int32_t n, std::span<const LineRewrite> rewrites) {
  const size_t at = word_offset(line, n);
  // Word 1 has no space before it to rewrite from, so the line comes back whole.
  if (at == std::string_view::npos || at == 0) return line;
  return line.substr(0, at - 1) + apply_rewrites(line.substr(at - 1), rewrites);
}

std::string replace_word_at(const std::string& line, int32_t n, std::string_view word) {
  const size_t at = word_offset(line, n);
  if (at == std::string_view::npos) return line;
  size_t end = line.find(' ', at);
  if (end == std::string::npos) end = line.size();
  return line.substr(0, at) + std::string(word) + line.substr(end);
}

std::string routing_store_slot(const std::string& line) {
  std::string slot = GETLASTWORD(line);
  int32_t n = 0;
  if (!try_str_to_int(slot, n)) slot = "0";
  return slot;
}

void send_or_store(const std::string& slot) {
  if (STYPE == "O") {
    // An empty address is skipped because STOREIT would empty the slot.
    if (!COMMANDSTR.empty()) STOREIT(slot, COMMANDSTR);
  } else {
    OSCSENDMSG();
  }
}

void for_each_routing_index(const std::string& word, const std::function<void(int32_t)>& each) {
  RANGESETUP(word);
  const StringList items = RANGESL; // a handler run during a send may read another list
  for (const std::string& item : items) {
    if (!range_span_ok(item)) continue;
    const int32_t first = PARSERANGE(item, 1), last = PARSERANGE(item, 2);
    for (int64_t i = first; i <= last; ++i) each(static_cast<int32_t>(i));
  }
}

void step_within(int32_t max) {
  if (!is_step_request()) return;
  TMIN = 0;
  TMAX = max;
}

int32_t last_position(std::span<const std::string_view> table) { return static_cast<int32_t>(table.size()) - 1; }

} // namespace cuebench
