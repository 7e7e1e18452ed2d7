// The strip processor's gate, compressor, EQ, EQ band and bus send rows as data.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "request/request_row.h"

namespace cuebench {

// The rows of one parameter key, tried in order, the first that the words select
// deciding. A table without an element part prepares one message at the strip prefix
// + the row's param, for the dispatcher to send. A table with one walks the range in
// the 1st value word and sends each element itself, at the strip prefix + element +
// the element's number + the row's param.
struct StripRowTable {
  std::string_view key; // the rows' word, a five-letter parameter key
  std::span<const RequestRow> rows;
  std::string_view element{}; // "/eq/", "/mix/"; empty: no range
  int32_t digits = 0;         // width of the element's number; 0 leaves it unpadded
};

// The tables: "gate", "dyn" (also read by "compr" and "comp"), "eq", "peq" (also
// "param") and "sends" (also "send").
std::span<const StripRowTable> strip_dynamics_tables();

} // namespace cuebench
