// What the routing processors of both families share: the words of a routing line,
// the walk over an output range, stepping ranges and send-or-store.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "link/commonutils.h"

namespace cuebench {

// Offset of word n (from 1) in the line, counting the single spaces outside double
// quotes; npos when the line has fewer words.
size_t word_offset(std::string_view line, int32_t n);
// The line with its value words (from the space before word n to the end) rewritten
// in order; the words before them are never touched.
std::string rewrite_from_word(const std::string& line, int32_t n, std::span<const LineRewrite> rewrites);
// The line with word n replaced by word; unchanged when it has no word n.
std::string replace_word_at(const std::string& line, int32_t n, std::string_view word);

// The memory slot of a routing store: the line's last word, "0" when it is no number.
std::string routing_store_slot(const std::string& line);
// Stores the prepared address in slot for the store letter, sends the message otherwise.
void send_or_store(const std::string& slot);

// Calls each for every index of the range list word (items as the dispatcher reads
// them); an item spanning too many indexes is refused with the dispatcher's line.
void for_each_routing_index(const std::string& word, const std::function<void(int32_t)>& each);

// A toggle or step walks 0..max, the value's own range, not whatever an earlier
// request left in TMIN..TMAX.
void step_within(int32_t max);
// The last position of a name table, for step_within.
int32_t last_position(std::span<const std::string_view> table);

} // namespace cuebench
