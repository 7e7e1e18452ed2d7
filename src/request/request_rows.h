// Request rows applied through the change helpers: a processor finds the row its
// words select and hands it the address; the row's conversion prepares the message.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "request/request_row.h"

namespace cuebench {

// How a list row finds its value: the caller's name tables (the model's LISTIDX), which
// set the address and the value's position for the row's list key.
using ListLookup = void (*)(std::string_view key, std::string_view value, std::string_view address);

// Prepares the current message for the row at address, under STYPE; a list row goes
// through lookup. The FX slot's own kinds (direct linear, on from word, band) are the
// FX slot processor's; here they prepare nothing.
void apply_request_row(const RequestRow& row, const RequestWords& words, const std::string& address,
                       ListLookup lookup);

// The rows of key: applies the first that the words select, at base + its param.
// True when key is a word of the rows, selected or not (a known word whose words
// select no row prepares nothing).
bool apply_request_rows(std::span<const RequestRow> rows, std::string_view key, const RequestWords& words,
                        const std::string& base, ListLookup lookup);

} // namespace cuebench
