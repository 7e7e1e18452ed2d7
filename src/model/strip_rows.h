// The strip processor's rows that are data: a parameter key, the words that choose a
// variant, and a change helper with its range or list on the strip prefix + suffix.
#pragma once

#include <span>

#include "model/strip_processor.h"
#include "request/request_row.h"

namespace cuebench {

// Rows by the strip's five-letter parameter key, the rows of one key tried in order
// and the first that the words select deciding. "main" and "lr" read the rows of
// "st", "m" those of "mono", "auto" those of "autom".
std::span<const RequestRow> strip_request_rows();

// Applies the row of the strip request; true when its key is one of the table's.
bool apply_strip_rows(const StripWords& w);

} // namespace cuebench
